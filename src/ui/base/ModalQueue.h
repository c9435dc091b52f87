#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/ZrSingleton.h"

namespace Tandem {

// The pop-ups that open by themselves. When several wait, they come in this order: the
// earlier one first. This list is the one place that orders them.
enum class AutoPopup {
    Offline,    // the offline earnings, on return
    LevelUp,    // the higher default summon level after a boss level
    NewHero,    // a merge reached a new highest hero level
    Rate,       // the rating prompt
    FlyReward,  // the flying reward badge starts its flight
    Tip,        // a tip button appears
};

// Holds the pop-ups that open by themselves until no window stands in front: a pop-up waits
// while a window of the modal layer is open or still closing (the end window before COLLECT
// among them), then the waiting ones come one at a time, in AutoPopup order (first come
// first within a kind). A player's own button opens its window at once through WindowMgr and
// never waits here. Main thread only.
class ModalQueue : public ZrSingleton<ModalQueue> {
public:
    using Opener = std::function<void()>;

    // Runs `open` now when nothing stands in front and nothing waits, else keeps it.
    void Request(AutoPopup kind, Opener open);
    // Per frame (the window manager's update): opens what may open now.
    void Update();
    // Whether a window of the modal layer is open or still animating out.
    static bool ModalInFront();

    int Waiting() const { return static_cast<int>(mWaiting.size()); }
    static std::string_view Name(AutoPopup kind);
    // Forgets what waits (tests, a new scene).
    void Clear() { mWaiting.clear(); }

private:
    friend class ZrSingleton<ModalQueue>;
    ModalQueue() = default;

    struct Entry {
        AutoPopup mKind;  // its place in the order
        Opener mOpen;     // shows it
    };

    std::vector<Entry> mWaiting;  // sorted by kind, stable within a kind
    bool mOpening = false;        // inside an opener (a nested request waits for the next turn)
};

}  // namespace Tandem

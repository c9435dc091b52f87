#pragma once

#include <cstdint>
#include <string_view>

#include "core/Subscription.h"
#include "core/ZrSceneSingleton.h"
#include "platform/Object.h"

namespace Tandem {
class LGEventAddHero;
class LGEventMergeHero;
struct GameStatusData;
}  // namespace Tandem

namespace Pylon {

class Floor;
class LGEventReloadHero;

// Turns game-status changes into window changes and floor actions, forwards roster events to
// the floor, and drives the floor's per-frame update. A floor exists from the first ready status
// on and is rebuilt at every later one.
class GameViewMgr : public Tandem::ZrSceneSingleton<GameViewMgr> {
public:
    static constexpr int kFightWindowGroup = 1;  // the ready, running and end windows

    Platform::Handle<Floor> mFloor;  // the floor shown; none before the first ready status

    // Subscribes to the status changes, the roster events and the guide level (once).
    void Init();
    // The floor's per-frame update while the game runs.
    void LogicUpdate();
    // Tears the floor down (back to the pool) and forgets it.
    void ClearViewes();
    // Builds the floor of the roster's current level under this object.
    void CreateLevelView();

    // What the status change does; public so that tools and tests can drive it directly.
    void OnGameStatusChange(const Tandem::GameStatusData& data);

    // The window actions of the fight flow, through the window manager (by class name).
    static void OpenWindow(std::string_view windowClass);
    static void CloseWindowGroup(int group);

    void OnDestroy() override;

private:
    void OnAddHero(const Tandem::LGEventAddHero& e);
    void OnMergeHero(const Tandem::LGEventMergeHero& e);
    void OnReloadHero(const LGEventReloadHero& e);
    void OnGuideLevelChange();
    void Unsubscribe();

    bool mSubscribed = false;
    Tandem::Subscriptions mSubscriptions;  // status, guide level and roster events
};

}  // namespace Pylon

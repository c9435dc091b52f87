#pragma once

namespace Pylon {

// Where the battle's input meets the rest of the game: the window manager's block, the pointer
// over the interface, the data manager's taps and haptics. Each is one call so that the battle
// code reads the same whichever piece answers it.
class BattleFeedback {
public:
    BattleFeedback() = delete;

    enum class ImpactKind { Light, Medium, Heavy };

    // True while an open window blocks play input.
    static bool ControlBlocked();
    // True while the pointer is over an element of the interface.
    static bool PointerOverUI();
    // One tap for the data manager's tap-to-speed-up.
    static void AddTouch();
    // A haptic impact through the data manager.
    static void Impact(ImpactKind kind);
};

}  // namespace Pylon

#pragma once

#include <string>

#include "core/LogicSingleton.h"
#include "persistence/Notification.h"

namespace Tandem {

// Holds the game still: while paused the time scale is 0, so the fight, the timers, the
// scheduler and the play-time count stand still, while windows (unscaled) still animate.
// Resume restores the time scale that was set before. Not saved: a new run starts unpaused.
class PauseMgr : public LogicSingleton<PauseMgr> {
public:
    bool IsPaused() const { return mPaused; }
    // Pauses (logs "Game paused ({why})"); pausing a paused game does nothing.
    void Pause(const std::string& why);
    // Resumes (logs "Game resumed"); resuming a running game does nothing.
    void Resume();

    // Raised with the new state after every pause and resume.
    Notification<bool> OnPauseChange;

    // Whether the game is paused, for readers that may run without the manager: false then.
    static bool Paused();

private:
    bool mPaused = false;
    float mScaleBefore = 1.f;  // the time scale to restore
};

}  // namespace Tandem

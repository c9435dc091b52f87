#include "meta/settings/PauseMgr.h"

#include "platform/Log.h"
#include "platform/Time.h"

namespace Tandem {

void PauseMgr::Pause(const std::string& why) {
    if (mPaused) return;
    mPaused = true;
    mScaleBefore = Platform::Time::TimeScale();
    Platform::Time::SetTimeScale(0.f);
    Platform::Log::Info("Game paused ({0})", why);
    OnPauseChange.Raise(true);
}

void PauseMgr::Resume() {
    if (!mPaused) return;
    mPaused = false;
    // A scale of 0 set by someone else before the pause would keep the game frozen for good.
    Platform::Time::SetTimeScale(mScaleBefore > 0.f ? mScaleBefore : 1.f);
    Platform::Log::Info("Game resumed");
    OnPauseChange.Raise(false);
}

bool PauseMgr::Paused() {
    const PauseMgr* mgr = Find();
    return mgr && mgr->IsPaused();
}

}  // namespace Tandem

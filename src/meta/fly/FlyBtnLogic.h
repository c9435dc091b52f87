#pragma once

#include "meta/fly/FlyRewardType.h"

namespace Tandem {

// The offer state of one kind of flying reward: opened when the player declines the reward
// window, it stays on offer (as a fly button) for the data manager's MaxAdBtnSecs, or until
// the reward is claimed. Every change is announced with the message ShowFlyBtn (kind, open).
// Owned by FlyMgr, one per kind.
class FlyBtnLogic {
public:
    explicit FlyBtnLogic(FlyRewardType type) : mFlyRewardType(type) {}

    bool IsShowFlyBtn = false;     // the offer is open
    FlyRewardType mFlyRewardType;  // its kind
    float mFlyBtnPassTime = 0;     // seconds the offer has been open

    // Opens the offer with a fresh time; an open offer is left as it is (no message).
    void OpenFlyBtn();
    // Closes the offer and resets its time; always announced.
    void CloseFlyBtn();
    // Seconds left on offer while open (MaxAdBtnSecs minus the time open), else 0.
    float mFlyBtnLeftTime() const;
    // Adds `dt` while open and closes the offer once it has been open MaxAdBtnSecs.
    void LogicUpdate(float dt);
};

}  // namespace Tandem

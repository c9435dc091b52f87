/*
 * Keeps the open flag and the elapsed time of one offer in step, so that an offer ends either by
 * an outside call or by the per-frame update reaching the limit.
 */
#include "meta/fly/FlyBtnLogic.h"

#include "core/Send.h"
#include "economy/DataMgr.h"

namespace Tandem {
namespace {

float MaxAdBtnSecs() {
    return static_cast<float>(DataMgr::Instance()->MaxAdBtnSecs);
}

}  // namespace

void FlyBtnLogic::OpenFlyBtn() {
    if (IsShowFlyBtn) return;
    IsShowFlyBtn = true;
    mFlyBtnPassTime = 0;
    Send::SendMsg(SendType::ShowFlyBtn, mFlyRewardType, true);
}

void FlyBtnLogic::CloseFlyBtn() {
    IsShowFlyBtn = false;
    mFlyBtnPassTime = 0;
    Send::SendMsg(SendType::ShowFlyBtn, mFlyRewardType, false);
}

float FlyBtnLogic::mFlyBtnLeftTime() const {
    return IsShowFlyBtn ? MaxAdBtnSecs() - mFlyBtnPassTime : 0.f;
}

void FlyBtnLogic::LogicUpdate(float dt) {
    if (!IsShowFlyBtn) return;
    mFlyBtnPassTime += dt;
    // Closing sets the time back to 0, so an overshoot of the limit is dropped.
    if (mFlyBtnPassTime >= MaxAdBtnSecs()) CloseFlyBtn();
}

}  // namespace Tandem

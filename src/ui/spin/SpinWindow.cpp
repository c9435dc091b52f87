/*
 * Runs the wheel from the click to the paid prize. InitCtrl collects the wheel's children as
 * segments, and RefreshList must fill them before a spin, because AngleOf searches the prizes put
 * there. A click leads through the rewarded video to StartSpin, which keeps the draw in mSpinIndex
 * and starts the tween; its completion calls OnSpinEnd, which pays. IsTurning, read from
 * spinTweener, is the lock shared by both click handlers and StartSpin.
 */
#include "ui/spin/SpinWindow.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Toast.h"
#include "economy/DataMgr.h"
#include "economy/Util.h"
#include "meta/spin/SpinMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "ui/base/ZrButton.h"

namespace Tandem {

void SpinWindow::InitCtrl() {
    btnClose = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnClose");
    btnSpin = Util::GetChildControl<ZrButton>(gameObject(), "Root/BG/btnHire");
    Platform::Transform* wheel = gameObject().transform().Find("Root/BG/spinBg");
    spinParent = wheel;
    // Emptied before the check below, so a missing wheel leaves no segments and a second run does
    // not add the children twice.
    viewList.clear();
    if (!wheel) {
        Platform::Log::Error("SpinWindow has no wheel at Root/BG/spinBg");
        return;
    }
    for (int i = 0; i < wheel->ChildCount(); ++i) {
        viewList.emplace_back(wheel->GetChild(i)->gameObject());
    }
}

void SpinWindow::InitMsg() {
    // The listeners hold a handle instead of this, so a click that comes after the window is gone
    // finds null and does nothing.
    Platform::Handle<SpinWindow> self(this);
    if (ZrButton* spin = btnSpin.Get()) {
        mWhileOpen += spin->onClick().AddListener([self] {
            if (SpinWindow* w = self.Get()) w->OnSpinClick();
        });
    }
    if (ZrButton* close = btnClose.Get()) {
        mWhileOpen += close->onClick().AddListener([self] {
            if (SpinWindow* w = self.Get()) w->OnCloseClick();
        });
    }
}

void SpinWindow::RefreshList() {
    SpinMgr* spin = SpinMgr::Instance();
    const size_t n = spin ? spin->infoList.size() : 0;
    if (n > viewList.size()) {
        Platform::Log::Error("SpinWindow: {0} prizes but {1} segments; the rest are not shown", n,
                             viewList.size());
    }
    // With 8 prizes the step is -360 / 8 = -45, so prize 2 stands at -90 degrees. With none the
    // step is 0, which avoids a division by zero, and the loop clears every segment.
    const float step = n > 0 ? -360.f / static_cast<float>(n) : 0.f;
    for (size_t i = 0; i < viewList.size(); ++i) {
        if (i < n) {
            viewList[i].SetData(spin->infoList[i], step * static_cast<float>(i));
        } else {
            viewList[i].Clear();
        }
    }
}

void SpinWindow::OnSpinClick() {
    if (IsTurning()) return;
    // Without prizes a watched video would pay nothing.
    SpinMgr* spin = SpinMgr::Instance();
    if (!spin || spin->totalProbability <= 0) {
        Platform::Log::Warning("SpinWindow: the wheel has no prize to win");
        return;
    }
    Platform::Handle<SpinWindow> self(this);
    DataMgr::Instance()->ShowRewardAD(CommonAdType::CommonAD_Spin, [self] {
        if (SpinWindow* w = self.Get()) w->StartSpin();
    });
}

void SpinWindow::OnCloseClick() {
    if (IsTurning()) return;
    CloseWindow();
}

float SpinWindow::AngleOf(int index) const {
    for (const SpinView& view : viewList) {
        if (view.spinInfo && view.spinInfo->refSpin->Index == index) return view.angle;
    }
    return 0;
}

void SpinWindow::StartSpin() {
    Platform::Transform* wheel = spinParent.Get();
    SpinMgr* spin = SpinMgr::Instance();
    if (!wheel || !spin) return;
    if (IsTurning()) {
        // A second reward while turning would pay one prize twice.
        Platform::Log::Warning("SpinWindow: a spin is already turning");
        return;
    }
    // Stored at once: a quit while the wheel turns pays it at the next start.
    mSpinIndex = spin->DrawPendingPrize();
    Platform::Log::Info("Get Spin: {0}", mSpinIndex);
    const float target = -AngleOf(mSpinIndex);
    // The tween is relative, so the wheel's present angle is taken off first. For a segment at -90
    // the target is 90; from a wheel at 30 the turn is 90 - 30 + 1080 = 1140, which ends at 1170,
    // the same as 90. kExtraDegrees must stay a multiple of 360, or the wheel stops beside the
    // prize.
    const float turn = target - wheel->LocalEulerAngles().z + kExtraDegrees;
    Platform::Handle<SpinWindow> self(this);
    spinTweener = Platform::Tween::LocalRotate(wheel, {0, 0, turn}, kSpinSeconds)
                      .SetRelative(true)
                      .OnComplete([self] {
                          if (SpinWindow* w = self.Get()) w->OnSpinEnd();
                      });
}

std::string SpinWindow::WonText(const SpinInfo& prize) {
    const double value = prize.GetRewardValue();
    if (prize.refSpin->Reward == RewardType::Diamond) {
        // The cast drops a fraction, so 5.9 reads as 5; the diamonds flown in OnSpinEnd are cut
        // the same way.
        const auto count = static_cast<int64_t>(value);
        return fmt::format("You won {0} diamond{1}!", count, count == 1 ? "" : "s");
    }
    const bool decimal = DataMgr::HasInstance() && DataMgr::Instance()->mShowDecimal;
    return "You won " + Util::ShortStr(value, decimal) + " coins!";
}

void SpinWindow::OnSpinEnd() {
    // Cleared before the early return below, so the window can be closed or spun again even when
    // no prize was paid.
    spinTweener = {};
    SpinMgr* spin = SpinMgr::Instance();
    const SpinInfo* prize = spin ? spin->PayPendingPrize() : nullptr;
    if (!prize) {
        Platform::Log::Error("SpinWindow: no prize {0} to pay", mSpinIndex);
        return;
    }
    Toast::Show(WonText(*prize));
    const Platform::Vector3 from = gameObject().transform().Position();
    if (prize->refSpin->Reward == RewardType::Diamond) {
        EventManager::Broadcast(
            LGCoinFly(CurrencyType::Diamond, from, static_cast<int32_t>(prize->GetRewardValue())));
    } else {
        EventManager::Broadcast(LGCoinFly(CurrencyType::Cash, from, kCoinFlyCount));
    }
}

}  // namespace Tandem

/*
 * Shows the result of a fight and pays its reward once, either plain or multiplied by a swinging
 * dial. Opening computes the reward from the roster's total attack, stores it as pending and
 * starts the needle; each logic update then reads the multiplier from the needle's angle. Pressing
 * the ad button freezes the dial, and the multiplied sum is paid when the video reports success.
 * Both buttons end in Pay, and mPaid keeps a second payment out until the window opens again.
 */
#include "battle/windows/EndWindow.h"

#include <algorithm>
#include <cmath>

#include "battle/GameLaunch.h"
#include "battle/GameSetup.h"
#include "battle/roster/FactoryDataMgr.h"
#include "core/CommonAdType.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/GameSubStatus.h"
#include "economy/Util.h"
#include "meta/rate/RateMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/tween/Easing.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/base/ZrButton.h"
#include "ui/settings/ExactValueHold.h"

namespace Pylon {
namespace {

using Tandem::DataMgr;
using Tandem::GameSubStatus;
using Tandem::Util;

// Returns null when the path is not found, so a layout may lack a part; the users of these handles
// check them.
Platform::GameObject* ChildObject(const Platform::Transform& root, const char* path) {
    Platform::Transform* t = root.Find(path);
    return t ? &t->gameObject() : nullptr;
}

void SetShortText(const Platform::Handle<Platform::Text>& txt, double value) {
    if (Platform::Text* t = txt.Get())
        t->SetText(Util::ShortStr(value, DataMgr::Instance()->mShowDecimal));
}

}  // namespace

// Maps the needle linearly: 90 degrees gives kMinMulti, 0 the middle and -90 kMaxMulti, with
// angles beyond either end held at that end. The angle is first wrapped into (-180, 180], so 315
// is taken as -45, t is 0.75 and the result lies three quarters of the way up.
double EndWindow::MultiOfAngle(float zDegrees) {
    if (!std::isfinite(zDegrees)) return kMinMulti;
    double a = std::fmod(static_cast<double>(zDegrees), 360.0);
    if (a < 0) a += 360.0;
    if (a > 180.0) a -= 360.0;
    const double t = (a - 90.0) / -180.0;
    if (t < 0) return kMinMulti;
    return kMinMulti + (kMaxMulti - kMinMulti) * std::min(t, 1.0);
}

void EndWindow::InitCtrl() {
    const Platform::GameObject& go = gameObject();
    mHintSuccess = ChildObject(transform(), "Panel/HintSuccess");
    mHintFail = ChildObject(transform(), "Panel/HintFail");
    mTxtFailHint =
        Tandem::Util::GetChildControl<Platform::Text>(gameObject(), "Panel/HintFail/TxtHint");
    mTxtReward = Util::GetChildControl<Platform::Text>(go, "Panel/Reward/TxtReward");
    mTxtAdReward = Util::GetChildControl<Platform::Text>(go, "Panel/BtnAD/TxtAdReward");
    mHandle = Util::GetChildControl<Platform::UiImage>(go, "Panel/Dial/Handle");
    mBtnAD = Util::GetChildControl<Tandem::ZrButton>(go, "Panel/BtnAD");
    mBtnRestart = Util::GetChildControl<Tandem::ZrButton>(go, "Panel/BtnRestart");
    // The callbacks below hold a handle instead of this, since they can run after the window is
    // gone.
    Platform::Handle<EndWindow> self(this);
    // Holding the reward shows its exact value.
    if (Platform::Text* reward = mTxtReward.Get()) {
        auto* hold = Util::AddMissingComponent<Tandem::ExactValueHold>(reward->gameObject());
        // A function and not a number, because the reward is only computed in OnPreOpen and
        // changes with each opening.
        hold->mValue = [self] {
            const EndWindow* win = self.Get();
            return win ? win->mRewardCoins : 0.0;
        };
        hold->mWhat = "coins";
    }
    if (Tandem::ZrButton* ad = mBtnAD.Get()) {
        mWhileAlive += ad->onClick().AddListener([self] {
            if (EndWindow* win = self.Get()) win->OnBtnAD();
        });
    }
    if (Tandem::ZrButton* restart = mBtnRestart.Get()) {
        mWhileAlive += restart->onClick().AddListener([self] {
            if (EndWindow* win = self.Get()) win->OnRestart();
        });
    }
}

void EndWindow::OnPreOpen() {
    BaseWindow::OnPreOpen();
    // The window object can be opened again, so both flags of the last fight are cleared;
    // otherwise the buttons would stay dead and the dial still.
    mPaid = false;
    mDialFrozen = false;
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    const int64_t attack = roster ? roster->mTotalAttack : 0;
    mRewardCoins = FactoryDataMgr::HP2Reward(static_cast<double>(attack));
    SetShortText(mTxtReward, mRewardCoins);
    // Stored until paid: a quit or a crash with the window open pays it at the next start.
    if (roster) roster->SetPendingReward(mRewardCoins);
    // Read here while it still holds the outcome, as Pay changes it to Ready. With any other
    // status both hints are hidden.
    const GameSubStatus status = DataMgr::Instance()->SubStatus();
    if (Platform::GameObject* hint = mHintSuccess.Get())
        hint->SetActive(status == GameSubStatus::EndSuccess);
    if (Platform::GameObject* hint = mHintFail.Get())
        hint->SetActive(status == GameSubStatus::EndFail);
    if (Platform::Text* how = mTxtFailHint.Get()) how->SetText(FailHint());
    Platform::Log::Info("EndWindow {0} attack {1} reward {2}", Tandem::ToString(status), attack,
                        mRewardCoins);
    // The needle is placed before the dial is read, so the first ad reward shown belongs to the
    // starting angle.
    StartSwing();
    ReadDial();
}

std::string EndWindow::FailHint() {
    const GameLaunch* launch = GameSetup::Launcher();
    if (launch && launch->mEnableUpgrade) return kFailHintWithUpgrades;
    return kFailHint;
}

// The swing has no end of its own and would go on turning the needle of a closed window.
void EndWindow::OnPreClose() {
    mSwing.Kill();
    mSwing = Platform::Tween();
}

void EndWindow::LogicUpdate() {
    if (!mDialFrozen) ReadDial();
}

// Without a needle the multiplier keeps its last value, and the ad reward text is still refreshed.
void EndWindow::ReadDial() {
    if (Platform::UiImage* handle = mHandle.Get()) {
        // The angle read back from the rotation carries float noise (90 reads 90.000003, which
        // would round a x2 reward up by a coin); a thousandth of a degree is far below what
        // the needle shows.
        const float z = handle->transform().LocalEulerAngles().z;
        mRewardMulti = MultiOfAngle(std::round(z * 1000.f) / 1000.f);
    }
    SetShortText(mTxtAdReward, mRewardCoins * mRewardMulti);
}

void EndWindow::StartSwing() {
    mSwing.Kill();
    mSwing = Platform::Tween();
    Platform::UiImage* handle = mHandle.Get();
    if (!handle) return;
    Platform::Transform* needle = &handle->transform();
    // The needle starts at +mSwingAngle, the low side of the dial, and swings to -mSwingAngle and
    // back. The tween gets the same start value, so it does not depend on an angle read back from
    // the rotation.
    needle->SetLocalEulerAngles({0, 0, mSwingAngle});
    mSwing = Platform::Tween::LocalRotate(needle, {0, 0, -mSwingAngle}, mSwingTime)
                 .SetStartValue(Platform::Vector3(0, 0, mSwingAngle))
                 .SetEase(Platform::Ease::InOutSine)
                 .SetLoops(-1, Platform::LoopType::Yoyo)
                 .SetUpdate(true);
}

void EndWindow::OnBtnAD() {
    if (!hasOpen || mPaid) return;
    // The multiplier the player pressed on is the one paid: the needle stops here.
    if (!mDialFrozen) {
        ReadDial();
        mDialFrozen = true;
        mSwing.Pause();
        Platform::Log::Info("EndWindow dial stopped at x{0}", mRewardMulti);
    }
    Platform::Handle<EndWindow> self(this);
    DataMgr::Instance()->ShowRewardAD(Tandem::CommonAdType::CommonAD_Multi, [self] {
        if (EndWindow* win = self.Get()) win->OnADSuccess();
    });
}

void EndWindow::OnADSuccess() {
    if (!hasOpen || mPaid) {
        // The fight was closed another way while the video played: its reward is paid.
        Platform::Log::Warning("EndWindow video reward ignored: the reward is paid");
        return;
    }
    // A reward of 1200 at a multiplier of 2.5 pays 3000 coins.
    const double coins = mRewardMulti * mRewardCoins;
    Platform::Log::Info("EndWindow collect {0} x{1} = {2}", mRewardCoins, mRewardMulti, coins);
    mPaidMulti = mRewardMulti;
    Pay(coins, kAdCoinFlyCount);
}

// Collects the plain reward, whatever the dial shows; mPaidMulti is 1 to record that.
void EndWindow::OnRestart() {
    if (!hasOpen || mPaid) return;
    Platform::Log::Info("EndWindow collect {0}", mRewardCoins);
    mPaidMulti = 1;
    Pay(mRewardCoins, kCoinFlyCount);
    if (RatePromptShown()) DataMgr::Instance()->ShowIntertitialAd();
}

bool EndWindow::RatePromptShown() {
    return Tandem::RateMgr::PromptShown();
}

// Callers check mPaid first. It is set before anything else here, so a button press or a late
// video callback set off by the steps below finds the reward already paid.
void EndWindow::Pay(double coins, int flyCount) {
    mPaid = true;
    mPaidCoins = coins;
    // The stored reward is cleared before the coins are added, so the next start does not pay it
    // again.
    if (FactoryDataMgr* roster = FactoryDataMgr::Instance()) roster->SetPendingReward(0);
    if (Tandem::CoinMgr* account = Tandem::CoinMgr::Instance()) account->AddCoin(coins);
    DataMgr::Instance()->ChangeStatus(GameSubStatus::Ready);
    CloseWindow();
    Tandem::ZrButton* ad = mBtnAD.Get();
    // The coins fly from the ad button for both kinds of payment, or from the window's own
    // position when there is no such button.
    const Platform::Vector3 start = ad ? ad->transform().Position() : transform().Position();
    Tandem::EventManager::Broadcast(Tandem::LGCoinFly(Tandem::CurrencyType::Cash, start, flyCount));
}

}  // namespace Pylon

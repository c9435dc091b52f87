#pragma once

#include <string>

#include "platform/Object.h"
#include "platform/tween/Tween.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Platform {
class GameObject;
class Text;
class UiImage;
}  // namespace Platform

namespace Tandem {
class ZrButton;
}

namespace Pylon {

// The result of a fight and its reward: the fight total x 5 coins, won or lost. The collect
// button pays it; the video button stops the swinging dial needle where it is when pressed and
// pays the reward times the value it shows (x2 with the needle at +90 degrees, x5 at -90
// degrees, linear in between) once the video has been watched. Either closes the fight by
// setting the sub-status back to Ready. A reward is paid at most once per opening; until it is,
// the roster keeps it stored, and a game that quits meanwhile pays it at its next start.
class EndWindow : public Tandem::BaseWindowWrapper<EndWindow> {
public:
    static constexpr double kMinMulti = 2.0;
    static constexpr double kMaxMulti = 5.0;
    static constexpr int kCoinFlyCount = 10;    // coins flying after a plain collect
    static constexpr int kAdCoinFlyCount = 20;  // after the video
    // Under DEFEAT: how to win next time, with the upgrades when the player has them.
    static constexpr const char* kFailHint = "Merge equal heroes to grow, then try again";
    static constexpr const char* kFailHintWithUpgrades =
        "Merge equal heroes or upgrade, then retry";

    Platform::Handle<Platform::GameObject> mHintSuccess;  // shown after a won fight
    Platform::Handle<Platform::GameObject> mHintFail;     // shown after a lost fight
    Platform::Handle<Platform::Text> mTxtFailHint;        // optional: how to win next time
    Platform::Handle<Platform::Text> mTxtReward;          // the plain reward, short form
    Platform::Handle<Platform::Text> mTxtAdReward;        // the reward times the dial, short form
    Platform::Handle<Platform::UiImage> mHandle;          // the dial needle; optional
    Platform::Handle<Tandem::ZrButton> mBtnAD;
    Platform::Handle<Tandem::ZrButton> mBtnRestart;
    double mRewardCoins = 0;          // fight total x 5
    double mRewardMulti = kMinMulti;  // the dial's multiplier, read every frame until pressed
    double mPaidCoins = 0;            // what the last collect paid
    double mPaidMulti = 1;            // and its multiplier: 1 for a plain collect

    // The needle's swing, on unscaled time, eased at both ends.
    float mSwingAngle = 90.f;  // degrees each side of straight up: the whole x2..x5 dial
    float mSwingTime = 1.2f;   // seconds from one end to the other

    // The multiplier the needle shows at local z rotation `zDegrees` (any angle; it is taken
    // modulo 360 and mapped into -180..180). A non-finite angle reads as x2.
    static double MultiOfAngle(float zDegrees);
    // The defeat's hint line for the features that are on.
    static std::string FailHint();

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    // The dial: multiplier and video reward text from the needle's angle.
    void LogicUpdate() override;

    // The video button: a rewarded video; its completion pays the multiplied reward.
    void OnBtnAD();
    // The collect button: pays the plain reward.
    void OnRestart();
    // The back key collects, as the collect button does: the fight's coins are never lost.
    void OnBackKey() override { OnRestart(); }

    bool IsPaid() const { return mPaid; }
    // The needle stands still from the video button's press to the end of the opening.
    bool IsDialFrozen() const { return mDialFrozen; }

    // Whether the rating prompt has been shown once, as the rating manager records it; the
    // collect button's interstitial waits for it. No manager (the prompt switched off) reads
    // as never shown.
    static bool RatePromptShown();

private:
    void ReadDial();
    void StartSwing();
    void OnADSuccess();
    // Pays `coins`, sends the fight back to Ready, closes and flies `flyCount` coins.
    void Pay(double coins, int flyCount);

    bool mPaid = false;        // the reward of this opening is paid
    bool mDialFrozen = false;  // the video button was pressed: mRewardMulti is the one to pay
    Platform::Tween mSwing;    // the needle's swing while open
};

}  // namespace Pylon

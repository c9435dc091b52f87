#pragma once

#include <string>

#include "meta/fly/FlyRewardType.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/Sprite.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Platform {
class GameObject;
class Text;
class Transform;
class UiImage;
}  // namespace Platform

namespace Tandem {

class ZrButton;

// The offer of one flying reward for a rewarded video: coins, a speed boost, a profit buff,
// auto-collect or an extra hero (shown turning). Watching the video pays the reward and
// closes its fly button; closing the window leaves the reward on offer as a fly button.
//   FlyRewardWindow::Instance()->OpenWindow(FlyRewardType::Profit);
class FlyRewardWindow : public BaseWindowWrapper<FlyRewardWindow> {
public:
    using BaseWindowWrapper<FlyRewardWindow>::OpenWindow;

    static constexpr float kPopTime = 0.3f;   // seconds of the panel's pop-in
    static constexpr int kCoinFlyCount = 20;  // coin sprites of a paid coin reward
    static constexpr float kSpinTime = 5.f;   // seconds per turn of the hero model

    Platform::Handle<Platform::Transform> bg;     // the panel
    Platform::Handle<ZrButton> btnClose;          // "Root/BG/btnClose"
    Platform::Handle<ZrButton> btnSumit;          // "Root/BG/btnSumit": the video
    Platform::Handle<Platform::Text> txtTitle;    // "Root/BG/txtTitle"
    Platform::Handle<Platform::Text> txtDesc;     // "Root/BG/txtDesc"
    Platform::Handle<Platform::Text> txtReward;   // "Root/BG/txtReward": coins
    Platform::Handle<Platform::UiImage> imgIcon;  // "Root/BG/imgIcon"
    Platform::Handle<Platform::Transform>
        mContainerOfHeroModel;  // "Root/BG/HeroStage/Tilt/Container"

    // Per kind: the icon and the texts (content may change them).
    Platform::Sprite Sprite_FLY_Coin;
    Platform::Sprite Sprite_FLY_AutoCollect;
    Platform::Sprite Sprite_FLY_Boost;
    Platform::Sprite Sprite_FLY_AddRunner;
    Platform::Sprite Sprite_FLY_profit;
    std::string CoinTitle = "Free Cash";
    std::string AutoCollectTitle = "Auto Collect";
    std::string AutoCollectDesc = "Auto Collect";
    std::string BoostTitle = "Boost";
    std::string BoostDesc = "SPEED UP FOR {0} SEC!";
    std::string AddRunnerTitle = "ADD";
    std::string AddRunnerDesc = "Add {0} Level Animal";
    std::string ProfitTitle = "Profit";
    std::string ProfitDesc = "PROFIT X2 For {0} SEC!";
    // The icon's colour and sign per kind, where the icon has no picture (content; the sign
    // goes to a text "Sign" under the icon, if there is one).
    Platform::Color Color_FLY_Coin{1.f, 0.80f, 0.15f, 1.f};
    Platform::Color Color_FLY_AutoCollect{0.35f, 0.85f, 1.f, 1.f};
    Platform::Color Color_FLY_Boost{0.95f, 0.45f, 0.15f, 1.f};
    Platform::Color Color_FLY_AddRunner{0.20f, 0.70f, 0.35f, 1.f};
    Platform::Color Color_FLY_profit{0.75f, 0.40f, 0.95f, 1.f};
    std::string Sign_FLY_Coin = "$";
    std::string Sign_FLY_AutoCollect = "AUTO";
    std::string Sign_FLY_Boost = ">>";
    std::string Sign_FLY_AddRunner = "+1";
    std::string Sign_FLY_profit = "x2";

    FlyRewardType curRewardType = FlyRewardType::Coin;  // kind offered
    double reward = 0;                                  // coins of a coin offer, fixed at open
    Platform::Handle<Platform::GameObject> mHeroModelOfAdBtn;  // the hero model shown, or none

    // Fills the panel for `type` and opens the window.
    void OpenWindow(FlyRewardType type);
    // Shows the best hero's model turning in place of the icon.
    void RefreshAddHeroByAD();

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    // Declined: the reward stays on offer as a fly button.
    void OnCloseClick();
    // Asks for the rewarded video of the kind offered.
    void OnAdClick();
    // The video was watched: pays `type` (a coin offer pays `coins`), closes the window and
    // the kind's fly button.
    void SuccessAD(FlyRewardType type, double coins);

private:
    void SetIcon(const Platform::Sprite& sprite, Platform::Color color, const std::string& sign);
    void SetTexts(const std::string& title, const std::string& desc);
    // Hands the hero model back to the pool (`toPool`: moved under the pool's object).
    void ReturnHeroModel(bool toPool);
};

}  // namespace Tandem

#include "content/ui/FlashTxtWindowTemplate.h"

#include "content/battle/BannerPulse.h"
#include "content/ui/UiStyle.h"
#include "core/GameEvents.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/base/WindowInfo.h"
#include "ui/hud/FlashTxtWindow.h"

namespace Pylon {
namespace {

using Platform::Vector2;

// The banner's strip: between the button columns down both sides (the profit and fly buttons
// on the left, the side and tip buttons on the right), below the level pill, the feature
// buttons and the fight coins, above the floor.
constexpr Vector2 kBannerSize{228, 72};
constexpr float kBannerTop = -262;
constexpr float kBannerFont = 28;
constexpr float kEdge = 4;  // the bright rim around the dark strip

}  // namespace

Platform::GameObject* FlashTxtWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* root = UiStyle::WindowRoot("FlashTxtWindow", parent);
    Platform::UiImage* rim = UiStyle::Box(Tandem::FlashTxtWindow::kTxtParentPath,
                                          &root->transform(), UiStyle::kAdBadge, kBannerSize);
    UiStyle::Place(&rim->gameObject(), {0.5f, 1}, {0.5f, 1}, kBannerSize, {0, kBannerTop});
    rim->SetRaycastTarget(false);
    Platform::UiImage* strip = UiStyle::Box("Strip", &rim->transform(), UiStyle::kPanel,
                                            {kBannerSize.x - 2 * kEdge, kBannerSize.y - 2 * kEdge});
    strip->SetRaycastTarget(false);
    Platform::Text* txt = UiStyle::Label("Txt", &rim->transform(), "", kBannerFont,
                                         {kBannerSize.x - 16, kBannerSize.y - 12});
    txt->SetColor(UiStyle::kCoin);
    txt->SetRaycastTarget(false);
    auto* pulse = rim->gameObject().AddComponent<BannerPulse>();
    pulse->mText = txt;
    pulse->mColorA = UiStyle::kCoin;
    pulse->mColorB = UiStyle::kText;

    auto* info = root->AddComponent<Tandem::WindowInfo>();
    info->mBlockCtrl = false;
    // With the HUD on the bottom layer: a pop-up and its backdrop cover the banner.
    info->windowType = Tandem::WindowType::Normal;
    auto* win = root->AddComponent<Tandem::FlashTxtWindow>();
    win->mFlashType2String[Tandem::FlashTxtType::Intertitial] = kIntertitialText;
    win->mFlashType2String[Tandem::FlashTxtType::SpeedUp] = kSpeedUpText;
    return root;
}

void FlashTxtWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon

#include "content/ui/OfflineWindowTemplate.h"

#include "content/ui/CurrencyIcon.h"
#include "content/ui/FightWindowParts.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/base/VideoButton.h"
#include "ui/base/WindowInfo.h"
#include "ui/offline/OfflineWindow.h"

namespace Pylon {
namespace {

using Parts = FightWindowParts;
using Platform::Vector2;

constexpr Vector2 kCardSize{460, 640};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kOfferSize{340, 84};

void Header(Platform::Transform* card) {
    // The shared title band and X: declining keeps the coins already paid on return.
    UiStyle::Title(card, "WELCOME BACK!", "Title", 36);
    UiStyle::CloseButton(card, "btnClose", "Label");
    // How long the player was away and the cap; the window fills it in when it opens.
    Platform::Text* desc = UiStyle::Label(
        "Desc", card, "Your heroes kept earning\nwhile you were away", 24, {420, 70}, {0, 210});
    desc->SetColor(UiStyle::kTextDim);
}

// The earned amount on a frame, with its coin.
void Reward(Platform::Transform* card) {
    Platform::UiImage* frame = Parts::Deco("RewardBG", card, Parts::kCard, {320, 90}, {0, 118});
    CurrencyIcon::Show(
        Parts::Deco("ImgCoin", &frame->transform(), UiStyle::kCoin, {48, 48}, {-100, 0}),
        Tandem::CurrencyType::Cash);
    Platform::Text* count = UiStyle::Label("txtCount", card, "0", 52, {200, 80}, {30, 118});
    count->SetColor(UiStyle::kCoin);
    UiStyle::Caption("txtCredited", card, "", UiStyle::kSmallFont, {420, 30}, {0, 56},
                     UiStyle::kTextDim);
}

void Offers(Platform::Transform* card) {
    Parts::Button("btnAD", card, UiStyle::kAdBadge, kCentre, kCentre, kOfferSize, {0, -4}, "", 32);
    Platform::Transform* ad = card->Find("btnAD");
    ad->gameObject().AddComponent<Tandem::VideoButton>();
    UiStyle::Label("Offer", ad, "COLLECT x2", 32, {240, 60}, {40, 0});
    UiStyle::VideoBadge("AdIcon", ad, {-118, 0}, "Label", UiStyle::kPanel);
    UiStyle::Caption("txtVideo", card, "", UiStyle::kSmallFont, {420, 30}, {0, -62},
                     UiStyle::kTextDim);

    Parts::Button("btnDiamond", card, UiStyle::kAccent, kCentre, kCentre, kOfferSize, {0, -140}, "",
                  32);
    Platform::Transform* diamond = card->Find("btnDiamond");
    // Clear of the gem and its price on the left, also when the text is enlarged.
    UiStyle::Label("Offer", diamond, "COLLECT x3", 32, {220, 60}, {56, 0});
    Platform::UiImage* gem =
        Parts::Deco("ImgDiamond", diamond, UiStyle::kDiamond, {26, 26}, {-140, 0});
    // A turned square stands for the gem while there is no picture.
    if (CurrencyIcon::Show(gem, Tandem::CurrencyType::Diamond)->GetSprite().Empty()) {
        gem->transform().SetLocalEulerAngles({0, 0, 45});
    }
    Platform::Text* cost = UiStyle::Label("txtCost", diamond, "50", 26, {60, 40}, {-98, 0});
    cost->SetColor(UiStyle::kText);
}

}  // namespace

Platform::GameObject* OfflineWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("OfflineWindow", parent);
    Platform::GameObject* root = UiStyle::WindowRoot("Root", &win->transform());
    Platform::UiImage* bg =
        UiStyle::Card("BG", &root->transform(), kCardSize, {0, UiStyle::CardY(kCardSize.y)});
    Platform::Transform* card = &bg->transform();
    Header(card);
    Reward(card);
    Offers(card);

    Parts::PopupInfo(win);
    win->AddComponent<Tandem::OfflineWindow>();
    return win;
}

void OfflineWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon

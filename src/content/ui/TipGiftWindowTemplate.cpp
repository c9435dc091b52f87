#include "content/ui/TipGiftWindowTemplate.h"

#include "content/ui/CurrencyIcon.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "ui/base/VideoButton.h"
#include "ui/base/ZrButton.h"
#include "ui/tips/TipGiftWindow.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kAdSize{320, 96};

// The reward line: the amount with a coin on its left ("txtCount" and its "Iamge").
void RewardLine(Platform::Transform* card) {
    // Left aligned beside its coin, so the two stay together whatever the amount's width.
    Platform::Text* count = UiStyle::Label("txtCount", card, "0", 34, {160, 50}, {50, -68});
    count->SetColor(UiStyle::kCoin);
    count->SetAlignment(Platform::TextAlign::Left);
    // The coin is a child of the amount, so moving the label moves both.
    Platform::UiImage* coin = UiStyle::Box("Iamge", &count->transform(), UiStyle::kCoin, {36, 36});
    // Puts the coin's right edge 8 to the left of the label's left edge, replacing the centred
    // place Box gave it.
    UiStyle::Place(&coin->gameObject(), {0, 0.5f}, {1, 0.5f}, {36, 36}, {-8, 0});
    CurrencyIcon::Show(coin, Tandem::CurrencyType::Cash)->SetRaycastTarget(false);
}

// The video offer: a video badge and the multiplier on the left, the amount on the right.
void AdButton(Platform::Transform* card) {
    Tandem::ZrButton* face =
        UiStyle::Button("btnAD", card, UiStyle::ButtonKind::Video, kAdSize, {0, -150}, "");
    face->gameObject().AddComponent<Tandem::VideoButton>();
    Platform::Transform* t = &face->transform();
    Platform::GameObject* layout = Platform::UiFactory::CreateRect("layout", t);
    UiStyle::Place(layout, {0, 0.5f}, {0, 0.5f}, {130, 80}, {14, 0});
    // The video badge: "AD" on a white tag, as the price tag of the offer.
    Platform::UiImage* play =
        UiStyle::VideoBadge("icon", &layout->transform(), {}, "Text", UiStyle::kText, {44, 30});
    UiStyle::Place(&play->gameObject(), {0, 0.5f}, {0, 0.5f}, {44, 30}, {4, 0});
    if (Platform::Transform* label = play->transform().Find("Text"))
        label->gameObject().GetComponent<Platform::Text>()->SetColor(UiStyle::kAdBadge);
    Platform::Text* mul = UiStyle::Label("txtMul", &layout->transform(), "x10", 32, {76, 60});
    UiStyle::Place(&mul->gameObject(), {0, 0.5f}, {0, 0.5f}, {76, 60}, {52, 0});
    Platform::Text* amount = UiStyle::Label("txtCount", t, "0", 34, {170, 60});
    UiStyle::Place(&amount->gameObject(), {1, 0.5f}, {1, 0.5f}, {170, 60}, {-14, 0});
}

}  // namespace

Platform::GameObject* TipGiftWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("TipGiftWindow", parent);
    Platform::Transform* card = &UiStyle::PopupCard(win, UiStyle::kPopupSize, 30)->transform();
    UiStyle::Title(card, "RANDOM GIFT", "title");
    UiStyle::CloseButton(card);
    Platform::UiImage* disc =
        UiStyle::Box("imgRewardIcon", card, UiStyle::kCoin, {136, 136}, {0, 132});
    disc->SetRaycastTarget(false);
    // Made after the disc and on the same centre, so it lies on top; 136 against 96 leaves a rim
    // of 20 on each side.
    Platform::UiImage* icon = UiStyle::Box("icon", card, UiStyle::kAdBadge, {96, 96}, {0, 132});
    icon->SetRaycastTarget(false);
    UiStyle::Body("txtDesc", card, "", {420, 90}, {0, 12});
    RewardLine(card);
    AdButton(card);
    // The top of this button is at -236 + 32 = -204, which is 6 under the video button's bottom at
    // -150 - 48 = -198.
    UiStyle::Button("btnOK", card, UiStyle::ButtonKind::Primary, {220, 64}, {0, -236}, "COLLECT");

    UiStyle::PopupInfo(win, Tandem::OpenAnimType::Alpha);
    win->AddComponent<Tandem::TipGiftWindow>();
    return win;
}

void TipGiftWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon

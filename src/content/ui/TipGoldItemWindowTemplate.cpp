#include "content/ui/TipGoldItemWindowTemplate.h"

#include "content/ui/CurrencyIcon.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/tips/TipGoldItemWindow.h"

namespace Pylon {
namespace {

constexpr float kCardY = 30;  // the card's centre above the screen centre
constexpr Platform::Color kBand{0.55f, 0.40f, 0.08f, 1.f};  // the gold title band

}  // namespace

Platform::GameObject* TipGoldItemWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("TipGoldItemWindow", parent);
    Platform::GameObject* root = UiStyle::WindowRoot("Root", &win->transform());
    Platform::Transform* r = &root->transform();
    // The controls sit directly under Root, over a card drawn first.
    UiStyle::Card("BG", r, UiStyle::kPopupSize, {0, kCardY});
    Platform::UiImage* band = UiStyle::Box("title", r, kBand, {460, 84}, {0, kCardY + 238});
    UiStyle::Label("txtTitle", &band->transform(), "", 38, {440, 60})->SetColor(UiStyle::kCoin);
    UiStyle::FramedIcon("iconGold", r, UiStyle::kCoin, {150, 150}, {0, kCardY + 100});
    UiStyle::Body("txtTip", r, "", {420, 110}, {0, kCardY - 50});
    // Left aligned beside its coin, so the two stay together whatever the amount's width.
    Platform::Text* count = UiStyle::Label("txtCount", r, "0", 40, {200, 56}, {70, kCardY - 135});
    count->SetColor(UiStyle::kCoin);
    count->SetAlignment(Platform::TextAlign::Left);
    Platform::UiImage* coin = UiStyle::Box("Coin", &count->transform(), UiStyle::kCoin, {40, 40});
    UiStyle::Place(&coin->gameObject(), {0, 0.5f}, {1, 0.5f}, {40, 40}, {-8, 0});
    CurrencyIcon::Show(coin, Tandem::CurrencyType::Cash)->SetRaycastTarget(false);
    UiStyle::Button("btnOK", r, UiStyle::ButtonKind::Primary, {240, 84}, {0, kCardY - 218}, "SELL");

    UiStyle::PopupInfo(win, Tandem::OpenAnimType::Alpha);
    auto* window = win->AddComponent<Tandem::TipGoldItemWindow>();
    window->txtCount = count;
    return win;
}

void TipGoldItemWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon

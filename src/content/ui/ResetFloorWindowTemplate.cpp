#include "content/ui/ResetFloorWindowTemplate.h"

#include <string>

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "ui/ResetFloorWindow.h"
#include "ui/WindowInfo.h"
#include "ui/ZrButton.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kCardSize{480, 620};
constexpr Vector2 kInnerSize{420, 300};
constexpr Vector2 kResetSize{280, 96};
constexpr Platform::Color kInner{0.18f, 0.21f, 0.33f, 1.f};
constexpr Platform::Color kCloseColor{0.36f, 0.39f, 0.50f, 1.f};

void Inner(Platform::Transform* card) {
    Platform::UiImage* inner = UiStyle::Box("BG", card, kInner, kInnerSize, {0, 10});
    Platform::Transform* t = &inner->transform();
    // The badge: plain colour until the prestige art exists.
    UiStyle::Box("imgIcon", t, UiStyle::kCoin, {120, 120}, {0, 70})->SetRaycastTarget(false);
    UiStyle::Label("txtNextStage", t, "", 32, {380, 44}, {0, -26});
    UiStyle::Label("txtProfit", t, "", 30, {380, 44}, {0, -90})->SetColor(UiStyle::kAccent);
}

void ResetButton(Platform::Transform* card) {
    Platform::GameObject* buttons = Platform::UiFactory::CreateRect("Buttons", card);
    UiStyle::Place(buttons, {0.5f, 0.5f}, {0.5f, 0.5f}, {kCardSize.x, 120},
                   {0, -kCardSize.y * 0.5f + 80});
    Platform::UiImage* reset =
        UiStyle::Box("btnAD", &buttons->transform(), UiStyle::kAccent, kResetSize, {0, 0});
    reset->gameObject().AddComponent<Tandem::ZrButton>();
    UiStyle::Label("Text", &reset->transform(), "RESET", 38, kResetSize);
    Platform::UiImage* badge =
        UiStyle::Box("AdBadge", &reset->transform(), UiStyle::kAdBadge, {64, 34},
                     {kResetSize.x * 0.5f - 20, kResetSize.y * 0.5f - 6});
    badge->SetRaycastTarget(false);
    UiStyle::Label("Text", &badge->transform(), "AD", 22, {64, 34})->SetRaycastTarget(false);
}

}  // namespace

Platform::GameObject* ResetFloorWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("ResetFloorWindow", parent);
    Platform::GameObject* root = UiStyle::WindowRoot("Root", &win->transform());
    Platform::UiImage* bg =
        UiStyle::Box("BG", &root->transform(), UiStyle::kPanel, kCardSize, {0, 20});
    Platform::Transform* card = &bg->transform();

    const float top = kCardSize.y * 0.5f;
    UiStyle::Label("Title", card, "PRESTIGE", 44, {300, 60}, {0, top - 50})
        ->SetColor(UiStyle::kCoin);
    UiStyle::Label("txtCurStage", card, "", 28, {420, 40}, {0, top - 106})
        ->SetColor(UiStyle::kTextDim);
    Platform::UiImage* close =
        UiStyle::Box("btnClose", card, kCloseColor, {64, 64}, {kCardSize.x * 0.5f - 46, top - 46});
    close->gameObject().AddComponent<Tandem::ZrButton>();
    UiStyle::Label("Text", &close->transform(), "X", 32, {64, 64});
    Inner(card);
    ResetButton(card);

    auto* info = win->AddComponent<Tandem::WindowInfo>();
    info->windowType = Tandem::WindowType::Modal;
    info->mask = true;
    info->openAnimType = Tandem::OpenAnimType::ScaleAndAlpha;
    info->closeAnimType = Tandem::OpenAnimType::Alpha;
    info->animTime = 0.25f;
    auto* window = win->AddComponent<Tandem::ResetFloorWindow>();
    window->mLevelSprites.clear();
    for (int level = 1; level <= kPrestigeLevels; ++level) {  // drawn by scripts/make-icons.py
        window->mLevelSprites.push_back(
            Platform::Sprite::FromPath("RefTextures/Icon_Prestige_" + std::to_string(level)));
    }
    return win;
}

void ResetFloorWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon

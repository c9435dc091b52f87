/*
 * Builds the prestige pop-up in code and registers that builder under kPath. Build makes the
 * window root and the card, then passes the card's transform to the helpers that hang the inner
 * panel and the button row on it. Offsets count from the card's centre, so the header and button
 * positions derive from kCardSize. The window component is added after the child objects exist.
 */
#include "content/ui/ResetFloorWindowTemplate.h"

#include <string>

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "ui/base/WindowInfo.h"
#include "ui/base/ZrButton.h"
#include "ui/hud/ResetFloorWindow.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kCardSize{480, 620};
constexpr Vector2 kInnerSize{420, 300};
constexpr Vector2 kResetSize{280, 96};

void Inner(Platform::Transform* card) {
    Platform::UiImage* inner = UiStyle::Box("BG", card, UiStyle::kRow, kInnerSize, {0, 10});
    Platform::Transform* t = &inner->transform();
    // The badge: plain colour until the prestige art exists.
    UiStyle::Deco("imgIcon", t, UiStyle::kCoin, {120, 120}, {0, 70});
    UiStyle::Label("txtNextStage", t, "", 32, {380, 44}, {0, -26});
    UiStyle::Label("txtProfit", t, "", 30, {380, 44}, {0, -90})->SetColor(UiStyle::kAccent);
}

void ResetButton(Platform::Transform* card) {
    Platform::GameObject* buttons = Platform::UiFactory::CreateRect("Buttons", card);
    // On the 620-high card the row's centre is -310 + 80 = -230, so it spans -290 to -170 and
    // stays clear of the inner panel, whose lower edge is 10 - 150 = -140.
    UiStyle::Place(buttons, {0.5f, 0.5f}, {0.5f, 0.5f}, {kCardSize.x, 120},
                   {0, -kCardSize.y * 0.5f + 80});
    Tandem::ZrButton* reset =
        UiStyle::Button("btnAD", &buttons->transform(), UiStyle::ButtonKind::Primary, kResetSize,
                        {0, 0}, "RESET", 38);
    UiStyle::CornerBadge(&reset->transform(), kResetSize);
}

}  // namespace

Platform::GameObject* ResetFloorWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("ResetFloorWindow", parent);
    Platform::Transform* card = &UiStyle::PopupCard(win, kCardSize)->transform();

    const float top = kCardSize.y * 0.5f;
    UiStyle::Title(card, "PRESTIGE");
    UiStyle::Label("txtCurStage", card, "", 28, {420, 40}, {0, top - 106})
        ->SetColor(UiStyle::kTextDim);
    UiStyle::CloseButton(card);
    Inner(card);
    ResetButton(card);

    UiStyle::PopupInfo(win, Tandem::OpenAnimType::Alpha);
    auto* window = win->AddComponent<Tandem::ResetFloorWindow>();
    // Levels count from one but the list from zero: level 1 lands at index 0, level 5 at index 4.
    // Starting from an empty list keeps that mapping exact.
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

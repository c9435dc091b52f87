#include "content/ui/TipBtnPanelTemplate.h"

#include <string>

#include "content/ui/FightWindowParts.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "ui/base/ZrButton.h"
#include "ui/tips/TipBtnPanel.h"

namespace Pylon {
namespace {

using Platform::Vector2;

// Down the right edge, under the ready window's side buttons and above the floor; the left
// edge holds the profit button and the fly buttons.
constexpr Vector2 kButtonSize{72, 72};
constexpr Vector2 kCorner{-16, -260};
constexpr float kStep = 80;  // between two shown buttons

void TipButton(Platform::Transform* panel, int index) {
    Platform::GameObject* slot =
        Platform::UiFactory::CreateRect("TipBtn" + std::to_string(index), panel);
    UiStyle::Place(slot, {0, 1}, {0, 1}, kButtonSize, {0, 0});
    Platform::UiImage* face =
        UiStyle::Box("BtnInformation", &slot->transform(), UiStyle::kAdBadge, kButtonSize);
    face->gameObject().AddComponent<Tandem::ZrButton>();
    UiStyle::Deco("Image", &face->transform(), UiStyle::kCoin, {48, 48});
    // The notice dot of a new offer, as on the ready screen's buttons.
    Platform::UiImage* dot =
        UiStyle::Deco("Dot", &face->transform(), FightWindowParts::kHint, {18, 18});
    UiStyle::Place(&dot->gameObject(), {1, 1}, {0.5f, 0.5f}, {18, 18}, {-6, -6});
}

}  // namespace

void TipBtnPanelTemplate::Build(Platform::Transform* hud) {
    Platform::GameObject* panel = Platform::UiFactory::CreateRect("TipBtns", hud);
    UiStyle::Place(panel, {1, 1}, {1, 1}, {kButtonSize.x, kStep * kButtons}, kCorner);
    for (int i = 1; i <= kButtons; ++i) TipButton(&panel->transform(), i);
    panel->AddComponent<Tandem::TipBtnPanel>()->mStep = kStep;
}

}  // namespace Pylon

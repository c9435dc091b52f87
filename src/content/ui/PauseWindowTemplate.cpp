/*
 * Builds the pause card with its title and two stacked buttons, adds the pop-up settings and the
 * window component, and registers the builder under kPath.
 */
#include "content/ui/PauseWindowTemplate.h"

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/base/WindowInfo.h"
#include "ui/settings/PauseWindow.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kCardSize{420, 380};
constexpr Vector2 kButtonSize{300, 80};

}  // namespace

Platform::GameObject* PauseWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("PauseWindow", parent);
    Platform::Transform* card = &UiStyle::PopupCard(win, kCardSize, 40)->transform();
    // One margin is left free on each side of the card, so the title's width follows kCardSize.x.
    UiStyle::Caption("Title", card, "Paused", 52, {kCardSize.x - 2 * UiStyle::kMargin, 70},
                     {0, 122}, UiStyle::kCoin);
    // RESUME covers -26 to 54 and SETTINGS -146 to -66, which leaves 40 between them and 44 above
    // the card's lower edge at -190.
    UiStyle::Button("btnResume", card, UiStyle::ButtonKind::Primary, kButtonSize, {0, 14},
                    "RESUME");
    UiStyle::Button("btnSettings", card, UiStyle::ButtonKind::Secondary, kButtonSize, {0, -106},
                    "SETTINGS");

    Tandem::WindowInfo* info = UiStyle::PopupInfo(win, Tandem::OpenAnimType::Alpha);
    info->openAnimType = Tandem::OpenAnimType::Alpha;
    win->AddComponent<Tandem::PauseWindow>();
    return win;
}

void PauseWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon

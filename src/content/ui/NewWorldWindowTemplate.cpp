/*
 * Builds the next-world card from a popup card, an info text and one wide button, and registers
 * the builder under kPath. The info and cost texts start empty and show nothing until they are
 * filled by name or reference. The window component goes on after these objects exist.
 */
#include "content/ui/NewWorldWindowTemplate.h"

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/base/WindowInfo.h"
#include "ui/base/ZrButton.h"
#include "ui/hud/NewWorldWindow.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kCardSize{460, 460};
constexpr Vector2 kEnterSize{300, 110};

}  // namespace

Platform::GameObject* NewWorldWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("NewWorldWindow", parent);
    Platform::Transform* card = &UiStyle::PopupCard(win, kCardSize, 40)->transform();

    Platform::Text* text = UiStyle::Label("txtInfo", card, "", 38, {420, 200}, {0, 90});
    text->SetColor(UiStyle::kCoin);

    Tandem::ZrButton* enter = UiStyle::Button("btnEnter", card, UiStyle::ButtonKind::Primary,
                                              kEnterSize, {0, -120}, "ENTER", 38);
    // The button's own label moves up by 20 to make room for the cost: it then covers -5 to 45 and
    // the cost -46 to -10, inside the button's half height of 55. If no child is named "Text",
    // this step is skipped.
    if (Platform::Transform* label = enter->transform().Find("Text")) {
        UiStyle::Place(&label->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {kEnterSize.x, 50},
                       {0, 20});
    }
    UiStyle::Label("txtCost", &enter->transform(), "", 26, {kEnterSize.x, 36}, {0, -28})
        ->SetColor(UiStyle::kCoin);

    Tandem::WindowInfo* info = UiStyle::PopupInfo(win, Tandem::OpenAnimType::Alpha);
    info->closeOnEmpty = true;  // the window has no close button of its own
    win->AddComponent<Tandem::NewWorldWindow>();
    return win;
}

void NewWorldWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon

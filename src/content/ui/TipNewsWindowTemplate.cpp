/*
 * Builds the news pop-up out of UiStyle's shared pieces, finishing with its window settings and
 * window component, and registers that builder under the template's path.
 */
#include "content/ui/TipNewsWindowTemplate.h"

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "ui/tips/TipNewsWindow.h"

namespace Pylon {

Platform::GameObject* TipNewsWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("TipNewsWindow", parent);
    Platform::Transform* card = &UiStyle::PopupCard(win, UiStyle::kPopupSize, 30)->transform();
    UiStyle::Title(card, "NEWS", "title");
    UiStyle::CloseButton(card);
    // The headline spans 135 to 185 above the card's centre: the title ends at 204 and the icon's
    // frame, 130 high, begins at 125, so a taller headline would soon touch both.
    Platform::Text* headline = UiStyle::Label("txtTitle", card, "", 32, {420, 50}, {0, 160});
    headline->SetColor(UiStyle::kCoin);
    UiStyle::FramedIcon("icon", card, UiStyle::kDiamond, {110, 110}, {0, 60});
    UiStyle::Body("txtDesc", card, "", {420, 150}, {0, -85});
    UiStyle::Button("btnOK", card, UiStyle::ButtonKind::Primary, {220, 80}, {0, -205}, "OK");

    UiStyle::PopupInfo(win, Tandem::OpenAnimType::Alpha);
    win->AddComponent<Tandem::TipNewsWindow>();
    return win;
}

void TipNewsWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon

/*
 * Builds the guide pop-up out of UiStyle's shared pieces, finishing with its window settings and
 * window component, and registers that builder under the template's path.
 */
#include "content/ui/TipGuideWindowTemplate.h"

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "ui/tips/TipGuideWindow.h"

namespace Pylon {

Platform::GameObject* TipGuideWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("TipGuideWindow", parent);
    Platform::Transform* card = &UiStyle::PopupCard(win, UiStyle::kPopupSize, 30)->transform();
    UiStyle::Title(card, "TIP", "title");
    UiStyle::CloseButton(card);
    // The frame is 170 high with its border, so it spans 10 to 180 above the card's centre,
    // between the title's lower edge at 204 and the text's upper edge at -5.
    UiStyle::FramedIcon("icon", card, UiStyle::kAccent, {150, 150}, {0, 95});
    UiStyle::Body("txtDesc", card, "", {420, 130}, {0, -70});
    UiStyle::Button("btnOK", card, UiStyle::ButtonKind::Primary, {220, 80}, {0, -205}, "OK");

    UiStyle::PopupInfo(win, Tandem::OpenAnimType::Alpha);
    win->AddComponent<Tandem::TipGuideWindow>();
    return win;
}

void TipGuideWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon

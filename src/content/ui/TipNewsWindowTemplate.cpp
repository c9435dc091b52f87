#include "content/ui/TipNewsWindowTemplate.h"

#include "content/ui/TipWindowParts.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "ui/TipNewsWindow.h"

namespace Pylon {

Platform::GameObject* TipNewsWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = nullptr;
    Platform::Transform* card = TipWindowParts::Card("TipNewsWindow", parent, win);
    UiStyle::Label("title", card, "NEWS", 40, {360, 56}, {0, 225});
    TipWindowParts::CloseButton(card);
    Platform::Text* headline = UiStyle::Label("txtTitle", card, "", 32, {420, 50}, {0, 160});
    headline->SetColor(UiStyle::kCoin);
    TipWindowParts::Icon("icon", card, UiStyle::kDiamond, {110, 110}, {0, 60});
    TipWindowParts::Body("txtDesc", card, "", {420, 150}, {0, -85});
    TipWindowParts::LabelButton("btnOK", card, "OK", UiStyle::kAccent, {220, 80}, {0, -205});

    TipWindowParts::Finish(win);
    win->AddComponent<Tandem::TipNewsWindow>();
    return win;
}

void TipNewsWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon

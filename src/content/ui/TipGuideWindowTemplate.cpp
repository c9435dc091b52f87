#include "content/ui/TipGuideWindowTemplate.h"

#include "content/ui/TipWindowParts.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "ui/TipGuideWindow.h"

namespace Pylon {

Platform::GameObject* TipGuideWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = nullptr;
    Platform::Transform* card = TipWindowParts::Card("TipGuideWindow", parent, win);
    Platform::Text* title = UiStyle::Label("title", card, "TIP", 40, {360, 56}, {0, 225});
    title->SetColor(UiStyle::kCoin);
    TipWindowParts::CloseButton(card);
    TipWindowParts::Icon("icon", card, UiStyle::kAccent, {150, 150}, {0, 95});
    TipWindowParts::Body("txtDesc", card, "", {420, 130}, {0, -70});
    TipWindowParts::LabelButton("btnOK", card, "OK", UiStyle::kAccent, {220, 80}, {0, -205});

    TipWindowParts::Finish(win);
    win->AddComponent<Tandem::TipGuideWindow>();
    return win;
}

void TipGuideWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon

#include "content/ui/NewWorldWindowTemplate.h"

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/NewWorldWindow.h"
#include "ui/WindowInfo.h"
#include "ui/ZrButton.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kCardSize{460, 460};
constexpr Vector2 kEnterSize{300, 110};

}  // namespace

Platform::GameObject* NewWorldWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("NewWorldWindow", parent);
    Platform::GameObject* root = UiStyle::WindowRoot("Root", &win->transform());
    Platform::UiImage* bg =
        UiStyle::Box("BG", &root->transform(), UiStyle::kPanel, kCardSize, {0, 40});
    Platform::Transform* card = &bg->transform();

    Platform::Text* text = UiStyle::Label("txtInfo", card, "", 38, {420, 200}, {0, 90});
    text->SetColor(UiStyle::kCoin);

    Platform::UiImage* enter =
        UiStyle::Box("btnEnter", card, UiStyle::kAccent, kEnterSize, {0, -120});
    enter->gameObject().AddComponent<Tandem::ZrButton>();
    UiStyle::Label("Text", &enter->transform(), "ENTER", 38, {kEnterSize.x, 50}, {0, 20});
    UiStyle::Label("txtCost", &enter->transform(), "", 26, {kEnterSize.x, 36}, {0, -28})
        ->SetColor(UiStyle::kCoin);

    auto* info = win->AddComponent<Tandem::WindowInfo>();
    info->windowType = Tandem::WindowType::Modal;
    info->mask = true;
    info->closeOnEmpty = true;  // the window has no close button of its own
    info->openAnimType = Tandem::OpenAnimType::ScaleAndAlpha;
    info->closeAnimType = Tandem::OpenAnimType::Alpha;
    info->animTime = 0.25f;
    win->AddComponent<Tandem::NewWorldWindow>();
    return win;
}

void NewWorldWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon

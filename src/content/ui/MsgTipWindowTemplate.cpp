/*
 * Builds a short message strip above the middle of the screen: a panel holding a clear button and
 * an empty title, both stretched over it. The window settings and the component are added once
 * these parts exist.
 */
#include "content/ui/MsgTipWindowTemplate.h"

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "ui/base/WindowInfo.h"
#include "ui/hud/MsgTipWindow.h"

namespace Pylon {

Platform::GameObject* MsgTipWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* root = UiStyle::WindowRoot("MsgTipWindow", parent);
    Platform::UiImage* panel =
        UiStyle::Box("Panel", &root->transform(), UiStyle::kPanel, {460, 96}, {0, 160});
    // The clear colour keeps the button unseen, so the panel's own colour shows through.
    Platform::Button* close = Platform::UiFactory::CreateButton("BtnClose", &panel->transform(),
                                                                Platform::Color::Clear());
    UiStyle::Fill(&close->gameObject());
    Platform::Text* title = UiStyle::Label("Title", &panel->transform(), "", 26, {440, 80});
    UiStyle::Fill(&title->gameObject());

    auto* info = root->AddComponent<Tandem::WindowInfo>();
    // A message comes up in the middle of play and must not hold up the controls.
    info->mBlockCtrl = false;
    info->windowType = Tandem::WindowType::System;
    // Grows and fades in together, over an animation time of 0.2.
    info->openAnimType = Tandem::OpenAnimType::ScaleAndAlpha;
    info->animTime = 0.2f;
    root->AddComponent<Tandem::MsgTipWindow>();
    return root;
}

void MsgTipWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon

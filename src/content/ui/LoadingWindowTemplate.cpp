/*
 * Lays out the start-up screen from plain boxes and labels, with no picture to load first, then
 * sets its layer and closing fade and adds the window component. The background comes first so
 * that the title, hint and spinner lie over it.
 */
#include "content/ui/LoadingWindowTemplate.h"

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "presentation/RotateProxy.h"
#include "ui/base/LoadingWindow.h"
#include "ui/base/WindowInfo.h"

namespace Pylon {

Platform::GameObject* LoadingWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* root = UiStyle::WindowRoot("LoadingWindow", parent);
    Platform::Transform* t = &root->transform();
    Platform::UiImage* screen = UiStyle::Box("Background", t, UiStyle::kScreen, {540, 960});
    // Fill replaces the 540 by 960 size, so the cover also reaches the edges on screens of another
    // shape.
    UiStyle::Fill(&screen->gameObject());
    UiStyle::Label("Title", t, "PYLON", 72, {500, 100}, {0, 140});
    Platform::Text* hint = UiStyle::Label("Hint", t, "Loading...", 28, {500, 50}, {0, -40});
    hint->SetColor(UiStyle::kTextDim);
    Platform::UiImage* spinner = UiStyle::Box("Spinner", t, UiStyle::kCoin, {56, 56}, {0, -140});
    spinner->SetRaycastTarget(false);
    // Turns about z alone, which keeps the square flat to the screen.
    spinner->gameObject().AddComponent<Tandem::RotateProxy>()->speed = {0, 0, -240};

    auto* info = root->AddComponent<Tandem::WindowInfo>();
    info->windowType = Tandem::WindowType::System;
    info->closeAnimType = Tandem::OpenAnimType::Alpha;
    root->AddComponent<Tandem::LoadingWindow>();
    return root;
}

void LoadingWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon

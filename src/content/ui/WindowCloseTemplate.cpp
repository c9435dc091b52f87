/*
 * Builds a full-size button in the backdrop colour and registers that builder under the path by
 * which the backdrop is requested.
 */
#include "content/ui/WindowCloseTemplate.h"

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFactory.h"

namespace Pylon {

Platform::GameObject* WindowCloseTemplate::Build(Platform::Transform* parent) {
    Platform::Button* button =
        Platform::UiFactory::CreateButton("WindowClose", parent, UiStyle::kBackdrop);
    // The backdrop keeps its shade whatever the pointer does.
    Platform::ColorBlock still;
    // Assigns from right to left, so the three other states all take the normal colour.
    still.mHighlighted = still.mPressed = still.mDisabled = still.mNormal;
    button->SetColors(still);
    UiStyle::Fill(&button->gameObject());
    return &button->gameObject();
}

void WindowCloseTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon

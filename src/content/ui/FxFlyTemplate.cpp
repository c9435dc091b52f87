/*
 * Builds a 40 by 40 square at its parent's centre, with one coin-coloured image stretched over it.
 * Resizing the root therefore resizes the picture, and the image must stay a raycast target to be
 * touchable.
 */
#include "content/ui/FxFlyTemplate.h"

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"

namespace Pylon {

Platform::GameObject* FxFlyTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* root = Platform::UiFactory::CreateRect("FxFly", parent);
    UiStyle::Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40}, {0, 0});
    Platform::UiImage* icon =
        Platform::UiFactory::CreateImage("imgIcon", &root->transform(), UiStyle::kCoin);
    UiStyle::Fill(&icon->gameObject());
    return root;
}

void FxFlyTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon

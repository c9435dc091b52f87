/*
 * Leaves building the interface root to UIRootTwoD and registers a builder that returns the
 * created component's game object.
 */
#include "content/ui/UIRootTemplate.h"

#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "ui/base/UIRootTwoD.h"

namespace Pylon {

Platform::GameObject* UIRootTemplate::Build(Platform::Transform* parent) {
    return &Tandem::UIRootTwoD::Create(parent)->gameObject();
}

void UIRootTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon

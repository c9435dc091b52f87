#include "content/ModelLook.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace Pylon {

Platform::GameObject* ModelLook::Attach(Platform::GameObject& owner) const {
    Platform::GameObject* model = Platform::GameObject::Create("Model", &owner.transform());
    model->transform().SetLocalPosition(mOffset);
    model->transform().SetLocalScale(mSize);
    // The renderer joins here once the scene renderer's mesh component is available.
    return model;
}

}  // namespace Pylon

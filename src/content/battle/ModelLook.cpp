/*
 * Turns the plain values of a look into a child object with a coloured mesh. Each call creates
 * another child, so attaching twice to one owner gives two models.
 */
#include "content/battle/ModelLook.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/scene3d/MeshRenderer.h"

namespace Pylon {

Platform::GameObject* ModelLook::Attach(Platform::GameObject& owner) const {
    Platform::GameObject* model = Platform::GameObject::Create("Model", &owner.transform());
    model->transform().SetLocalPosition(mOffset);
    model->transform().SetLocalScale(mSize);
    auto* renderer = model->AddComponent<Platform::MeshRenderer>();
    renderer->SetShape(mShape);
    renderer->SetColor(mColor);
    return model;
}

}  // namespace Pylon

#include "platform/GameObject.h"

#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/TypeName.h"

namespace Platform {

GameObject::GameObject(std::string name) : mName(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    mTransform = transform.get();
    Attach(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return Scene::Active().CreateObject(name, parent);
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* g = this; g;) {
        if (!g->mActive) return false;
        Transform* p = g->mTransform->Parent();
        g = p ? &p->gameObject() : nullptr;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == mActive) return;
    bool was = ActiveInHierarchy();
    mActive = active;
    bool now = ActiveInHierarchy();
    if (was != now) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
    // Index loop: a callback may add components to this object.
    for (size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i].get();
        if (nowActive) {
            if (!c->mAwoken) {
                c->mAwoken = true;
                c->Awake();
            }
            if (c->mEnabled && !c->mEnabledCalled && !c->IsPendingDestroy()) {
                c->mEnabledCalled = true;
                c->OnEnable();
            }
        } else if (c->mEnabledCalled) {
            c->mEnabledCalled = false;
            c->OnDisable();
        }
    }
    auto children = mTransform->Children();
    for (Transform* child : children) {
        if (child->gameObject().mActive) child->gameObject().PropagateActivation(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->mGameObject = this;
    mComponents.push_back(std::move(component));
    Scene::Active().RegisterComponent(c);
    if (!mTransform || !ActiveInHierarchy()) return;
    c->mAwoken = true;
    c->Awake();
    if (c->mEnabled && !c->mEnabledCalled && !c->IsPendingDestroy()) {
        c->mEnabledCalled = true;
        c->OnEnable();
    }
}

std::vector<GameObject*> GameObject::ChildObjects() const {
    std::vector<GameObject*> out;
    for (Transform* child : mTransform->Children()) out.push_back(&child->gameObject());
    return out;
}

std::string GameObject::ToString() const { return mName + " (GameObject)"; }

void GameObject::OnDestroyRequested() { Scene::Active().RequestDestroy(this); }

}  // namespace Platform

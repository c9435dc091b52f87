/*
 * Builds a scene object around its Transform, owns its components and drives their Awake, OnEnable
 * and OnDisable as activity changes. SetActive works in two passes: SetActivityTree first updates
 * the cached state down the subtree, then PropagateActivation runs the callbacks, which therefore
 * start from settled flags. Each component's mAwoken and mEnabledCalled keep Awake to one call and
 * OnEnable paired with OnDisable.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/TypeName.h"

namespace Platform {

GameObject::GameObject(std::string name) : mName(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->mHooks = 0;  // no frame hooks
    transform->mClassIndex = ComponentCast::IndexOf<Transform>();
    mTransform = transform.get();
    Attach(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return Scene::Active().CreateObject(name, parent);
}

void GameObject::UpdateActivity() {
    Transform* parent = mTransform->Parent();
    // A root depends on its own flag alone; a child also needs its parent's cached state, so the
    // parent must be up to date first.
    SetActivityTree(mActive && (!parent || parent->gameObject().mActiveInHierarchy));
}

void GameObject::SetActivityTree(bool active) {
    // Below an object whose activity stays, nothing changes.
    if (mActiveInHierarchy == active) return;
    mActiveInHierarchy = active;
    if (mActivityWatched) ++sWatchedActivityEpoch;
    for (Transform* child : mTransform->Children()) {
        GameObject& object = child->gameObject();
        object.SetActivityTree(active && object.mActive);
    }
}

void GameObject::SetActive(bool active) {
    if (active == mActive) return;
    bool was = ActiveInHierarchy();
    mActive = active;
    UpdateActivity();
    bool now = ActiveInHierarchy();
    // Under an inactive parent the flag changes but the effective state does not, so no callbacks
    // run until the parent is shown.
    if (was != now) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
    // Index loop: a callback may add components to this object.
    for (size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i].get();
        if (nowActive) {
            if (!c->mAwoken) {
                // Set before the call, so that an activation nested inside Awake does not run it
                // twice.
                c->mAwoken = true;
                c->Awake();
            }
            // Awake may have disabled or destroyed the component, or already led to its OnEnable,
            // so all three are tested after it.
            if (c->mEnabled && !c->mEnabledCalled && !c->IsPendingDestroy()) {
                c->SetEnabledCalled(true);
                c->OnEnable();
            }
        } else if (c->mEnabledCalled) {
            c->SetEnabledCalled(false);
            c->OnDisable();
        }
    }
    // The children as they are now: a callback may re-parent some. Most objects have few, and
    // those fit on the stack, so showing or hiding a pooled object allocates nothing.
    constexpr size_t kOnStack = 16;
    const std::vector<Transform*>& live = mTransform->Children();
    const size_t count = live.size();
    Transform* onStack[kOnStack];
    std::vector<Transform*> onHeap;
    Transform** children = onStack;
    if (count > kOnStack) {
        onHeap = live;
        children = onHeap.data();
    } else {
        std::copy(live.begin(), live.end(), onStack);
    }
    for (size_t i = 0; i < count; ++i) {
        GameObject& child = children[i]->gameObject();
        // A child switched off by its own flag was inactive before and stays so, hence its subtree
        // gets no callbacks.
        if (child.mActive) child.PropagateActivation(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->mGameObject = this;
    mComponents.push_back(std::move(component));
    Scene::Active().RegisterComponent(c);
    // On an inactive object the component is only registered; PropagateActivation wakes it when
    // the object is first shown.
    if (!mTransform || !ActiveInHierarchy()) return;
    c->mAwoken = true;
    c->Awake();
    if (c->mEnabled && !c->mEnabledCalled && !c->IsPendingDestroy()) {
        c->SetEnabledCalled(true);
        c->OnEnable();
    }
}

std::vector<GameObject*> GameObject::ChildObjects() const {
    std::vector<GameObject*> out;
    for (Transform* child : mTransform->Children()) out.push_back(&child->gameObject());
    return out;
}

size_t GameObject::ChildObjectCount() const {
    return mTransform->Children().size();
}

GameObject* GameObject::ChildObject(size_t index) const {
    // The index is not checked and must be below ChildObjectCount().
    return &mTransform->Children()[index]->gameObject();
}

std::string GameObject::ToString() const {
    return mName + " (GameObject)";
}

void GameObject::OnDestroyRequested() {
    Scene::Active().RequestDestroy(this);
}

}  // namespace Platform

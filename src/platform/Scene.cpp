/*
 * Holds the scene's objects, calls their components each frame and carries out queued destruction.
 * Components get a rising order number when registered, and two lists sorted by it hold those that
 * the Update and FixedUpdate passes must visit. Callbacks may change these lists while a pass
 * runs, so each list counts its changes and the pass finds its place again by order number.
 * Destroy requests gather in mPending until FlushDestroyed, and Forget takes a component out of
 * the scene's lists before its memory is freed.
 */
#include "platform/Scene.h"

#include <algorithm>

#include "platform/Log.h"

namespace Platform {

Scene& Scene::Make() {
    // Never destroyed, so that exit does not run component destructors after the statics
    // they use are gone.
    static Scene* scene = new Scene();
    sActive = scene;
    return *scene;
}

GameObject* Scene::CreateObject(const std::string& name, Transform* parent) {
    mObjects.push_back(std::unique_ptr<GameObject>(new GameObject(name)));
    GameObject* go = mObjects.back().get();
    if (parent) go->transform().SetParent(parent, false);
    return go;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& o : mObjects) {
        if (!o->transform().Parent()) roots.push_back(o.get());
    }
    return roots;
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (const auto& o : mObjects) {
        if (o->transform().Parent() || o->Name() != rootName || o->IsPendingDestroy()) continue;
        if (slash == std::string_view::npos) return o.get();
        // Roots may share a name, so one that lacks the rest of the path does not end the search;
        // the next root of that name is tried.
        if (Transform* t = o->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

void Scene::RegisterComponent(Component* c) {
    // Numbers only rise and components are appended, so mComponents stays sorted by mOrder.
    c->mOrder = mNextOrder++;
    ++sComponentEpoch;
    mComponents.push_back(c);
}

// `listed` is the component's own flag for this pass, so a call that changes nothing costs no
// search. The insertion point comes from a binary search: order 7 going into 2, 5, 9 lands before
// 9.
void Scene::List(Pass& pass, Component* c, bool& listed, bool wanted) {
    if (listed == wanted) return;
    listed = wanted;
    auto& items = pass.mItems;
    auto at =
        std::lower_bound(items.begin(), items.end(), c->mOrder,
                         [](const Component* a, uint64_t order) { return a->mOrder < order; });
    if (wanted) {
        items.insert(at, c);
    } else if (at != items.end() && *at == c) {
        items.erase(at);
    }
    ++pass.mChanges;
}

void Scene::Empty(Pass& pass) {
    pass.mItems.clear();
    ++pass.mChanges;
}

void Scene::RefreshPasses(Component* c) {
    const bool live = c->mEnabledCalled;
    // A component still due for Start is listed in both passes, even without their hooks, so
    // whichever runs first starts it. The refresh after Start then drops it where it has no hook.
    const bool startDue = !c->mStarted && (c->mHooks & Component::kHookStart);
    List(mUpdatePass, c, c->mInUpdatePass,
         live && (startDue || (c->mHooks & Component::kHookUpdate)));
    List(mFixedPass, c, c->mInFixedPass,
         live && (startDue || (c->mHooks & Component::kHookFixedUpdate)));
}

template <uint8_t kHook>
void Scene::RunPass(Pass& pass) {
    // The cut-off for this pass: if the next number is 8, a component made by a callback gets 8 or
    // more and is left for the next pass.
    const uint64_t end = mNextOrder;
    uint64_t seen = pass.mChanges;
    uint64_t last = 0;  // creation order of the component visited last
    Component* const* items = pass.mItems.data();
    size_t count = pass.mItems.size();
    size_t i = 0;
    for (;;) {
        if (pass.mChanges != seen) {
            // A callback changed the list: go on after the last one visited.
            seen = pass.mChanges;
            items = pass.mItems.data();
            count = pass.mItems.size();
            // Searching by number works even if the last visited component is gone. With last at
            // 5, both 2, 5, 9 and 2, 9 continue at 9, and a 4 enabled meanwhile is passed over.
            i = static_cast<size_t>(std::upper_bound(items, items + count, last,
                                                     [](uint64_t order, const Component* a) {
                                                         return order < a->mOrder;
                                                     }) -
                                    items);
        }
        if (i >= count) break;
        Component* c = items[i++];
        if (c->mOrder >= end) break;
        // Noted before any callback, because c may no longer exist afterwards.
        last = c->mOrder;
        if (c->IsPendingDestroy() || !c->IsActiveAndEnabled()) continue;
        if (!c->mStarted) {
            // Start may lead to the component's own destruction; the handle tells whether c can
            // still be touched. mStarted is set before the call, so a nested pass does not start
            // it twice.
            Handle<Component> alive(c);
            c->mStarted = true;
            c->Start();
            if (!alive) continue;
            RefreshPasses(c);
            // Start may have disabled the component or its object, in which case the hook must not
            // run.
            if (!c->IsActiveAndEnabled()) continue;
        }
        if (!(c->mHooks & kHook)) continue;
        if constexpr (kHook == Component::kHookUpdate) {
            c->Update();
        } else {
            c->FixedUpdate();
        }
    }
}

void Scene::FixedUpdate() {
    RunPass<Component::kHookFixedUpdate>(mFixedPass);
}

void Scene::Update() {
    RunPass<Component::kHookUpdate>(mUpdatePass);
}

void Scene::BroadcastFocus(bool focus) {
    // The count is taken up front and entries are read by index, because a callback may add
    // components and move the vector's storage. Those added are not called this time.
    size_t count = mComponents.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = mComponents[i];
        if (c && !c->IsPendingDestroy() && c->IsActiveAndEnabled()) c->OnApplicationFocus(focus);
    }
}

void Scene::BroadcastQuit() {
    size_t count = mComponents.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = mComponents[i];
        // Unlike the focus broadcast, this also reaches disabled components and those on inactive
        // objects.
        if (c && !c->IsPendingDestroy()) c->OnApplicationQuit();
    }
}

void Scene::FlushDestroyed() {
    // Destruction callbacks may destroy more objects; run until nothing is pending.
    while (!mPending.empty()) {
        std::vector<Object*> batch;
        batch.swap(mPending);
        for (Object* o : batch) {
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyObjectNow(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(c);
            }
        }
    }
    // Nulls are swept once per flush instead of once per component. std::remove keeps the
    // remaining entries in creation order.
    if (!mHasForgotten) return;
    mHasForgotten = false;
    mComponents.erase(std::remove(mComponents.begin(), mComponents.end(), nullptr),
                      mComponents.end());
}

// The slot in mComponents is set to null instead of erased, so the indices of a broadcast in
// progress still fit. The caller frees the component, and must do so only after this call.
void Scene::Forget(Component* c) {
    ++sComponentEpoch;
    List(mUpdatePass, c, c->mInUpdatePass, false);
    List(mFixedPass, c, c->mInFixedPass, false);
    auto it = std::find(mComponents.begin(), mComponents.end(), c);
    if (it != mComponents.end()) {
        *it = nullptr;
        mHasForgotten = true;
    }
    mPending.erase(std::remove(mPending.begin(), mPending.end(), static_cast<Object*>(c)),
                   mPending.end());
}

void Scene::DestroyComponentNow(Component* c) {
    GameObject* go = c->mGameObject;
    // A Transform cannot be removed on its own; it goes only together with its object in
    // DestroyObjectNow.
    if (c == go->mTransform) {
        Log::Error("Can't destroy Transform component of '{0}'", go->Name());
        return;
    }
    if (c->mEnabledCalled) {
        c->SetEnabledCalled(false);
        c->OnDisable();
    }
    if (c->mAwoken) c->OnDestroy();
    Forget(c);
    auto& comps = go->mComponents;
    // Erasing the unique_ptr frees the component, so c is dangling from here on.
    comps.erase(std::remove_if(comps.begin(), comps.end(),
                               [c](const std::unique_ptr<Component>& p) { return p.get() == c; }),
                comps.end());
}

void Scene::DestroyObjectNow(GameObject* go) {
    // Children first, so a parent's OnDestroy sees its children already gone.
    auto children = go->transform().Children();
    // The loop runs over a copy of the child list, because each child detaches itself from this
    // parent while it is destroyed.
    for (Transform* child : children) DestroyObjectNow(&child->gameObject());
    for (auto& comp : go->mComponents) {
        Component* c = comp.get();
        if (c->mEnabledCalled) {
            c->SetEnabledCalled(false);
            c->OnDisable();
        }
        if (c->mAwoken) c->OnDestroy();
        Forget(c);
    }
    // Detached only after the callbacks, which can therefore still see the parent, and before the
    // object is freed, so that the parent keeps no pointer to it.
    go->transform().DetachFromParent();
    mPending.erase(std::remove(mPending.begin(), mPending.end(), static_cast<Object*>(go)),
                   mPending.end());
    auto it = std::find_if(mObjects.begin(), mObjects.end(),
                           [go](const std::unique_ptr<GameObject>& p) { return p.get() == go; });
    if (it != mObjects.end()) mObjects.erase(it);
}

void Scene::Clear() {
    mClearing = true;
    // Going through Destroy and the flush gives components their OnDisable and OnDestroy calls.
    // Objects that remain, such as ones created by those callbacks, are then freed by
    // mObjects.clear() without passing through DestroyObjectNow.
    for (GameObject* root : Roots()) Object::Destroy(root);
    FlushDestroyed();
    mObjects.clear();
    mComponents.clear();
    mHasForgotten = false;
    Empty(mUpdatePass);
    Empty(mFixedPass);
    mPending.clear();
    mClearing = false;
}

}  // namespace Platform

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/ComponentCast.h"
#include "platform/Object.h"

namespace Platform {

class Component;
class Transform;

// A node of the scene: name, active flag, layer, tag, a transform and components.
// Create them through Scene (or GameObject::Create); the scene owns them.
class GameObject : public Object {
public:
    ~GameObject() override;

    static GameObject* Create(const std::string& name, Transform* parent = nullptr);

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    int Layer() const { return mLayer; }
    void SetLayer(int layer) { mLayer = layer; }
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }

    bool ActiveSelf() const { return mActive; }
    // Active itself and every ancestor too. Kept up to date by every change of an active flag
    // or of a parent, as every pass of a frame asks for it.
    bool ActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);
    // Asks that changes of this object's hierarchy activity move WatchedActivityEpoch(), for
    // caches that depend on it. Stays for the object's life. Adding a component whose class
    // declares `static constexpr bool kWatchesActivity` asks it (a canvas: layout depends on
    // whether it is active).
    void WatchActivity() { mActivityWatched = true; }
    static uint64_t WatchedActivityEpoch() { return sWatchedActivityEpoch; }

    Transform& transform() const { return *mTransform; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        NoteHooks<T>(raw);
        if constexpr (requires { T::kWatchesActivity; }) WatchActivity();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : mComponents) {
            if (auto* t = As<T>(c.get())) return t;
        }
        return nullptr;
    }
    // Calls `visit(T*)` for each component that is a T, in order, without making a list;
    // `visit` must not add or remove components of this object.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const auto& c : mComponents) {
            if (auto* t = As<T>(c.get())) visit(t);
        }
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : mComponents) {
            if (auto* t = As<T>(c.get())) out.push_back(t);
        }
        return out;
    }
    // `c` as a T, or null, through ComponentCast (far cheaper than a cast in the lookups
    // every frame makes: layout, buttons, contacts).
    template <class T>
    static T* As(Component* c);
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }
    // The objects of the transform's children, in order.
    std::vector<GameObject*> ChildObjects() const;
    // The same one by one, without making a list (the lookups below run in every fight step).
    size_t ChildObjectCount() const;
    GameObject* ChildObject(size_t index) const;

    std::string ToString() const override;

protected:
    void OnDestroyRequested() override;

private:
    friend class Scene;
    friend class Transform;
    explicit GameObject(std::string name);
    // Records which frame hooks T overrides, and its class, on its new component `c`.
    template <class T>
    static void NoteHooks(T* c);
    void Attach(std::unique_ptr<Component> component);
    // Runs the wake/enable/disable callbacks after this object's hierarchy activity changed.
    void PropagateActivation(bool nowActive);
    // Every change of this object's active flag or parent calls this: brings the hierarchy
    // activity of the object and of its descendants up to date, before any callback runs.
    void UpdateActivity();
    void SetActivityTree(bool active);

    std::string mName;
    std::string mTag = "Untagged";
    int mLayer = 0;
    bool mActive = true;
    bool mActiveInHierarchy = true;  // mActive and the parent's mActiveInHierarchy
    bool mActivityWatched = false;   // see WatchActivity()
    static inline uint64_t sWatchedActivityEpoch = 1;
    Transform* mTransform = nullptr;
    std::vector<std::unique_ptr<Component>> mComponents;
};

}  // namespace Platform

#include "platform/Component.h"

namespace Platform {

template <class T>
void GameObject::NoteHooks(T* c) {
    auto* component = static_cast<Component*>(c);
    component->mHooks = Component::HooksOf<T>();
    component->mClassIndex = ComponentCast::IndexOf<T>();
}

template <class T>
T* GameObject::As(Component* c) {
    return ComponentCast::To<T>(c, c->mClassIndex);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (size_t i = 0, count = ChildObjectCount(); i < count; ++i) {
        if (T* found = ChildObject(i)->template GetComponentInChildren<T>(includeInactive))
            return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy()) return out;
    for (T* c : GetComponents<T>()) out.push_back(c);
    for (GameObject* child : ChildObjects()) {
        for (T* c : child->template GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
    }
    return out;
}

}  // namespace Platform

#include "platform/Transform.h"

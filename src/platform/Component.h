#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/Object.h"

namespace Platform {

class GameObject;
class Transform;
struct Collision;

// A behaviour attached to a scene object. The engine calls, in this order over a life:
// Awake (when created on an active object, or when the object first becomes active), OnEnable,
// Start (before the first Update), Update / FixedUpdate / OnCollisionEnter per frame,
// OnDisable, OnDestroy. Focus and quit reach every live component.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *mGameObject; }
    Transform& transform() const;
    const std::string& Name() const;

    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Changes whenever any component's enabled flag changes (caches of derived UI state).
    static uint64_t EnabledEpoch() { return sEnabledEpoch; }
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    std::string ToString() const override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    // The per-frame hooks a class overrides (kHook* bits), worked out when it is added to an
    // object. The scene's passes visit only the components whose class has the hook, so an
    // empty hook costs nothing. A hook the check cannot see (not public, overloaded) counts as
    // overridden.
    static constexpr uint8_t kHookStart = 1;
    static constexpr uint8_t kHookUpdate = 2;
    static constexpr uint8_t kHookFixedUpdate = 4;
    static constexpr uint8_t kAllHooks = kHookStart | kHookUpdate | kHookFixedUpdate;
    template <class T>
    static constexpr uint8_t HooksOf() {
        return (Overrides<T>(kHookStart) ? kHookStart : 0) |
               (Overrides<T>(kHookUpdate) ? kHookUpdate : 0) |
               (Overrides<T>(kHookFixedUpdate) ? kHookFixedUpdate : 0);
    }
    uint8_t Hooks() const { return mHooks; }

protected:
    void OnDestroyRequested() override;

private:
    friend class GameObject;
    friend class Scene;

    using Hook = void (Component::*)();
    template <class T>
    static constexpr bool Overrides(uint8_t hook) {
        if (hook == kHookStart) {
            if constexpr (requires { &T::Start; })
                return !std::is_same_v<decltype(&T::Start), Hook>;
        } else if (hook == kHookUpdate) {
            if constexpr (requires { &T::Update; })
                return !std::is_same_v<decltype(&T::Update), Hook>;
        } else {
            if constexpr (requires { &T::FixedUpdate; })
                return !std::is_same_v<decltype(&T::FixedUpdate), Hook>;
        }
        return true;
    }
    // Sets mEnabledCalled and lets the scene's passes know.
    void SetEnabledCalled(bool called);

    GameObject* mGameObject = nullptr;
    uint64_t mOrder = 0;         // creation order in the scene; passes run in it
    uint32_t mClassIndex = 0;    // ComponentCast's number of the exact class; 0 if unknown
    uint8_t mHooks = kAllHooks;  // see HooksOf()
    static inline uint64_t sEnabledEpoch = 1;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mEnabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool mInUpdatePass = false;   // listed in the scene's Update pass
    bool mInFixedPass = false;    // listed in the scene's FixedUpdate pass
};

}  // namespace Platform

#include "platform/GameObject.h"

namespace Platform {

inline Transform& Component::transform() const {
    return mGameObject->transform();
}

inline bool Component::IsActiveAndEnabled() const {
    return mEnabled && mGameObject->ActiveInHierarchy();
}

template <class T>
T* Component::GetComponent() const {
    return mGameObject->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return mGameObject->GetComponentInChildren<T>(includeInactive);
}

}  // namespace Platform

#pragma once

#include <string>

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

protected:
    void OnDestroyRequested() override;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* mGameObject = nullptr;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mEnabledCalled = false;  // OnEnable ran without a matching OnDisable
};

}  // namespace Platform

#include "platform/GameObject.h"

namespace Platform {

template <class T>
T* Component::GetComponent() const {
    return mGameObject->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return mGameObject->GetComponentInChildren<T>(includeInactive);
}

}  // namespace Platform

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

namespace Platform {

// The one loaded scene: owns every GameObject, runs the component callbacks in creation order,
// and carries out deferred destruction at the end of the frame.
class Scene {
public:
    static Scene& Active();

    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);

    // Root objects, in creation order.
    std::vector<GameObject*> Roots() const;
    // Object by path from a root, e.g. "UIRoot/Win_ReadyWindow/BtnFight"; null if absent.
    GameObject* Find(std::string_view path) const;

    // First active, enabled component of type T (creation order), or null.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : mComponents) {
            if (!c || c->IsPendingDestroy()) continue;
            if (!includeInactive && !c->IsActiveAndEnabled()) continue;
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : mComponents) {
            if (!c || c->IsPendingDestroy()) continue;
            if (!includeInactive && !c->IsActiveAndEnabled()) continue;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
        return out;
    }

    // Frame phases, called by the application loop.
    void FixedUpdate();
    void Update();
    void BroadcastFocus(bool focus);
    void BroadcastQuit();
    void FlushDestroyed();

    // Destroys everything at once (end of a run, tests).
    void Clear();
    int ObjectCount() const { return static_cast<int>(mObjects.size()); }

private:
    friend class GameObject;
    friend class Component;
    void RegisterComponent(Component* c) { mComponents.push_back(c); }
    void RequestDestroy(Object* o) { mPending.push_back(o); }
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void Forget(Component* c);
    static void EnsureStarted(Component* c);

    std::vector<std::unique_ptr<GameObject>> mObjects;
    std::vector<Component*> mComponents;  // creation order; null where destroyed
    std::vector<Object*> mPending;
    bool mClearing = false;
};

}  // namespace Platform

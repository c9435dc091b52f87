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
    // Inline: asked for many times a frame.
    static Scene& Active() { return sActive ? *sActive : Make(); }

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
            if (auto* t = GameObject::As<T>(c)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : mComponents) {
            if (!c || c->IsPendingDestroy()) continue;
            if (!includeInactive && !c->IsActiveAndEnabled()) continue;
            if (auto* t = GameObject::As<T>(c)) out.push_back(t);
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
    // Moves whenever a component is added to or destroyed on any object (caches of component
    // lookups).
    static uint64_t ComponentEpoch() { return sComponentEpoch; }

    // Components listed in the Update and FixedUpdate passes (tests, benchmarks).
    int UpdatePassSize() const { return static_cast<int>(mUpdatePass.mItems.size()); }
    int FixedPassSize() const { return static_cast<int>(mFixedPass.mItems.size()); }

private:
    friend class GameObject;
    friend class Component;

    // The components one pass visits: enabled ones on active objects whose class has the
    // pass's hook, or that still wait for Start. Kept in creation order, so a pass runs in it.
    struct Pass {
        std::vector<Component*> mItems;  // sorted by Component::mOrder
        uint64_t mChanges = 0;           // counts every change of mItems
    };

    static Scene& Make();
    void RegisterComponent(Component* c);
    void RequestDestroy(Object* o) { mPending.push_back(o); }
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void Forget(Component* c);
    // Puts `c` into or takes it out of the passes after its enabled or started state changed.
    void RefreshPasses(Component* c);
    static void List(Pass& pass, Component* c, bool& listed, bool wanted);
    // Runs the hook (a Component::kHook* bit) of every component listed in `pass` (Start
    // first where it is due), in creation order. Components made during the pass wait for the
    // next one; one enabled during it is visited if its turn has not passed yet.
    template <uint8_t kHook>
    void RunPass(Pass& pass);
    // Empties `pass`; a pass running over it sees the change.
    static void Empty(Pass& pass);

    std::vector<std::unique_ptr<GameObject>> mObjects;
    std::vector<Component*> mComponents;  // creation order; null where destroyed
    bool mHasForgotten = false;           // mComponents holds nulls to sweep
    Pass mUpdatePass;
    Pass mFixedPass;
    uint64_t mNextOrder = 1;  // creation order of the next component
    std::vector<Object*> mPending;
    bool mClearing = false;
    static inline uint64_t sComponentEpoch = 1;
    static inline Scene* sActive = nullptr;  // set by the first Active()
};

}  // namespace Platform

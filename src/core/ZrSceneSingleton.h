#pragma once

#include <string>

#include "core/GlobalState.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/TypeName.h"

namespace Tandem {

// A scene component reached through a static lookup: found in the scene, or made on a new
// scene object named after the type. InitSingleton runs once per resolution. A second
// component of the same type destroys itself (and its object) when it wakes. A resolved
// instance registers in GlobalState; GlobalState::ForgetAll forgets it (the next lookup
// resolves again; the component itself goes with its scene).
template <class T>
class ZrSceneSingleton : public Platform::Component {
public:
    // The live instance is read inline (many lookups a frame); resolving is out of line.
    static T* Instance() {
        if (T* live = sInstance.Get()) return live;
        return Resolve();
    }

    // True when an instance is alive, without resolving one.
    static bool HasInstance() { return sInstance.Get() != nullptr; }

    void Awake() override {
        T* instance = Instance();
        if (instance == static_cast<T*>(this)) return;
        Platform::Log::Error("ZrSceneSingleton this:{0}, Instance:{1}", ToString(),
                             instance->ToString());
        Platform::Log::Error("ZrSceneSingleton this.name:" + Name() +
                             ", Instance:" + instance->Name());
        Platform::Object::Destroy(this);
        Platform::Object::Destroy(&gameObject());
        Platform::Log::Error("has instance destory typename:" +
                             std::string(Platform::TypeName::ShortOf<T>()) + ", name:" + Name());
    }

protected:
    virtual void InitSingleton() {}

private:
    [[gnu::noinline]] static T* Resolve() {
        T* found = Platform::Scene::Active().FindObjectOfType<T>();
        if (!found) {
            Platform::GameObject* go =
                Platform::GameObject::Create(std::string(Platform::TypeName::ShortOf<T>()));
            found = go->AddComponent<T>();
            // The new component's wake already resolved it.
            if (sInstance.Get() == found) return found;
        }
        sInstance = found;
        GlobalState::Register(&sInstance, std::string(Platform::TypeName::ShortOf<T>()), &Forget);
        static_cast<ZrSceneSingleton*>(found)->InitSingleton();
        return found;
    }
    static void Forget(void*) { sInstance.Reset(); }

    static inline Platform::Handle<T> sInstance;
};

}  // namespace Tandem

/*
 * Turns changes of a component's enabled flag into OnEnable and OnDisable calls, and passes
 * destroy requests and pass membership on to the active scene.
 */
#include "platform/Component.h"

#include "platform/Scene.h"
#include "platform/TypeName.h"

namespace Platform {

const std::string& Component::Name() const {
    return mGameObject->Name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == mEnabled) return;
    mEnabled = enabled;
    ++sEnabledEpoch;
    // On an inactive object, or before Awake, only the flag changes; GameObject calls OnEnable
    // later if the component is still enabled.
    if (!mGameObject->ActiveInHierarchy() || !mAwoken) return;
    if (enabled && !mEnabledCalled) {
        SetEnabledCalled(true);
        OnEnable();
    } else if (!enabled && mEnabledCalled) {
        SetEnabledCalled(false);
        OnDisable();
    }
}

void Component::SetEnabledCalled(bool called) {
    mEnabledCalled = called;
    Scene::Active().RefreshPasses(this);
}

std::string Component::ToString() const {
    return mGameObject->Name() + " (" + std::string(TypeName::Short(TypeName::Of(typeid(*this)))) +
           ")";
}

void Component::OnDestroyRequested() {
    Scene::Active().RequestDestroy(this);
}

}  // namespace Platform

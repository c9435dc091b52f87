/*
 * Keeps the enabled lights in a shared list, filled by OnEnable and emptied by OnDisable, from
 * which Current() picks the one to draw with.
 */
#include "platform/scene3d/Light.h"

#include <algorithm>
#include <vector>

#include "platform/Transform.h"

namespace Platform {
namespace {

std::vector<Light*>& Registry() {
    static std::vector<Light*> lights;
    return lights;
}

}  // namespace

DirectionalLight Light::ToDirectional() const {
    DirectionalLight light;
    light.mDirection = transform().Forward();
    light.mColor = mColor;
    light.mIntensity = mIntensity;
    light.mAmbient = mAmbient;
    return light;
}

DirectionalLight Light::Current() {
    for (Light* l : Registry()) {
        // A light that is disabled and enabled again rejoins at the end, so another may take over.
        if (!l->IsPendingDestroy() && l->IsActiveAndEnabled()) return l->ToDirectional();
    }
    return DirectionalLight{};
}

void Light::OnEnable() {
    Registry().push_back(this);
}

void Light::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace Platform

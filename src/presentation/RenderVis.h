#pragma once

#include "platform/Component.h"

namespace Platform {
class MeshRenderer;
}

namespace Tandem {

// Marks a shadow caster for ProjectorShadow's command list: every renderer under the marker is
// drawn into the shadow texture with sub-mesh mSubmeshIndex. It also follows whether a camera
// sees the caster (a headless run has no cameras drawing, so it stays false there).
class RenderVis : public Platform::Component {
public:
    bool mIsVisible = false;  // a renderer under the marker was seen in the last frame drawn
    int mSubmeshIndex = 0;    // the sub-mesh drawn (setting)

    bool IsVisible() const { return mIsVisible; }

    void Update() override;
    void OnDisable() override;

    // Calls `visit` for every enabled renderer on active objects under the marker, its own
    // object included, without allocating.
    template <class F>
    void ForEachRenderer(F&& visit) const;

private:
    template <class F>
    static void Walk(const Platform::GameObject& go, F& visit);
};

}  // namespace Tandem

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/scene3d/MeshRenderer.h"

namespace Tandem {

template <class F>
void RenderVis::ForEachRenderer(F&& visit) const {
    Walk(gameObject(), visit);
}

template <class F>
void RenderVis::Walk(const Platform::GameObject& go, F& visit) {
    if (!go.ActiveInHierarchy()) return;
    for (const auto& component : go.Components()) {
        auto* renderer = dynamic_cast<Platform::MeshRenderer*>(component.get());
        if (renderer && renderer->IsActiveAndEnabled() && !renderer->IsPendingDestroy())
            visit(*renderer);
    }
    for (const Platform::Transform* child : go.transform().Children())
        Walk(child->gameObject(), visit);
}

}  // namespace Tandem

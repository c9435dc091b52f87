#pragma once

#include <cstdint>
#include <vector>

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
    void OnEnable() override;
    void OnDisable() override;

    // Calls `visit` for every enabled renderer on active objects under the marker, its own
    // object included. The list is found again only after something under the marker changed
    // (its subtree epoch), so a steady frame neither walks the tree nor allocates.
    template <class F>
    void ForEachRenderer(F&& visit) const;

    // Enabled markers, in enabling order.
    static const std::vector<RenderVis*>& All();

private:
    void Refresh() const;
    static void Collect(const Platform::GameObject& go, std::vector<Platform::MeshRenderer*>& out);

    mutable std::vector<Platform::MeshRenderer*> mRenderers;  // under the marker, when last found
    mutable uint64_t mSubtreeEpoch = 0;  // the marker's Transform::SubtreeEpoch() when last found
};

}  // namespace Tandem

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/scene3d/MeshRenderer.h"

namespace Tandem {

template <class F>
void RenderVis::ForEachRenderer(F&& visit) const {
    if (mSubtreeEpoch != transform().SubtreeEpoch()) Refresh();
    for (Platform::MeshRenderer* renderer : mRenderers) visit(*renderer);
}

}  // namespace Tandem

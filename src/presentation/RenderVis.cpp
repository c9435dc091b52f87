/*
 * Keeps a registry of the enabled markers and, for each marker, a cached list of the renderers
 * below it. OnEnable and OnDisable maintain the registry that All exposes, while Update asks the
 * cached renderers whether one is in view.
 */
#include "presentation/RenderVis.h"

#include <algorithm>

#include "platform/Application.h"

namespace Tandem {

void RenderVis::Update() {
    // No camera sees anything in a run that draws no frame.
    if (!Platform::Application::Get().DrawsFrames()) {
        mIsVisible = false;
        return;
    }
    bool seen = false;
    ForEachRenderer(
        [&seen](const Platform::MeshRenderer& renderer) { seen = seen || renderer.InView(); });
    mIsVisible = seen;
}

namespace {

// A local static is built on first use, so a marker can register however early it is enabled.
std::vector<RenderVis*>& Registry() {
    static std::vector<RenderVis*> markers;
    return markers;
}

}  // namespace

const std::vector<RenderVis*>& RenderVis::All() {
    return Registry();
}

void RenderVis::OnEnable() {
    Registry().push_back(this);
}

void RenderVis::OnDisable() {
    mIsVisible = false;
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void RenderVis::Refresh() const {
    mRenderers.clear();
    Collect(gameObject(), mRenderers);
    mSubtreeEpoch = transform().SubtreeEpoch();
}

void RenderVis::Collect(const Platform::GameObject& go, std::vector<Platform::MeshRenderer*>& out) {
    // An inactive object ends the descent, since nothing below it can be active in the hierarchy
    // either.
    if (!go.ActiveInHierarchy()) return;
    for (const auto& component : go.Components()) {
        auto* renderer = dynamic_cast<Platform::MeshRenderer*>(component.get());
        if (renderer && renderer->IsActiveAndEnabled() && !renderer->IsPendingDestroy())
            out.push_back(renderer);
    }
    for (const Platform::Transform* child : go.transform().Children())
        Collect(child->gameObject(), out);
}

}  // namespace Tandem

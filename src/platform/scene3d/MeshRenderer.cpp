/*
 * Keeps the shared list of enabled renderers that RenderSystem walks for its passes.
 */
#include "platform/scene3d/MeshRenderer.h"

#include <algorithm>

#include "platform/Transform.h"

namespace Platform {
namespace {

std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return Registry();
}

void MeshRenderer::OnEnable() {
    transform().TouchSubtree();
    Registry().push_back(this);
}

void MeshRenderer::OnDisable() {
    transform().TouchSubtree();
    // RenderSystem resets this flag only for listed renderers, so a true left here would outlast
    // the removal.
    mInView = false;
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace Platform

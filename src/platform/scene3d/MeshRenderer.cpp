#include "platform/scene3d/MeshRenderer.h"

#include <algorithm>

namespace Platform {
namespace {

std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

uint64_t sEpoch = 1;

}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return Registry();
}

uint64_t MeshRenderer::Epoch() { return sEpoch; }

void MeshRenderer::OnEnable() {
    ++sEpoch;
    Registry().push_back(this);
}

void MeshRenderer::OnDisable() {
    ++sEpoch;
    mInView = false;
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace Platform

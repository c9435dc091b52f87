#include "platform/scene3d/MeshRenderer.h"

#include "platform/Transform.h"

namespace Platform {
namespace {

// Enabled renderers in enabling order. A disabled one leaves a hole (null) in its slot, so that
// taking it out costs the same however many there are; the holes are closed, keeping the order,
// before anyone reads the list and whenever they outnumber the renderers.
struct Registry {
    std::vector<MeshRenderer*> mSlots;
    size_t mHoles = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void MeshRenderer::Compact() {
    Registry& r = TheRegistry();
    if (r.mHoles == 0) return;
    size_t kept = 0;
    for (MeshRenderer* mesh : r.mSlots) {
        if (!mesh) continue;
        mesh->mRegistryIndex = kept;
        r.mSlots[kept++] = mesh;
    }
    r.mSlots.resize(kept);
    r.mHoles = 0;
}

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    Compact();
    return TheRegistry().mSlots;
}

void MeshRenderer::OnEnable() {
    transform().TouchSubtree();
    Registry& r = TheRegistry();
    mRegistryIndex = r.mSlots.size();
    r.mSlots.push_back(this);
}

void MeshRenderer::OnDisable() {
    transform().TouchSubtree();
    mInView = false;
    Registry& r = TheRegistry();
    if (mRegistryIndex < r.mSlots.size() && r.mSlots[mRegistryIndex] == this) {
        r.mSlots[mRegistryIndex] = nullptr;
        ++r.mHoles;
    }
    if (r.mHoles * 2 > r.mSlots.size()) Compact();
}

}  // namespace Platform

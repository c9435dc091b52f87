#include "presentation/RenderVis.h"

namespace Tandem {

void RenderVis::Update() {
    bool seen = false;
    ForEachRenderer(
        [&seen](const Platform::MeshRenderer& renderer) { seen = seen || renderer.InView(); });
    mIsVisible = seen;
}

void RenderVis::OnDisable() {
    mIsVisible = false;
}

}  // namespace Tandem

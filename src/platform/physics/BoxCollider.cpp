/*
 * Stores a validated box size and combines it with a scale into a shape definition. A refused size
 * leaves the previous one in use.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/Log.h"

namespace Platform {

void BoxCollider::SetSize(Vector3 size) {
    // Written as a negated condition so that NaN fails too. Zero height passes, zero width or
    // depth does not.
    if (!(size.x > 0.f && size.z > 0.f && size.y >= 0.f && std::isfinite(size.x) &&
          std::isfinite(size.y) && std::isfinite(size.z))) {
        Log::Error("BoxCollider: size ({0}, {1}, {2}) of '{3}' is not usable; it stays", size.x,
                   size.y, size.z, Name());
        return;
    }
    mSize = size;
    MarkChanged();
}

ShapeDef BoxCollider::Solid(Vector3 scale) const {
    ShapeDef def;
    def.mKind = ShapeKind::Box;
    // A mirrored scale still gives positive edges: 2 at scale -1.5 becomes 3.
    def.mSize = {mSize.x * std::fabs(scale.x), mSize.y * std::fabs(scale.y),
                 mSize.z * std::fabs(scale.z)};
    return def;
}

}  // namespace Platform

/*
 * Tests lens values against their ranges and logs the refused ones. Nothing is stored here: the
 * current values passed in serve only the warning text.
 */
#include "platform/scene3d/LensCheck.h"

#include <cmath>

#include "platform/Log.h"

namespace Platform {

bool LensCheck::FieldOfView(const char* owner, float degrees, float current) {
    if (std::isfinite(degrees) && degrees >= 1.f && degrees <= 179.f) return true;
    Log::Warning("{0}: field of view {1} out of range 1..179; keeping {2}", owner, degrees,
                 current);
    return false;
}

bool LensCheck::Positive(const char* owner, const char* what, float value, float current) {
    if (std::isfinite(value) && value > 0.f) return true;
    Log::Warning("{0}: {1} {2} must be above 0; keeping {3}", owner, what, value, current);
    return false;
}

bool LensCheck::ClipPlanes(const char* owner, float nearClip, float farClip, float currentNear,
                           float currentFar) {
    // The near plane needs no finiteness test of its own, as a finite far plane above it bounds
    // it. NaN fails the comparisons and is refused too.
    if (nearClip > 0.f && farClip > nearClip && std::isfinite(farClip)) return true;
    Log::Warning("{0}: clip planes {1}..{2} refused; keeping {3}..{4}", owner, nearClip, farClip,
                 currentNear, currentFar);
    return false;
}

}  // namespace Platform

#pragma once

namespace Platform {

// The checks a camera's or a projector's lens settings go through: a bad value is refused with
// a warning naming the owner ("Camera", "Projector") and the value kept, so the caller only
// assigns when a check passes.
struct LensCheck {
    // 1..179 degrees.
    static bool FieldOfView(const char* owner, float degrees, float current);
    // A finite value above 0 (orthographic size, aspect ratio); `what` names it in the warning.
    static bool Positive(const char* owner, const char* what, float value, float current);
    // 0 < near < far, both finite.
    static bool ClipPlanes(const char* owner, float nearClip, float farClip, float currentNear,
                           float currentFar);
};

}  // namespace Platform

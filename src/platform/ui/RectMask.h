#pragma once

#include "platform/Component.h"

namespace Platform {

// Clips the drawing of its object's descendants to its object's rectangle (the rectangle's
// bounds on the frame), and keeps the pointer from hitting them outside it: the viewport of a
// scroll area. Masks nest by intersection. The object's own graphics are not clipped.
class RectMask : public Component {};

}  // namespace Platform

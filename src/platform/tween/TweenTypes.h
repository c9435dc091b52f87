#pragma once

#include <cstdint>
#include <functional>

#include "platform/Math.h"

namespace Platform {

// How a tween with several loops plays its further cycles.
enum class LoopType {
    Restart,      // every cycle starts again from the start value
    Yoyo,         // cycles alternate forwards and backwards (time mirrored, ease included)
    Incremental,  // every cycle starts where the last ended, adding the change once more
};

// The curve a path tween follows through its points.
enum class PathType {
    Linear,      // straight segments
    CatmullRom,  // uniform Catmull-Rom spline through every point
};

// What a tween animates (internal to the tweening library).
enum class TweenKind : uint8_t {
    Callback,       // nothing: a timer for its callbacks
    Float,          // a value behind a getter/setter pair
    Vector,         // a 3-vector behind a getter/setter pair
    Position,       // world position of a transform
    LocalPosition,  // local position
    Scale,          // local scale
    Rotation,       // world Euler angles
    LocalRotation,  // local Euler angles
    Path,           // world position along a path
    LocalPath,      // local position along a path
    ShakePosition,  // local position plus a decaying random offset
    ShakeRotation,  // local Euler angles plus a decaying random offset
};

using TweenCallback = std::function<void()>;
using FloatGetter = std::function<float()>;
using FloatSetter = std::function<void(float)>;
using VectorGetter = std::function<Vector3()>;
using VectorSetter = std::function<void(Vector3)>;

}  // namespace Platform

#pragma once

#include "platform/Math.h"

namespace Pylon {

// Critically damped motion towards a target, as the units' turning and the camera's following
// use it: each call moves `current` one frame of `deltaTime` towards `target` without
// overshooting, carrying the speed between frames in `velocity`.
class SmoothDamp {
public:
    SmoothDamp() = delete;

    static constexpr float kNoSpeedLimit = 1e30f;

    static float Float(float current, float target, float& velocity, float smoothTime,
                       float maxSpeed, float deltaTime);
    // The same for angles in degrees, the shorter way round.
    static float Angle(float current, float target, float& velocity, float smoothTime,
                       float maxSpeed, float deltaTime);
    static Platform::Vector3 Vector(Platform::Vector3 current, Platform::Vector3 target,
                                    Platform::Vector3& velocity, float smoothTime, float maxSpeed,
                                    float deltaTime);

    // The difference target − current wrapped into (−180, 180].
    static float DeltaAngle(float current, float target);
};

}  // namespace Pylon

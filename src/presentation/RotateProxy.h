#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace Tandem {

// A constant spinner: turns its object by `speed` degrees per second (scaled time) about its
// local axes.
class RotateProxy : public Platform::Component {
public:
    Platform::Vector3 speed;  // degrees per second about x, y and z

    void Start() override;
    void Update() override;

private:
    // Accumulated local Euler angles: read back from a rotation they would wrap and flip.
    Platform::Vector3 mAngles;
};

}  // namespace Tandem

#pragma once

namespace Pylon {

// How dragging moves the camera.
enum class CtrlMode {
    None = 0,          // fixed behind the follow point
    PlaneXZ = 1,       // pan over the ground
    X = 2,             // pan sideways
    Y = 3,             // pan up and down
    Z = 4,             // pan forwards and back
    RotationFree = 5,  // turn about the camera's own axes
    RotationY = 6,     // turn about the vertical axis
    PlaneXY = 7,       // pan sideways and up
};

}  // namespace Pylon

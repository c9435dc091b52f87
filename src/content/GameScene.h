#pragma once

namespace Pylon {

// The objects an editor would place in the game scene: the main camera and the scene-space
// interface camera with their follow point (handed to the camera manager with its framing),
// a light, and the drag input. Call once before the launcher starts.
class GameScene {
public:
    GameScene() = delete;

    static constexpr float kCameraPitch = 55.f;     // degrees below the horizon
    static constexpr float kCameraDistance = 24.f;  // from the follow point
    static constexpr float kFieldOfView = 50.f;     // vertical, at the design ratio

    static void Build();
};

}  // namespace Pylon

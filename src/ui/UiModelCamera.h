#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace Platform {
class Camera;
}

namespace Tandem {

// The camera that draws the models windows show (ModelShowView moves them to the interface
// layer) where their window puts them: an orthographic view of the overlay canvases' plane,
// in which a canvas point (screen pixels in x and y) is drawn at that pixel. It draws after
// the scene's cameras and before the canvases, so a model shows where no interface image
// covers it. Put it on an object of its own inside the window: it draws while the window is
// shown and follows the screen size.
class UiModelCamera : public Platform::Component {
public:
    static constexpr float kDistance = 1000.f;  // canvas units in front of the canvas plane
    static constexpr float kDepth = 10.f;       // drawing order: after the scene's cameras

    Platform::Handle<Platform::Camera> mCamera;  // added on wake

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Lines the camera up with the screen as it is now.
    void Follow();
};

}  // namespace Tandem

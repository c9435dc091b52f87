#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Object.h"

namespace Platform {
class Camera;
class RenderTexture;
class UiImage;
}  // namespace Platform

namespace Tandem {

// The camera that draws the models windows show (ModelShowView moves them to the interface
// layer) where their window puts them: an orthographic view of the overlay canvases' plane,
// in which a canvas point (screen pixels in x and y) is drawn at that pixel. Put it on an
// object of its own inside the window: it draws while the window is shown and follows the
// screen size.
//
// By default it draws after the scene's cameras and before the canvases, so a model shows
// where no interface image covers it. Given a target image (a full-screen image in the window,
// placed after the panels the models stand on), it draws into a texture of the screen's size
// that the image shows instead: the models then take the image's place in the interface's
// drawing order, above their own window's panels and the windows below it.
//   modelCamera->SetTargetImage(image);
class UiModelCamera : public Platform::Component {
public:
    static constexpr float kDistance = 1000.f;  // canvas units in front of the canvas plane
    static constexpr float kDepth = 10.f;       // drawing order: after the scene's cameras

    Platform::Handle<Platform::Camera> mCamera;         // added on wake
    Platform::Handle<Platform::UiImage> mTargetImage;   // shows the models' texture; optional
    std::shared_ptr<Platform::RenderTexture> mTexture;  // with a target image

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Draws into a texture shown by `image` from now on (null: straight onto the screen).
    void SetTargetImage(Platform::UiImage* image);
    // Lines the camera up with the screen as it is now.
    void Follow();

private:
    void FollowTexture(Platform::Camera& camera, int width, int height);
};

}  // namespace Tandem

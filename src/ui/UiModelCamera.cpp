/*
 * Sets up an orthographic camera on its own object and keeps it matched to the screen. Awake
 * configures the camera and stores its handle, which Follow needs before it can place anything;
 * Follow then runs again on enable and on each update.
 */
#include "ui/UiModelCamera.h"

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/scene3d/Camera.h"
#include "ui/ModelShowView.h"

namespace Tandem {

void UiModelCamera::Awake() {
    Platform::Camera* camera = gameObject().GetComponent<Platform::Camera>();
    if (!camera) camera = gameObject().AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetClearFlags(Platform::CameraClearFlags::DepthOnly);
    camera->SetDepth(kDepth);
    camera->SetCullingMask(1u << ModelShowView::kUiLayer);
    // The plane z = 0 lies 1000 units ahead, midway between the clip planes at 1 and 2000, so
    // models have depth room on both sides of it.
    camera->SetClipPlanes(1.f, 2.f * kDistance);
    mCamera = camera;
    Follow();
}

void UiModelCamera::OnEnable() {
    Follow();
}

void UiModelCamera::Update() {
    Follow();
}

void UiModelCamera::Follow() {
    Platform::Camera* camera = mCamera.Get();
    if (!camera) return;
    const float w = static_cast<float>(Platform::Screen::Width());
    const float h = static_cast<float>(Platform::Screen::Height());
    // The size is half the view's height: a screen 1080 high gives 540, so one unit covers one
    // pixel. The 1 keeps the size positive when the height is 0.
    camera->SetOrthographicSize(h > 0 ? h * 0.5f : 1.f);
    transform().SetPosition({w * 0.5f, h * 0.5f, -kDistance});
    transform().SetRotation(Platform::Quaternion::Identity());
}

}  // namespace Tandem

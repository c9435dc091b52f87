/*
 * Sets up a camera that sees only the interface layer and lines it up with the screen on wake, on
 * enable and on every update. Follow does the lining up, then FollowTexture sends the picture
 * either to the screen or to a texture shown by mTargetImage. The texture lives only as long as
 * there is an image to show it.
 */
#include "ui/base/UiModelCamera.h"

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiImage.h"
#include "ui/base/ModelShowView.h"

namespace Tandem {

void UiModelCamera::Awake() {
    Platform::Camera* camera = gameObject().GetComponent<Platform::Camera>();
    if (!camera) camera = gameObject().AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetClearFlags(Platform::CameraClearFlags::DepthOnly);
    camera->SetDepth(kDepth);
    camera->SetCullingMask(1u << ModelShowView::kUiLayer);
    // With the camera at z = -1000 these planes cover z from -999 to 1000, so a model has room on
    // both sides of the canvas plane at 0.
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
    // The orthographic size is half the visible height. On 1080 x 1920 it is 960 with the camera
    // at (540, 960), so the view spans exactly 0 to 1080 and 0 to 1920.
    camera->SetOrthographicSize(h > 0 ? h * 0.5f : 1.f);
    transform().SetPosition({w * 0.5f, h * 0.5f, -kDistance});
    transform().SetRotation(Platform::Quaternion::Identity());
    FollowTexture(*camera, Platform::Screen::Width(), Platform::Screen::Height());
}

void UiModelCamera::SetTargetImage(Platform::UiImage* image) {
    mTargetImage = image;
    if (image) {
        image->SetRaycastTarget(false);  // touches go to the window's controls
        image->SetColor(Platform::Color::White());
    }
    // Before Awake there is no camera and this does nothing; the Follow in Awake then picks the
    // image up.
    Follow();
}

void UiModelCamera::FollowTexture(Platform::Camera& camera, int width, int height) {
    Platform::UiImage* image = mTargetImage.Get();
    if (!image) {
        if (mTexture) {
            camera.SetTargetTexture(nullptr);
            camera.SetClearFlags(Platform::CameraClearFlags::DepthOnly);
            mTexture.reset();
        }
        return;
    }
    // Made anew only at first use or when the screen's size changes, since this runs every frame.
    if (!mTexture || mTexture->Width() != width || mTexture->Height() != height) {
        mTexture = std::make_shared<Platform::RenderTexture>(width, height, 24,
                                                             Platform::TextureFormat::RGBA8);
        mTexture->mName = "UiModelTexture";
        camera.SetTargetTexture(mTexture);
        camera.SetClearFlags(Platform::CameraClearFlags::SolidColor);
        // Cleared to transparent, so that the panels behind the image show around the models.
        camera.SetBackgroundColor(Platform::Color::Clear());
    }
    // The texture's rows run bottom-up: the image reads it upside down to show it upright.
    // Without a renderer there is no texture, and the image stays off rather than white.
    const Platform::TextureId texture = mTexture->Texture();
    image->SetSprite(Platform::Sprite{{}, texture, {0, 1, 1, -1}});
    image->SetEnabled(texture != 0);
}

}  // namespace Tandem

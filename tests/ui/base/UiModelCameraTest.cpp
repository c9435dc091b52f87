/*
 * Switches a model camera between drawing straight onto the screen and drawing into a texture
 * shown by an image. SetTargetImage makes the texture and changes the clear mode with it, a screen
 * resize renews the texture's size on the next frame, and a null image undoes the switch.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "support/UiFixture.h"
#include "ui/base/UiModelCamera.h"

namespace PylonTest {
namespace {

class UiModelCameraTest : public UiFixture {};

// Headless (no renderer): the camera still follows the screen with a texture of its size, and
// the image that would show it stays off instead of drawing white.
TEST_F(UiModelCameraTest, ATargetImageGetsATextureOfTheScreensSize) {
    auto* camera =
        Platform::GameObject::Create("ModelCamera")->AddComponent<Tandem::UiModelCamera>();
    Platform::Camera* view = camera->mCamera.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->TargetTexture(), nullptr) << "straight onto the screen by default";
    EXPECT_EQ(view->ClearFlags(), Platform::CameraClearFlags::DepthOnly);

    Platform::UiImage* image = Platform::UiFactory::CreateImage("Models", nullptr);
    camera->SetTargetImage(image);
    ASSERT_TRUE(camera->mTexture);
    EXPECT_EQ(view->TargetTexture(), camera->mTexture);
    EXPECT_EQ(camera->mTexture->Width(), 540);
    EXPECT_EQ(camera->mTexture->Height(), 960);
    EXPECT_EQ(camera->mTexture->Format(), Platform::TextureFormat::RGBA8);
    // A texture of its own needs its colour cleared, while on the screen only depth is cleared so
    // that what is already drawn stays visible.
    EXPECT_EQ(view->ClearFlags(), Platform::CameraClearFlags::SolidColor);
    EXPECT_EQ(view->BackgroundColor().a, 0.f) << "clear where no model stands";
    EXPECT_FALSE(image->RaycastTarget());
    EXPECT_FALSE(image->Enabled()) << "no texture without a renderer";

    Platform::Screen::SetSize(720, 1280);
    Frames(1);
    EXPECT_EQ(camera->mTexture->Width(), 720);
    EXPECT_EQ(camera->mTexture->Height(), 1280);
    // The orthographic size is half the screen height, 1280 / 2 = 640, which makes one world unit
    // one pixel.
    EXPECT_FLOAT_EQ(view->OrthographicSize(), 640.f);

    camera->SetTargetImage(nullptr);
    // Taking the image away has to restore both the target and the clear mode, or the camera would
    // wipe the screen.
    EXPECT_EQ(view->TargetTexture(), nullptr);
    EXPECT_EQ(view->ClearFlags(), Platform::CameraClearFlags::DepthOnly);
}

}  // namespace
}  // namespace PylonTest

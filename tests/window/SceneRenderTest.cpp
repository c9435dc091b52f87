/*
 * Builds small scenes in the active scene, renders them through a real GL context and checks the
 * pixels that come back. A test creates its camera, boxes or canvases, calls Frame() to render and
 * read the picture, then measures it with FindInk or samples single points with AtCanvas. Images
 * store their top row first while camera and UI coordinates count from the bottom, so the two
 * helpers work in canvas coordinates. The scene, the render system and the screen are
 * process-wide, so the fixture sets them up before each test and clears them afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "platform/Application.h"
#include "platform/InputScript.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Script.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "window/GlTestContext.h"

using namespace Platform;
using PylonTest::Describe;
using PylonTest::Ink;
using PylonTest::Near;

namespace {

const Color kBackground = Color::Rgb(20, 20, 40);

// Canvas coordinates (origin bottom-left) of the pixels that differ from the background.
// What differs from `background` in the drawn frame.
Ink FindInk(const Image& image, Color background) {
    // The tolerance is three steps of an 8-bit channel, so small rounding differences do not count
    // as ink.
    return PylonTest::FindInk(image, background, 3.f / 255.f);
}

// Flips the row: on a 960-row image y = 0 reads row 959 and y = 959 reads row 0. The point must
// lie inside the image, since nothing is clamped here.
Color AtCanvas(const Image& image, int x, int y) {
    return image.At(x, image.Height() - 1 - y);
}

class SceneRenderTest : public ::testing::Test {
protected:
    // A failed assertion here skips the test body but not TearDown, which then finds mCapture
    // still null.
    void SetUp() override {
        ASSERT_TRUE(mGl.Open()) << mGl.mError;
        Screen::Reset();
        RenderSystem::Get().SetRenderer(&mGl.mRenderer);
        mCapture = std::make_unique<ScopedCapture>();
    }
    void TearDown() override {
        if (mCapture) {
            // Any GL error logged since SetUp fails the test, even if its pixels came out right.
            EXPECT_EQ((*mCapture)->Count("OpenGL error"), 0);
        }
        Scene::Active().Clear();
        // The render system was given a pointer into mGl, so it is reset while the fixture's
        // members are still alive.
        RenderSystem::Get().Reset();
        Application::Get().Reset();
        ScriptCommands::Clear();
        Screen::Reset();
    }

    // Renders once without running an application frame, so the test's changes are what is drawn,
    // with no game time passing in between.
    Image Frame() {
        RenderSystem::Get().Render();
        return mGl.mRenderer.ReadPixels();
    }

    // A camera 10 units behind and 5 above the origin, looking at it.
    static Camera* MakeCamera(bool orthographic = false) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag(Camera::kMainCameraTag);
        go->transform().SetPosition({0, 5, -10});
        go->transform().LookAt({0, 0, 0});
        auto* camera = go->AddComponent<Camera>();
        // FindInk tells objects from empty space by this colour, so nothing in a scene should be
        // drawn in it.
        camera->SetBackgroundColor(kBackground);
        camera->SetOrthographic(orthographic);
        return camera;
    }

    static MeshRenderer* MakeBox(Vector3 at, Color color) {
        GameObject* go = GameObject::Create("Box");
        go->transform().SetPosition(at);
        auto* mesh = go->AddComponent<MeshRenderer>();
        mesh->SetShape(MeshShape::Box);
        mesh->SetColor(color);
        // Unlit, so the pixels keep the exact colour the tests compare with.
        mesh->SetLit(false);
        return mesh;
    }

    PylonTest::GlTestContext mGl;
    // Held by pointer so that capturing starts only after the context has opened. Declared after
    // mGl, it is also destroyed before it.
    std::unique_ptr<ScopedCapture> mCapture;
};

TEST_F(SceneRenderTest, BoxLandsWhereTheCameraSaysItWill) {
    Camera* camera = MakeCamera();
    // Off centre on every axis, so a mirrored or swapped axis would move the box away from the
    // expected point.
    const Vector3 at{2, 1, 3};
    MakeBox(at, {1, 0, 0, 1});
    Image image = Frame();
    EXPECT_TRUE(Near(AtCanvas(image, 5, 5), kBackground))
        << "the camera's background: " << Describe(AtCanvas(image, 5, 5));
    Ink ink = FindInk(image, kBackground);
    ASSERT_GT(ink.count, 200);
    const Vector3 expected = camera->WorldToScreenPoint(at);
    // Perspective enlarges the nearer side of the box, so the middle of its outline is only close
    // to the projection of its centre; hence the four pixels.
    EXPECT_NEAR(ink.Center().x, expected.x, 4.f);
    EXPECT_NEAR(ink.Center().y, expected.y, 4.f);
    EXPECT_TRUE(Near(AtCanvas(image, static_cast<int>(expected.x), static_cast<int>(expected.y)),
                     {1, 0, 0, 1}));
    // And the ray back through that pixel passes through the box.
    Ray ray = camera->ScreenPointToRay(Vector2{expected.x, expected.y});
    const Vector3 toBox = at - ray.mOrigin;
    // Distance from a point to a line: the part of toBox along the ray is removed and the length
    // of the rest is measured. This relies on the ray's direction having unit length.
    const float along = Vector3::Dot(toBox, ray.mDirection);
    EXPECT_LT((toBox - ray.mDirection * along).Length(), 0.05f);
}

TEST_F(SceneRenderTest, OrthographicSizeIsHalfTheViewHeight) {
    Camera* camera = MakeCamera(true);
    camera->SetOrthographicSize(5.f);
    camera->transform().SetPosition({0, 0, -10});
    camera->transform().SetRotation(Quaternion::Identity());
    MakeBox({-1, 2, 0}, {0, 1, 0, 1});
    Ink ink = FindInk(Frame(), kBackground);
    ASSERT_GT(ink.count, 200);
    // The edges are inclusive pixel indices, hence the + 1. A half height of 5 makes the view 10
    // units high, and 960 / 10 gives 96 pixels for the box's one unit.
    EXPECT_NEAR(ink.top - ink.bottom + 1, 96, 2) << "one unit of a 10-unit-high view on 960 pixels";
    EXPECT_NEAR(ink.right - ink.left + 1, 96, 2);
    const Vector3 expected = camera->WorldToScreenPoint({-1, 2, 0});
    EXPECT_NEAR(ink.Center().x, expected.x, 2.f);
    EXPECT_NEAR(ink.Center().y, expected.y, 2.f);
    // Two units above the view's centre: 480 + 192 = 672.
    EXPECT_NEAR(expected.y, 480 + 2 * 96, 1.f);
}

TEST_F(SceneRenderTest, HiddenAndCulledRenderersAreNotDrawn) {
    Camera* camera = MakeCamera();
    MeshRenderer* box = MakeBox({0, 0, 0}, {1, 1, 0, 1});
    box->SetVisible(false);
    EXPECT_EQ(FindInk(Frame(), kBackground).count, 0);
    box->SetVisible(true);
    box->gameObject().SetLayer(8);
    // Clears only the bit of layer 8, the layer the box was just moved to.
    camera->SetCullingMask(~(1u << 8));
    EXPECT_EQ(FindInk(Frame(), kBackground).count, 0);
    camera->SetCullingMask(0xFFFFFFFFu);
    // Drawing the box again proves that the zero counts above came from the hiding and the mask,
    // not from a scene that could not show it.
    EXPECT_GT(FindInk(Frame(), kBackground).count, 200);
}

TEST_F(SceneRenderTest, ImageFillsItsAnchoredRect) {
    MakeCamera();
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0);
    UiImage* image = UiFactory::CreateImage("Image", &canvas->transform(), {0, 1, 0, 1});
    // Anchored and pivoted at the top left, 100 x 50, moved 20 right and 30 down. On a 960-high
    // canvas it covers columns 20 to 119 and rows 960 - 30 - 1 = 929 down to 930 - 50 = 880.
    image->GetRectTransform()->SetLayout({0, 1}, {0, 1}, {0, 1}, {100, 50}, {20, -30});
    Ink ink = FindInk(Frame(), kBackground);
    EXPECT_EQ(ink.count, 100 * 50);
    EXPECT_EQ(ink.left, 20);
    EXPECT_EQ(ink.right, 119);
    EXPECT_EQ(ink.top, 929);
    EXPECT_EQ(ink.bottom, 880);

    // Half opacity through a group, then a second canvas of a higher order on top.
    canvas->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image faded = Frame();
    Color mixed = AtCanvas(faded, 60, 900);
    EXPECT_TRUE(
        Near(mixed, {kBackground.r * 0.5f, 0.5f + kBackground.g * 0.5f, kBackground.b * 0.5f, 1}))
        << Describe(mixed);
    Canvas* over = UiFactory::CreateCanvas("Over", 3);
    UiImage* cover = UiFactory::CreateImage("Cover", &over->transform(), {0, 0, 1, 1});
    cover->GetRectTransform()->SetLayout({0, 1}, {0, 1}, {0, 1}, {50, 50}, {0, 0});
    // Order 4 beats the other canvas's 3, although that one was created later. The sampled point
    // (30, 920) lies in both images, and the opaque blue hides the background there, so the mix is
    // half green and half blue.
    canvas->SetSortingOrder(4);
    Color both = AtCanvas(Frame(), 30, 920);
    EXPECT_TRUE(Near(both, {0, 0.5f, 0.5f, 1}))
        << "the half-faded green goes over the blue: " << Describe(both);
    canvas->SetSortingOrder(0);
    EXPECT_TRUE(Near(AtCanvas(Frame(), 30, 920), {0, 0, 1, 1}));
}

TEST_F(SceneRenderTest, SpritesLoadFromTheirPathOnce) {
    Image picture(2, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            std::uint8_t* p = picture.Row(y) + x * 4;
            p[0] = 255, p[1] = 128, p[2] = 0, p[3] = 255;
        }
    }
    const std::string file = PylonTest::TempPath("icon.png");
    std::string error;
    ASSERT_TRUE(Image::SavePng(file, picture, error)) << error;
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0);
    UiImage* icon = UiFactory::CreateImage("Icon", &canvas->transform());
    icon->SetSprite(Sprite::FromPath(file.substr(0, file.size() - 4)));  // ".png" is added
    UiImage* missing = UiFactory::CreateImage("Missing", &canvas->transform(), {0, 0, 1, 1});
    missing->SetSprite(Sprite::FromPath("RefTextures/NoSuchIcon"));
    // Moved 200 up from the centre so that it can be sampled at (270, 680), apart from the icon at
    // (270, 480).
    missing->GetRectTransform()->SetAnchoredPosition({0, 200});
    Image first = Frame();
    EXPECT_TRUE(Near(AtCanvas(first, 270, 480), Color::Rgb(255, 128, 0)))
        << Describe(AtCanvas(first, 270, 480));
    EXPECT_TRUE(Near(AtCanvas(first, 270, 680), {0, 0, 1, 1}))
        << "a missing picture leaves the plain colour";
    // A second frame gives a repeated load the chance to log its error again; the count below must
    // still be one.
    Frame();
    EXPECT_EQ((*mCapture)->Count("sprite \"RefTextures/NoSuchIcon\" could not be loaded",
                                 LogLevel::Error),
              1);
    mCapture->operator*().Clear();
}

TEST_F(SceneRenderTest, TextRendersInsideItsRect) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0);
    Text* label = UiFactory::CreateText("Level", &canvas->transform(), "LEVEL 12 金币", 32);
    label->GetRectTransform()->SetLayout({.5f, 1}, {.5f, 1}, {.5f, 1}, {400, 80},
                                         {0, -100});  // (70, 780)-(470, 860)
    label->SetColor({1, 1, 1, 1});
    // No camera is made in this test, so the ink is measured against black instead of kBackground.
    Ink ink = FindInk(Frame(), Color::Black());
    ASSERT_GT(ink.count, 200);
    EXPECT_GE(ink.left, 70);
    EXPECT_LE(ink.right, 470);
    EXPECT_GE(ink.bottom, 780);
    EXPECT_LE(ink.top, 860);
    // Compares the free space left and right of the text; glyph side bearings and rounding may
    // make them differ a little.
    EXPECT_LE(std::abs((ink.left - 70) - (470 - ink.right)), 4) << "centred";
    label->SetText("");
    EXPECT_EQ(FindInk(Frame(), Color::Black()).count, 0);
}

TEST_F(SceneRenderTest, WorldSpaceCanvasFloatsAtItsWorldPosition) {
    Camera* camera = MakeCamera();
    Canvas* bar = UiFactory::CreateCanvas("HpBar", 0);
    bar->SetRenderMode(CanvasRenderMode::WorldSpace);
    bar->transform().SetPosition({-2, 2, 0});
    // At this scale the 100 x 20 rect measures 1 x 0.2 world units.
    bar->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    bar->transform().SetRotation(camera->transform().Rotation());  // faces the camera
    bar->GetComponent<RectTransform>()->SetSizeDelta({100, 20});
    UiImage* fill = UiFactory::CreateImage("Fill", &bar->transform(), {1, 0, 0, 1});
    fill->GetRectTransform()->Stretch();
    Ink ink = FindInk(Frame(), kBackground);
    ASSERT_GT(ink.count, 100);
    const Vector3 expected = camera->WorldToScreenPoint({-2, 2, 0});
    EXPECT_NEAR(ink.Center().x, expected.x, 3.f);
    EXPECT_NEAR(ink.Center().y, expected.y, 3.f);
    EXPECT_GT(ink.right - ink.left, 3 * (ink.top - ink.bottom)) << "a wide bar";
    // Behind the camera it is not drawn (rather than mirrored).
    bar->transform().SetPosition({0, 6, -20});
    EXPECT_EQ(FindInk(Frame(), kBackground).count, 0);
}

TEST_F(SceneRenderTest, ScreenshotCommandSavesTheNextFrame) {
    MakeCamera();
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0);
    UiFactory::CreateImage("Marker", &canvas->transform(), {1, 1, 1, 1})
        ->GetRectTransform()
        ->SetLayout({0, 1}, {0, 1}, {0, 1}, {10, 10}, {0, 0});
    const std::string path = PylonTest::TempPath("scene-shot.png");
    // A picture left by an earlier run must not pass for the new one.
    std::filesystem::remove(path);
    EXPECT_EQ(InputScript::Screenshot({path}), "");
    // The command only queues the request; the next Render writes the file and clears the pending
    // state.
    EXPECT_TRUE(RenderSystem::Get().HasPendingScreenshot());
    RenderSystem::Get().Render();
    EXPECT_FALSE(RenderSystem::Get().HasPendingScreenshot());
    Image saved;
    std::string error;
    ASSERT_TRUE(Image::LoadPng(path, saved, error)) << error;
    // Reads the saved image directly, without AtCanvas's flip: the marker fills rows 0 to 9, so a
    // file written upside down would show the background here.
    EXPECT_TRUE(Near(saved.At(2, 2), Color::White())) << "top-left marker, top row first";
    EXPECT_TRUE(Near(saved.At(2, 900), kBackground));
    EXPECT_EQ((*mCapture)->Count("Screenshot saved to"), 1);
}

}  // namespace

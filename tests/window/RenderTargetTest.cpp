#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/CommandBuffer.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/Projector.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/scene3d/Shader.h"
#include "presentation/ProjectorShadow.h"
#include "presentation/RenderVis.h"
#include "window/GlTestContext.h"

using namespace Platform;
using PylonTest::Describe;
using PylonTest::Near;

namespace {

// An orthographic view straight down the z axis, 10 units high.
Matrix4 FrontView(float aspect) {
    return Matrix4::Orthographic(5.f, aspect, 0.1f, 100.f) *
           Matrix4::View({0, 0, -10}, Quaternion::Identity());
}

// Drawing into offscreen targets and projecting one onto the scene, on a desktop core
// context and on an ES 3.0 context: every shader involved must build on both.
class RenderTargetContextTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(mGl.Open(GetParam())) << mGl.mError;
        ASSERT_EQ(mGl.mRenderer.IsGles(), GetParam());
    }
    void TearDown() override { EXPECT_EQ(mLog->Count("OpenGL error"), 0); }

    PylonTest::GlTestContext mGl;
    ScopedCapture mLog;
};

TEST_P(RenderTargetContextTest, OneChannelAndColourTargetsHoldWhatWasDrawnIntoThem) {
    Renderer& r = mGl.mRenderer;
    const RenderTargetId mask = r.CreateRenderTarget(64, 64, TextureFormat::R8, false);
    const RenderTargetId colour = r.CreateRenderTarget(128, 64, TextureFormat::RGBA8, true);
    ASSERT_NE(mask, 0u);
    ASSERT_NE(colour, 0u);
    EXPECT_NE(r.RenderTargetTexture(mask), r.RenderTargetTexture(colour));

    r.BeginFrame(540, 960, {0, 0, 1, 1});
    r.BeginTarget(mask, {0, 0, 0, 1});
    r.BeginScenePass(FrontView(1.f));
    r.DrawMesh(MeshShape::Box, Matrix4::TRS({2.5f, 0, 0}, Quaternion::Identity(), {5, 10, 1}),
               Color::White(), false);
    r.EndScenePass();
    r.BeginTarget(colour, {0, 0, 0, 0});
    r.BeginScenePass(FrontView(2.f));
    r.DrawMesh(MeshShape::Box, Matrix4::TRS({0, 0, 0}, Quaternion::Identity(), {2, 2, 1}),
               {1, 0.5f, 0, 1}, false);
    r.EndScenePass();
    r.EndTarget();
    r.BeginUiPass();  // the frame itself was not drawn over
    r.EndUiPass();
    r.EndFrame();
    EXPECT_EQ(r.DrawCallsLastFrame(), 2);

    Image m = r.ReadTargetPixels(mask);
    ASSERT_EQ(m.Width(), 64);
    EXPECT_TRUE(Near(m.At(48, 32), {1, 0, 0, 1}))
        << "the right half is covered: " << Describe(m.At(48, 32));
    EXPECT_TRUE(Near(m.At(16, 32), {0, 0, 0, 1})) << Describe(m.At(16, 32));
    Image c = r.ReadTargetPixels(colour);
    ASSERT_EQ(c.Width(), 128);
    EXPECT_TRUE(Near(c.At(64, 32), {1, 0.5f, 0, 1})) << Describe(c.At(64, 32));
    EXPECT_EQ(c.At(4, 4).a, 0.f) << "cleared to transparent around the box";
    EXPECT_TRUE(Near(r.ReadPixels().At(270, 480), {0, 0, 1, 1}))
        << "the frame keeps its clear colour";

    r.DestroyRenderTarget(mask);
    EXPECT_FALSE(r.HasRenderTarget(mask));
    EXPECT_EQ(r.RenderTargetTexture(mask), 0u);
    EXPECT_EQ(r.CreateRenderTarget(0, 64, TextureFormat::R8, false), 0u);
    EXPECT_TRUE(mLog->Contains("render target size 0x64 is not 1..8192"));
}

// A grey wall facing the camera takes a shadow texture projected from the camera's side: the
// covered half is darkened by the strength, the other half and whatever lies outside the
// projector's volume keep their colour.
TEST_P(RenderTargetContextTest, AProjectedShadowDarkensTheReceiversItCovers) {
    Renderer& r = mGl.mRenderer;
    const RenderTargetId mask = r.CreateRenderTarget(64, 64, TextureFormat::R8, false);
    ASSERT_NE(mask, 0u);
    r.BeginFrame(540, 960, {0, 0, 0, 1});
    r.BeginTarget(mask, {0, 0, 0, 1});
    r.BeginScenePass(FrontView(1.f));  // the left half of the projector's square is "shadow"
    r.DrawMesh(MeshShape::Box, Matrix4::TRS({-2.5f, 0, 0}, Quaternion::Identity(), {5, 10, 1}),
               Color::White(), false);
    r.EndScenePass();
    r.EndTarget();

    const Matrix4 camera = FrontView(540.f / 960.f);
    const Matrix4 wall = Matrix4::TRS({0, 0, 0}, Quaternion::Identity(), {20, 20, 1});
    r.BeginScenePass(camera);
    r.DrawMesh(MeshShape::Box, wall, {0.8f, 0.8f, 0.8f, 1}, false);
    r.EndScenePass();
    ProjectedShadow shadow;
    shadow.mViewProjection = FrontView(1.f);
    shadow.mForward = {0, 0, 1};
    shadow.mTexture = r.RenderTargetTexture(mask);
    shadow.mStrength = 0.5f;
    r.BeginProjectedPass(camera, shadow);
    r.DrawMesh(MeshShape::Box, wall, {0.8f, 0.8f, 0.8f, 1}, false);
    r.EndProjectedPass();
    r.EndFrame();
    EXPECT_EQ(r.DrawCallsLastFrame(), 3);

    Image frame = r.ReadPixels();
    // 96 pixels per unit: the projector's square spans x 270 +- 480 (all the width), y 480 +- 480.
    EXPECT_TRUE(Near(frame.At(135, 480), {0.4f, 0.4f, 0.4f, 1}))
        << "covered: " << Describe(frame.At(135, 480));
    EXPECT_TRUE(Near(frame.At(405, 480), {0.8f, 0.8f, 0.8f, 1}))
        << "lit side: " << Describe(frame.At(405, 480));

    // Facing away from the projector: nothing.
    r.BeginFrame(540, 960, {0, 0, 0, 1});
    r.BeginScenePass(camera);
    r.DrawMesh(MeshShape::Box, wall, {0.8f, 0.8f, 0.8f, 1}, false);
    r.EndScenePass();
    shadow.mForward = {0, 0, -1};
    r.BeginProjectedPass(camera, shadow);
    r.DrawMesh(MeshShape::Box, wall, {0.8f, 0.8f, 0.8f, 1}, false);
    r.EndProjectedPass();
    r.EndFrame();
    EXPECT_TRUE(Near(r.ReadPixels().At(135, 480), {0.8f, 0.8f, 0.8f, 1}));
}

// A scene pass begun with the shadow darkens the receivers as it draws them, as a projected
// pass over them would, in one draw call; others, see-through ones and faces turned away from
// the projector keep their colour.
TEST_P(RenderTargetContextTest, ASceneShadowDarkensTheReceiversAsTheyAreDrawn) {
    Renderer& r = mGl.mRenderer;
    const RenderTargetId mask = r.CreateRenderTarget(64, 64, TextureFormat::R8, false);
    ASSERT_NE(mask, 0u);
    auto drawMask = [&] {
        r.BeginTarget(mask, {0, 0, 0, 1});
        r.BeginScenePass(FrontView(1.f));  // the left half of the projector's square
        r.DrawMesh(MeshShape::Box, Matrix4::TRS({-2.5f, 0, 0}, Quaternion::Identity(), {5, 10, 1}),
                   Color::White(), false);
        r.EndScenePass();
        r.EndTarget();
    };
    ProjectedShadow shadow;
    shadow.mViewProjection = FrontView(1.f);
    shadow.mForward = {0, 0, 1};
    shadow.mTexture = r.RenderTargetTexture(mask);
    shadow.mStrength = 0.5f;
    const Matrix4 camera = FrontView(540.f / 960.f);
    const Matrix4 wall = Matrix4::TRS({0, 0, 0}, Quaternion::Identity(), {20, 20, 1});
    struct Case {
        const char* name;
        Color color;
        bool receives;
        Vector3 forward;
        Color covered;  // at (135, 480); the lit side (405, 480) keeps the wall's colour
    };
    const Case cases[] = {
        {"receiver", {0.8f, 0.8f, 0.8f, 1}, true, {0, 0, 1}, {0.4f, 0.4f, 0.4f, 1}},
        {"not a receiver", {0.8f, 0.8f, 0.8f, 1}, false, {0, 0, 1}, {0.8f, 0.8f, 0.8f, 1}},
        {"facing away", {0.8f, 0.8f, 0.8f, 1}, true, {0, 0, -1}, {0.8f, 0.8f, 0.8f, 1}},
        // Half of 0.8 over the white frame.
        {"see-through", {0.8f, 0.8f, 0.8f, 0.5f}, true, {0, 0, 1}, {0.9f, 0.9f, 0.9f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r.BeginFrame(540, 960, {1, 1, 1, 1});
        drawMask();
        shadow.mForward = c.forward;
        r.BeginScenePass(camera, {}, true, &shadow);
        r.DrawMesh(MeshShape::Box, wall, c.color, false, SurfacePattern::Plain, c.receives);
        r.EndScenePass();
        r.EndFrame();
        EXPECT_EQ(r.DrawCallsLastFrame(), 2) << "the mask and the wall";
        const Image frame = r.ReadPixels();
        EXPECT_TRUE(Near(frame.At(135, 480), c.covered)) << Describe(frame.At(135, 480));
        const Color lit = c.color.a < 1.f ? Color{0.9f, 0.9f, 0.9f, 1} : c.color;
        EXPECT_TRUE(Near(frame.At(405, 480), lit)) << Describe(frame.At(405, 480));
    }
    // A texture the renderer did not make is no shadow.
    shadow.mForward = {0, 0, 1};
    shadow.mTexture = 987654;
    r.BeginFrame(540, 960, {1, 1, 1, 1});
    r.BeginScenePass(camera, {}, true, &shadow);
    r.DrawMesh(MeshShape::Box, wall, {0.8f, 0.8f, 0.8f, 1}, false, SurfacePattern::Plain, true);
    r.EndScenePass();
    r.EndFrame();
    EXPECT_TRUE(Near(r.ReadPixels().At(135, 480), {0.8f, 0.8f, 0.8f, 1}));
}

// The shadow's edge is filtered over more than the one texel plain bilinear sampling blends:
// across the mask's edge (15 pixels a texel here) the wall goes from shadowed to lit through a
// band over 1.5 texels wide, without steps back.
TEST_P(RenderTargetContextTest, TheShadowsEdgeIsFilteredOverSeveralTexels) {
    Renderer& r = mGl.mRenderer;
    const RenderTargetId mask = r.CreateRenderTarget(64, 64, TextureFormat::R8, false);
    ASSERT_NE(mask, 0u);
    ProjectedShadow shadow;
    shadow.mViewProjection = FrontView(1.f);
    shadow.mTexture = r.RenderTargetTexture(mask);
    shadow.mStrength = 0.5f;
    const Matrix4 wall = Matrix4::TRS({0, 0, 0}, Quaternion::Identity(), {20, 20, 1});
    for (const bool projected : {false, true}) {
        SCOPED_TRACE(projected ? "projected pass" : "scene pass");
        r.BeginFrame(540, 960, {0, 0, 0, 1});
        r.BeginTarget(mask, {0, 0, 0, 1});
        r.BeginScenePass(FrontView(1.f));
        r.DrawMesh(MeshShape::Box, Matrix4::TRS({-2.5f, 0, 0}, Quaternion::Identity(), {5, 10, 1}),
                   Color::White(), false);
        r.EndScenePass();
        r.EndTarget();
        r.BeginScenePass(FrontView(540.f / 960.f), {}, true, projected ? nullptr : &shadow);
        r.DrawMesh(MeshShape::Box, wall, {0.8f, 0.8f, 0.8f, 1}, false, SurfacePattern::Plain,
                   !projected);
        r.EndScenePass();
        if (projected) {
            r.BeginProjectedPass(FrontView(540.f / 960.f), shadow);
            r.DrawMesh(MeshShape::Box, wall, {0.8f, 0.8f, 0.8f, 1}, false);
            r.EndProjectedPass();
        }
        r.EndFrame();
        const Image frame = r.ReadPixels();
        int between = 0;
        int previous = 0;
        for (int x = 200; x < 340; ++x) {
            const int value = static_cast<int>(std::lround(frame.At(x, 480).r * 255.f));
            EXPECT_GE(value, previous - 1) << "at x " << x;
            previous = value;
            if (value > 102 + 3 && value < 204 - 3) ++between;
        }
        EXPECT_GT(between, 22) << "a band of 1.5 texels";
        EXPECT_LT(between, 60) << "and not a blur of the whole shape";
        EXPECT_TRUE(Near(frame.At(135, 480), {0.4f, 0.4f, 0.4f, 1}));
        EXPECT_TRUE(Near(frame.At(405, 480), {0.8f, 0.8f, 0.8f, 1}));
    }
}

INSTANTIATE_TEST_SUITE_P(CoreAndEs, RenderTargetContextTest, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Gles3" : "Core33"; });

const Color kSky = Color::Rgb(30, 40, 90);
const Color kGround{0.6f, 0.6f, 0.6f, 1};
constexpr int kUnitLayer = 8;

// The scene's cameras, projectors and the shadow rig through the render system.
class SceneTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mGl.Open()) << mGl.mError;
        Screen::Reset();
        RenderSystem::Get().SetRenderer(&mGl.mRenderer);
    }
    void TearDown() override {
        EXPECT_EQ(mLog->Count("OpenGL error"), 0);
        Scene::Active().Clear();
        RenderSystem::Get().Reset();
        Application::Get().Reset();
        Screen::Reset();
    }
    Image Frame() {
        Application::Get().Frame();
        RenderSystem::Get().Render();
        return mGl.mRenderer.ReadPixels();
    }
    // The main camera high above the origin, looking straight down.
    static Camera* TopCamera() {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag(Camera::kMainCameraTag);
        go->transform().SetPosition({0, 20, 0});
        go->transform().SetEulerAngles({90, 0, 0});
        auto* camera = go->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.f);
        camera->SetBackgroundColor(kSky);
        return camera;
    }
    static MeshRenderer* Mesh(const std::string& name, MeshShape shape, Vector3 at, Vector3 scale,
                              Color color, int layer = 0, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->SetLayer(layer);
        go->transform().SetPosition(at);
        go->transform().SetLocalScale(scale);
        auto* mesh = go->AddComponent<MeshRenderer>();
        mesh->SetShape(shape);
        mesh->SetColor(color);
        mesh->SetLit(false);
        return mesh;
    }
    // Screen pixel (x, y from the bottom-left) of a world point under the top camera.
    static Color At(const Image& image, Vector3 world) {
        const Vector3 p = Camera::Main()->WorldToScreenPoint(world);
        return image.At(static_cast<int>(p.x), image.Height() - 1 - static_cast<int>(p.y));
    }

    PylonTest::GlTestContext mGl;
    ScopedCapture mLog;
};

TEST_F(SceneTargetTest, ACameraWithATargetDrawsIntoItAndNotOnTheScreen) {
    TopCamera();
    Mesh("Ground", MeshShape::Plane, {0, 0, 0}, {0.3f, 1, 0.3f}, kGround);  // 3 x 3 units
    GameObject* go = GameObject::Create("Offscreen");
    go->transform().SetPosition({0, 20, 0});
    go->transform().SetEulerAngles({90, 0, 0});
    auto* camera = go->AddComponent<Camera>();
    camera->SetDepth(-100);  // first of all cameras: its clear colour must not reach the screen
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.f);
    camera->SetBackgroundColor({1, 0, 0, 1});
    auto texture = std::make_shared<RenderTexture>(32, 32, 0, TextureFormat::RGBA8);
    camera->SetTargetTexture(texture);
    Image screen = Frame();
    EXPECT_TRUE(Near(At(screen, {0, 0, 0}), kGround)) << Describe(At(screen, {0, 0, 0}));
    EXPECT_TRUE(Near(screen.At(2, 2), kSky))
        << "the main camera clears the screen: " << Describe(screen.At(2, 2));
    ASSERT_TRUE(texture->IsCreated());
    Image drawn = mGl.mRenderer.ReadTargetPixels(texture->Target());
    EXPECT_TRUE(Near(drawn.At(16, 16), kGround)) << Describe(drawn.At(16, 16));

    // Only the caster layer, and under the caster shader in flat white.
    camera->SetCullingMask(1u << kUnitLayer);
    camera->SetReplacementShader(Shader::Find(Shader::kShadowCaster), "RenderType");
    Mesh("Unit", MeshShape::Box, {0, 1, 0}, {2, 2, 2}, {0, 1, 0, 1}, kUnitLayer);
    Mesh("Ghost", MeshShape::Box, {3, 1, 3}, {1, 1, 1}, {0, 1, 0, 0.5f}, kUnitLayer);
    Frame();
    drawn = mGl.mRenderer.ReadTargetPixels(texture->Target());
    EXPECT_TRUE(Near(drawn.At(16, 16), Color::White())) << Describe(drawn.At(16, 16));
    EXPECT_TRUE(Near(drawn.At(2, 2), {1, 0, 0, 1}))
        << "the background, no ground: " << Describe(drawn.At(2, 2));
    int whiteFar = 0;  // white pixels away from the unit: the ghost, were it drawn
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (Near(drawn.At(x, y), Color::White(), 0.1f) &&
                (std::abs(x - 16) > 5 || std::abs(y - 16) > 5))
                ++whiteFar;
        }
    }
    EXPECT_EQ(whiteFar, 0) << "a see-through mesh is not of the opaque render type";
}

TEST_F(SceneTargetTest, CommandListsDrawTheirRenderersWithTheirMaterial) {
    TopCamera()->SetCullingMask(0);  // only the list draws
    MeshRenderer* unit = Mesh("Unit", MeshShape::Box, {0, 0, 0}, {2, 2, 2}, {0, 1, 0, 1});
    auto material = std::make_shared<Material>(Shader::Find(Shader::kShadowCaster));
    material->mColor = {1, 1, 0, 1};
    auto list = std::make_shared<CommandBuffer>("Test");
    list->DrawRenderer(unit, material, 0);
    list->DrawRenderer(unit, material, 1);  // no such sub-mesh: skipped
    Camera::Main()->AddCommandBuffer(CameraEvent::BeforeImageEffectsOpaque, list);
    Image image = Frame();
    EXPECT_TRUE(Near(At(image, {0, 0, 0}), {1, 1, 0, 1})) << Describe(At(image, {0, 0, 0}));
    unit->gameObject().SetActive(false);
    image = Frame();
    EXPECT_TRUE(Near(At(image, {0, 0, 0}), kSky)) << "an inactive renderer's draw is skipped";
    Camera::Main()->RemoveCommandBuffer(CameraEvent::BeforeImageEffectsOpaque, list);
    EXPECT_EQ(Camera::Main()->CommandBufferCount(), 0);
}

// The rig as the battle uses it: a unit above the ground between the light and the ground; its
// shadow falls on the ground below it, not on the unit and not beside it.
// Two projectors straight down, each with a camera filling its texture from a caster layer of
// its own: the first darkens the ground as the scene pass draws it, the second in a pass of its
// own, and both shadows fall under their casters.
TEST_F(SceneTargetTest, EveryProjectorCastsItsShadowTheFirstWithTheScenePass) {
    TopCamera()->SetCullingMask(1u);  // the ground's layer: the casters stay out of view
    Mesh("Ground", MeshShape::Plane, {0, 0, 0}, {1, 1, 1}, kGround);
    for (const int side : {-1, 1}) {
        const int layer = side < 0 ? 9 : 10;
        const float x = 2.f * static_cast<float>(side);
        Mesh("Caster", MeshShape::Box, {x, 1, 0}, {1, 1, 1}, Color::White(), layer);
        GameObject* rig = GameObject::Create("Rig");
        rig->transform().SetPosition({x, 30, 0});
        rig->transform().SetEulerAngles({90, 0, 0});
        auto texture = std::make_shared<RenderTexture>(64, 64, 0, TextureFormat::R8);
        auto* projector = rig->AddComponent<Projector>();
        projector->SetOrthographic(true);
        projector->SetOrthographicSize(1.5f);
        projector->SetClipPlanes(1, 60);
        projector->SetIgnoreLayers((1u << 9) | (1u << 10));
        projector->SetMaterial(std::make_shared<Material>(Shader::Find(Shader::kProjectorShadow)));
        projector->GetMaterial()->SetFloat(Projector::kStrength, 0.5f);
        projector->GetMaterial()->SetTexture(Projector::kShadowTexture, texture);
        auto* camera = rig->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(1.5f);
        camera->SetClipPlanes(1, 60);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0, 0, 0, 1});
        camera->SetCullingMask(1u << layer);
        camera->SetReplacementShader(Shader::Find(Shader::kShadowCaster), "RenderType");
        camera->SetTargetTexture(texture);
    }
    Frame();
    const Image image = Frame();
    EXPECT_TRUE(Near(At(image, {-2, 0, 0}), {0.3f, 0.3f, 0.3f, 1}))
        << Describe(At(image, {-2, 0, 0}));
    EXPECT_TRUE(Near(At(image, {2, 0, 0}), {0.3f, 0.3f, 0.3f, 1}))
        << Describe(At(image, {2, 0, 0}));
    EXPECT_TRUE(Near(At(image, {0, 0, 0}), kGround)) << Describe(At(image, {0, 0, 0}));
    EXPECT_TRUE(Near(At(image, {2, 0, 1}), kGround)) << "beside the caster";
    // Each texture's caster, the ground with the first shadow, the second shadow's pass.
    EXPECT_EQ(mGl.mRenderer.DrawCallsLastFrame(), 4);
}

TEST_F(SceneTargetTest, TheProjectedShadowFallsUnderTheCasterOnlyWhileOn) {
    TopCamera();
    Mesh("Ground", MeshShape::Plane, {0, 0, 0}, {1, 1, 1}, kGround);
    GameObject* units = GameObject::Create("Units");
    GameObject* unit = GameObject::Create("Unit", &units->transform());
    unit->transform().SetPosition({2, 0, 0});
    unit->AddComponent<Tandem::RenderVis>();
    Mesh("Model", MeshShape::Sphere, {2, 1, 0}, {1, 1, 1}, {0, 0, 1, 1}, kUnitLayer,
         &unit->transform());

    GameObject* rig = GameObject::Create("Shadow");
    rig->transform().SetPosition({0, 30, 0});
    rig->transform().SetEulerAngles({90, 0, 0});  // light straight down
    auto* projector = rig->AddComponent<Projector>();
    projector->SetClipPlanes(1, 60);
    projector->SetMaterial(std::make_shared<Material>(Shader::Find(Shader::kProjectorShadow)));
    projector->GetMaterial()->SetFloat(Projector::kStrength, 0.5f);
    auto* shadow = rig->AddComponent<Tandem::ProjectorShadow>();
    shadow->replaceshader = Shader::Find(Shader::kShadowCaster);
    shadow->mRenderTexSize = 256;
    shadow->ProjectorSize = 8;
    shadow->mLayerCaster = 1u << kUnitLayer;
    shadow->mLayerIgnoreReceiver = 1u << kUnitLayer;
    shadow->mRenderTarget = &units->transform();

    // Seen from above the ball hides its own shadow: look at the ring just outside it (the
    // ball's silhouette in the texture is the same disc, so compare with a lower camera), a few
    // texels inside the shadow's edge, which the filter softens.
    Camera::Main()->transform().SetPosition({0, 20, -20});
    Camera::Main()->transform().SetEulerAngles({45, 0, 0});
    Frame();
    Image image = Frame();
    const Color under = At(image, {2, 0, -0.3f});
    const Color beside = At(image, {-2, 0, -0.3f});
    EXPECT_TRUE(Near(beside, kGround)) << Describe(beside);
    EXPECT_TRUE(Near(under, {0.3f, 0.3f, 0.3f, 1}, 10.f / 255.f)) << Describe(under);
    EXPECT_TRUE(Near(At(image, {2, 1.5f, 0}), {0, 0, 1, 1}))
        << "the caster is not its own receiver";
    EXPECT_TRUE(shadow->mShadowRT->IsCreated());
    EXPECT_EQ(shadow->mCommandBuf->Draws().size(), 1u);
    EXPECT_TRUE(unit->GetComponent<Tandem::RenderVis>()->IsVisible());

    // Replacement mode draws the same shadow from the caster layer.
    shadow->UseCommandBuf = false;
    Frame();
    image = Frame();
    EXPECT_TRUE(Near(At(image, {2, 0, -0.3f}), {0.3f, 0.3f, 0.3f, 1}, 10.f / 255.f));

    shadow->UseShadow = false;
    Frame();
    image = Frame();
    EXPECT_TRUE(Near(At(image, {2, 0, -0.3f}), kGround)) << "off: no shadow";
    EXPECT_TRUE(shadow->mShadowRT->IsCreated()) << "the texture stays";
}

}  // namespace

/*
 * Checks ProjectorShadow, which draws the casters under a root into a texture and has a projector
 * lay that texture over the ground. On its first frame the component makes the texture, a camera
 * and, in command mode, a command buffer listing the renderers found through RenderVis markers. In
 * later frames it compares its public settings, the screen size and the casters with what it last
 * applied and updates what differs. Tests therefore change a field, run a frame and then look. No
 * renderer exists, so the checks read descriptions and draw lists, not pixels.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/CommandBuffer.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/Projector.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/scene3d/Shader.h"
#include "presentation/ProjectorShadow.h"
#include "presentation/RenderVis.h"
#include "support/HeadlessFixture.h"

namespace PylonTest {
namespace {

using Platform::CameraEvent;
using Tandem::ProjectorShadow;
using Tandem::RenderVis;

constexpr int kCasterLayer = 8;

// The shadow rig as the arena sets it up, in a headless world (no renderer): a projector with
// its material, the shadow component, and a root of casters, each a marker over renderers.
class ProjectorShadowTest : public HeadlessFixture {
protected:
    // The settings are filled in before any frame runs, because the component reads them when it
    // starts in the first frame. The rig gets no camera here; the component adds that itself.
    void SetUp() override {
        HeadlessFixture::SetUp();
        casters = Platform::GameObject::Create("Casters");
        rig = Platform::GameObject::Create("Shadow");
        projector = rig->AddComponent<Platform::Projector>();
        // The shadow camera must take over these same planes, so that it covers the depth the
        // projector does.
        projector->SetClipPlanes(1.f, 60.f);
        projector->SetMaterial(std::make_shared<Platform::Material>(
            Platform::Shader::Find(Platform::Shader::kProjectorShadow)));
        shadow = rig->AddComponent<ProjectorShadow>();
        shadow->replaceshader = Platform::Shader::Find(Platform::Shader::kShadowCaster);
        // This mask is what the camera culls by when the command buffer is off; in command mode
        // the camera's mask is 0 and the markers decide.
        shadow->mLayerCaster = 1u << kCasterLayer;
        // Handed to the projector as the layers to skip, so the casters do not receive the shadow
        // they throw.
        shadow->mLayerIgnoreReceiver = 1u << kCasterLayer;
        shadow->mRenderTarget = &casters->transform();
    }

    // A caster: a marker with `renderers` renderers on children.
    RenderVis* Caster(int renderers, int submesh = 0) {
        // The renderers sit on children and the marker on their parent, so a test passes only if
        // the marker searches below its own object.
        Platform::GameObject* go = Platform::GameObject::Create("Unit", &casters->transform());
        for (int i = 0; i < renderers; ++i)
            Platform::GameObject::Create("Model", &go->transform())
                ->AddComponent<Platform::MeshRenderer>();
        auto* marker = go->AddComponent<RenderVis>();
        marker->mSubmeshIndex = submesh;
        return marker;
    }

    // Null until the component has run its first frame.
    Platform::Camera* Cam() const { return shadow->mShadowCam.Get(); }
    // Gives -1 when there is no list at all, which keeps that case apart from a list with no
    // draws.
    int Draws() const {
        return shadow->mCommandBuf ? static_cast<int>(shadow->mCommandBuf->Draws().size()) : -1;
    }

    Platform::GameObject* casters = nullptr;
    Platform::GameObject* rig = nullptr;
    Platform::Projector* projector = nullptr;
    ProjectorShadow* shadow = nullptr;
};

TEST_F(ProjectorShadowTest, StartSetsUpTextureProjectorAndCameraInCommandMode) {
    Frames(1);
    EXPECT_TRUE(log->Contains("ProjectShadow Start"));
    ASSERT_TRUE(shadow->mShadowRT);
    const Platform::RenderTexture& rt = *shadow->mShadowRT;
    EXPECT_EQ(rt.mName, "ShadowRT");
    EXPECT_EQ(rt.Width(), 1024) << "sized to the 540 x 960 screen";
    EXPECT_EQ(rt.Height(), 1024);
    EXPECT_EQ(rt.DepthBits(), 0);
    EXPECT_EQ(rt.Format(), Platform::TextureFormat::R8);
    EXPECT_EQ(rt.AntiAliasing(), 1);
    EXPECT_FALSE(rt.IsCreated()) << "no renderer: a description only";

    EXPECT_TRUE(projector->Orthographic());
    // Nothing in SetUp sets 23: it is the component's own starting size, given to the projector
    // and the camera alike. Were the two to differ, shadows would be drawn at one scale and
    // projected at another.
    EXPECT_FLOAT_EQ(projector->OrthographicSize(), 23.f);
    EXPECT_EQ(projector->IgnoreLayers(), 1u << kCasterLayer);
    EXPECT_EQ(projector->GetMaterial()->GetTexture("_ShadowTex"), shadow->mShadowRT);

    Platform::Camera* cam = Cam();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(&cam->gameObject(), rig);
    EXPECT_TRUE(cam->Orthographic());
    EXPECT_FLOAT_EQ(cam->OrthographicSize(), 23.f);
    EXPECT_FLOAT_EQ(cam->Depth(), -100.f);
    EXPECT_EQ(cam->ClearFlags(), Platform::CameraClearFlags::SolidColor);
    const Platform::Color bg = cam->BackgroundColor();
    EXPECT_EQ(bg.r, 0.f);
    EXPECT_EQ(bg.g, 0.f);
    EXPECT_EQ(bg.b, 0.f);
    EXPECT_EQ(bg.a, 1.f);
    EXPECT_FLOAT_EQ(cam->NearClipPlane(), 1.f);
    EXPECT_FLOAT_EQ(cam->FarClipPlane(), 60.f);
    EXPECT_EQ(cam->TargetTexture(), shadow->mShadowRT);
    EXPECT_EQ(cam->PixelViewport().mWidth, 1024.f) << "the camera draws the whole texture";
    EXPECT_EQ(Platform::Camera::Main(), nullptr)
        << "a camera drawing into a texture is no main view";

    // Command mode: no layers, one list, the caster material made hidden from the shader.
    EXPECT_EQ(cam->CullingMask(), 0u);
    EXPECT_EQ(cam->ReplacementShader(), nullptr);
    ASSERT_EQ(cam->GetCommandBuffers(CameraEvent::BeforeImageEffectsOpaque).size(), 1u);
    EXPECT_EQ(cam->GetCommandBuffers(CameraEvent::BeforeImageEffectsOpaque)[0],
              shadow->mCommandBuf);
    ASSERT_TRUE(shadow->mReplaceMat);
    EXPECT_EQ(shadow->mReplaceMat->GetShader(), shadow->replaceshader);
    EXPECT_EQ(shadow->mReplaceMat->mHideFlags, Platform::Material::HideFlags::HideAndDontSave);
}

TEST_F(ProjectorShadowTest, TheListHoldsEveryRendererUnderEveryMarkerEachFrame) {
    RenderVis* two = Caster(2, 0);
    Caster(1, 3);
    Platform::GameObject::Create("Prop", &casters->transform())
        ->AddComponent<Platform::MeshRenderer>();
    Frames(2);
    ASSERT_EQ(Draws(), 3) << "a renderer without a marker casts nothing";
    const auto& draws = shadow->mCommandBuf->Draws();
    // Draws follow the order of the markers: the first caster's two renderers take places 0 and 1,
    // the second caster's one takes place 2.
    EXPECT_EQ(draws[0].mSubmesh, 0);
    EXPECT_EQ(draws[2].mSubmesh, 3) << "the marker's sub-mesh";
    for (const auto& draw : draws) EXPECT_EQ(draw.mMaterial, shadow->mReplaceMat);

    // Refilled, not appended: a hidden caster drops out, a new one comes in.
    two->gameObject().SetActive(false);
    Caster(1);
    Frames(1);
    // The hidden caster takes its two draws away and the new one adds one: 3 - 2 + 1 = 2.
    // Appending to the old list would give more.
    EXPECT_EQ(Draws(), 2);
    shadow->mRenderTarget.Reset();
    Frames(1);
    EXPECT_EQ(Draws(), 2) << "no root: the list is left alone";
}

// The list is kept while the casters stay as they were; every kind of change is seen at the
// next frame.
TEST_F(ProjectorShadowTest, AKeptListFollowsEveryChangeOfTheCasters) {
    RenderVis* one = Caster(1);
    RenderVis* two = Caster(2);
    Frames(2);
    ASSERT_EQ(Draws(), 3);
    const auto& draws = shadow->mCommandBuf->Draws();
    Platform::MeshRenderer* first = draws[0].mRenderer.Get();
    Frames(1);
    ASSERT_EQ(Draws(), 3);
    EXPECT_EQ(shadow->mCommandBuf->Draws()[0].mRenderer.Get(), first) << "the same, in order";

    two->mSubmeshIndex = 2;
    Frames(1);
    ASSERT_EQ(Draws(), 3);
    // Place 2 is the second renderer of this marker, as place 0 belongs to the first marker.
    EXPECT_EQ(shadow->mCommandBuf->Draws()[2].mSubmesh, 2) << "a new sub-mesh";

    Platform::GameObject::Create("Model", &one->transform())
        ->AddComponent<Platform::MeshRenderer>();
    Frames(1);
    EXPECT_EQ(Draws(), 4) << "a renderer come under a marker";

    // The first marker now has two renderers and loses one of them, so 4 draws become 3, two of
    // which belong to the second marker.
    one->transform().GetChild(0)->gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(Draws(), 3) << "a renderer's object hidden";

    two->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Draws(), 1) << "a marker off";

    // The casters have not changed here, so watching them alone would leave the list empty; the
    // component must also notice that the list no longer holds what it put in.
    shadow->mCommandBuf->Clear();  // emptied by someone else
    Frames(1);
    EXPECT_EQ(Draws(), 1);

    // Switched on again before the move, since a marker still off would be left out anyway and the
    // check below would prove nothing about the root.
    two->SetEnabled(true);
    two->transform().SetParent(nullptr);
    Frames(1);
    EXPECT_EQ(Draws(), 1) << "a marker moved out of the root";
}

TEST_F(ProjectorShadowTest, UseShadowOffDisablesCameraAndProjectorAndKeepsTheTexture) {
    Frames(1);
    // Kept for comparison: switching shadows off and on must reuse this texture and not make
    // another.
    auto texture = shadow->mShadowRT;
    shadow->UseShadow = false;
    Frames(1);
    EXPECT_FALSE(Cam()->Enabled());
    EXPECT_FALSE(projector->Enabled());
    EXPECT_EQ(shadow->mShadowRT, texture);
    EXPECT_TRUE(Platform::Camera::AllCameras().empty());
    shadow->UseShadow = true;
    Frames(1);
    EXPECT_TRUE(Cam()->Enabled());
    EXPECT_TRUE(projector->Enabled());
    EXPECT_EQ(shadow->mShadowRT, texture);
}

TEST_F(ProjectorShadowTest, ANewProjectorSizeIsAppliedToBothInTheNextFrame) {
    Frames(1);
    shadow->ProjectorSize = 30;
    EXPECT_FLOAT_EQ(projector->OrthographicSize(), 23.f);
    Frames(1);
    // ProjectorSize is the setting anyone may write; mProjectorSize is the value last applied. The
    // two differ until the next frame brings them together.
    EXPECT_FLOAT_EQ(shadow->mProjectorSize, 30.f);
    EXPECT_FLOAT_EQ(projector->OrthographicSize(), 30.f);
    EXPECT_FLOAT_EQ(Cam()->OrthographicSize(), 30.f);

    shadow->ProjectorSize = -4;  // refused: both keep 30
    Frames(1);
    EXPECT_TRUE(log->Contains("projector size -4 must be above 0"));
    // The refused value is also overwritten in the setting itself, which goes back to the 30 last
    // applied.
    EXPECT_FLOAT_EQ(shadow->ProjectorSize, 30.f);
    EXPECT_FLOAT_EQ(projector->OrthographicSize(), 30.f);
    EXPECT_FLOAT_EQ(Cam()->OrthographicSize(), 30.f);
}

TEST_F(ProjectorShadowTest, SwitchingTheModeRebuildsTheListWithoutLeakingTheOldOne) {
    Caster(1);
    // Read before the first frame, because that frame makes the list; later counts are taken
    // relative to this one.
    const int liveBefore = Platform::CommandBuffer::LiveCount();
    Frames(1);
    EXPECT_EQ(Platform::CommandBuffer::LiveCount(), liveBefore + 1);
    // A weak pointer, so the test does not itself keep the list alive; it expires once both the
    // component and the camera have let go.
    std::weak_ptr<Platform::CommandBuffer> first = shadow->mCommandBuf;
    auto material = shadow->mReplaceMat;

    shadow->UseCommandBuf = false;
    Frames(1);
    EXPECT_FALSE(shadow->mUseCommandBuf);
    EXPECT_TRUE(first.expired()) << "removed from the camera and disposed";
    EXPECT_EQ(Cam()->CommandBufferCount(), 0);
    EXPECT_EQ(Cam()->CullingMask(), 1u << kCasterLayer);
    EXPECT_EQ(Cam()->ReplacementShader(), shadow->replaceshader);
    EXPECT_EQ(Cam()->ReplacementTag(), "RenderType");
    EXPECT_EQ(Platform::CommandBuffer::LiveCount(), liveBefore);

    // Starting from off, three switches go on, off, on and end in command mode, with two lists
    // made on the way and one of them dropped.
    for (int i = 0; i < 3; ++i) {
        shadow->UseCommandBuf = !shadow->UseCommandBuf;
        Frames(1);
    }
    EXPECT_TRUE(shadow->mUseCommandBuf);
    EXPECT_EQ(Cam()->CommandBufferCount(), 1);
    EXPECT_EQ(Platform::CommandBuffer::LiveCount(), liveBefore + 1)
        << "one list alive after many switches";
    EXPECT_EQ(Cam()->CullingMask(), 0u);
    EXPECT_EQ(Cam()->ReplacementShader(), nullptr);
    EXPECT_EQ(shadow->mReplaceMat, material) << "the caster material is made once";
    EXPECT_EQ(Draws(), 1);
}

TEST_F(ProjectorShadowTest, MissingPartsAreReportedAndReplaced) {
    Platform::GameObject* bare = Platform::GameObject::Create("Bare");
    // The rig from SetUp is destroyed and a frame run first, so that the messages checked below
    // come from the lone component.
    Platform::Object::Destroy(rig);
    Frames(1);
    auto* lone = bare->AddComponent<ProjectorShadow>();
    // 5 lies below the accepted 16, so the setting goes back to 0, which stands for following the
    // screen; at 540 x 960 that gives 1024.
    lone->mRenderTexSize = 5;
    Frames(1);
    EXPECT_TRUE(log->Contains("no caster shader set"));
    EXPECT_TRUE(log->Contains("has no projector; one is added"));
    EXPECT_TRUE(log->Contains("the projector has no material"));
    EXPECT_TRUE(log->Contains("shadow texture size 5 is not 16..8192; sized to the screen"));
    ASSERT_NE(lone->mProjector.Get(), nullptr);
    EXPECT_EQ(lone->mProjector->GetMaterial()->GetTexture("_ShadowTex"), lone->mShadowRT);
    EXPECT_EQ(lone->mShadowRT->Width(), 1024);
    EXPECT_EQ(lone->mRenderTexSize, 0);
    EXPECT_EQ(lone->replaceshader, Platform::Shader::Find(Platform::Shader::kShadowCaster));
}

// The texture's side follows the screen: about one texel for two of the ground's pixels, from
// the width on tall screens and 9/16 of the height on wide ones, in steps of 64 from 512 to 2048.
TEST(ProjectorShadowSizeTest, TheTextureIsSizedToTheScreen) {
    struct Case {
        int width, height, side;
    };
    const Case cases[] = {
        {540, 960, 1024},   {720, 1600, 1408},  {1080, 2400, 2048}, {1280, 720, 768},
        {1920, 1080, 1152}, {360, 640, 704},    {100, 100, 512},    {0, 0, 512},
        {-5, 960, 512},     {8000, 8000, 2048}, {960, 540, 576},
    };
    // The orientation matters: 540 x 960 counts its width of 540 and gives 1024, while 960 x 540
    // counts 9/16 of 540, about 304, and gives 576. Empty and negative sizes fall to the lower
    // bound of 512, and 8000 x 8000 is held at 2048.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(ProjectorShadow::ShadowTexSizeFor(c.width, c.height), c.side);
    }
}

// A new screen size brings a texture of the new side in the next frame, on the projector and
// the camera alike; a side fixed by the setting stays.
TEST_F(ProjectorShadowTest, TheTextureFollowsTheScreenUnlessItsSizeIsSet) {
    Frames(1);
    // Holding the old texture keeps its address in use, so the later check for a different pointer
    // cannot be fooled by a new texture placed at the same spot.
    const std::shared_ptr<Platform::RenderTexture> first = shadow->mShadowRT;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 1024);
    Frames(1);
    EXPECT_EQ(shadow->mShadowRT, first) << "the same screen keeps its texture";

    Platform::Screen::SetSize(720, 1600);
    Frames(1);
    ASSERT_NE(shadow->mShadowRT, first);
    EXPECT_EQ(shadow->mShadowRT->Width(), 1408);
    EXPECT_EQ(shadow->mShadowRT->Height(), 1408);
    EXPECT_EQ(shadow->mShadowRT->mName, "ShadowRT");
    EXPECT_EQ(projector->GetMaterial()->GetTexture("_ShadowTex"), shadow->mShadowRT);
    EXPECT_EQ(Cam()->TargetTexture(), shadow->mShadowRT);
    EXPECT_EQ(Cam()->PixelViewport().mWidth, 1408.f);

    // 300 is neither a multiple of 64 nor as large as 512: those steps and bounds apply to sizes
    // taken from the screen, while a set size is used as it is.
    shadow->mRenderTexSize = 300;
    Frames(1);
    EXPECT_EQ(shadow->mShadowRT->Width(), 300);
    // The screen would call for 1024 here, so a texture that still followed it would show at once.
    Platform::Screen::SetSize(540, 960);
    Frames(1);
    EXPECT_EQ(shadow->mShadowRT->Width(), 300) << "a set size does not follow the screen";
}

TEST(RenderVisTest, HeadlessCastersAreNeverSeen) {
    Platform::GameObject* go = Platform::GameObject::Create("Unit");
    Platform::GameObject::Create("Model", &go->transform())->AddComponent<Platform::MeshRenderer>();
    auto* marker = go->AddComponent<RenderVis>();
    // Called directly because this test has no fixture and runs no frames.
    marker->Update();
    EXPECT_FALSE(marker->IsVisible());
    int renderers = 0;
    // Being unseen does not empty the walk: the renderer is visited although IsVisible is false,
    // so casters outside the view can still be listed.
    marker->ForEachRenderer([&renderers](Platform::MeshRenderer&) { ++renderers; });
    EXPECT_EQ(renderers, 1);
    Platform::Scene::Active().Clear();
}

// The marker keeps its list of renderers between frames; every change under it must show.
TEST(RenderVisTest, RenderersFollowChangesUnderTheMarker) {
    Platform::GameObject* unit = Platform::GameObject::Create("Unit");
    auto* marker = unit->AddComponent<RenderVis>();
    Platform::GameObject* body = Platform::GameObject::Create("Body", &unit->transform());
    auto* first = body->AddComponent<Platform::MeshRenderer>();
    auto count = [marker] {
        int n = 0;
        marker->ForEachRenderer([&n](Platform::MeshRenderer&) { ++n; });
        return n;
    };
    EXPECT_EQ(count(), 1);
    // The hierarchy stays the same here, so a kept list that watched only parents and children
    // would miss the new component.
    body->AddComponent<Platform::MeshRenderer>();  // on an object already under the marker
    EXPECT_EQ(count(), 2);
    first->SetEnabled(false);
    EXPECT_EQ(count(), 1);
    body->SetActive(false);
    EXPECT_EQ(count(), 0);
    body->SetActive(true);
    Platform::GameObject* elsewhere = Platform::GameObject::Create("Elsewhere");
    body->transform().SetParent(&elsewhere->transform());
    EXPECT_EQ(count(), 0) << "moved out from under the marker";
    body->transform().SetParent(&unit->transform());
    // One and not two, because the first renderer is still disabled from above; coming back under
    // the marker does not switch it on.
    EXPECT_EQ(count(), 1);
    // Without a fixture nothing else removes these objects, and they would remain in the active
    // scene for the next test.
    Platform::Scene::Active().Clear();
}

}  // namespace
}  // namespace PylonTest

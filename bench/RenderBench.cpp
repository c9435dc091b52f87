// Cost of one battle-like frame through the software GL stack: ~66 lit meshes (floor, slots,
// heroes, enemies, props), ~40 UI rectangles and 10 text lines at 540x960. And the game's own
// fight scene through the render system (the arena template with its ground shadow, the unit
// templates, the scene's camera and light, a HUD), with the shadow on and off.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/floor/CameraMgr.h"
#include "content/Content.h"
#include "content/GameScene.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "presentation/ObjectPool.h"
#include "presentation/ProjectorShadow.h"

using namespace Platform;

namespace {

struct RenderRig {
    std::unique_ptr<Window> mWindow;
    Renderer mRenderer;
    bool mReady = false;

    RenderRig() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        WindowSettings settings;
        settings.mHidden = true;
        mWindow = Window::Create(settings);
        mReady = mWindow != nullptr && mRenderer.Init();
    }
};

RenderRig& Rig() {
    static RenderRig rig;
    return rig;
}

Matrix4 BattleCamera() {
    Quaternion rot = Quaternion::Euler(45, 0, 0);
    Vector3 eye = Vector3{0, 0, 0} - rot * Vector3::Forward() * 16.f;
    return Matrix4::Perspective(60.f, 540.f / 960.f, 0.3f, 100.f) * Matrix4::View(eye, rot);
}

void DrawScene(Renderer& r) {
    r.BeginScenePass(BattleCamera());
    r.DrawMesh(MeshShape::Plane, Matrix4::TRS({0, 0, 0}, Quaternion::Identity(), {1.2f, 1, 2}),
               {0.4f, 0.6f, 0.3f, 1});
    for (int i = 0; i < 15; ++i) {  // slots
        Vector3 at{static_cast<float>(i % 5) * 1.6f - 3.2f, 0.05f,
                   static_cast<float>(i / 5) * 1.6f - 6.f};
        r.DrawMesh(MeshShape::Box, Matrix4::TRS(at, Quaternion::Identity(), {1.4f, 0.1f, 1.4f}),
                   {0.5f, 0.5f, 0.55f, 1});
    }
    for (int i = 0; i < 15; ++i) {  // heroes: body and head
        Vector3 at{static_cast<float>(i % 5) * 1.6f - 3.2f, 0.6f,
                   static_cast<float>(i / 5) * 1.6f - 6.f};
        r.DrawMesh(MeshShape::Capsule, Matrix4::TRS(at, Quaternion::Identity(), {0.6f, 0.5f, 0.6f}),
                   {0.2f, 0.4f, 0.9f, 1});
        r.DrawMesh(
            MeshShape::Sphere,
            Matrix4::TRS(at + Vector3{0, 0.7f, 0}, Quaternion::Identity(), {0.4f, 0.4f, 0.4f}),
            {0.9f, 0.8f, 0.6f, 1});
    }
    for (int i = 0; i < 18; ++i) {  // enemies
        Vector3 at{static_cast<float>(i % 6) * 1.2f - 3.f, 0.5f,
                   static_cast<float>(i / 6) * 1.4f + 2.f};
        r.DrawMesh(MeshShape::Sphere, Matrix4::TRS(at, Quaternion::Identity(), {0.8f, 0.8f, 0.8f}),
                   {0.8f, 0.2f, 0.2f, 1});
    }
    for (int i = 0; i < 3; ++i) {  // props
        Vector3 at{static_cast<float>(i) * 3.f - 3.f, 1.f, 8.f};
        r.DrawMesh(MeshShape::Cylinder, Matrix4::TRS(at, Quaternion::Identity(), {0.5f, 1, 0.5f}),
                   {0.6f, 0.5f, 0.4f, 1});
    }
    r.EndScenePass();  // 1 + 15 + 30 + 18 + 3 = 67 meshes
}

void DrawHud(Renderer& r) {
    r.BeginUiPass();
    for (int i = 0; i < 40; ++i) {
        UiQuad quad;
        quad.mRect = {static_cast<float>(i % 5) * 106 + 5, static_cast<float>(i / 5) * 30 + 20, 100,
                      24};
        quad.mColor = {0.1f, 0.1f, 0.1f, 0.6f};
        if (i % 10 == 0) {
            quad.mFill = FillMethod::Radial360;
            quad.mFillAmount = 0.6f;
        }
        r.DrawQuad(quad);
    }
    for (int i = 0; i < 10; ++i) {
        TextDraw text;
        text.mText = i % 2 == 0 ? "金币 12.5K" : "Level " + std::to_string(i * 7);
        text.mRect = {10, 600 + static_cast<float>(i) * 32, 520, 32};
        text.mSize = 24;
        text.mAlign = static_cast<TextAlign>(i % 3);
        r.DrawText(text);
    }
    r.EndUiPass();
}

template <class F>
void RunFrames(benchmark::State& state, F draw) {
    RenderRig& rig = Rig();
    if (!rig.mReady) {
        state.SkipWithError("no GL context");
        return;
    }
    Renderer& r = rig.mRenderer;
    for (auto _ : state) {
        r.BeginFrame(540, 960, {0.2f, 0.3f, 0.4f, 1});
        draw(r);
        r.EndFrame();
        r.Finish();
    }
    state.counters["draw_calls"] = r.DrawCallsLastFrame();
}

void BM_RenderBattleFrame(benchmark::State& state) {
    RunFrames(state, [](Renderer& r) {
        DrawScene(r);
        DrawHud(r);
    });
}

void BM_RenderSceneOnly(benchmark::State& state) {
    RunFrames(state, DrawScene);
}

void BM_RenderHudOnly(benchmark::State& state) {
    RunFrames(state, DrawHud);
}

// The fight as the game draws it: 15 heroes on their slots and 25 enemies on the spawn
// points of the first arena, seen by the game camera, with the HUD's rectangles and texts.
void BuildFightScene() {
    Scene::Active().Clear();
    Screen::SetSize(540, 960);
    Pylon::Content::RegisterAll();
    Tandem::ObjectPool::DestroyInstance();
    Tandem::ObjectPool::Instance().Init();
    Pylon::GameScene::Build();
    Pylon::CameraMgr::Instance()->Init();
    GameObject* arena =
        Tandem::ObjectPool::Instance().Get("Pylon/Floor", "Arena_Meadow", nullptr, true);
    std::vector<Transform*> slots;
    for (Transform* t : arena->transform().Find("Slots")->Children()) slots.push_back(t);
    // Every unit shows its hit-point bar, as in a fight.
    auto showBar = [](GameObject* unit) {
        if (Transform* bar = unit ? unit->transform().Find("HPBar") : nullptr)
            bar->gameObject().SetActive(true);
    };
    for (int i = 0; i < 15; ++i) {
        const std::string name = "Hero_" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1);
        showBar(Tandem::ObjectPool::Instance().Get("Pylon/Hero", name,
                                                   slots[static_cast<size_t>(i)], true));
    }
    Transform* poses = arena->transform().Find("EnemyPoses");
    for (int i = 0; i < poses->ChildCount(); ++i)
        showBar(Tandem::ObjectPool::Instance().Get(
            "Pylon/Enemy", "Enemy_0" + std::to_string(1 + i % 9), poses->GetChild(i), true));
    Canvas* hud = UiFactory::CreateCanvas("Hud", 0);
    for (int i = 0; i < 20; ++i) {
        UiImage* image =
            UiFactory::CreateImage("Box", &hud->transform(), {0.1f, 0.12f, 0.2f, 0.9f});
        image->GetRectTransform()->SetLayout(
            {0, 1}, {0, 1}, {0, 1}, {100, 40},
            {5.f + static_cast<float>(i % 5) * 106, -10.f - static_cast<float>(i / 5) * 46});
    }
    for (int i = 0; i < 6; ++i) {
        Text* text = UiFactory::CreateText("Label", &hud->transform(),
                                           i % 2 ? "LEVEL 12" : "Coins 12.5K", 26);
        text->GetRectTransform()->SetLayout(
            {0, 0}, {0, 0}, {0, 0}, {260, 40},
            {10.f + static_cast<float>(i % 2) * 270, 20.f + static_cast<float>(i / 2) * 44});
    }
}

void BM_RenderFightScene(benchmark::State& state) {
    RenderRig& rig = Rig();
    if (!rig.mReady) {
        state.SkipWithError("no GL context");
        return;
    }
    RenderSystem::Get().SetRenderer(&rig.mRenderer);
    BuildFightScene();
    const bool shadow = state.range(0) != 0;
    if (state.range(1) > 0 && Tandem::ProjectorShadow::HasInstance())
        Tandem::ProjectorShadow::Instance()->mRenderTexSize = static_cast<int>(state.range(1));
    for (int i = 0; i < 3; ++i) {  // components start; the shadow rig makes its texture
        Application::Get().Frame(1.f / 60.f);
        if (Tandem::ProjectorShadow::HasInstance())
            Tandem::ProjectorShadow::Instance()->UseShadow = shadow;
        RenderSystem::Get().Render();
    }
    for (auto _ : state) {
        Application::Get().Frame(1.f / 60.f);
        RenderSystem::Get().Render();
        rig.mRenderer.Finish();
    }
    state.counters["draw_calls"] = rig.mRenderer.DrawCallsLastFrame();
    state.counters["triangles"] = static_cast<double>(rig.mRenderer.TrianglesLastFrame());
    state.counters["shadow"] =
        Tandem::ProjectorShadow::HasInstance() && Tandem::ProjectorShadow::Instance()->UseShadow
            ? 1
            : 0;
    Scene::Active().Clear();
    Tandem::ObjectPool::DestroyInstance();
    RenderSystem::Get().Reset();
}

}  // namespace

// Arguments: shadow on (1) or off (0); the shadow texture's size (0: the arena's own).
BENCHMARK(BM_RenderFightScene)
    ->Args({1, 0})
    ->Args({1, 1024})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RenderBattleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderSceneOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderHudOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

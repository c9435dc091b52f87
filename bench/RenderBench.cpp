// Cost of one battle-like frame through the software GL stack: ~66 lit meshes (floor, slots,
// heroes, enemies, props), ~40 UI rectangles and 10 text lines at 540x960. The game's own
// fight scene through the render system (the arena template with its ground shadow, the unit
// templates, the scene's camera and light, a HUD), with the shadow on and off. And the game
// itself as a player sees a fight: the launcher, its windows and HUD, the built-in player.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/AutoPlayer.h"
#include "battle/GameLaunch.h"
#include "battle/floor/CameraMgr.h"
#include "content/Content.h"
#include "content/GameScene.h"
#include "core/CoDelegator.h"
#include "core/EventManager.h"
#include "core/GlobalState.h"
#include "core/Init.h"
#include "core/Simulation.h"
#include "platform/Application.h"
#include "platform/AudioDevice.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/InputScript.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/PlatformState.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Script.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/WallClock.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/services/Services.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "presentation/DebugMgr.h"
#include "presentation/ObjectPool.h"
#include "presentation/ProjectorShadow.h"

using namespace Platform;

namespace {

// The window and renderer shared by all benchmarks of this binary that draw. Members are destroyed
// in reverse order of declaration, so mRenderer goes before mWindow; keep that order, or the
// renderer would outlive the window it was set up with.
struct RenderRig {
    std::unique_ptr<Window> mWindow;
    Renderer mRenderer;
    bool mReady = false;

    RenderRig() {
        // The last argument 0 keeps a value that is already set, so the caller's environment can
        // choose another video driver or a hardware GL. Both must be set before the window is
        // created, as the libraries read them while starting up.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        WindowSettings settings;
        settings.mHidden = true;
        mWindow = Window::Create(settings);
        // The renderer is initialised only when there is a window. On either failure mReady stays
        // false and the benchmarks report an error instead of drawing.
        mReady = mWindow != nullptr && mRenderer.Init();
    }
};

// Built at the first call and kept until the process ends, so the setup is paid once and falls
// outside the timed loops. A failed setup is not tried again.
RenderRig& Rig() {
    static RenderRig rig;
    return rig;
}

Matrix4 BattleCamera() {
    Quaternion rot = Quaternion::Euler(45, 0, 0);
    // The eye sits 16 units behind the origin along the view direction, which keeps the origin in
    // the centre of the picture whatever the rotation.
    Vector3 eye = Vector3{0, 0, 0} - rot * Vector3::Forward() * 16.f;
    // The aspect ratio repeats the 540 x 960 that RunFrames passes to BeginFrame; change the two
    // together, or the picture is stretched.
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

// Times draw between BeginFrame and EndFrame. It has to open and close its own passes, as
// DrawScene and DrawHud do.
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
        // GL may merely queue commands when they are issued, so the wait belongs inside the loop:
        // it charges the drawing to the frame that asked for it.
        r.Finish();
    }
    state.counters["draw_calls"] = r.DrawCallsLastFrame();
}

void BM_RenderBattleFrame(benchmark::State& state) {
    RunFrames(state, [](Renderer& r) {
        // The scene goes first so that the HUD lies over it.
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

// The game as `pylon --headless` plays it, in this process: a store in a fresh data folder, the
// assets, the services' stand-ins, the launcher, and the built-in player or a script of input
// lines, with the game clock of a headless run. Play runs without drawing; the render system
// then draws into the rig's window.
class GameRun {
public:
    GameRun(uint32_t seed, bool autoplay, std::string_view script) {
        mDir = (std::filesystem::temp_directory_path() /
                ("pylon-render-bench-" + std::to_string(::getpid())))
                   .string();
        std::filesystem::remove_all(mDir);
        std::filesystem::create_directories(mDir);
        Forget();
        Log::SetLevel(LogLevel::Error);
        mOpened = mStore.Open(mDir).Ok();
        Prefs::Use(&mStore);
        Resources::SetRoot(PYLON_ASSETS_DIR);
        Services::Start(mDir, true);
        AudioDevice::Get().Open(true);
        InputScript::RegisterScriptCommands();
        ScriptCommands::Register("debug", [](const std::vector<std::string>& a) {
            std::string label = a.empty() ? "" : a[0];
            for (size_t i = 1; i < a.size(); ++i) label += " " + a[i];
            return Tandem::DebugMgr::Instance()->RunMenu(label) ? std::string()
                                                                : "no debug action " + label;
        });
        Application& app = Application::Get();
        std::string error;
        if (std::optional<Script> lines = Script::Parse(script, ScriptCommands::Names(), error))
            app.SetScript(std::move(*lines));
        else
            mOpened = false;
        app.SetFrameTime(1.f / 60.f);
        Screen::SetSize(540, 960);
        Input::InstallHook();
        PhysicsSystem::InstallHook();
        app.AddAfterUpdateHook([] { Tandem::CoDelegator::Host().Update(); });
        TweenManager::Install();
        WallClock::StartGameClock(static_cast<double>(WallClock::SecondsOf({2027, 1, 1})));
        Tandem::Init::SetSeed(seed);
        Tandem::Init::OnBeforeSceneLoadRuntimeMethod();
        Pylon::Content::RegisterAll();
        Pylon::GameScene::Build();
        if (autoplay) Pylon::AutoPlayer::Install();
        GameObject::Create("GameLaunch")->AddComponent<Pylon::GameLaunch>();
    }
    ~GameRun() {
        RenderSystem::Get().Reset();
        Scene::Active().Clear();
        AudioDevice::Get().Close();
        Services::Stop();
        Prefs::Use(nullptr);
        mStore.Close();
        Forget();
        std::filesystem::remove_all(mDir);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    bool Opened() const { return mOpened; }

    // Plays until the game clock reaches `seconds`.
    void PlayTo(double seconds) {
        while (Time::UnscaledNow() + 1e-6 < seconds) Frame();
    }
    void Frame() {
        const float dt = Application::Get().FrameTime();
        WallClock::StepGame(dt);
        Application::Get().Frame(dt);
    }

private:
    // The process as fresh: what one run leaves must not reach the next benchmark.
    static void Forget() {
        Tandem::CoDelegator::Host().StopAll();
        PlatformState::Reset();
        Tandem::GlobalState::ForgetAll();
        Tandem::EventManager::Clear();
        Tandem::Simulation::Clear();
    }

    std::string mDir;
    KeyValueStore mStore;
    bool mOpened = false;
};

// The crowded fight: the debug actions raise the level to the first boss floor and fill the 15
// slots with heroes of random levels; "End" and the end window's button bring its ready screen,
// and the fight starts at 4.5 s (the README's boss animation).
constexpr std::string_view kBossScript =
    "at 0.5 debug Up\nat 0.6 debug Up\nat 0.7 debug Up\nat 0.8 debug Up\nat 0.9 debug Up\n"
    "at 1.0 click UIRoot/ModalCanvas/Win_RateWindow/Root/BG/btnNo\n"
    "at 1.2 debug 满级随机-B\nat 1.3 debug 满级随机-B\nat 1.4 debug 满级随机-B\n"
    "at 1.5 debug 满级随机-B\nat 1.6 debug 满级随机-B\nat 1.7 debug 满级随机-B\n"
    "at 2.0 debug End\nat 3.0 click UIRoot/ModalCanvas/Win_EndWindow/Panel/BtnRestart\n"
    "at 3.5 ad complete\nat 4.5 click UIRoot/NormalCanvas/Win_ReadyWindow/BtnFight\n";

// A fight frame of the game at 540x960, drawn with a GL finish: the HUD, the units with their
// health bars and the ground shadow. Argument 0 picks the fight: 0 is `--autoplay --seed 5` at
// 14 s (a few heroes on the second floor), 1 the boss floor's crowd at 5.5 s (seed 1). Argument
// 1: 0 draws that frame again and again; 1 plays on, one game frame and its drawing per
// iteration. A fixed count of iterations, so that every build draws the same frames. With
// PYLON_RENDER_BENCH_SHOTS=DIR the first frame measured is saved there as a PNG.
void BM_RenderGameFight(benchmark::State& state) {
    RenderRig& rig = Rig();
    if (!rig.mReady) {
        state.SkipWithError("no GL context");
        return;
    }
    const bool boss = state.range(0) != 0;
    GameRun run(boss ? 1 : 5, !boss, boss ? kBossScript : std::string_view());
    if (!run.Opened()) {
        state.SkipWithError("the game could not start");
        return;
    }
    run.PlayTo(boss ? 5.5 : 14.0);
    RenderSystem::Get().SetRenderer(&rig.mRenderer);
    for (int i = 0; i < 3; ++i) {  // the shadow's texture and the sprites are made
        run.Frame();
        RenderSystem::Get().Render();
    }
    const bool play = state.range(1) != 0;
    if (const char* dir = std::getenv("PYLON_RENDER_BENCH_SHOTS")) {
        RenderSystem::Get().RequestScreenshot(std::string(dir) + "/fight" +
                                              std::to_string(state.range(0)) + "-" +
                                              std::to_string(state.range(1)) + ".png");
    }
    for (auto _ : state) {
        if (play) run.Frame();
        RenderSystem::Get().Render();
        rig.mRenderer.Finish();
    }
    state.counters["draw_calls"] = rig.mRenderer.DrawCallsLastFrame();
    state.counters["triangles"] = static_cast<double>(rig.mRenderer.TrianglesLastFrame());
    const Tandem::ProjectorShadow* shadow =
        Tandem::ProjectorShadow::HasInstance() ? Tandem::ProjectorShadow::Instance() : nullptr;
    state.counters["shadow_map"] =
        shadow && shadow->UseShadow && shadow->mShadowRT ? shadow->mShadowRT->Width() : 0;
    RenderSystem::Get().SetRenderer(nullptr);
}

}  // namespace

BENCHMARK(BM_RenderGameFight)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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

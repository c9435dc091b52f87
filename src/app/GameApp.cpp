#include "app/GameApp.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>

#include "app/RunRecording.h"
#include "app/SaveCommands.h"
#include "battle/AutoPlayer.h"
#include "battle/GameLaunch.h"
#include "battle/stats/FightStats.h"
#include "content/Content.h"
#include "content/GameScene.h"
#include "core/CoDelegator.h"
#include "core/EventManager.h"
#include "core/GlobalState.h"
#include "core/Init.h"
#include "core/Simulation.h"
#include "core/Toast.h"
#include "persistence/LocalSave.h"
#include "platform/Application.h"
#include "platform/AudioDevice.h"
#include "platform/Input.h"
#include "platform/InputScript.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Script.h"
#include "platform/Time.h"
#include "platform/Version.h"
#include "platform/WallClock.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/replay/Recording.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/services/Services.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/EventSystem.h"
#include "presentation/DebugMgr.h"
#include "presentation/DevMenuView.h"
#include "ui/recovery/SaveSwap.h"
#include "ui/settings/SettingsUi.h"

namespace Pylon {
namespace {

// A signal may arrive in the middle of any instruction, so the handler only stores its number in
// this type, which can be written safely there. RunFrames logs and stops later, from normal code.
volatile std::sig_atomic_t gStopSignal = 0;

// The first day of a headless run's clock on a fresh data folder (local midnight).
constexpr int kFixedClockYear = 2026;

void OnStopSignal(int signal) {
    gStopSignal = signal;
}

// Set when the save was replaced during the run (a restore or an import from the settings):
// the frame loop ends and the game is built again on the replaced save.
bool& RestartAsked() {
    static bool asked = false;
    return asked;
}

// What the player is told once the game is up again on the replaced save.
std::string& SwapNote() {
    static std::string note;
    return note;
}

// The run's window while it is open (not owned), for the script's "close".
Platform::Window*& RunWindow() {
    static Platform::Window* window = nullptr;
    return window;
}

// "close": the window's close button. With a window the request goes through the window
// system's queue, as a click on the button would; a headless run takes the event at once.
std::string CloseCommand(const std::vector<std::string>& args) {
    // A command's result is its error text; an empty string means success.
    if (!args.empty()) return "expects no arguments";
    if (Platform::Window* window = RunWindow()) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        // The event names its window by id, since SDL identifies the target of a window event that
        // way and not by pointer.
        e.window.windowID = SDL_GetWindowID(window->Handle());
        if (SDL_PushEvent(&e) < 0) return std::string("cannot queue the close: ") + SDL_GetError();
        return {};
    }
    Platform::InputEvent e;
    e.mType = Platform::InputEventType::Close;
    Platform::Input::Feed(e);
    return {};
}

std::string ExecutableDir() {
    // On Linux this link points at the running binary. If it can't be read, the assets are looked
    // for under the working directory instead.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

void RegisterScriptCommands() {
    using Args = std::vector<std::string>;
    Platform::ScriptCommands::Register("quit", [](const Args&) {
        Platform::Application::Get().RequestQuit();
        return std::string();
    });
    Platform::ScriptCommands::Register("focus", [](const Args& a) {
        if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return std::string("expects on|off");
        Platform::Application::Get().SetFocus(a[0] == "on");
        return std::string();
    });
    Platform::ScriptCommands::Register("debug", [](const Args& a) {
        if (a.empty()) return std::string("expects a label");
        std::string label = a[0];
        for (size_t i = 1; i < a.size(); ++i) label += " " + a[i];
        if (!Tandem::DebugMgr::Instance()->RunMenu(label))
            return "no debug action \"" + label + "\"";
        return std::string();
    });
    Platform::ScriptCommands::Register("close", CloseCommand);
    Platform::ScriptCommands::Register("clock", [](const Args& a) {
        double seconds = 0;
        if (a.size() != 1 || a[0].empty() || a[0][0] != '+' ||
            std::sscanf(a[0].c_str() + 1, "%lf", &seconds) != 1 || !(seconds >= 0)) {
            return std::string("expects +SECONDS");
        }
        Platform::WallClock::Advance(seconds);
        return std::string();
    });
}

bool PrepareDataDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // An existing folder is no error for create_directories; the second test catches a path that
    // exists but is something else, and then ec may hold no message to print.
    if (ec || !std::filesystem::is_directory(dir)) {
        std::fprintf(stderr, "pylon: cannot use the data folder \"%s\": %s\n", dir.c_str(),
                     ec ? ec.message().c_str() : "not a folder");
        return false;
    }
    return true;
}

// How to run where there is no screen; ends the one-line message about a missing display.
constexpr const char* kNoDisplayHelp =
    "run with --headless, or under a virtual display: xvfb-run -a pylon\n";

// Whether SDL_VIDEODRIVER names a driver that shows nothing: a run that wants exactly that
// (screenshots of a windowed run without a display).
bool InvisibleDriverAsked() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && Platform::Window::IsInvisibleDriver(asked);
}

// The window and renderer of a run that draws (a window, or a hidden one for screenshots).
struct Display {
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<Platform::Renderer> renderer;

    bool Open(const CommandLine& cl) {
        Platform::WindowSettings settings;
        settings.mHidden = cl.headless;
        settings.mWidth = cl.windowWidth;
        settings.mHeight = cl.windowHeight;
        settings.mFullscreen = cl.fullscreen && !cl.headless;
        std::string error;
        window = Platform::Window::Create(settings, &error);
        if (!window) {
            std::fprintf(stderr, "pylon: cannot open a window: %s\n", error.c_str());
            if (!cl.headless) std::fputs(kNoDisplayHelp, stderr);
            return false;
        }
        // Without a display SDL falls back to a driver that shows nothing: a windowed run
        // would then play unseen for ever. Only a run that asked for it goes on.
        if (!cl.headless && Platform::Window::IsInvisibleDriver(window->VideoDriver()) &&
            !InvisibleDriverAsked()) {
            std::fprintf(stderr, "pylon: no display found (video driver \"%s\"); %s",
                         window->VideoDriver().c_str(), kNoDisplayHelp);
            window.reset();
            return false;
        }
        renderer = std::make_unique<Platform::Renderer>();
        if (!renderer->Init(&error)) {
            std::fprintf(stderr, "pylon: cannot start the renderer: %s\n", error.c_str());
            renderer.reset();
            window.reset();
            return false;
        }
        Platform::Screen::SetSize(window->DrawableWidth(), window->DrawableHeight());
        Platform::RenderSystem::Install(*renderer, window.get());
        RunWindow() = window.get();
        // A shown desktop window can switch to fullscreen (the player's window mode setting).
        if (!cl.headless) {
            Platform::Window* w = window.get();
            Platform::Screen::SetFullscreenSwitch([w](bool on) { return w->SetFullscreen(on); });
        }
        return true;
    }
    void Close() {
        Platform::Screen::SetFullscreenSwitch(nullptr);
        RunWindow() = nullptr;
        Platform::RenderSystem::Get().SetRenderer(nullptr);
        renderer.reset();
        window.reset();
    }
};

// Where a run's frames come from and go to besides the game: a replay's frame times, and the
// recording being written. The frame under way is `frame` (from 0).
struct FrameLog {
    const Platform::Recording* replay = nullptr;
    Platform::RecordingWriter* recorder = nullptr;
    int64_t frame = 0;
};

// Runs frames until the command line's limit, a quit request or a stop signal. A windowed run
// uses real frame times at up to 60 frames a second; a headless run the fixed frame time, or
// the replay's.
void RunFrames(const CommandLine& cl, bool realTime, FrameLog& log) {
    using Clock = std::chrono::steady_clock;
    Platform::Application& app = Platform::Application::Get();
    int64_t& frames = log.frame;
    bool shotRequested = false;  // the screenshot of the run has been asked for
    auto last = Clock::now();
    for (;;) {
        if (gStopSignal != 0) {
            Platform::Log::Info("Stopping on signal {0}", static_cast<int>(gStopSignal));
            break;
        }
        if (cl.frames && frames >= *cl.frames) break;
        if (cl.seconds && Platform::Time::UnscaledSeconds() + 1e-6 >= *cl.seconds) break;
        // The last frame of a --seconds run is the one after which the next would pass the
        // limit (a headless run knows its frame time; a windowed one takes a 60th).
        const double nextDt = realTime ? 1.0 / 60.0 : static_cast<double>(app.FrameTime());
        bool lastFrame =
            (cl.frames && frames + 1 == *cl.frames) ||
            (cl.seconds && Platform::Time::UnscaledSeconds() + nextDt + 1e-6 >= *cl.seconds);
        if (!cl.screenshot.empty() && (cl.atFrame ? frames == *cl.atFrame : lastFrame)) {
            Platform::RenderSystem::Get().RequestScreenshot(cl.screenshot);
            shotRequested = true;
        }
        if (realTime) {
            auto now = Clock::now();
            float dt = std::chrono::duration<float>(now - last).count();
            last = now;
            if (log.recorder) log.recorder->BeginFrame(dt);
            Platform::WallClock::StepGame(dt);
            app.Frame(dt);
            auto spent = Clock::now() - now;
            auto budget = std::chrono::microseconds(16667);
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        } else {
            const float dt =
                log.replay ? log.replay->frames[static_cast<size_t>(frames)].dt : app.FrameTime();
            if (log.recorder) log.recorder->BeginFrame(dt);
            Platform::WallClock::StepGame(dt);
            app.Frame(dt);
        }
        ++frames;
        if (app.QuitRequested() || RestartAsked()) break;
    }
    // A run that stopped before its predicted last frame (a slow windowed frame, --seconds 0)
    // still writes the screenshot it was asked for: one more frame draws it.
    if (!cl.screenshot.empty() && !cl.atFrame && !shotRequested && gStopSignal == 0 &&
        !app.QuitRequested() && !RestartAsked()) {
        Platform::RenderSystem::Get().RequestScreenshot(cl.screenshot);
        app.Frame();
    }
}

// The replay's input: each frame's window events go in through the input hook; its script
// lines run after it, where a script's lines run. A "close" came back as a window event and a
// screenshot needs a window: both are left out.
void InstallReplayInput(const FrameLog& log) {
    auto frameOf = [&log]() -> const Platform::Recording::Frame& {
        return log.replay->frames[static_cast<size_t>(log.frame)];
    };
    Platform::Input::InstallHook([frameOf] { return frameOf().events; });
    Platform::Application::Get().AddInputHook([frameOf] {
        for (const Platform::Script::Line& line : frameOf().lines) {
            if (line.command != "close" && line.command != "screenshot") {
                Platform::ScriptCommands::Run(line);
            }
        }
    });
}

// The paths the command line names must be what they claim before anything starts: a bad
// value exits with code 2, as for any bad option.
bool CheckPaths(const CommandLine& cl) {
    std::error_code ec;
    if (!cl.assetsDir.empty() && !std::filesystem::is_directory(cl.assetsDir, ec)) {
        std::fprintf(stderr, "pylon: --assets \"%s\" is not a folder\n", cl.assetsDir.c_str());
        return false;
    }
    if (!cl.script.empty() && !std::filesystem::is_regular_file(cl.script, ec)) {
        std::fprintf(stderr, "pylon: --script \"%s\" is not a file\n", cl.script.c_str());
        return false;
    }
    return true;
}

// Saving trouble reaches the player as a toast; the store has already logged it.
void ShowSaveTrouble(Platform::KeyValueStore& store) {
    store.SetTroubleListener([](bool failing, const std::string&) {
        Tandem::Toast::Show(failing ? "Saving failed: your progress is kept and saving is retried"
                                    : "Saving works again");
    });
}

// An exit that leaves changes unsaved is a failure: exit code 1, saying how much is lost.
int UnsavedExitCode(const Platform::KeyValueStore& store) {
    if (!store.HasPendingWrites()) return 0;
    const double since = Platform::Time::UnscaledNow() - store.LastGoodSaveTime();
    std::string message = fmt::format(
        "{0} changed values could not be saved: {1:.0f} s of play since the last good save are "
        "lost",
        store.PendingCount(), since);
    Platform::Log::Error("{0}", message);
    std::fprintf(stderr, "pylon: %s\n", message.c_str());
    return 1;
}

// A copy of the save as it was left, before this run writes anything; named "version" when
// this build is another version than the one that wrote it. A save that could not be read
// (set aside, fresh start) has nothing to copy: the player is told where the backups are.
// The wall clock of a headless run given no --clock-start: the save's last recorded time, or a
// fixed day for a fresh data folder. Either way two runs from the same save repeat exactly, and
// a continued save neither sees its clock go back nor earns offline time it never spent away.
double DefaultGameClockStart() {
    const auto fixedDay = Platform::WallClock::Date{kFixedClockYear, 1, 1};
    const int64_t fixed = Platform::WallClock::SecondsOf(fixedDay);
    const int64_t saved = Tandem::LocalSave::GetLong("Global_LastTime", 0);
    return static_cast<double>(std::max(fixed, saved));
}

void BackupAtStart(Platform::KeyValueStore& store, Tandem::BackupMgr& backups,
                   const Platform::StoreOpenResult& opened) {
    if (opened.mStatus == Platform::StoreOpenStatus::Recovered) {
        const std::vector<Tandem::BackupInfo> list = backups.List();
        if (list.empty()) return;
        Platform::Log::Warning(
            "The save could not be read; {0} backups are kept in {1}: --recover lists them, "
            "--restore NAME brings one back",
            list.size(), backups.Folder());
        for (size_t i = 0; i < list.size() && i < 3; ++i) {
            Platform::Log::Warning("  {0}  {1}", list[i].mName,
                                   Tandem::BackupMgr::Describe(list[i].mPreview));
        }
        return;
    }
    if (store.Count() == 0) return;
    const std::string stored = store.GetString("Game_Version");
    std::string error;
    backups.Create(store, !stored.empty() && stored != Platform::kAppVersion ? "version" : "start",
                   error);
}

// The save was replaced under the running game: from now on its managers write into a copy
// that nobody reads, so that nothing of the old progress reaches the replaced save, and the
// frame loop ends to build the game again.
void InstallSaveSwap(Platform::KeyValueStore& store, Platform::KeyValueStore& scratch) {
    Tandem::SaveSwap::SetHandler([&store, &scratch](const std::string& what,
                                                    const std::string& note) {
        Platform::Log::Warning("The save was replaced by {0}: the game starts again on it", what);
        SwapNote() = note;
        scratch.ReplaceAll(store.Items());
        Platform::Prefs::Use(&scratch);
        RestartAsked() = true;
    });
}

// Takes the game down to what the app set up (the window, the store, the frame hooks, the
// script and the clocks stay): its objects, singletons, routines, listeners, scheduled calls,
// tweens and bodies. Whatever is written meanwhile goes to the scratch copy.
void DropGame() {
    Tandem::CoDelegator::Host().StopAll();
    Tandem::SettingsUi::Uninstall();
    Platform::Scene::Active().Clear();
    Platform::TweenManager::Get().Reset();
    Platform::PhysicsSystem::Get().Reset();
    Platform::EventSystem::Get().Reset();
    Tandem::GlobalState::ForgetAll();
    Tandem::EventManager::Clear();
    Tandem::Simulation::Clear();
}

}  // namespace

int GameApp::Run(const CommandLine& given) {
    if (given.replay.empty()) return Run(given, nullptr);
    std::string error;
    std::optional<Platform::Recording> replay = Platform::Recording::Load(given.replay, error);
    std::optional<CommandLine> cl;
    if (replay) cl = RunRecording::ReplayCommandLine(given, *replay, error);
    if (!replay || !cl) {
        std::fprintf(stderr, "pylon: bad recording %s: %s\n", given.replay.c_str(), error.c_str());
        return 2;
    }
    return Run(*cl, &*replay);
}

int GameApp::Run(const CommandLine& cl, const Platform::Recording* replay) {
    if (!CheckPaths(cl)) return 2;
    Platform::Log::SetLevel(cl.logLevel);
    Platform::Log::AddSink(std::make_shared<Platform::ConsoleSink>());

    std::string dataDir = cl.dataDir.empty() ? CommandLine::DefaultDataDir() : cl.dataDir;
    if (!PrepareDataDir(dataDir)) return 1;
    std::string error;
    if (replay && !RunRecording::PlantSave(dataDir, replay->save, error)) {
        std::fprintf(stderr, "pylon: %s\n", error.c_str());
        return 1;
    }
    const std::string startSave = RunRecording::ReadSave(dataDir);
    auto fileSink = std::make_shared<Platform::FileSink>(dataDir + "/pylon.log");
    if (fileSink->IsOpen()) Platform::Log::AddSink(fileSink);

    Platform::KeyValueStore store;
    Platform::StoreOpenResult opened = store.Open(dataDir);
    if (!opened.Ok()) {
        std::fprintf(stderr, "pylon: %s\n", opened.mMessage.c_str());
        return 1;
    }
    Platform::Prefs::Use(&store);
    ShowSaveTrouble(store);
    Tandem::BackupMgr backups(dataDir);
    if (SaveCommands::Wanted(cl)) {
        const int code = SaveCommands::Run(cl, store, backups);
        Platform::Prefs::Use(nullptr);
        store.Close();
        Platform::Log::Flush();
        return code;
    }
    BackupAtStart(store, backups, opened);

    Platform::Resources::SetRoot(cl.assetsDir.empty() ? ExecutableDir() + "/assets" : cl.assetsDir);

    Platform::Services::Start(dataDir, cl.ads != "unavailable");
    Platform::AudioDevice::Get().Open(cl.headless);
    RegisterScriptCommands();
    Platform::InputScript::RegisterScriptCommands();
    Platform::Application& app = Platform::Application::Get();
    app.SetFrameTime(cl.dt);
    if (!cl.script.empty()) {
        auto script = Platform::Script::Load(cl.script, Platform::ScriptCommands::Names(), error);
        if (!script) {
            std::fprintf(stderr, "pylon: bad script %s\n", error.c_str());
            Platform::Services::Stop();
            Platform::Prefs::Use(nullptr);
            return 2;
        }
        app.SetScript(std::move(*script));
    }
    // A run draws when it has a window, or headless when it must write a screenshot.
    bool draws = !cl.headless || !cl.screenshot.empty();
    app.SetDrawsFrames(draws);
    Display display;
    // A run that does not draw still lays out for the window's shape.
    Platform::Screen::SetSize(cl.windowWidth, cl.windowHeight);
    if (draws && !display.Open(cl)) {
        Platform::Services::Stop();
        Platform::Prefs::Use(nullptr);
        return 1;
    }
    // A recorded run's wall clock runs with its frames too, so that the replay's repeats it.
    FrameLog frameLog;
    frameLog.replay = replay;
    Platform::RecordingWriter recorder;
    const std::string recordPath = RunRecording::RecordPath(cl, dataDir);
    std::optional<double> clockStart = cl.clockStart;
    if (cl.headless && !clockStart) {
        clockStart = DefaultGameClockStart();
    } else if (!recordPath.empty() && !clockStart) {
        // A recorded window run starts from the device's time; the recording keeps it.
        clockStart = static_cast<double>(Platform::WallClock::DeviceTicks() /
                                         Platform::WallClock::kTicksPerSecond);
    }
    if (replay) {
        Platform::Screen::SetSize(replay->width, replay->height);
        InstallReplayInput(frameLog);
    } else if (display.window) {
        Platform::Input::InstallHook([&display, &recorder] {
            std::vector<Platform::InputEvent> events = display.window->PollEvents();
            for (const Platform::InputEvent& e : events) recorder.Event(e);
            return events;
        });
    } else {
        Platform::Input::InstallHook();
    }
    if (!recordPath.empty()) {
        Platform::Recording start;
        start.version = Platform::kAppVersion;
        start.clockStart = *clockStart;
        start.width = Platform::Screen::Width();
        start.height = Platform::Screen::Height();
        start.args = RunRecording::RecordedArgs(cl);
        start.save = startSave;
        if (!recorder.Open(recordPath, start)) {
            std::fprintf(stderr, "pylon: cannot write the recording \"%s\"\n", recordPath.c_str());
            display.Close();
            Platform::Services::Stop();
            Platform::Prefs::Use(nullptr);
            return 1;
        }
        Platform::ScriptCommands::SetObserver(
            [&recorder](const Platform::Script::Line& line) { recorder.Line(line); });
        frameLog.recorder = &recorder;
    }
    Platform::PhysicsSystem::InstallHook();
    app.AddAfterUpdateHook([] { Tandem::CoDelegator::Host().Update(); });
    Platform::TweenManager::Install();
    app.AddEndOfFrameHook([&store, &backups] {
        store.Tick(Platform::Time::UnscaledNow());
        backups.Tick(store, Platform::Time::UnscaledNow());
    });

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    // A headless run's wall clock runs with the game, so that its times repeat.
    if (clockStart) Platform::WallClock::StartGameClock(*clockStart);
    if (cl.seed) Tandem::Init::SetSeed(*cl.seed);
    const std::string reportDir = cl.report.empty() ? dataDir + "/reports" : cl.report;
    auto report = [&] {
        recorder.Flush();
        store.Save();
        std::string failure;
        std::string path = RunRecording::WriteReport(reportDir, recorder.Path(), dataDir, failure);
        if (path.empty()) {
            Platform::Log::Error("Report not written: {0}", failure);
        } else {
            Platform::Log::Info("Report written to {0}", path);
        }
    };
    // The game on the store: built at start, and again whenever the save is replaced during
    // the run. The statistics file goes on across a rebuild, so its rows cover the whole run.
    auto buildGame = [&](bool first) {
        Tandem::Init::OnBeforeSceneLoadRuntimeMethod();
        Content::RegisterAll();
        GameScene::Build();
        if (cl.autoplay)
            AutoPlayer::Install(AutoPlayPolicyOf(cl.policy).value_or(AutoPlayPolicy::Default));
        if (!cl.stats.empty() && !FightStats::Install(cl.stats, error, !first)) return false;
        // The first scene: the launcher's object, which the engine would load.
        GameLaunch* launch = Platform::GameObject::Create("GameLaunch")->AddComponent<GameLaunch>();
        launch->mExtraFeatures = cl.features;
        if (!first) launch->mStartNote = SwapNote();
        // A save that could not be read, or --recover, in a window: the player chooses first.
        if (first && !cl.headless &&
            (opened.mStatus == Platform::StoreOpenStatus::Recovered || cl.recover)) {
            launch->mRecovery = Tandem::Launch::RecoveryStart{
                opened.mStatus == Platform::StoreOpenStatus::Recovered, opened.mSetAsidePath};
        }
        // A developer run offers the debug menu on screen and its keys; players never see it.
        if (cl.dev) Tandem::DevMenuView::Install();
        if (cl.dev) Tandem::DebugMgr::Instance()->AddDebugMenu("Report", report);
        return true;
    };
    if (!buildGame(true)) {
        std::fprintf(stderr, "pylon: %s\n", error.c_str());
        display.Close();
        Platform::Services::Stop();
        Platform::Prefs::Use(nullptr);
        return 1;
    }
    Platform::KeyValueStore scratch;  // memory only: where a replaced save's old game writes
    InstallSaveSwap(store, scratch);

    RunFrames(cl, !cl.headless, frameLog);
    while (RestartAsked() && gStopSignal == 0 && !app.QuitRequested()) {
        RestartAsked() = false;
        DropGame();
        Platform::Prefs::Use(&store);
        Platform::Log::Info("The game starts again on the replaced save");
        buildGame(false);
        RunFrames(cl, !cl.headless, frameLog);
    }
    Tandem::SaveSwap::SetHandler(nullptr);
    // A swap asked in the last frame: the old game's quit must not write either.
    if (RestartAsked()) {
        RestartAsked() = false;
        Platform::Prefs::Use(&scratch);
    }

    app.Quit();
    Platform::Scene::Active().FlushDestroyed();
    Platform::AudioDevice::Get().Close();
    display.Close();
    store.Save();
    if (!cl.report.empty()) report();
    Platform::ScriptCommands::SetObserver(nullptr);
    recorder.Close();
    Platform::Services::Stop();
    Platform::Prefs::Use(nullptr);
    const int unsaved = UnsavedExitCode(store);
    store.Close();
    Platform::Log::Flush();
    return std::max(app.ExitCode(), unsaved);
}

}  // namespace Pylon

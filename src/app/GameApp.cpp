#include "app/GameApp.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "battle/GameLaunch.h"
#include "core/CoDelegator.h"
#include "core/Init.h"
#include "platform/Application.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Script.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "presentation/DebugMgr.h"

namespace Pylon {
namespace {

volatile std::sig_atomic_t gStopSignal = 0;

void OnStopSignal(int signal) { gStopSignal = signal; }

std::string ExecutableDir() {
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
        if (!Tandem::DebugMgr::Instance()->RunMenu(label)) return "no debug action \"" + label + "\"";
        return std::string();
    });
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
    if (ec || !std::filesystem::is_directory(dir)) {
        std::fprintf(stderr, "pylon: cannot use the data folder \"%s\": %s\n", dir.c_str(),
                     ec ? ec.message().c_str() : "not a folder");
        return false;
    }
    return true;
}

// Runs frames until the command line's limit, a quit request or a stop signal.
void RunFrames(const CommandLine& cl) {
    Platform::Application& app = Platform::Application::Get();
    int64_t frames = 0;
    for (;;) {
        if (gStopSignal != 0) {
            Platform::Log::Info("Stopping on signal {0}", static_cast<int>(gStopSignal));
            break;
        }
        if (cl.frames && frames >= *cl.frames) break;
        if (cl.seconds && Platform::Time::UnscaledNow() + 1e-6 >= *cl.seconds) break;
        app.Frame();
        ++frames;
        if (app.QuitRequested()) break;
    }
}

}  // namespace

int GameApp::Run(const CommandLine& cl) {
    Platform::Log::SetLevel(cl.logLevel);
    Platform::Log::AddSink(std::make_shared<Platform::ConsoleSink>());

    std::string dataDir = cl.dataDir.empty() ? CommandLine::DefaultDataDir() : cl.dataDir;
    if (!PrepareDataDir(dataDir)) return 1;
    auto fileSink = std::make_shared<Platform::FileSink>(dataDir + "/pylon.log");
    if (fileSink->IsOpen()) Platform::Log::AddSink(fileSink);

    Platform::KeyValueStore store;
    Platform::StoreOpenResult opened = store.Open(dataDir);
    if (!opened.Ok()) {
        std::fprintf(stderr, "pylon: %s\n", opened.mMessage.c_str());
        return 1;
    }
    Platform::Prefs::Use(&store);

    Platform::Resources::SetRoot(cl.assetsDir.empty() ? ExecutableDir() + "/assets" : cl.assetsDir);

    RegisterScriptCommands();
    Platform::Application& app = Platform::Application::Get();
    app.SetFrameTime(cl.dt);
    if (!cl.script.empty()) {
        std::string error;
        auto script = Platform::Script::Load(cl.script, Platform::ScriptCommands::Names(), error);
        if (!script) {
            std::fprintf(stderr, "pylon: bad script %s\n", error.c_str());
            Platform::Prefs::Use(nullptr);
            return 2;
        }
        app.SetScript(std::move(*script));
    }
    app.AddAfterUpdateHook([] { Tandem::CoDelegator::Host().Update(); });
    app.AddEndOfFrameHook([&store] { store.Tick(Platform::Time::UnscaledNow()); });

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    if (cl.seed) Tandem::Init::SetSeed(*cl.seed);
    Tandem::Init::OnBeforeSceneLoadRuntimeMethod();
    // The first scene: the launcher's object, which the engine would load.
    Platform::GameObject::Create("GameLaunch")->AddComponent<GameLaunch>();

    RunFrames(cl);

    app.Quit();
    Platform::Scene::Active().FlushDestroyed();
    store.Save();
    Platform::Prefs::Use(nullptr);
    store.Close();
    return 0;
}

}  // namespace Pylon

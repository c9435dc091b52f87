#include "core/Launch.h"

#include <clocale>

#include "core/CoDelegator.h"
#include "core/EventManager.h"
#include "core/LGEventGameSave.h"
#include "core/Simulation.h"
#include "persistence/StringCfgKey.h"
#include "platform/Log.h"
#include "platform/Version.h"
#include "presentation/DebugMgr.h"

namespace Tandem {
namespace {

std::string& VersionOverride() {
    static std::string version;
    return version;
}

// The error a logic-singleton lookup gives for a manager this build never creates.
void ReportMissing(const char* fullTypeName) {
    Platform::Log::Error("{0} has not InitInstance!", fullTypeName);
}

}  // namespace

Launch::Launch() = default;
Launch::~Launch() = default;

std::string Launch::ProjectResPath(const std::string& path) const {
    return mProjectShortName + "/" + path;
}

std::string Launch::AppVersion() {
    return VersionOverride().empty() ? std::string(Platform::kAppVersion) : VersionOverride();
}

void Launch::SetAppVersionForTests(std::string version) { VersionOverride() = std::move(version); }

void Launch::SaveData() { EventManager::Broadcast(LGEventGameSave()); }

void Launch::InitSingleton() {
    Platform::Log::Info(" Launch Awake Begin......");
    // Numbers are formatted and parsed the en-US way everywhere ("." as decimal point).
    std::setlocale(LC_NUMERIC, "C");
    // The screen never sleeps: nothing to do off a phone.
}

void Launch::Start() {
    mGameVersion = std::make_unique<StringCfgKey>("Game_Version", "");
    OnPreInit();
    CoDelegator::Start(InitClient(), "InitClient");
}

Platform::Routine Launch::InitClient() {
    co_await CoDelegator::Start(InitRefDatas(), "InitRefDatas");
    InitLogic();
    CheckVersion();
}

void Launch::CheckVersion() {
    std::string stored = mGameVersion->Val();
    std::string current = AppVersion();
    if (stored.empty()) {
        mGameVersion->Val(current);
        OnVersionInit(current);
    } else if (current != stored) {
        mGameVersion->Val(current);
        OnVersionUpgrade(stored, current);
    }
}

Platform::Routine Launch::InitRefDatas() {
    Platform::Log::Info("RefDataMgr Init Start!!!");
    std::vector<Platform::Routine> co_list;
    OnProcessRefDatas(co_list);
    // Strictly one after another, in list order.
    const size_t count = co_list.size();
    for (size_t i = 0; i < count; ++i) {
        co_await CoDelegator::Start(std::move(co_list[i]), "LoadTable");
    }
    Platform::Log::Info("RefDataMgr Init End!!!");
    co_await Platform::NextFrame{};
}

// Managers are created in this order because each Init() may use every manager made before it.
void Launch::InitLogic() {
    if (mEnableMoreAd) mEnableFlashTxt = true;
    OnInitLogic();
    InitBaseCommands();
    inited = true;
}

void Launch::Update() {
    if (mIsUpdateOtherMgr) Simulation::Tick();
    if (!inited) return;
    if (mIsUpdateGameLogic) OnLogicUpdate();
}

void Launch::OnApplicationFocus(bool focus) {
    Platform::Log::Info("OnApplicationFocus {0}", Platform::BoolText(focus));
    if (!focus) SaveData();
}

void Launch::OnApplicationQuit() {
    Platform::Log::Info("OnApplicationQuit");
    SaveData();
}

void Launch::SetAllUpdateFlags(bool on) {
    mIsUpdateDataMgr = mIsUpdateOtherMgr = mIsUpdateCameraMgr = on;
    mIsUpdateGameLogic = mIsUpdateFactoryDataMgr = mIsUpdateFactoryViewMgr = on;
}

void Launch::InitBaseCommands() {
    DebugMgr* d = DebugMgr::Instance();
    d->AddDebugMenu("面数调试", [d] { d->_IsShowTriangleNum = !d->_IsShowTriangleNum; });
    d->AddDebugMenu("60FPS", [] {});
    d->AddDebugMenu("StartMgr", [this] { SetAllUpdateFlags(true); });
    d->AddDebugMenu("StopMgr", [this] { SetAllUpdateFlags(false); });
    d->AddDebugMenu("DataMgr", [this] { mIsUpdateDataMgr = !mIsUpdateDataMgr; });
    d->AddDebugMenu("OtherMgr", [this] { mIsUpdateOtherMgr = !mIsUpdateOtherMgr; });
    d->AddDebugMenu("CameraMgr", [this] { mIsUpdateCameraMgr = !mIsUpdateCameraMgr; });
    d->AddDebugMenu("GameLogic", [this] { mIsUpdateGameLogic = !mIsUpdateGameLogic; });
    d->AddDebugMenu("FacDataMgr", [this] { mIsUpdateFactoryDataMgr = !mIsUpdateFactoryDataMgr; });
    d->AddDebugMenu("FactViewMgr", [this] { mIsUpdateFactoryViewMgr = !mIsUpdateFactoryViewMgr; });
    d->AddDebugMenu("Pause-Space", "Space", [] {});
    (void)ReportMissing;
}

void Launch::OnVersionInit(const std::string&) {}
void Launch::OnVersionUpgrade(const std::string&, const std::string&) {}
void Launch::OnPreInit() {}
void Launch::OnProcessRefDatas(std::vector<Platform::Routine>&) {}
void Launch::OnInitLogic() {}
void Launch::OnLogicUpdate() {}

}  // namespace Tandem

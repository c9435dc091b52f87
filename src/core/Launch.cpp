#include "core/Launch.h"

#include <clocale>

#include "core/CoDelegator.h"
#include "core/EventManager.h"
#include "core/LGEventGameSave.h"
#include "core/Simulation.h"
#include "economy/CoinMgr.h"
#include "presentation/ObjectPool.h"
#include "ui/LoadingWindow.h"
#include "ui/WindowMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "meta/AchievementMgr.h"
#include "meta/MissionMgr.h"
#include "meta/NoAdMgr.h"
#include "meta/RateMgr.h"
#include "meta/RefAchievement.h"
#include "meta/RefMission.h"
#include "persistence/StringCfgKey.h"
#include "platform/Log.h"
#include "platform/Version.h"
#include "presentation/DebugMgr.h"
#include "tables/BaseRefDataMgr.h"

namespace Tandem {
namespace {

// A function-local static is built on first use, so it works whatever order static objects are
// initialised in. Empty means that no override is set.
std::string& VersionOverride() {
    static std::string version;
    return version;
}

// The error a logic-singleton lookup gives for a manager this build never creates.
void ReportMissing(const char* fullTypeName) {
    Platform::Log::Error("{0} has not InitInstance!", fullTypeName);
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// StringCfgKey, and unique_ptr needs the complete type to delete it.
Launch::Launch() = default;
Launch::~Launch() = default;

std::string Launch::ProjectResPath(const std::string& path) const {
    return mProjectShortName + "/" + path;
}

// An empty override counts as none, so setting "" brings the build's version back.
std::string Launch::AppVersion() {
    return VersionOverride().empty() ? std::string(Platform::kAppVersion) : VersionOverride();
}

void Launch::SetAppVersionForTests(std::string version) {
    VersionOverride() = std::move(version);
}

void Launch::SaveData() {
    EventManager::Broadcast(LGEventGameSave());
}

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

// Nothing suspends between InitLogic and CheckVersion, so the version hooks run with every enabled
// manager created and inited already true.
Platform::Routine Launch::InitClient() {
    WindowMgr::Instance().OpenWindow<LoadingWindow>();
    co_await CoDelegator::Start(InitRefDatas(), "InitRefDatas");
    InitLogic();
    CheckVersion();
}

// An empty stored version means a first run. Any difference counts as an upgrade, a lower version
// included: with "1.0" stored and "1.1" running, the key becomes "1.1" and the hook gets ("1.0",
// "1.1"). The key is written before the hook is called, so a hook that reads it sees the new
// version.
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
    // The framework's tables, each behind its flag, from their default paths.
    if (mEnableMission) co_list.push_back(BaseRefDataMgr::Co_LoadGeneric(RefMission::cacheMap));
    if (mEnableAchievement)
        co_list.push_back(BaseRefDataMgr::Co_LoadGeneric(RefAchievement::cacheMap));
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
// Later steps rely on earlier ones: the data manager's Init loads the status the others read,
// the coin account comes after the meta managers that listen to its events, and the game's own
// logic comes last so it can use them all.
void Launch::InitLogic() {
    if (mEnableMoreAd) mEnableFlashTxt = true;
    WindowMgr::Instance().RegUIPath(ProjectResPath("UI"));
    ObjectPool::Instance().Init();
    OnInitCamera();
    DataMgr::Instance()->Init();
    NoAdMgr::Create();
    // Missions listen to the coin account's events, so they come before it.
    if (mEnableMission) MissionMgr::Create();
    if (mEnableAchievement) AchievementMgr::Create();
    // The feature managers, each behind its flag. The rating manager must exist before the
    // game's logic: the roster shows the rating prompt when the main level reaches 3.
    if (mEnableRate) RateMgr::Create();
    CoinMgr::Create();
    OnInitLogic();
    InitBaseCommands();
    DataMgr::Instance()->Ready();
    WindowMgr::Instance().CloseWindow<LoadingWindow>();
    inited = true;
}

void Launch::Update() {
    if (mIsUpdateOtherMgr) Simulation::Tick();
    if (!inited) return;
    if (mIsUpdateDataMgr) DataMgr::Instance()->LogicUpdate();
    if (mIsUpdateOtherMgr) {
        CoinMgr::Instance()->LogicUpdate();
        WindowMgr::Instance().LogicUpdate();
    }
    if (mIsUpdateCameraMgr) OnUpdateCamera();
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
    d->AddDebugMenu("清除", [] { DataMgr::Instance()->ClearData(); });
    d->AddDebugMenu("二小时-A", "A", [] {
        CoinMgr::Instance()->AddCoin(FactoryMgr::Instance().IncomeBasePerSec() * 7200);
    });
    d->AddDebugMenu("加钱-Q", "Q", [] { CoinMgr::Instance()->AddCoin(1e96); });
    d->AddDebugMenu("钻石-W", "W", [] { DataMgr::Instance()->AddDiamond(1e30); });
    d->AddDebugMenu("Gift-E", [] { ReportMissing("Tandem::TipMgr"); });
    d->AddDebugMenu("OpenBoost-R", "R", [] { DataMgr::Instance()->OpenBoost(); });
    // The flying rewards exist only behind their flag, and are not built into this game yet.
    d->AddDebugMenu("飞行-T", "T", [this] {
        if (mEnableFly) ReportMissing("Tandem::FlyMgr");
    });
    d->AddDebugMenu("Guide-Y", "Y", [] { ReportMissing("Tandem::TipMgr"); });
    d->AddDebugMenu("Auto-U", "U", [this] {
        if (mEnableFly) ReportMissing("Tandem::FlyMgr");
    });
    // Without the rating manager the lookup reports it missing and nothing opens.
    d->AddDebugMenu("Rate-I", "I", [] {
        if (RateMgr* rate = RateMgr::Instance()) rate->ShowRateWindow();
    });
    d->AddDebugMenu("News-O", "O", [] { ReportMissing("Tandem::TipMgr"); });
    d->AddDebugMenu("面数调试", [d] { d->_IsShowTriangleNum = !d->_IsShowTriangleNum; });
    d->AddDebugMenu("3d飘字",
                    [] { DataMgr::Instance()->mUse3DFlyTxt = !DataMgr::Instance()->mUse3DFlyTxt; });
    // The frame loop already targets 60 frames a second.
    d->AddDebugMenu("60FPS", [] {});
    d->AddDebugMenu("StartMgr", [this] { SetAllUpdateFlags(true); });
    d->AddDebugMenu("StopMgr", [this] { SetAllUpdateFlags(false); });
    d->AddDebugMenu("DataMgr", [this] { mIsUpdateDataMgr = !mIsUpdateDataMgr; });
    d->AddDebugMenu("OtherMgr", [this] { mIsUpdateOtherMgr = !mIsUpdateOtherMgr; });
    d->AddDebugMenu("CameraMgr", [this] { mIsUpdateCameraMgr = !mIsUpdateCameraMgr; });
    d->AddDebugMenu("GameLogic", [this] { mIsUpdateGameLogic = !mIsUpdateGameLogic; });
    d->AddDebugMenu("FacDataMgr", [this] { mIsUpdateFactoryDataMgr = !mIsUpdateFactoryDataMgr; });
    d->AddDebugMenu("FactViewMgr", [this] { mIsUpdateFactoryViewMgr = !mIsUpdateFactoryViewMgr; });
    d->AddDebugMenu("ShowFlyTxt", [] {
        DataMgr::Instance()->mIsShowFlyTxt = !DataMgr::Instance()->mIsShowFlyTxt;
    });
    d->AddDebugMenu("Pause-Space", "Space", [] {});
}

// The hooks do nothing by default, so a concrete launcher overrides just the ones it needs and has
// no base version to call.
void Launch::OnVersionInit(const std::string&) {}
void Launch::OnVersionUpgrade(const std::string&, const std::string&) {}
void Launch::OnPreInit() {}
void Launch::OnProcessRefDatas(std::vector<Platform::Routine>&) {}
void Launch::OnInitLogic() {}
void Launch::OnLogicUpdate() {}
void Launch::OnInitCamera() {}
void Launch::OnUpdateCamera() {}

}  // namespace Tandem

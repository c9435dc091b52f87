#include "launch/Launch.h"

#include <clocale>

#include "core/CoDelegator.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Simulation.h"
#include "core/Toast.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/OfflineMgr.h"
#include "economy/RefUpgrade.h"
#include "economy/UpgradeMgr.h"
#include "meta/achievements/AchievementMgr.h"
#include "meta/achievements/RefAchievement.h"
#include "meta/ads/AdTriggerMgr.h"
#include "meta/ads/FlashTxtMgr.h"
#include "meta/ads/NoAdMgr.h"
#include "meta/fly/FlyMgr.h"
#include "meta/missions/MissionMgr.h"
#include "meta/missions/RefMission.h"
#include "meta/rate/RateMgr.h"
#include "meta/settings/PauseMgr.h"
#include "meta/settings/SettingsMgr.h"
#include "meta/shop/RefShop.h"
#include "meta/shop/ShopMgr.h"
#include "meta/spin/RefSpin.h"
#include "meta/spin/SpinMgr.h"
#include "meta/stats/StatsMgr.h"
#include "meta/tips/RefTipGift.h"
#include "meta/tips/RefTipGuide.h"
#include "meta/tips/RefTipNew.h"
#include "meta/tips/TipMgr.h"
#include "persistence/StringCfgKey.h"
#include "platform/Log.h"
#include "platform/Version.h"
#include "presentation/DebugMgr.h"
#include "presentation/ObjectPool.h"
#include "presentation/SoundMgr.h"
#include "tables/BaseRefDataMgr.h"
#include "ui/base/LoadingWindow.h"
#include "ui/base/WindowMgr.h"
#include "ui/fly/FlyWrapperWindow.h"
#include "ui/hud/FlashTxtWindow.h"
#include "ui/recovery/RecoveryWindow.h"
#include "ui/settings/SettingsUi.h"

namespace Tandem {
namespace {

std::string& VersionOverride() {
    static std::string version;
    return version;
}

}  // namespace

// Managers and views below the launcher read its configuration through this lookup.
Launch::Launch() {
    LaunchConfig::SetActiveLookup(
        []() -> const LaunchConfig* { return HasInstance() ? Instance() : nullptr; });
}
Launch::~Launch() = default;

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
    for (const std::string& name : mExtraFeatures) {
        if (!EnableFeature(name)) Platform::Log::Error("Launch unknown feature {0}", name);
    }
    CoDelegator::Start(InitClient(), "InitClient");
}

Platform::Routine Launch::InitClient() {
    if (mRecovery) co_await CoDelegator::Start(AskRecovery(), "AskRecovery");
    WindowMgr::Instance().OpenWindow<LoadingWindow>();
    co_await CoDelegator::Start(InitRefDatas(), "InitRefDatas");
    InitLogic();
    CheckVersion();
}

Platform::Routine Launch::AskRecovery() {
    const RecoveryWindow::Use use =
        mRecovery->mUnreadable ? RecoveryWindow::Use::Unreadable : RecoveryWindow::Use::Asked;
    if (!RecoveryWindow::Show(use, mRecovery->mSetAside)) {
        Platform::Log::Error("Launch: the recovery screen cannot open; the game goes on");
        co_return;
    }
    while (!RecoveryWindow::StartAnswered()) co_await Platform::NextFrame{};
    // The version of the save now in the store (a restored one's), for the version check.
    mGameVersion = std::make_unique<StringCfgKey>("Game_Version", "");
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
    if (mEnableUpgrade) co_list.push_back(BaseRefDataMgr::Co_LoadGeneric(RefUpgrade::cacheMap));
    if (mEnableTip) {
        co_list.push_back(BaseRefDataMgr::Co_LoadGeneric(RefTipGift::cacheMap));
        co_list.push_back(BaseRefDataMgr::Co_LoadGeneric(RefTipGuide::cacheMap));
        co_list.push_back(BaseRefDataMgr::Co_LoadGeneric(RefTipNew::cacheMap));
    }
    // The framework's tables, each behind its flag, from their default paths.
    if (mEnableMission) co_list.push_back(BaseRefDataMgr::Co_LoadGeneric(RefMission::cacheMap));
    if (mEnableAchievement)
        co_list.push_back(BaseRefDataMgr::Co_LoadGeneric(RefAchievement::cacheMap));
    if (mEnableShop) co_list.push_back(BaseRefDataMgr::Co_LoadGeneric(RefShop::cacheMap));
    if (mEnableSpin) co_list.push_back(BaseRefDataMgr::Co_LoadGeneric(RefSpin::cacheMap));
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
    // The player's settings apply before anything is shown; the statistics listen from here on,
    // before any manager that may pay coins or add heroes. A pause left by an earlier launcher
    // must not freeze this one.
    SettingsMgr::Create();
    if (StatsMgr* old = StatsMgr::Find()) old->ClearMsg();
    StatsMgr::Create();
    if (PauseMgr* old = PauseMgr::Find()) old->Resume();
    PauseMgr::Create();
    NoAdMgr::Create();
    // The feature managers, each behind its flag. Missions listen to the coin account's events
    // and the rating manager must exist before the game's logic (the roster shows the rating
    // prompt when the main level reaches 3), so all of them come before both.
    if (mEnableUpgrade) UpgradeMgr::Create();
    if (mEnableTip) TipMgr::Create();  // its chest timer reads the upgrades' gold profit
    if (mEnableMission) MissionMgr::Create();
    if (mEnableAchievement) AchievementMgr::Create();
    if (mEnableShop) ShopMgr::Create();
    if (mEnableSpin) SpinMgr::Create();
    if (mEnableRate) RateMgr::Create();
    if (mEnableOffline) OfflineMgr::Create();
    if (mEnableFly) {
        FlyMgr::Create();
        WindowMgr::Instance().OpenWindow<FlyWrapperWindow>();
    }
    if (mEnableMoreAd) AdTriggerMgr::Create();
    CoinMgr::Create();
    SoundMgr::Instance();  // follows the game's status and events from its start
    if (mEnableFlashTxt) {
        FlashTxtMgr::Create();
        WindowMgr::Instance().OpenWindow<FlashTxtWindow>();
    }
    OnInitLogic();
    // After the game's logic, which opens the HUD the settings' buttons sit on.
    SettingsUi::Install();
    InitBaseCommands();
    // A spin prize drawn for a video but not paid (the game quit while the wheel turned); its
    // coin value needs the roster's income.
    if (mEnableSpin) SpinMgr::Instance()->PayPendingPrize();
    // The start counts as a return: the time since the last focus loss or quit is paid.
    if (mEnableOffline) OfflineMgr::Instance()->OnPause(false);
    DataMgr::Instance()->Ready();
    WindowMgr::Instance().CloseWindow<LoadingWindow>();
    if (!mStartNote.empty()) Toast::Show(mStartNote);
    inited = true;
}

void Launch::Update() {
    if (mIsUpdateOtherMgr) Simulation::Tick();
    if (!inited) return;
    if (mIsUpdateDataMgr) DataMgr::Instance()->LogicUpdate();
    if (mIsUpdateOtherMgr) {
        if (mEnableTip) TipMgr::Instance()->LogicUpdate();
        if (mEnableFly) {
            if (FlyMgr* fly = FlyMgr::Instance()) fly->LogicUpdate();
        }
        if (mEnableMoreAd) AdTriggerMgr::Instance()->LogicUpdate();
        if (mEnableFlashTxt) FlashTxtMgr::Instance()->LogicUpdate();
        CoinMgr::Instance()->LogicUpdate();
        WindowMgr::Instance().LogicUpdate();
    }
    SettingsUi::Update();
    if (mIsUpdateCameraMgr) OnUpdateCamera();
    if (mIsUpdateGameLogic) OnLogicUpdate();
}

void Launch::OnApplicationFocus(bool focus) {
    Platform::Log::Info("OnApplicationFocus {0}", Platform::BoolText(focus));
    if (mEnableOffline && inited) OfflineMgr::Instance()->OnPause(!focus);
    if (!focus && mPauseOnFocusLoss && inited) PauseMgr::Instance()->Pause("focus lost");
    if (!focus) SaveData();
}

void Launch::OnApplicationQuit() {
    Platform::Log::Info("OnApplicationQuit");
    if (mEnableOffline && inited) OfflineMgr::Instance()->OnPause(true);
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
    d->AddDebugMenu("Gift-E", [] {
        if (TipMgr* tip = TipMgr::Instance()) {
            tip->tipGift.RandomGift();
            tip->tipGift.RandomGold();
        }
    });
    d->AddDebugMenu("OpenBoost-R", "R", [] { DataMgr::Instance()->OpenBoost(); });
    d->AddDebugMenu("飞行-T", "T", [this] {
        if (!mEnableFly) return;
        if (FlyMgr* fly = FlyMgr::Instance()) fly->OpenFly();
    });
    d->AddDebugMenu("Guide-Y", "Y", [] {
        if (TipMgr* tip = TipMgr::Instance()) tip->tipGuide.RandomGuide();
    });
    d->AddDebugMenu("Auto-U", "U", [this] {
        if (!mEnableFly) return;
        if (FlyMgr* fly = FlyMgr::Instance()) fly->OpenAutoCollect();
    });
    // Without the rating manager the lookup reports it missing and nothing opens.
    d->AddDebugMenu("Rate-I", "I", [] {
        if (RateMgr* rate = RateMgr::Instance()) rate->ShowRateWindow();
    });
    d->AddDebugMenu("News-O", "O", [] {
        if (TipMgr* tip = TipMgr::Instance()) tip->tipNews.RandomTip();
    });
    d->AddDebugMenu("面数调试", [d] { d->ToggleTriangles(); });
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

namespace {

// Flag of each feature name, in declaration order.
struct FeatureFlag {
    std::string_view name;
    bool Launch::*flag;
};

constexpr FeatureFlag kFeatureFlags[] = {
    {"upgrade", &Launch::mEnableUpgrade},   {"tip", &Launch::mEnableTip},
    {"mission", &Launch::mEnableMission},   {"achievement", &Launch::mEnableAchievement},
    {"shop", &Launch::mEnableShop},         {"spin", &Launch::mEnableSpin},
    {"rate", &Launch::mEnableRate},         {"offline", &Launch::mEnableOffline},
    {"fly", &Launch::mEnableFly},           {"moread", &Launch::mEnableMoreAd},
    {"flashtxt", &Launch::mEnableFlashTxt},
};

}  // namespace

bool Launch::EnableFeature(std::string_view name) {
    bool all = name == "all";
    bool found = false;
    for (const FeatureFlag& f : kFeatureFlags) {
        if (all || f.name == name) {
            this->*f.flag = true;
            found = true;
        }
    }
    return found;
}

const std::vector<std::string_view>& Launch::FeatureNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const FeatureFlag& f : kFeatureFlags) out.push_back(f.name);
        return out;
    }();
    return names;
}

void Launch::OnVersionInit(const std::string&) {}
void Launch::OnVersionUpgrade(const std::string&, const std::string&) {}
void Launch::OnPreInit() {}
void Launch::OnProcessRefDatas(std::vector<Platform::Routine>&) {}
void Launch::OnInitLogic() {}
void Launch::OnLogicUpdate() {}
void Launch::OnInitCamera() {}
void Launch::OnUpdateCamera() {}

}  // namespace Tandem

#include "battle/GameSetup.h"

#include <fmt/format.h>

#include "battle/GameLaunch.h"
#include "battle/roster/AchievementFeed.h"
#include "battle/roster/FactoryDataMgr.h"
#include "battle/roster/RefEnemy.h"
#include "battle/roster/RefFloor.h"
#include "battle/roster/RefHero.h"
#include "core/GlobalState.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/GameSubStatus.h"
#include "meta/fly/FlyMgr.h"
#include "meta/missions/MissionMgr.h"
#include "meta/stats/StatsMgr.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "presentation/DebugMgr.h"
#include "tables/BaseRefDataMgr.h"

namespace Pylon {
namespace {

GameLaunch* sLaunch = nullptr;  // the launcher whose hooks run; never owned

// Takes `launch` as the launcher; listed as process state, so that forgetting it all drops it.
void Remember(GameLaunch& launch) {
    sLaunch = &launch;
    Tandem::GlobalState::Register(&sLaunch, "GameSetup launcher", [](void*) { sLaunch = nullptr; });
}

}  // namespace

void GameSetup::OnPreInit(GameLaunch& launch) {
    Remember(launch);
    launch.mEnableRate = true;
    launch.mEnableMoreAd = true;
    launch.mEnableMission = true;
    launch.mPauseOnFocusLoss = true;
}

void GameSetup::OnProcessRefDatas(const GameLaunch& launch,
                                  std::vector<Platform::Routine>& co_list) {
    co_list.push_back(Tandem::BaseRefDataMgr::Co_LoadGeneric(
        RefFloor::cacheMap, launch.ProjectResPath(std::string(RefFloor::kTablePath))));
    co_list.push_back(Tandem::BaseRefDataMgr::Co_LoadGeneric(
        RefHero::cacheMap, launch.ProjectResPath(std::string(RefHero::kTablePath))));
    co_list.push_back(Tandem::BaseRefDataMgr::Co_LoadGeneric(
        RefEnemy::cacheMap, launch.ProjectResPath(std::string(RefEnemy::kTablePath))));
}

// Without floors, heroes or enemies no fight can be built: the run stops with a clear message
// and exit code 1 instead of playing a game with no fights.
void GameSetup::RequireCoreTables(const GameLaunch& launch) {
    const struct {
        const char* name;
        std::string_view path;
        bool empty;
    } tables[] = {
        {"floor", RefFloor::kTablePath, RefFloor::cacheMap.Empty()},
        {"hero", RefHero::kTablePath, RefHero::cacheMap.Empty()},
        {"enemy", RefEnemy::kTablePath, RefEnemy::cacheMap.Empty()},
    };
    for (const auto& table : tables) {
        if (!table.empty) continue;
        Platform::Log::Error(
            "The {0} table {1} is missing or has no usable row; the game cannot start", table.name,
            launch.ProjectResPath(std::string(table.path)));
        Platform::Application::Get().RequestExit(1);
    }
}

void GameSetup::OnInitLogic(GameLaunch& launch) {
    Remember(launch);
    RequireCoreTables(launch);
    if (launch.mEnableMission) SetMissionRewardToCoins();
    FactoryDataMgr& roster = FactoryDataMgr::Create();
    Tandem::FactoryMgr::Instance().RegIncome(&roster);
    // Features that read the current factory id need a provider: the roster's one world.
    if (launch.mEnableUpgrade || launch.mEnableTip || launch.mEnableAchievement ||
        launch.mEnableFly) {
        Tandem::FactoryMgr::Instance().RegFactory(&roster);
    }
    // The statistics keep the best hero level the roster reaches.
    if (Tandem::StatsMgr* stats = Tandem::StatsMgr::Find()) {
        stats->SetBestHeroLevelSource([] {
            const FactoryDataMgr* current = FactoryDataMgr::Find();
            return current ? current->CurMaxHeroLevel() : 0;
        });
    }
    // Enemy kills count towards the achievements of the roster's world.
    if (launch.mEnableAchievement) AchievementFeed::Create();
    if (launch.mEnableFly) {
        Tandem::FactoryMgr::Instance().RegHero(&roster);
        // No extra hero is offered while the floor has no free slot.
        if (Tandem::FlyMgr* fly = Tandem::FlyMgr::Instance()) {
            fly->mFuncCheckAddHero = [] {
                FactoryDataMgr* current = FactoryDataMgr::Instance();
                return current && current->CanADSummonUp().mSuccess;
            };
        }
    }
}

void GameSetup::ShowDiamondsIfUsed(const GameLaunch& launch) {
    // The flag is only ever raised here; with all four features off it keeps the value it had.
    if (launch.mEnableUpgrade || launch.mEnableOffline || launch.mEnableShop || launch.mEnableSpin)
        Tandem::DataMgr::Instance()->mEnableDiamond = true;
}

void GameSetup::AddDebugCommands() {
    Tandem::DebugMgr* debug = Tandem::DebugMgr::Instance();
    debug->AddDebugMenu("End", [] {
        // Only a running fight can be ended: outside one it would pay the last reward again.
        Tandem::DataMgr* data = Tandem::DataMgr::Instance();
        if (data->SubStatus() != Tandem::GameSubStatus::Running) {
            Platform::Log::Warning("Debug End ignored: no fight is running");
            return;
        }
        data->ChangeStatus(Tandem::GameSubStatus::EndSuccess);
    });
    debug->AddDebugMenu("Up", [] {
        FactoryDataMgr* roster = FactoryDataMgr::Instance();
        if (!roster) return;
        roster->UpMainLevel();
        // The ready screen shows the new level's floor and wave, not the old one's.
        Tandem::DataMgr* data = Tandem::DataMgr::Instance();
        if (data->SubStatus() == Tandem::GameSubStatus::Ready)
            data->ChangeStatus(Tandem::GameSubStatus::Ready);
    });
    debug->AddDebugMenu("满级-V", "V", [] { SummonTopLevelHeroes(); });
    debug->AddDebugMenu("满级随机-B", "B", [] { SummonRandomLevelHeroes(); });
    debug->DebugForever([] { return SummonCounterText(); });
}

void GameSetup::OnLogicUpdate() {
    // Only the lookup: it reports a roster that was never created.
    (void)FactoryDataMgr::Instance();
}

void GameSetup::SetMissionRewardToCoins() {
    if (Tandem::MissionMgr* missions = Tandem::MissionMgr::Instance())
        missions->mDefaultRewardType = Tandem::RewardType::Coin;
}

GameLaunch* GameSetup::Launcher() {
    return sLaunch;
}

void GameSetup::Forget() {
    sLaunch = nullptr;
    Tandem::GlobalState::Unregister(&sLaunch);
}

std::string GameSetup::ProjectResPath(const std::string& path) {
    if (sLaunch) return sLaunch->ProjectResPath(path);
    // Without a launcher, "a/b" becomes "Pylon/a/b".
    return std::string(kDefaultProjectFolder) + "/" + path;
}

std::string GameSetup::SummonCounterText() {
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    return roster ? fmt::format("{0}", roster->mSummonLV()) : std::string();
}

int GameSetup::SummonTopLevelHeroes() {
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    if (!roster) return 0;
    int summoned = 0;
    while (roster->CanADSummonUp().mSuccess) {
        // Stops when a summon fails although the check allowed it; nothing would have changed, and
        // the loop could run forever.
        if (!roster->OnSuccessUpSummon(roster->MaxRefHeroLevel(), 0)) break;
        ++summoned;
    }
    return summoned;
}

int GameSetup::SummonRandomLevelHeroes() {
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    if (!roster) return 0;
    int summoned = 0;
    while (roster->CanADSummonUp().mSuccess) {
        // The upper bound is excluded, hence the + 1: with a top level of 30, Range(1, 31) gives 1
        // to 30. Each hero gets its own draw.
        const int level = Platform::Random::Range(1, roster->MaxRefHeroLevel() + 1);
        if (!roster->OnSuccessUpSummon(level, 0)) break;
        ++summoned;
    }
    return summoned;
}

}  // namespace Pylon

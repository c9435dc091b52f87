#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/GameLaunch.h"
#include "battle/GameSetup.h"
#include "battle/roster/FactoryDataMgr.h"
#include "core/GameEvents.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "support/BattleTables.h"
#include "support/RunPylon.h"
#include "support/WindowWorld.h"

namespace PylonTest {
namespace {

using Tandem::CommonAdType;
using Tandem::EventManager;
using Tandem::MissionMgr;
using Tandem::MissionState;
using Tandem::MissionType;
using Tandem::RewardType;

class MissionMgrTest : public WindowWorld {
protected:
    MissionMgrTest() { setup = WindowWorldSetup::Missions(); }

    // Game time passes (the born-time rule of the video missions reads it).
    void Wait(float seconds) { RunFor(seconds); }

    // The slots LGMissionChange named since ListenChanges(), in order.
    const std::vector<int>& Changes() const { return mChanges; }

    void ListenChanges() {
        mChanges.clear();
        mChangesHeard = EventManager::Subscribe<Tandem::LGMissionChange>(
            [this](const Tandem::LGMissionChange& e) { mChanges.push_back(e.mMissionIndex); });
    }
    void StopListeningChanges() { mChangesHeard.Reset(); }

private:
    std::vector<int> mChanges;
    Platform::Subscription mChangesHeard;  // while the changes are recorded
};

// The generated kinds, their target ranges and texts (a single-kind generator puts the kind
// into slot 0; the other slots find no free kind).
TEST_F(MissionMgrTest, GeneratedMissionsScaleTheirTargetsByKind) {
    const double perMinute = kLevel1Income * 60;
    struct Case {
        MissionType kind;
        double minTarget, maxTarget;
        const char* desc;
    } cases[] = {
        {MissionType::C_Earn, perMinute * 20, perMinute * 50, "Earn {0} cash"},
        {MissionType::C_Spend, perMinute * 20, perMinute * 50, "Spend {0} cash"},
        {MissionType::C_KillEnemyCount, 2, 4, "Kill Enemy {0} times"},
        {MissionType::C_KillBossCount, 1, 1, "Kill Boss"},
        {MissionType::C_WinFloor, 2, 4, "Win for {0} times"},
        {MissionType::C_MergeHeroTimes, 3, 5, "Merge for {0} times"},
        {MissionType::C_PlayTime, 3, 5, "Play for {0}m"},
        {MissionType::C_AdClickCount, 3, 5, "Click AD {0} Times"},
        {MissionType::C_AdClickMulti, 1, 1, "Click Multi AD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Tandem::MissionTypeName(c.kind)));
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            Platform::Random::InitState(seed);
            Tandem::LocalSave::DeleteAll();
            EndMissions();
            log->Clear();
            MakeMissions(RewardType::Diamond, {c.kind});
            const Tandem::MissionInfo& slot = Slot(0);
            ASSERT_EQ(slot.Type(), c.kind);
            EXPECT_EQ(slot.mMissionID.Val(), 0);
            EXPECT_GE(slot.mTarget.Val(), c.minTarget - 1e-9);
            EXPECT_LE(slot.mTarget.Val(), c.maxTarget + 1e-9);
            EXPECT_EQ(slot.mDesc.Val(), c.desc);
            EXPECT_EQ(slot.mRewardType.Val(), RewardType::Diamond);
            EXPECT_GE(slot.mReward.Val(), 6);
            EXPECT_LE(slot.mReward.Val(), 10);
            EXPECT_DOUBLE_EQ(slot.mData.Val(), 0);
            EXPECT_EQ(Slot(1).Type(), MissionType::Null);
            EXPECT_EQ(log->Count("not find mission", Platform::LogLevel::Warning), 2);
            EXPECT_TRUE(log->Contains(std::string("FillMissionInfo type:") +
                                      std::string(Tandem::MissionTypeName(c.kind))));
        }
    }
}

TEST_F(MissionMgrTest, GeneratedSlotsNeverShareAKindAndSkipCoinKindsWithoutIncome) {
    for (double income : {0.0, kLevel1Income}) {
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE("income " + std::to_string(income) + " seed " + std::to_string(seed));
            Platform::Random::InitState(seed);
            Tandem::LocalSave::DeleteAll();
            EndMissions();
            mIncome.mPerSec = income;
            MissionMgr& missions = MakeMissions();
            std::set<MissionType> kinds;
            for (MissionType t : missions.mCurMissionTypes()) {
                EXPECT_GT(static_cast<int>(t), static_cast<int>(MissionType::DynamicMission));
                kinds.insert(t);
                if (income == 0) {
                    EXPECT_NE(t, MissionType::C_Earn);
                    EXPECT_NE(t, MissionType::C_Spend);
                }
            }
            EXPECT_EQ(kinds.size(), 3u);
        }
    }
}

// With the coin reward the start-up hook sets, a generated mission pays 100 seconds of
// income: 110 coins at level 1. Other reward kinds pay the drawn count.
TEST_F(MissionMgrTest, GeneratedRewardFollowsTheDefaultRewardType) {
    struct Case {
        RewardType type;
        int minReward, maxReward;
    } cases[] = {
        {RewardType::Coin, 110, 110},
        {RewardType::DynamicCoin, 110, 110},
        {RewardType::Diamond, 6, 10},
        {RewardType::Item, 6, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Tandem::LocalSave::DeleteAll();
        EndMissions();
        MakeMissions(c.type);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Slot(i).mRewardType.Val(), c.type);
            EXPECT_GE(Slot(i).mReward.Val(), c.minReward);
            EXPECT_LE(Slot(i).mReward.Val(), c.maxReward);
        }
    }
}

// The game's start-up hook, which runs between the manager's creation and the building of the
// slots, makes generated missions pay coins: 100 seconds of the roster's level-1 income.
TEST_F(MissionMgrTest, StartUpHookMakesGeneratedMissionsPayCoins) {
    auto* launch = Platform::GameObject::Create("GameLaunch")->AddComponent<Pylon::GameLaunch>();
    launch->SetEnabled(false);  // only its hooks run here
    Pylon::GameSetup::OnPreInit(*launch);
    Pylon::Tables::LoadHeroText(Pylon::Tables::HeroTable(1, 20));
    Pylon::Tables::LoadEnemyText(Pylon::Tables::EnemyTable(10, {6}));
    Pylon::Tables::LoadFloorText(Pylon::Tables::FloorTable(12));
    MissionMgr& missions =
        MakeMissions(RewardType::Diamond, {}, [launch] { Pylon::GameSetup::OnInitLogic(*launch); });
    EXPECT_EQ(missions.mDefaultRewardType, RewardType::Coin);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Slot(i).mRewardType.Val(), RewardType::Coin);
        EXPECT_EQ(Slot(i).mReward.Val(), 110);
    }
    EXPECT_EQ(missions.mKeySummonHeroTimes.Val(), 1);  // the roster's first-run hero
    Pylon::FactoryDataMgr::DestroyInstance();
    Pylon::Tables::ClearBattleTables();
    Pylon::GameSetup::Forget();
}

// Each generated kind moves through the event the game sends for it, from the moment the
// mission was set.
TEST_F(MissionMgrTest, GeneratedProgressComesFromTheGameEvents) {
    struct Case {
        MissionType kind;
        std::function<void()> event;
        double progress;
    } cases[] = {
        {MissionType::C_Earn, [] { Tandem::CoinMgr::Instance()->AddCoin(50); }, 50},
        {MissionType::C_Spend, [] { Tandem::CoinMgr::Instance()->AddCoin(-30); }, 30},
        {MissionType::C_KillEnemyCount,
         [] { EventManager::Broadcast(Tandem::LGEventKillEnemy(2)); }, 2},
        {MissionType::C_KillBossCount, [] { EventManager::Broadcast(Tandem::LGEventKillBoss()); },
         1},
        {MissionType::C_WinFloor, [] { EventManager::Broadcast(Tandem::LGEventFloorUnlock(1, 2)); },
         1},
        {MissionType::C_MergeHeroTimes,
         [] {
             EventManager::Broadcast(Tandem::LGEventMergeHero(0, 3, {1, 2}));
         },
         1},
        {MissionType::C_PlayTime,
         [] {
             auto& seconds = *Tandem::DataMgr::Instance()->mKeyPlaySeconds;
             seconds.Val(seconds.Val() + 90);
         },
         1.5},
        {MissionType::C_AdClickCount,
         [] { EventManager::Broadcast(Tandem::LGRVRewardUser(CommonAdType::CommonAD_Runner)); }, 1},
        {MissionType::C_AdClickMulti,
         [] { EventManager::Broadcast(Tandem::LGRVRewardUser(CommonAdType::CommonAD_Multi)); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Tandem::MissionTypeName(c.kind)));
        Tandem::LocalSave::DeleteAll();
        EndMissions();
        MakeMissions(RewardType::Coin, {c.kind});
        ASSERT_EQ(Slot(0).Type(), c.kind);
        Wait(1.1f);  // past the video missions' first second
        ListenChanges();
        c.event();
        c.event();
        EXPECT_DOUBLE_EQ(Slot(0).mData.Val(), 2 * c.progress);
        EXPECT_EQ(Changes(), (std::vector<int>{0, 0}));
        StopListeningChanges();
    }
}

TEST_F(MissionMgrTest, VideoMissionIgnoresRewardsInItsFirstSecondAndOtherPlacementsForMulti) {
    MakeMissions(RewardType::Coin, {MissionType::C_AdClickCount, MissionType::C_AdClickMulti});
    Tandem::MissionInfo* count =
        Tandem::MissionMgr::Instance()->MissionInfoByType(MissionType::C_AdClickCount);
    Tandem::MissionInfo* multi =
        Tandem::MissionMgr::Instance()->MissionInfoByType(MissionType::C_AdClickMulti);
    ASSERT_NE(count, nullptr);
    ASSERT_NE(multi, nullptr);
    Wait(0.5f);
    EventManager::Broadcast(Tandem::LGRVRewardUser(CommonAdType::CommonAD_Multi));
    EXPECT_DOUBLE_EQ(count->mData.Val(), 0);  // set less than a second ago
    EXPECT_DOUBLE_EQ(multi->mData.Val(), 1);  // no such rule for the multiplier kind
    Wait(0.6f);
    EventManager::Broadcast(Tandem::LGRVRewardUser(CommonAdType::CommonAD_Offline));
    EXPECT_DOUBLE_EQ(count->mData.Val(), 1);
    EXPECT_DOUBLE_EQ(multi->mData.Val(), 1);
}

TEST_F(MissionMgrTest, ACoinChangeOfZeroCountsAsASpendOfNothing) {
    MakeMissions(RewardType::Coin, {MissionType::C_Earn, MissionType::C_Spend});
    ListenChanges();
    EventManager::Broadcast(Tandem::LGCoinChange(10, 10, 0));
    MissionMgr* missions = MissionMgr::Instance();
    EXPECT_DOUBLE_EQ(missions->MissionInfoByType(MissionType::C_Spend)->mData.Val(), 0);
    EXPECT_DOUBLE_EQ(missions->MissionInfoByType(MissionType::C_Earn)->mData.Val(), 0);
    const int spendSlot = missions->MissionInfoByType(MissionType::C_Spend)->MissionIndex;
    EXPECT_EQ(Changes(), std::vector<int>{spendSlot});  // the spend side heard it
    EXPECT_DOUBLE_EQ(missions->mKeyTotalSpend.Val(), 0);
    EXPECT_DOUBLE_EQ(missions->mKeyTotalEarn.Val(), 0);
}

// Fixed missions come first, in table order, one per kind; an inactive row is never offered.
TEST_F(MissionMgrTest, FixedMissionsAreOfferedInTableOrderOncePerKind) {
    LoadMissions(
        "1\t1\tT_SummonHeroTimes\t3\tSummon {0} heroes\tCoin\t40\n"
        "2\t1\tT_SummonHeroTimes\t10\tSummon {0} heroes\tCoin\t80\n"
        "3\t0\tT_MergeHeroTimes\t2\tMerge {0}\tCoin\t60\n"
        "4\t1\tT_ReachFloor\t3\tReach level {0}\tDynamicCoin\t90\n");
    MissionMgr& missions = MakeMissions();
    ASSERT_EQ(missions.mMissionDataList.size(), 3u);  // the inactive row is left out
    EXPECT_EQ(Slot(0).mMissionID.Val(), 1);
    EXPECT_EQ(Slot(0).mDesc.Val(), "Summon {0} heroes");
    EXPECT_DOUBLE_EQ(Slot(0).mTarget.Val(), 3);
    EXPECT_EQ(Slot(0).mReward.Val(), 40);
    EXPECT_EQ(Slot(1).mMissionID.Val(), 4);  // 2 is of a kind already on offer
    EXPECT_EQ(Slot(1).mReward.Val(), static_cast<int>(kLevel1Income * 90));  // 99
    EXPECT_EQ(Slot(1).mRewardType.Val(), RewardType::DynamicCoin);
    EXPECT_EQ(Slot(2).mMissionID.Val(), 0);  // generated
    EXPECT_EQ(Tandem::LocalSave::GetInt("MissionState_1"), static_cast<int>(MissionState::Doing));
    EXPECT_EQ(Tandem::LocalSave::GetInt("MissionState_2"), static_cast<int>(MissionState::Idle));
    EXPECT_TRUE(log->Contains("FillMissionInfo MissionId:1"));
}

// A stored state that names no state (a damaged save) is reported and read as never offered,
// so the mission is not lost; the valid states are kept.
TEST_F(MissionMgrTest, AnUnknownStoredMissionStateIsReportedAndOfferedAnew) {
    LoadMissions(
        "1\t1\tT_SummonHeroTimes\t3\tSummon {0} heroes\tCoin\t40\n"
        "2\t1\tT_ReachFloor\t3\tReach level {0}\tCoin\t90\n"
        "3\t1\tT_MergeHeroTimes\t2\tMerge {0}\tCoin\t60\n");
    Tandem::LocalSave::SetInt("MissionState_1", 9);
    Tandem::LocalSave::SetInt("MissionState_2", -1);
    Tandem::LocalSave::SetInt("MissionState_3", static_cast<int>(MissionState::Complete));
    MissionMgr& missions = MakeMissions();
    EXPECT_EQ(log->Count("MissionState_1 holds the unknown state 9", Platform::LogLevel::Error), 1);
    EXPECT_EQ(log->Count("MissionState_2 holds the unknown state -1", Platform::LogLevel::Error),
              1);
    EXPECT_EQ(log->Count("MissionState_3 holds", Platform::LogLevel::Error), 0);
    EXPECT_EQ(Slot(0).mMissionID.Val(), 1);
    EXPECT_EQ(Slot(1).mMissionID.Val(), 2);
    EXPECT_EQ(Slot(2).mMissionID.Val(), 0);  // 3 was claimed before: a generated one
    ASSERT_NE(missions.GetMissionData(3), nullptr);
    EXPECT_EQ(missions.GetMissionData(3)->State(), MissionState::Complete);
}

// Rows and stored slots no slot could ever show or complete are reported and left out.
TEST_F(MissionMgrTest, UnusableRowsAndStoredKindsAreReportedAndReplaced) {
    LoadMissions(
        "1\t1\tNull\t3\tNothing\tCoin\t40\n"
        "2\t1\tT_MergeHeroTimes\t0\tNo target\tCoin\t40\n"
        "3\t1\tT_ReachFloor\t3\tReach level {0}\tCoin\t90\n");
    Tandem::LocalSave::SetInt("Missiont_Type_1", 55);  // a damaged save
    Tandem::LocalSave::SetString("Missiont_Target_1", "4");
    // A known kind whose reward kind is unknown would pay nothing when claimed.
    Tandem::LocalSave::SetInt("Missiont_Type_2", static_cast<int>(MissionType::C_KillBossCount));
    Tandem::LocalSave::SetString("Missiont_Target_2", "1");
    Tandem::LocalSave::SetString("Missiont_Data_2", "1");
    Tandem::LocalSave::SetInt("Missiont_RewardType_2", 17);
    MissionMgr& missions = MakeMissions();
    ASSERT_EQ(missions.mMissionDataList.size(), 1u);
    EXPECT_EQ(missions.mMissionDataList[0].Ref().MissionId, 3);
    EXPECT_EQ(log->Count("cannot be offered", Platform::LogLevel::Error), 2);
    EXPECT_EQ(log->Count("holds the unknown kind 55", Platform::LogLevel::Error), 1);
    EXPECT_EQ(
        log->Count("Mission slot 2 holds the unknown reward kind 17", Platform::LogLevel::Error),
        1);
    EXPECT_NE(Slot(2).mRewardType.Val(), static_cast<RewardType>(17));
    EXPECT_FALSE(Slot(2).CanComplete()) << "the damaged slot is replaced by a fresh mission";
    EXPECT_EQ(Slot(0).mMissionID.Val(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(Slot(i).Type(), MissionType::Null) << i;
        EXPECT_NE(static_cast<int>(Slot(i).Type()), 55) << i;
    }
    EXPECT_EQ(Tandem::LocalSave::GetInt("MissionState_1", -1), -1);  // never touched
}

// A counter kind measures the whole game: what happened before the mission was offered counts.
TEST_F(MissionMgrTest, CounterMissionsFollowTheirLifetimeCounters) {
    LoadMissions(
        "1\t1\tT_SummonHeroTimes\t3\tSummon\tCoin\t40\n"
        "2\t1\tT_MergeHeroTimes\t2\tMerge\tCoin\t60\n"
        "3\t1\tT_ReachFloor\t3\tReach\tCoin\t90\n"
        "4\t1\tT_Earn\t100\tEarn\tCoin\t10\n"
        "5\t1\tT_Spend\t100\tSpend\tCoin\t10\n"
        "6\t1\tT_ReachFactory\t2\tFactory\tCoin\t10\n"
        "7\t1\tT_UpgradeAttrTimes\t2\tUpgrade\tCoin\t10\n");
    Tandem::LocalSave::SetInt("MissionMgr_SummonHeroTimes", 2);  // from earlier play
    MissionMgr& missions = MakeMissions();
    EXPECT_DOUBLE_EQ(Slot(0).mData.Val(), 2);
    EXPECT_TRUE(log->Contains("ProcessMission id:1,type:T_SummonHeroTimes, 0=2"));

    EventManager::Broadcast(Tandem::LGEventAddHero(0, 7));
    EventManager::Broadcast(Tandem::LGEventMergeHero(0, 8, {6, 7}));
    EventManager::Broadcast(Tandem::LGEventFloorUnlock(1, 3));
    EXPECT_DOUBLE_EQ(Slot(0).mData.Val(), 3);
    EXPECT_DOUBLE_EQ(Slot(1).mData.Val(), 1);
    EXPECT_DOUBLE_EQ(Slot(2).mData.Val(), 3);
    EXPECT_TRUE(log->Contains("MissionMgrOnMergeHero"));
    EXPECT_EQ(missions.CompleteCount, 2);
    EXPECT_EQ(Tandem::LocalSave::GetInt("MissionMgr_ReachFloor"), 3);

    // The other counters move even while no slot shows them, and a later mission starts there.
    Tandem::CoinMgr::Instance()->AddCoin(150);
    Tandem::CoinMgr::Instance()->AddCoin(-40);
    EventManager::Broadcast(Tandem::LGEventFactoryUnlock(2));
    EventManager::Broadcast(Tandem::LGEventUpgradeAttr());
    EXPECT_DOUBLE_EQ(missions.mKeyTotalEarn.Val(), 150);
    EXPECT_DOUBLE_EQ(missions.mKeyTotalSpend.Val(), 40);
    EXPECT_EQ(missions.mKeyReachFac.Val(), 2);
    EXPECT_EQ(missions.mKeyUpgradeAttrTimes.Val(), 1);
    missions.CompleteMission(0);  // slot 0 now gets mission 4 (T_Earn), already past its target
    EXPECT_EQ(Slot(0).mMissionID.Val(), 4);
    EXPECT_DOUBLE_EQ(Slot(0).mData.Val(), 150 + 40);  // the claim's 40 coins were earned too
    EXPECT_TRUE(Slot(0).CanComplete());
}

// Claiming pays by reward kind, marks a fixed mission done for good and refills the slot.
TEST_F(MissionMgrTest, ClaimPaysByRewardKindAndRefillsTheSlot) {
    struct Case {
        const char* reward;
        double coins, diamonds;
    } cases[] = {
        {"Coin\t40", 40, 0},
        {"DynamicCoin\t100", static_cast<int>(kLevel1Income * 100), 0},
        {"Diamond\t7", 0, 7},
        {"Item\t5", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        Tandem::LocalSave::DeleteAll();
        EndMissions();
        LoadMissions(std::string("1\t1\tT_SummonHeroTimes\t1\tSummon\t") + c.reward + "\n");
        MissionMgr& missions = MakeMissions(
            RewardType::Coin,
            {MissionType::C_KillBossCount, MissionType::C_WinFloor, MissionType::C_MergeHeroTimes});
        Tandem::CoinMgr::Instance()->mCoinBean().ForceSetCoin(0);
        const double diamonds = Diamonds();
        std::vector<int> claimed;
        Platform::Subscription claims = EventManager::Subscribe<Tandem::LGMissionComplete>(
            [&claimed](const Tandem::LGMissionComplete& e) { claimed.push_back(e.mMissionIndex); });

        missions.CompleteMission(0);  // progress 0 of 1: refused
        EXPECT_TRUE(claimed.empty());
        EventManager::Broadcast(Tandem::LGEventAddHero(0, 1));
        ASSERT_TRUE(Slot(0).CanComplete());
        missions.CompleteMission(0);

        EXPECT_EQ(claimed, std::vector<int>{0});
        EXPECT_DOUBLE_EQ(Coins(), c.coins);
        EXPECT_DOUBLE_EQ(Diamonds() - diamonds, c.diamonds);
        EXPECT_EQ(missions.GetMissionData(1)->State(), MissionState::Complete);
        EXPECT_EQ(Tandem::LocalSave::GetInt("MissionState_1"),
                  static_cast<int>(MissionState::Complete));
        EXPECT_TRUE(log->Contains("OnCompleteMission 0"));
        // Refilled at once: a generated mission (the fixed one is done for good).
        EXPECT_NE(Slot(0).Type(), MissionType::Null);
        EXPECT_EQ(Slot(0).mMissionID.Val(), 0);
        EXPECT_DOUBLE_EQ(Slot(0).mData.Val(), 0);
    }
}

// An emptied slot keeps its old numbers; it must neither count as claimable nor pay again.
TEST_F(MissionMgrTest, AnEmptySlotCannotBeClaimed) {
    MissionMgr& missions = MakeMissions(RewardType::Coin, {MissionType::C_KillBossCount});
    EventManager::Broadcast(Tandem::LGEventKillBoss());
    ASSERT_EQ(missions.CompleteCount, 1);
    Tandem::CoinMgr::Instance()->mCoinBean().ForceSetCoin(0);
    missions.mRandomTypeList.clear();  // so that the refill finds no kind
    missions.OnCompleteMission(0);
    EXPECT_DOUBLE_EQ(Coins(), 110);
    EXPECT_EQ(Slot(0).Type(), MissionType::Null);
    EXPECT_GE(Slot(0).mData.Val(), Slot(0).mTarget.Val());  // old numbers stay
    EXPECT_FALSE(Slot(0).CanComplete());
    EXPECT_EQ(missions.CompleteCount, 0);

    missions.OnCompleteMission(0);
    missions.OnCompleteMission(5);
    EXPECT_DOUBLE_EQ(Coins(), 110);
    EXPECT_EQ(log->Count("holds no mission", Platform::LogLevel::Error), 2);
}

TEST_F(MissionMgrTest, HintAnnouncesEveryChangeOfTheClaimableCount) {
    MissionMgr& missions = MakeMissions(
        RewardType::Coin,
        {MissionType::C_KillBossCount, MissionType::C_AdClickMulti, MissionType::C_WinFloor});
    EXPECT_TRUE(hints.empty());  // none claimable at start: the count stays 0
    EventManager::Broadcast(Tandem::LGEventKillBoss());
    EventManager::Broadcast(Tandem::LGEventKillBoss());  // no change of the count
    EventManager::Broadcast(Tandem::LGRVRewardUser(CommonAdType::CommonAD_Multi));
    EXPECT_EQ(hints, (std::vector<int>{1, 2}));
    EXPECT_EQ(missions.CompleteCount, 2);
    missions.CompleteMission(
        missions.MissionInfoByType(MissionType::C_KillBossCount)->MissionIndex);
    EXPECT_EQ(hints, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(missions.CompleteCount, 1);
}

// Slots, counters and fixed-mission states come back from the save file; the born time does not.
TEST_F(MissionMgrTest, MissionsSurviveARestartInARealStore) {
    TempDir dir;
    LoadMissions(
        "1\t1\tT_SummonHeroTimes\t5\tSummon {0} heroes\tCoin\t40\n"
        "2\t1\tT_MergeHeroTimes\t1\tMerge\tCoin\t60\n");
    std::vector<MissionType> types;
    std::vector<double> targets;
    {
        Platform::KeyValueStore store;
        ASSERT_TRUE(store.Open(dir.Path()).Ok());
        Platform::Prefs::Use(&store);
        MissionMgr& missions = MakeMissions(RewardType::Coin, {MissionType::C_KillEnemyCount});
        EventManager::Broadcast(Tandem::LGEventAddHero(0, 1));
        EventManager::Broadcast(Tandem::LGEventAddHero(0, 2));
        EventManager::Broadcast(Tandem::LGEventMergeHero(0, 3, {1, 2}));
        missions.CompleteMission(1);  // mission 2, done for good
        EventManager::Broadcast(Tandem::LGEventKillEnemy(1));
        types = missions.mCurMissionTypes();
        for (auto& info : missions.mCurMissionList) targets.push_back(info->mTarget.Val());
        ASSERT_TRUE(Tandem::LocalSave::Save());
        EndMissions();
        Platform::Prefs::Use(nullptr);
    }
    Platform::KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.Path()).Ok());
    Platform::Prefs::Use(&store);
    log->Clear();
    // The emptied slot finds no free kind again, so nothing new is drawn.
    MissionMgr& missions = MakeMissions(RewardType::Coin, {MissionType::C_KillEnemyCount});
    EXPECT_EQ(missions.mCurMissionTypes(), types);
    for (size_t i = 0; i < targets.size(); ++i) {
        EXPECT_DOUBLE_EQ(missions.mCurMissionList[i]->mTarget.Val(), targets[i]);
        EXPECT_FLOAT_EQ(missions.mCurMissionList[i]->mMissionBornTime, 0.f);
    }
    EXPECT_EQ(Slot(0).mMissionID.Val(), 1);
    EXPECT_DOUBLE_EQ(Slot(0).mData.Val(), 2);
    EXPECT_EQ(Slot(0).DescText(false), "Summon 5 heroes");
    EXPECT_EQ(missions.GetMissionData(2)->State(), MissionState::Complete);
    EXPECT_EQ(missions.mKeyMergeHeroTimes.Val(), 1);
    Tandem::MissionInfo* kills = missions.MissionInfoByType(MissionType::C_KillEnemyCount);
    ASSERT_NE(kills, nullptr);
    EXPECT_DOUBLE_EQ(kills->mData.Val(), 1);
    EXPECT_EQ(Slot(1).Type(), MissionType::Null);
    EXPECT_FALSE(log->Contains("FillMissionInfo"));  // the stored slots came back as they were
    EndMissions();
    Platform::Prefs::Use(nullptr);
}

}  // namespace
}  // namespace PylonTest

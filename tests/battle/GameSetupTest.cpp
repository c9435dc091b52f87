/*
 * Drives the game's start-up hooks by hand on a launcher component and checks what each leaves
 * behind: feature flags, loaded tables, the roster and its registrations, debug commands and log
 * lines. The usual path is OnPreInit, then the table routines, then OnInitLogic, and a test
 * changes launcher fields between these calls to see their effect. The roster, the registries, the
 * debug menus and the tables are shared singletons or statics, so the fixture starts from cleared
 * tables.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/GameLaunch.h"
#include "battle/GameSetup.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/RoutineHost.h"
#include "presentation/DebugMgr.h"
#include "support/RosterFixture.h"

namespace Pylon {
namespace {

// The game's hooks on a real launcher component (its own start-up is not run: the hooks are
// called directly, in the launcher's order).
class GameSetupTest : public Tables::RosterTest {
protected:
    void SetUp() override {
        RosterTest::SetUp();
        // The order test depends on this as well: it can tell which routine filled which table
        // only if all of them start out empty.
        Tables::ClearBattleTables();  // the hooks load them
        mLaunch = Platform::GameObject::Create("GameLaunch")->AddComponent<GameLaunch>();
        ASSERT_NE(mLaunch, nullptr);
        Platform::Resources::SetRoot(PYLON_ASSETS);
    }

    // Runs the table routines the hook appended, as the launcher does: one after another.
    void LoadTables() {
        // The host is local and its Update is not called, so the tests count on each table being
        // filled by the time Start returns.
        std::vector<Platform::Routine> routines;
        GameSetup::OnProcessRefDatas(*mLaunch, routines);
        Platform::RoutineHost host;
        for (Platform::Routine& routine : routines) host.Start(std::move(routine));
    }

    // Gives null when no menu bears the label. The result points into the list that Menus()
    // returns, so read it at once rather than keep it while menus are added.
    const Tandem::DebugMgr::Menu* FindMenu(const std::string& label) {
        const auto& menus = Tandem::DebugMgr::Instance()->Menus();
        auto it = std::find_if(menus.begin(), menus.end(),
                               [&](const Tandem::DebugMgr::Menu& m) { return m.name == label; });
        return it == menus.end() ? nullptr : &*it;
    }

    GameLaunch* mLaunch = nullptr;
};

TEST_F(GameSetupTest, PreInitSwitchesOnRateMoreAdAndMissions) {
    GameSetup::OnPreInit(*mLaunch);
    EXPECT_TRUE(mLaunch->mEnableRate);
    EXPECT_TRUE(mLaunch->mEnableMoreAd);
    EXPECT_TRUE(mLaunch->mEnableMission);
    EXPECT_FALSE(mLaunch->mEnableFly);
    EXPECT_FALSE(mLaunch->mEnableOffline);
    EXPECT_EQ(GameSetup::Launcher(), mLaunch);
    // The prefix is taken from the launcher's own field, so the test does not depend on what the
    // short name is.
    EXPECT_EQ(GameSetup::ProjectResPath("UI"), mLaunch->mProjectShortName + "/UI");
}

// Each routine is started alone, and after the first two the next table must still be empty. A
// swapped pair fails, and so does a routine that loads the following table too early.
TEST_F(GameSetupTest, TablesLoadInTheOrderFloorHeroEnemy) {
    GameSetup::OnPreInit(*mLaunch);
    std::vector<Platform::Routine> routines;
    GameSetup::OnProcessRefDatas(*mLaunch, routines);
    ASSERT_EQ(routines.size(), 3u);
    Platform::RoutineHost host;
    host.Start(std::move(routines[0]));
    EXPECT_FALSE(RefFloor::cacheMap.Empty());
    EXPECT_TRUE(RefHero::cacheMap.Empty());
    host.Start(std::move(routines[1]));
    EXPECT_FALSE(RefHero::cacheMap.Empty());
    EXPECT_TRUE(RefEnemy::cacheMap.Empty());
    host.Start(std::move(routines[2]));
    EXPECT_FALSE(RefEnemy::cacheMap.Empty());
    // A lower bound, so the hero table may grow without breaking the test.
    EXPECT_GE(RefHero::MaxRefHeroLevel(), 30);
}

TEST_F(GameSetupTest, InitLogicCreatesTheRosterAsIncomeSource) {
    GameSetup::OnPreInit(*mLaunch);
    LoadTables();
    // Has to be set before OnInitLogic, which hands the limit to the roster it creates.
    mLaunch->MaxHeroNum = 5;
    GameSetup::OnInitLogic(*mLaunch);
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(roster->MaxHeroNum, 5);
    EXPECT_EQ(roster->mHeroNum(), 1);
    EXPECT_EQ(roster->mHeros().front()->Prefab(), "Hero_01");
    // Asked through the registry and not the roster, so the figure also shows that the roster was
    // registered as the income source.
    EXPECT_EQ(Tandem::FactoryMgr::Instance().IncomeBasePerSec(), 1.1);
    EXPECT_EQ(Tandem::FactoryMgr::Instance().mIModeHero, nullptr);  // no flying rewards
}

TEST_F(GameSetupTest, DiamondsShowOnlyWithAFeatureThatUsesThem) {
    GameSetup::OnPreInit(*mLaunch);
    // Forced off first, so that a true value afterwards could only come from the call under test.
    Tandem::DataMgr::Instance()->mEnableDiamond = false;
    GameSetup::ShowDiamondsIfUsed(*mLaunch);
    EXPECT_FALSE(Tandem::DataMgr::Instance()->mEnableDiamond) << "the game's own features";
    // Pointers to members let one loop try the four flags in turn. Each pass switches its flag off
    // again at the end, so just one of the four is on at a time.
    for (bool GameLaunch::*flag : {&GameLaunch::mEnableUpgrade, &GameLaunch::mEnableOffline,
                                   &GameLaunch::mEnableShop, &GameLaunch::mEnableSpin}) {
        // Without this reset, the true left by the previous pass would hide a flag that has no
        // effect.
        Tandem::DataMgr::Instance()->mEnableDiamond = false;
        mLaunch->*flag = true;
        GameSetup::ShowDiamondsIfUsed(*mLaunch);
        EXPECT_TRUE(Tandem::DataMgr::Instance()->mEnableDiamond);
        mLaunch->*flag = false;
    }
}

TEST_F(GameSetupTest, FlyingRewardsAlsoGetTheBestHero) {
    GameSetup::OnPreInit(*mLaunch);
    LoadTables();
    // Set after OnPreInit, which leaves it off, and before OnInitLogic, which registers the hero
    // provider only when it is on.
    mLaunch->mEnableFly = true;
    GameSetup::OnInitLogic(*mLaunch);
    EXPECT_EQ(Tandem::FactoryMgr::Instance().CurMaxHeroLevel(), 1);
    EXPECT_EQ(Tandem::FactoryMgr::Instance().CurMaxHeroShowModel(),
              mLaunch->mProjectShortName + "/Hero/HeroShow_01");
}

TEST_F(GameSetupTest, BadBossPeriodFallsBackToOne) {
    GameSetup::OnPreInit(*mLaunch);
    LoadTables();
    mLaunch->mLevelForBoss = 0;
    log->Clear();  // only what follows
    GameSetup::OnInitLogic(*mLaunch);
    EXPECT_EQ(FactoryDataMgr::Instance()->mLevelForBoss, 1);
    // With a period of 1 the very first level is already a boss level, so the corrected value is
    // really in use and not just stored.
    EXPECT_TRUE(FactoryDataMgr::Instance()->mIsBossLV());
    EXPECT_TRUE(log->Contains("mLevelForBoss 0 is below 1"));
}

TEST_F(GameSetupTest, DebugCommandsAndReadOut) {
    GameSetup::OnPreInit(*mLaunch);
    LoadTables();
    GameSetup::OnInitLogic(*mLaunch);
    GameSetup::AddDebugCommands();
    for (const char* label : {"End", "Up", "满级-V", "满级随机-B"}) {
        EXPECT_NE(FindMenu(label), nullptr) << label;
    }
    EXPECT_EQ(FindMenu("End")->key, "");
    EXPECT_EQ(FindMenu("Up")->key, "");
    EXPECT_EQ(FindMenu("满级-V")->key, "V");
    EXPECT_EQ(FindMenu("满级随机-B")->key, "B");

    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    EXPECT_TRUE(Tandem::DebugMgr::Instance()->RunMenu("Up"));
    EXPECT_EQ(roster->mMainLV(), 2);
    // The level rise from 1 to 2 is not a summon, so the counter stays at zero.
    EXPECT_EQ(GameSetup::SummonCounterText(), "0");

    EXPECT_TRUE(Tandem::DebugMgr::Instance()->RunKey("B"));
    EXPECT_EQ(roster->mHeroNum(), 15);
    // The roster went from 1 hero to 15, which is 14 summons; the first-run hero is not counted.
    EXPECT_EQ(GameSetup::SummonCounterText(), "14");
    // The result is still true with a full roster: it tells that a command was run for the key,
    // not that anything changed.
    EXPECT_TRUE(Tandem::DebugMgr::Instance()->RunKey("V"));  // full: nothing more
    EXPECT_EQ(roster->mHeroNum(), 15);

    // "End" outside a fight does nothing (it would pay the last fight's reward again) ...
    const Tandem::GameSubStatus before = Tandem::DataMgr::Instance()->SubStatus();
    // Guards the check below, which would prove nothing if a fight were already running.
    ASSERT_NE(before, Tandem::GameSubStatus::Running);
    EXPECT_TRUE(Tandem::DebugMgr::Instance()->RunMenu("End"));
    EXPECT_EQ(Tandem::DataMgr::Instance()->SubStatus(), before);
    // ... and wins a running one without a level rise.
    Tandem::DataMgr::Instance()->ChangeStatus(Tandem::GameSubStatus::Running);
    EXPECT_TRUE(Tandem::DebugMgr::Instance()->RunMenu("End"));
    EXPECT_EQ(Tandem::DataMgr::Instance()->SubStatus(), Tandem::GameSubStatus::EndSuccess);
    EXPECT_EQ(roster->mMainLV(), 2);
}

TEST_F(GameSetupTest, FrameHookReportsAMissingRoster) {
    log->Clear();  // only what follows
    GameSetup::OnLogicUpdate();
    EXPECT_EQ(log->Count("Pylon::FactoryDataMgr has not InitInstance!", Platform::LogLevel::Error),
              1);
    GameSetup::OnPreInit(*mLaunch);
    LoadTables();
    GameSetup::OnInitLogic(*mLaunch);
    // Drops the error from the first half of the test, which would otherwise be counted again
    // below.
    log->Clear();
    GameSetup::OnLogicUpdate();
    EXPECT_EQ(log->Count("has not InitInstance!"), 0);
}

}  // namespace
}  // namespace Pylon

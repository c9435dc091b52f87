/*
 * Runs the hero roster as a whole: summons, merges, moves, level rises, waves and reloads are
 * judged by its state, its saved keys, the captured log and the event lists the fixture collects.
 * A fresh MakeRoster leaves one level-1 hero on slot 3, and the hero counts below include it.
 * Stored state has to be written before MakeRoster, which loads it, and a second load in one test
 * needs DestroyInstance first. Log lines and events pile up from the first run on, so tests clear
 * them before the step they judge.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "battle/roster/FactoryDataMgr.h"
#include "content/ui/UiTemplates.h"
#include "core/CheckResult.h"
#include "meta/rate/RateMgr.h"
#include "persistence/LocalSave.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/services/Analytics.h"
#include "presentation/ObjectPool.h"
#include "support/RosterFixture.h"
#include "ui/base/ModelShowView.h"
#include "ui/base/WindowMgr.h"
#include "ui/hud/NewFloorWindow.h"

namespace Pylon {
namespace {

using Tables::RosterTest;
using Tandem::CheckResult;
using Tandem::CheckStatus;
using Tandem::LocalSave;

// The interface the roster opens windows in, with a model for the test tables' hero "H2";
// forgotten again at the end of the scope.
struct WithWindows {
    WithWindows() {
        RegisterUiTemplates();
        Tandem::ObjectPool::Instance().Init();
        // The factory makes a bare object named "H2", enough for a test to tell by name which
        // model a window shows.
        Platform::Templates::Register("Pylon/Hero/H2", [](Platform::Transform* parent) {
            return Platform::GameObject::Create("H2", parent);
        });
    }
    // Both registries outlive the test, so a window or template left behind would show up in the
    // next test's IsOpen checks.
    ~WithWindows() {
        Tandem::WindowMgr::Instance().Clear();
        Platform::Templates::Clear();
    }
    static bool IsOpen(const char* name) { return Tandem::WindowMgr::Instance().IsOpen(name); }
};

TEST_F(RosterTest, FirstRunGivesOneHeroOnSlotThreeAndSeventyFiveCoins) {
    FactoryDataMgr& roster = MakeRoster();
    EXPECT_TRUE(roster.IsUnlock());
    EXPECT_EQ(roster.mMainLV(), 1);
    ASSERT_EQ(roster.mHeroNum(), 1);
    const HeroPtr& hero = roster.mHeros().front();
    EXPECT_EQ(hero->mLevel(), 1);
    EXPECT_EQ(hero->mHeroPos(), 3);
    EXPECT_EQ(hero->MaxHP(), 10);
    EXPECT_DOUBLE_EQ(Coins(), 75.0);
    EXPECT_EQ(roster.mSummonLV(), 1);  // the first-run summon counts
    // At level 1 the price is 15 coins times 1.5 for each counted summon. The free first hero has
    // already moved the counter to 1, so the first paid summon costs 15 x 1.5 = 22.5.
    EXPECT_DOUBLE_EQ(roster.SummonTimesUpCost(), 22.5);
    EXPECT_EQ(added, (std::vector<int32_t>{hero->mHeroID}));
    EXPECT_EQ(LocalSave::GetString("FactoryDataMgr_HeroIDs"), std::to_string(hero->mHeroID));
    ASSERT_TRUE(roster.mRefFloor());
    EXPECT_EQ(roster.mRefFloor()->PrefabName, "F1");
}

TEST_F(RosterTest, PaidSummonsOnLevelOneFollowTheTutorialSlots) {
    FactoryDataMgr& roster = MakeRoster();
    log->Clear();  // only what follows
    roster.UpSummon();
    ASSERT_EQ(roster.mHeroNum(), 2);
    // On main level 1 the counter picks the slot: 0 gave slot 3 to the first-run hero, 1 gives
    // slot 1 here, and from 2 on the slot is random.
    EXPECT_EQ(roster.mHeros()[1]->mHeroPos(), 1);
    EXPECT_DOUBLE_EQ(Coins(), 75.0 - 22.5);
    EXPECT_EQ(roster.mSummonLV(), 2);
    EXPECT_DOUBLE_EQ(roster.SummonTimesUpCost(), 33.75);
    // The literal ids in these two lines hold only while the second hero created gets id 2.
    EXPECT_TRUE(log->Contains("SummonHero=>heroID:2,pos:1,level:1"));
    EXPECT_TRUE(log->Contains("OnSuccessUpSummon heroInfo 2"));

    roster.UpSummon();  // 33.75 of 52.5: a random free slot
    ASSERT_EQ(roster.mHeroNum(), 3);
    const int32_t third = roster.mHeros()[2]->mHeroPos();
    EXPECT_NE(third, 1);
    EXPECT_NE(third, 3);
    EXPECT_DOUBLE_EQ(Coins(), 75.0 - 22.5 - 33.75);

    roster.UpSummon();  // 50.625 > 18.75: refused with the tip
    EXPECT_EQ(roster.mHeroNum(), 3);
    EXPECT_EQ(roster.mSummonLV(), 3);
    EXPECT_TRUE(log->Contains("Check Failed!"));
}

// The counter still stands at 1, so the next summon would go to tutorial slot 1, which the moved
// hero now occupies. It has to fall back to another free slot, or two heroes would share one.
TEST_F(RosterTest, TutorialSlotTakenByAMovedHeroIsNotShared) {
    FactoryDataMgr& roster = MakeRoster();
    ASSERT_TRUE(roster.MoveHero(roster.mHeros().front().get(), 1).mSuccess);
    // A level of 0 asks for the default summon level of the current main level; a positive number
    // asks for that hero level.
    HeroPtr second = roster.OnSuccessUpSummon(0, 0);
    ASSERT_TRUE(second);
    EXPECT_NE(second->mHeroPos(), 1);
}

// Coins matter to the paid summon only: with none left, the one paid for by an ad still succeeds.
// The full roster is tested with plenty of coins, so that Fail_MAX can't be mistaken for a lack of
// money.
TEST_F(RosterTest, SummonChecksInOrder) {
    FactoryDataMgr& roster = MakeRoster();
    Summon(roster, 13, 1);  // 14 heroes
    SetCoins(0);
    EXPECT_EQ(roster.CanSummonUp().mCheckStatus, CheckStatus::Fail_CoinNotEnough);
    EXPECT_TRUE(roster.CanADSummonUp().SameOutcome(CheckResult::DefaultSuccess));
    SetCoins(1e12);
    EXPECT_TRUE(roster.CanSummonUp().mSuccess);

    Summon(roster, 1, 1);  // 15
    EXPECT_EQ(roster.CanSummonUp().mCheckStatus, CheckStatus::Fail_MAX);
    EXPECT_EQ(roster.CanADSummonUp().mCheckStatus, CheckStatus::Fail_MAX);
    // A refused summon must not move the counter, because the counter sets the price of the next
    // one.
    const int32_t counter = roster.mSummonLV();
    log->Clear();  // only what follows
    EXPECT_FALSE(roster.OnSuccessUpSummon(0, 0));
    EXPECT_EQ(log->Count("OnSuccessUpSummon fail ", Platform::LogLevel::Warning), 1);
    EXPECT_EQ(roster.mSummonLV(), counter);
    // With the 15 slots taken, -1 stands for "no slot", so callers have to test for it before
    // using the result as a position.
    EXPECT_EQ(roster.TakeHeroPos(), -1);

    // The roster is still full at this point, so getting Fail_Locked rather than Fail_MAX shows
    // that the lock is checked first.
    roster.mKeyInited->Val(false);
    EXPECT_EQ(roster.CanSummonUp().mCheckStatus, CheckStatus::Fail_Locked);
    EXPECT_EQ(roster.CanADSummonUp().mCheckStatus, CheckStatus::Fail_Locked);
}

// The first-run hero and 14 summons fill the roster. Fifteen different positions within 0 to 14
// mean that each slot is used exactly once.
TEST_F(RosterTest, EveryHeroHasItsOwnSlotAndId) {
    FactoryDataMgr& roster = MakeRoster();
    Summon(roster, 14, 2);
    std::set<int32_t> slots, ids;
    for (const HeroPtr& hero : roster.mHeros()) {
        slots.insert(hero->mHeroPos());
        ids.insert(hero->mHeroID);
        EXPECT_GE(hero->mHeroPos(), 0);
        EXPECT_LT(hero->mHeroPos(), 15);
    }
    EXPECT_EQ(slots.size(), 15u);
    EXPECT_EQ(ids.size(), 15u);
}

// A merge needs two different heroes of the same level. The three refusals have their own
// outcomes: a hero with itself, level 1 with level 2, and a null hero. None of them may change the
// roster, the stored id list or the merge events.
TEST_F(RosterTest, MergeRefusals) {
    FactoryDataMgr& roster = MakeRoster();
    HeroPtr one = roster.mHeros().front();
    HeroPtr two = roster.OnSuccessUpSummon(2, 0);
    HeroPtr otherOne = roster.OnSuccessUpSummon(1, 0);
    const std::string storedIds = LocalSave::GetString("FactoryDataMgr_HeroIDs");

    EXPECT_TRUE(roster.MergeHero(one.get(), one.get()).SameOutcome(CheckResult::DefaultFail));
    EXPECT_EQ(roster.MergeHero(one.get(), two.get()).mCheckStatus,
              CheckStatus::Fail_InvalidCondition);
    EXPECT_EQ(roster.MergeHero(nullptr, two.get()).mCheckStatus, CheckStatus::Fail_NotExisted);
    EXPECT_EQ(roster.mHeroNum(), 3);
    EXPECT_EQ(LocalSave::GetString("FactoryDataMgr_HeroIDs"), storedIds);
    EXPECT_TRUE(merged.empty());
    (void)otherOne;
}

// The cap applies to the level a merge would produce. With ChangeBySize it equals the main level,
// here 3: two level-3 heroes would make a 4 and are refused, while two level-2 heroes make a 3,
// which is still allowed.
TEST_F(RosterTest, MergeAtTheCapIsRefused) {
    FactoryDataMgr& roster = MakeRoster();
    roster.mHeroMaxLevelRelateType = HeroMaxLevelRelateType::ChangeBySize;
    roster.UpMainLevel();
    roster.UpMainLevel();  // main level 3: cap 3
    ASSERT_EQ(roster.MaxSummonHeroLevel(), 3);
    auto pair = Summon(roster, 2, 3);
    EXPECT_EQ(roster.MergeHero(pair[0].get(), pair[1].get()).mCheckStatus, CheckStatus::Fail_MAX);
    auto low = Summon(roster, 2, 2);
    EXPECT_TRUE(roster.MergeHero(low[0].get(), low[1].get()).mSuccess);

    // The other two types ignore the main level: Fixed takes the last row of the test hero table,
    // 20, and Unlimited the largest int32.
    roster.mHeroMaxLevelRelateType = HeroMaxLevelRelateType::Fixed;
    EXPECT_EQ(roster.MaxSummonHeroLevel(), 20);
    roster.mHeroMaxLevelRelateType = HeroMaxLevelRelateType::Unlimited;
    EXPECT_EQ(roster.MaxSummonHeroLevel(), 2147483647);
}

TEST_F(RosterTest, MergeMakesOneHeroOfTheNextLevelOnTheTargetSlot) {
    WithWindows windows;
    FactoryDataMgr& roster = MakeRoster();
    // The pointers are copied because the merge removes both heroes from the roster, and their ids
    // are still read afterwards.
    HeroPtr first = roster.mHeros().front();          // slot 3
    HeroPtr second = roster.OnSuccessUpSummon(0, 0);  // slot 1
    const int32_t counter = roster.mSummonLV();
    added.clear();
    log->Clear();  // only what follows

    // The first argument is the hero being moved, the second the target whose slot the result
    // takes. Here the hero from slot 1 goes onto slot 3, so the new one stands on 3.
    CheckResult result = roster.MergeHero(second.get(), first.get());
    EXPECT_TRUE(result.SameOutcome(CheckResult::DefaultSuccess));
    ASSERT_EQ(roster.mHeroNum(), 1);
    HeroPtr made = roster.mHeros().front();
    EXPECT_EQ(made->mLevel(), 2);
    EXPECT_EQ(made->mHeroPos(), 3);
    EXPECT_EQ(made->MaxHP(), 20);
    EXPECT_EQ(LocalSave::GetString("FactoryDataMgr_HeroIDs"), std::to_string(made->mHeroID));
    // The merged hero is a new one with its own id. The level and position keys of the two old ids
    // must go, or the save would keep entries for heroes that the id list no longer names.
    for (int32_t gone : {first->mHeroID, second->mHeroID}) {
        EXPECT_FALSE(LocalSave::HasKey(fmt::format("Hero_{0}_LV", gone)));
        EXPECT_FALSE(LocalSave::HasKey(fmt::format("Hero_{0}_Pos", gone)));
        EXPECT_TRUE(log->Contains(fmt::format("Dispose HeroInfo {0}", gone)));
        EXPECT_FALSE(roster.HeroOfID(gone));
    }
    EXPECT_EQ(LocalSave::GetInt(fmt::format("Hero_{0}_Pos", made->mHeroID)), 3);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].mFactoryID, 0);
    EXPECT_EQ(merged[0].mNewHeroID, made->mHeroID);
    // The order is part of the event: the moved hero's id comes first, then the target's.
    EXPECT_EQ(merged[0].mDelHeroIds, (std::vector<int32_t>{second->mHeroID, first->mHeroID}));
    // A merge is reported through the merge event alone. It is not a summon either, so the
    // counter, and with it the next price, stays as it was.
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(roster.mSummonLV(), counter);
    // A level nobody owned before: the new-hero window shows its model.
    ASSERT_TRUE(WithWindows::IsOpen("NewFloorWindow"));
    Platform::GameObject* model = Tandem::NewFloorWindow::Instance()->mModelShowView->mModel.Get();
    ASSERT_NE(model, nullptr);
    // The window shows a copy of the template registered by WithWindows, hence the suffix on the
    // name.
    EXPECT_EQ(model->Name(), "H2(Clone)");
}

// The merge makes a level-3 hero while a level-5 one is already owned. The new-hero window is
// meant for a new best level, so it stays closed.
TEST_F(RosterTest, MergeBelowTheBestHeroOpensNoWindow) {
    WithWindows windows;
    FactoryDataMgr& roster = MakeRoster();
    roster.OnSuccessUpSummon(5, 0);
    auto pair = Summon(roster, 2, 2);
    ASSERT_TRUE(roster.MergeHero(pair[0].get(), pair[1].get()).mSuccess);
    EXPECT_FALSE(WithWindows::IsOpen("NewFloorWindow"));
}

// Slots run from 0 to 14. A hero's own slot counts as taken, just like another hero's, and
// positions outside the range get a different status. Refused moves send no reload event.
TEST_F(RosterTest, MovesNeedAFreeSlot) {
    FactoryDataMgr& roster = MakeRoster();
    HeroPtr first = roster.mHeros().front();
    HeroPtr second = roster.OnSuccessUpSummon(0, 0);
    EXPECT_EQ(roster.MoveHero(first.get(), first->mHeroPos()).mCheckStatus,
              CheckStatus::Fail_Existed);
    EXPECT_EQ(roster.MoveHero(first.get(), second->mHeroPos()).mCheckStatus,
              CheckStatus::Fail_Existed);
    EXPECT_EQ(roster.MoveHero(first.get(), 15).mCheckStatus, CheckStatus::Fail_InvalidCondition);
    EXPECT_EQ(roster.MoveHero(first.get(), -1).mCheckStatus, CheckStatus::Fail_InvalidCondition);
    EXPECT_TRUE(reloaded.empty());

    log->Clear();  // only what follows
    EXPECT_TRUE(roster.MoveHero(first.get(), 9).SameOutcome(CheckResult::DefaultSuccess));
    EXPECT_EQ(first->mHeroPos(), 9);
    // Lookup by position must follow the move at once: slot 9 finds the hero, and slot 3 is free
    // for the next summon.
    EXPECT_EQ(roster.HeroOfPos(9), first);
    EXPECT_FALSE(roster.HeroOfPos(3));
    EXPECT_EQ(LocalSave::GetInt(fmt::format("Hero_{0}_Pos", first->mHeroID)), 9);
    EXPECT_TRUE(log->Contains(fmt::format("MoveHero success {0} 9", first->mHeroID)));
    EXPECT_EQ(reloaded, (std::vector<int32_t>{first->mHeroID}));
}

// The default summon level goes up by one after each boss level, so main levels 1 to 6 give 1 and
// level 7 gives 2. Heroes below the new default are lifted to it, and stronger ones keep their
// level.
TEST_F(RosterTest, LevelRiseAfterABossRaisesLowHeroesAndOpensTheLevelUpWindow) {
    FactoryDataMgr& roster = MakeRoster();
    HeroPtr low = roster.mHeros().front();
    HeroPtr high = roster.OnSuccessUpSummon(4, 0);
    for (int i = 0; i < 4; ++i) roster.UpMainLevel();  // level 5
    roster.UpMainLevel();                              // level 6
    EXPECT_TRUE(roster.mIsBossLV());
    EXPECT_EQ(low->mLevel(), 1);
    // The five rises before this one sent events of their own, and the exact comparisons below
    // would count them.
    reloaded.clear();
    unlocked.clear();

    log->Clear();          // only what follows
    roster.UpMainLevel();  // 7
    EXPECT_EQ(roster.mMainLV(), 7);
    // With the counter back at 0 the summon price starts again from the new level's base, 15 x 7 =
    // 105.
    EXPECT_EQ(roster.mSummonLV(), 0);
    EXPECT_EQ(roster.mSummonDefaultLV(), 2);
    EXPECT_EQ(low->mLevel(), 2);
    EXPECT_EQ(low->MaxHP(), 20);
    EXPECT_EQ(high->mLevel(), 4);
    // Only the hero that was really raised is reported. The level-4 hero didn't change, so nothing
    // that draws it has to be refreshed.
    EXPECT_EQ(reloaded, (std::vector<int32_t>{low->mHeroID}));
    EXPECT_TRUE(log->Contains("UpMainLevel 7"));
    EXPECT_TRUE(log->Contains(fmt::format("TryUpgradeHero {0}", low->mHeroID)));
    EXPECT_TRUE(log->Contains("FactoryUnlock:0007"));
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(unlocked[0].mFactoryID, 1);
    EXPECT_EQ(unlocked[0].mFloorID, 7);
    EXPECT_TRUE(log->Contains("OpenUpgradeLevelWindow 1 2"));
    EXPECT_EQ(roster.mRefFloor()->PrefabName, "F7");
    EXPECT_EQ(LocalSave::GetInt("FactoryDataMgr_MainLV"), 7);
    EXPECT_EQ(LocalSave::GetInt("FactoryDataMgr_MainLV_Summon"), 0);

    log->Clear();
    // Level 8 doesn't come right after a boss level, so neither the default summon level nor the
    // window is due.
    roster.UpMainLevel();  // 8: no window
    EXPECT_FALSE(log->Contains("OpenUpgradeLevelWindow"));
}

TEST_F(RosterTest, EveryLevelRiseSendsTheDesignEvent) {
    // The process id keeps test processes running side by side out of each other's files. The
    // directory is emptied first in case an earlier process had the same id.
    const auto dir =
        std::filesystem::temp_directory_path() / ("pylon_analytics_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // Analytics starts before the roster exists, so an event sent during the first run would be in
    // the file too. That gives the last check its meaning: starting on level 1 is not a rise and
    // sends nothing.
    ASSERT_TRUE(Platform::Analytics::Start(dir.string()));
    FactoryDataMgr& roster = MakeRoster();
    for (int i = 0; i < 6; ++i) roster.UpMainLevel();
    // The path is asked for while analytics is still running, and the file is read only after
    // Stop.
    const std::string path = Platform::Analytics::FilePath();
    Platform::Analytics::Stop();
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    for (const char* event : {"FactoryUnlock:0002", "FactoryUnlock:0006", "FactoryUnlock:0007"}) {
        EXPECT_NE(text.str().find(event), std::string::npos) << event;
    }
    EXPECT_EQ(text.str().find("FactoryUnlock:0001"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST_F(RosterTest, RatingPromptOnReachingLevelThree) {
    WithWindows windows;
    // The roster reports its level to this manager, so it has to exist before the rises. It is
    // destroyed at the end to keep its state out of other tests.
    Tandem::RateMgr& rate = Tandem::RateMgr::Create();
    FactoryDataMgr& roster = MakeRoster();
    roster.UpMainLevel();  // 2
    EXPECT_FALSE(rate.mIsShowRateWindow());
    EXPECT_FALSE(WithWindows::IsOpen("RateWindow"));
    roster.UpMainLevel();  // 3
    EXPECT_TRUE(rate.mIsShowRateWindow());
    EXPECT_TRUE(WithWindows::IsOpen("RateWindow"));
    Tandem::WindowMgr::Instance().CloseWindow("RateWindow");
    // The window was closed by hand, so it would be seen if level 4 opened it again: the prompt
    // belongs to reaching level 3 alone.
    roster.UpMainLevel();  // 4
    EXPECT_FALSE(WithWindows::IsOpen("RateWindow"));
    Tandem::RateMgr::DestroyInstance();
}

TEST_F(RosterTest, WavesFollowTheLevel) {
    FactoryDataMgr& roster = MakeRoster();
    for (int i = 0; i < 5; ++i) roster.UpMainLevel();
    ASSERT_EQ(roster.mMainLV(), 6);
    ASSERT_TRUE(roster.mIsBossLV());
    std::set<int32_t> counts;
    // The number of bosses is drawn at random from 1 to 3. If the three are equally likely, 60
    // draws miss one of them with a chance of about one in ten billion.
    for (int i = 0; i < 60; ++i) {
        auto [n, boss] = roster.mBossEnemy();
        ASSERT_TRUE(boss);
        counts.insert(n);
        EXPECT_EQ(boss.get(), RefEnemy::cacheMap.Find(1006));
        const auto strength = RosterRules::BossStrengthFor(6, n);
        EXPECT_EQ(boss->MaxHP, strength.mMaxHP);
        EXPECT_EQ(boss->Attack, strength.mAttack);
        // The strength of one boss is shared out among the n of them and cut to whole numbers. At
        // level 6 that is 120 hit points and 27 attack: three get 40 and 9, two get 60 and 13,
        // from 13.5.
        if (n == 3) {
            EXPECT_EQ(boss->MaxHP, 40);
            EXPECT_EQ(boss->Attack, 9);
        }
        if (n == 2) {
            EXPECT_EQ(boss->MaxHP, 60);
            EXPECT_EQ(boss->Attack, 13);
        }
    }
    EXPECT_EQ(counts, (std::set<int32_t>{1, 2, 3}));

    roster.UpMainLevel();  // 7: an ordinary wave of budget 70
    EXPECT_FALSE(roster.mIsBossLV());
    for (int i = 0; i < 20; ++i) {
        std::vector<int32_t> wave = roster.RondomLevels();
        ASSERT_FALSE(wave.empty());
        int spent = 0;
        // The last enemy is left out of the sum because it is the closing pick, chosen to land
        // closest to the budget, and may go past it.
        for (size_t k = 0; k + 1 < wave.size(); ++k) {
            spent += RefEnemy::cacheMap.Find(wave[k])->MaxHP;
        }
        EXPECT_LT(spent, 70);
        for (int32_t id : wave) EXPECT_LE(id, 7);
    }
}

// The soft-lock past the hero table's end: at the level whose default summon is the top hero
// (6 x 20 with these tables), a level rise raised every hero to the next level, which wrapped
// onto the table's first row (a level-1 hero), and summons landed there too. A level rise never
// weakens a hero, a summon is never weaker than the top, and the waves stop growing where the
// heroes do; no number overflows at the largest levels.
TEST_F(RosterTest, PastTheTopHeroALevelRiseNeverWeakensAHero) {
    constexpr int kTop = 20;  // the small hero table's last row and merge cap
    // The save describes a player at main level 120 with a single hero of level 20 on slot 3. It
    // is written before MakeRoster so that the roster loads it instead of starting a first run.
    Platform::Prefs::SetInt("FactoryDataMgr_Inited", 1);
    Platform::Prefs::SetInt("FactoryDataMgr_MainLV", 6 * kTop);
    Platform::Prefs::SetString("FactoryDataMgr_HeroIDs", "1");
    Platform::Prefs::SetInt("Hero_1_LV", kTop);
    Platform::Prefs::SetInt("Hero_1_Pos", 3);
    Platform::Prefs::SetInt("Global_MaxItemID", 1);
    FactoryDataMgr& roster = MakeRoster();
    const HeroPtr hero = roster.mHeros().front();
    const int32_t topHP = hero->MaxHP();
    const int32_t topAttack = hero->Attack();
    ASSERT_GT(topHP, 0);
    const RefEnemy* first = RefEnemy::cacheMap.Find(1);
    ASSERT_NE(first, nullptr);
    const auto enemyAtTop = roster.EnemyStrength(*first);

    // Seven rises lead from 121 to 127 and so pass two boss levels, 120 and 126. Without a cap the
    // default summon level would become 21 at level 121 and 22 at level 127, both beyond the
    // table's last row.
    for (int rise = 1; rise <= 7; ++rise) {
        roster.UpMainLevel();
        SCOPED_TRACE(fmt::format("main level {0}", roster.mMainLV()));
        EXPECT_EQ(hero->mLevel(), kTop);
        EXPECT_GE(hero->MaxHP(), topHP);
        EXPECT_GE(hero->Attack(), topAttack);
        EXPECT_EQ(roster.mSummonDefaultLV(), kTop);
        EXPECT_EQ(roster.EnemyStrength(*first), enemyAtTop) << "the waves stop growing too";
    }
    const HeroPtr summoned = roster.OnSuccessUpSummon(0, 0);
    ASSERT_NE(summoned, nullptr);
    EXPECT_EQ(summoned->mLevel(), kTop);
    EXPECT_EQ(summoned->MaxHP(), topHP);

    // Far past the top the waves are composed for the top's budget (10 hit points a level of
    // 6 x 20), not for the main level's.
    LocalSave::SetInt("FactoryDataMgr_MainLV", 6 * kTop + 600);
    // The roster reads its main level while loading, so the instance has to be rebuilt to see the
    // new value.
    FactoryDataMgr::DestroyInstance();
    FactoryDataMgr& later = MakeRoster();
    int32_t biggest = 0;
    for (const auto& [id, row] : RefEnemy::cacheMap) biggest = std::max(biggest, row.MaxHP);
    for (int draw = 0; draw < 20; ++draw) {
        int64_t total = 0;
        for (int32_t id : later.RondomLevels()) total += RefEnemy::cacheMap.Find(id)->MaxHP;
        // The budget stays at 10 x 120 = 1200 although the main level is 720, which would allow
        // 7200. The closing pick may go over it by no more than one enemy, hence the biggest row
        // on top.
        EXPECT_LE(total, 10 * 6 * kTop + biggest) << "draw " << draw;
    }

    // The largest level a save can hold: heroes at the top, enemies and bosses still positive.
    LocalSave::SetInt("FactoryDataMgr_MainLV", 2147483647);
    FactoryDataMgr::DestroyInstance();
    FactoryDataMgr& far = MakeRoster();
    ASSERT_EQ(far.mMainLV(), 2147483647);
    EXPECT_EQ(far.mSummonDefaultLV(), kTop);
    // Hit points and attack are derived from the level by multiplication, so an int32 overflow at
    // this level would show up as a value of zero or less.
    const auto [hp, attack] = far.EnemyStrength(*first);
    EXPECT_GT(hp, 0);
    EXPECT_GT(attack, 0);
}

TEST_F(RosterTest, FightRewardCountsEveryHitInFull) {
    FactoryDataMgr& roster = MakeRoster();
    roster.AccumulateHP(3);
    // The reset drops the 3 from before the fight, leaving 5 + 12 + 20 = 37. At 5 coins a point
    // that pays 185.
    roster.ResetHP();
    for (int hit : {5, 12, 20}) roster.AccumulateHP(hit);
    EXPECT_EQ(roster.mTotalAttack, 37);
    EXPECT_DOUBLE_EQ(FactoryDataMgr::HP2Reward(roster.mTotalAttack), 185.0);
    Tandem::DataMgr::Instance()->OpenProfitBuff(-1);  // a profit buff doubles the pay
    EXPECT_DOUBLE_EQ(FactoryDataMgr::HP2Reward(roster.mTotalAttack), 370.0);
    // Strong heroes of a long fight land more than the int32 range: the total keeps counting.
    roster.AccumulateHP(2147483647);
    roster.AccumulateHP(2147483647);
    // The int64 literal keeps the expected value itself from overflowing: 37 + 2 x 2147483647 =
    // 4294967331.
    EXPECT_EQ(roster.mTotalAttack, 37 + 2 * int64_t{2147483647});
}

TEST_F(RosterTest, IncomeAndBestHero) {
    FactoryDataMgr& roster = MakeRoster();
    EXPECT_EQ(roster.IncomeBasePerSec(), 1.1);
    EXPECT_EQ(roster.CurMaxHeroLevel(), 1);
    roster.OnSuccessUpSummon(6, 0);
    EXPECT_EQ(roster.CurMaxHeroLevel(), 6);
    EXPECT_EQ(roster.CurMaxHeroShowModel(), "Pylon/Hero/S6");
    roster.UpMainLevel();
    // Each main level adds 0.3 to the base of 1.1. The sum need not be the same double as the
    // literal 1.4, so this check allows a tolerance where level 1 can be compared exactly.
    EXPECT_NEAR(roster.IncomeBasePerSec(), 1.4, 1e-6);
}

// Missing keys read as level 1 and slot 0, so both heroes claim slot 0. The first in the list
// keeps it and the later one moves to the lowest free slot. The repeated 9 is dropped, and the
// cleaned list is saved again.
TEST_F(RosterTest, StoredHeroWithoutKeysLoadsAsLevelOneAndGetsAFreeSlot) {
    LocalSave::SetBool("FactoryDataMgr_Inited", true);
    LocalSave::SetString("FactoryDataMgr_HeroIDs", "5,9,9");
    LocalSave::SetInt("Global_MaxItemID", 4);  // fell behind the stored ids
    log->Clear();                              // only what follows
    FactoryDataMgr& roster = MakeRoster();
    ASSERT_EQ(roster.mHeroNum(), 2);
    EXPECT_EQ(LocalSave::GetString("FactoryDataMgr_HeroIDs"), "5,9");
    HeroPtr five = roster.HeroOfID(5);
    HeroPtr nine = roster.HeroOfID(9);
    ASSERT_TRUE(five && nine);
    EXPECT_EQ(five->mLevel(), 1);
    EXPECT_EQ(five->mHeroPos(), 0);
    EXPECT_EQ(nine->mLevel(), 1);
    EXPECT_EQ(nine->mHeroPos(), 1);  // both stored as slot 0: the later one moves
    EXPECT_TRUE(log->Contains("repeats hero 9"));
    EXPECT_TRUE(log->Contains("hero 9 on slot 0 moved to slot 1"));
    EXPECT_TRUE(added.empty());  // not a first run

    // Six summons are enough to expose a stale counter: counting on from 4 would hand out 5 to 10
    // and hit both stored ids. The load therefore has to lift the counter past the highest stored
    // one.
    for (int i = 0; i < 6; ++i) {
        HeroPtr hero = roster.OnSuccessUpSummon(0, 0);
        ASSERT_TRUE(hero);
        EXPECT_NE(hero->mHeroID, 5);
        EXPECT_NE(hero->mHeroID, 9);
    }
}

TEST_F(RosterTest, DebugSummonsFillTheRoster) {
    FactoryDataMgr& roster = MakeRoster();
    Summon(roster, 12, 1);  // 13
    // The debug summons return how many heroes they added: 13 are present, so 2 fit, and the next
    // call finds no room and returns 0.
    EXPECT_EQ(GameSetup::SummonRandomLevelHeroes(), 2);
    EXPECT_EQ(roster.mHeroNum(), 15);
    EXPECT_EQ(GameSetup::SummonTopLevelHeroes(), 0);
    EXPECT_EQ(GameSetup::SummonCounterText(), std::to_string(roster.mSummonLV()));
}

TEST_F(RosterTest, DebugTopLevelSummonUsesTheTableTop) {
    FactoryDataMgr& roster = MakeRoster();
    EXPECT_EQ(GameSetup::SummonTopLevelHeroes(), 14);
    // Index 0 is the first-run hero, which stays at level 1; the 14 summoned ones follow it in the
    // list.
    for (size_t i = 1; i < roster.mHeros().size(); ++i) {
        EXPECT_EQ(roster.mHeros()[i]->mLevel(), 20);
    }
}

TEST_F(RosterTest, RandomDebugSummonWithFourteenHeroesSummonsOne) {
    FactoryDataMgr& roster = MakeRoster();
    Summon(roster, 13, 1);
    ASSERT_EQ(roster.mHeroNum(), 14);
    EXPECT_EQ(GameSetup::SummonRandomLevelHeroes(), 1);
    // New heroes go to the end of the list, so the last one is the random summon. Its level has to
    // lie within the rows of the test table, 1 to 20.
    const int32_t level = roster.mHeros().back()->mLevel();
    EXPECT_GE(level, 1);
    EXPECT_LE(level, 20);
}

}  // namespace
}  // namespace Pylon

/*
 * Checks the roster's arithmetic by itself: prices, income, caps, slots, wave composition and boss
 * strength are called with plain numbers and small tables, without a roster or a save. Waves take
 * their randomness through a picker passed in by the caller, so a scripted picker makes them
 * repeatable. Several cases sit on a boundary, such as the level after a boss, the table's last
 * row or the ends of the int32 range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <numeric>

#include "battle/roster/RosterRules.h"
#include "economy/Util.h"
#include "platform/Log.h"

namespace Pylon {
namespace {

using Candidate = RosterRules::WaveCandidate;

// Replays a fixed list of picks, then repeats the last one.
RosterRules::IndexPicker Scripted(std::deque<int> picks) {
    // The queue is shared so that copies of the picker go on through the same list instead of each
    // starting over. The list must hold at least one pick, since front() is read on every call.
    auto queue = std::make_shared<std::deque<int>>(std::move(picks));
    return [queue](int count) {
        // A count of 0 would mean that the wave code asked for a pick from an empty candidate
        // list.
        EXPECT_GE(count, 1);
        int value = queue->front();
        if (queue->size() > 1) queue->pop_front();
        return value;
    };
}

// The price is 15 x level x 1.5 to the power of the counter. Level 4 with counter 2 gives 60 x
// 2.25 = 135.
TEST(RosterRulesTest, SummonPriceGrowsByHalfPerSummonAndWithTheLevel) {
    struct Case {
        int mainLV, summonLV;
        double cost;
    };
    for (Case c : {Case{1, 0, 15.0}, Case{1, 1, 22.5}, Case{4, 2, 135.0}, Case{2, 3, 101.25},
                   Case{10, 0, 150.0}}) {
        EXPECT_DOUBLE_EQ(RosterRules::SummonTimesUpCost(c.mainLV, c.summonLV), c.cost)
            << "level " << c.mainLV << " counter " << c.summonLV;
    }
}

// Money stays in double precision: the single-precision 1.1 (1.100000023841858) made five
// minutes of income 330.0000071 coins, shown as 331.
TEST(RosterRulesTest, IncomeIsComputedInDoublePrecision) {
    EXPECT_EQ(RosterRules::IncomeBasePerSec(1), 1.1);
    EXPECT_DOUBLE_EQ(RosterRules::IncomeBasePerSec(2), 1.4);
    EXPECT_DOUBLE_EQ(RosterRules::IncomeBasePerSec(11), 4.1);
    EXPECT_NEAR(RosterRules::IncomeBasePerSec(1) * 300, 330, 1e-9);
    // The offline offer of five minutes at level 1, as the window shows it.
    EXPECT_EQ(Tandem::Util::ShortStr(RosterRules::IncomeBasePerSec(1) * 300, false), "330");
    EXPECT_EQ(Tandem::Util::ShortStr(RosterRules::IncomeBasePerSec(1) * 300 * 0.1, false), "33");
    // The level is multiplied as a double, so even the largest int32 level doesn't overflow.
    EXPECT_DOUBLE_EQ(RosterRules::IncomeBasePerSec(2147483647), 2147483646 * 0.3 + 1.1);
}

TEST(RosterRulesTest, RewardIsFiveCoinsPerAttackPoint) {
    EXPECT_DOUBLE_EQ(RosterRules::HP2Reward(37), 185.0);
    EXPECT_DOUBLE_EQ(RosterRules::HP2Reward(0), 0.0);
    EXPECT_DOUBLE_EQ(RosterRules::HP2Reward(37, 0.5), 277.5);  // achievements' profit +50 %
    // A negative bonus counts as none, where using it directly would take the whole reward away.
    EXPECT_DOUBLE_EQ(RosterRules::HP2Reward(37, -1), 185.0);   // never below the plain reward
}

TEST(RosterRulesTest, BossLevelsAndDefaultSummonLevel) {
    EXPECT_FALSE(RosterRules::IsBossLV(5, 6));
    EXPECT_TRUE(RosterRules::IsBossLV(6, 6));
    EXPECT_FALSE(RosterRules::IsBossLV(7, 6));
    EXPECT_TRUE(RosterRules::IsBossLV(12, 6));
    struct Case {
        int mainLV, level;
    };
    // The level is (mainLV - 1) / 6 + 1 in whole numbers: 6 gives 1, 7 gives 2, 60 gives 10 and 61
    // gives 11. The boss level itself still belongs to the lower step.
    for (Case c : {Case{1, 1}, Case{6, 1}, Case{7, 2}, Case{12, 2}, Case{13, 3}, Case{60, 10},
                   Case{61, 11}}) {
        EXPECT_EQ(RosterRules::SummonDefaultLV(c.mainLV, 6), c.level) << c.mainLV;
    }
    EXPECT_EQ(RosterRules::SummonDefaultLV(5, 1), 5);
}

TEST(RosterRulesTest, DefaultSummonLevelStopsAtTheTopHero) {
    struct Case {
        int mainLV, top, level;
    };
    // Level 180 reaches hero 30 exactly. Level 181 would ask for 31 and 721 for 121, and both stop
    // at the top. Level 0 still gives 1, the lowest hero there is.
    for (Case c : {Case{180, 30, 30}, Case{181, 30, 30}, Case{600, 120, 100}, Case{721, 120, 120},
                   Case{2147483647, 120, 120}, Case{5, 120, 1}, Case{0, 120, 1}}) {
        EXPECT_EQ(RosterRules::SummonDefaultLV(c.mainLV, 6, c.top), c.level) << c.mainLV;
    }
}

TEST(RosterRulesTest, StrengthLevelStopsWhereTheHeroesStopGrowing) {
    EXPECT_EQ(RosterRules::StrengthLevel(47, 6, 120), 47);
    EXPECT_EQ(RosterRules::StrengthLevel(720, 6, 120), 720);
    EXPECT_EQ(RosterRules::StrengthLevel(721, 6, 120), 720);
    // Here 6 times the top hero is beyond int32, so the limit has to be worked out in a wider type
    // or it would wrap and cut the level.
    EXPECT_EQ(RosterRules::StrengthLevel(2147483647, 6, 2147483647), 2147483647);
}

// The wave of a level stands to its summoned hero as the wave of level 48 to its hero: the
// budget (10 x level) times the hit-point scale grows with the hero's hit points, and the
// ordinary enemies' attack with them; past summon level 30 by three quarters of the heroes'
// growth only.
TEST(RosterRulesTest, EnemiesPastLevelFortyEightGrowWithTheSummonedHero) {
    const RosterRules::HeroHP heroHP = [](int32_t level) { return 100.0 * std::pow(1.1, level); };
    const RosterRules::EnemyScale early = RosterRules::EnemyScaleFor(48, 6, heroHP);
    EXPECT_DOUBLE_EQ(early.mHP, 1.0);
    EXPECT_DOUBLE_EQ(early.mAttack, 1.0);
    // Levels 60 and 180 summon heroes 10 and 30, so they test full growth. Levels 600 and 720
    // summon 100 and 120 and test the slower part.
    for (int level : {60, 180, 600, 720}) {
        const RosterRules::EnemyScale s = RosterRules::EnemyScaleFor(level, 6, heroHP);
        const int h = RosterRules::SummonDefaultLV(level, 6);
        // Hero 8 is the one summoned at level 48, the reference point. At level 60 the growth is
        // 1.1 squared, 1.21. The attack takes all of it, but 480 x 1.21 = 580.8 stays under the
        // plain budget of 600, so the hit-point scale remains 1.
        double growth = heroHP(std::min(h, 30)) / heroHP(8);
        if (h > 30) growth *= std::pow(heroHP(h) / heroHP(30), 0.75);  // three quarters later
        EXPECT_NEAR(s.mAttack, growth, 1e-9 * growth) << level;
        // Never below the plain budget.
        const double waveHP = std::max(level * 10.0, 480 * growth);
        EXPECT_NEAR(level * 10 * s.mHP, waveHP, 1e-6 * waveHP) << level;
        EXPECT_NEAR(s.mBossAttack, s.mHP, 1e-12) << level;
    }
    // A table that does not grow gives no scale, and a missing one neither.
    EXPECT_DOUBLE_EQ(RosterRules::EnemyScaleFor(600, 6, [](int32_t) { return 50.0; }).mHP, 1.0);
    // The hit-point function may be empty, and calling an empty std::function throws, so it has to
    // be tested before use.
    EXPECT_DOUBLE_EQ(RosterRules::EnemyScaleFor(600, 6, {}).mAttack, 1.0);
}

// Results are rounded to the nearest whole number, 307.5 to 308, and kept between 1 and the int32
// maximum. NaN needs its own handling, because converting it to an integer is undefined.
TEST(RosterRulesTest, ScaledValuesStayInsideTheIntRange) {
    EXPECT_EQ(RosterRules::Scaled(205, 1.5), 308);
    EXPECT_EQ(RosterRules::Scaled(205, 1e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(RosterRules::Scaled(0, 3), 1);
    EXPECT_EQ(RosterRules::Scaled(5, std::nan("")), 1);
}

TEST(RosterRulesTest, MergeCapFollowsTheRelateType) {
    EXPECT_EQ(RosterRules::MaxSummonHeroLevel(HeroMaxLevelRelateType::Fixed, 4, 30), 30);
    EXPECT_EQ(RosterRules::MaxSummonHeroLevel(HeroMaxLevelRelateType::ChangeBySize, 4, 30), 4);
    EXPECT_EQ(RosterRules::MaxSummonHeroLevel(HeroMaxLevelRelateType::Unlimited, 4, 30),
              2147483647);
}

// Ids count from 1, so a multiple of the row count means the last row and not 0: 40 in 20 rows is
// 20, and 1066 in 50 is 16. Negative ids keep their sign, and an empty table returns the id
// unchanged instead of dividing by zero.
TEST(RosterRulesTest, IdsBeyondTheTableWrapByRowCount) {
    struct Case {
        int id;
        size_t rows;
        int real;
    };
    for (Case c :
         {Case{5, 20, 5}, Case{20, 20, 20}, Case{21, 20, 1}, Case{40, 20, 20}, Case{43, 20, 3},
          Case{0, 20, 0}, Case{-3, 20, -3}, Case{-21, 20, -1}, Case{7, 0, 7}, Case{1066, 50, 16},
          Case{std::numeric_limits<int32_t>::min(), 7, -2},
          Case{std::numeric_limits<int32_t>::max(), 10, 7}}) {
        EXPECT_EQ(RosterRules::Loop2RealID(c.id, c.rows), c.real) << c.id << " in " << c.rows;
    }
}

TEST(RosterRulesTest, FreeSlotsAndTheTutorialSlots) {
    EXPECT_EQ(RosterRules::FreeSlots({3, 0, 14}, 15).size(), 12u);
    EXPECT_EQ(RosterRules::FreeSlots({1, 2}, 4), (std::vector<int32_t>{0, 3}));
    std::vector<int32_t> all(15);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_TRUE(RosterRules::FreeSlots(all, 15).empty());

    // The third argument is the slot used outside the tutorial. Only main level 1 with counter 0
    // or 1 overrides it, with slots 3 and 1.
    EXPECT_EQ(RosterRules::SummonSlot(1, 0, 9), 3);
    EXPECT_EQ(RosterRules::SummonSlot(1, 1, 9), 1);
    EXPECT_EQ(RosterRules::SummonSlot(1, 2, 9), 9);
    EXPECT_EQ(RosterRules::SummonSlot(2, 0, 9), 9);
    EXPECT_EQ(RosterRules::SummonSlot(2, 1, 9), 9);
}

TEST(RosterRulesTest, WaveCandidatesAreOrdinaryEnemiesUnlockedByTheLevel) {
    std::vector<Candidate> rows{{1, 10}, {2, 15}, {3, 20}, {99, 5}, {100, 5}, {1006, 120}};
    auto ids = [](const std::vector<Candidate>& list) {
        std::vector<int32_t> out;
        for (const Candidate& c : list) out.push_back(c.mEnemyID);
        return out;
    };
    EXPECT_EQ(ids(RosterRules::WaveCandidates(rows, 2)), (std::vector<int32_t>{1, 2}));
    // The level is higher than every id, so only the kind of enemy decides here: 99 is still
    // ordinary, while 100 and 1006 are not.
    EXPECT_EQ(ids(RosterRules::WaveCandidates(rows, 2000)), (std::vector<int32_t>{1, 2, 3, 99}));
}

TEST(RosterRulesTest, WaveStopsBeforeTheBudgetAndClosesWithTheClosestCandidate) {
    // Level 7: budget 70. Picks 20, 20, 20 (spent 60), then 20 would reach 80 >= 70: stop.
    // Closest to 70 from 60: 10 (gap 0) beats 15 (5) and 20 (10).
    std::vector<Candidate> rows{{1, 10}, {2, 15}, {3, 20}};
    // Picks are indexes into the candidates, so 2 stands for enemy 3 with its 20 hit points.
    auto wave = RosterRules::RondomLevels(rows, 7, Scripted({2, 2, 2, 2}));
    EXPECT_EQ(wave, (std::vector<int32_t>{3, 3, 3, 1}));
}

TEST(RosterRulesTest, WaveStopsWhenAPickWouldExactlyMeetTheBudget) {
    // Level 3: budget 30; 10 + 20 = 30 reaches it, so the 20 is not appended; closest from 10
    // is 20 (gap 0).
    std::vector<Candidate> rows{{1, 10}, {2, 15}, {3, 20}};
    auto wave = RosterRules::RondomLevels(rows, 3, Scripted({0, 2}));
    EXPECT_EQ(wave, (std::vector<int32_t>{1, 3}));
}

// Only enemy 1 is unlocked and its 10 hit points already meet the budget of 10. The loop therefore
// adds nothing and the closing pick supplies the one enemy, whatever the random picker returns.
TEST(RosterRulesTest, FirstLevelWaveIsTheSingleFirstEnemy) {
    std::vector<Candidate> rows{{1, 10}, {2, 15}};
    EXPECT_EQ(RosterRules::RondomLevels(rows, 1, RosterRules::RandomPicker()),
              (std::vector<int32_t>{1}));
}

TEST(RosterRulesTest, ClosestCandidateTakesTheFirstOnATie) {
    std::vector<Candidate> candidates{{1, 8}, {2, 12}, {3, 12}};
    // From 60 towards 70: 8 gives 68 (gap 2), 12 gives 72 (gap 2): the first wins.
    EXPECT_EQ(RosterRules::ClosestCandidate(candidates, 60, 70), 0);
    // From 58 a 12 lands exactly on 70. The result is an index into the list and not an enemy id,
    // and the first of the two equal rows is taken.
    EXPECT_EQ(RosterRules::ClosestCandidate(candidates, 58, 70), 1);
    EXPECT_EQ(RosterRules::ClosestCandidate({}, 0, 10), -1);
}

TEST(RosterRulesTest, WaveWithoutBudgetStopEndsAfterFiftyPicks) {
    // Weak enemies never reach a large budget: exactly 50 enemies, no closing pick.
    std::vector<Candidate> rows{{1, 1}, {2, 1}};
    // The budget is 900, but 50 enemies with 1 hit point each come to just 50, so the limit on
    // picks ends the loop.
    auto wave = RosterRules::RondomLevels(rows, 90, Scripted({1}));
    EXPECT_EQ(wave.size(), 50u);
    EXPECT_EQ(wave.back(), 2);
}

TEST(RosterRulesTest, WaveBudgetIsNeverExceededBeforeTheClosingPick) {
    std::vector<Candidate> rows;
    // Ids run without gaps from 1, which is why the sum below can find an enemy's row at index id
    // - 1.
    for (int id = 1; id <= 40; ++id) rows.push_back({id, 10 + 5 * (id - 1)});
    for (int level = 1; level <= 80; ++level) {
        for (int first = 0; first < 5; ++first) {
            // A counter that moves on by 7 and is reduced by the count replaces chance: the five
            // starting values give varied waves, and a failure can be repeated.
            int step = first;
            auto wave = RosterRules::RondomLevels(
                rows, level, [&step](int count) { return (step += 7) % count; });
            ASSERT_FALSE(wave.empty());
            int64_t spent = 0;
            for (size_t i = 0; i + 1 < wave.size(); ++i) spent += rows[wave[i] - 1].mMaxHP;
            // The limit is strict, since a pick that would meet the budget exactly is not added.
            // At level 1 nothing is spent before the closing pick.
            EXPECT_LT(spent, level * 10) << "level " << level;
            for (int32_t id : wave) EXPECT_LE(id, level);
        }
    }
}

// The only row is a boss, so no candidate is left. The wave must come back empty before the picker
// is asked for an index out of none.
TEST(RosterRulesTest, WaveWithoutCandidatesIsEmptyAndLogged) {
    Platform::ScopedCapture log;
    std::vector<Candidate> rows{{1006, 120}};
    EXPECT_TRUE(RosterRules::RondomLevels(rows, 3, RosterRules::RandomPicker()).empty());
    EXPECT_TRUE(log->Contains("RondomLevels no enemy for level 3"));
}

// One boss has 20 hit points and 4.5 attack per level, divided by the count and cut to whole
// numbers. Level 7 with three gives 140 / 3 = 46 and 31.5 / 3 = 10.
TEST(RosterRulesTest, BossStrengthForEachCount) {
    struct Case {
        int mainLV, n, hp, attack;
    };
    for (Case c :
         {Case{6, 1, 120, 27}, Case{6, 2, 60, 13}, Case{6, 3, 40, 9}, Case{12, 1, 240, 54},
          Case{12, 2, 120, 27}, Case{12, 3, 80, 18}, Case{7, 3, 46, 10}, Case{60, 3, 400, 90}}) {
        auto s = RosterRules::BossStrengthFor(c.mainLV, c.n);
        EXPECT_EQ(s.mMaxHP, c.hp) << c.mainLV << "/" << c.n;
        EXPECT_EQ(s.mAttack, c.attack) << c.mainLV << "/" << c.n;
    }
    // A count of 0 is treated as one boss, which also avoids the division by zero.
    EXPECT_EQ(RosterRules::BossStrengthFor(6, 0).mMaxHP, 120);
}

// A level right after a boss level gives the number of boss levels passed, so 13 gives 2. Other
// levels give 0, which means no window. With a size of 1 each level is a boss level, and 3 gives
// 2.
TEST(RosterRulesTest, LevelUpWindowFollowsEachBossLevel) {
    EXPECT_EQ(RosterRules::LevelUpWindowLevel(7, 6), 1);
    EXPECT_EQ(RosterRules::LevelUpWindowLevel(13, 6), 2);
    EXPECT_EQ(RosterRules::LevelUpWindowLevel(6, 6), 0);
    EXPECT_EQ(RosterRules::LevelUpWindowLevel(8, 6), 0);
    EXPECT_EQ(RosterRules::LevelUpWindowLevel(3, 1), 2);
}

TEST(RosterRulesTest, FactoryUnlockTextHasAtLeastFourDigits) {
    EXPECT_EQ(RosterRules::FactoryUnlockEvent(7), "FactoryUnlock:0007");
    EXPECT_EQ(RosterRules::FactoryUnlockEvent(12), "FactoryUnlock:0012");
    // Four digits are a minimum width for the zero padding, so longer numbers are written out in
    // full.
    EXPECT_EQ(RosterRules::FactoryUnlockEvent(12345), "FactoryUnlock:12345");
}

}  // namespace
}  // namespace Pylon

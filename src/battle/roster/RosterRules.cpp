/*
 * Turns levels, counts and table rows into prices, income, slots, waves and strengths with
 * functions that keep no state between calls; chance enters a wave only through the IndexPicker
 * handed in. A wave comes from WaveCandidates filtering the rows, random picks using up the budget
 * and ClosestCandidate choosing the last enemy. SummonDefaultLV ties main levels to hero levels
 * and also feeds EnemyScaleFor. ClampToInt32, TruncateToInt32 and Scaled saturate where a wider or
 * floating value becomes an int32.
 */
#include "battle/roster/RosterRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/Log.h"
#include "platform/Random.h"

namespace Pylon {
namespace {

int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Truncation toward zero that saturates instead of overflowing.
int32_t TruncateToInt32(float value) {
    // NaN fails both range tests below and would reach the cast, where converting it is undefined
    // behaviour.
    if (!(value == value)) return 0;  // NaN
    // As a float this bound rounds up to 2147483648, so the largest value left for the cast is
    // 2147483520, the next float below.
    if (value >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

RosterRules::IndexPicker RosterRules::RandomPicker() {
    return [](int count) { return Platform::Random::Range(0, count); };
}

// At summonLV 0 the power is 1 and the price is 15 × mainLV; mainLV 2 with summonLV 2 gives 2.25 ×
// 15 × 2 = 67.5.
double RosterRules::SummonTimesUpCost(int32_t mainLV, int32_t summonLV) {
    return std::pow(kSummonCostGrowth, summonLV) * kSummonBaseCost * mainLV;
}

double RosterRules::IncomeBasePerSec(int32_t mainLV) {
    // In double precision: a single-precision 1.1 made 300 s of income 330.0000071 coins.
    return (static_cast<double>(mainLV) - 1.0) * 0.3 + 1.1;
}

// A negative profit counts as 0 and cannot lower the base pay: 20 points give 100 coins, or 110
// with a profit of 0.1.
double RosterRules::HP2Reward(double attack, double profit) {
    return attack * kCoinsPerAttack * (1.0 + std::max(profit, 0.0));
}

bool RosterRules::IsBossLV(int32_t mainLV, int32_t levelForBoss) {
    return mainLV % levelForBoss == 0;
}

int32_t RosterRules::SummonDefaultLV(int32_t mainLV, int32_t levelForBoss) {
    const float ratio = static_cast<float>(mainLV) / static_cast<float>(levelForBoss);
    return TruncateToInt32(std::ceil(ratio));
}

int32_t RosterRules::SummonDefaultLV(int32_t mainLV, int32_t levelForBoss, int32_t maxLevel) {
    return std::max(1, std::min(SummonDefaultLV(mainLV, levelForBoss), maxLevel));
}

int32_t RosterRules::StrengthLevel(int32_t mainLV, int32_t levelForBoss, int32_t maxHeroLevel) {
    // The product is taken in 64 bits because two large int32 factors would overflow. With 100
    // hero levels and a boss every 6 levels the top is 600, so main level 750 is treated as 600.
    const int64_t top = static_cast<int64_t>(std::max(maxHeroLevel, 1)) * std::max(levelForBoss, 1);
    return ClampToInt32(std::min<int64_t>(mainLV, top));
}

RosterRules::EnemyScale RosterRules::EnemyScaleFor(int32_t strengthLV, int32_t levelForBoss,
                                                   const HeroHP& heroHP) {
    EnemyScale scale;
    // The default scale of 1 in every field stands for "no change", and each early return hands it
    // out.
    if (strengthLV <= kScaleFromLevel || !heroHP) return scale;
    const int32_t level = SummonDefaultLV(strengthLV, levelForBoss);
    const double base = heroHP(SummonDefaultLV(kScaleFromLevel, levelForBoss));
    const double full = heroHP(std::min(level, kFullGrowthUpTo));
    // Written as negated comparisons so that NaN is refused as well; a table that does not grow
    // between the two levels leaves the enemies unscaled.
    if (!(base > 0) || !(full > base) || !std::isfinite(full)) return scale;
    double growth = full / base;
    // Growth up to kFullGrowthUpTo counts in full and only the part beyond it is damped: if the
    // hero's hit points rise another 16 times after that level, the factor is 16^0.75 = 8.
    if (level > kFullGrowthUpTo) {
        const double late = heroHP(level) / full;
        if (late > 1 && std::isfinite(late)) growth *= std::pow(late, kLateGrowthShare);
    }
    // The budget and the boss already grow with the level: only the rest is scaled in.
    const double perLevel = growth * kScaleFromLevel / static_cast<double>(strengthLV);
    scale.mHP = std::max(1.0, perLevel);
    scale.mAttack = growth;
    scale.mBossAttack = std::max(1.0, perLevel);
    return scale;
}

int32_t RosterRules::Scaled(int32_t value, double scale) {
    const double v = std::round(static_cast<double>(value) * scale);
    // The negated test also catches NaN, so a bad scale ends in 1 and not in an undefined cast.
    // Halves round away from zero: 10 × 1.25 = 12.5 gives 13.
    if (!(v >= 1.0)) return 1;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

int32_t RosterRules::MaxSummonHeroLevel(HeroMaxLevelRelateType type, int32_t mainLV,
                                        int32_t maxRefHeroLevel) {
    switch (type) {
        case HeroMaxLevelRelateType::ChangeBySize:
            return mainLV;
        case HeroMaxLevelRelateType::Fixed:
            return maxRefHeroLevel;
        case HeroMaxLevelRelateType::Unlimited:
            return kUnlimitedLevel;
    }
    // Reached when the type holds a number that is none of the enumerators; it is then treated
    // like Fixed.
    return maxRefHeroLevel;
}

int32_t RosterRules::Loop2RealID(int32_t id, size_t rowCount) {
    if (rowCount == 0) return id;
    // In 64 bits so that id − 1 cannot overflow; the result is smaller than the row count.
    const int64_t n = static_cast<int64_t>(rowCount);
    // Shifting by 1 before and after the remainder keeps the last row reachable: with 5 rows, id 5
    // stays 5, id 6 gives 1 and id 7 gives 2. Id 0 stays 0, since the remainder keeps the sign of
    // −1.
    return ClampToInt32(((static_cast<int64_t>(id) - 1) % n) + 1);
}

std::vector<int32_t> RosterRules::FreeSlots(const std::vector<int32_t>& occupied,
                                            int32_t maxHeroNum) {
    std::vector<int32_t> free;
    for (int32_t slot = 0; slot < maxHeroNum; ++slot) {
        if (std::find(occupied.begin(), occupied.end(), slot) == occupied.end()) {
            free.push_back(slot);
        }
    }
    return free;
}

int32_t RosterRules::SummonSlot(int32_t mainLV, int32_t heroNum, int32_t randomSlot) {
    if (mainLV != 1) return randomSlot;
    if (heroNum == 0) return 3;
    if (heroNum == 1) return 1;
    return randomSlot;
}

std::vector<RosterRules::WaveCandidate> RosterRules::WaveCandidates(
    const std::vector<WaveCandidate>& rows, int32_t mainLV) {
    std::vector<WaveCandidate> candidates;
    for (const WaveCandidate& row : rows) {
        // Both limits are needed: boss ids start at 1000 and would pass the level test alone once
        // the main level is that high.
        if (row.mEnemyID < kOrdinaryEnemyLimit && row.mEnemyID <= mainLV) {
            candidates.push_back(row);
        }
    }
    return candidates;
}

int RosterRules::ClosestCandidate(const std::vector<WaveCandidate>& candidates, int64_t spent,
                                  int64_t budget) {
    int best = -1;
    int64_t bestGap = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const int64_t gap = std::llabs(spent + candidates[i].mMaxHP - budget);
        // The strict comparison keeps the earlier row on a tie. With 70 spent of 100, candidates
        // of 20 and 40 both miss by 10, and the first one wins.
        if (best < 0 || gap < bestGap) {
            best = static_cast<int>(i);
            bestGap = gap;
        }
    }
    return best;
}

std::vector<int32_t> RosterRules::RondomLevels(const std::vector<WaveCandidate>& rows,
                                               int32_t mainLV, const IndexPicker& pick) {
    return RondomLevels(rows, mainLV, mainLV, pick);
}

std::vector<int32_t> RosterRules::RondomLevels(const std::vector<WaveCandidate>& rows,
                                               int32_t mainLV, int32_t budgetLV,
                                               const IndexPicker& pick) {
    const std::vector<WaveCandidate> candidates = WaveCandidates(rows, mainLV);
    std::vector<int32_t> wave;
    if (candidates.empty()) {
        Platform::Log::Error("RondomLevels no enemy for level {0}", mainLV);
        return wave;
    }
    const int64_t budget = static_cast<int64_t>(budgetLV) * kWaveBudgetPerLevel;
    const int count = static_cast<int>(candidates.size());
    int64_t spent = 0;
    bool reachedBudget = false;
    for (int i = 0; i < kMaxWavePicks; ++i) {
        // The count is at least 1 here, which clamp needs for a valid range; a picker that returns
        // an index outside the list is pulled to its nearest end.
        const int index = std::clamp(pick(count), 0, count - 1);
        const WaveCandidate& picked = candidates[static_cast<size_t>(index)];
        // The pick that reaches the budget is not added itself; it only ends the loop, and the
        // closing choice below takes its place. If all 50 picks stay under the budget, there is no
        // closing enemy.
        if (spent + picked.mMaxHP >= budget) {
            reachedBudget = true;
            break;
        }
        spent += picked.mMaxHP;
        wave.push_back(picked.mEnemyID);
    }
    if (reachedBudget) {
        const int closest = ClosestCandidate(candidates, spent, budget);
        wave.push_back(candidates[static_cast<size_t>(closest)].mEnemyID);
    }
    return wave;
}

RosterRules::BossStrength RosterRules::BossStrengthFor(int32_t mainLV, int32_t count) {
    const int32_t n = std::max(count, 1);
    // Multiplied in 64 bits and before the division, so little is lost: level 12 with 5 bosses
    // gives 240 / 5 = 48 hit points and 10.8, cut to 10, attack each.
    const int32_t maxHP = ClampToInt32(static_cast<int64_t>(mainLV) * 20 / n);
    const int32_t attack =
        TruncateToInt32(static_cast<float>(mainLV) * 4.5f / static_cast<float>(n));
    return {maxHP, attack};
}

int32_t RosterRules::LevelUpWindowLevel(int32_t newMainLV, int32_t levelForBoss) {
    // With a boss every 6 levels, reaching 13 gives 2. Reaching level 1 passes this test but still
    // yields 0 from the division.
    if ((newMainLV - 1) % levelForBoss != 0) return 0;
    return (newMainLV - 1) / levelForBoss;
}

std::string RosterRules::FactoryUnlockEvent(int32_t mainLV) {
    return fmt::format("FactoryUnlock:{:04}", mainLV);
}

}  // namespace Pylon

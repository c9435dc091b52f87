#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Pylon {

// How the merge cap (the highest level a hero can be merged to) is found.
enum class HeroMaxLevelRelateType : int32_t {
    Fixed = 0,         // the highest level of the hero table
    ChangeBySize = 1,  // the main level
    Unlimited = 2,     // no cap (2147483647)
};

// The roster's arithmetic, free of managers and tables so that every rule can be tested and
// swept on its own: summon prices, income, caps, slots, the wave budget and the boss strength.
// FactoryDataMgr feeds these with its keys, its tables and the one random generator.
class RosterRules {
public:
    RosterRules() = delete;

    static constexpr double kSummonBaseCost = 15.0;      // price of the first summon, per level
    static constexpr double kSummonCostGrowth = 1.5;     // each summon in a level costs this more
    static constexpr double kCoinsPerAttack = 5.0;       // fight reward per attack point landed
    static constexpr int32_t kWaveBudgetPerLevel = 10;   // enemy hit points per main level
    static constexpr int32_t kMaxWavePicks = 50;         // random picks before the wave closes
    static constexpr int32_t kOrdinaryEnemyLimit = 100;  // ids below this are wave enemies
    static constexpr int32_t kBossIDBase = 1000;         // boss template id = this + main level
    static constexpr int32_t kUnlimitedLevel = 2147483647;

    // One enemy row as the wave composer sees it.
    struct WaveCandidate {
        int32_t mEnemyID;  // table key
        int32_t mMaxHP;    // counts against the wave budget
    };
    // The strength written into the boss row: each of the `count` bosses has these.
    struct BossStrength {
        int32_t mMaxHP;
        int32_t mAttack;
    };
    // A uniform index in [0, count); count is at least 1.
    using IndexPicker = std::function<int(int count)>;
    // The one generator's pick (Platform::Random).
    static IndexPicker RandomPicker();

    // 1.5^summonLV × 15 × mainLV.
    static double SummonTimesUpCost(int32_t mainLV, int32_t summonLV);
    // (mainLV − 1) × 0.3 + 1.1, in double precision like every amount of money.
    static double IncomeBasePerSec(int32_t mainLV);
    // Coins paid for `attack` points landed: 5 each, raised by `profit` (0.1 = 10 % more; the
    // completed achievements' profit).
    static double HP2Reward(double attack, double profit = 0);

    // Levels divisible by `levelForBoss` (which must be at least 1) fight a boss.
    static bool IsBossLV(int32_t mainLV, int32_t levelForBoss);
    // ceil(mainLV / levelForBoss) in single precision: levels 1-6 give 1, 7-12 give 2, ...
    static int32_t SummonDefaultLV(int32_t mainLV, int32_t levelForBoss);
    // The same, never above `maxLevel` (the highest level a hero can have) and never below 1:
    // past the hero table's end a new or raised hero would otherwise land on a weaker row.
    static int32_t SummonDefaultLV(int32_t mainLV, int32_t levelForBoss, int32_t maxLevel);
    // The merge cap for the relate type.
    static int32_t MaxSummonHeroLevel(HeroMaxLevelRelateType type, int32_t mainLV,
                                      int32_t maxRefHeroLevel);

    // The key an out-of-table id wraps onto, for a table of `rowCount` rows:
    // ((id − 1) rem N) + 1 with a truncating remainder; `id` itself for an empty table.
    static int32_t Loop2RealID(int32_t id, size_t rowCount);

    // The slots 0..maxHeroNum−1 that no entry of `occupied` holds, ascending.
    static std::vector<int32_t> FreeSlots(const std::vector<int32_t>& occupied, int32_t maxHeroNum);
    // The tutorial's fixed slots on main level 1: the first hero on 3, the second on 1;
    // otherwise `randomSlot`.
    static int32_t SummonSlot(int32_t mainLV, int32_t heroNum, int32_t randomSlot);

    // The enemies of an ordinary wave, by id, in spawn order. `rows` are all enemy rows in
    // table order; those with id below 100 and at most `mainLV` are the candidates. Picks
    // candidates at random until the next would reach the budget mainLV × 10 (at most 50), then
    // closes with the candidate that lands closest to the budget. No candidates: empty wave,
    // with an error line.
    static std::vector<int32_t> RondomLevels(const std::vector<WaveCandidate>& rows, int32_t mainLV,
                                             const IndexPicker& pick);
    // The same with the budget of `budgetLV` x 10 (the strength level) instead of mainLV's.
    static std::vector<int32_t> RondomLevels(const std::vector<WaveCandidate>& rows, int32_t mainLV,
                                             int32_t budgetLV, const IndexPicker& pick);
    // The candidates of `rows` for `mainLV`, in table order.
    static std::vector<WaveCandidate> WaveCandidates(const std::vector<WaveCandidate>& rows,
                                                     int32_t mainLV);
    // Index of the candidate whose hit points bring `spent` closest to `budget` (the first in
    // table order on a tie); −1 when there are none.
    static int ClosestCandidate(const std::vector<WaveCandidate>& candidates, int64_t spent,
                                int64_t budget);

    // The level whose budget and boss strength the waves of `mainLV` get: the main level, up to
    // the level whose default summon is the top hero (`maxHeroLevel` x levelForBoss). Beyond it
    // the heroes stop growing, and so do the waves: no level becomes a wall.
    static int32_t StrengthLevel(int32_t mainLV, int32_t levelForBoss, int32_t maxHeroLevel);

    // Past kScaleFromLevel the enemies grow with the heroes a player summons: hit points and
    // attack scaled so that the wave of a level stands to the hero of its default summon level
    // as the wave of kScaleFromLevel stands to its hero (the hero table's own curve). Past the
    // summon level kFullGrowthUpTo they follow only kLateGrowthShare of the heroes' growth (in
    // powers): there a merge adds little, and the player's edge must not shrink to nothing.
    static constexpr int32_t kScaleFromLevel = 48;
    static constexpr int32_t kFullGrowthUpTo = 30;
    static constexpr double kLateGrowthShare = 0.75;
    struct EnemyScale {
        double mHP = 1;          // multiplies an enemy's and a boss's hit points
        double mAttack = 1;      // multiplies an ordinary enemy's attack
        double mBossAttack = 1;  // multiplies a boss's attack (which grows with the level)
    };
    // `heroHP(level)` is the hero table's MaxHP of a level (at most `maxHeroLevel`).
    using HeroHP = std::function<double(int32_t level)>;
    static EnemyScale EnemyScaleFor(int32_t strengthLV, int32_t levelForBoss, const HeroHP& heroHP);
    // `value` x `scale`, rounded, at least 1 and never above the int32 range.
    static int32_t Scaled(int32_t value, double scale);

    // Each of `count` bosses on `mainLV`: MaxHP = (mainLV × 20) div count,
    // Attack = mainLV × 4.5 / count in single precision, truncated. `count` below 1 counts as 1.
    static BossStrength BossStrengthFor(int32_t mainLV, int32_t count);

    // The level-up window after reaching `newMainLV`: k = (newMainLV − 1) div levelForBoss when
    // the level before was a boss level (it shows hero levels k and k + 1); 0 otherwise.
    static int32_t LevelUpWindowLevel(int32_t newMainLV, int32_t levelForBoss);

    // The analytics design event of a main-level rise: "FactoryUnlock:0007".
    static std::string FactoryUnlockEvent(int32_t mainLV);
};

}  // namespace Pylon

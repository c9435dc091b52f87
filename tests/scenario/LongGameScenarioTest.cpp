#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "ScenarioSave.h"
#include "support/RunPylon.h"

using namespace PylonTest;

namespace {

constexpr const char* kSummon = "UIRoot/NormalCanvas/Win_ReadyWindow/BtnSummonHero";
constexpr int kTopHeroLevel = 120;  // the hero table's last row

}  // namespace

// Past the level whose default summon is the top hero, a level rise neither weakens a hero nor
// summons one onto a weaker row: the default summon level stays at the top level.
TEST(LongGameScenario, LevelRisesPastTheTopHeroKeepHeroesAtTheTop) {
    TempDir dir;
    const int mainLV = 6 * kTopHeroLevel;  // default summon = top level
    SeedGame(dir, mainLV, {{1, kTopHeroLevel, 3}}, 1e12);
    RunResult r = PlayScript(dir, fmt::format("at 1 debug Up\n"
                                              "at 1.5 debug Up\n"
                                              "at 2 click {0}\n"
                                              "at 3 quit\n",
                                              kSummon));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(r.Has(fmt::format("UpMainLevel {0}", mainLV + 2))) << r.out;
    EXPECT_FALSE(r.Has("TryUpgradeHero 1")) << r.out;
    EXPECT_TRUE(r.Has("SummonHero=>heroID:2,pos:")) << r.out;
    EXPECT_TRUE(r.Has(fmt::format(",level:{0}\n", kTopHeroLevel))) << r.out;
    StoredGame save(dir);
    EXPECT_EQ(save.Int("Hero_1_LV"), kTopHeroLevel);
    EXPECT_EQ(save.Int("Hero_2_LV"), kTopHeroLevel);
}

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

// The debug "Up" on the ready screen shows the new level's wave: five rises from level 1 reach
// the first boss level, and its fight is a boss fight.
TEST(LongGameScenario, DebugUpOnTheReadyScreenBringsTheNewLevelsWave) {
    TempDir dir;
    SeedGame(dir, 1, {{1, 1, 0}}, 100);
    RunResult r = PlayScript(dir,
                             "at 1 debug Up\nat 1.1 debug Up\nat 1.2 debug Up\n"
                             "at 1.3 debug Up\nat 1.4 debug Up\n"
                             "at 1.6 click UIRoot/ModalCanvas/Win_RateWindow/Root/BG/btnNo\n"
                             "at 2 click UIRoot/NormalCanvas/Win_ReadyWindow/BtnFight\n"
                             "at 3 quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const size_t up = r.Find("UpMainLevel 6");
    ASSERT_NE(up, std::string::npos) << r.out;
    const size_t fight = r.out.find("OnFight", up);
    ASSERT_NE(fight, std::string::npos) << r.out;
    const std::string wave = r.out.substr(up, fight - up);
    EXPECT_NE(wave.find("isBoss:True"), std::string::npos) << wave;
    EXPECT_EQ(wave.find("isBoss:False"), std::string::npos) << wave;
}

#include <gtest/gtest.h>

#include <string>

#include "platform/KeyValueStore.h"
#include "support/RunPylon.h"

using namespace PylonTest;

namespace {

// Four minutes of game time with every feature on and the built-in player at the controls:
// it reaches the upgrades, the trophies and the wheel through the ready screen's buttons, the
// log has no error, and the save holds what was bought and claimed.
TEST(FeaturesScenario, AutoplayWithEveryFeatureUsesThemAndSavesTheResults) {
    TempDir dir;
    RunResult r = RunPylon({"--headless", "--seed", "1", "--seconds", "240", "--autoplay",
                            "--features", "all", "--data-dir", dir.Path()});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_FALSE(r.Has("[error]")) << r.out;
    const std::string log = ReadFile(dir.File("pylon.log"));
    EXPECT_NE(log.find("[info] AutoPlayer fight 1 collected"), std::string::npos);
    EXPECT_EQ(log.find("[error]"), std::string::npos);
    EXPECT_TRUE(r.Has("[info] AutoPlayer upgrade 1 bought\n"));
    EXPECT_TRUE(r.Has("[info] AutoPlayer achievement 1 claimed\n"));
    EXPECT_TRUE(r.Has("[info] AutoPlayer spin 1\n"));
    EXPECT_TRUE(r.Has("[info] Get Spin: "));  // the video was watched and the wheel turned
    EXPECT_TRUE(r.Has("[info] OnApplicationQuit\n"));

    Platform::KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.Path()).Ok());
    int levels = 0;
    for (int index : {1, 2, 3, 4, 5, 6, 7, 101, 102, 103, 104})
        levels += store.GetInt("UpgradeLv_" + std::to_string(index), 0);
    EXPECT_GT(levels, 0);
    // The first achievement (25 kills on any level) was reached and claimed.
    EXPECT_EQ(store.GetInt("AchievementCurValue_1", -1), 25);
    EXPECT_EQ(store.GetInt("AchievementState_1", -1), 3);
    EXPECT_GT(store.GetInt("AchievementCurValue_2", 0), 25);  // still counting
    EXPECT_GT(store.GetInt("FactoryDataMgr_MainLV", 0), 5);
    store.Close();
}

}  // namespace

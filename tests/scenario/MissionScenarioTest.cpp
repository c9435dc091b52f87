#include <gtest/gtest.h>

#include <string>

#include "ScenarioSave.h"
#include "support/RunPylon.h"

namespace PylonTest {
namespace {

RunResult Play(const TempDir& dir, const char* seconds) {
    return RunPylon({"--headless", "--seconds", seconds, "--autoplay", "--seed", "1", "--data-dir",
                     dir.Path()});
}

// The autoplayer plays the first minute as a player would: its summons and merges complete
// the first fixed missions, which it claims from the mission window; the claims are saved and
// a second run goes on from there.
TEST(MissionScenarioTest, AutoplayCompletesAndClaimsMissionsThatStayClaimed) {
    TempDir dir;
    RunResult first = Play(dir, "60");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    EXPECT_TRUE(first.Has("[info] FillMissionInfo MissionId:1\n")) << first.out;
    EXPECT_TRUE(first.Has("[info] OnCompleteMission 0\n")) << first.out;
    EXPECT_TRUE(first.Has("[info] AutoPlayer mission 1 claimed\n")) << first.out;
    EXPECT_FALSE(first.Has("[error]")) << first.out;
    int slotOfFirst = -1;
    {
        StoredGame save(dir);
        EXPECT_EQ(save.Int("MissionState_1"), 2);  // claimed for good
        EXPECT_GE(save.Int("MissionMgr_SummonHeroTimes"), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(save.Int("Missiont_ID_" + std::to_string(i)), 1) << i;
            EXPECT_NE(save.Int("Missiont_Type_" + std::to_string(i)), 0) << i;
        }
        slotOfFirst = save.Int("Missiont_ID_0");
    }

    // A short second run claims nothing: the stored slots come back and none is refilled.
    RunResult second = Play(dir, "5");
    ASSERT_EQ(second.exitCode, 0) << second.out;
    EXPECT_FALSE(second.Has("FillMissionInfo")) << second.out;
    EXPECT_FALSE(second.Has("OnCompleteMission")) << second.out;
    EXPECT_FALSE(second.Has("[error]")) << second.out;
    StoredGame save(dir);
    EXPECT_EQ(save.Int("MissionState_1"), 2);
    EXPECT_EQ(save.Int("Missiont_ID_0"), slotOfFirst);
}

}  // namespace
}  // namespace PylonTest

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "ScenarioSave.h"
#include "support/RunPylon.h"

using namespace PylonTest;

namespace {

constexpr const char* kFight = "UIRoot/NormalCanvas/Win_ReadyWindow/BtnFight";
constexpr const char* kCollect = "UIRoot/ModalCanvas/Win_EndWindow/Panel/BtnRestart";

// The number written right after `prefix` in the output (-1 when the prefix is missing).
double NumberAfter(const RunResult& r, const std::string& prefix) {
    const size_t at = r.Find(prefix);
    if (at == std::string::npos) return -1;
    return std::strtod(r.out.c_str() + at + prefix.size(), nullptr);
}

}  // namespace

// A game that quits while the end window offers the reward has already stored the level rise;
// the reward used to be lost with it. The next start pays it, and only that start.
TEST(FightRewardScenario, ARewardLeftInTheEndWindowIsPaidAtTheNextStartOnce) {
    TempDir dir;
    SeedGame(dir, 1, {{1, 20, 3}}, 100);
    RunResult first = PlayScript(dir, fmt::format("at 1 click {0}\nat 12 quit\n", kFight));
    ASSERT_EQ(first.exitCode, 0) << first.out;
    ASSERT_TRUE(first.Has("UpMainLevel 2")) << first.out;
    const double reward = NumberAfter(first, "EndWindow EndSuccess attack ");
    ASSERT_GT(reward, 0) << first.out;
    {
        StoredGame save(dir);
        EXPECT_EQ(save.Int("FactoryDataMgr_MainLV"), 2);
        EXPECT_DOUBLE_EQ(save.Coins(), 100);
        EXPECT_GT(save.Number("FactoryDataMgr_FightReward"), 0);
    }
    const double paid = NumberAfter(first, "reward ");  // "EndWindow EndSuccess attack N reward R"

    RunResult second = PlayScript(dir, "at 1 quit\n");
    ASSERT_EQ(second.exitCode, 0) << second.out;
    EXPECT_TRUE(
        second.Has(fmt::format("FactoryDataMgr pays the fight reward left unpaid: {0}", paid)))
        << second.out;
    {
        StoredGame save(dir);
        EXPECT_DOUBLE_EQ(save.Coins(), 100 + paid);
        EXPECT_DOUBLE_EQ(save.Number("FactoryDataMgr_FightReward"), 0);
    }
    RunResult third = PlayScript(dir, "at 1 quit\n");
    ASSERT_EQ(third.exitCode, 0) << third.out;
    EXPECT_FALSE(third.Has("FactoryDataMgr pays the fight reward")) << third.out;
    StoredGame save(dir);
    EXPECT_DOUBLE_EQ(save.Coins(), 100 + paid);
}

// The debug action "End" outside a fight used to end the fight already ended once more and pay
// its reward again.
TEST(FightRewardScenario, DebugEndOutsideAFightDoesNothing) {
    TempDir dir;
    SeedGame(dir, 1, {{1, 20, 3}}, 100);
    RunResult r = PlayScript(dir, fmt::format("at 1 click {0}\n"
                                              "at 12 click {1}\n"
                                              "at 13 debug End\n"
                                              "at 14 click {1}\n"
                                              "at 15 quit\n",
                                              kFight, kCollect));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(CountOf(r, "EndWindow collect "), 1) << r.out;
    EXPECT_TRUE(r.Has("Debug End ignored: no fight is running")) << r.out;
    const double paid = NumberAfter(r, "EndWindow collect ");
    StoredGame save(dir);
    EXPECT_DOUBLE_EQ(save.Coins(), 100 + paid);
}

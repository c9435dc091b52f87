#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "ScenarioSave.h"
#include "platform/WallClock.h"
#include "support/RunPylon.h"

using namespace PylonTest;

namespace {

constexpr const char* kSpinButton = "UIRoot/NormalCanvas/Win_ReadyWindow/FeatureBtns/BtnSpin";
constexpr const char* kSpinVideo = "UIRoot/ModalCanvas/Win_SpinWindow/Root/BG/btnHire";

}  // namespace

// The spin bought with a watched video used to be lost when the game quit while the wheel
// turned: the prize drawn is stored at once and paid, once, at the next start.
TEST(MetaRewardScenario, ASpinCutShortByAQuitIsPaidAtTheNextStartOnce) {
    TempDir dir;
    SeedGame(dir, 1, {{1, 1, 3}}, 0);
    RunResult first = PlayScript(dir,
                                 fmt::format("at 1 click {0}\n"
                                             "at 2 click {1}\n"
                                             "at 3 ad complete\n"
                                             "at 4 quit\n",  // the wheel turns for 3 s
                                             kSpinButton, kSpinVideo),
                                 {"--features", "spin"});
    ASSERT_EQ(first.exitCode, 0) << first.out;
    ASSERT_TRUE(first.Has("Get Spin: ")) << first.out;
    EXPECT_FALSE(first.Has("SpinMgr pays prize")) << first.out;
    int drawn = 0;
    {
        StoredGame save(dir);
        drawn = save.Int("SpinMgr_PendingIndex", 0);
        EXPECT_TRUE(first.Has(fmt::format("Get Spin: {0}\n", drawn))) << first.out;
        EXPECT_DOUBLE_EQ(save.Coins(), 0);
        EXPECT_DOUBLE_EQ(save.Number("Global_Diamond"), 0);
    }
    ASSERT_GT(drawn, 0);

    RunResult second = PlayScript(dir, "at 1 quit\n", {"--features", "spin"});
    ASSERT_EQ(second.exitCode, 0) << second.out;
    EXPECT_TRUE(second.Has(fmt::format("SpinMgr pays prize {0}\n", drawn))) << second.out;
    double coins = 0, diamonds = 0;
    {
        StoredGame save(dir);
        coins = save.Coins();
        diamonds = save.Number("Global_Diamond");
        EXPECT_GT(coins + diamonds, 0);
        EXPECT_EQ(save.Int("SpinMgr_PendingIndex", -1), 0);
    }
    RunResult third = PlayScript(dir, "at 1 quit\n", {"--features", "spin"});
    ASSERT_EQ(third.exitCode, 0) << third.out;
    EXPECT_FALSE(third.Has("SpinMgr pays prize")) << third.out;
    StoredGame save(dir);
    EXPECT_DOUBLE_EQ(save.Coins(), coins);
    EXPECT_DOUBLE_EQ(save.Number("Global_Diamond"), diamonds);
}

// A spin that runs to its end pays when the wheel stops, and nothing is left for later.
TEST(MetaRewardScenario, AFullSpinPaysWhenTheWheelStops) {
    TempDir dir;
    SeedGame(dir, 1, {{1, 1, 3}}, 0);
    RunResult r = PlayScript(dir,
                             fmt::format("at 1 click {0}\nat 2 click {1}\nat 3 ad complete\n"
                                         "at 8 quit\n",
                                         kSpinButton, kSpinVideo),
                             {"--features", "spin"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(CountOf(r, "SpinMgr pays prize"), 1) << r.out;
    StoredGame save(dir);
    EXPECT_EQ(save.Int("SpinMgr_PendingIndex", -1), 0);
    EXPECT_GT(save.Coins() + save.Number("Global_Diamond"), 0);
}

// Six of the eleven upgrades used to promise effects that nothing applied: Sharp Blades at level
// 20 showed "+80%" and a fight still paid 5 coins a point. Hit value and income (common and
// epic) now reach the fight reward and every income-based payment.
TEST(MetaRewardScenario, HitValueAndIncomeUpgradesPayWhatTheyShow) {
    TempDir dir;
    // Saved at noon, started ten minutes later.
    const int64_t noon = Platform::WallClock::SecondsOf({2026, 6, 1}, 12);
    SeedGame(dir, 1, {{1, 20, 3}}, 100, {{"Global_LastTime", std::to_string(noon)}},
             {{"UpgradeLv_2", 20},      // Sharp Blades: every hit worth +80 %
              {"UpgradeLv_3", 20},      // War Chest: income +100 %
              {"UpgradeLv_102", 10}});  // Royal Treasury: income +100 %
    RunResult r =
        PlayScript(dir,
                   "at 1 click UIRoot/NormalCanvas/Win_ReadyWindow/BtnFight\n"
                   "at 12 quit\n",
                   {"--features", "upgrade,offline", "--clock-start", "2026-06-01T12:10:00"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const size_t at = r.Find("EndWindow EndSuccess attack ");
    ASSERT_NE(at, std::string::npos) << r.out;
    char* end = nullptr;
    const double attack = std::strtod(r.out.c_str() + at + 28, &end);
    const double reward = std::strtod(std::strstr(end, "reward ") + 7, nullptr);
    ASSERT_GT(attack, 0);
    EXPECT_DOUBLE_EQ(reward, attack * 5 * 1.8) << r.out;
    // Ten minutes away at level 1 pay 10 % of 300 s of 1.1 coins a second, tripled.
    StoredGame save(dir);
    EXPECT_NEAR(save.Coins(), 100 + 1.1 * 3 * 300 * 0.1, 1e-6) << r.out;
}

// "Auto collect lasts {0} longer": four levels of the Quartermaster (+2 min) keep the reward
// paying the income twice a second for three minutes instead of one.
TEST(MetaRewardScenario, TheQuartermasterKeepsAutoCollectPayingLonger) {
    TempDir dir;
    SeedGame(dir, 1, {{1, 1, 3}}, 0, {}, {{"UpgradeLv_6", 4}});
    RunResult r = PlayScript(dir,
                             "at 1 debug Auto-U\n"
                             "at 151 quit\n",
                             {"--features", "upgrade,fly"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    StoredGame save(dir);
    // 150 s of 1.1 coins a second; one minute alone would have paid 66.
    EXPECT_NEAR(save.Coins(), 1.1 * 150, 1.1) << r.out;
}

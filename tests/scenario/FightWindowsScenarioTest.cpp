/*
 * Plays the fight's windows by running the whole game headless, once per test in its own temporary
 * data folder, and judges the run from outside. A timed script (or the autoplayer) clicks buttons
 * by scene path. The test then reads the output, where text offsets prove the order of events, and
 * finally opens the save left on disk to check coins, heroes and level. The log says what was paid
 * and the save must agree, so amounts are taken from the log instead of being fixed here. Click
 * times assume the fight is over by then.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ScenarioSave.h"
#include "platform/KeyValueStore.h"
#include "support/RunPylon.h"

using namespace PylonTest;

namespace {

// The fight windows' buttons by scene path, as a script clicks them.
constexpr const char* kSummon = "UIRoot/NormalCanvas/Win_ReadyWindow/BtnSummonHero";
constexpr const char* kFight = "UIRoot/NormalCanvas/Win_ReadyWindow/BtnFight";
constexpr const char* kCollect = "UIRoot/ModalCanvas/Win_EndWindow/Panel/BtnRestart";
constexpr const char* kVideo = "UIRoot/ModalCanvas/Win_EndWindow/Panel/BtnAD";
constexpr const char* kLevelUpOK = "UIRoot/ModalCanvas/Win_UpgradeLevelWindow/Panel/BtnOK";
constexpr const char* kRateNo = "UIRoot/ModalCanvas/Win_RateWindow/Root/BG/btnNo";
constexpr const char* kVictory = "UIRoot/ModalCanvas/Win_EndWindow/Panel/HintSuccess";

constexpr double kFirstRunCoins = 75;
constexpr double kFirstSummonCost = 22.5;  // 15 x 1.5: the first-run hero counts as a summon
// 22.5 x 1.5. After both summons 75 - 22.5 - 33.75 = 18.75 coins are left, too few for a third at
// 50.625.
constexpr double kSecondSummonCost = 33.75;

using SaveView = StoredGame;

// The number written right after `prefix` in the output (NaN when the prefix is missing).
double NumberAfter(const RunResult& r, const std::string& prefix, size_t from = 0) {
    const size_t at = r.Find(prefix, from);
    // NaN compares false with everything, so a missing number fails the later GT, GE, LE and
    // DOUBLE_EQ checks instead of passing as a plausible zero.
    if (at == std::string::npos) return std::nan("");
    // strtod stops at the first character that is not part of a number, so the rest of the log
    // line does no harm.
    return std::strtod(r.out.c_str() + at + prefix.size(), nullptr);
}

// Every scripted click landed on its button and every command ran.
void ExpectCleanScript(const RunResult& r) {
    // Tests that expect a click to miss, such as the early OK and No below, cannot use this
    // helper: a miss is itself reported as a "script line".
    EXPECT_FALSE(r.Has("lands on")) << r.out;
    EXPECT_FALSE(r.Has("script line")) << r.out;
}

// The plain path on a fresh game. The summon comes before the fight because its button belongs to
// the ready window.
TEST(FightWindowsScenario, SummonFightAndCollectByClicksPayTheFightTotalTimesFive) {
    TempDir dir;
    const std::string script = fmt::format(
        "at 1.0 click {0}\n"
        "at 1.5 click {1}\n"
        "at 15 click {2}\n"
        "at 16 quit\n",
        kSummon, kFight, kCollect);
    RunResult r = PlayScript(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    ExpectCleanScript(r);

    // Hero 1 comes with the fresh game, so the first summon gets id 2.
    const size_t summon = r.Find("SummonHero=>heroID:2");
    const size_t running = r.Find("ChangeStatus Ready=>Running");
    const size_t end = r.Find("EndWindow EndSuccess attack ");
    const size_t collect = r.Find("EndWindow collect ");
    ASSERT_NE(summon, std::string::npos) << r.out;
    ASSERT_NE(running, std::string::npos) << r.out;
    ASSERT_NE(end, std::string::npos) << r.out;
    ASSERT_NE(collect, std::string::npos) << r.out;
    EXPECT_LT(summon, running);
    EXPECT_LT(running, end);
    EXPECT_LT(end, collect);
    // Searched from the collect line on, so a return to Ready counts only if it follows the
    // payment.
    EXPECT_NE(r.Find("ChangeStatus End=>Ready", collect), std::string::npos) << r.out;

    const double attack = NumberAfter(r, "EndWindow EndSuccess attack ");
    // The reward stands on the same line as the attack, so the search starts at that line. An
    // attack of 40 must read reward 200.
    const double reward = NumberAfter(r, " reward ", end);
    ASSERT_GT(attack, 0);
    EXPECT_DOUBLE_EQ(reward, attack * 5);
    EXPECT_DOUBLE_EQ(NumberAfter(r, "EndWindow collect "), reward);

    SaveView save(dir);
    // With a reward of 200 this is 75 - 22.5 + 200 = 252.5. A second payment, or a summon charged
    // twice, would show here.
    EXPECT_DOUBLE_EQ(save.Coins(), kFirstRunCoins - kFirstSummonCost + reward);
    EXPECT_EQ(save.HeroCount(), 2u);
    EXPECT_EQ(save.Int("FactoryDataMgr_MainLV"), 2);
    EXPECT_EQ(save.Int("Global_GuideLevel"), 2) << "the summon step of the tutorial is done";
}

// No summon is bought here, so the 75 starting coins stay whole and the video's payment is the
// only change to them.
TEST(FightWindowsScenario, VideoOnTheEndWindowPaysTheRewardTimesTheDial) {
    TempDir dir;
    const std::string script = fmt::format(
        "at 1.5 click {0}\n"
        "at 15 click {1}\n"
        "at 16.3 ad complete\n"
        "at 17 quit\n",
        kFight, kVideo);
    RunResult r = PlayScript(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    ExpectCleanScript(r);
    EXPECT_TRUE(r.Has("AdService ShowRewardedVideo CommonAD_Multi")) << r.out;

    const size_t end = r.Find("EndWindow EndSuccess attack ");
    ASSERT_NE(end, std::string::npos) << r.out;
    const double reward = NumberAfter(r, " reward ", end);
    const size_t paid = r.Find("EndWindow collect ");
    ASSERT_NE(paid, std::string::npos) << r.out;
    EXPECT_DOUBLE_EQ(NumberAfter(r, "EndWindow collect "), reward);
    // The payment line reads reward, " x" multiplier, " = " coins. Searching from `paid` keeps an
    // earlier " x" or " = " in the log from being taken instead.
    const double multi = NumberAfter(r, " x", paid);
    const double coins = NumberAfter(r, " = ", paid);
    // The test does not fix where the dial stops; it accepts the whole range and checks the
    // product with the multiplier logged.
    EXPECT_GE(multi, 2.0);
    EXPECT_LE(multi, 5.0);
    // The tolerance grows with the amount: 200 x 2.5 = 500 may be off by 0.0005. The save is held
    // to a tighter bound below.
    EXPECT_NEAR(coins, reward * multi, 1e-6 * coins);

    SaveView save(dir);
    EXPECT_NEAR(save.Coins(), kFirstRunCoins + coins, 1e-9 * coins);
    EXPECT_EQ(save.Int("FactoryDataMgr_MainLV"), 2);
}

// COLLECT is clicked half a second after the video is abandoned, so the end window must still be
// open and its button usable; otherwise the clean-script check fails.
TEST(FightWindowsScenario, AbandonedEndVideoPaysNothingUntilCollect) {
    TempDir dir;
    const std::string script = fmt::format(
        "at 1.5 click {0}\n"
        "at 15 click {1}\n"
        "at 15.5 ad abandon\n"
        "at 16 click {2}\n"
        "at 17 quit\n",
        kFight, kVideo, kCollect);
    RunResult r = PlayScript(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    ExpectCleanScript(r);
    EXPECT_TRUE(r.Has("AdService RewardedVideo CommonAD_Multi abandoned")) << r.out;
    // The number is formatted again for the next check, which ends in a line break: a payment with
    // a multiplier after the reward would not match.
    const double reward = NumberAfter(r, " reward ", r.Find("EndWindow EndSuccess"));
    // One payment, the plain one.
    EXPECT_TRUE(r.Has(fmt::format("EndWindow collect {0}\n", reward))) << r.out;
    // Starting one character past the first payment finds any second one. The check before it has
    // already shown that the first exists.
    EXPECT_EQ(r.Find("EndWindow collect ", r.Find("EndWindow collect ") + 1), std::string::npos);
    SaveView save(dir);
    EXPECT_DOUBLE_EQ(save.Coins(), kFirstRunCoins + reward);
}

TEST(FightWindowsScenario, SummonFallsBackToAVideoWhenCoinsRunShort) {
    TempDir dir;
    // 75 coins pay the first two summons (22.5, 33.75); the third (50.6) is offered by video.
    const std::string script = fmt::format(
        "at 1.0 click {0}\n"
        "at 1.3 click {0}\n"
        "at 1.6 click {0}\n"
        "at 2.0 ad complete\n"
        "at 2.5 quit\n",
        kSummon);
    RunResult r = PlayScript(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    ExpectCleanScript(r);
    EXPECT_TRUE(r.Has("AdService ShowRewardedVideo CommonAD_Runner")) << r.out;
    EXPECT_TRUE(r.Has("SuccessAD adType CommonAD_Runner")) << r.out;
    // This proves only the order, video before summon; the count of four heroes below proves that
    // the summon took place.
    EXPECT_LT(r.Find("AdService ShowRewardedVideo CommonAD_Runner"),
              r.Find("SummonHero=>heroID:4"));
    SaveView save(dir);
    EXPECT_EQ(save.HeroCount(), 4u);
    // The summon by video takes no coins: 18.75 remain, as after the two paid ones.
    EXPECT_DOUBLE_EQ(save.Coins(), kFirstRunCoins - kFirstSummonCost - kSecondSummonCost);
}

// The same three clicks with no video to offer: the third must change neither the roster nor the
// coins.
TEST(FightWindowsScenario, WithoutVideosTheShortSummonIsRefused) {
    TempDir dir;
    const std::string script = fmt::format(
        "at 1.0 click {0}\n"
        "at 1.3 click {0}\n"
        "at 1.6 click {0}\n"
        "at 2.0 quit\n",
        kSummon);
    RunResult r = PlayScript(dir, script, {"--ads", "unavailable"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_FALSE(r.Has("ShowRewardedVideo")) << r.out;
    SaveView save(dir);
    // The first-run hero plus two paid summons.
    EXPECT_EQ(save.HeroCount(), 3u);
    EXPECT_DOUBLE_EQ(save.Coins(), kFirstRunCoins - kFirstSummonCost - kSecondSummonCost);
}

// The script's click at `at` found its window not on show: never made yet, or hidden.
bool NotShownAt(const RunResult& r, size_t at) {
    // `at` must be a real position, since substr throws when it lies past the end; callers assert
    // that first. Only this one line is examined, so a miss reported elsewhere cannot count.
    const size_t eol = r.out.find('\n', at);
    const std::string line = r.out.substr(at, eol == std::string::npos ? eol : eol - at);
    return line.find("no object at") != std::string::npos ||
           line.find("is not active") != std::string::npos;
}

// Nothing opens over the end window: the level-up window of a boss win waits for COLLECT.
TEST(FightWindowsScenario, BossWinOpensTheLevelUpWindowAfterCollect) {
    TempDir dir;
    // Level 6 is a boss level, and the strong heroes win it in time. Starting from zero coins
    // makes the final balance equal the reward alone.
    SeedGame(dir, 6, {{1, 20, 3}, {2, 21, 1}, {3, 22, 7}}, 0);
    const std::string script = fmt::format(
        "at 1.0 click {0}\n"
        "at 20 click {1}\n"
        "at 20.5 click {2}\n"
        "at 21 click {1}\n"
        "at 21.5 quit\n",
        kFight, kLevelUpOK, kCollect);
    RunResult r = PlayScript(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const size_t end = r.Find("EndWindow EndSuccess attack ");
    ASSERT_NE(end, std::string::npos) << r.out;
    // The first OK finds the window not yet shown; the second one, after COLLECT, closes it.
    const size_t early = r.Find("script line 2: click: ");
    ASSERT_NE(early, std::string::npos) << r.out;
    EXPECT_TRUE(NotShownAt(r, early)) << r.out;
    EXPECT_FALSE(r.Has("script line 4")) << r.out;
    const size_t waits = r.Find("Pop-up LevelUp waits", end);
    const size_t collect = r.Find("EndWindow collect ", end);
    const size_t opens = r.Find("Pop-up LevelUp opens after waiting", end);
    ASSERT_NE(waits, std::string::npos) << r.out;
    ASSERT_NE(collect, std::string::npos) << r.out;
    ASSERT_NE(opens, std::string::npos) << r.out;
    EXPECT_LT(waits, collect);
    EXPECT_LT(collect, opens);
    EXPECT_NE(r.Find("OpenUpgradeLevelWindow 1 2", end), std::string::npos) << r.out;
    const double reward = NumberAfter(r, " reward ", end);
    SaveView save(dir);
    EXPECT_EQ(save.Int("FactoryDataMgr_MainLV"), 7);
    EXPECT_DOUBLE_EQ(save.Coins(), reward);
}

// A first win at the rating level shows VICTORY, and the rating prompt only after COLLECT.
TEST(FightWindowsScenario, TheRatingPromptOfTheFirstWinAtLevelThreeWaitsForCollect) {
    TempDir dir;
    // Winning level 2 raises the stored level to 3, where the prompt is due.
    SeedGame(dir, 2, {{1, 8, 3}, {2, 8, 1}, {3, 8, 7}}, 0);
    const std::string script = fmt::format(
        "at 1.0 click {0}\n"
        "at 14 click {1}\n"
        "at 14.2 click {2}\n"
        "at 14.4 click {3}\n"
        "at 15 click {1}\n"
        "at 15.5 quit\n",
        kFight, kRateNo, kVictory, kCollect);
    RunResult r = PlayScript(dir, script);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const size_t end = r.Find("EndWindow EndSuccess attack ");
    ASSERT_NE(end, std::string::npos) << r.out;
    // VICTORY is on show (a click on it lands); the prompt is not (its No is not active).
    EXPECT_FALSE(r.Has("script line 3")) << "VICTORY shown\n" << r.out;
    const size_t early = r.Find("script line 2: click: ");
    ASSERT_NE(early, std::string::npos) << "no prompt over the end window\n" << r.out;
    EXPECT_TRUE(NotShownAt(r, early)) << r.out;
    const size_t waits = r.Find("Pop-up Rate waits", end);
    const size_t collect = r.Find("EndWindow collect ", end);
    const size_t opens = r.Find("Pop-up Rate opens after waiting", end);
    ASSERT_NE(waits, std::string::npos) << r.out;
    ASSERT_NE(collect, std::string::npos) << r.out;
    ASSERT_NE(opens, std::string::npos) << r.out;
    EXPECT_LT(waits, collect);
    EXPECT_LT(collect, opens);
    // After COLLECT the prompt is there and its No closes it.
    EXPECT_FALSE(r.Has("script line 5")) << r.out;
    SaveView save(dir);
    EXPECT_EQ(save.Int("FactoryDataMgr_MainLV"), 3);
    EXPECT_EQ(save.Int("RateMgr_IsShowRateWindow"), 1);
}

// No script here: the autoplayer must collect through the window as a player does. The seed fixes
// the game's course, and 40 seconds leave room for the first fight and its payment.
TEST(FightWindowsScenario, AutoplayCollectsThroughTheEndWindow) {
    TempDir dir;
    RunResult r = RunPylon(
        {"--headless", "--autoplay", "--seed", "1", "--seconds", "40", "--data-dir", dir.Path()});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const size_t collect = r.Find("EndWindow collect ");
    ASSERT_NE(collect, std::string::npos) << r.out;
    // Searched from the window's own payment line, so the autoplayer may report the fight as
    // collected only after the window has paid.
    EXPECT_NE(r.Find("AutoPlayer fight 1 collected", collect), std::string::npos) << r.out;
    EXPECT_FALSE(r.Has("[error]")) << r.out;
}

}  // namespace

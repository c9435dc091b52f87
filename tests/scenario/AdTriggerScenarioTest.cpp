#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioSave.h"
#include "platform/KeyValueStore.h"
#include "support/RunPylon.h"

using namespace PylonTest;

namespace {

constexpr const char* kRateNo = "UIRoot/ModalCanvas/Win_RateWindow/Root/BG/btnNo";
// This line and the next share their tail, so the prefix is what tells the trigger from the
// request that may follow it.
constexpr const char* kTriggered = "AdTriggerMgr  ShowInterstitialAD ";
constexpr const char* kRequested = "DataMgr  ShowInterstitialAD ";
constexpr const char* kServiceShows = "AdService ShowInterstitial\n";

RunResult Play(const TempDir& dir, const std::string& script, double seconds) {
    return PlayScript(dir, script, {"--seconds", fmt::format("{0}", seconds)});
}

// A player past the first five minutes of play, when interstitials may start.
void SeedPlayedTime(const TempDir& dir, double seconds) {
    Platform::KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.Path()).Ok());
    store.SetString("Global_PlaySeconds", fmt::format("{0}", seconds));
    ASSERT_TRUE(store.Save());
    store.Close();
}

// The player sees the rating prompt early and declines it; two minutes into play the warning
// banner comes, and three seconds later the interstitial, which the player closes.
TEST(AdTriggerScenario, TwoMinutesAfterTheRatingPromptATimedInterstitialPlays) {
    TempDir dir;
    SeedPlayedTime(dir, 600);
    const std::string script = fmt::format(
        "at 1 debug Rate-I\n"
        "at 2 click {0}\n"
        "at 124.5 ad complete\n",
        kRateNo);
    RunResult r = Play(dir, script, 126);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_FALSE(r.Has("lands on")) << r.out;
    EXPECT_FALSE(r.Has("script line")) << r.out;
    EXPECT_FALSE(r.Has("[error]")) << r.out;

    const size_t triggered = r.Find(kTriggered);
    ASSERT_NE(triggered, std::string::npos) << r.out;
    const size_t requested = r.Find(kRequested, triggered);
    const size_t shown = r.Find(kServiceShows, triggered);
    const size_t heard = r.Find("AdTriggerMgr LGInterShown", triggered);
    const size_t closed = r.Find("AdService Interstitial closed", triggered);
    ASSERT_NE(closed, std::string::npos) << r.out;
    EXPECT_LT(requested, shown);
    EXPECT_LT(shown, heard);
    EXPECT_LT(heard, closed);
    EXPECT_EQ(CountOf(r, kTriggered), 1) << r.out;
    EXPECT_EQ(CountOf(r, kServiceShows), 1) << r.out;

    Platform::KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.Path()).Ok());
    EXPECT_EQ(store.GetInt("RateMgr_IsShowRateWindow", 0), 1);
    store.Close();
}

// The trigger fires 123 s into play (120 s and the 3 s warning), not before.
TEST(AdTriggerScenario, NothingComesBeforeTwoMinutesAndTheWarning) {
    TempDir dir;
    // 122.9 s ends the run 0.1 s before the trigger is due.
    RunResult r = Play(dir, fmt::format("at 1 debug Rate-I\nat 2 click {0}\n", kRateNo), 122.9);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_FALSE(r.Has(kTriggered)) << r.out;
    EXPECT_FALSE(r.Has(kServiceShows)) << r.out;
}

// Without the rating prompt the trigger fires but asks for nothing, and warns of nothing.
TEST(AdTriggerScenario, BeforeTheRatingPromptTheTriggerRequestsNoInterstitial) {
    TempDir dir;
    SeedPlayedTime(dir, 600);
    RunResult r = Play(dir, "at 1 focus on\n", 126);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(CountOf(r,
                      "AdTriggerMgr timed interstitial skipped: the rating prompt was not "
                      "shown yet"),
              1)
        << r.out;
    EXPECT_FALSE(r.Has(kTriggered)) << r.out;
    EXPECT_FALSE(r.Has(kRequested)) << r.out;
    EXPECT_FALSE(r.Has(kServiceShows)) << r.out;
}

}  // namespace

// Five minutes of autoplay used to bring about thirty interstitials, from the first merge on.
// A new player sees none in the first five minutes of play, and then at most one per 90 s.
TEST(AdTriggerScenario, ANewPlayerSeesNoInterstitialInTheFirstFiveMinutes) {
    TempDir dir;
    RunResult r = RunPylon(
        {"--headless", "--seed", "7", "--seconds", "480", "--autoplay", "--data-dir", dir.Path()});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const size_t first = r.Find("AdService ShowInterstitial");
    int shown = 0;
    for (size_t at = first; at != std::string::npos;
         at = r.Find("AdService ShowInterstitial", at + 1))
        ++shown;
    EXPECT_LE(shown, 1 + (480 - 300) / 90) << r.out;
    EXPECT_TRUE(r.Has(" s of play, none before 300 s\n")) << r.out;
    // Whatever asked for one before the grace ended was declined, not shown.
    const size_t lastGrace = r.out.rfind("none before 300 s");
    EXPECT_TRUE(first == std::string::npos || first > lastGrace) << r.out;
}

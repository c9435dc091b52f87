/*
 * Tests how DataMgr decides what an ad request leads to: a rewarded video, an immediate payout, a
 * toast or nothing. Requests go through ShowRewardAD and ShowIntertitialAd to AdService, whose ad
 * appears on the mock panel and ends by a click, a script line or EndAd. The fixture counts what
 * comes back by two routes, the done action in paid and the bus events in rewards, shown and
 * loaded. The last test covers the pacing of interstitials by total play time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/DataMgr.h"
#include "meta/ads/AdsMgr.h"
#include "platform/Script.h"
#include "platform/services/AdService.h"
#include "support/EconomyWorld.h"

using namespace Tandem;
using Platform::AdService;

namespace {

// A player past the interstitials' pacing (the first five minutes, the interval since the last
// one): these tests are about what asks for an interstitial, not about when the service may.
inline void PlayedPastTheInterstitialPacing() {
    // Zero for both limits lets an interstitial pass at any play time. Tests that expect one
    // without setting the play time must call this first.
    Tandem::DataMgr::Instance()->InterstitialGraceSecs = 0;
    Tandem::DataMgr::Instance()->InterstitialMinIntervalSecs = 0;
}

// What the bus and the done actions saw during a test.
class AdGateTest : public PylonTest::EconomyWorld {
protected:
    Platform::Subscriptions mListening;  // what the fixture listens to
    void SetUp() override {
        EconomyWorld::SetUp();
        // Has to follow the base SetUp, because Listen also attaches to an event on the data
        // manager itself.
        Listen();
    }
    void Listen() {
        mListening += EventManager::Subscribe<LGRVRewardUser>(
            [this](const LGRVRewardUser& e) { rewards.push_back(e.mRewardType); });
        mListening +=
            EventManager::Subscribe<LGInterShown>([this](const LGInterShown&) { ++shown; });
        mListening +=
            EventManager::Subscribe<LGRVLoadSucceed>([this](const LGRVLoadSucceed&) { ++loaded; });
        mListening += Data()->OnAdTriggerReset.Add([this] { ++triggerResets; });
    }
    std::function<void()> Done() {
        // Counts payouts apart from the reward events, since an ad-free player gets the first
        // without the second.
        return [this] { ++paid; };
    }
    static void Script(const char* words) {
        std::string error;
        // The "at 0" prefix makes the command due at time 0, so TakeDue(0) below returns it and it
        // runs at once.
        auto script = Platform::Script::Parse(std::string("at 0 ") + words + "\n",
                                              Platform::ScriptCommands::Names(), error);
        // A failed assertion here returns from this helper alone; the test that called it carries
        // on.
        ASSERT_TRUE(script) << error;
        for (const auto& line : script->TakeDue(0)) Platform::ScriptCommands::Run(line);
    }

    std::vector<CommonAdType> rewards;
    int shown = 0, loaded = 0, triggerResets = 0, paid = 0;
};

TEST_F(AdGateTest, VideoPlaysOnTheMockPanelAndPaysWhenComplete) {
    Data()->ShowRewardAD(CommonAdType::CommonAD_Offline, Done());
    EXPECT_EQ(Data()->mLastRewardADType, CommonAdType::CommonAD_Offline);
    EXPECT_EQ(triggerResets, 1);
    // The placement name handed to the service is the enumerator's own name.
    EXPECT_EQ(AdService::ShowingPlacement(), "CommonAD_Offline");
    MockAdsUI* panel = AdsMgr::Instance()->mockAdsUI.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->textUI, "Reward Ads!");
    EXPECT_FALSE(Data()->IsRewardADReady());

    TickFor(5.f);
    panel->OnCloseClick();
    // A completed video gives one payout and one reward event carrying the requested type, and a
    // new video can then be asked for.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(rewards, std::vector<CommonAdType>{CommonAdType::CommonAD_Offline});
    EXPECT_EQ(log->Count("DataMgr LGRVRewardUser"), 1);
    EXPECT_TRUE(Data()->IsRewardADReady());
}

TEST_F(AdGateTest, ScriptLinesEndTheVideo) {
    Data()->ShowRewardAD(CommonAdType::CommonAD_Multi, Done());
    TickFor(2.f);
    // Abandoning hides the panel but gives neither payout nor event. The next request must work
    // normally, with nothing carried over from this one.
    Script("ad abandon");
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(rewards.empty());
    EXPECT_FALSE(AdsMgr::Instance()->mockAdsUI->IsShown());

    Data()->ShowRewardAD(CommonAdType::CommonAD_Spin, Done());
    Script("ad complete");
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(rewards, std::vector<CommonAdType>{CommonAdType::CommonAD_Spin});
    EXPECT_EQ(log->Count("", Platform::LogLevel::Error), 0);
}

TEST_F(AdGateTest, VideoNotReadyShowsTheTipAndPaysNothing) {
    AdService::SetReady(false);
    EXPECT_FALSE(Data()->IsRewardADReady());
    Data()->ShowRewardAD(CommonAdType::CommonAD_Gift, Done());
    EXPECT_EQ(log->Count("Toast Please wait, AD not ready"), 1);
    EXPECT_EQ(triggerResets, 1);  // the counters were reset all the same
    EXPECT_FALSE(AdService::IsShowing());
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(rewards.empty());
}

TEST_F(AdGateTest, AdFreePaysAtOnceWithoutTheServiceUntilItEnds) {
    // While this period runs, ShowRewardAD calls the done action directly. No video is shown, so
    // no reward event follows, though the requested type is still recorded.
    NoAd()->IncNoAdForSecs(60);
    Data()->ShowRewardAD(CommonAdType::CommonAD_Collect, Done());
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(AdService::IsShowing());
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(Data()->mLastRewardADType, CommonAdType::CommonAD_Collect);

    log->Clear();
    Data()->ShowIntertitialAd();
    EXPECT_EQ(log->Count("DataMgr  ShowInterstitialAD "), 1);
    EXPECT_EQ(shown, 0);
    // One reset for the rewarded request and one for the interstitial, even though neither showed
    // an ad.
    EXPECT_EQ(triggerResets, 2);

    // The ad-free period is measured by the wall clock, so advancing frames would not be the way
    // to end it here.
    Platform::WallClock::Advance(60);  // the period has passed
    Data()->ShowRewardAD(CommonAdType::CommonAD_Collect, Done());
    // Still 1 from the earlier request: this time a real video is showing, and it pays when it
    // completes.
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(AdService::IsShowingRewarded());
}

TEST_F(AdGateTest, AdFreeForGoodSurvivesARestart) {
    NoAd()->NoAd();
    Restart();
    // Attaches the listeners again after the restart, including the one on the data manager's own
    // event.
    Listen();
    Data()->ShowRewardAD(CommonAdType::CommonAD_Merge, Done());
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(AdService::IsShowing());
}

TEST_F(AdGateTest, InterstitialOutsideAdFreeReachesTheService) {
    PlayedPastTheInterstitialPacing();
    Data()->ShowIntertitialAd();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(log->Count("DataMgr OnInterShownEvent"), 1);
    EXPECT_EQ(AdsMgr::Instance()->mockAdsUI->textUI, "Normal Ads!");
    Script("ad complete");
    EXPECT_FALSE(AdService::IsShowing());
}

TEST_F(AdGateTest, LoadedNoticeIsBroadcast) {
    AdService::Poll();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(log->Count("DataMgr OnRVLoadSucceedEvent"), 1);
}

TEST_F(AdGateTest, ATornDownDataManagerIgnoresLateNotices) {
    Data()->ShowRewardAD(CommonAdType::CommonAD_Spin, Done());
    Platform::Scene::Active().Clear();  // the panel goes: the video ends unpaid
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(AdService::IsShowing());
    // Goes straight to the service, past the data manager. EndAd(true) still runs the done action,
    // but no LGRVRewardUser is broadcast any more.
    AdService::ShowRewardedVideo("CommonAD_Spin", Done());  // no presenter now
    EXPECT_TRUE(AdService::EndAd(true));
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(log->Count("without a requested placement", Platform::LogLevel::Warning), 1);
}

class AdsUnavailableTest : public AdGateTest {
protected:
    void SetUp() override {
        // Set before the base SetUp so that the world is already built with ads unavailable.
        mAdsReady = false;
        AdGateTest::SetUp();
    }
};

TEST_F(AdsUnavailableTest, NothingIsEverReadyOrShown) {
    EXPECT_FALSE(Data()->IsRewardADReady());
    Data()->ShowRewardAD(CommonAdType::CommonAD_Offline, Done());
    Data()->ShowIntertitialAd();
    AdService::Poll();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(log->Count("Toast Please wait, AD not ready"), 1);
}

}  // namespace

namespace {

// A new game used to show an interstitial seconds after the first merge and one after every
// collect. The first comes after five minutes of total play, the next 90 s of play after it;
// each one declined for pacing says so in the log.
TEST_F(AdGateTest, InterstitialsWaitForTheGraceAndTheInterval) {
    EXPECT_FLOAT_EQ(Data()->InterstitialGraceSecs, 300);
    EXPECT_FLOAT_EQ(Data()->InterstitialMinIntervalSecs, 90);
    // Writes the total play time directly, so the limits can be tested to the second without
    // ticking through minutes of frames.
    auto playTo = [](double seconds) { Data()->mKeyPlaySeconds->Val(seconds); };
    playTo(12);
    Data()->ShowIntertitialAd();
    EXPECT_FALSE(AdService::IsShowing());
    EXPECT_EQ(log->Count("DataMgr interstitial declined: 12 s of play, none before 300 s"), 1);

    // Exactly 300 is enough, so the grace limit is inclusive. The interstitial shown here starts
    // the interval.
    playTo(300);
    Data()->ShowIntertitialAd();
    ASSERT_TRUE(AdService::IsShowing());
    ASSERT_TRUE(AdService::EndAd(true));
    EXPECT_EQ(shown, 1);

    // 389 - 300 = 89 s since the last one, a second short of the 90 needed.
    playTo(389);
    Data()->ShowIntertitialAd();
    EXPECT_FALSE(AdService::IsShowing());
    EXPECT_EQ(log->Count("DataMgr interstitial declined: 89 s since the last one, 90 s needed"), 1);
    // The requests at 12, 300 and 389 s each count, though two of them were declined.
    EXPECT_EQ(triggerResets, 3) << "every request still resets the ad trigger";

    // 390 - 300 = 90 meets the interval exactly. The declined request at 389 did not restart it;
    // otherwise just 1 s would have passed.
    playTo(390);
    Data()->ShowIntertitialAd();
    EXPECT_TRUE(AdService::IsShowing());
}

}  // namespace

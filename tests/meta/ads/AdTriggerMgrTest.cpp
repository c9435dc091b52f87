#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Simulation.h"
#include "economy/DataMgr.h"
#include "meta/ads/AdTriggerMgr.h"
#include "meta/ads/FlashTxtMgr.h"
#include "meta/rate/RateMgr.h"
#include "platform/Prefs.h"
#include "platform/services/AdService.h"
#include "support/EconomyWorld.h"

namespace PylonTest {
namespace {

// A player past the interstitials' pacing (the first five minutes, the interval since the last
// one): these tests are about what asks for an interstitial, not about when the service may.
inline void PlayedPastTheInterstitialPacing() {
    Tandem::DataMgr::Instance()->InterstitialGraceSecs = 0;
    Tandem::DataMgr::Instance()->InterstitialMinIntervalSecs = 0;
}

using Platform::AdService;
using Tandem::AdTriggerMgr;
using Tandem::FlashTxtMgr;
using Tandem::FlashTxtType;

constexpr float kDt = 0.25f;  // exact in binary, so the 120 s and 3 s marks land on a frame

// The ad trigger over the economy managers and the flash texts, on the launcher's frame order
// (scheduler, data manager, trigger, flash texts). Counts what reaches the bus and the service.
class AdTriggerMgrTest : public EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        Tandem::FlashTxtMgr::Create();
        Tandem::AdTriggerMgr::Create();
        mListening += Tandem::EventManager::Subscribe<Tandem::LGInterShown>(
            [this](const Tandem::LGInterShown&) { ++interstitials; });
        mListening += Tandem::EventManager::Subscribe<Tandem::LGFlashTxt>(
            [this](const Tandem::LGFlashTxt& e) {
                flashes.emplace_back(e.mFlashTxtType, e.mIsShow);
            });
    }

    static AdTriggerMgr& Trigger() { return *AdTriggerMgr::Instance(); }
    static FlashTxtMgr& Flash() { return *FlashTxtMgr::Instance(); }
    // The rating prompt counts as shown, as after it opened once.
    static void RateShown() {
        if (!Tandem::RateMgr::Instance()) Tandem::RateMgr::Create();
        Tandem::RateMgr::Instance()->mKeyIsShowRateWindow->Val(true);
    }

    void Frame() {
        Platform::Time::BeginFrame(kDt);
        Tandem::Simulation::Tick();
        Data()->LogicUpdate();
        Trigger().LogicUpdate();
        Flash().LogicUpdate();
        Tandem::CoDelegator::Host().Update();
        // The interstitial stays on the local service's screen until it is closed.
        if (AdService::IsShowing()) AdService::EndAd(true);
    }
    void Play(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kDt) Frame();
    }
    int TriggerLogs() { return log->Count("AdTriggerMgr  ShowInterstitialAD "); }
    int RequestLogs() { return log->Count("DataMgr  ShowInterstitialAD "); }

    int interstitials = 0;                               // LGInterShown heard
    std::vector<std::pair<FlashTxtType, bool>> flashes;  // LGFlashTxt heard
    Platform::Subscriptions mListening;                  // the two above
};

using Flashes = std::vector<std::pair<FlashTxtType, bool>>;

TEST_F(AdTriggerMgrTest, TwoMinutesOfPlayWarnThreeSecondsBeforeTheInterstitial) {
    PlayedPastTheInterstitialPacing();
    RateShown();
    Play(119.75f);
    EXPECT_TRUE(flashes.empty());
    EXPECT_FLOAT_EQ(Trigger().mCurShowAdTime, 119.75f);

    Play(kDt);  // 120 s: the warning, the timer starts again, the ad waits
    EXPECT_EQ(flashes, (Flashes{{FlashTxtType::Intertitial, true}}));
    EXPECT_EQ(Flash().mFlashTxtType, FlashTxtType::Intertitial);
    EXPECT_FLOAT_EQ(Flash().mDuration, AdTriggerMgr::kWarnSecs);
    EXPECT_FLOAT_EQ(Trigger().mCurShowAdTime, 0.f);
    EXPECT_EQ(TriggerLogs(), 0);

    Play(2.5f);  // the timer keeps running while the call waits
    EXPECT_EQ(interstitials, 0);
    EXPECT_FLOAT_EQ(Trigger().mCurShowAdTime, 2.5f);
    EXPECT_EQ(Flash().mFlashTxtType, FlashTxtType::Intertitial);

    // The banner counted the frame it started in, so it goes one frame before the ad comes.
    Play(kDt);
    EXPECT_EQ(flashes,
              (Flashes{{FlashTxtType::Intertitial, true}, {FlashTxtType::Intertitial, false}}));
    EXPECT_EQ(Flash().mFlashTxtType, FlashTxtType::None);
    EXPECT_EQ(TriggerLogs(), 0);

    Play(kDt);  // 123 s: the interstitial
    EXPECT_EQ(TriggerLogs(), 1);
    EXPECT_EQ(RequestLogs(), 1);
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(log->Count("AdTriggerMgr LGInterShown"), 1);
    EXPECT_FLOAT_EQ(Trigger().mCurShowAdTime, kDt) << "reset, then this frame counted";
    const int triggered = log->Find("AdTriggerMgr  ShowInterstitialAD ");
    ASSERT_GE(triggered, 0);
    EXPECT_GT(log->Find("DataMgr  ShowInterstitialAD "), triggered);

    // The next one is a full period after the ad, not after the warning.
    Play(119.5f);
    EXPECT_EQ(flashes.size(), 2u);
    Play(kDt);
    EXPECT_EQ(flashes.size(), 3u);
    Play(AdTriggerMgr::kWarnSecs);
    EXPECT_EQ(flashes.size(), 4u);
    EXPECT_EQ(interstitials, 2);
}

TEST_F(AdTriggerMgrTest, BeforeTheRatingPromptNothingIsRequested) {
    PlayedPastTheInterstitialPacing();
    Play(123.f);
    EXPECT_TRUE(flashes.empty()) << "no warning of an interstitial that cannot come";
    EXPECT_EQ(log->Count("AdTriggerMgr timed interstitial skipped: the rating prompt was not "
                         "shown yet"),
              1);
    EXPECT_EQ(TriggerLogs(), 0);
    EXPECT_EQ(RequestLogs(), 0);
    EXPECT_EQ(interstitials, 0);
    EXPECT_FLOAT_EQ(Trigger().mCurShowAdTime, 3.f) << "the period starts again all the same";

    // Twenty presses reset the counts and request nothing either.
    Play(10.f);
    for (int i = 0; i < 19; ++i) Trigger().IncClickCount();
    EXPECT_EQ(Trigger().mClickCount, 19);
    EXPECT_EQ(TriggerLogs(), 0);
    Trigger().IncClickCount();
    EXPECT_EQ(TriggerLogs(), 1);
    EXPECT_EQ(Trigger().mClickCount, 0);
    EXPECT_FLOAT_EQ(Trigger().mCurShowAdTime, 0.f);
    EXPECT_EQ(RequestLogs(), 0);
    EXPECT_EQ(interstitials, 0);
}

TEST_F(AdTriggerMgrTest, TwentyPressesBringOneInterstitialOnceRatedOrWithIgnoreRate) {
    PlayedPastTheInterstitialPacing();
    struct Case {
        const char* name;
        bool rated;
        bool ignoreRate;
    };
    for (const Case& c : {Case{"rated", true, false}, Case{"ignore rate", false, true}}) {
        SCOPED_TRACE(c.name);
        Platform::Prefs::DeleteAll();
        if (c.rated) RateShown();
        Data()->mIgnoreRate = c.ignoreRate;
        interstitials = 0;
        Trigger().ResetTrigger();
        for (int i = 0; i < 19; ++i) Trigger().IncClickCount();
        EXPECT_EQ(interstitials, 0);
        Trigger().IncClickCount();
        EXPECT_EQ(interstitials, 1);
        Frame();  // closes it
        for (int i = 0; i < 20; ++i) Trigger().IncClickCount();
        EXPECT_EQ(interstitials, 2);
        Frame();
    }
}

TEST_F(AdTriggerMgrTest, AdFreeModeShowsNoWarningAndNoInterstitial) {
    RateShown();
    NoAd()->NoAd();
    Play(124.f);
    EXPECT_TRUE(flashes.empty());
    EXPECT_EQ(log->Count("AdTriggerMgr timed interstitial skipped: ad-free"), 1)
        << "the trigger still fires";
    EXPECT_EQ(TriggerLogs(), 0);
    EXPECT_EQ(RequestLogs(), 0);
    EXPECT_EQ(interstitials, 0);
    EXPECT_EQ(log->Count("AdService ShowInterstitial"), 0);
}

// The warning promises an interstitial three seconds later: whenever the interstitial would be
// declined (pacing, nothing loaded), the banner does not show either, and the next period
// asks again.
TEST_F(AdTriggerMgrTest, AnInterstitialThatWouldBeDeclinedIsNotAnnounced) {
    struct Case {
        const char* name;
        void (*arrange)();
        const char* reason;  // in the logged refusal
    };
    const Case cases[] = {
        {"a new player's first minutes", [] { Data()->InterstitialMinIntervalSecs = 0; },
         "s of play, none before 300 s"},
        {"too soon after the last interstitial",
         [] {
             Data()->InterstitialGraceSecs = 0;
             Data()->InterstitialMinIntervalSecs = 600;
             Data()->ShowIntertitialAd();  // shown now: the next may come ten minutes on
             if (AdService::IsShowing()) AdService::EndAd(true);
         },
         "s since the last one, 600 s needed"},
        {"no interstitial loaded",
         [] {
             PlayedPastTheInterstitialPacing();
             AdService::SetReady(false);
         },
         "no interstitial loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Prefs::DeleteAll();
        Data()->InterstitialGraceSecs = 300;
        Data()->InterstitialMinIntervalSecs = 90;
        Data()->mLastInterstitialAt.reset();
        AdService::SetReady(true);
        RateShown();
        c.arrange();
        Trigger().ResetTrigger();
        interstitials = 0;
        flashes.clear();
        log->Clear();
        Play(120.f + AdTriggerMgr::kWarnSecs + 1);
        EXPECT_TRUE(flashes.empty()) << "a warning of nothing";
        EXPECT_EQ(interstitials, 0);
        EXPECT_EQ(log->Count("AdTriggerMgr timed interstitial skipped: "), 1);
        const int line = log->Find("AdTriggerMgr timed interstitial skipped: ");
        ASSERT_GE(line, 0);
        EXPECT_NE(log->Lines()[static_cast<size_t>(line)].text.find(c.reason), std::string::npos)
            << log->Lines()[static_cast<size_t>(line)].text;
        EXPECT_EQ(TriggerLogs(), 0);
    }

    // Once the pacing allows it, the next period warns and the interstitial comes.
    PlayedPastTheInterstitialPacing();
    AdService::SetReady(true);
    flashes.clear();
    Play(120.f - AdTriggerMgr::kWarnSecs - 1 + AdTriggerMgr::kWarnSecs + kDt);
    EXPECT_EQ(flashes.size(), 2u);
    EXPECT_EQ(interstitials, 1);
}

// Ad-free play bought while the warning is up, or the service losing its ad: the banner goes at
// once with the interstitial it announced.
TEST_F(AdTriggerMgrTest, ARefusalDuringTheWarningTakesTheBannerDown) {
    PlayedPastTheInterstitialPacing();
    RateShown();
    struct Case {
        const char* name;
        void (*act)();
        void (*undo)();
        const char* line;
    };
    const Case cases[] = {
        {"a day of ad-free play bought", [] { NoAd()->IncNoAdForSecs(86400); },
         [] { NoAd()->mNoAdEndTime->Val(0); },
         "AdTriggerMgr timed interstitial called off: ad-free"},
        {"the service has no ad any more", [] { AdService::SetReady(false); },
         [] { AdService::SetReady(true); },
         "AdTriggerMgr timed interstitial called off: no interstitial loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flashes.clear();
        interstitials = 0;
        Trigger().ResetTrigger();
        Play(120.f);
        ASSERT_EQ(flashes, (Flashes{{FlashTxtType::Intertitial, true}}));
        log->Clear();
        c.act();
        Play(kDt);
        EXPECT_EQ(flashes,
                  (Flashes{{FlashTxtType::Intertitial, true}, {FlashTxtType::Intertitial, false}}));
        EXPECT_EQ(log->Count(c.line), 1);
        Play(AdTriggerMgr::kWarnSecs);
        EXPECT_EQ(interstitials, 0);
        EXPECT_EQ(TriggerLogs(), 0);
        c.undo();
    }
}

TEST_F(AdTriggerMgrTest, EveryAdOfAnyKindStartsBothCountsAgain) {
    struct Case {
        const char* name;
        void (*act)();
        const char* logLine;  // what the trigger logs, or null
    };
    const Case cases[] = {
        {"video through the data manager",
         [] { Data()->ShowRewardAD(Tandem::CommonAdType::CommonAD_Multi, [] {}); }, nullptr},
        {"interstitial through the data manager", [] { Data()->ShowIntertitialAd(); }, nullptr},
        {"paid video",
         [] {
             Tandem::EventManager::Broadcast(
                 Tandem::LGRVRewardUser(Tandem::CommonAdType::CommonAD_Multi));
         },
         "AdTriggerMgr LGRVRewardUser"},
        {"shown interstitial", [] { Tandem::EventManager::Broadcast(Tandem::LGInterShown()); },
         "AdTriggerMgr LGInterShown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(100.f);
        for (int i = 0; i < 7; ++i) Trigger().IncClickCount();
        ASSERT_GT(Trigger().mCurShowAdTime, 99.f);
        log->Clear();
        c.act();
        EXPECT_FLOAT_EQ(Trigger().mCurShowAdTime, 0.f);
        EXPECT_EQ(Trigger().mClickCount, 0);
        if (c.logLine) {
            EXPECT_EQ(log->Count(c.logLine), 1);
        }
        if (AdService::IsShowing()) AdService::EndAd(false);
        Play(kDt);
    }
    // None of them let the timer reach two minutes.
    EXPECT_TRUE(flashes.empty());
}

// An ad of any kind during the warning calls the waiting timed interstitial off: it would
// otherwise come seconds after the video, and the banner would warn of nothing.
TEST_F(AdTriggerMgrTest, AnAdDuringTheWarningCallsOffTheTimedInterstitial) {
    PlayedPastTheInterstitialPacing();
    struct Case {
        const char* name;
        void (*act)();
    };
    const Case cases[] = {
        {"video through the data manager",
         [] { Data()->ShowRewardAD(Tandem::CommonAdType::CommonAD_Multi, [] {}); }},
        {"paid video",
         [] {
             Tandem::EventManager::Broadcast(
                 Tandem::LGRVRewardUser(Tandem::CommonAdType::CommonAD_Multi));
         }},
        {"shown interstitial", [] { Tandem::EventManager::Broadcast(Tandem::LGInterShown()); }},
    };
    RateShown();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(120.f);
        ASSERT_EQ(flashes.size(), 1u);  // the warning is up, the interstitial waits
        Play(1.f);
        log->Clear();
        c.act();
        if (AdService::IsShowing()) AdService::EndAd(true);
        interstitials = 0;  // the shown-interstitial case is heard here too
        EXPECT_EQ(flashes,
                  (Flashes{{FlashTxtType::Intertitial, true}, {FlashTxtType::Intertitial, false}}))
            << "the banner goes with the interstitial it announced";
        Play(AdTriggerMgr::kWarnSecs + 1);
        EXPECT_EQ(TriggerLogs(), 0);
        EXPECT_EQ(RequestLogs(), 0);
        EXPECT_EQ(interstitials, 0);
        EXPECT_EQ(flashes.size(), 2u);
        // The count starts from the ad: the next warning a full period later.
        Play(120.f - AdTriggerMgr::kWarnSecs - 1 - kDt);
        EXPECT_EQ(flashes.size(), 2u);
        Play(kDt);
        EXPECT_EQ(flashes.size(), 3u);
        Play(AdTriggerMgr::kWarnSecs + kDt);
        EXPECT_EQ(TriggerLogs(), 1);
        EXPECT_EQ(interstitials, 1);
        flashes.clear();
        Trigger().ResetTrigger();
    }
}

}  // namespace
}  // namespace PylonTest

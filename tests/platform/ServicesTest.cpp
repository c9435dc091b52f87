/*
 * Tests the ad, analytics and haptics services and the start-up that joins them. An ad goes from
 * ShowRewardedVideo or ShowInterstitial to a finish report, which comes from EndAd or from a
 * presenter, and only a completed video pays out. Analytics is checked by reading back the file it
 * wrote, and haptics by its log lines and counter. The services are static and keep their state
 * between calls, so fixtures and tests start, stop or reset them around each use. Script commands
 * and application frames then drive the ads through the same calls.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/PlatformState.h"
#include "platform/Script.h"
#include "platform/Time.h"
#include "platform/services/AdPresenter.h"
#include "platform/services/AdService.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/services/Services.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// What the service's listeners saw, in order.
struct Record {
    std::vector<std::string> events;
    void Listen() {
        // The listeners hold a pointer to this record, so it must outlive their use. As a fixture
        // member it is destroyed only after TearDown has stopped the service.
        AdService::SetOnRewardedVideoLoaded([this] { events.push_back("loaded"); });
        AdService::SetOnRewardEarned([this] { events.push_back("reward"); });
        AdService::SetOnInterstitialShown([this] { events.push_back("interstitial"); });
    }
};

class AdServiceTest : public ::testing::Test {
protected:
    void SetUp() override { AdService::Start(true); }
    void TearDown() override { AdService::Stop(); }
    Record rec;
};

TEST_F(AdServiceTest, ReadinessFollowsTheSetting) {
    EXPECT_TRUE(AdService::IsRewardedVideoReady());
    // Starting again without a Stop replaces the setting.
    AdService::Start(false);
    EXPECT_FALSE(AdService::IsRewardedVideoReady());
    AdService::SetReady(true);
    EXPECT_TRUE(AdService::IsRewardedVideoReady());
}

TEST_F(AdServiceTest, UnavailableVideoIsRefusedAndNeverPays) {
    AdService::Start(false);
    rec.Listen();
    ScopedCapture log;
    int paid = 0;
    AdService::ShowRewardedVideo("CommonAD_Offline", [&] { ++paid; });
    EXPECT_FALSE(AdService::IsShowing());
    // A refused request leaves nothing on screen, so there is no ad to end and the completion
    // cannot reach the action.
    EXPECT_FALSE(AdService::EndAd(true));
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(log->Count("refused", LogLevel::Warning), 1);
}

TEST_F(AdServiceTest, CompletedVideoRaisesRewardThenRunsDoneOnce) {
    rec.Listen();
    // The done action writes to the same list as the listeners, so the comparison below also fixes
    // the order: the reward notice first, then the action.
    AdService::ShowRewardedVideo("CommonAD_Multi", [&] { rec.events.push_back("done"); });
    EXPECT_TRUE(AdService::IsShowingRewarded());
    EXPECT_EQ(AdService::ShowingPlacement(), "CommonAD_Multi");
    EXPECT_FALSE(AdService::IsRewardedVideoReady());  // the shown video is used up
    EXPECT_TRUE(AdService::EndAd(true));
    EXPECT_FALSE(AdService::EndAd(true));  // nothing left on screen
    // The next video has loaded by now, yet "loaded" is not in the list, because that notice is
    // delivered by Poll and not by EndAd.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"reward", "done"}));
    EXPECT_TRUE(AdService::IsRewardedVideoReady());  // the next one has loaded
}

TEST_F(AdServiceTest, AbandonedVideoPaysNothing) {
    rec.Listen();
    AdService::ShowRewardedVideo("CommonAD_Spin", [&] { rec.events.push_back("done"); });
    EXPECT_TRUE(AdService::EndAd(false));
    EXPECT_TRUE(rec.events.empty());
    EXPECT_FALSE(AdService::IsShowing());
    EXPECT_TRUE(AdService::IsRewardedVideoReady());
}

TEST_F(AdServiceTest, SecondVideoWhileOneShowsIsRefused) {
    int first = 0, second = 0;
    AdService::ShowRewardedVideo("A", [&] { ++first; });
    // The refusal must leave the first request untouched: A keeps the screen and its own action,
    // and B's action is dropped, not queued.
    AdService::ShowRewardedVideo("B", [&] { ++second; });
    EXPECT_EQ(AdService::ShowingPlacement(), "A");
    AdService::EndAd(true);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(AdServiceTest, DoneActionMayStartTheNextVideo) {
    int paid = 0;
    AdService::ShowRewardedVideo("A", [&] {
        ++paid;
        // This works only if the service has taken the first ad off the screen and made the next
        // one ready before it runs the action. Otherwise B would be refused as a second video, and
        // paid would stop at 1.
        AdService::ShowRewardedVideo("B", [&] { ++paid; });
    });
    AdService::EndAd(true);
    EXPECT_EQ(AdService::ShowingPlacement(), "B");
    AdService::EndAd(true);
    EXPECT_EQ(paid, 2);
}

TEST_F(AdServiceTest, LoadedNoticeWaitsForAListenerAndComesOnce) {
    // The video is ready from Start, so a notice is already waiting. The first poll after Listen
    // delivers it and the one after that finds nothing; ending the next video, even unfinished,
    // makes one more.
    AdService::Poll();  // nobody listens yet: kept
    rec.Listen();
    AdService::Poll();
    AdService::Poll();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded"}));
    AdService::ShowRewardedVideo("A", [] {});
    AdService::Poll();
    EXPECT_EQ(rec.events.size(), 1u);  // nothing new loads while it plays
    AdService::EndAd(false);
    AdService::Poll();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded", "loaded"}));
}

TEST_F(AdServiceTest, InterstitialShownUnlessUnavailableOrCovered) {
    rec.Listen();
    AdService::ShowRewardedVideo("A", [] {});
    AdService::ShowInterstitial();  // a video is on screen: declined
    EXPECT_TRUE(rec.events.empty());
    AdService::EndAd(true);
    // Drops the "reward" entry of the completed video, so that the counts below are about
    // interstitials.
    rec.events.clear();

    AdService::ShowInterstitial();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"interstitial"}));
    EXPECT_TRUE(AdService::IsShowing());
    EXPECT_FALSE(AdService::IsRewardedVideoReady());  // covered by the interstitial
    EXPECT_TRUE(AdService::EndAd(true));
    EXPECT_TRUE(AdService::IsRewardedVideoReady());

    AdService::SetReady(false);
    AdService::ShowInterstitial();
    // Still the one entry from before: an interstitial that is not shown raises no notice.
    EXPECT_EQ(rec.events.size(), 1u);
    EXPECT_FALSE(AdService::IsShowing());
}

// Stands for the mock panel: remembers the finish call so the test can play the viewer.
class FakePresenter : public AdPresenter {
public:
    // Set while an ad waits for its result. Calling it reports the end of the ad, with true for
    // watched to the end.
    Finished pending;
    std::string placement;
    int interstitials = 0;
    void PresentRewarded(const std::string& p, Finished f) override {
        placement = p;
        pending = std::move(f);
    }
    void PresentInterstitial(Finished f) override {
        ++interstitials;
        pending = std::move(f);
    }
    bool EndPresented(bool completed) override {
        if (!pending) return false;
        // The callback is moved out and pending is cleared before the call, because the callback
        // may start another ad that stores a new pending. Clearing afterwards would wipe that one.
        Finished f = std::move(pending);
        pending = nullptr;
        f(completed);
        return true;
    }
};

TEST_F(AdServiceTest, PresenterDecidesAndStaleFinishesAreIgnored) {
    FakePresenter panel;
    AdService::SetPresenter(&panel);
    int paid = 0;
    AdService::ShowRewardedVideo("CommonAD_Gift", [&] { ++paid; });
    ASSERT_TRUE(panel.pending);
    EXPECT_EQ(panel.placement, "CommonAD_Gift");
    // The copy can still be called after the ad has ended, so it is the service that must tell a
    // used-up report from a live one. Without that check paid would be 2.
    AdPresenter::Finished copy = panel.pending;
    panel.pending(true);
    copy(true);  // a second report of the same ad
    EXPECT_EQ(paid, 1);

    AdService::ShowRewardedVideo("CommonAD_Gift", [&] { ++paid; });
    // With a presenter set, EndAd goes to EndPresented, which passes false to the waiting
    // callback, so paid stays at 1.
    EXPECT_TRUE(AdService::EndAd(false));  // through the presenter
    EXPECT_EQ(paid, 1);

    AdService::ShowInterstitial();
    EXPECT_EQ(panel.interstitials, 1);
    EXPECT_TRUE(AdService::EndAd(true));
    EXPECT_FALSE(AdService::IsShowing());
}

TEST_F(AdServiceTest, PresenterThatRefusesAtOnceLeavesNothingOnScreen) {
    class Refusing : public FakePresenter {
        // Reports the end while ShowRewardedVideo is still running. The service must not mark the
        // ad as showing after this call returns, or it would stay on screen for good.
        void PresentRewarded(const std::string&, Finished f) override { f(false); }
    } panel;
    AdService::SetPresenter(&panel);
    int paid = 0;
    AdService::ShowRewardedVideo("A", [&] { ++paid; });
    EXPECT_FALSE(AdService::IsShowing());
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(AdService::IsRewardedVideoReady());
}

// ---- Analytics ----

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is only named and emptied here; creating it is left to Analytics::Start.
        dir = fs::temp_directory_path() /
              ("pylon-analytics-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override {
        Analytics::Stop();
        fs::remove_all(dir);
    }
    // Returns one entry for each line in the file, and none if the file cannot be opened. Binary
    // mode keeps the bytes as they were written.
    std::vector<std::string> Lines() const {
        std::ifstream in(dir / Analytics::kFileName, std::ios::binary);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    fs::path dir;
};

TEST_F(AnalyticsTest, EachEventIsOneJsonLineAppendedAcrossRuns) {
    ASSERT_TRUE(Analytics::Start((dir / "nested").string()));  // folder made on demand
    dir /= "nested";
    Analytics::SendDesignEvent("FactoryUnlock:0007");
    Analytics::Stop();
    ASSERT_TRUE(Analytics::Start(dir.string()));
    Analytics::SendDesignEvent("FactoryUnlock:0008");
    // Read while recording is still on, so an event must have reached the file by the time
    // SendDesignEvent returns. Two lines also show that the second Start added to the file and did
    // not empty it.
    std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // A match at position 0 is a test for a prefix. It stops at the opening quote of the time,
    // whose value changes from run to run.
    EXPECT_EQ(
        lines[0].rfind("{\"type\":\"design\",\"event\":\"FactoryUnlock:0007\",\"time\":\"", 0), 0u)
        << lines[0];
    EXPECT_NE(lines[1].find("\"event\":\"FactoryUnlock:0008\""), std::string::npos);
    EXPECT_EQ(lines[1].back(), '}');
}

TEST_F(AnalyticsTest, QuoteEscapesWhatJsonRequires) {
    // The number of replacement characters depends on how the bytes fail. E9 A3 is a good
    // beginning of a three-byte sequence, so the cut-off pair gives one; C0 can never begin a
    // sequence and ED may not be followed by A0, so there every byte is replaced on its own,
    // giving two and three.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain", "\"plain\""},
        {"a\"b", "\"a\\\"b\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"line\nbreak\r\t", "\"line\\nbreak\\r\\t\""},
        {std::string("nul\0x", 5), "\"nul\\u0000x\""},
        {"\x01\x1f\x7f", "\"\\u0001\\u001f\x7f\""},
        {"\xe9\xa3\x9e\xe8\xa1\x8c", "\"\xe9\xa3\x9e\xe8\xa1\x8c\""},  // valid UTF-8 kept
        // Bytes that are not UTF-8 become U+FFFD (EF BF BD); a cut-off sequence is one.
        {"bad\xff", "\"bad\xef\xbf\xbd\""},
        {"cut\xe9\xa3", "\"cut\xef\xbf\xbd\""},
        {"\xc0\xaf", "\"\xef\xbf\xbd\xef\xbf\xbd\""},                  // overlong "/"
        {"\xed\xa0\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},  // surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(Analytics::Quote(c.in), c.out) << c.in;
}

TEST_F(AnalyticsTest, HostileTextStaysOnOneLine) {
    ASSERT_TRUE(Analytics::Start(dir.string()));
    // The text closes the string and the object, then begins a line of its own. Written without
    // escapes it would give two lines, the second looking like another event.
    Analytics::SendDesignEvent("x\"}\n{\"type\":\"forged\"");
    std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"event\":\"x\\\"}\\n{\\\"type\\\":\\\"forged\\\"\""),
              std::string::npos);
    // A reader sees one design event carrying the text as it was sent.
    nlohmann::json event = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(event["type"], "design");
    EXPECT_EQ(event["event"], "x\"}\n{\"type\":\"forged\"");
    EXPECT_TRUE(event["frame"].is_number_integer());
}

TEST_F(AnalyticsTest, UnopenableFolderIsReportedAndEventsAreOnlyLogged) {
    fs::create_directories(dir);
    std::ofstream(dir / "file") << "x";
    ScopedCapture log;
    EXPECT_FALSE(Analytics::Start((dir / "file").string()));  // a file where the folder should be
    EXPECT_EQ(log->Count("Analytics cannot open", LogLevel::Error), 1);
    Analytics::SendDesignEvent("FactoryUnlock:0001");
    Analytics::SendDesignEvent("FactoryUnlock:0002");
    // The search text stops before the last digit, so it matches both events: they still reach the
    // log although no file is open.
    EXPECT_EQ(log->Count("Analytics DesignEvent FactoryUnlock:000"), 2);
    EXPECT_EQ(log->Count("not recording", LogLevel::Warning), 1);  // said once
}

// ---- Haptics ----

TEST(HapticsTest, ImpactsAreLoggedOnlyAfterInit) {
    // Haptics keeps its state in statics, so an earlier Init or count must not carry over into
    // this test.
    Haptics::Reset();
    ScopedCapture log;
    Haptics::Play(HapticImpact::Light);
    EXPECT_EQ(Haptics::PlayedCount(), 0);
    EXPECT_EQ(log->Count("dropped", LogLevel::Warning), 1);
    Haptics::Init();
    // The second call must be silent, since one "Haptics Init" line is expected.
    Haptics::Init();
    EXPECT_EQ(log->Count("Haptics Init"), 1);
    Haptics::Play(HapticImpact::Light);
    Haptics::Play(HapticImpact::Medium);
    Haptics::Play(HapticImpact::Heavy);
    EXPECT_EQ(Haptics::PlayedCount(), 3);
    // Find gives -1 for a missing line, and -1 would pass the "less than" check below. The Light
    // line is therefore checked first; a missing Medium or Heavy line fails the order checks by
    // itself.
    EXPECT_NE(log->Find("Haptics LightImpact"), -1);
    EXPECT_LT(log->Find("Haptics LightImpact"), log->Find("Haptics MediumImpact"));
    EXPECT_LT(log->Find("Haptics MediumImpact"), log->Find("Haptics HeavyImpact"));
    Haptics::Reset();
}

// ---- Start-up ----

class ServicesStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pylon-services-" + std::to_string(getpid()));
        Application::Get().Reset();
        Time::Reset();
    }
    void TearDown() override {
        Platform::PlatformState::Reset();
        fs::remove_all(dir);
    }
    // Builds by hand the kind of line that the script parser would pass on. The line number 7 is
    // there to be found again in the error messages.
    static Script::Line Line(std::vector<std::string> args) {
        Script::Line l;
        l.command = "ad";
        l.args = std::move(args);
        l.lineNo = 7;
        return l;
    }
    fs::path dir;
};

TEST_F(ServicesStartTest, AdScriptCommandEndsTheAdOnScreen) {
    Services::Start(dir.string(), true);
    EXPECT_TRUE(Analytics::IsStarted());
    int paid = 0;
    ScopedCapture log;
    AdService::ShowRewardedVideo("A", [&] { ++paid; });
    // Goes through the command that Services::Start registered, not straight to AdService. The
    // same counter serves both ads, so it shows that abandoning pays nothing and completing pays
    // once.
    ScriptCommands::Run(Line({"abandon"}));
    EXPECT_EQ(paid, 0);
    AdService::ShowRewardedVideo("A", [&] { ++paid; });
    ScriptCommands::Run(Line({"complete"}));
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(log->Count("", LogLevel::Error), 0);

    // With no ad left, the valid word gives the "no ad" error. The unknown word and the empty
    // argument list each give the usage error, which makes two.
    ScriptCommands::Run(Line({"complete"}));
    ScriptCommands::Run(Line({"finish"}));
    ScriptCommands::Run(Line({}));
    EXPECT_EQ(log->Count("script line 7: ad: no ad is on screen", LogLevel::Error), 1);
    EXPECT_EQ(log->Count("script line 7: ad: usage: ad complete|abandon", LogLevel::Error), 2);

    std::string error;
    // The parser accepts only the command names it is given, so this shows that "ad" is among the
    // registered ones.
    EXPECT_TRUE(Script::Parse("at 1 ad complete\n", ScriptCommands::Names(), error)) << error;
}

TEST_F(ServicesStartTest, UnavailableAdsAndLoadedNoticeAfterFrames) {
    Services::Start(dir.string(), false);
    EXPECT_FALSE(AdService::IsRewardedVideoReady());
    Services::Start(dir.string(), true);
    int loaded = 0;
    AdService::SetOnRewardedVideoLoaded([&] { ++loaded; });
    // Nobody calls Poll here: the frame itself must deliver the waiting notice. The second frame
    // shows that it is not repeated.
    Application::Get().Frame();
    Application::Get().Frame();
    EXPECT_EQ(loaded, 1);
}

}  // namespace

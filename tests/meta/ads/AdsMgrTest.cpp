/*
 * Plays mock ads by hand and checks when the caller's callback hears true, hears false or hears
 * nothing. An ad starts through the ads manager or through the platform ad service, and both
 * routes end up on one MockAdsUI panel. The fixture steps game time in fixed frames and resumes
 * routines, so the countdown runs without a real loop, and the test then clicks, hides, abandons
 * or completes the panel. The manager has to exist before the service is asked for a video. The
 * last two tests use no fixture and look at the panel's own objects, so they set up and clear the
 * scene themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/CoDelegator.h"
#include "economy/Util.h"
#include "meta/ads/AdsMgr.h"
#include "meta/ads/MockAdsUI.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/services/AdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace Tandem;
using Platform::Scene;
using Platform::Time;

namespace {

class AdsMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Platform::AdService::Start(true);
    }
    // The scene goes first, while the service still runs, so a panel that is still playing can end
    // its video with the service. Routines and the clock are shared by the whole process and would
    // otherwise carry over into the next test.
    void TearDown() override {
        Scene::Active().Clear();
        CoDelegator::Host().StopAll();
        Platform::AdService::Stop();
        Time::Reset();
    }
    // Advances game time in quarter-second frames, resuming routines as the loop does.
    static void Play(float seconds) {
        // The small slack keeps a rounded sum from adding an extra frame. Play(2) gives 8 frames
        // and Play(4.75) gives 19, one short of a five-second ad.
        for (float t = 0; t < seconds - 1e-4f; t += 0.25f) {
            // Time moves before the routines resume, so they see the new frame's clock.
            Time::BeginFrame(0.25f);
            CoDelegator::Host().Update();
        }
    }
    static bool CloseShown(MockAdsUI* ui) { return ui->closeBtn->ActiveSelf(); }

    // Keeps each answer in order rather than the last one, so a callback that fires twice shows up
    // as two entries.
    std::vector<bool> results;
    // The callback holds a pointer to the fixture and is for use within the running test.
    MockAdsUI::Callback Recorder() {
        return [this](bool r) { results.push_back(r); };
    }
};

// The countdown starts at 5 and reads 3 after two seconds. Reaching the end pays nothing by
// itself: it reveals the close button, and the click on it delivers true.
TEST_F(AdsMgrTest, RewardAdCountsDownAndPaysOnlyAfterTheEnd) {
    AdsMgr* ads = AdsMgr::Instance();
    MockAdsUI* ui = ads->mockAdsUI.Get();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Name(), "MockAdsUI");
    EXPECT_FALSE(ui->IsShown());

    Platform::ScopedCapture log;
    ads->ShowRewardAd("CommonAD_Offline", Recorder());
    EXPECT_TRUE(ui->IsShown());
    EXPECT_EQ(ui->textUI, "Reward Ads!");
    EXPECT_EQ(ui->timeTextUI, "5");
    EXPECT_FALSE(CloseShown(ui));

    Play(2.f);
    EXPECT_EQ(ui->timeTextUI, "3");
    ui->OnCloseClick();  // the button is hidden: no click can land
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(ui->IsShown());

    Play(3.f);
    EXPECT_TRUE(CloseShown(ui));
    EXPECT_FALSE(ui->IsCountingDown());
    ui->OnCloseClick();
    // The panel is already closed here, so the repeated click must not pay a second time.
    ui->OnCloseClick();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(ui->IsShown());
    // The capture began before the ad, so this covers all three clicks: the early one and the
    // repeated one leave no line.
    EXPECT_EQ(log->Count("OnCloseClick"), 1);
}

// A request made while an ad shows is answered with false at once, before ShowRewardAd returns,
// and leaves the running ad and its callback alone.
TEST_F(AdsMgrTest, SecondAdWhileOneShowsIsRefused) {
    AdsMgr* ads = AdsMgr::Instance();
    ads->ShowRewardAd("a", Recorder());
    // Capturing starts after the first ad is up, so the count belongs to the refused request
    // alone.
    Platform::ScopedCapture log;
    std::optional<bool> second;
    ads->ShowRewardAd("b", [&](bool r) { second = r; });
    EXPECT_EQ(second, false);
    EXPECT_EQ(log->Count("activeSelf return "), 1);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(ads->mockAdsUI->Complete());
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdsMgrTest, EndingEarlyPaysNothingAndEndingLatePays) {
    struct Case {
        const char* name;
        float played;
        int end;  // 0 Abandon, 1 Hide, 2 Complete
        bool paid;
    } cases[] = {
        {"abandon early", 2.f, 0, false}, {"abandon after the end", 6.f, 0, false},
        {"hide early", 4.75f, 1, false},  {"hide after the end", 5.f, 1, true},
        {"complete early", 0.f, 2, true}, {"complete after the end", 6.f, 2, true},
    };
    MockAdsUI* ui = AdsMgr::Instance()->mockAdsUI.Get();
    for (const Case& c : cases) {
        // The cases share one panel and one recorder, so old answers must go before the next
        // comparison with a single-element list.
        results.clear();
        AdsMgr::Instance()->ShowRewardAd("x", Recorder());
        Play(c.played);
        if (c.end == 0) {
            EXPECT_TRUE(ui->Abandon());
        } else if (c.end == 1) {
            ui->Hide();
        } else {
            EXPECT_TRUE(ui->Complete());
        }
        EXPECT_EQ(results, std::vector<bool>{c.paid}) << c.name;
        EXPECT_FALSE(ui->IsShown()) << c.name;
        EXPECT_FALSE(ui->IsCountingDown()) << c.name;
    }
    // With no ad showing there is nothing to end, and both calls report that by returning false.
    EXPECT_FALSE(ui->Abandon());
    EXPECT_FALSE(ui->Complete());
}

// A normal ad uses the same panel with a one-second countdown and takes no callback.
TEST_F(AdsMgrTest, NormalAdShowsOneSecond) {
    AdsMgr* ads = AdsMgr::Instance();
    MockAdsUI* ui = ads->mockAdsUI.Get();
    ads->ShowAd();
    EXPECT_EQ(ui->textUI, "Normal Ads!");
    EXPECT_EQ(ui->timeTextUI, "1");
    Play(1.f);
    EXPECT_TRUE(CloseShown(ui));
    ui->OnCloseClick();
    EXPECT_FALSE(ui->IsShown());
}

TEST_F(AdsMgrTest, ExistingPanelChildIsUsed) {
    Platform::GameObject* go = Platform::GameObject::Create("AdsMgr");
    // The panel must be in place before the component is added, so that the manager can find it. A
    // child count of one proves that no second panel was made.
    MockAdsUI* placed = MockAdsUI::Create(&go->transform());
    AdsMgr* ads = go->AddComponent<AdsMgr>();
    EXPECT_EQ(AdsMgr::Instance(), ads);
    EXPECT_EQ(ads->mockAdsUI.Get(), placed);
    EXPECT_EQ(go->transform().ChildCount(), 1);
}

// Four service ads run in a row on one panel. The first pays after the full countdown and a click,
// the second is ended unpaid, the third is ended paid without any time played, which makes two
// payments, and the last is an interstitial.
TEST_F(AdsMgrTest, ServiceVideosPlayThroughThePanel) {
    AdsMgr* ads = AdsMgr::Instance();
    MockAdsUI* ui = ads->mockAdsUI.Get();
    int paid = 0;
    Platform::AdService::ShowRewardedVideo("CommonAD_Multi", [&] { ++paid; });
    EXPECT_TRUE(ui->IsShown());
    EXPECT_EQ(ui->textUI, "Reward Ads!");
    Play(5.f);
    ui->OnCloseClick();
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(Platform::AdService::IsShowing());

    Platform::AdService::ShowRewardedVideo("CommonAD_Multi", [&] { ++paid; });
    EXPECT_TRUE(Platform::AdService::EndAd(false));  // the script's "ad abandon"
    EXPECT_FALSE(ui->IsShown());
    Platform::AdService::ShowRewardedVideo("CommonAD_Multi", [&] { ++paid; });
    EXPECT_TRUE(Platform::AdService::EndAd(true));  // "ad complete"
    EXPECT_EQ(paid, 2);

    Platform::AdService::ShowInterstitial();
    EXPECT_EQ(ui->textUI, "Normal Ads!");
    EXPECT_TRUE(Platform::AdService::EndAd(true));
    EXPECT_FALSE(ui->IsShown());
    EXPECT_FALSE(Platform::AdService::IsShowing());
}

// Destroying the panel in the middle of a video must not leave the service waiting: the video ends
// without pay and the service has no presenter any more.
TEST_F(AdsMgrTest, PanelGoingAwayEndsTheVideoUnpaid) {
    // Fetched for its effect: the manager and its panel must exist before the video starts.
    AdsMgr* ads = AdsMgr::Instance();
    int paid = 0;
    Platform::AdService::ShowRewardedVideo("CommonAD_Gift", [&] { ++paid; });
    Scene::Active().Clear();
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(Platform::AdService::IsShowing());
    EXPECT_EQ(Platform::AdService::Presenter(), nullptr);
    (void)ads;
}

TEST_F(AdsMgrTest, PluggedPlatformTakesTheAds) {
    struct Fake : IAdsPlatform {
        int normal = 0;
        // Holding the callback lets the test choose the moment at which the ad ends.
        std::function<void(bool)> pending;
        void ShowNormalAd() override { ++normal; }
        void ShowRewardAd(std::function<void(bool)> cb) override { pending = std::move(cb); }
    };
    AdsMgr* ads = AdsMgr::Instance();
    auto fake = std::make_unique<Fake>();
    // Ownership moves to the manager two lines down, so this plain pointer is valid only while the
    // manager keeps the fake.
    Fake* raw = fake.get();
    ads->AdsPlatform = std::move(fake);
    ads->ShowAd();
    ads->ShowRewardAd("x", Recorder());
    EXPECT_EQ(raw->normal, 1);
    // With a platform plugged in, the built-in panel must stay hidden.
    EXPECT_FALSE(ads->mockAdsUI->IsShown());
    ASSERT_TRUE(raw->pending);
    // The platform's answer has to reach the caller's own callback.
    raw->pending(true);
    EXPECT_EQ(results, std::vector<bool>{true});
}

}  // namespace

namespace {

// On screen the panel is a full-screen image on the overlay layer the interface installs (the
// top canvas; tests/ui checks that one), with its texts and a real button.
TEST(MockAdsPanelOnScreen, ShowsItsTextsAndPaysFromTheButton) {
    Platform::Time::Reset();
    Platform::GameObject* overlay = Platform::GameObject::Create("Overlay");
    Tandem::MockAdsUI::SetOverlayLayer([overlay] { return &overlay->transform(); });
    Tandem::MockAdsUI* ui = Tandem::MockAdsUI::Create(nullptr);
    // The layer was used during Create, so it can be removed now. Left installed, it would hand
    // later tests a pointer to an object destroyed with this scene.
    Tandem::MockAdsUI::SetOverlayLayer({});
    Platform::GameObject* panel = ui->Container.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().Path(), "Overlay/MockAdsPanel");
    // Stays at -1 if the callback never runs, which tells silence apart from an unpaid 0.
    int paid = -1;
    ui->ShowMessge("Reward Ads!", 2.f, [&](bool ok) { paid = ok ? 1 : 0; });
    auto* text = Tandem::Util::GetChildControl<Platform::Text>(*panel, "Text");
    auto* time = Tandem::Util::GetChildControl<Platform::Text>(*panel, "TimeText");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(text->GetText(), "Reward Ads!");
    EXPECT_EQ(time->GetText(), "2");
    auto* close = Tandem::Util::GetChildControl<Platform::Button>(*panel, "CloseBtn");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->gameObject().ActiveSelf());
    // Two seconds at 60 frames per second are 120 frames. The limit of 130 leaves room for
    // rounding and stops the loop if the button never appears.
    for (int i = 0; i < 130 && !close->gameObject().ActiveSelf(); ++i) {
        Platform::Time::BeginFrame(1.f / 60.f);
        Tandem::CoDelegator::Host().Update();
    }
    ASSERT_TRUE(close->gameObject().ActiveSelf());
    EXPECT_EQ(time->GetText(), "");
    // Goes through the button itself rather than OnCloseClick, so the wiring between the two is
    // tested as well.
    close->Press();
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(panel->ActiveSelf());
    Platform::Scene::Active().Clear();
}

// Without an interface (no overlay layer installed) the panel stays under its own object.
TEST(MockAdsPanelOnScreen, WithoutAnOverlayLayerThePanelStaysUnderItsObject) {
    // The layer is a static setting, so it is cleared here rather than relying on what an earlier
    // test left.
    Tandem::MockAdsUI::SetOverlayLayer({});
    Tandem::MockAdsUI* ui = Tandem::MockAdsUI::Create(nullptr);
    ASSERT_NE(ui->Container.Get(), nullptr);
    EXPECT_EQ(ui->Container.Get()->transform().Path(), "MockAdsUI/MockAdsPanel");
    Platform::Scene::Active().Clear();
}

}  // namespace

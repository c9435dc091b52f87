#include <gtest/gtest.h>

#include <string>

#include "content/ui/CommonBtnTemplate.h"
#include "content/ui/FlashTxtWindowTemplate.h"
#include "core/CheckResult.h"
#include "economy/DataMgr.h"
#include "launch/Launch.h"
#include "meta/ads/AdTriggerMgr.h"
#include "meta/ads/FlashTxtMgr.h"
#include "meta/rate/RateMgr.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/services/AdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "support/GameUiFixture.h"
#include "ui/base/CommonBtn.h"
#include "ui/base/FreeBtn.h"
#include "ui/base/ZrButton.h"
#include "ui/hud/FlashTxtWindow.h"

namespace PylonTest {
namespace {

// A player past the interstitials' pacing (the first five minutes, the interval since the last
// one): these tests are about what asks for an interstitial, not about when the service may.
inline void PlayedPastTheInterstitialPacing() {
    Tandem::DataMgr::Instance()->InterstitialGraceSecs = 0;
    Tandem::DataMgr::Instance()->InterstitialMinIntervalSecs = 0;
}

using Tandem::AdTriggerMgr;
using Tandem::FlashTxtMgr;
using Tandem::FlashTxtWindow;

// A launcher with nothing of its own, to see what start-up makes of the ad flags.
class BareLaunch : public Tandem::Launch {};

class AdTriggerLaunchTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        Platform::AdService::Start(true);
    }

    BareLaunch* Boot(bool moreAd, bool flashTxt) {
        auto* l = Platform::GameObject::Create("Launch")->AddComponent<BareLaunch>();
        l->mEnableMoreAd = moreAd;
        l->mEnableFlashTxt = flashTxt;
        for (int i = 0; i < 100 && !l->inited; ++i) Frames(1);
        EXPECT_TRUE(l->inited);
        return l;
    }
    // Frames of a quarter second, so minutes pass quickly.
    void PlayFor(float seconds) {
        Platform::Application::Get().SetFrameTime(0.25f);
        RunFor(seconds);
    }
    static FlashTxtWindow* Banner() { return FlashTxtWindow::Instance(); }
};

TEST_F(AdTriggerLaunchTest, MoreAdBringsTheFlashTextsAndTheirBannerAndUpdatesThem) {
    BareLaunch* l = Boot(true, false);
    EXPECT_TRUE(l->mEnableFlashTxt) << "forced on";
    log->Clear();
    ASSERT_NE(AdTriggerMgr::Instance(), nullptr);
    ASSERT_NE(FlashTxtMgr::Instance(), nullptr);
    EXPECT_EQ(log->Count("has not InitInstance!"), 0);
    EXPECT_TRUE(Mgr().IsOpen("FlashTxtWindow"));
    ASSERT_NE(Banner(), nullptr);
    EXPECT_FALSE(Banner()->IsBannerShown());
    EXPECT_FALSE(Mgr().mBlockCtrl()) << "the banner never blocks play";

    // The banner announces only an interstitial that will come: a player past the pacing, for
    // whom the rating prompt does not hold interstitials back.
    PlayedPastTheInterstitialPacing();
    Tandem::DataMgr::Instance()->mIgnoreRate = true;
    PlayFor(120.5f);  // the launcher's frame drives the trigger and the flash texts
    EXPECT_TRUE(Banner()->IsBannerShown());
    EXPECT_EQ(Banner()->mTxt->GetText(), Pylon::FlashTxtWindowTemplate::kIntertitialText);
    PlayFor(3.f);
    EXPECT_FALSE(Banner()->IsBannerShown());
    EXPECT_EQ(log->Count("AdTriggerMgr  ShowInterstitialAD "), 1);
    EXPECT_EQ(log->Count("DataMgr  ShowInterstitialAD "), 1);
    EXPECT_EQ(Platform::AdService::InterstitialsShown(), 1) << "the ad the banner announced";
}

TEST_F(AdTriggerLaunchTest, WithoutTheFlagsNeitherManagerNorBannerExists) {
    Boot(false, false);
    log->Clear();
    EXPECT_EQ(AdTriggerMgr::Instance(), nullptr);
    EXPECT_EQ(FlashTxtMgr::Instance(), nullptr);
    EXPECT_EQ(log->Count("Tandem::AdTriggerMgr has not InitInstance!", Platform::LogLevel::Error),
              1);
    EXPECT_FALSE(Mgr().IsOpen("FlashTxtWindow"));
    log->Clear();
    PlayFor(125.f);
    EXPECT_EQ(log->Count("has not InitInstance!"), 0) << "the launcher looks nothing up";
    EXPECT_EQ(log->Count("ShowInterstitialAD"), 0);
}

TEST_F(AdTriggerLaunchTest, FlashTxtAloneMakesOnlyTheFlashTexts) {
    Boot(false, true);
    EXPECT_NE(FlashTxtMgr::Instance(), nullptr);
    EXPECT_TRUE(Mgr().IsOpen("FlashTxtWindow"));
    log->Clear();
    EXPECT_EQ(AdTriggerMgr::Instance(), nullptr);
}

// Presses on the priced buttons count towards the interstitial: the twentieth brings it.
TEST_F(AdTriggerLaunchTest, TwentyPressesOnAdAndFreeButtonsBringAnInterstitial) {
    PlayedPastTheInterstitialPacing();
    Platform::Subscriptions subs;  // the listeners below, for the test
    BareLaunch* launch = Boot(true, false);
    ASSERT_FALSE(launch->mEnableRate);
    launch->mEnableRate = true;  // the prompt was shown: interstitials may follow
    Tandem::RateMgr::Create().mKeyIsShowRateWindow->Val(true);
    Platform::Canvas* canvas = Platform::UiFactory::CreateCanvas("Canvas", 0);
    Tandem::CommonBtn* common =
        Pylon::CommonBtnTemplate::Create("Common", &canvas->transform(), "GO");
    Platform::Button* plain = Platform::UiFactory::CreateButton("Free", &canvas->transform());
    auto* free = plain->gameObject().AddComponent<Tandem::FreeBtn>();
    free->btnMain = plain;
    Frames(1);  // the views start and wire their clicks
    common->RefreshAD(Tandem::CheckResult::DefaultSuccess, 1, false,
                      Tandem::CommonAdType::CommonAD_Income);
    free->RefreshAD(Tandem::CheckResult::DefaultSuccess, 1, false,
                    Tandem::CommonAdType::CommonAD_Income);
    int actions = 0;
    subs += common->mCommonEvent.AddListener([&](bool) { ++actions; });
    subs += free->mCommonEvent.AddListener([&](bool) { ++actions; });
    log->Clear();

    for (int i = 0; i < 10; ++i) {
        common->btnMain->onClick().Invoke();
        plain->OnClick().Invoke();
        if (i < 9) {
            EXPECT_EQ(AdTriggerMgr::Instance()->mClickCount, 2 * (i + 1));
        }
    }
    EXPECT_EQ(actions, 20);
    EXPECT_EQ(log->Count("AdTriggerMgr  ShowInterstitialAD "), 1);
    EXPECT_EQ(log->Count("AdService ShowInterstitial"), 1);
    EXPECT_EQ(AdTriggerMgr::Instance()->mClickCount, 0);
}

}  // namespace
}  // namespace PylonTest

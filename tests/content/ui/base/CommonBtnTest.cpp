/*
 * Exercises the buttons that offer a priced action either for coins or for a watched video. A test
 * passes a check result to RefreshAD, which sets the button's look and what a click will do, then
 * taps the screen and ends the ad by hand. The outcome arrives through one event whose argument is
 * false for a paid click and true for a video, and the fixture records these in order. Ad
 * readiness and ad-free mode are shared service state, so tests set them before the step that
 * depends on them. The last test covers the video button, which follows readiness by itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/ui/CommonBtnTemplate.h"
#include "content/ui/UiStyle.h"
#include "core/CheckResult.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "meta/ads/NoAdMgr.h"
#include "platform/GameObject.h"
#include "platform/services/AdService.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "support/GameUiFixture.h"
#include "ui/base/CommonBtn.h"
#include "ui/base/FreeBtn.h"
#include "ui/base/VideoButton.h"

namespace PylonTest {
namespace {

using Platform::AdService;
using Tandem::CheckResult;
using Tandem::CheckStatus;
using Tandem::CommonAdType;

// A summon-style CommonBtn in the middle of the screen over the economy managers, with the
// local ad service (no presenter: an ad stays on screen until EndAd).
class CommonBtnTest : public GameUiFixture {
protected:
    Platform::Subscriptions mListening;  // what the fixture listens to
    // The ad service and the saved data are started before the managers and the button that work
    // over them. The listener is added before any click can happen, so the recorded list misses
    // nothing.
    void SetUp() override {
        GameUiFixture::SetUp();
        AdService::Start(true);
        Tandem::DataMgr::Instance()->Init();
        Tandem::NoAdMgr::Create();
        Tandem::CoinMgr::Create();
        mCanvas = Platform::UiFactory::CreateCanvas("Canvas", 0);
        mBtn = Pylon::CommonBtnTemplate::Create("BtnSummon", &mCanvas->transform(), "SUMMON");
        mListening +=
            mBtn->mCommonEvent.AddListener([this](bool byVideo) { mEvents.push_back(byVideo); });
        Frames(1);  // the view starts and wires its click
    }

    // These four read the widgets themselves, so the tests check what a player would see rather
    // than the button's inner state.
    bool Interactable() const { return mBtn->btnMain->Interactable(); }
    bool Badge() const { return mBtn->goADInfo->ActiveSelf(); }
    std::string Cost() const { return mBtn->txtCost->GetText(); }
    std::string AdDesc() const { return mBtn->txtAdDesc->GetText(); }

    Platform::Canvas* mCanvas = nullptr;
    Tandem::CommonBtn* mBtn = nullptr;
    std::vector<bool> mEvents;  // mCommonEvent arguments, in order
};

TEST_F(CommonBtnTest, RefreshShowsTheCheckResultAndTheVideoOffer) {
    struct Case {
        const char* name;
        CheckResult result;
        bool forceDisableAD;
        bool videoReady;
        bool interactable;
        bool badge;
        const char* cost;
        const char* adDesc;  // null: not written
    };
    // Only a shortage of coins can bring the video offer, and only when a video is ready and the
    // offer is not disabled. A plain refusal stays grey even with a video ready, and at the
    // maximum level the cost gives way to a word.
    const Case cases[] = {
        {"affordable", CheckResult::DefaultSuccess, false, true, true, false, "1.5K", nullptr},
        {"refused", CheckResult::DefaultFail, false, true, false, false, "1.5K", nullptr},
        {"short, video ready", CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough), false, true,
         true, true, "1.5K", "1.5K"},
        {"short, no video", CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough), false, false,
         false, false, "1.5K", nullptr},
        {"short, video limit used up", CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough),
         true, true, false, false, "1.5K", nullptr},
        {"at max", CheckResult::BuildFail(CheckStatus::Fail_MAX), false, true, false, false, "Max",
         nullptr},
    };
    for (const Case& c : cases) {
        // A marker is written first because the same button serves all cases. Where no ad text is
        // expected the marker must survive, which also shows that nothing was left over from the
        // case before.
        mBtn->txtAdDesc->SetText("-");
        AdService::SetReady(c.videoReady);
        // The price of 1500 is displayed shortened, as 1.5K.
        mBtn->RefreshAD(c.result, 1500, c.forceDisableAD, CommonAdType::CommonAD_Runner);
        EXPECT_EQ(Interactable(), c.interactable) << c.name;
        EXPECT_EQ(Badge(), c.badge) << c.name;
        EXPECT_EQ(Cost(), c.cost) << c.name;
        EXPECT_EQ(AdDesc(), c.adDesc ? c.adDesc : "-") << c.name;
        // The ad type is stored in every case, including those that offer no video.
        EXPECT_EQ(mBtn->mAdType, CommonAdType::CommonAD_Runner) << c.name;
    }
}

TEST_F(CommonBtnTest, ShortOfCoinsTheHiddenButtonIsShownAgain) {
    // The button starts hidden here, so being active afterwards can only come from the refresh.
    mBtn->gameObject().SetActive(false);
    mBtn->RefreshAD(CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough), 10, false,
                    CommonAdType::CommonAD_Runner);
    EXPECT_TRUE(mBtn->gameObject().ActiveSelf());
}

TEST_F(CommonBtnTest, APaidClickRaisesTheActionAndAHaptic) {
    mBtn->RefreshAD(CheckResult::DefaultSuccess, 100, false, CommonAdType::CommonAD_Runner);
    // Haptics are compared with the count before the tap, so earlier ones do not matter.
    const int haptics = Platform::Haptics::PlayedCount();
    Tap(kCentre);
    EXPECT_EQ(mEvents, (std::vector<bool>{false}));
    EXPECT_FALSE(AdService::IsShowing());
    EXPECT_EQ(Platform::Haptics::PlayedCount(), haptics + 1);
    EXPECT_EQ(log->Count("Haptics LightImpact"), 1);
}

// A video click has two stages. The tap gives the haptic and starts the rewarded ad under the
// button's own placement, but the event waits until the ad ends as watched.
TEST_F(CommonBtnTest, ShortOfCoinsAClickPlaysTheVideoInsteadOfThePaidAction) {
    mBtn->RefreshAD(CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough), 100, false,
                    CommonAdType::CommonAD_Runner);
    Tap(kCentre);
    EXPECT_TRUE(mEvents.empty()) << "nothing until the video is watched";
    ASSERT_TRUE(AdService::IsShowingRewarded());
    EXPECT_EQ(AdService::ShowingPlacement(), "CommonAD_Runner");
    EXPECT_EQ(log->Count("Haptics LightImpact"), 1);
    ASSERT_TRUE(AdService::EndAd(true));
    EXPECT_EQ(mEvents, (std::vector<bool>{true}));
    EXPECT_EQ(log->Count("SuccessAD adType CommonAD_Runner", Platform::LogLevel::Info), 1);
}

TEST_F(CommonBtnTest, AnAbandonedVideoPaysNothing) {
    mBtn->RefreshAD(CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough), 100, false,
                    CommonAdType::CommonAD_Runner);
    Tap(kCentre);
    // The argument false ends the ad as not watched. The call itself still succeeds, since there
    // was an ad to end, but neither the event nor the success line may follow.
    ASSERT_TRUE(AdService::EndAd(false));
    EXPECT_TRUE(mEvents.empty());
    EXPECT_FALSE(log->Contains("SuccessAD"));
}

TEST_F(CommonBtnTest, AdFreeTheVideoPaysAtOnceAndCountsTheFreeReward) {
    Tandem::NoAdMgr* noAd = Tandem::NoAdMgr::Instance();
    // Ad-free mode is switched on before the tap, so the click raises the video event straight
    // away with no ad on screen. The use is counted under the placement, which stands in for the
    // ad that was skipped.
    noAd->NoAd();
    mBtn->RefreshAD(CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough), 100, false,
                    CommonAdType::CommonAD_Runner);
    Tap(kCentre);
    EXPECT_EQ(mEvents, (std::vector<bool>{true}));
    EXPECT_FALSE(AdService::IsShowing());
    EXPECT_EQ(noAd->QueryUsedCount(CommonAdType::CommonAD_Runner), 1);
}

TEST_F(CommonBtnTest, TheVideoPaysThePlacementOfTheClickEvenIfTheButtonChangedMeanwhile) {
    Tandem::NoAdMgr* noAd = Tandem::NoAdMgr::Instance();
    mBtn->RefreshAD(CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough), 100, false,
                    CommonAdType::CommonAD_Runner);
    Tap(kCentre);
    // The order matters. The ad starts for Runner, then the button is given a new result and the
    // Merge placement while the ad is still showing. Ad-free mode comes on only after the tap,
    // since before it the click would have paid at once without a video. The reward must go to
    // Runner, the placement at the time of the click.
    mBtn->RefreshAD(CheckResult::DefaultSuccess, 100, false, CommonAdType::CommonAD_Merge);
    noAd->NoAd();  // so that the counter counts
    AdService::EndAd(true);
    EXPECT_EQ(log->Count("SuccessAD adType CommonAD_Runner"), 1);
    EXPECT_EQ(noAd->QueryUsedCount(CommonAdType::CommonAD_Runner), 1);
    EXPECT_EQ(noAd->QueryUsedCount(CommonAdType::CommonAD_Merge), 0);
}

TEST_F(CommonBtnTest, AButtonGoneBeforeTheVideoEndsIsLeftAlone) {
    mBtn->RefreshAD(CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough), 100, false,
                    CommonAdType::CommonAD_Runner);
    Tap(kCentre);
    // The frame after Destroy lets the removal take effect before the ad ends. The ad still ends
    // normally, but its callback must not reach the button that is gone, so no event is recorded.
    Platform::Object::Destroy(&mBtn->gameObject());
    Frames(1);
    EXPECT_TRUE(AdService::EndAd(true));
    EXPECT_TRUE(mEvents.empty());
}

// Grey with coins short and no video: the press does nothing but say why.
TEST_F(CommonBtnTest, ADisabledButtonTakesNoClickButSaysWhy) {
    // Readiness is set before the refresh, because the refresh decides whether the button is
    // enabled. The toast counts add up over the test: one after the first press, two after the
    // press with the offer disabled, and still two after the enabled press, which raises the event
    // instead.
    AdService::SetReady(false);
    mBtn->RefreshAD(CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough), 100, false,
                    CommonAdType::CommonAD_Runner);
    Tap(kCentre);
    EXPECT_TRUE(mEvents.empty());
    EXPECT_FALSE(AdService::IsShowingRewarded());
    EXPECT_EQ(log->Count("Toast Not enough coins"), 1);
    EXPECT_EQ(log->Count("Toast"), 1) << "nothing else";

    // Out of videos for today: the same words.
    AdService::SetReady(true);
    mBtn->RefreshAD(CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough), 100, true,
                    CommonAdType::CommonAD_Runner);
    Tap(kCentre);
    EXPECT_EQ(log->Count("Toast Not enough coins"), 2);
    // An enabled button says nothing of the kind.
    mBtn->RefreshAD(CheckResult::DefaultSuccess, 100, false, CommonAdType::CommonAD_Runner);
    Tap(kCentre);
    EXPECT_EQ(log->Count("Toast"), 2);
    EXPECT_EQ(mEvents.size(), 1u);
}

// The same priced action on a plain button.
TEST_F(CommonBtnTest, FreeBtnShowsMaxLevelAndPaysByVideo) {
    // The plain button sits 300 units above the centre, so the tap point is 480 + 300 = 780 in
    // height. The fixture's own button stays at the centre, out of reach of that tap.
    Platform::Subscriptions subs;  // the listeners below, for the test
    Platform::Button* plain = Platform::UiFactory::CreateButton("Free", &mCanvas->transform());
    plain->GetComponent<Platform::RectTransform>()->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f},
                                                              {0.5f, 0.5f}, {100, 60}, {0, 300});
    auto* free = plain->gameObject().AddComponent<Tandem::FreeBtn>();
    // The button and its cost text are assigned by hand before the first frame, because the click
    // is wired when the view starts.
    free->btnMain = plain;
    free->txtCost = Platform::UiFactory::CreateText("Cost", &plain->transform(), "");
    std::vector<bool> events;
    subs += free->mCommonEvent.AddListener([&](bool byVideo) { events.push_back(byVideo); });
    Frames(1);

    free->RefreshAD(CheckResult::BuildFail(CheckStatus::Fail_MAX), 5, false,
                    CommonAdType::CommonAD_Income);
    // The plain button words the limit as MaxLevel, where the common one shows Max.
    EXPECT_EQ(free->txtCost->GetText(), "MaxLevel");
    EXPECT_FALSE(plain->Interactable());

    free->RefreshAD(CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough), 5, false,
                    CommonAdType::CommonAD_Income);
    const Platform::Vector2 at{270, 780};
    Tap(at);
    ASSERT_TRUE(AdService::IsShowingRewarded());
    AdService::EndAd(true);
    EXPECT_EQ(events, (std::vector<bool>{true}));
    EXPECT_TRUE(mEvents.empty()) << "the other button heard nothing";
}

}  // namespace
}  // namespace PylonTest

namespace PylonTest {
namespace {

// A video button follows the video's readiness: grey while none is ready, and then a press
// says why; back on as soon as one is; a button its window switched off stays off.
TEST_F(CommonBtnTest, AVideoButtonLooksDisabledWithoutAVideoAndSaysWhy) {
    // The fixture's button is hidden because the video button takes the same place at the centre,
    // and the taps below are meant for the video button alone.
    mBtn->gameObject().SetActive(false);
    Tandem::ZrButton* video = Pylon::UiStyle::Button(
        "Video", &mCanvas->transform(), Pylon::UiStyle::ButtonKind::Video, {200, 100}, {}, "SPIN");
    video->gameObject().AddComponent<Tandem::VideoButton>();
    ASSERT_NE(video, nullptr);
    AdService::SetReady(false);
    // Nothing tells the button that readiness has changed; it is given two frames to notice by
    // itself. The same wait follows each later change.
    Frames(2);
    EXPECT_FALSE(video->IsInteractable());
    Tap(kCentre);
    EXPECT_EQ(log->Count("Toast Please wait, AD not ready"), 1);
    EXPECT_FALSE(AdService::IsShowingRewarded());

    AdService::SetReady(true);
    Frames(2);
    EXPECT_TRUE(video->IsInteractable());
    Tap(kCentre);
    // The total stays at the one toast from the grey press, so the enabled press has added none.
    EXPECT_EQ(log->Count("Toast"), 1) << "an enabled button says nothing";

    // A video is still ready at this point, so the button would be enabled if readiness alone
    // decided. After two frames it must still be off.
    video->SetInteractable(false);  // its window's own choice
    Frames(2);
    EXPECT_FALSE(video->IsInteractable());
}

}  // namespace
}  // namespace PylonTest

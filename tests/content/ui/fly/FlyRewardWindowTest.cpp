/*
 * Takes the reward window through its kinds: what it shows, what it pays after a rewarded video,
 * and what remains on offer when the player declines. Opening picks the kind and fixes the reward;
 * the submit button starts a video, or pays at once while ads are off; the close button hands the
 * kind to the fly manager as an offer. Tests end the video by hand with AdService::EndAd, where
 * true means watched and false means abandoned. One window instance serves the whole test, so
 * opening a kind must also undo what the previous one left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/BroadcastCallBack.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Send.h"
#include "core/Toast.h"
#include "economy/Util.h"
#include "platform/Transform.h"
#include "platform/WallClock.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "presentation/ObjectPool.h"
#include "support/WindowWorld.h"
#include "ui/base/ModelShowView.h"
#include "ui/fly/FlyRewardWindow.h"

namespace PylonTest {
namespace {

using Platform::AdService;
using Tandem::DataMgr;
using Tandem::FlyMgr;
using Tandem::FlyRewardType;
using Tandem::FlyRewardWindow;

// The reward window over the economy, the fly manager and a game mode of 2 coins per second
// whose best hero is level 3. Paid effects and fly-button messages are recorded.
class FlyRewardWindowTest : public WindowWorld {
protected:
    FlyRewardWindowTest() { setup = WindowWorldSetup::Fly(); }

    void SetUp() override {
        WindowWorld::SetUp();
        // Stops the wall clock, so no result depends on the real time of the run.
        Platform::WallClock::SetFixed(6.4e10);
        win = FlyRewardWindow::Instance();
        ASSERT_NE(win, nullptr);
        mRecording += Tandem::EventManager::Subscribe<Tandem::UIEventSummonHeroByAD>(
            [this](const Tandem::UIEventSummonHeroByAD&) { ++heroSummons; });
        mRecording +=
            Tandem::Send::Subscribe(Tandem::SendType::ShowFlyBtn, [this](Tandem::MsgArgs a) {
                // Argument 0 of the message is the kind and argument 1 the open flag.
                const bool* open = Tandem::BroadcastCallBack::Arg<bool>(a, 1);
                ASSERT_NE(open, nullptr);
                offerMsgs.push_back(*open);
            });
    }
    void TearDown() override {
        // The recording lambdas write to this fixture, so they are removed before the world is
        // taken down and can no longer be called by it.
        mRecording.Clear();
        WindowWorld::TearDown();
    }

    // For tests that click. Those that look at the pop-in or at values fixed on opening call
    // win->OpenWindow directly instead.
    void Open(FlyRewardType type) {
        win->OpenWindow(type);
        RunFor(0.5f);  // the pop-in has ended
    }
    bool IsOpen() const { return Mgr().IsOpen("FlyRewardWindow"); }
    // A missing component counts as not shown, so the caller needs no null check of its own.
    static bool Shown(const Platform::Component* c) { return c && c->gameObject().ActiveSelf(); }
    // Asks the fly manager for the offer's state, not a button on screen, so no host window is
    // needed.
    bool Offered(FlyRewardType type) { return fly->GetFlyBtnLogic(type).IsShowFlyBtn; }
    // Points at the window's own fields, so writing through the pointers changes what the next
    // opening shows.
    std::vector<Platform::Sprite*> Sprites() {
        return {&win->Sprite_FLY_Coin, &win->Sprite_FLY_AutoCollect, &win->Sprite_FLY_Boost,
                &win->Sprite_FLY_AddRunner, &win->Sprite_FLY_profit};
    }

    FlyRewardWindow* win = nullptr;
    int heroSummons = 0;
    std::vector<bool> offerMsgs;         // ShowFlyBtn open flags
    Platform::Subscriptions mRecording;  // the hero summons and offer messages above
};

TEST_F(FlyRewardWindowTest, EachKindShowsItsTitleDescriptionAndIcon) {
    struct Case {
        FlyRewardType type;
        const char* title;
        const char* desc;  // null: the coin amount instead
        bool heroModel;
        const char* sign;  // on the icon
    };
    const Case cases[] = {
        {FlyRewardType::Boost, "BOOST", "SPEED UP FOR 60 SEC!", false, ">>"},
        {FlyRewardType::Profit, "PROFIT", "PROFIT X2 FOR 60 SEC!", false, "x2"},
        {FlyRewardType::AutoCollect, "AUTO COLLECT", "AUTO COLLECT FOR 60 SEC!", false, "AUTO"},
        {FlyRewardType::AddHero, "NEW HERO", "A LEVEL 3 HERO JOINS YOU!", true, "+1"},
        {FlyRewardType::Coin, "BONUS CASH", nullptr, false, "$"},
    };
    // Without pictures each kind's sign stands in on the icon.
    for (Platform::Sprite* sprite : Sprites()) *sprite = {};
    // The order matters for the hero model: Coin comes right after AddHero, so its checks fail if
    // the model or its container is left over from the kind before.
    for (const Case& c : cases) {
        const std::string name(FlyMgr::TypeName(c.type));
        Open(c.type);
        ASSERT_TRUE(IsOpen()) << name;
        EXPECT_EQ(win->curRewardType, c.type) << name;
        EXPECT_EQ(win->txtTitle->GetText(), c.title) << name;
        // The description and the coin amount exclude each other. A null desc, as for Coin, means
        // that txtDesc is hidden and txtReward is shown.
        EXPECT_EQ(Shown(win->txtDesc.Get()), c.desc != nullptr) << name;
        EXPECT_EQ(Shown(win->txtReward.Get()), c.desc == nullptr) << name;
        if (c.desc) {
            EXPECT_EQ(win->txtDesc->GetText(), c.desc) << name;
        }
        EXPECT_EQ(Shown(win->imgIcon.Get()), !c.heroModel) << name;
        // The sign is read for AddHero as well, although its icon is hidden behind the model; the
        // text is set whether or not the icon shows.
        EXPECT_EQ(Tandem::Util::GetChildControl<Platform::Text>(win->imgIcon->gameObject(), "Sign")
                      ->GetText(),
                  c.sign)
            << name;
        EXPECT_EQ(win->mContainerOfHeroModel->gameObject().ActiveSelf(), c.heroModel) << name;
        EXPECT_EQ(win->mHeroModelOfAdBtn.Get() != nullptr, c.heroModel) << name;
        Click(win->btnClose.Get());
        EXPECT_FALSE(IsOpen()) << name;
    }
    EXPECT_EQ(win->mHeroModelOfAdBtn.Get(), nullptr) << "the hero model went back at the close";
}

TEST_F(FlyRewardWindowTest, AKindWithAPictureShowsItUntintedAndWithoutItsSign) {
    // AddHero is left out because it shows a model in place of the icon. The two arrays run in
    // parallel, so their order must match.
    const FlyRewardType kinds[] = {FlyRewardType::Boost, FlyRewardType::Profit,
                                   FlyRewardType::AutoCollect, FlyRewardType::Coin};
    const Platform::Sprite* pictures[] = {&win->Sprite_FLY_Boost, &win->Sprite_FLY_profit,
                                          &win->Sprite_FLY_AutoCollect, &win->Sprite_FLY_Coin};
    for (size_t i = 0; i < std::size(kinds); ++i) {
        const std::string name(FlyMgr::TypeName(kinds[i]));
        ASSERT_FALSE(pictures[i]->Empty()) << name << ": the layout gives every kind a picture";
        Open(kinds[i]);
        const Platform::UiImage* icon = win->imgIcon.Get();
        EXPECT_EQ(icon->GetSprite(), *pictures[i]) << name;
        // White leaves the picture's own colours unchanged.
        EXPECT_EQ(icon->GetColor(), Platform::Color::White()) << name;
        EXPECT_EQ(
            Tandem::Util::GetChildControl<Platform::Text>(icon->gameObject(), "Sign")->GetText(),
            "")
            << name;
        Click(win->btnClose.Get());
    }
}

// With an income of 2 per second the reward lies between 120 and 180. It is drawn anew on opening,
// hence the twenty rounds, and the label must always show the same value that would be paid.
TEST_F(FlyRewardWindowTest, TheCoinOfferIsSixtyToNinetySecondsOfIncomeFixedAtOpen) {
    for (int i = 0; i < 20; ++i) {
        win->OpenWindow(FlyRewardType::Coin);
        EXPECT_GE(win->reward, 60 * mode.mIncome);
        EXPECT_LE(win->reward, 90 * mode.mIncome);
        EXPECT_EQ(win->txtReward->GetText(), Tandem::Util::ShortStr(win->reward, false));
    }
    // Changed before opening, because the reward is worked out at that moment. A million per
    // second gives 60 to 90 million, which shortens to a text ending in M.
    mode.mIncome = 1e6;
    Open(FlyRewardType::Coin);
    EXPECT_GE(win->reward, 6e7);
    EXPECT_EQ(win->txtReward->GetText().back(), 'M');
}

TEST_F(FlyRewardWindowTest, TheHeroModelTurnsInPlaceOfTheIcon) {
    Open(FlyRewardType::AddHero);
    Platform::GameObject* model = win->mHeroModelOfAdBtn.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->transform().Parent(), win->mContainerOfHeroModel.Get());
    EXPECT_EQ(model->Layer(), Tandem::ModelShowView::kUiLayer);
    // The container turns and not the model, so the angle is read from the container.
    const float before = win->mContainerOfHeroModel->LocalEulerAngles().y;
    RunFor(1.25f);
    EXPECT_NE(win->mContainerOfHeroModel->LocalEulerAngles().y, before);

    // Opened again, the one model is taken back first: never two side by side.
    win->OpenWindow(FlyRewardType::AddHero);
    Frames(1);
    int shownModels = 0;
    // Counts active children only, so a model that was put away but still hangs under the
    // container does no harm.
    for (int i = 0; i < win->mContainerOfHeroModel->ChildCount(); ++i) {
        if (win->mContainerOfHeroModel->GetChild(i)->gameObject().ActiveSelf()) ++shownModels;
    }
    EXPECT_EQ(shownModels, 1);
}

// The scale is 0 right after opening, between 0 and 1 at 0.15 s, and exactly 1 by 0.4 s. The 0.5 s
// wait in Open relies on this.
TEST_F(FlyRewardWindowTest, ThePanelPopsIn) {
    win->OpenWindow(FlyRewardType::Boost);
    EXPECT_EQ(win->bg->LocalScale().x, 0.f);
    RunFor(0.15f);
    EXPECT_GT(win->bg->LocalScale().x, 0.f);
    EXPECT_LT(win->bg->LocalScale().x, 1.f);
    RunFor(0.25f);
    EXPECT_EQ(win->bg->LocalScale().x, 1.f);
}

TEST_F(FlyRewardWindowTest, EachRewardIsPaidOnceAfterTheVideo) {
    struct Case {
        FlyRewardType type;
        const char* placement;
        std::function<bool()> paid;
    };
    // Read before the first reward. The Coin row compares with the balance plus exactly one
    // reward, so it also fails if one of the four earlier kinds pays coins or if the last one pays
    // twice.
    const double coinsBefore = Coins();
    const Case cases[] = {
        {FlyRewardType::AddHero, "CommonAD_Fly_AddHero", [this] { return heroSummons == 1; }},
        {FlyRewardType::AutoCollect, "CommonAD_Fly_AutoCollect",
         [this] { return fly->AutoCollectOpen; }},
        {FlyRewardType::Boost, "CommonAD_Fly_Boost", [] { return DataMgr::Instance()->BoostOpen; }},
        {FlyRewardType::Profit, "CommonAD_Fly_Profit",
         [] { return DataMgr::Instance()->QueryProfitMultiTime() == 60.f; }},
        {FlyRewardType::Coin, "CommonAD_Fly_Coin",
         [this, coinsBefore] { return Coins() == coinsBefore + win->reward; }},
    };
    for (const Case& c : cases) {
        const std::string name(FlyMgr::TypeName(c.type));
        // Puts the kind on offer first, so that the check after the payment proves the claim
        // withdraws it.
        fly->OpenFlyBtn(c.type);  // declined once before
        Open(c.type);
        Click(win->btnSumit.Get());
        EXPECT_TRUE(log->Contains("OnAdClick")) << name;
        ASSERT_TRUE(AdService::IsShowingRewarded()) << name;
        EXPECT_EQ(AdService::ShowingPlacement(), c.placement) << name;
        EXPECT_FALSE(c.paid()) << name << ": nothing before the video ends";

        ASSERT_TRUE(AdService::EndAd(true)) << name;
        // One frame passes before the result is read, as the payment need not happen inside EndAd
        // itself.
        Frames(1);
        EXPECT_TRUE(c.paid()) << name;
        EXPECT_FALSE(IsOpen()) << name;
        EXPECT_FALSE(Offered(c.type)) << name << ": the claimed reward is no longer offered";
        // No video is showing any more, so a second end is refused and cannot reach the payment
        // again.
        EXPECT_FALSE(AdService::EndAd(true)) << name << ": one video, one payment";
        // The second look catches a payment that arrives late and would push heroSummons or the
        // coins past their expected values.
        RunFor(0.5f);
        EXPECT_TRUE(c.paid()) << name;
    }
    EXPECT_EQ(heroSummons, 1);
    // A single entry means that of the five kinds just the coin reward sent coins flying, and did
    // so once.
    EXPECT_EQ(FlightCounts(), std::vector<int>{FlyRewardWindow::kCoinFlyCount});
    EXPECT_EQ(FlyRewardWindow::kCoinFlyCount, 20);
}

TEST_F(FlyRewardWindowTest, AnAbandonedVideoPaysNothingAndTheOfferStaysOpen) {
    const double before = Coins();
    Open(FlyRewardType::Coin);
    Click(win->btnSumit.Get());
    ASSERT_TRUE(AdService::EndAd(false));
    RunFor(0.5f);
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(flights.empty());
    EXPECT_TRUE(IsOpen());

    // Opened on top of the still open Coin offer. No offer message may follow, since the reward
    // becomes a fly button when the player closes the window and not when a video fails.
    Open(FlyRewardType::Profit);
    Click(win->btnSumit.Get());
    ASSERT_TRUE(AdService::EndAd(false));
    Frames(1);
    EXPECT_FALSE(DataMgr::Instance()->ProfitOpen());
    EXPECT_TRUE(offerMsgs.empty());
}

TEST_F(FlyRewardWindowTest, NoVideoReadyTellsThePlayerAndPaysNothing) {
    // Set before the click, so the request is turned down at once. The player gets exactly one
    // toast and the window stays open for another try.
    AdService::SetReady(false);
    Open(FlyRewardType::Boost);
    Click(win->btnSumit.Get());
    EXPECT_EQ(toasts, std::vector<std::string>{"Please wait, AD not ready"});
    EXPECT_FALSE(DataMgr::Instance()->BoostOpen);
    EXPECT_TRUE(IsOpen());
}

// Declining sends one message with the open flag true and pays nothing.
TEST_F(FlyRewardWindowTest, ClosingLeavesTheRewardOnOfferForItsTime) {
    Open(FlyRewardType::Profit);
    Click(win->btnClose.Get());
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(Offered(FlyRewardType::Profit));
    EXPECT_EQ(offerMsgs, std::vector<bool>{true});
    EXPECT_FALSE(DataMgr::Instance()->ProfitOpen());
}

TEST_F(FlyRewardWindowTest, TheExtraHeroIsNotOfferedWhenNoneCanBeAdded) {
    // The fly manager asks this function before it offers a hero, so declining here ends in a log
    // line instead of an offer.
    fly->mFuncCheckAddHero = [] { return false; };
    Open(FlyRewardType::AddHero);
    Click(win->btnClose.Get());
    EXPECT_FALSE(Offered(FlyRewardType::AddHero));
    EXPECT_TRUE(log->Contains("FlyMgr IsFlyTypeEnable false AddHero"));
}

TEST_F(FlyRewardWindowTest, ADescriptionThatDoesNotFormatIsShownAsItIs) {
    // The description is a format text that normally takes the number of seconds. {1} asks for a
    // value that is not supplied, so the formatting fails, and the window must log it and show the
    // raw text.
    win->BoostDesc = "SPEED UP {1}";
    Open(FlyRewardType::Boost);
    EXPECT_EQ(win->txtDesc->GetText(), "SPEED UP {1}");
    EXPECT_TRUE(log->Contains("FlyRewardWindow bad description text"));
}

TEST_F(FlyRewardWindowTest, WhileAdFreeTheRewardIsPaidAtOnce) {
    // With ads off the click goes straight to the payment, so there is no EndAd call and the
    // result can be read without running a frame.
    Tandem::NoAdMgr::Instance()->NoAd();
    Open(FlyRewardType::Boost);
    Click(win->btnSumit.Get());
    EXPECT_FALSE(AdService::IsShowing());
    EXPECT_TRUE(DataMgr::Instance()->BoostOpen);
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace PylonTest

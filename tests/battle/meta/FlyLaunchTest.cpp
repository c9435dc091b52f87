/*
 * Boots the whole game over its shipped tables and content and plays the flying rewards through:
 * the timed flying object, the offer window its tap opens, auto-collect and the extra hero paid
 * for with an ad. SetUp only builds the game, so each test first calls Boot, which picks the
 * launcher and with it whether the feature exists at all. From there the tests advance frames, tap
 * real buttons, run debug commands or broadcast events, then read the singletons, the log and the
 * collected toasts. The last test checks the game with the feature left off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameLaunch.h"
#include "battle/GameSetup.h"
#include "battle/floor/Floor.h"
#include "battle/floor/GameViewMgr.h"
#include "battle/roster/FactoryDataMgr.h"
#include "content/Content.h"
#include "content/GameScene.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Toast.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/GameSubStatus.h"
#include "meta/ads/NoAdMgr.h"
#include "meta/fly/FlyMgr.h"
#include "meta/rate/RateMgr.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Transform.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/services/AdService.h"
#include "platform/ui/RectTransform.h"
#include "presentation/DebugMgr.h"
#include "support/BattleTables.h"
#include "support/GameWorld.h"
#include "ui/base/ZrButton.h"
#include "ui/fly/FlyRewardView.h"
#include "ui/fly/FlyRewardWindow.h"
#include "ui/fly/FlyWrapperWindow.h"
#include "ui/hud/CoinWindow.h"
#include "ui/hud/ProfitBtn.h"

namespace PylonTest {
namespace {

using Pylon::FactoryDataMgr;
using Tandem::FlyMgr;
using Tandem::FlyRewardType;

// The game's launcher with the flying rewards switched on at start, after the game's own
// choice of features (as a build or a start-up switch would).
class FlyGameLaunch : public Pylon::GameLaunch {
protected:
    // The base runs first because it makes its own choice of features; setting the flag before
    // that call could be undone by it.
    void OnPreInit() override {
        GameLaunch::OnPreInit();
        mEnableFly = true;
    }
};

// The game's own launcher in this process, over the shipped tables and content, started with
// the flying rewards switched on or left as the game sets them.
class FlyLaunchTest : public GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        // A fixed seed, set before the game is built, keeps random draws the same from run to run.
        Platform::Random::InitState(2199032);
        BuildGame();
        Tandem::Toast::SetHandler([this](const std::string& text) { toasts.push_back(text); });
    }

    void Boot(bool fly) {
        if (fly) {
            StartGame<FlyGameLaunch>(200);
        } else {
            StartGame(200);
        }
        ASSERT_TRUE(mLaunch->inited);
    }

    // True means that the label ran, not that it had an effect: both fly commands return true even
    // when the game starts without flying rewards.
    static bool Debug(const char* label) { return Tandem::DebugMgr::Instance()->RunMenu(label); }
    static double Coins() { return Tandem::CoinMgr::Instance()->mCoin(); }
    // Needs Boot(true), since the wrapper window is dereferenced unchecked and is not open when
    // the feature is off.
    static Tandem::FlyRewardView* FlyView() {
        return Tandem::FlyWrapperWindow::Instance()->flyRewardProxy.Get();
    }
    // The centre is read at the moment of the tap, so a button that moves is still hit. The extra
    // frame lets the click take effect before the caller checks it.
    void Click(const Platform::Component* button) {
        ASSERT_NE(button, nullptr);
        const Platform::Vector3 c = button->GetComponent<Platform::RectTransform>()->WorldCenter();
        Tap({c.x, c.y});
        Frames(1);
    }

    std::vector<std::string> toasts;
};

TEST_F(FlyLaunchTest, SwitchedOnTheLauncherMakesTheManagerTheHostAndTheHeroProvider) {
    Boot(true);
    EXPECT_TRUE(mLaunch->mEnableFly);
    FlyMgr* fly = FlyMgr::Instance();
    ASSERT_NE(fly, nullptr);
    EXPECT_TRUE(Mgr().IsOpen("FlyWrapperWindow"));
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    EXPECT_EQ(Tandem::FactoryMgr::Instance().mIModeHero, roster);
    ASSERT_TRUE(fly->mFuncCheckAddHero);
    EXPECT_TRUE(fly->IsFlyTypeEnable(FlyRewardType::AddHero));
    EXPECT_FALSE(log->Contains("has not InitInstance"));
}

// The two waits bracket the minute: nothing is shown at 59.5 s, and the object is there by 60.5 s.
TEST_F(FlyLaunchTest, AMinuteOfPlayBringsTheFlyingObjectAndItsTapTheOffer) {
    Boot(true);
    RunFor(59.5f);
    EXPECT_FALSE(FlyView()->IsShown());
    RunFor(1.f);
    ASSERT_TRUE(FlyView()->IsShown());
    RunFor(2.5f);
    Click(FlyView()->btnReward.Get());
    EXPECT_TRUE(Mgr().IsOpen("FlyRewardWindow"));
    EXPECT_FALSE(FlyMgr::Instance()->IsShowFly);
}

TEST_F(FlyLaunchTest, TheDebugCommandsReleaseAFlyingObjectAndStartAutoCollect) {
    Boot(true);
    EXPECT_TRUE(Debug("飞行-T"));
    Frames(1);
    EXPECT_TRUE(FlyMgr::Instance()->IsShowFly);
    EXPECT_TRUE(FlyView()->IsShown());

    // Auto-collect pays the income of each half second it runs: 1.1 coins a second at level 1.
    const double before = Coins();
    EXPECT_TRUE(Debug("Auto-U"));
    EXPECT_TRUE(FlyMgr::Instance()->AutoCollectOpen);
    RunFor(10.f);
    // Ten seconds pay 10 * 1.1 = 11 coins. One half-second payment is 0.55, so the tolerance of
    // 0.6 allows for one payment falling on either side of the check.
    EXPECT_NEAR(Coins() - before, 10 * 1.1, 0.6);
    RunFor(55.f);
    EXPECT_FALSE(FlyMgr::Instance()->AutoCollectOpen);
    // 65 s have run by now but only 60 are paid, which makes 66 coins; paying to the end would
    // give 71.5 and fail.
    EXPECT_NEAR(Coins() - before, 60 * 1.1, 0.6);
}

TEST_F(FlyLaunchTest, TheExtraHeroJoinsAtTheBestLevelWithoutRaisingThePrice) {
    Boot(true);
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    ASSERT_NE(roster->SummonHero(4), nullptr);  // the best hero owned, above the summon level
    ASSERT_GT(roster->CurMaxHeroLevel(), roster->mSummonDefaultLV());
    const int heroes = roster->mHeroNum();
    // Taken before the offer, to show that the ad hero leaves the summon count behind the price as
    // it was.
    const int summons = roster->mSummonLV();

    Tandem::FlyRewardWindow* win = Tandem::FlyRewardWindow::Instance();
    win->OpenWindow(FlyRewardType::AddHero);
    RunFor(0.5f);
    EXPECT_NE(win->mHeroModelOfAdBtn.Get(), nullptr) << "the best hero's model is shown";
    Click(win->btnSumit.Get());
    // The button leads to an ad that the test has to end itself; true reports it as watched, and
    // the hero is counted one frame later.
    ASSERT_TRUE(Platform::AdService::EndAd(true));
    Frames(1);
    ASSERT_EQ(roster->mHeroNum(), heroes + 1);
    EXPECT_EQ(roster->mHeros().back()->mLevel(), 4) << "the level the offer showed";
    EXPECT_EQ(roster->mSummonLV(), summons);
    EXPECT_TRUE(log->Contains("SummonHeroByAD heroInfo"));
    Pylon::Floor* floor = Pylon::GameViewMgr::Instance()->mFloor.Get();
    ASSERT_NE(floor, nullptr);
    EXPECT_NE(floor->HeroUnit(roster->mHeros().back()->mHeroID), nullptr) << "on the floor at once";
    EXPECT_TRUE(toasts.empty());
}

TEST_F(FlyLaunchTest, AnExtraHeroPaidDuringAFightJoinsAtTheNextReadyFloor) {
    Boot(true);
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    Pylon::Floor* floor = Pylon::GameViewMgr::Instance()->mFloor.Get();
    ASSERT_NE(floor, nullptr);
    Tandem::DataMgr::Instance()->ChangeStatus(Tandem::GameSubStatus::Running);
    Frames(1);

    // Broadcasting the event directly skips the offer window and the ad. The roster gains the hero
    // at once, at its back, while the floor gets no unit until the next ready status.
    Tandem::EventManager::Broadcast(Tandem::UIEventSummonHeroByAD());
    const int32_t id = roster->mHeros().back()->mHeroID;
    EXPECT_EQ(floor->HeroUnit(id), nullptr) << "no idle hero among the fighters";

    Tandem::DataMgr::Instance()->ChangeStatus(Tandem::GameSubStatus::Ready);
    Frames(2);
    // Fetched again because the ready status tears the floor down and builds the next one.
    Pylon::Floor* next = Pylon::GameViewMgr::Instance()->mFloor.Get();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->HeroUnit(id), nullptr);
}

TEST_F(FlyLaunchTest, AFullFloorGetsNoExtraHeroOfferAndATipInsteadOfAHero) {
    Boot(true);
    FlyMgr* fly = FlyMgr::Instance();
    // The offer is opened while there is still room, so that filling the roster has something to
    // withdraw.
    fly->OpenFlyBtn(FlyRewardType::AddHero);
    EXPECT_TRUE(fly->GetFlyBtnLogic(FlyRewardType::AddHero).IsShowFlyBtn);
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    EXPECT_GT(Pylon::GameSetup::SummonTopLevelHeroes(), 0);
    ASSERT_EQ(roster->mHeroNum(), roster->mHeroMaxNum());

    Frames(1);
    EXPECT_FALSE(fly->GetFlyBtnLogic(FlyRewardType::AddHero).IsShowFlyBtn);
    EXPECT_FALSE(fly->IsFlyTypeEnable(FlyRewardType::AddHero));
    // The draw is random, so one miss would prove little; an empty draw passes as well.
    for (int i = 0; i < 50; ++i) {
        ASSERT_NE(fly->DrawFlyType(), std::optional<FlyRewardType>(FlyRewardType::AddHero));
    }

    // A paid reward that finds the floor full says so and adds nobody.
    Tandem::EventManager::Broadcast(Tandem::UIEventSummonHeroByAD());
    EXPECT_EQ(roster->mHeroNum(), roster->mHeroMaxNum());
    // Exactly one toast: filling the roster raised none, and the refused reward raised one.
    EXPECT_EQ(toasts, std::vector<std::string>{FactoryDataMgr::kFloorFullTip});
}

TEST_F(FlyLaunchTest, AsTheGameSetsItThereAreNoFlyingRewards) {
    Boot(false);
    EXPECT_FALSE(mLaunch->mEnableFly);
    EXPECT_FALSE(Mgr().IsOpen("FlyWrapperWindow"));
    EXPECT_TRUE(Debug("飞行-T"));
    EXPECT_TRUE(Debug("Auto-U"));
    // Runs past the minute at which the object would otherwise appear.
    RunFor(61.f);
    EXPECT_FALSE(log->Contains("FlyMgr"));
    EXPECT_EQ(Tandem::FactoryMgr::Instance().mIModeHero, nullptr);
    Platform::Transform* profit =
        Tandem::CoinWindow::Instance()->gameObject().transform().Find("BtnProfit");
    // The button must exist and be inactive; a missing one would not show that it is switched off.
    ASSERT_NE(profit, nullptr);
    EXPECT_FALSE(profit->gameObject().ActiveSelf()) << "the profit offer belongs to them";
}

}  // namespace
}  // namespace PylonTest

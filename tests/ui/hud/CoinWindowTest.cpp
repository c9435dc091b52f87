/*
 * Runs the coin window against live economy managers: a test changes a balance or broadcasts a
 * coin flight, lets frames pass where needed, then reads the window's texts and the coins in the
 * scene. Coin balances reach the texts through a throttled notice, so they need time to pass,
 * while diamond notices arrive at once. Flights start from an LGCoinFly event and show up as
 * pooled objects under the system canvas. The managers and the pool must be set up before a window
 * opens, which the fixture does.
 */
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "meta/ads/NoAdMgr.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "presentation/FxCoinProxy.h"
#include "presentation/ObjectPool.h"
#include "support/UiFixture.h"
#include "ui/hud/CoinWindow.h"

namespace PylonTest {
namespace {

using Tandem::CoinWindow;
using Tandem::CurrencyType;

// The coin window from its template over the economy managers, updated each frame as the
// launcher does (coin account, then window manager).
class CoinWindowTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Tandem::DataMgr::Instance()->Init();
        Tandem::NoAdMgr::Create();
        Tandem::CoinMgr::Create();
        Tandem::ObjectPool::Instance().Init();
        // The hook captures nothing and looks both managers up on each call, so it holds no
        // pointer that could outlive them.
        Platform::Application::Get().AddAfterUpdateHook([] {
            Tandem::CoinMgr::Instance()->LogicUpdate();
            Tandem::WindowMgr::Instance().LogicUpdate();
        });
    }

    static CoinWindow* Win() { return CoinWindow::Instance(); }
    // There is no null check, so the window must have been opened earlier in the test. It may be
    // closed again: the instance is still read after CloseWindow below.
    static std::string CoinText() { return Win()->mTxtCoin->GetText(); }
    static Platform::Vector3 CentreOf(Platform::UiImage* img) {
        return img->GetRectTransform()->WorldCenter();
    }
    static std::vector<Platform::GameObject*> FlyingCoins() {
        std::vector<Platform::GameObject*> out;
        Platform::Transform& system = Tandem::UIRootTwoD::Instance()->systemCanvas->transform();
        for (Platform::Transform* child : system.Children()) {
            // Both conditions count: the canvas may have other children, and a coin that is
            // switched off is no longer flying. The name is also the key under which the pool
            // counts idle coins.
            if (child->gameObject().Name() == "FxFly(Clone)" && child->gameObject().ActiveSelf())
                out.push_back(&child->gameObject());
        }
        return out;
    }
    // The tests read FlyingCoins straight after this call, so the coins must be spawned during the
    // broadcast itself.
    static void Fly(CurrencyType type, int count) {
        Tandem::EventManager::Broadcast(Tandem::LGCoinFly(type, {270, 200, 0}, count));
    }
};

TEST_F(CoinWindowTest, OpensWithTheBalancesAndLetsPlayInputThrough) {
    // The balances are set before the window opens and no frame runs afterwards, so opening alone
    // has to fill in both texts. 1234 is 1.234 thousand and shows as 1.23K.
    Tandem::CoinMgr::Instance()->AddCoin(1234);
    Tandem::DataMgr::Instance()->AddDiamond(56);
    Mgr().OpenWindow<CoinWindow>();
    EXPECT_EQ(CoinText(), "1.23K");
    EXPECT_EQ(Win()->mTxtDiamond->GetText(), "56");
    EXPECT_FALSE(Win()->mGoDiamond->ActiveSelf()) << "diamonds are off by default";
    EXPECT_FALSE(Mgr().mBlockCtrl());
}

TEST_F(CoinWindowTest, TheDiamondCounterShowsWhenDiamondsAreOn) {
    Tandem::DataMgr::Instance()->mEnableDiamond = true;
    Mgr().OpenWindow<CoinWindow>();
    EXPECT_TRUE(Win()->mGoDiamond->ActiveSelf());
}

TEST_F(CoinWindowTest, TheCoinCounterFollowsTheThrottledCoinNotice) {
    Mgr().OpenWindow<CoinWindow>();
    Frames(1);
    EXPECT_EQ(CoinText(), "0");
    Tandem::CoinMgr::Instance()->AddCoin(500);
    Frames(2);
    EXPECT_EQ(CoinText(), "0") << "the notice comes at most every 0.2 s";
    // 0.25 s is longer than the 0.2 s throttle, so a notice is due within it.
    RunFor(0.25f);
    EXPECT_EQ(CoinText(), "500");
    // The balance is now 2,000,500, or 2.0005 million; the text keeps no trailing zeros, hence 2M.
    Tandem::CoinMgr::Instance()->AddCoin(2e6);
    RunFor(0.25f);
    EXPECT_EQ(CoinText(), "2M");
    Tandem::DataMgr::Instance()->AddDiamond(3);
    EXPECT_EQ(Win()->mTxtDiamond->GetText(), "3") << "diamond notices are not throttled";
}

TEST_F(CoinWindowTest, AClosedCoinWindowNoLongerListens) {
    Mgr().OpenWindow<CoinWindow>();
    Mgr().CloseWindow<CoinWindow>();
    Tandem::CoinMgr::Instance()->AddCoin(500);
    // Waiting past the throttle matters: without it the text would still read 0 even if the window
    // were listening.
    RunFor(0.25f);
    EXPECT_EQ(CoinText(), "0");
    Fly(CurrencyType::Cash, 2);
    EXPECT_FALSE(log->Contains("OnCoinFly"));
}

TEST_F(CoinWindowTest, CoinsFlyFromTheStartToTheCoinIconAndBackToThePool) {
    Mgr().OpenWindow<CoinWindow>();
    Fly(CurrencyType::Cash, 3);
    EXPECT_EQ(log->Count("OnCoinFly Cash", Platform::LogLevel::Info), 1);
    std::vector<Platform::GameObject*> coins = FlyingCoins();
    ASSERT_EQ(coins.size(), 3u);
    for (Platform::GameObject* coin : coins) {
        auto* fx = coin->GetComponent<Tandem::FxCoinProxy>();
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(fx->spawnPos, Platform::Vector3(270, 200, 0));
        EXPECT_EQ(fx->targetPos, CentreOf(Win()->mImgCoin.Get()));
    }
    RunFor(3.f);
    EXPECT_TRUE(FlyingCoins().empty());
    EXPECT_EQ(Tandem::ObjectPool::Instance().IdleCount("FxFly(Clone)"), 3);
    // The next flight reuses them.
    Fly(CurrencyType::Cash, 2);
    EXPECT_EQ(FlyingCoins().size(), 2u);
    // Three idle coins less the two now flying leave one. Had the pool made new objects, three
    // would still be idle.
    EXPECT_EQ(Tandem::ObjectPool::Instance().IdleCount("FxFly(Clone)"), 1);
}

TEST_F(CoinWindowTest, DiamondsFlyToTheDiamondIconEvenWhileItsCounterIsHidden) {
    Mgr().OpenWindow<CoinWindow>();
    ASSERT_FALSE(Win()->mGoDiamond->ActiveSelf());
    Fly(CurrencyType::Diamond, 1);
    EXPECT_EQ(log->Count("OnCoinFly Diamond"), 1);
    std::vector<Platform::GameObject*> coins = FlyingCoins();
    ASSERT_EQ(coins.size(), 1u);
    // The target is the icon's centre, which has to be readable while the counter is inactive.
    EXPECT_EQ(coins[0]->GetComponent<Tandem::FxCoinProxy>()->targetPos,
              CentreOf(Win()->mImgDiamond.Get()));
}

TEST_F(CoinWindowTest, NoCoinFliesForACountOfZeroOrLess) {
    Mgr().OpenWindow<CoinWindow>();
    Fly(CurrencyType::Cash, 0);
    Fly(CurrencyType::Cash, -4);
    // Two log lines show that both events reached the handler, so the empty canvas comes from the
    // count and not from a lost event.
    EXPECT_EQ(log->Count("OnCoinFly Cash"), 2);
    EXPECT_TRUE(FlyingCoins().empty());
    EXPECT_FALSE(log->Contains("Failed Load Prefab"));
}

}  // namespace
}  // namespace PylonTest

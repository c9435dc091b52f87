/*
 * Checks the HUD's coin and diamond counters, the income line and the coins that fly to their
 * icons. The managers change their balances and broadcast events, and the open window listens and
 * rewrites its texts. Coin notices are throttled and need frames to pass, whereas diamond, upgrade
 * and auto-collect changes show at once. The second fixture adds the upgrade, factory and fly
 * managers on top of the first one for the income line.
 */
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/IModeIncome.h"
#include "economy/RefUpgrade.h"
#include "economy/UpgradeMgr.h"
#include "meta/ads/NoAdMgr.h"
#include "meta/fly/FlyMgr.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "presentation/FxCoinProxy.h"
#include "presentation/ObjectPool.h"
#include "support/FixedProviders.h"
#include "support/GameUiFixture.h"
#include "support/UpgradeTables.h"
#include "ui/hud/CoinWindow.h"

namespace PylonTest {
namespace {

using Tandem::CoinWindow;
using Tandem::CurrencyType;

// The coin window from its template over the economy managers, updated each frame as the
// launcher does (coin account, then window manager).
class CoinWindowTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        Tandem::DataMgr::Instance()->Init();
        Tandem::NoAdMgr::Create();
        Tandem::CoinMgr::Create();
        Tandem::ObjectPool::Instance().Init();
        // The hook uses both instances on each frame, so the managers are created before it is
        // added and before any frame runs. The coin account goes first so that its notice is out
        // before the windows update.
        Platform::Application::Get().AddAfterUpdateHook([] {
            Tandem::CoinMgr::Instance()->LogicUpdate();
            Tandem::WindowMgr::Instance().LogicUpdate();
        });
    }

    static CoinWindow* Win() { return CoinWindow::Instance(); }
    static std::string CoinText() { return Win()->mTxtCoin->GetText(); }
    // World coordinates, because a coin's targetPos is compared with it and the coins hang under a
    // different canvas.
    static Platform::Vector3 CentreOf(Platform::UiImage* img) {
        return img->GetRectTransform()->WorldCenter();
    }
    // Finished coins are switched off and kept for reuse, so the name alone is not enough; a coin
    // counts as flying only while it is active.
    static std::vector<Platform::GameObject*> FlyingCoins() {
        std::vector<Platform::GameObject*> out;
        Platform::Transform& system = Tandem::UIRootTwoD::Instance()->systemCanvas->transform();
        for (Platform::Transform* child : system.Children()) {
            if (child->gameObject().Name() == "FxFly(Clone)" && child->gameObject().ActiveSelf())
                out.push_back(&child->gameObject());
        }
        return out;
    }
    static void Fly(CurrencyType type, int count) {
        Tandem::EventManager::Broadcast(Tandem::LGCoinFly(type, {270, 200, 0}, count));
    }
};

TEST_F(CoinWindowTest, OpensWithTheBalancesAndLetsPlayInputThrough) {
    // Added before the window opens, so the texts below come from reading the balances on opening
    // and not from a notice.
    Tandem::CoinMgr::Instance()->AddCoin(1234);
    Tandem::DataMgr::Instance()->AddDiamond(56);
    Mgr().OpenWindow<CoinWindow>();
    EXPECT_EQ(CoinText(), "1.23K");
    EXPECT_EQ(Win()->mTxtDiamond->GetText(), "56");
    EXPECT_FALSE(Win()->mGoDiamond->ActiveSelf()) << "diamonds are off by default";
    EXPECT_FALSE(Mgr().mBlockCtrl());
}

TEST_F(CoinWindowTest, TheDiamondCounterShowsWhenDiamondsAreOn) {
    // Set before opening, as the window decides then whether to show the counter.
    Tandem::DataMgr::Instance()->mEnableDiamond = true;
    Mgr().OpenWindow<CoinWindow>();
    EXPECT_TRUE(Win()->mGoDiamond->ActiveSelf());
}

TEST_F(CoinWindowTest, TheCoinCounterFollowsTheThrottledCoinNotice) {
    Mgr().OpenWindow<CoinWindow>();
    Frames(1);
    EXPECT_EQ(CoinText(), "0");
    Tandem::CoinMgr::Instance()->AddCoin(500);
    // Two frames stay well inside the 0.2 s limit, so the text must still be the old one; 0.25 s
    // is safely beyond it.
    Frames(2);
    EXPECT_EQ(CoinText(), "0") << "the notice comes at most every 0.2 s";
    RunFor(0.25f);
    EXPECT_EQ(CoinText(), "500");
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
    RunFor(0.25f);
    // Still the value from opening, although the account has had time to send its notice.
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
        // The start comes from the event, the target from the window's own icon.
        EXPECT_EQ(fx->targetPos, CentreOf(Win()->mImgCoin.Get()));
    }
    RunFor(3.f);
    EXPECT_TRUE(FlyingCoins().empty());
    // All three coins came back to the pool. Taking two for the next flight leaves 3 - 2 = 1 idle,
    // which shows that no new ones were built.
    EXPECT_EQ(Tandem::ObjectPool::Instance().IdleCount("FxFly(Clone)"), 3);
    // The next flight reuses them.
    Fly(CurrencyType::Cash, 2);
    EXPECT_EQ(FlyingCoins().size(), 2u);
    EXPECT_EQ(Tandem::ObjectPool::Instance().IdleCount("FxFly(Clone)"), 1);
}

// The icon's position must be usable even though its counter object is inactive.
TEST_F(CoinWindowTest, DiamondsFlyToTheDiamondIconEvenWhileItsCounterIsHidden) {
    Mgr().OpenWindow<CoinWindow>();
    ASSERT_FALSE(Win()->mGoDiamond->ActiveSelf());
    Fly(CurrencyType::Diamond, 1);
    EXPECT_EQ(log->Count("OnCoinFly Diamond"), 1);
    std::vector<Platform::GameObject*> coins = FlyingCoins();
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0]->GetComponent<Tandem::FxCoinProxy>()->targetPos,
              CentreOf(Win()->mImgDiamond.Get()));
}

TEST_F(CoinWindowTest, NoCoinFliesForACountOfZeroOrLess) {
    Mgr().OpenWindow<CoinWindow>();
    Fly(CurrencyType::Cash, 0);
    Fly(CurrencyType::Cash, -4);
    // Both events are heard and logged; the count stops them afterwards. The last check shows that
    // no load was even attempted.
    EXPECT_EQ(log->Count("OnCoinFly Cash"), 2);
    EXPECT_TRUE(FlyingCoins().empty());
    EXPECT_FALSE(log->Contains("Failed Load Prefab"));
}

// The roster's way with the income upgrades: a base times one plus their share.
class UpgradedIncome : public Tandem::IModeIncome {
public:
    // One level of the Revenue upgrade gives 1.1 x 1.05 = 1.155, shown as 1.16; eight levels give
    // 1.1 x 1.4 = 1.54.
    double IncomeBasePerSec() const override {
        return mBase * (1.0 + Tandem::UpgradeMgr::ProfitOf(Tandem::ProfitType::Revenue));
    }
    double mBase = 1.1;
};

// The income line under the coins shows the income with the upgrades' share, and follows what
// changes it: an upgrade bought, a level rise, and the auto-collect reward, which pays it into
// the coins while it runs.
class CoinWindowIncomeTest : public CoinWindowTest {
protected:
    void SetUp() override {
        CoinWindowTest::SetUp();
        // The row is in the table and both providers are registered before UpgradeMgr is created.
        // Its id, 3, is the one the test passes to GetInfo, and its 0.05 is the share added per
        // level.
        LoadUpgradeRows({{3, 1, "Common", 200, "0.05", "Revenue", 20, "0.1"}});
        Tandem::FactoryMgr::Instance().RegIncome(&mIncome);
        Tandem::FactoryMgr::Instance().RegFactory(&mFactory);
        Tandem::UpgradeMgr::Create();
        Tandem::FlyMgr::Create();
        // Added to the hook of the base fixture. Without it auto-collect would never run out,
        // because nothing else here updates the fly manager.
        Platform::Application::Get().AddAfterUpdateHook(
            [] { Tandem::FlyMgr::Instance()->LogicUpdate(); });
    }
    void TearDown() override {
        // The factory manager was handed pointers to members of this fixture, so they are taken
        // out before the fixture goes. The upgrade rows are static and would otherwise carry over
        // to other tests.
        Tandem::FactoryMgr::Instance().RegIncome(nullptr);
        Tandem::FactoryMgr::Instance().RegFactory(nullptr);
        Tandem::RefUpgrade::cacheMap.Clear();
        CoinWindowTest::TearDown();
    }
    static Platform::Text* Line() { return Win()->mTxtIncome.Get(); }

    UpgradedIncome mIncome;
    FixedFactory mFactory;
};

TEST_F(CoinWindowIncomeTest, TheIncomeLineFollowsUpgradesLevelRisesAndAutoCollect) {
    Mgr().OpenWindow<CoinWindow>();
    ASSERT_NE(Line(), nullptr) << "the template's Coin/TxtIncome";
    EXPECT_EQ(Line()->GetText(), "Income 1.1/s");
    EXPECT_EQ(Line()->GetColor(), CoinWindow::kIncomeColor);

    // Eight levels of War Chest, each one telling the window at once.
    Tandem::UpgradeInfo* chest = Tandem::UpgradeMgr::Instance()->GetInfo(3);
    ASSERT_NE(chest, nullptr);
    // No frame runs between the purchase and the check, so the text must change within the call.
    chest->Upgrade(true);
    EXPECT_EQ(Line()->GetText(), "Income 1.16/s +5%");
    for (int i = 0; i < 7; ++i) chest->Upgrade(true);
    EXPECT_EQ(Line()->GetText(), "Income 1.54/s +40%");

    // A level rise raises the base.
    mIncome.mBase = 1.4;
    // Changing mBase tells nobody; this event makes the window read the income again. The new text
    // is 1.4 x 1.4 = 1.96, with the share still at 40%.
    Tandem::EventManager::Broadcast(Tandem::LGEventFloorUnlock(1, 2));
    EXPECT_EQ(Line()->GetText(), "Income 1.96/s +40%");

    // Auto-collect: gold while it pays, back when its minute is over.
    Tandem::FlyMgr::Instance()->OpenAutoCollect();
    EXPECT_EQ(Line()->GetText(), "AUTO +1.96/s +40%");
    EXPECT_EQ(Line()->GetColor(), CoinWindow::kCollectingColor);
    // Longer frames keep the wait short: a minute of play takes 240 of them.
    Platform::Application::Get().SetFrameTime(0.25f);
    // Half a second past the limit, so the last frame is sure to lie beyond the end of the reward.
    RunFor(static_cast<float>(Tandem::DataMgr::Instance()->MaxAutoCollectSecs) + 0.5f);
    EXPECT_FALSE(Tandem::FlyMgr::Instance()->AutoCollectOpen);
    EXPECT_EQ(Line()->GetText(), "Income 1.96/s +40%");
    EXPECT_EQ(Line()->GetColor(), CoinWindow::kIncomeColor);
}

}  // namespace
}  // namespace PylonTest

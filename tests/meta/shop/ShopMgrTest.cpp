/*
 * Checks the diamond shop from table row to payout: tab-separated rows become item lists grouped
 * by kind, and unlocking an item takes its price in diamonds and grants coins, a profit buff or
 * ad-free time. The tests load the table before they create the manager, because the lists are
 * built from the rows loaded by then. They set the balances, buy, and read the effect back from
 * the coin and data managers and from the recorded toasts. Income in this world is 2.5 coins a
 * second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/ads/NoAdMgr.h"
#include "support/ShopSpinWorld.h"

namespace PylonTest {
namespace {

using Tandem::ItemType;
using Tandem::ShopItemInfo;
using Tandem::ShopMgr;

// The columns are item id, kind, price in diamonds, seconds and description. The Boost row stands
// between the two TimeWarp rows, so grouping has to pull the warps together while keeping 1 before
// 2.
constexpr const char* kRows =
    "1\tTimeWarp\t20\t3600\t1 HOUR\n"
    "11\tBoost\t15\t300\t5 MIN\n"
    "2\tTimeWarp\t50\t7200\t2 HOURS\n";

class ShopMgrTest : public ShopSpinWorld {
protected:
    // Loads the table and builds the manager on every call, so a test calls it once and keeps the
    // reference.
    ShopMgr& Shop() {
        LoadShop(kRows);
        return ShopMgr::Create();
    }
    // The result points into the manager's own list, so it must not be kept across another Init,
    // which rebuilds the lists. A wrong index throws from at() instead of reading past the end.
    static const ShopItemInfo& Item(ShopMgr& shop, ItemType type, size_t i) {
        return shop.GetTypeList(type).at(i);
    }
};

TEST_F(ShopMgrTest, ItemsAreGroupedByKindInTableOrder) {
    ShopMgr& shop = Shop();
    const auto& warps = shop.GetTypeList(ItemType::TimeWarp);
    ASSERT_EQ(warps.size(), 2u);
    EXPECT_EQ(warps[0].mRefShop->ItemId, 1);
    EXPECT_EQ(warps[1].mRefShop->ItemId, 2);
    const auto& boosts = shop.GetTypeList(ItemType::Boost);
    ASSERT_EQ(boosts.size(), 1u);
    EXPECT_EQ(boosts[0].mRefShop->Desc, "5 MIN");
    // The stored list itself, not a copy.
    EXPECT_EQ(&shop.GetTypeList(ItemType::TimeWarp), &shop.mItemInfoDic.at(ItemType::TimeWarp));

    // A kind without items gives an empty list; a second Init does not double the lists.
    LoadShop("1\tTimeWarp\t20\t3600\t1 HOUR\n");
    // Reads the new table into the same manager: the Boost entry of the first load has to vanish
    // and the warps shrink from two to one.
    shop.Init();
    EXPECT_TRUE(shop.GetTypeList(ItemType::Boost).empty());
    EXPECT_EQ(shop.GetTypeList(ItemType::TimeWarp).size(), 1u);
}

TEST_F(ShopMgrTest, ATimeWarpPaysItsSecondsOfIncomeForItsPriceWhateverTheCoins) {
    ShopMgr& shop = Shop();
    for (double coins : {0.0, 1e9}) {
        SCOPED_TRACE(coins);
        toasts.clear();
        Coins()->mCoinBean().ForceSetCoin(coins);
        // 30 - 20 leaves 10 diamonds, and 3600 s at 2.5 coins/s pay 9000 coins, which the toast
        // shortens to 9K.
        SetDiamonds(30);
        const ShopItemInfo& warp = Item(shop, ItemType::TimeWarp, 0);  // 3600 s for 20
        EXPECT_TRUE(warp.CanUnlocked());
        warp.Unlock();
        EXPECT_DOUBLE_EQ(Data()->mDiamond(), 10);
        EXPECT_DOUBLE_EQ(Coins()->mCoin(), coins + 3600 * 2.5);
        EXPECT_EQ(toasts, std::vector<std::string>{"Get 9K Cash!"});
    }
}

TEST_F(ShopMgrTest, ABoostOpensTheProfitBuffForItsSeconds) {
    ShopMgr& shop = Shop();
    // Exactly the price, so a balance equal to it must be enough and end at 0.
    SetDiamonds(15);
    Coins()->mCoinBean().ForceSetCoin(0);
    ASSERT_FALSE(Data()->ProfitOpen());
    Item(shop, ItemType::Boost, 0).Unlock();
    EXPECT_DOUBLE_EQ(Data()->mDiamond(), 0);
    EXPECT_TRUE(Data()->ProfitOpen());
    EXPECT_FLOAT_EQ(Data()->QueryProfitMulti(), 2.f);
    EXPECT_NEAR(Data()->QueryProfitMultiTime(), 300, 1);
    EXPECT_DOUBLE_EQ(Coins()->mCoin(), 0);
    EXPECT_EQ(toasts, std::vector<std::string>{"Profit X2!"});
}

// Nothing used to grant the ad-free state: the shop sells it for diamonds, for a time that adds
// up.
TEST_F(ShopMgrTest, TheAdFreeItemGrantsTheAdFreeStateForItsSeconds) {
    LoadShop("21\tNoAd\t60\t86400\t1 DAY\n");
    ShopMgr& shop = ShopMgr::Create();
    Tandem::NoAdMgr& noAd = Tandem::NoAdMgr::Create();
    ASSERT_EQ(shop.GetTypeList(ItemType::NoAd).size(), 1u);
    ASSERT_FALSE(noAd.IsNoAd());
    // Two days at 60 each take 120 of the 130, so the third purchase finds 10 and has to fail.
    SetDiamonds(130);
    const ShopItemInfo& day = Item(shop, ItemType::NoAd, 0);
    day.Unlock();
    EXPECT_DOUBLE_EQ(Data()->mDiamond(), 70);
    EXPECT_TRUE(noAd.IsNoAd());
    EXPECT_FALSE(noAd.IsNoAdForever());
    EXPECT_NEAR(noAd.LeftTimeOfNoAd(), 86400, 1);
    day.Unlock();  // a second day adds up
    EXPECT_NEAR(noAd.LeftTimeOfNoAd(), 2 * 86400, 1);
    // The toast names the whole time left, 172800 s, and not the single day just bought.
    EXPECT_EQ(toasts.back(), "No ads for 2D 0:00:00!");
    day.Unlock();  // 10 diamonds left: nothing
    EXPECT_DOUBLE_EQ(Data()->mDiamond(), 10);
    EXPECT_NEAR(noAd.LeftTimeOfNoAd(), 2 * 86400, 1);
    Tandem::NoAdMgr::DestroyInstance();
}

// Too few diamonds, by one or by all: nothing changes but the toast.
TEST_F(ShopMgrTest, TooFewDiamondsBuyNothing) {
    ShopMgr& shop = Shop();
    for (double diamonds : {0.0, 19.0}) {
        SCOPED_TRACE(diamonds);
        toasts.clear();
        SetDiamonds(diamonds);
        Coins()->mCoinBean().ForceSetCoin(5);
        const ShopItemInfo& warp = Item(shop, ItemType::TimeWarp, 0);
        EXPECT_FALSE(warp.CanUnlocked());
        warp.Unlock();
        EXPECT_DOUBLE_EQ(Data()->mDiamond(), diamonds);
        EXPECT_DOUBLE_EQ(Coins()->mCoin(), 5);
        EXPECT_EQ(toasts, std::vector<std::string>{"Diamond Not Enought "});
    }
    // One diamond short of the Boost's price of 15.
    SetDiamonds(14);
    Item(shop, ItemType::Boost, 0).Unlock();
    EXPECT_FALSE(Data()->ProfitOpen());
}

TEST_F(ShopMgrTest, AnItemCanBeBoughtAgainAndAgain) {
    ShopMgr& shop = Shop();
    SetDiamonds(100);
    Coins()->mCoinBean().ForceSetCoin(0);
    const ShopItemInfo& warp = Item(shop, ItemType::TimeWarp, 1);  // 7200 s for 50
    warp.Unlock();
    warp.Unlock();
    warp.Unlock();  // the third finds no diamonds left
    EXPECT_DOUBLE_EQ(Data()->mDiamond(), 0);
    EXPECT_DOUBLE_EQ(Coins()->mCoin(), 2 * 7200 * 2.5);
    EXPECT_EQ(toasts.back(), "Diamond Not Enought ");
}

TEST_F(ShopMgrTest, PurchasesSurviveARestart) {
    ShopMgr& shop = Shop();
    // 40 - 20 - 15 leaves 5. The test makes no save call before the restart, so the balances and
    // the buff must reach the store without one.
    SetDiamonds(40);
    Coins()->mCoinBean().ForceSetCoin(0);
    Item(shop, ItemType::TimeWarp, 0).Unlock();
    Item(shop, ItemType::Boost, 0).Unlock();
    Restart();
    EXPECT_DOUBLE_EQ(Data()->mDiamond(), 5);
    EXPECT_DOUBLE_EQ(Coins()->mCoin(), 9000);
    EXPECT_TRUE(Data()->ProfitOpen());
    EXPECT_NEAR(Data()->QueryProfitMultiTime(), 300, 1);
}

TEST_F(ShopMgrTest, RowsThatWouldHandOutDiamondsOrSellNothingAreLeftOut) {
    // A price of -20 would add diamonds, and lengths of 0 and -1 sell no time, so rows 1 to 3 are
    // each logged and skipped. Row 4 shows that a price of 0 is allowed.
    LoadShop(
        "1\tTimeWarp\t-20\t3600\tfree money\n"
        "2\tBoost\t10\t0\tnothing\n"
        "3\tBoost\t10\t-1\tdefault length\n"
        "4\tTimeWarp\t0\t60\tgift\n");
    ShopMgr& shop = ShopMgr::Create();
    EXPECT_EQ(log->Count("ShopMgr skips item", Platform::LogLevel::Error), 3);
    ASSERT_EQ(shop.GetTypeList(ItemType::TimeWarp).size(), 1u);
    EXPECT_EQ(shop.GetTypeList(ItemType::TimeWarp)[0].mRefShop->ItemId, 4);
    EXPECT_TRUE(shop.GetTypeList(ItemType::Boost).empty());

    // Looking up an unknown key returns null and logs one error, which the next line counts.
    EXPECT_EQ(Tandem::RefShop::GetRef(9), nullptr);
    EXPECT_EQ(log->Count("error RefShop key:9", Platform::LogLevel::Error), 1);
}

}  // namespace
}  // namespace PylonTest

/*
 * Checks the upgrade manager from table rows to their effects: prices, item lists, summed profits,
 * purchases, stored levels and the longer boost. A test usually loads rows, stores levels in the
 * prefs, then creates the manager and asks it or one of its items. That order matters, since the
 * manager works from the table and the levels it finds. The current factory comes from a stub
 * whose id a test can change at any moment. Purchases reach the coins or diamonds of the simulated
 * world and are announced to observers and as messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BroadcastCallBack.h"
#include "core/Observer.h"
#include "core/Send.h"
#include "economy/FactoryMgr.h"
#include "economy/GameSubStatus.h"
#include "economy/UpgradeMgr.h"
#include "meta/fly/FlyMgr.h"
#include "platform/Prefs.h"
#include "support/EconomyWorld.h"
#include "support/UpgradeTables.h"

namespace PylonTest {
namespace {

using Tandem::ProfitType;
using Tandem::UpgradeInfo;
using Tandem::UpgradeMgr;
using Tandem::UpgradeType;

// Counts the calls from the manager's subject, while the fixture counts the broadcast messages; a
// purchase has to cause both.
class CountingObserver : public Tandem::Observer {
public:
    void ReCompute() override { ++mCalls; }
    int mCalls = 0;
};

// The upgrade manager over a real store, with a factory provider whose id the test sets.
class UpgradeWorld : public EconomyWorld {
protected:
    // The base world comes first, because the subscription and the provider belong to a running
    // game.
    void SetUp() override {
        EconomyWorld::SetUp();
        Tandem::FactoryMgr::Instance().RegFactory(&mFactory);
        mRefreshHeard = Tandem::Send::Subscribe(Tandem::SendType::ResearchRefresh,
                                                [this](Tandem::MsgArgs) { ++mRefreshes; });
    }
    // The subscription and the provider both refer to this fixture's members, so they are
    // withdrawn before the base world is taken down and the members die.
    void TearDown() override {
        mRefreshHeard.Reset();
        Tandem::FactoryMgr::Instance().RegFactory(nullptr);
        EconomyWorld::TearDown();
    }

    // Item() goes through UpgradeMgr::Instance(), so a test calls this first, once its rows are
    // loaded.
    UpgradeMgr& Upgrades() { return UpgradeMgr::Create(); }
    static UpgradeInfo& Item(int32_t index) {
        UpgradeInfo* info = UpgradeMgr::Instance()->GetInfo(index);
        EXPECT_NE(info, nullptr) << "no item " << index;
        return *info;
    }
    // Reduces a list to its row indices in list order, so a comparison covers the order as well as
    // the members.
    static std::vector<int32_t> Indices(const UpgradeMgr::InfoList& list) {
        std::vector<int32_t> out;
        for (const UpgradeInfo* info : list) out.push_back(info->refUpgrade.Index);
        return out;
    }

    FixedFactory mFactory;
    int mRefreshes = 0;                    // ResearchRefresh messages seen
    Platform::Subscription mRefreshHeard;  // counts them
};

// ---- Prices ----

struct PriceCase {
    const char* what;
    // The fields of a row are index, factory id (0 for every factory), type, base price, profit a
    // level, profit kind, top level and GrindRate.
    UpgradeRowText item;       // the item priced (index 1)
    int32_t level;             // its stored level
    int32_t factory;           // current factory
    int32_t discountLevel;     // level of the every-factory research item (10 % a level)
    int32_t otherFacDiscount;  // level of the factory-2 research item (5 % a level)
    double expected;
};

class UpgradePriceTest : public UpgradeWorld, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(UpgradePriceTest, NextLevelPrice) {
    const PriceCase& c = GetParam();
    // Both research items are in the table for each case and take effect only through their stored
    // level, so level 0 means no discount.
    LoadUpgradeRows({c.item,
                     {50, 0, "Epic", 10, "0.1", "ResearchCost", 5, "1"},
                     {60, 2, "Common", 10, "0.05", "ResearchCost", 5, "0.1"}});
    Platform::Prefs::SetInt("UpgradeLv_1", c.level);
    Platform::Prefs::SetInt("UpgradeLv_50", c.discountLevel);
    Platform::Prefs::SetInt("UpgradeLv_60", c.otherFacDiscount);
    mFactory.mId = c.factory;
    Upgrades();
    // The tolerance is relative, because the expected prices run from 7.3 to 1.43e12.
    EXPECT_NEAR(Item(1).GetCost(), c.expected, c.expected * 1e-5) << c.what;
}

// An epic costs its base price + level x GrindRate, 20 + 3 x 10 = 50. A common item costs base x
// 10^n x (1 + f), with n the whole part of x and f its fraction: x = 0.43 gives 143, 1.29 gives
// 100 x 10 x 1.29 = 1290 and 2.15 gives 100 x 100 x 1.15 = 11500. Discounts add up before they are
// applied: 1 x 10 % + 2 x 5 % takes 20 % off. The case number goes into the test name, as names
// must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradePriceTest,
    ::testing::Values(
        PriceCase{
            "epic, first level", {1, 0, "Epic", 20, "1", "BoostTime", 5, "10"}, 0, 1, 0, 0, 20},
        PriceCase{"epic grows by GrindRate a level",
                  {1, 0, "Epic", 20, "1", "BoostTime", 5, "10"},
                  3,
                  1,
                  0,
                  0,
                  50},
        PriceCase{"epic ignores the factory and the discount",
                  {1, 0, "Epic", 7, "1", "Revenue", 9, "0.1"},
                  3,
                  2,
                  4,
                  4,
                  7.3},
        // x = 0.86 x GrindRate x (level + 1): 0.43, 1.29, 2.15.
        PriceCase{
            "common level 0", {1, 1, "Common", 100, "0.05", "Revenue", 20, "0.5"}, 0, 1, 0, 0, 143},
        PriceCase{"common past one whole x",
                  {1, 1, "Common", 100, "0.05", "Revenue", 20, "0.5"},
                  2,
                  1,
                  0,
                  0,
                  1290},
        PriceCase{"common past two whole x",
                  {1, 1, "Common", 100, "0.05", "Revenue", 20, "0.5"},
                  4,
                  1,
                  0,
                  0,
                  11500},
        PriceCase{"the next factory is 10^10 dearer",
                  {1, 2, "Common", 100, "0.05", "Revenue", 20, "0.5"},
                  0,
                  2,
                  0,
                  0,
                  1.43e12},
        PriceCase{"every-factory research takes 20 % off",
                  {1, 1, "Common", 100, "0.05", "Revenue", 20, "0.5"},
                  0,
                  1,
                  2,
                  0,
                  114.4},
        PriceCase{"another factory's research does not count",
                  {1, 1, "Common", 100, "0.05", "Revenue", 20, "0.5"},
                  0,
                  1,
                  0,
                  3,
                  143},
        PriceCase{"the factory's own research adds up with the global one",
                  {1, 2, "Common", 100, "0.05", "Revenue", 20, "0.5"},
                  0,
                  2,
                  1,
                  2,
                  1.43e12 * 0.8}),
    [](const ::testing::TestParamInfo<PriceCase>& p) { return "Case" + std::to_string(p.index); });

// The free level is an exact zero: the near-comparison above would pass for any value at 0.
TEST_F(UpgradeWorld, FullDiscountPriceIsExactlyZero) {
    LoadUpgradeRows({{1, 1, "Common", 100, "0.05", "Revenue", 20, "0.5"},
                     {50, 0, "Epic", 10, "0.3", "ResearchCost", 5, "1"}});
    // Four levels of 0.3 exceed the whole price. Unlimited, the cost would be 143 x (1 - 1.2), a
    // negative price that pays the buyer, so the discount stops at 100 %.
    Platform::Prefs::SetInt("UpgradeLv_50", 4);  // 120 %
    Upgrades();
    EXPECT_EQ(Item(1).GetCost(), 0.0);
    EXPECT_TRUE(Item(1).CanUpgrade()) << "a free level is affordable with no coins";
}

// ---- Lists and profit sums ----

TEST_F(UpgradeWorld, TypeListsFollowTheFactoryExceptEpicsAndEveryFactoryCommons) {
    // The rows are out of index order on purpose, so the lists below show that table order is kept
    // and nothing is sorted.
    LoadUpgradeRows({{3, 1, "Common", 10, "0.1", "Revenue", 5, "0.1"},
                     {1, 2, "Common", 10, "0.1", "Revenue", 5, "0.1"},
                     {2, 1, "Common", 10, "0.1", "FreeCash", 5, "0.1"},
                     {4, 0, "Common", 10, "0.1", "Revenue", 5, "0.1"},
                     {9, 0, "Epic", 10, "0.1", "Revenue", 5, "1"},
                     {8, 3, "Epic", 10, "0.1", "Revenue", 5, "1"}});
    UpgradeMgr& up = Upgrades();
    EXPECT_EQ(Indices(up.GetTypeList(UpgradeType::Common, 1)), (std::vector<int32_t>{3, 2}))
        << "table order, FactoryID exactly 1";
    EXPECT_EQ(Indices(up.GetTypeList(UpgradeType::Common, 2)), (std::vector<int32_t>{1}));
    EXPECT_EQ(Indices(up.GetTypeList(UpgradeType::Common, 0)), (std::vector<int32_t>{4}))
        << "an every-factory common item is listed only for factory id 0";
    // Epics ignore the factory id asked for, and also the one in their own row: item 8 names
    // factory 3 and is listed for 1 and 7.
    EXPECT_EQ(Indices(up.GetTypeList(UpgradeType::Epic, 1)), (std::vector<int32_t>{9, 8}));
    EXPECT_EQ(Indices(up.GetTypeList(UpgradeType::Epic, 7)), (std::vector<int32_t>{9, 8}));
    // Each request logs one line, three for common items and two for epics.
    EXPECT_EQ(log->Count("GetTypeList Common"), 3);
    EXPECT_EQ(log->Count("GetTypeList Epic"), 2);
}

TEST_F(UpgradeWorld, TypeWithoutItemsGivesAnEmptyList) {
    LoadUpgradeRows({{1, 1, "Common", 10, "0.1", "Revenue", 5, "0.1"}});
    EXPECT_TRUE(Upgrades().GetTypeList(UpgradeType::Epic, 1).empty());
}

TEST_F(UpgradeWorld, ProfitSumsTheFactorysAndTheEveryFactoryItemsOfOneKind) {
    LoadUpgradeRows({{1, 1, "Common", 10, "0.05", "Revenue", 20, "0.1"},
                     {2, 0, "Common", 10, "0.1", "Revenue", 20, "0.1"},
                     {3, 2, "Common", 10, "0.5", "Revenue", 20, "0.1"},
                     {4, 0, "Epic", 10, "0.25", "Revenue", 20, "1"},
                     {5, 1, "Common", 10, "0.7", "FreeCash", 20, "0.1"}});
    Platform::Prefs::SetInt("UpgradeLv_1", 4);  // 0.2
    Platform::Prefs::SetInt("UpgradeLv_2", 3);  // 0.3
    Platform::Prefs::SetInt("UpgradeLv_3", 2);  // 1.0, factory 2 only
    Platform::Prefs::SetInt("UpgradeLv_4", 1);  // 0.25
    Platform::Prefs::SetInt("UpgradeLv_5", 1);  // another kind
    UpgradeMgr& up = Upgrades();
    // Factory 1 adds its own 4 x 0.05 to the shared 3 x 0.1 and 1 x 0.25. Factory 2 puts 2 x 0.5
    // in place of the 0.2, and id 0 gets the shared 0.55 alone. Item 5 is of another kind and
    // never enters these sums.
    EXPECT_NEAR(up.GetProfit(ProfitType::Revenue, 1), 0.75f, 1e-5f);
    EXPECT_NEAR(up.GetProfit(ProfitType::Revenue, 2), 1.55f, 1e-5f);
    EXPECT_NEAR(up.GetProfit(ProfitType::Revenue, 0), 0.55f, 1e-5f);
    EXPECT_NEAR(up.GetProfit(ProfitType::FreeCash, 1), 0.7f, 1e-5f);
    EXPECT_EQ(up.GetProfit(ProfitType::BoostTime, 1), 0.f);
}

TEST_F(UpgradeWorld, ItemProfitUsesTheStoredLevelOnlyForZero) {
    LoadUpgradeRows({{1, 1, "Common", 10, "0.25", "Revenue", 20, "0.1"}});
    Platform::Prefs::SetInt("UpgradeLv_1", 3);
    Upgrades();
    // 0 stands for the stored level, here 3 x 0.25. Any other argument is itself the level, so 0
    // cannot be used to ask for the profit of level zero once something has been bought.
    EXPECT_FLOAT_EQ(Item(1).GetProfit(0), 0.75f);
    EXPECT_FLOAT_EQ(Item(1).GetProfit(1), 0.25f);
    EXPECT_FLOAT_EQ(Item(1).GetProfit(6), 1.5f);
}

// A kind's profit a level and the level asked for, with the text expected for their product.
struct ProfitTextCase {
    const char* kind;
    const char* profit;
    int level;
    const char* text;
};

class ProfitTextTest : public UpgradeWorld, public ::testing::WithParamInterface<ProfitTextCase> {};

TEST_P(ProfitTextTest, TextOfOneKind) {
    const ProfitTextCase& c = GetParam();
    // The kind and the profit go through the table as text, so the parsing of the row is covered
    // too.
    LoadUpgradeRows({{1, 1, "Common", 10, c.profit, c.kind, 20, "0.1"}});
    Upgrades();
    EXPECT_EQ(Item(1).GetProfitStr(c.level), c.text) << c.kind;
}

// The kind decides sign and unit: most are percentages, the two times are minutes, and a research
// cost is shown as a reduction, 5 x 0.02 as -10%. The kind is also the test's name, and GoogleTest
// needs unique names, so a second case of one kind needs another naming rule.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ProfitTextTest,
    ::testing::Values(ProfitTextCase{"ConveyorSpeed", "0.25", 1, "+25%"},
                      ProfitTextCase{"ProductPrice", "0.04", 3, "+12%"},
                      ProfitTextCase{"Revenue", "0.05", 1, "+5%"},
                      ProfitTextCase{"GoldProduct", "0.1", 10, "+100%"},
                      ProfitTextCase{"FreeCash", "0.125", 1, "+13%"},  // halves round up
                      ProfitTextCase{"AutoCollectTime", "0.5", 1, "+0.5 min"},
                      ProfitTextCase{"BoostTime", "1", 2, "+2 min"},
                      ProfitTextCase{"ResearchCost", "0.02", 5, "-10%"}),
    [](const ::testing::TestParamInfo<ProfitTextCase>& p) { return std::string(p.param.kind); });

// ---- Buying ----

TEST_F(UpgradeWorld, PaidCommonUpgradeSpendsCoinsAndAnnouncesTheChange) {
    LoadUpgradeRows({{1, 1, "Common", 100, "0.05", "Revenue", 20, "0.5"}});
    UpgradeMgr& up = Upgrades();
    CountingObserver observer;
    up.mSubject.Register(observer);
    Coins()->AddCoin(200);
    UpgradeInfo& item = Item(1);
    ASSERT_TRUE(item.CanUpgrade());
    // The free offer is for an item the player cannot pay for, so 200 coins against a price of 143
    // rule it out.
    EXPECT_EQ(item.CanFreeUpgradeCount(), 0) << "affordable: no free offer";

    EXPECT_TRUE(item.Upgrade(false));
    // A near comparison, since the price is worked out in floating point and need not be exactly
    // 143.
    EXPECT_NEAR(Coins()->mCoin(), 200 - 143, 1e-3);
    EXPECT_EQ(item.mLevel->Val(), 1);
    // One purchase notifies the subject once and sends one ResearchRefresh; a doubled call would
    // make every listener recompute twice.
    EXPECT_EQ(observer.mCalls, 1);
    EXPECT_EQ(mRefreshes, 1);
    // Level 1 costs 100 x 10 x 1.86: out of reach now.
    EXPECT_FALSE(item.CanUpgrade());
    // The 57 coins left do not pay for the next level, so the free offer appears.
    EXPECT_EQ(item.CanFreeUpgradeCount(), 1);
    // The observer lives on this stack frame while the manager outlasts it.
    up.mSubject.UnRegister(observer);
}

TEST_F(UpgradeWorld, FreeUpgradeLeavesTheBalance) {
    LoadUpgradeRows({{1, 1, "Common", 100, "0.05", "Revenue", 20, "0.5"}});
    Upgrades();
    Coins()->AddCoin(5);
    // True skips the payment: 5 coins are far below the price of 143, yet the level rises and the
    // change is announced like a paid one.
    EXPECT_TRUE(Item(1).Upgrade(true));
    EXPECT_DOUBLE_EQ(Coins()->mCoin(), 5);
    EXPECT_EQ(Item(1).mLevel->Val(), 1);
    EXPECT_EQ(mRefreshes, 1);
}

TEST_F(UpgradeWorld, EpicUpgradeSpendsDiamondsNotCoins) {
    LoadUpgradeRows({{1, 0, "Epic", 20, "0.1", "Revenue", 5, "10"}});
    Upgrades();
    Coins()->AddCoin(1000);
    Data()->AddDiamond(25);
    UpgradeInfo& item = Item(1);
    ASSERT_TRUE(item.CanUpgrade());
    EXPECT_EQ(item.CanFreeUpgradeCount(), 0);
    // Takes 20 of the 25 diamonds. The next level costs 20 + 1 x 10 = 30, which the remaining 5
    // cannot pay; the 1000 coins play no part.
    item.Upgrade(false);
    EXPECT_DOUBLE_EQ(Data()->mDiamond(), 5);
    EXPECT_DOUBLE_EQ(Coins()->mCoin(), 1000);
    EXPECT_FALSE(item.CanUpgrade()) << "the next level costs 30 diamonds";
}

TEST_F(UpgradeWorld, AtMaxNothingUpgradesOrIsOffered) {
    LoadUpgradeRows({{1, 1, "Common", 1, "0.05", "Revenue", 3, "0.1"}});
    Platform::Prefs::SetInt("UpgradeLv_1", 3);
    Upgrades();
    // Far more than any level costs here, so only the top level can be the reason for the
    // refusals.
    Coins()->AddCoin(1e9);
    UpgradeInfo& item = Item(1);
    EXPECT_TRUE(item.IsMax());
    EXPECT_FLOAT_EQ(item.GetLvProgress(), 1.f);
    EXPECT_FALSE(item.CanUpgrade());
    EXPECT_EQ(item.CanFreeUpgradeCount(), 0);
    // A free upgrade is refused at the top as well. Both attempts return false and log a warning,
    // and neither spends, raises the level nor sends a message.
    EXPECT_FALSE(item.Upgrade(true));
    EXPECT_FALSE(item.Upgrade(false));
    EXPECT_EQ(item.mLevel->Val(), 3);
    EXPECT_DOUBLE_EQ(Coins()->mCoin(), 1e9);
    EXPECT_EQ(mRefreshes, 0);
    EXPECT_EQ(log->Count("already at level 3 of 3", Platform::LogLevel::Warning), 2);
}

TEST_F(UpgradeWorld, OtherFactorysItemIsLockedAndOffersNoFreeLevel) {
    LoadUpgradeRows({{1, 2, "Common", 100, "0.05", "Revenue", 20, "0.5"},
                     {2, 0, "Common", 100, "0.05", "Revenue", 20, "0.5"},
                     {3, 1, "Common", 100, "0.05", "Revenue", 20, "0.5"}});
    Upgrades();
    EXPECT_FALSE(Item(1).IsUnLock());
    // There are no coins in this test, so none of the items is affordable and the free offer
    // depends on the lock alone.
    EXPECT_EQ(Item(1).CanFreeUpgradeCount(), 0);
    EXPECT_TRUE(Item(2).IsUnLock());
    EXPECT_EQ(Item(2).CanFreeUpgradeCount(), 1);
    EXPECT_TRUE(Item(3).IsUnLock());
    // The lock is worked out from the current factory on each call, so changing the id swaps items
    // 1 and 3 without a new manager.
    mFactory.mId = 2;
    EXPECT_TRUE(Item(1).IsUnLock());
    EXPECT_FALSE(Item(3).IsUnLock());
}

TEST_F(UpgradeWorld, CanUpgradeCountCoversTheFactoryAndEveryFactoryItems) {
    LoadUpgradeRows({{1, 1, "Common", 10, "0.05", "Revenue", 20, "0.1"},
                     {2, 1, "Common", 100000, "0.05", "Revenue", 20, "0.1"},
                     {3, 2, "Common", 10, "0.05", "Revenue", 20, "0.1"},
                     {4, 0, "Epic", 5, "0.05", "Revenue", 20, "1"},
                     {5, 0, "Epic", 500, "0.05", "Revenue", 20, "1"}});
    Upgrades();
    // 50 coins pay for item 1 but not item 2, and 10 diamonds pay for item 4 but not item 5. Item
    // 3 belongs to factory 2 and is left out of the count for factory 1.
    Coins()->AddCoin(50);
    Data()->AddDiamond(10);
    EXPECT_EQ(UpgradeMgr::Instance()->GetCanUpgradeCount(1), 2) << "items 1 and 4";
}

// ---- Persistence and the boost ----

TEST_F(UpgradeWorld, LevelsSurviveARestartInTheStore) {
    LoadUpgradeRows({{1, 1, "Common", 10, "0.05", "Revenue", 20, "0.1"},
                     {2, 0, "Epic", 10, "0.05", "Revenue", 20, "1"}});
    Upgrades();
    Item(1).Upgrade(true);
    Item(1).Upgrade(true);
    Item(2).Upgrade(true);
    // Destroyed before the restart, so that the levels read back come from the store and not from
    // items still in memory.
    UpgradeMgr::DestroyInstance();
    Restart();
    EXPECT_EQ(Store().GetInt("UpgradeLv_1"), 2);
    EXPECT_EQ(Store().GetInt("UpgradeLv_2"), 1);
    Upgrades();
    EXPECT_EQ(Item(1).mLevel->Val(), 2);
    EXPECT_EQ(Item(2).mLevel->Val(), 1);
    // Two levels of item 1 and one of the epic: 3 x 0.05 = 0.15.
    EXPECT_FLOAT_EQ(UpgradeMgr::Instance()->GetProfit(ProfitType::Revenue, 1), 0.15f);
}

TEST_F(UpgradeWorld, StoredLevelOutsideTheTableIsKeptInRangeAndLeftInTheStore) {
    LoadUpgradeRows({{1, 1, "Common", 10, "0.1", "Revenue", 5, "0.1"},
                     {2, 1, "Common", 10, "0.1", "Revenue", 5, "0.1"}});
    // One level above the table's 0 to 5 and one below. Level() answers 5 and 0, while the stored
    // 99 is left alone, so a table with more levels could still use it.
    Platform::Prefs::SetInt("UpgradeLv_1", 99);
    Platform::Prefs::SetInt("UpgradeLv_2", -4);
    Upgrades();
    EXPECT_EQ(log->Count("UpgradeLv_1 holds level 99 outside 0..5", Platform::LogLevel::Warning),
              1);
    EXPECT_EQ(Item(1).Level(), 5);
    EXPECT_TRUE(Item(1).IsMax());
    EXPECT_FLOAT_EQ(Item(1).GetProfit(0), 0.5f);
    EXPECT_EQ(Platform::Prefs::GetInt("UpgradeLv_1"), 99) << "nothing is lost";
    EXPECT_EQ(Item(2).Level(), 0);
    // The upgrade counts from the level kept in range, so -4 leads to 1 and not to -3.
    EXPECT_TRUE(Item(2).Upgrade(true));
    EXPECT_EQ(Item(2).mLevel->Val(), 1);
}

TEST_F(UpgradeWorld, BoostTimeItemsLengthenTheBoostNowAndAfterARestart) {
    LoadUpgradeRows({{1, 0, "Epic", 20, "1", "BoostTime", 5, "10"},
                     {2, 1, "Common", 20, "3", "BoostTime", 5, "0.1"}});
    Upgrades();
    EXPECT_FLOAT_EQ(Data()->mRealMaxBoostTime, 60.f);
    Item(1).Upgrade(true);
    Item(1).Upgrade(true);
    // Each level adds one minute to the base of 60 s, and a purchase takes effect at once: 60 + 2
    // x 60 = 180.
    EXPECT_FLOAT_EQ(Data()->mRealMaxBoostTime, 60.f + 2 * 60.f);
    Item(2).Upgrade(true);
    EXPECT_FLOAT_EQ(Data()->mRealMaxBoostTime, 180.f)
        << "only items for every factory lengthen the boost";

    Data()->OpenBoost();
    Data()->ChangeStatus(Tandem::GameSubStatus::Running);  // a fight spends it
    // 170 s are within the 180, and 11 more end the boost at 181.
    TickFor(170);
    EXPECT_TRUE(Data()->BoostOpen);
    TickFor(11);
    EXPECT_FALSE(Data()->BoostOpen);

    UpgradeMgr::DestroyInstance();
    Restart();
    // The new data manager knows only its base. Creating the upgrade manager adds the bought
    // minutes again, so it has to exist before the boost shows its full length.
    EXPECT_FLOAT_EQ(Data()->mRealMaxBoostTime, 60.f);
    Upgrades();
    EXPECT_FLOAT_EQ(Data()->mRealMaxBoostTime, 180.f) << "bought minutes count from the start";
}

TEST_F(UpgradeWorld, WithoutATableThereIsNothingToBuyAndTheBoostKeepsItsBase) {
    // The table cache is static and may still hold the rows of an earlier test.
    Tandem::RefUpgrade::cacheMap.Clear();
    UpgradeMgr& up = Upgrades();
    EXPECT_TRUE(up.upgradeDic.empty());
    EXPECT_TRUE(up.GetTypeList(UpgradeType::Common, 1).empty());
    EXPECT_TRUE(up.GetTypeList(UpgradeType::Epic, 1).empty());
    EXPECT_EQ(up.GetProfit(ProfitType::ResearchCost, 1), 0.f);
    EXPECT_EQ(up.GetCanUpgradeCount(1), 0);
    // Unknown items give null, so callers have to check the result.
    EXPECT_EQ(up.GetInfo(1), nullptr);
    EXPECT_FLOAT_EQ(Data()->mRealMaxBoostTime, Data()->MAX_BOOST_TIME);
}

TEST_F(UpgradeWorld, MissingRowIsReported) {
    LoadUpgradeRows({{1, 1, "Common", 10, "0.1", "Revenue", 5, "0.1"}});
    EXPECT_NE(Tandem::RefUpgrade::GetRef(1), nullptr);
    // A missing key returns null and logs the key, which points to the faulty table entry.
    EXPECT_EQ(Tandem::RefUpgrade::GetRef(77), nullptr);
    EXPECT_EQ(log->Count("error RefUpgrade key:77", Platform::LogLevel::Error), 1);
}

TEST_F(UpgradeWorld, UnknownTypeNameDropsTheRow) {
    // The first row has an unknown type and the second an unknown profit kind, and either is
    // enough to drop a row. The third is accepted, as the names are matched without regard to
    // case.
    LoadUpgradeRows({{1, 1, "Legendary", 10, "0.1", "Revenue", 5, "0.1"},
                     {2, 1, "Common", 10, "0.1", "Speed", 5, "0.1"},
                     {3, 1, "common", 10, "0.1", "revenue", 5, "0.1"}});
    EXPECT_EQ(Tandem::RefUpgrade::cacheMap.Size(), 1u);
    ASSERT_NE(Tandem::RefUpgrade::cacheMap.Find(3), nullptr);
    EXPECT_EQ(Tandem::RefUpgrade::cacheMap.Find(3)->mProfitType, ProfitType::Revenue);
}

}  // namespace
}  // namespace PylonTest

namespace PylonTest {
namespace {

// The kinds that the items promised and nothing applied: each now has a value where it takes
// effect, in exact amounts, and none at all while upgrades are off.
TEST_F(UpgradeWorld, EveryProfitKindHasTheValueItShows) {
    // ProfitOf is static and can be asked before a manager exists; it then gives 0, so its callers
    // need no check of their own.
    EXPECT_DOUBLE_EQ(UpgradeMgr::ProfitOf(ProfitType::ProductPrice), 0);  // upgrades off
    LoadUpgradeRows({{1, 1, "Common", 10, "0.04", "ProductPrice", 20, "0.1"},
                     {2, 1, "Common", 10, "0.05", "ConveyorSpeed", 20, "0.1"},
                     {3, 1, "Common", 10, "0.05", "Revenue", 20, "0.1"},
                     {4, 0, "Epic", 10, "0.1", "Revenue", 10, "1"},
                     {5, 1, "Common", 10, "0.05", "FreeCash", 20, "0.1"},
                     {6, 1, "Common", 10, "0.5", "AutoCollectTime", 10, "0.1"},
                     {7, 2, "Common", 10, "0.5", "ProductPrice", 10, "0.1"}});  // another world
    for (int index = 1; index <= 7; ++index)
        Platform::Prefs::SetInt("UpgradeLv_" + std::to_string(index), index == 4 ? 10 : 20);
    // Overwrites the 20 stored by the loop: item 6 has ten levels, and 4 x 0.5 gives the two
    // minutes expected below.
    Platform::Prefs::SetInt("UpgradeLv_6", 4);
    mFactory.mId = 1;
    Upgrades();
    // 20 x 0.04 without item 7, which belongs to factory 2. The comparison is exact on purpose: a
    // single-precision 0.8 widened to double is not equal to 0.8 and would fail here.
    EXPECT_EQ(UpgradeMgr::ProfitOf(ProfitType::ProductPrice), 0.8);  // "+80%", exactly
    EXPECT_EQ(UpgradeMgr::ProfitOf(ProfitType::ConveyorSpeed), 1.0);
    // 20 x 0.05 from the common item and 10 x 0.1 from the epic.
    EXPECT_EQ(UpgradeMgr::ProfitOf(ProfitType::Revenue), 2.0);  // common and epic
    EXPECT_EQ(UpgradeMgr::ProfitOf(ProfitType::FreeCash), 1.0);
    EXPECT_EQ(UpgradeMgr::ProfitOf(ProfitType::AutoCollectTime), 2.0);  // minutes
    // Two minutes more of auto-collect on the 60 s of the data manager.
    EXPECT_FLOAT_EQ(Tandem::FlyMgr::AutoCollectDuration(), 60 + 120);
}

}  // namespace
}  // namespace PylonTest

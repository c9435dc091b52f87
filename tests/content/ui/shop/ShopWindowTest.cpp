/*
 * Opens the shop on a small item table and checks the rows of each group, the effect of a
 * purchase, the refusal when diamonds run short and the reuse of rows on a second opening. The
 * fixture picks its world in the constructor, before SetUp runs. A test fills the shop before
 * opening the window, because opening is what matches the rows to the items. Outcomes are read
 * from the balances, toasts, flights and log that the world records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "support/WindowWorld.h"
#include "ui/hud/BoostView.h"
#include "ui/shop/ShopWindow.h"
#include "ui/shop/TimeWarpView.h"

namespace PylonTest {
namespace {

using Tandem::CurrencyType;
using Tandem::GroupItemView;
using Tandem::ShopWindow;

// The two kinds are interleaved on purpose, so a group that took rows by position instead of by
// kind would show wrong items. The third column is the price in diamonds and the fourth a time in
// seconds.
constexpr const char* kItems =
    "1\tTimeWarp\t20\t1800\t30 MIN\n"
    "11\tBoost\t15\t300\t5 MIN\n"
    "2\tTimeWarp\t50\t7200\t2 HOURS\n"
    "3\tTimeWarp\t120\t28800\t8 HOURS\n"
    "12\tBoost\t40\t1800\t30 MIN\n";

class ShopWindowTest : public WindowWorld {
protected:
    ShopWindowTest() { setup = WindowWorldSetup::ShopSpin(); }

    ShopWindow* OpenShop() {
        ShopWindow* win = Open<ShopWindow>();
        EXPECT_NE(win, nullptr);
        return win;
    }
    // An unbound text gives a marker instead of a null dereference, so the comparison fails with a
    // readable value.
    static std::string Text(const Platform::Handle<Platform::Text>& text) {
        return text.Get() ? text->GetText() : "<missing>";
    }
    static float Y(const GroupItemView& view) {
        return view.ItemGO->GetComponent<Platform::RectTransform>()->AnchoredPosition().y;
    }
};

TEST_F(ShopWindowTest, EachGroupListsItsKindWithWhatItGivesAndItsPrice) {
    MakeShop(kItems);
    ShopWindow* win = OpenShop();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->timeWarpGroup && win->boostGroup);
    const auto& warps = win->timeWarpGroup->viewList;
    const auto& boosts = win->boostGroup->viewList;
    ASSERT_EQ(warps.size(), 3u);
    ASSERT_EQ(boosts.size(), 2u);
    EXPECT_FALSE(win->timeWarpGroup->itemTemp->ActiveSelf());

    struct Row {
        const GroupItemView* view;
        const char* mul;
        const char* title;
        const char* cost;
    };
    // Kinds use their labels differently: a warp puts the duration in txtMul and its worth in
    // txtTitle, a boost puts X2 in txtMul and the duration in txtTitle. For the longer warps, 7200
    // * 2.5 = 18000 reads 18K and 28800 * 2.5 = 72000 reads 72K.
    const Row rows[] = {
        {warps[0].get(), "30 MIN", "4.5K", "20"},  // 1800 s at 2.5 coins a second
        {warps[1].get(), "2 HOURS", "18K", "50"}, {warps[2].get(), "8 HOURS", "72K", "120"},
        {boosts[0].get(), "X2", "5 MIN", "15"},   {boosts[1].get(), "X2", "30 MIN", "40"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mul + std::string(" ") + row.title);
        EXPECT_TRUE(row.view->ItemGO->ActiveInHierarchy());
        EXPECT_EQ(Text(row.view->txtMul), row.mul);
        EXPECT_EQ(Text(row.view->txtTitle), row.title);
        EXPECT_EQ(Text(row.view->txtCost), row.cost);
    }
    EXPECT_NE(dynamic_cast<const Tandem::TimeWarpView*>(warps[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<const Tandem::BoostView*>(boosts[0].get()), nullptr);
    // Rows stack downwards, one step apart.
    EXPECT_FLOAT_EQ(Y(*warps[1]) - Y(*warps[0]), win->mItemStep.y);
    EXPECT_FLOAT_EQ(Y(*warps[2]) - Y(*warps[1]), win->mItemStep.y);
    // The two differences above would also hold for a column growing upwards; the sign of the step
    // settles the direction.
    EXPECT_LT(win->mItemStep.y, 0);
}

TEST_F(ShopWindowTest, BuyingATimeWarpPaysCoinsAndFliesThem) {
    MakeShop(kItems);
    SetDiamonds(60);
    SetCoins(10);
    ShopWindow* win = OpenShop();
    ASSERT_NE(win, nullptr);
    Click(win->timeWarpGroup->viewList[1]->button.Get());  // 7200 s for 50
    EXPECT_DOUBLE_EQ(Data()->mDiamond(), 10);
    EXPECT_DOUBLE_EQ(Coins(), 10 + 7200 * 2.5);
    EXPECT_EQ(toasts, std::vector<std::string>{"Get 18K Cash!"});
    // The flight carries a fixed number of coins, not the 18000 paid.
    EXPECT_EQ(flights,
              (std::vector<Flight>{{CurrencyType::Cash, Tandem::TimeWarpView::kCoinFlyCount}}));

    // Ten diamonds left: the same item only tells the player so.
    toasts.clear();
    Click(win->timeWarpGroup->viewList[1]->button.Get());
    EXPECT_DOUBLE_EQ(Data()->mDiamond(), 10);
    EXPECT_DOUBLE_EQ(Coins(), 10 + 7200 * 2.5);
    EXPECT_EQ(toasts, std::vector<std::string>{"Not much diamonds"});
    // Unlike toasts, flights was not cleared, so one entry means the refused purchase added none.
    EXPECT_EQ(flights.size(), 1u);
}

TEST_F(ShopWindowTest, BuyingABoostOpensTheProfitBuff) {
    MakeShop(kItems);
    SetDiamonds(15);
    ShopWindow* win = OpenShop();
    ASSERT_NE(win, nullptr);
    // The price of 15 equals the balance, so a purchase that empties the account must still go
    // through.
    Click(win->boostGroup->viewList[0]->button.Get());
    EXPECT_DOUBLE_EQ(Data()->mDiamond(), 0);
    EXPECT_TRUE(Data()->ProfitOpen());
    EXPECT_EQ(toasts, std::vector<std::string>{"Profit X2!"});
    EXPECT_EQ(log->Count("Shop Item Unlocked"), 1);
    EXPECT_TRUE(flights.empty());

    toasts.clear();
    Click(win->boostGroup->viewList[1]->button.Get());  // 40 diamonds, none left
    EXPECT_EQ(toasts, std::vector<std::string>{"Not much diamonds"});
    EXPECT_EQ(log->Count("Shop Item Unlocked"), 1);
}

TEST_F(ShopWindowTest, ReopeningReusesTheRowsAndHidesThoseWithoutAnItem) {
    MakeShop(kItems);
    ShopWindow* win = OpenShop();
    ASSERT_NE(win, nullptr);
    // These pointers outlive the close and are compared after reopening, which proves the same row
    // objects are used again.
    const GroupItemView* first = win->timeWarpGroup->viewList[0].get();
    Platform::GameObject* third = win->timeWarpGroup->viewList[2]->ItemGO.Get();
    Click(win->btnClose.Get());
    RunFor(0.35f);
    EXPECT_FALSE(win->hasOpen);
    EXPECT_EQ(log->Count("OnCloseClick"), 1);

    MakeShop("2\tTimeWarp\t50\t7200\t2 HOURS\n");
    // One warp remains for three existing rows: the first row takes over item 2, the other two
    // stay in viewList but inactive. No boost remains, so that whole group is hidden.
    win = OpenShop();
    ASSERT_EQ(win->timeWarpGroup->viewList.size(), 3u);
    EXPECT_EQ(win->timeWarpGroup->viewList[0].get(), first);
    EXPECT_EQ(Text(first->txtMul), "2 HOURS");
    EXPECT_FALSE(third->ActiveSelf());
    for (const auto& view : win->boostGroup->viewList) EXPECT_FALSE(view->ItemGO->ActiveSelf());
}

TEST_F(ShopWindowTest, WithoutTheShopManagerTheWindowOpensEmpty) {
    // MakeShop is left out here, so the window has no manager to ask for items.
    ShopWindow* win = OpenShop();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->hasOpen);
    EXPECT_TRUE(win->timeWarpGroup->viewList.empty());
    EXPECT_GE(log->Count("Tandem::ShopMgr has not InitInstance!", Platform::LogLevel::Error), 1);
}

}  // namespace
}  // namespace PylonTest

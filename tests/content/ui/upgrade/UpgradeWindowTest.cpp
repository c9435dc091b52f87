/*
 * Drives the upgrade window with simulated clicks and checks both what its rows display and what
 * happens to levels and balances. The fixture loads a fixed item table before creating UpgradeMgr;
 * tests then open the window, look up a row by item index and read its widgets. Common items are
 * paid for in coins and epic ones in diamonds, so a balance that must affect the first drawing is
 * set before the window opens. Levels are held by the UpgradeMgr instance, not by the rows, which
 * lets a test change a level behind the window's back and compare.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/UpgradeMgr.h"
#include "platform/Transform.h"
#include "platform/services/AdService.h"
#include "platform/ui/CircularScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "support/UpgradeTables.h"
#include "support/WindowWorld.h"
#include "ui/upgrade/UpgradeView.h"
#include "ui/upgrade/UpgradeWindow.h"

namespace PylonTest {
namespace {

using Tandem::UpgradeMgr;
using Tandem::UpgradeType;
using Tandem::UpgradeView;
using Tandem::UpgradeWindow;

// The upgrade window over a small table: three common items of factory 1 (one of them a
// research discount), one of factory 2, and two epic items, one of them bound to factory 3.
class UpgradeWindowTest : public WindowWorld {
protected:
    // Chosen in the constructor because gtest constructs the fixture before it calls SetUp, so the
    // choice is in place when WindowWorld::SetUp runs.
    UpgradeWindowTest() { setup = WindowWorldSetup::Economy(); }

    void SetUp() override {
        WindowWorld::SetUp();
        // The table goes in after the base world is set up and before the manager is created.
        // Expected texts follow from these rows: item 1 gives 0.05 a level, shown as +5%, and item
        // 2 stops at level 3.
        LoadUpgradeRows({{1, 1, "Common", 100, "0.05", "Revenue", 20, "0.5"},
                         {2, 1, "Common", 1000, "0.25", "ConveyorSpeed", 3, "0.5"},
                         {3, 1, "Common", 10, "0.1", "ResearchCost", 5, "0.1"},
                         {4, 2, "Common", 10, "0.1", "Revenue", 5, "0.1"},
                         {10, 0, "Epic", 20, "1", "BoostTime", 5, "10"},
                         {11, 3, "Epic", 20, "0.1", "Revenue", 5, "10"}});
        UpgradeMgr::Create();
    }

    // Lets 0.35 s pass between the open request and the lookup of the instance. The result may be
    // null, which the first test asserts against.
    UpgradeWindow* Open() {
        Mgr().OpenWindow<UpgradeWindow>();
        RunFor(0.35f);
        return UpgradeWindow::Instance();
    }

    // The view of the row that shows item `index` in a tab, or null.
    static UpgradeView* Row(Tandem::UpgradePanelProxy& tab, int32_t index) {
        // The search covers visible cells alone and matches on the item's table index, not on its
        // position in the list. A null result can therefore mean an item that is scrolled out of
        // view as well as one that is not listed.
        Platform::CircularScrollList* list = tab.circularScroll.Get();
        if (!list) return nullptr;
        for (int n : list->VisibleIndices()) {
            Platform::GameObject* cell = list->CellAt(n);
            UpgradeView* view = cell ? cell->GetComponent<UpgradeView>() : nullptr;
            if (view && view->upgradeInfo && view->upgradeInfo->refUpgrade.Index == index) {
                return view;
            }
        }
        return nullptr;
    }
    static std::string Text(const Platform::Handle<Platform::Text>& t) {
        return t.Get() ? t->GetText() : std::string("<none>");
    }
    // Asks about activity in the hierarchy, while PanelShown asks for the object's own flag. An
    // empty handle counts as not shown in both.
    template <class T>
    static bool Shown(const Platform::Handle<T>& h) {
        return h.Get() && h->gameObject().ActiveInHierarchy();
    }
    static bool PanelShown(Tandem::UpgradePanelProxy& tab) {
        return tab.ItemGO.Get() && tab.ItemGO->ActiveSelf();
    }
    // Reads the manager rather than the row, so a wrong label and a wrong level can be told apart.
    // The index must be one of the loaded rows, since the result of GetInfo is used unchecked.
    static int Level(int32_t index) { return UpgradeMgr::Instance()->GetInfo(index)->Level(); }
};

TEST_F(UpgradeWindowTest, OpensOnTheCommonTabWithTheFactorysItems) {
    UpgradeWindow* win = Open();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(PanelShown(win->common));
    EXPECT_FALSE(PanelShown(win->epic));
    ASSERT_EQ(win->common.infoList.size(), 3u) << "factory 1's common items";
    EXPECT_EQ(win->common.circularScroll->Count(), 3);
    // The epic list is already filled while its panel is hidden, and it includes item 11 although
    // that one is bound to factory 3.
    EXPECT_EQ(win->epic.circularScroll->Count(), 2);

    UpgradeView* row = Row(win->common, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row->txtName), "Item 1");
    EXPECT_EQ(Text(row->txtDesc), "Better by +5%");
    EXPECT_EQ(Text(row->txtLv), "LV 0");
    EXPECT_EQ(Text(row->txtFill), "");
    // 143.0000007 in single precision: a coin too many if shown as its ceiling.
    EXPECT_EQ(Text(row->txtCost), "143");
    EXPECT_FLOAT_EQ(row->imgFill->FillAmount(), 0.f);
    EXPECT_EQ(row->imgIcon->GetSprite().mPath, "RefTextures/Icon_1");
    EXPECT_FALSE(Shown(row->imgOver));
    // The buy button stays visible when the price is out of reach; a separate object,
    // trBtnUnactive, does the greying.
    EXPECT_TRUE(Shown(row->btnUpgrade));
    EXPECT_TRUE(row->trBtnUnactive->ActiveSelf()) << "no coins: greyed";
    EXPECT_FALSE(row->imgLock->ActiveSelf());
    EXPECT_TRUE(Shown(row->btnFree));
    EXPECT_EQ(Text(row->txtFreeCount), "AD: level+1");
}

TEST_F(UpgradeWindowTest, TabsSwitchThePanels) {
    UpgradeWindow* win = Open();
    Click(win->epic.btnTitle.Get());
    EXPECT_EQ(win->upgradeType, UpgradeType::Epic);
    EXPECT_FALSE(PanelShown(win->common));
    EXPECT_TRUE(PanelShown(win->epic));
    // The highlight is a child object found by name under each tab button, so renaming "Selected"
    // breaks the lookup.
    Platform::Transform* mark = win->epic.btnTitle->transform().Find("Selected");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->gameObject().ActiveSelf());
    EXPECT_FALSE(win->common.btnTitle->transform().Find("Selected")->gameObject().ActiveSelf());

    Click(win->epic.btnTitle.Get());
    EXPECT_TRUE(PanelShown(win->epic)) << "the same tab again changes nothing";
    Click(win->common.btnTitle.Get());
    EXPECT_TRUE(PanelShown(win->common));
    EXPECT_FALSE(PanelShown(win->epic));
}

TEST_F(UpgradeWindowTest, BuyingALevelRedrawsTheRowAndTheDiscountReachesTheOthers) {
    SetCoins(1000);
    UpgradeWindow* win = Open();
    UpgradeView* research = Row(win->common, 3);
    ASSERT_NE(research, nullptr);
    EXPECT_FALSE(research->trBtnUnactive->ActiveSelf());
    EXPECT_FALSE(Shown(research->btnFree)) << "affordable: no free offer";
    Click(research->btnUpgrade.Get());
    EXPECT_EQ(Level(3), 1);
    EXPECT_NEAR(Coins(), 1000 - 10.86, 1e-4);
    EXPECT_EQ(Text(research->txtLv), "LV 1");
    EXPECT_EQ(Text(research->txtFill), "-10%");
    EXPECT_FLOAT_EQ(research->imgFill->FillAmount(), 0.2f);
    // Item 1 now costs 10 % less: 143 x 0.9.
    EXPECT_EQ(Text(Row(win->common, 1)->txtCost), "129");
}

TEST_F(UpgradeWindowTest, AnItemOutOfReachDoesNotSellButGivesALevelForAVideo) {
    // 50 coins lie below item 1's price of 143, so the click on the buy button must change neither
    // level nor balance.
    SetCoins(50);
    UpgradeWindow* win = Open();
    UpgradeView* row = Row(win->common, 1);
    Click(row->btnUpgrade.Get());
    EXPECT_EQ(Level(1), 0);
    EXPECT_DOUBLE_EQ(Coins(), 50);

    Click(row->btnFree.Get());
    ASSERT_TRUE(Platform::AdService::IsShowingRewarded());
    EXPECT_EQ(Platform::AdService::ShowingPlacement(), "CommonAD_UpgradeLabs");
    // The level is checked one frame after the ad ends with true, and the coins must still be 50:
    // the video replaces the price.
    ASSERT_TRUE(Platform::AdService::EndAd(true));
    Frames(1);
    EXPECT_EQ(Level(1), 1);
    EXPECT_DOUBLE_EQ(Coins(), 50);
    EXPECT_EQ(Text(row->txtLv), "LV 1");
}

TEST_F(UpgradeWindowTest, AStaleAffordableRowChecksTheBalanceAgain) {
    SetCoins(200);
    UpgradeWindow* win = Open();
    UpgradeView* row = Row(win->common, 1);
    // Establishes the stale case: 200 coins cover the price of 143 when the row is drawn, and the
    // later 100 do not, while the row still holds its old answer.
    ASSERT_TRUE(row->canUpgrade);
    SetCoins(100);  // spent elsewhere; the row has not been redrawn
    Click(row->btnUpgrade.Get());
    EXPECT_EQ(Level(1), 0);
    EXPECT_DOUBLE_EQ(Coins(), 100) << "never driven below the price";
}

TEST_F(UpgradeWindowTest, AnItemAtItsMaximumShowsOverAndNoButtons) {
    // Set before the window opens, so the first drawing already sees level 3 of 3. The total is 3
    // x 0.25 = 75 %, and the huge balance rules out the price as the reason for the missing
    // buttons.
    UpgradeMgr::Instance()->GetInfo(2)->mLevel->Val(3);
    SetCoins(1e12);
    UpgradeWindow* win = Open();
    UpgradeView* row = Row(win->common, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row->imgOver));
    EXPECT_FALSE(Shown(row->btnUpgrade));
    EXPECT_FALSE(Shown(row->btnFree));
    EXPECT_EQ(Text(row->txtLv), "LV 3");
    EXPECT_EQ(Text(row->txtFill), "+75%");
    EXPECT_FLOAT_EQ(row->imgFill->FillAmount(), 1.f);
}

TEST_F(UpgradeWindowTest, EpicRowsFollowTheDiamondsAndShowTheirLock) {
    UpgradeWindow* win = Open();
    Click(win->epic.btnTitle.Get());
    UpgradeView* boost = Row(win->epic, 10);
    UpgradeView* other = Row(win->epic, 11);
    ASSERT_NE(boost, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Text(boost->txtDesc), "Better by +1 min");
    EXPECT_EQ(Text(boost->txtCost), "20");
    EXPECT_TRUE(boost->trBtnUnactive->ActiveSelf());
    EXPECT_FALSE(Shown(boost->btnFree)) << "no free level for epic items";
    EXPECT_FALSE(boost->imgLock->ActiveSelf());
    EXPECT_TRUE(other->imgLock->ActiveSelf()) << "bound to factory 3";

    // The row pointers fetched earlier are used again after this redraw, so the test relies on the
    // same view still showing item 10.
    Data()->AddDiamond(25);  // the window redraws the epic list
    EXPECT_FALSE(boost->trBtnUnactive->ActiveSelf());
    Click(boost->btnUpgrade.Get());
    EXPECT_EQ(Level(10), 1);
    // 25 diamonds minus 20 leaves 5. The next level costs 20 + 10 = 30, so the row must turn grey
    // again.
    EXPECT_DOUBLE_EQ(Data()->mDiamond(), 5);
    EXPECT_EQ(Text(boost->txtCost), "30");
    EXPECT_TRUE(boost->trBtnUnactive->ActiveSelf());
    EXPECT_FLOAT_EQ(Data()->mRealMaxBoostTime, 120.f);
}

TEST_F(UpgradeWindowTest, ClosedWindowStopsListening) {
    UpgradeWindow* win = Open();
    Click(win->btnClose.Get());
    RunFor(0.35f);
    EXPECT_FALSE(Mgr().IsOpen("UpgradeWindow"));
    UpgradeView* row = Row(win->common, 1);
    ASSERT_NE(row, nullptr);
    UpgradeMgr::Instance()->GetInfo(1)->Upgrade(true);  // no ResearchRefresh reaches the rows
    EXPECT_EQ(Text(row->txtLv), "LV 0");
    // Raises the button's event directly instead of going through Click, so a listener left on the
    // closed window would still switch the tab.
    win->epic.btnTitle->onClick().Invoke();
    EXPECT_EQ(win->upgradeType, UpgradeType::Common) << "the tab buttons are unwired";

    // Reopening lists again and shows the new level.
    Open();
    // Reads through the pointer from the first opening, so this relies on the window object being
    // used again after it was closed.
    EXPECT_EQ(Text(Row(win->common, 1)->txtLv), "LV 1");
    Click(win->epic.btnTitle.Get());
    EXPECT_EQ(win->upgradeType, UpgradeType::Epic);
}

// FillDesc is static and needs no window. It replaces each "{0}", leaves another number or an
// unclosed brace as it stands, and returns an empty text for an empty one.
TEST_F(UpgradeWindowTest, DescriptionTakesTheProfitWhereverTheSlotIs) {
    EXPECT_EQ(UpgradeView::FillDesc("{0} more, {0} again", "+5%"), "+5% more, +5% again");
    EXPECT_EQ(UpgradeView::FillDesc("no slot {1} {x", "+5%"), "no slot {1} {x");
    EXPECT_EQ(UpgradeView::FillDesc("", "+5%"), "");
}

}  // namespace
}  // namespace PylonTest

/*
 * Opens the hero book over a test roster and checks which cards are locked, what both faces show,
 * and that opening it again picks up a new best hero. The last test feeds a card without a window,
 * using a level past the end of the table and then no row at all.
 */
#include <gtest/gtest.h>

#include "battle/roster/RefHero.h"
#include "battle/windows/HeroItemView.h"
#include "battle/windows/HeroWindow.h"
#include "platform/GameObject.h"
#include "platform/ui/CircularScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "support/WindowWorld.h"

namespace Pylon {
namespace {

class HeroWindowTest : public PylonTest::WindowWorld {
protected:
    HeroWindowTest() { setup = PylonTest::WindowWorldSetup::Fight(); }

    // The scroll list is indexed by hero level itself, so cell 3 is the level 3 card. Gives null
    // when the list has no such cell or the cell carries no card view.
    HeroItemView* Card(HeroWindow* win, int level) {
        Platform::GameObject* cell = win->mCircularScroll->CellAt(level);
        return cell ? cell->GetComponent<HeroItemView>() : nullptr;
    }
};

TEST_F(HeroWindowTest, CardsAboveTheBestHeroAreLockedButShowTheirIcon) {
    // Levels 3 and 4 are the two sides of the lock's boundary: the best hero's own level is open,
    // the next one is not.
    Roster().OnSuccessUpSummon(3, 0);  // best hero: level 3
    HeroWindow* win = Open<HeroWindow>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->mCircularScroll->Count(), HeroWindow::kCardCount);

    HeroItemView* three = Card(win, 3);
    ASSERT_NE(three, nullptr);
    EXPECT_FALSE(three->IsLocked());
    EXPECT_TRUE(three->mUnlocked->ActiveSelf());
    EXPECT_EQ(three->mTxtAttack->GetText(), "3");
    EXPECT_EQ(three->mTxtHP->GetText(), "30");
    EXPECT_EQ(three->mImgModel->GetSprite().mPath, RefHero::GetRef(3)->IconPath());

    HeroItemView* four = Card(win, 4);
    ASSERT_NE(four, nullptr);
    EXPECT_TRUE(four->IsLocked());
    EXPECT_FALSE(four->mUnlocked->ActiveSelf());
    EXPECT_EQ(four->mImgLockedModel->GetSprite().mPath, RefHero::GetRef(4)->IconPath());
    EXPECT_EQ(four->mTxtLevel->GetText(), "LV 4");
}

TEST_F(HeroWindowTest, ReopeningRedrawsForTheNewBestHero) {
    Roster();
    HeroWindow* win = Open<HeroWindow>();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(Card(win, 2)->IsLocked());
    Click(win->mBtnClose.Get());
    EXPECT_FALSE(win->hasOpen);

    // The roster changes while the window is closed, so only the opening that follows can bring
    // the cards up to date.
    Roster().OnSuccessUpSummon(2, 0);
    win = Open<HeroWindow>();
    EXPECT_FALSE(Card(win, 2)->IsLocked());
    EXPECT_TRUE(Card(win, 3)->IsLocked());
}

TEST_F(HeroWindowTest, LevelsBeyondTheTableWrapOntoItsRows) {
    HeroItemView* view = Platform::GameObject::Create("Card")->AddComponent<HeroItemView>();
    Roster();
    RefPtr<RefHero> row = RefHero::GetRef(21);  // a 20-row table: the row of level 1
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->HeroLevel, 21);
    // Level 21 wraps as (21 - 1) % 20 + 1 = 1, yet the row keeps 21 as its HeroLevel. The view
    // gets a raw pointer, and the local RefPtr keeps the row alive meanwhile.
    view->SetData(row.get());
    EXPECT_FALSE(view->IsLocked());  // no locked face on this bare card
    view->SetData(nullptr);          // a missing row: an empty card, no crash
}

}  // namespace
}  // namespace Pylon

/*
 * Opens the next-world offer with a cost and a flag saying whether it can be afforded, then clicks
 * or taps and counts the unlocks that reach the factory provider. CountingFactory is registered
 * with FactoryMgr in place of a real provider, so pressing the enter button ends in a counter and
 * not in a world change. OpenOffer must run before the button is used, as it sets both the cost
 * text and whether the button reacts.
 */
#include <gtest/gtest.h>

#include "economy/IModeFacory.h"
#include "platform/ui/Text.h"
#include "support/WindowWorld.h"
#include "ui/hud/NewWorldWindow.h"

namespace PylonTest {
namespace {

using Tandem::NewWorldWindow;

// A factory provider that counts the unlocks asked of it.
class CountingFactory : public Tandem::IModeFacory {
public:
    int32_t CurFacID() const override { return 1; }
    void UnlockCurWorld() override { ++mUnlocks; }
    int mUnlocks = 0;
};

class NewWorldWindowTest : public WindowWorld {
protected:
    NewWorldWindowTest() { setup = WindowWorldSetup::ShopSpin(); }

    void SetUp() override {
        WindowWorld::SetUp();
        Tandem::FactoryMgr::Instance().RegFactory(&mFactory);
    }
    // The registered pointer refers to a member of this fixture, so it is withdrawn before the
    // fixture is destroyed.
    void TearDown() override {
        Tandem::FactoryMgr::Instance().RegFactory(nullptr);
        WindowWorld::TearDown();
    }
    NewWorldWindow* OpenOffer(bool canUnlock, double cost) {
        NewWorldWindow* win = NewWorldWindow::Instance();
        EXPECT_NE(win, nullptr);
        if (!win) return nullptr;
        win->OpenWindow(canUnlock, cost);
        // Gives the window time to finish opening before a test clicks or taps.
        RunFor(0.35f);
        return win;
    }
    CountingFactory mFactory;
};

TEST_F(NewWorldWindowTest, AnAffordableWorldIsEnteredAndTheWindowStays) {
    NewWorldWindow* win = OpenOffer(true, 12345);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->hasOpen);
    EXPECT_EQ(win->mTextInfo->GetText(), "COMPLETE World\nTO ENTER\nNext World!");
    EXPECT_EQ(win->mTextCost->GetText(), "12.3K");
    EXPECT_TRUE(win->mBtnEnter->Interactable());
    Click(win->mBtnEnter.Get());
    EXPECT_EQ(mFactory.mUnlocks, 1);
    EXPECT_TRUE(win->hasOpen);
}

TEST_F(NewWorldWindowTest, AWorldOutOfReachCannotBeEntered) {
    NewWorldWindow* win = OpenOffer(false, 2e6);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->mTextCost->GetText(), "2M");
    EXPECT_FALSE(win->mBtnEnter->Interactable());
    // The click is sent although the button is not interactable; the count staying at 0 shows that
    // the button itself refuses it.
    Click(win->mBtnEnter.Get());
    EXPECT_EQ(mFactory.mUnlocks, 0);

    // Opened again when it can be afforded, the button works.
    Mgr().CloseWindow<NewWorldWindow>();
    RunFor(0.35f);
    win = OpenOffer(true, 2e6);
    Click(win->mBtnEnter.Get());
    EXPECT_EQ(mFactory.mUnlocks, 1);
}

TEST_F(NewWorldWindowTest, ATapBesideTheCardClosesIt) {
    NewWorldWindow* win = OpenOffer(true, 10);
    ASSERT_NE(win, nullptr);
    // A point in the screen's corner, outside the card. The close takes a moment, hence the wait
    // before hasOpen is read.
    Tap({20, 20});
    Frames(1);
    RunFor(0.35f);
    EXPECT_FALSE(win->hasOpen);
    EXPECT_EQ(mFactory.mUnlocks, 0);
}

}  // namespace
}  // namespace PylonTest

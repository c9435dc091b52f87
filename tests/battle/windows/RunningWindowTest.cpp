/*
 * Opens the window during a fight and checks that its level and coin texts keep the values they
 * had at opening.
 */
#include <gtest/gtest.h>

#include "battle/windows/RunningWindow.h"
#include "platform/ui/Text.h"
#include "support/WindowWorld.h"

namespace Pylon {
namespace {

class RunningWindowTest : public PylonTest::WindowWorld {
protected:
    RunningWindowTest() { setup = PylonTest::WindowWorldSetup::Fight(); }
};

TEST_F(RunningWindowTest, ShowsLevelAndCoinsOfTheFightsStartOnly) {
    Roster().UpMainLevel();
    SetCoins(1234);
    RunningWindow* win = Open<RunningWindow>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->mTxtLevel->GetText(), "LEVEL 2");
    EXPECT_EQ(win->mTxtCoin->GetText(), "1.23K");
    // The balance is now 6234, but the open window must still show 1234 as 1.23K.
    Tandem::CoinMgr::Instance()->AddCoin(5000);
    RunFor(0.5f);
    EXPECT_EQ(win->mTxtCoin->GetText(), "1.23K");
}

}  // namespace
}  // namespace Pylon

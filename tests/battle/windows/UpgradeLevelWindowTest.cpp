/*
 * Checks when the level-up window opens: six main level rises bring it up with the old and new
 * summon levels and their models, while a single rise leaves it closed. The fixture registers
 * plain objects as the show models, so both model views have something to load.
 */
#include <gtest/gtest.h>

#include "battle/roster/RefHero.h"
#include "battle/windows/UpgradeLevelWindow.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "support/WindowWorld.h"
#include "ui/base/ModelShowView.h"

namespace Pylon {
namespace {

class UpgradeLevelWindowTest : public PylonTest::WindowWorld {
protected:
    // gtest runs the constructor before SetUp, so the choice is in place when the base SetUp runs.
    UpgradeLevelWindowTest() { setup = PylonTest::WindowWorldSetup::Fight(); }

    void SetUp() override {
        WindowWorld::SetUp();
        // The show models of the small hero table.
        for (int level = 1; level <= 20; ++level) {
            Platform::Templates::Register("Pylon/Hero/S" + std::to_string(level),
                                          [](Platform::Transform* parent) {
                                              return Platform::GameObject::Create("Show", parent);
                                          });
        }
    }
};

TEST_F(UpgradeLevelWindowTest, BossLevelRiseShowsTheOldAndTheNewSummonLevel) {
    for (int i = 0; i < 6; ++i) Roster().UpMainLevel();  // 6 -> 7
    RunFor(0.35f);
    UpgradeLevelWindow* win = UpgradeLevelWindow::Instance();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->hasOpen);
    EXPECT_EQ(win->mTxtCurLevel->GetText(), "LEVEL 1");
    EXPECT_EQ(win->mTxtNextLevel->GetText(), "LEVEL 2");
    ASSERT_NE(win->mModelCur->mModel.Get(), nullptr);
    // The clone is named after the last part of its template path, not after the "Show" object
    // built above.
    EXPECT_EQ(win->mModelCur->mModel->Name(), "S1(Clone)");
    EXPECT_EQ(win->mModelNext->mModel->Name(), "S2(Clone)");

    Click(win->mBtnOK.Get());
    EXPECT_FALSE(win->hasOpen);
    EXPECT_EQ(win->mModelCur->mModel.Get(), nullptr);  // back in the pool
    EXPECT_EQ(win->mModelNext->mModel.Get(), nullptr);
}

TEST_F(UpgradeLevelWindowTest, OrdinaryLevelRiseOpensNothing) {
    // Goes from 1 to 2 only, short of the step to 7 used above.
    Roster().UpMainLevel();
    EXPECT_FALSE(Mgr().IsOpen("UpgradeLevelWindow"));
}

}  // namespace
}  // namespace Pylon

#include <gtest/gtest.h>

#include <filesystem>

#include "battle/GameLaunch.h"
#include "battle/GameSetup.h"
#include "battle/roster/FactoryDataMgr.h"
#include "content/Content.h"
#include "content/GameScene.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryMgr.h"
#include "meta/ads/NoAdMgr.h"
#include "meta/rate/RateMgr.h"
#include "meta/tips/TipMgr.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/services/AdService.h"
#include "presentation/DebugMgr.h"
#include "support/BattleTables.h"
#include "support/GameWorld.h"
#include "support/TipTestSupport.h"
#include "ui/hud/CoinWindow.h"
#include "ui/tips/TipBtnPanel.h"
#include "ui/tips/TipBtnView.h"

namespace PylonTest {
namespace {

// The game's own launcher with tips switched on at start, as a feature switch would.
class TipGameLaunch : public Pylon::GameLaunch {
protected:
    void OnPreInit() override {
        GameLaunch::OnPreInit();
        mEnableTip = true;
    }
};

// The whole game started in this process with tips on: the shipped tables and templates, the
// game scene, the launcher's start-up.
class TipGameLaunchTest : public GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        BuildGame();
        StartGame<TipGameLaunch>(200);
    }
};

TEST_F(TipGameLaunchTest, TheGameStartsWithTipsAndTheirButtonsOnTheCoinHud) {
    ASSERT_TRUE(mLaunch->inited);
    for (const auto& line : log->Lines()) {
        if (line.level == Platform::LogLevel::Error) ADD_FAILURE() << line.text;
    }
    Tandem::TipMgr* tips = Tandem::TipMgr::Instance();
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(tips->tipGuide.infoList.empty());

    Tandem::CoinWindow* hud = Tandem::CoinWindow::Instance();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->hasOpen);
    Platform::Transform* column = hud->transform().Find("TipBtns");
    ASSERT_NE(column, nullptr);
    auto* panel = column->gameObject().GetComponent<Tandem::TipBtnPanel>();
    ASSERT_NE(panel, nullptr);

    // The debug command draws a cash gift and a chest; the chest reads the current factory,
    // which the roster answers when tips are on.
    log->Clear();
    ASSERT_TRUE(Tandem::DebugMgr::Instance()->RunMenu("Gift-E"));
    EXPECT_EQ(log->Count("", Platform::LogLevel::Error), 0);
    ASSERT_TRUE(panel->Views()[0]->isShow);
    ASSERT_TRUE(panel->Views()[1]->isShow);
    EXPECT_EQ(tips->tipGift.curShowCount, 2);
    EXPECT_EQ(Tandem::FactoryMgr::Instance().CurFacID(), Pylon::FactoryDataMgr::kFactoryID);

    // The guide timer runs with the game's frames.
    const float before = tips->tipGuide.mGuideCountDown->CurTime();
    Frames(60);
    EXPECT_GT(tips->tipGuide.mGuideCountDown->CurTime(), before);
}

}  // namespace
}  // namespace PylonTest

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/WallClock.h"
#include "platform/ui/Text.h"
#include "support/WindowWorld.h"
#include "ui/fly/FlyRewardWindow.h"
#include "ui/hud/CoinWindow.h"
#include "ui/hud/ProfitBtn.h"

namespace PylonTest {
namespace {

using Tandem::DataMgr;
using Tandem::FlyRewardType;
using Tandem::ProfitBtn;

// The profit button where it lives, on the coin HUD, with the data manager's profit buff
// counted on a pinned wall clock.
class ProfitBtnTest : public WindowWorld {
protected:
    ProfitBtnTest() { setup = WindowWorldSetup::Fly(); }

    void SetUp() override {
        WindowWorld::SetUp();
        Platform::WallClock::SetFixed(6.4e10);
    }

    // Opens the HUD and gives its views their first frame.
    ProfitBtn* OpenHud() {
        Mgr().OpenWindow<Tandem::CoinWindow>();
        Frames(1);
        Platform::Transform* found =
            Tandem::CoinWindow::Instance()->gameObject().transform().Find("BtnProfit");
        return found ? found->gameObject().GetComponent<ProfitBtn>() : nullptr;
    }
    static bool Shown(const Platform::Component* c) { return c && c->gameObject().ActiveSelf(); }
    static bool Shown(const Platform::GameObject* go) { return go && go->ActiveSelf(); }

    // Seconds of wall clock with the data manager's update (its buff check) every frame.
    void RunClock(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            Platform::WallClock::Advance(1.0);
            for (int f = 0; f < 60; ++f) {
                Frames(1);
                DataMgr::Instance()->LogicUpdate();
            }
        }
    }
};

// Offered while no buff runs; while one runs the button shows it with its time left (a buff
// bought for a video used to leave no trace on the screen); offered again at its end.
TEST_F(ProfitBtnTest, OfferedWhileNoProfitBuffRunsAndCountingDownWhileOneDoes) {
    ProfitBtn* btn = OpenHud();
    ASSERT_NE(btn, nullptr);
    EXPECT_TRUE(Shown(btn));
    EXPECT_TRUE(btn->btnMain->Interactable());
    EXPECT_TRUE(Shown(btn->goAdBadge.Get()));
    EXPECT_FALSE(Shown(btn->txtDesc.Get()));
    EXPECT_FALSE(Shown(btn->txtLeftTime.Get()));

    DataMgr::Instance()->OpenProfitBuff(-1);
    EXPECT_TRUE(Shown(btn)) << "the buff's start is told at once";
    EXPECT_FALSE(Shown(btn->goAdBadge.Get())) << "no video to watch for it now";
    ASSERT_TRUE(Shown(btn->txtLeftTime.Get()));
    EXPECT_EQ(btn->txtLeftTime->GetText(), "01:00");
    RunClock(15);
    EXPECT_EQ(btn->txtLeftTime->GetText(), "00:45");
    log->Clear();
    Click(btn->btnMain.Get());
    EXPECT_FALSE(Mgr().IsOpen("FlyRewardWindow")) << "a running buff is not sold again";
    EXPECT_TRUE(log->Contains("Buff Is In Effect!"));
    RunClock(44);
    EXPECT_EQ(btn->txtLeftTime->GetText(), "00:01");
    RunClock(2);
    EXPECT_FALSE(DataMgr::Instance()->ProfitOpen());
    EXPECT_TRUE(Shown(btn)) << "and so is its end";
    EXPECT_TRUE(btn->btnMain->Interactable());
    EXPECT_TRUE(Shown(btn->goAdBadge.Get()));
    EXPECT_FALSE(Shown(btn->txtLeftTime.Get()));
}

TEST_F(ProfitBtnTest, ABuffFromAnEarlierRunShowsFromTheStart) {
    DataMgr::Instance()->OpenProfitBuff(300);
    ProfitBtn* btn = OpenHud();
    ASSERT_NE(btn, nullptr);
    EXPECT_TRUE(Shown(btn));
    ASSERT_TRUE(Shown(btn->txtLeftTime.Get()));
    EXPECT_EQ(btn->txtLeftTime->GetText(), "05:00");
}

// The time left is written again only when its second changes, yet a text changed from
// outside in between is put right at the next frame.
TEST_F(ProfitBtnTest, TheTimeLeftFollowsEachSecondAndAnOutsideChangeOfItsText) {
    ProfitBtn* btn = OpenHud();
    ASSERT_NE(btn, nullptr);
    DataMgr::Instance()->OpenProfitBuff(-1);
    ASSERT_TRUE(Shown(btn->txtLeftTime.Get()));
    RunClock(1);
    EXPECT_EQ(btn->txtLeftTime->GetText(), "00:59");
    btn->txtLeftTime->SetText("stale");
    Frames(1);
    EXPECT_EQ(btn->txtLeftTime->GetText(), "00:59");
    RunClock(1);
    EXPECT_EQ(btn->txtLeftTime->GetText(), "00:58");
}

// Without flying rewards there is no offer; a buff bought in the shop still shows.
TEST_F(ProfitBtnTest, WithoutFlyingRewardsThereIsNoOffer) {
    flyFlags->mEnableFly = false;
    ProfitBtn* btn = OpenHud();
    ASSERT_NE(btn, nullptr);
    EXPECT_FALSE(Shown(btn));
    DataMgr::Instance()->OpenProfitBuff(1);
    EXPECT_TRUE(Shown(btn));
    RunClock(2);
    EXPECT_FALSE(Shown(btn));
}

TEST_F(ProfitBtnTest, AClickOffersTheProfitReward) {
    ProfitBtn* btn = OpenHud();
    ASSERT_NE(btn, nullptr);
    RunFor(0.3f);
    Click(btn->btnMain.Get());
    ASSERT_TRUE(Mgr().IsOpen("FlyRewardWindow"));
    EXPECT_EQ(Tandem::FlyRewardWindow::Instance()->curRewardType, FlyRewardType::Profit);
    EXPECT_EQ(Tandem::FlyRewardWindow::Instance()->txtDesc->GetText(), "PROFIT X2 FOR 60 SEC!");
}

}  // namespace
}  // namespace PylonTest

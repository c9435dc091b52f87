/*
 * Follows the flying reward from the timer that launches it to the tap or timeout that ends it,
 * and the fly buttons that keep a declined reward on offer. FlyMgr holds the timer and the offers
 * and sends messages; the view and buttons hosted by FlyWrapperWindow react to them while that
 * window is open. Tests drive time with RunFor and place their checks just before and just after a
 * limit, so changed durations in the view or manager call for changed steps here. Positions come
 * in two scales, path units and local positions, with FixedPos converting between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Send.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "support/WindowWorld.h"
#include "ui/fly/FlyBtnView.h"
#include "ui/fly/FlyRewardView.h"
#include "ui/fly/FlyRewardWindow.h"
#include "ui/fly/FlyWrapperWindow.h"

namespace PylonTest {
namespace {

using Platform::Vector3;
using Tandem::DataMgr;
using Tandem::FlyBtnView;
using Tandem::FlyMgr;
using Tandem::FlyRewardType;
using Tandem::FlyRewardView;
using Tandem::FlyRewardWindow;
using Tandem::FlyWrapperWindow;

// The flying-reward host open over the fly manager, as the launcher leaves it at start-up.
class FlyRewardViewTest : public WindowWorld {
protected:
    // Chosen in the constructor so that it is in place before WindowWorld::SetUp runs.
    FlyRewardViewTest() { setup = WindowWorldSetup::Fly(); }

    void SetUp() override {
        WindowWorld::SetUp();
        Mgr().OpenWindow<FlyWrapperWindow>();
        Frames(1);
        // A plain pointer into the host window, so it dies with the scene. The last test clears
        // the scene and does not touch it afterwards.
        view = FlyWrapperWindow::Instance()->flyRewardProxy.Get();
        ASSERT_NE(view, nullptr);
    }

    Vector3 Local() const { return view->transform().LocalPosition(); }

    // Returns null when no button carries the kind, so callers that cannot rely on the layout
    // check first.
    FlyBtnView* FlyBtn(FlyRewardType type) {
        for (const auto& handle : FlyWrapperWindow::Instance()->mFlyBtnViews) {
            if (handle && handle->mFlyRewardType == type) return handle.Get();
        }
        return nullptr;
    }

    // The names of the model children shown.
    std::vector<std::string> ShownModels() const {
        std::vector<std::string> names;
        for (const auto& child : view->rewardModelList) {
            if (child && child->gameObject().ActiveSelf())
                names.push_back(child->gameObject().Name());
        }
        return names;
    }

    FlyRewardView* view = nullptr;
};

TEST_F(FlyRewardViewTest, TheHostTakesNoInputAndStartsWithNothingShown) {
    EXPECT_TRUE(Mgr().IsOpen("FlyWrapperWindow"));
    EXPECT_FALSE(Mgr().mBlockCtrl());
    EXPECT_FALSE(view->IsShown());
    EXPECT_EQ(view->rewardModelList.size(), 5u);
    EXPECT_EQ(FlyWrapperWindow::Instance()->mFlyBtnViews.size(), 5u);
    // Buttons exist for all kinds from the start and are merely inactive; an offer switches its
    // button on and does not create one.
    for (FlyRewardType type : FlyMgr::kAllTypes) {
        ASSERT_NE(FlyBtn(type), nullptr) << FlyMgr::TypeName(type);
        EXPECT_FALSE(FlyBtn(type)->gameObject().ActiveSelf());
    }
}

TEST_F(FlyRewardViewTest, AMinuteOfPlayBringsTheObjectInShowingItsKind) {
    // 59.9 s is just short of the minute and 0.2 s more is just past it, which pins the launch to
    // 60 s without depending on the exact frame.
    RunFor(59.9f);
    EXPECT_FALSE(view->IsShown());
    RunFor(0.2f);
    ASSERT_TRUE(view->IsShown());
    EXPECT_TRUE(fly->IsShowFly);
    EXPECT_EQ(log->Count("OnShowFlyReward"), 1);
    // Comparing the whole list also proves that no second model is left showing beside the chosen
    // one.
    EXPECT_EQ(ShownModels(),
              std::vector<std::string>{std::string(FlyMgr::TypeName(view->curRewardType))});
    EXPECT_NE(view->curRewardType, FlyRewardType::AutoCollect) << "not among the default kinds";

    // It enters from the right, off the 540-wide screen, to its hover point.
    EXPECT_GT(Local().x, 270.f);
    // Read now, since hover moves steer by repePos too and it may have changed by the time the
    // entry ends.
    const Vector3 target = view->FixedPos(false, view->repePos);
    RunFor(1.95f);
    EXPECT_NEAR(Local().x, target.x, 2.f);
    EXPECT_NEAR(Local().y, target.y, 2.f);
    // The centre must lie within 270 - 52 = 218 of the middle, which leaves 52 for the badge on
    // either side.
    EXPECT_LT(std::abs(Local().x), 270.f - 52.f) << "the whole badge on screen";
}

// Measured from OpenFly, the checks fall at 2.05 s, 6.05 s, 9.05 s and 13.05 s. The first hover
// move starts at about 2 s and the next at about 9 s, so dir is read right after each start and
// the position once the move is over.
TEST_F(FlyRewardViewTest, HoverMovesSwapSidesEverySevenSeconds) {
    fly->OpenFly();
    RunFor(2.05f);  // the entry has ended and the first hover move begun
    EXPECT_EQ(view->dir, -1);
    RunFor(4.f);  // that move has ended on the left
    EXPECT_LT(Local().x, 0.5f);
    // repePos is kept for the right side and dir mirrors its x, hence the minus here. The y is not
    // mirrored; it is scaled and then offset by kOrigin.y.
    EXPECT_NEAR(Local().x, view->repePos.x * -FlyRewardView::kUnitX, 0.5f);
    EXPECT_NEAR(Local().y, view->repePos.y * FlyRewardView::kUnitY + FlyRewardView::kOrigin.y,
                0.5f);
    RunFor(3.f);  // seven seconds after the first hover move: the next one, to the right
    EXPECT_EQ(view->dir, 1);
    RunFor(4.f);
    EXPECT_NEAR(Local().x, view->repePos.x * FlyRewardView::kUnitX, 0.5f);
}

TEST_F(FlyRewardViewTest, UntappedItFliesBackAfterThirtySecondsAndTheTimerRunsAgain) {
    fly->OpenFly();
    RunFor(29.95f);
    EXPECT_TRUE(view->IsShown());
    EXPECT_FALSE(view->isRecycle);
    RunFor(0.1f);
    EXPECT_TRUE(view->isRecycle);
    // Kept from the start of the exit, because the parking position below depends on the side the
    // object left by.
    const int exitDir = view->dir;
    RunFor(1.8f);
    EXPECT_TRUE(view->IsShown()) << "still on its way out";
    EXPECT_TRUE(fly->IsShowFly);
    RunFor(0.3f);
    EXPECT_FALSE(view->IsShown());
    EXPECT_FALSE(fly->IsShowFly);
    // Back at the entry point of the side it was on.
    EXPECT_NEAR(Local().x, view->spawnPos.x * static_cast<float>(exitDir) * FlyRewardView::kUnitX,
                0.5f);

    // Nothing moves any more, and a minute later the next one comes.
    const Vector3 parked = Local();
    RunFor(10.f);
    EXPECT_EQ(Local(), parked);
    RunFor(50.f);
    EXPECT_TRUE(view->IsShown());
    // One for the OpenFly call above and one for the timer, which started again after the exit.
    EXPECT_EQ(log->Count("OnShowFlyReward"), 2);
}

TEST_F(FlyRewardViewTest, WithNoKindToOfferNothingShowsAndTheTimerRunsAgain) {
    DataMgr* data = DataMgr::Instance();
    // The list is cut down to three kinds, and all three are then set running. A kind already
    // running is not offered, so the view has nothing to choose from when OpenFly calls it.
    data->FlyRewardTypes = {FlyRewardType::Boost, FlyRewardType::Profit,
                            FlyRewardType::AutoCollect};
    data->OpenBoost();
    data->OpenProfitBuff(-1);
    fly->OpenAutoCollect();
    fly->OpenFly();
    Frames(1);
    EXPECT_FALSE(view->IsShown());
    EXPECT_FALSE(fly->IsShowFly) << "a flying object that never came must not stop the next";
    EXPECT_TRUE(ShownModels().empty());
}

TEST_F(FlyRewardViewTest, ATapOpensTheRewardWindowForTheKindShown) {
    fly->OpenFly();
    RunFor(3.f);
    // Copied before the click, which hides the view; the window must get the kind the player saw.
    const FlyRewardType shown = view->curRewardType;
    Click(view->btnReward.Get());
    EXPECT_FALSE(view->IsShown());
    EXPECT_FALSE(fly->IsShowFly);
    EXPECT_TRUE(Mgr().IsOpen("FlyRewardWindow"));
    EXPECT_EQ(FlyRewardWindow::Instance()->curRewardType, shown);
}

TEST_F(FlyRewardViewTest, HoverTargetsNeverRepeatAndASingleTargetDoesNotHang) {
    // A fixed seed makes a failure repeatable.
    Platform::Random::InitState(7);
    for (int i = 0; i < 50; ++i) {
        const Vector3 before = view->repePos;
        view->RandomPos();
        EXPECT_NE(view->repePos, before);
        EXPECT_NE(std::find(view->posList.begin(), view->posList.end(), view->repePos),
                  view->posList.end());
    }
    // Both entries equal the current target, so drawing until a different one turns up would never
    // end. RandomPos has to return and keep the target it has.
    view->posList = {view->repePos, view->repePos};
    const Vector3 before = view->repePos;
    view->RandomPos();
    EXPECT_EQ(view->repePos, before);
}

TEST_F(FlyRewardViewTest, MovePathsRunAboveTheStartWobblingUpAndDownToTheEnd) {
    const Vector3 start{2, 3, 0};
    const Vector3 end{-2, 0, 0};
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Platform::Random::InitState(seed);
        const std::vector<Vector3> path = view->GetMovePath(start, end, 5);
        ASSERT_EQ(path.size(), 5u);
        // The path comes in local positions; FixedPos(true, ...) turns a point back into units so
        // that it can be compared with start.
        const Vector3 first = view->FixedPos(true, path.front());
        EXPECT_NEAR(first.x, 2.f, 1e-4f);
        EXPECT_NEAR(first.y, 3.6f, 1e-4f);
        EXPECT_EQ(path.back(), view->FixedPos(false, end));
        for (int i = 1; i < 4; ++i) {
            const Vector3 p = view->FixedPos(true, path[static_cast<size_t>(i)]);
            EXPECT_NEAR(p.x, 2.f - 0.8f * static_cast<float>(i), 1e-4f);
            const float wobble = p.y - 3.6f;
            if (i % 2 == 1) {
                EXPECT_GE(wobble, 0.05f - 1e-4f);
                EXPECT_LE(wobble, 0.15f + 1e-4f);
            } else {
                EXPECT_GE(wobble, -0.15f - 1e-4f);
                EXPECT_LE(wobble, -0.05f + 1e-4f);
            }
            EXPECT_EQ(p.z, 0.f);
        }
    }
}

// False turns units into a local position, true turns it back. Only y gets the origin's offset,
// and z passes through unscaled.
TEST_F(FlyRewardViewTest, FixedPosGoesBothWays) {
    const Vector3 p{4, -3, 0.5f};
    const Vector3 placed = view->FixedPos(false, p);
    EXPECT_EQ(placed, Vector3(4 * FlyRewardView::kUnitX,
                              -3 * FlyRewardView::kUnitY + FlyRewardView::kOrigin.y, 0.5f));
    EXPECT_EQ(view->FixedPos(true, placed), p);
}

TEST_F(FlyRewardViewTest, ADeclinedRewardWaitsAsAFlyButtonWithItsTimeLeft) {
    FlyRewardWindow* win = FlyRewardWindow::Instance();
    ASSERT_NE(win, nullptr);
    // Opened directly, so the offer below comes from declining the window and needs no flying
    // object first.
    win->OpenWindow(FlyRewardType::Boost);
    RunFor(0.5f);
    Click(win->btnClose.Get());
    EXPECT_FALSE(Mgr().IsOpen("FlyRewardWindow"));

    FlyBtnView* boost = FlyBtn(FlyRewardType::Boost);
    ASSERT_TRUE(boost->gameObject().ActiveSelf());
    const Tandem::FlyBtnLogic& offer = fly->GetFlyBtnLogic(FlyRewardType::Boost);
    EXPECT_GT(offer.mFlyBtnLeftTime(), 14.9f);
    // The time is rounded down: an offer of 15 s shows 14 as soon as one frame has passed.
    EXPECT_EQ(boost->txtLeftTime->GetText(), "00:14") << "one frame has passed since the close";
    RunFor(5.f);
    EXPECT_EQ(boost->txtLeftTime->GetText(), "00:09");
    for (FlyRewardType other : {FlyRewardType::AddHero, FlyRewardType::Coin}) {
        EXPECT_FALSE(FlyBtn(other)->gameObject().ActiveSelf());
    }

    // Its tap offers the same reward again; declining again keeps the running offer.
    Click(boost->btnMain.Get());
    ASSERT_TRUE(Mgr().IsOpen("FlyRewardWindow"));
    EXPECT_EQ(win->curRewardType, FlyRewardType::Boost);
    RunFor(0.5f);
    Click(win->btnClose.Get());
    EXPECT_TRUE(boost->gameObject().ActiveSelf());
    // The second decline came about 5.5 s into the offer. Had it started a new 15 s, the button
    // would still be showing after these 9.5 s.
    RunFor(9.5f);
    EXPECT_FALSE(boost->gameObject().ActiveSelf()) << "gone after 15 s in all";
}

TEST_F(FlyRewardViewTest, AClosedHostHearsNothing) {
    Mgr().CloseWindow<FlyWrapperWindow>();
    RunFor(0.5f);
    fly->OpenFly();
    // The offer opens in the manager although no button is listening. That stored state lets the
    // reopened host show the button without a new message.
    fly->OpenFlyBtn(FlyRewardType::Coin);
    Frames(1);
    EXPECT_FALSE(view->IsShown());
    EXPECT_EQ(log->Count("OnShowFlyReward"), 0);
    EXPECT_FALSE(FlyBtn(FlyRewardType::Coin)->gameObject().ActiveSelf());

    // Opened again, it shows an offer that opened meanwhile.
    Mgr().OpenWindow<FlyWrapperWindow>();
    Frames(1);
    EXPECT_TRUE(FlyBtn(FlyRewardType::Coin)->gameObject().ActiveSelf());
}

TEST_F(FlyRewardViewTest, AHostGoneWithItsSceneLeavesNoRegistrationBehind) {
    using Tandem::SendType;
    Tandem::BaseSend& send = Tandem::BaseSend::Instance();
    Mgr().CloseWindow<FlyWrapperWindow>();
    RunFor(0.5f);
    // Taken with the host closed, so the two counts hold just the registrations that do not belong
    // to it. Clearing the scene must bring them back to exactly these numbers.
    const size_t rewardBefore = send.CallbackCount(SendType::ShowFlyReward);
    const size_t btnBefore = send.CallbackCount(SendType::ShowFlyBtn);
    Mgr().OpenWindow<FlyWrapperWindow>();
    Frames(1);
    ASSERT_GT(send.CallbackCount(SendType::ShowFlyReward), rewardBefore);
    ASSERT_GT(send.CallbackCount(SendType::ShowFlyBtn), btnBefore);

    Platform::Scene::Active().Clear();  // the views go while open, without a close
    EXPECT_EQ(send.CallbackCount(SendType::ShowFlyReward), rewardBefore);
    EXPECT_EQ(send.CallbackCount(SendType::ShowFlyBtn), btnBefore);
    Tandem::Send::SendMsg(SendType::ShowFlyReward);  // reaches no dead view
    Tandem::Send::SendMsg(SendType::ShowFlyBtn, FlyRewardType::Coin, true);
}

}  // namespace
}  // namespace PylonTest

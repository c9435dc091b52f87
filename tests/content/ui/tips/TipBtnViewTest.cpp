/*
 * Sends tips to the button column of the coin HUD and checks how the buttons take, show, hand over
 * and return them. A tip arrives through the ShowTip message, takes a free button, and leaves it
 * by a tap, which passes it to a window, or by Close, which returns it to its part. The parts'
 * curShowCount is the thread through these tests: an offer raises it, and one recycle must lower
 * it again, whoever holds the tip at the time. Later tests cover the layout of the column, which
 * is brought up to date as frames run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/ui/TipBtnPanelTemplate.h"
#include "core/Send.h"
#include "meta/tips/TipGiftInfo.h"
#include "meta/tips/TipGuideInfo.h"
#include "meta/tips/TipNewsInfo.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "support/WindowWorld.h"
#include "ui/hud/CoinWindow.h"
#include "ui/tips/TipBtnPanel.h"
#include "ui/tips/TipBtnView.h"
#include "ui/tips/TipGiftWindow.h"
#include "ui/tips/TipGoldItemWindow.h"
#include "ui/tips/TipGuideWindow.h"
#include "ui/tips/TipNewsWindow.h"

namespace PylonTest {
namespace {

using Tandem::TipBtnPanel;
using Tandem::TipBtnView;

// The tip buttons of the coin HUD, as the game builds it, receiving ShowTip.
class TipBtnViewTest : public WindowWorld {
protected:
    TipBtnViewTest() { setup = WindowWorldSetup::Tips(); }

    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use mPanel and
    // its views without checking them again.
    void SetUp() override {
        WindowWorld::SetUp();
        Tandem::CoinWindow::OpenWindow();
        Tandem::CoinWindow* hud = Tandem::CoinWindow::Instance();
        ASSERT_NE(hud, nullptr);
        Platform::Transform* panel = hud->transform().Find("TipBtns");
        ASSERT_NE(panel, nullptr);
        mPanel = panel->gameObject().GetComponent<TipBtnPanel>();
        ASSERT_NE(mPanel, nullptr);
        ASSERT_EQ(mPanel->Views().size(),
                  static_cast<size_t>(Pylon::TipBtnPanelTemplate::kButtons));
    }

    // The index names a fixed button object, not its place in the column; places change as buttons
    // are shown again or reordered.
    TipBtnView& View(size_t i) const { return *mPanel->Views()[i]; }
    static void Announce(Tandem::TipInfo* tip) {
        Tandem::Send::SendMsg(Tandem::SendType::ShowTip, tip);
    }
    // A tap on a tip button's centre.
    void TapView(const TipBtnView& view) {
        ASSERT_NE(view.btnTip.Get(), nullptr);
        Frames(1);  // the panel lays the buttons out
        Platform::Vector3 c = view.btnTip->GetComponent<Platform::RectTransform>()->WorldCenter();
        Tap({c.x, c.y});
        Frames(1);
    }
    // Open windows come back in the order of this list, so a test can compare the whole result and
    // also notice a window that should not be open.
    std::vector<std::string> OpenTipWindows() const {
        std::vector<std::string> open;
        for (const char* name :
             {"TipGuideWindow", "TipNewsWindow", "TipGiftWindow", "TipGoldItemWindow"}) {
            if (Mgr().IsOpen(name)) open.emplace_back(name);
        }
        return open;
    }

    TipBtnPanel* mPanel = nullptr;
};

TEST_F(TipBtnViewTest, TheButtonsStartHiddenAndADrawnTipAppearsWithItsPicture) {
    for (const auto& view : mPanel->Views()) {
        EXPECT_FALSE(view->isShow);
        EXPECT_FALSE(view->go->ActiveSelf());
    }
    mTips->tipGift.RandomGift();  // the first cash gift always comes
    const TipBtnView& view = View(0);
    EXPECT_TRUE(view.isShow);
    EXPECT_EQ(view.tipInfo, Gift(0));
    EXPECT_TRUE(view.go->ActiveInHierarchy());
    EXPECT_EQ(view.imgIcon->GetSprite().mPath, "RefTextures/GiftIcon1");
    // Moving the new button behind its siblings puts it at the end of the column, as the layout
    // follows sibling order.
    EXPECT_EQ(view.go->transform().GetSiblingIndex(),
              view.go->transform().Parent()->ChildCount() - 1)
        << "moved last";
}

TEST_F(TipBtnViewTest, ATapOpensTheWindowOfTheTipsKindAndHandsTheTipOver) {
    // The offers are functions so that each is made in its own pass of the loop; made in the
    // table, four tips would be on offer at once. The counters are pointers because they are read
    // again after the tap and after the close. Both gift windows share one counter, since cash
    // gifts and chests come from the same part.
    const struct {
        const char* window;
        std::function<Tandem::TipInfo*()> offer;
        int* count;
    } cases[] = {
        {"TipGiftWindow", [this] { return Offer(Gift(0)); }, &mTips->tipGift.curShowCount},
        {"TipGoldItemWindow", [this] { return Offer(Gift(2)); }, &mTips->tipGift.curShowCount},
        {"TipNewsWindow", [this] { return Offer(News(0)); }, &mTips->tipNews.curShowCount},
        {"TipGuideWindow", [this] { return Offer(Guide(2)); }, &mTips->tipGuide.curShowCount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        Tandem::TipInfo* tip = c.offer();
        Announce(tip);
        // Button 0 is free again in every pass, because the tap of the previous pass emptied it.
        TipBtnView& view = View(0);
        ASSERT_EQ(view.tipInfo, tip);
        TapView(view);
        EXPECT_EQ(OpenTipWindows(), std::vector<std::string>{c.window});
        EXPECT_EQ(view.tipInfo, nullptr);
        EXPECT_FALSE(view.isShow);
        EXPECT_FALSE(view.go->ActiveSelf());
        EXPECT_EQ(*c.count, 1) << "the tap does not recycle: the window owns the tip";
        Mgr().CloseWindow(c.window);
        EXPECT_EQ(*c.count, 0) << "the window recycles it when it closes";
        // Lets the closed window finish and the column come back before the next tap, as the
        // column does not take taps under a popup.
        RunFor(0.5f);
    }
}

TEST_F(TipBtnViewTest, CloseRecyclesTheTipAndHidesTheButton) {
    mTips->tipGuide.RandomGuide();
    TipBtnView& view = View(0);
    ASSERT_TRUE(view.isShow);
    EXPECT_EQ(mTips->tipGuide.curShowCount, 1);
    view.Close();
    EXPECT_EQ(mTips->tipGuide.curShowCount, 0);
    EXPECT_EQ(view.tipInfo, nullptr);
    EXPECT_FALSE(view.isShow);
    EXPECT_FALSE(view.go->ActiveSelf());
    // A second Close must leave the counter at 0; lowering it again would upset the part's count
    // of tips on show.
    view.Close();  // nothing left to recycle
    EXPECT_EQ(mTips->tipGuide.curShowCount, 0);
    view.OnClick();  // a late click on an empty button opens nothing
    EXPECT_TRUE(OpenTipWindows().empty());
}

TEST_F(TipBtnViewTest, ShowingOverATipStillOnTheButtonSendsThatOfferBack) {
    TipBtnView& view = View(0);
    view.Show(Offer(Guide(0)));
    // The button gives the guide back before it keeps the gift, so the guide's counter falls from
    // 1 to 0.
    view.Show(Offer(Gift(0)));
    EXPECT_EQ(mTips->tipGuide.curShowCount, 0);
    EXPECT_EQ(view.tipInfo, Gift(0));
    // The second offer raises the counter to 2, and replacing the shown tip lowers it to 1.
    // Skipping the return because both tips are the same object would leave one offer open for
    // good.
    view.Show(Offer(Gift(0)));  // the same gift offered again: one offer stays
    EXPECT_EQ(mTips->tipGift.curShowCount, 1);
    view.Close();
    EXPECT_EQ(mTips->tipGift.curShowCount, 0);
}

TEST_F(TipBtnViewTest, ShownButtonsStackFromTheTopAndAFullColumnSendsTheTipBack) {
    // Two gifts and two guides fill the four buttons.
    mTips->tipGift.RandomGift();
    Announce(Offer(Gift(2)));
    mTips->tipGuide.RandomGuide();
    mTips->tipGuide.RandomGuide();
    Frames(1);
    std::vector<float> ys;
    for (const auto& view : mPanel->Views()) {
        ASSERT_TRUE(view->isShow);
        ys.push_back(view->go->GetComponent<Platform::RectTransform>()->AnchoredPosition().y);
    }
    EXPECT_EQ(ys, (std::vector<float>{0, -mPanel->mStep, -2 * mPanel->mStep, -3 * mPanel->mStep}));

    log->Clear();
    // The offer raises the news counter to 1 and the full panel takes it back to 0. Without that
    // return the news part would count a tip nobody can see.
    Announce(Offer(News(0)));  // a fifth tip
    EXPECT_EQ(mTips->tipNews.curShowCount, 0) << "sent back to its part";
    EXPECT_EQ(log->Count("no free tip button", Platform::LogLevel::Warning), 1);

    // The first button taken off: the others move up, and the next tip goes last.
    View(0).Close();
    Announce(Offer(News(1)));
    Frames(1);
    // The freed object, button 0, takes the new tip but stands last at -3 steps, while button 1
    // has moved up to 0.
    EXPECT_EQ(View(0).tipInfo, News(1));
    EXPECT_FLOAT_EQ(View(0).go->GetComponent<Platform::RectTransform>()->AnchoredPosition().y,
                    -3 * mPanel->mStep);
    EXPECT_FLOAT_EQ(View(1).go->GetComponent<Platform::RectTransform>()->AnchoredPosition().y, 0);
}

TEST_F(TipBtnViewTest, TheHudLetsATipReachItsWindowFromTheTimers) {
    // With no guide allowed, the gift is the tip expected on button 0 when the timers have run.
    mTips->tipGuide.maxShowCount = 0;
    Tips::Advance(*mTips, 120);  // the first cash gift
    ASSERT_TRUE(View(0).isShow);
    TapView(View(0));
    ASSERT_EQ(OpenTipWindows(), std::vector<std::string>{"TipGiftWindow"});
    const double before = Coins();
    // Read while the window is open, since the end of the video also closes it and returns the
    // gift.
    const double reward = Tandem::TipGiftWindow::Instance()->reward;
    ClickWhenShown(Tandem::TipGiftWindow::Instance()->btnAD.Get());
    ASSERT_TRUE(Platform::AdService::EndAd(true));
    EXPECT_DOUBLE_EQ(Coins(), before + 10 * reward);
    EXPECT_EQ(mTips->tipGift.curShowCount, 0);
}

TEST_F(TipBtnViewTest, TheColumnHidesAndIgnoresTapsWhileAPopupIsOpen) {
    mTips->tipGift.RandomGift();
    mTips->tipNews.RandomTip();
    Frames(1);
    // The panel hides its column through this group, so the buttons themselves stay active and
    // keep their tips while a popup is open.
    auto* group = mPanel->GetComponent<Platform::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    TapView(View(0));
    ASSERT_EQ(OpenTipWindows(), std::vector<std::string>{"TipGiftWindow"});
    Frames(1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->BlocksRaycasts());
    // The tap lands where the news button still stands; its tip must stay on it for the tap after
    // the close.
    TapView(View(1));  // the news button, under the gift window
    EXPECT_EQ(OpenTipWindows(), std::vector<std::string>{"TipGiftWindow"});
    EXPECT_TRUE(View(1).isShow);

    Mgr().CloseWindow<Tandem::TipGiftWindow>();
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    TapView(View(1));
    EXPECT_EQ(OpenTipWindows(), std::vector<std::string>{"TipNewsWindow"});
}

// The panel keeps what it found between frames: a reordered column, a button's rect taken
// off, or the group destroyed are all seen at the next frame.
TEST_F(TipBtnViewTest, TheColumnFollowsReorderedButtonsAndAReplacedGroup) {
    mTips->tipGift.RandomGift();
    mTips->tipNews.RandomTip();
    Frames(1);
    auto y = [](const TipBtnView& view) {
        return view.go->GetComponent<Platform::RectTransform>()->AnchoredPosition().y;
    };
    ASSERT_FLOAT_EQ(y(View(0)), 0);
    ASSERT_FLOAT_EQ(y(View(1)), -mPanel->mStep);

    // Button 0 now follows button 1 among the siblings, so the two swap places without any tip
    // being shown or closed.
    View(0).go->transform().SetAsLastSibling();
    Frames(1);
    EXPECT_FLOAT_EQ(y(View(1)), 0);
    EXPECT_FLOAT_EQ(y(View(0)), -mPanel->mStep);

    // A button without a rect takes no place in the column.
    Platform::Object::Destroy(View(1).go->GetComponent<Platform::RectTransform>());
    Frames(2);
    EXPECT_FLOAT_EQ(y(View(0)), 0);

    Platform::Object::Destroy(mPanel->GetComponent<Platform::CanvasGroup>());
    Frames(2);
    TapView(View(0));
    ASSERT_EQ(OpenTipWindows(), std::vector<std::string>{"TipGiftWindow"});
    Frames(1);
    // The group is fetched again because the earlier one was destroyed; the panel must have added
    // another before it could hide the column.
    auto* group = mPanel->GetComponent<Platform::CanvasGroup>();
    ASSERT_NE(group, nullptr) << "a new group";
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->Interactable());
}

// The column is laid out again only when it changed: a button moved from outside, by its
// anchored position or its transform, and a new step all count as changes.
TEST_F(TipBtnViewTest, AButtonMovedFromOutsideOrANewStepPutsTheColumnBackInOrder) {
    mTips->tipGift.RandomGift();
    mTips->tipNews.RandomTip();
    Frames(1);
    auto rect = [](const TipBtnView& view) {
        return view.go->GetComponent<Platform::RectTransform>();
    };
    ASSERT_FLOAT_EQ(rect(View(1))->AnchoredPosition().y, -mPanel->mStep);

    // Both coordinates are off, and the layout must restore x to 0 as well as y to the button's
    // place.
    rect(View(1))->SetAnchoredPosition({40, 300});
    Frames(1);
    EXPECT_EQ(rect(View(1))->AnchoredPosition(), Platform::Vector2(0, -mPanel->mStep));

    // This move bypasses SetAnchoredPosition, so a check that watched just that setter would miss
    // it.
    View(0).go->transform().SetLocalPosition({25, 25, 0});
    Frames(1);
    EXPECT_EQ(rect(View(0))->AnchoredPosition(), Platform::Vector2(0, 0));

    // Only the second button has to move: place 0 is at 0 for any step, place 1 goes to -50.
    mPanel->mStep = 50;
    Frames(1);
    EXPECT_FLOAT_EQ(rect(View(1))->AnchoredPosition().y, -50);
    EXPECT_FLOAT_EQ(rect(View(0))->AnchoredPosition().y, 0);
}

TEST_F(TipBtnViewTest, AShowTipWithoutATipIsReported) {
    // The message is sent without its argument, so the panel has to check for a missing tip before
    // it looks for a button.
    Tandem::Send::SendMsg(Tandem::SendType::ShowTip);
    EXPECT_EQ(log->Count("ShowTip without a tip", Platform::LogLevel::Error), 1);
    for (const auto& view : mPanel->Views()) EXPECT_FALSE(view->isShow);
}

}  // namespace
}  // namespace PylonTest

/*
 * Broadcasts LGFlashTxt events and checks the flash banner's response: which text it shows, when
 * it hides and where it lies on the screen. The fixture opens the window and keeps its instance in
 * win, and Send plays the part of the game code that starts or ends a flash. The window must be
 * open when an event goes out, since a closed one ignores it. Text and visibility are read
 * straight after the broadcast, so the banner has to react within the call.
 */
#include <gtest/gtest.h>

#include "content/ui/FlashTxtWindowTemplate.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameUiFixture.h"
#include "ui/hud/FlashTxtWindow.h"

namespace PylonTest {
namespace {

using Tandem::FlashTxtType;
using Tandem::FlashTxtWindow;
using Tandem::LGFlashTxt;

class FlashTxtWindowTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        Mgr().OpenWindow<FlashTxtWindow>();
        win = FlashTxtWindow::Instance();
        ASSERT_NE(win, nullptr);
    }
    static void Send(FlashTxtType type, bool show) {
        Tandem::EventManager::Broadcast(LGFlashTxt(type, show));
    }
    std::string Text() const { return win->mTxt->GetText(); }

    FlashTxtWindow* win = nullptr;
};

TEST_F(FlashTxtWindowTest, ShowsTheTextOfTheKindAndHidesOnTheEnd) {
    EXPECT_FALSE(win->IsBannerShown()) << "hidden until something flashes";
    Send(FlashTxtType::Intertitial, true);
    EXPECT_TRUE(win->IsBannerShown());
    EXPECT_EQ(Text(), Pylon::FlashTxtWindowTemplate::kIntertitialText);
    // The second kind replaces the first with no end in between. Shows are not counted: after two
    // shows a single end hides the banner.
    Send(FlashTxtType::SpeedUp, true);
    EXPECT_EQ(Text(), Pylon::FlashTxtWindowTemplate::kSpeedUpText);
    Send(FlashTxtType::SpeedUp, false);
    EXPECT_FALSE(win->IsBannerShown());
}

TEST_F(FlashTxtWindowTest, AKindWithoutTextLeavesTheBannerAsItWas) {
    Send(FlashTxtType::None, true);
    EXPECT_FALSE(win->IsBannerShown());
    Send(FlashTxtType::Intertitial, true);
    Send(FlashTxtType::None, true);
    EXPECT_TRUE(win->IsBannerShown());
    EXPECT_EQ(Text(), Pylon::FlashTxtWindowTemplate::kIntertitialText);
    // Any end hides it, whatever kind it names.
    Send(FlashTxtType::None, false);
    EXPECT_FALSE(win->IsBannerShown());
}

TEST_F(FlashTxtWindowTest, AClosedWindowHearsNothing) {
    Mgr().CloseWindow<FlashTxtWindow>();
    RunFor(0.5f);
    Send(FlashTxtType::Intertitial, true);
    EXPECT_EQ(Text(), "");
    Mgr().OpenWindow<FlashTxtWindow>();
    // The pointer from SetUp is still used after the close and reopen, so reopening has to bring
    // back the same instance.
    Send(FlashTxtType::Intertitial, true);
    EXPECT_TRUE(win->IsBannerShown());
}

// On the 540 x 960 portrait screen the banner lies inside the screen, below the top counters,
// with its text inside it, and takes no touches.
TEST_F(FlashTxtWindowTest, TheBannerFitsThePortraitScreenAndTakesNoTouches) {
    Send(FlashTxtType::Intertitial, true);
    RunFor(0.1f);
    auto* banner = win->mTxtParent->gameObject().GetComponent<Platform::RectTransform>();
    auto* text = win->mTxt->GetRectTransform();
    const Platform::Vector3 c = banner->WorldCenter();
    const Platform::Vector2 size = banner->SizeDelta();
    // The edges are the centre plus or minus half the size. With y growing upwards, the top edge
    // must stay under 960 - 200 = 760 and the bottom edge above the middle at 480.
    EXPECT_GE(c.x - size.x / 2, 0.f);
    EXPECT_LE(c.x + size.x / 2, 540.f);
    EXPECT_LT(c.y + size.y / 2, 960.f - 200.f) << "below the coin, level and fight counters";
    EXPECT_GT(c.y - size.y / 2, 480.f) << "in the upper half";
    EXPECT_LE(text->SizeDelta().x, size.x);
    EXPECT_GE(win->mTxt->FontSize(), 28.f);

    // The ray goes through the banner's centre, so a banner or text that took touches there would
    // appear in the list.
    EXPECT_TRUE(Platform::EventSystem::Get().RaycastAll({c.x, c.y}).empty())
        << "touches go through to the game";
    EXPECT_FALSE(Mgr().mBlockCtrl());
}

}  // namespace
}  // namespace PylonTest

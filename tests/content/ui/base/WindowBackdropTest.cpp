/*
 * Checks the two layers a window can be given behind its content, by opening a probe window and
 * tapping the middle of the screen. With closeOnEmpty a tap beside the content closes the window;
 * with mask it is swallowed and the window stays. The probe windows write their hook calls to a
 * shared log, which is cleared before it is read.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "support/GameUiFixture.h"
#include "support/ProbeWindows.h"
#include "ui/base/WindowInfo.h"
#include "ui/base/WindowMgr.h"

namespace PylonTest {
namespace {

using Tandem::WindowInfo;

// A window's click catcher and backdrop, as the game's templates build them around it.
class WindowBackdropTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        HookLog().clear();
    }
};

TEST_F(WindowBackdropTest, ClickOutsideClosesThroughTheWindowsCloseWindow) {
    RegisterProbe<AlphaWindow>([](WindowInfo& i) { i.closeOnEmpty = true; });
    Mgr().OpenWindow<AlphaWindow>();
    AlphaWindow* win = AlphaWindow::Instance();
    ASSERT_TRUE(win->emptyClose);
    EXPECT_EQ(win->emptyClose->Name(), "EmptyClose");
    EXPECT_EQ(win->transform().GetChild(0), &win->emptyClose->transform()) << "behind the content";
    EXPECT_EQ(win->emptyClose->Layer(), win->gameObject().Layer());
    Frames(1);
    // Drops the entries from opening, so front() below is the first hook the tap causes.
    HookLog().clear();
    Tap(kCentre);  // the window's root has no graphic: the tap lands on the catcher
    EXPECT_FALSE(win->hasOpen);
    EXPECT_EQ(HookLog().front(), "AlphaWindow:CloseWindow");
}

TEST_F(WindowBackdropTest, ABackdropTakesThePointerAwayFromWhatIsBehind) {
    Platform::Subscriptions subs;  // the listeners below, for the test
    RegisterProbe<AlphaWindow>([](WindowInfo& i) { i.mask = true; });
    Platform::Button* behind = Platform::UiFactory::CreateButton(
        "Behind", &Tandem::UIRootTwoD::GetOrCreate()->normalCanvas->transform());
    int clicks = 0;
    subs += behind->OnClick().AddListener([&] { ++clicks; });
    Frames(1);
    // The tap before the window opens proves that the button can be hit at this point. Without it,
    // an unchanged count later would prove nothing.
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    Mgr().OpenWindow<AlphaWindow>();
    Frames(1);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(AlphaWindow::Instance()->hasOpen) << "a backdrop alone does not close the window";
}

}  // namespace
}  // namespace PylonTest

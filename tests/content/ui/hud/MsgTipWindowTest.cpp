/*
 * Checks the life of a toast: ShowTip opens the window with a message, a 1.5 s timer starts the
 * close, and a 0.5 s animation plays before the window counts as closed. IsClosePending marks that
 * last stretch, during which hasOpen is still true. The later tests enter through Toast::Show,
 * which logs the message and passes it to the window or to a handler set in its place. The waits
 * are chosen to land just before or just after these two times.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Toast.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "support/GameUiFixture.h"
#include "ui/hud/MsgTipWindow.h"

namespace PylonTest {
namespace {

using Tandem::MsgTipWindow;

class MsgTipWindowTest : public GameUiFixture {
protected:
    static MsgTipWindow* Win() { return MsgTipWindow::Instance(); }
    static std::string Title() { return Win()->txtTitle->GetText(); }
};

TEST_F(MsgTipWindowTest, ShowsTheMessageAndClosesItselfAfterTheCloseAnimation) {
    MsgTipWindow::ShowTip("Not enough coins");
    ASSERT_NE(Win(), nullptr);
    EXPECT_TRUE(Win()->hasOpen);
    EXPECT_EQ(Title(), "Not enough coins");
    EXPECT_FALSE(Mgr().mBlockCtrl()) << "a toast never blocks play";
    RunFor(1.45f);
    EXPECT_FALSE(Win()->IsClosePending());
    RunFor(0.1f);
    EXPECT_TRUE(Win()->IsClosePending()) << "the close starts after 1.5 s";
    EXPECT_TRUE(Win()->hasOpen) << "while the 0.5 s close animation plays";
    // Now at 1.85 s, inside the animation that runs from 1.5 s to 2.0 s, so the panel is partly
    // faded. The next wait ends at 2.1 s, after it.
    RunFor(0.3f);
    EXPECT_LT(Win()
                  ->transform()
                  .Find("Panel")
                  ->gameObject()
                  .GetComponent<Platform::CanvasGroup>()
                  ->Alpha(),
              1.f)
        << "the panel fades out";
    RunFor(0.25f);
    EXPECT_FALSE(Win()->hasOpen);
    EXPECT_FALSE(Win()->gameObject().ActiveSelf());
}

TEST_F(MsgTipWindowTest, ASecondMessageReplacesTheTextAndKeepsTheTimer) {
    MsgTipWindow::ShowTip("first");
    RunFor(1.f);
    MsgTipWindow::ShowTip("second");
    EXPECT_EQ(Title(), "second");
    // 1 + 0.55 = 1.55 s since the first message. Had the second one restarted the timer, the close
    // would not begin before 2.5 s.
    RunFor(0.55f);
    EXPECT_TRUE(Win()->IsClosePending()) << "1.5 s after the first message, not the second";
    RunFor(0.55f);
    EXPECT_FALSE(Win()->hasOpen);
}

TEST_F(MsgTipWindowTest, AMessageAfterTheCloseOpensAFreshToast) {
    MsgTipWindow::ShowTip("first");
    RunFor(2.2f);
    ASSERT_FALSE(Win()->hasOpen);
    MsgTipWindow::ShowTip("again");
    EXPECT_TRUE(Win()->hasOpen);
    // The window and its panel are reused, so the alpha left by the previous fade has to be set
    // back on opening.
    Platform::CanvasGroup* panel =
        Win()->transform().Find("Panel")->gameObject().GetComponent<Platform::CanvasGroup>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.f) << "the faded panel is visible again";
    RunFor(0.3f);  // the pop-in effect
    EXPECT_FALSE(Win()->IsClosePending());
    RunFor(1.3f);
    EXPECT_TRUE(Win()->IsClosePending());
}

TEST_F(MsgTipWindowTest, TappingTheToastClosesItEarly) {
    MsgTipWindow::ShowTip("tap me");
    RunFor(0.3f);
    // The centre of the 540 x 960 screen is (270, 480), and 480 + 160 = 640. The tap comes at 0.3
    // s, well before the timer, so a pending close can only be due to the tap.
    Tap({270, 640});  // the pill, 160 above the centre
    Frames(1);
    EXPECT_TRUE(Win()->IsClosePending());
    RunFor(0.55f);
    EXPECT_FALSE(Win()->hasOpen);
}

TEST_F(MsgTipWindowTest, ToastsAreLoggedAndShownInTheToastWindow) {
    Tandem::Toast::Show("Please wait, AD not ready");
    EXPECT_EQ(log->Count("Toast Please wait, AD not ready", Platform::LogLevel::Info), 1);
    ASSERT_NE(Win(), nullptr);
    EXPECT_TRUE(Win()->hasOpen);
    EXPECT_EQ(Title(), "Please wait, AD not ready");
}

TEST_F(MsgTipWindowTest, WithoutTheWindowsAssetAToastIsOnlyLogged) {
    // With the templates gone the toast window cannot be built. The toast must then pass quietly:
    // one log line for the message and no error.
    Platform::Templates::Clear();
    Tandem::Toast::Show("quiet");
    EXPECT_EQ(log->Count("Toast quiet"), 1);
    EXPECT_FALSE(log->Contains("无法获得窗口"));
    EXPECT_EQ(log->Count("", Platform::LogLevel::Error), 0);
}

TEST_F(MsgTipWindowTest, AHandlerTakesTheWindowsPlace) {
    std::vector<std::string> seen;
    Tandem::Toast::SetHandler([&](const std::string& text) { seen.push_back(text); });
    Tandem::Toast::Show("to the handler");
    EXPECT_EQ(seen, (std::vector<std::string>{"to the handler"}));
    EXPECT_EQ(log->Count("Toast to the handler"), 1);
    EXPECT_FALSE(Mgr().IsOpen("MsgTipWindow"));
}

TEST_F(MsgTipWindowTest, TheToastWaitsWhileTheGameIsStopped) {
    Platform::Time::SetTimeScale(0);
    MsgTipWindow::ShowTip("paused");
    // Longer than the 2 s a toast normally takes to vanish. None of it counts, so after the scale
    // is restored the whole 1.5 s and the animation still have to run.
    RunFor(3.f);
    EXPECT_TRUE(Win()->hasOpen) << "its timer counts game time";
    Platform::Time::SetTimeScale(1);
    RunFor(2.1f);
    EXPECT_FALSE(Win()->hasOpen);
}

}  // namespace
}  // namespace PylonTest

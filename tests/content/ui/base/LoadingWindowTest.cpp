/*
 * Checks that the loading window is tied to loading only while it is open: it takes progress
 * messages and blocks play, and gives up both as soon as it is closed. Closing does not remove the
 * window at once, so its instance can still be read while it fades and afterwards. The spinner is
 * tested separately by letting time pass.
 */
#include <gtest/gtest.h>

#include "core/BaseSend.h"
#include "core/Send.h"
#include "support/GameUiFixture.h"
#include "ui/base/LoadingWindow.h"

namespace PylonTest {
namespace {

using Tandem::LoadingWindow;
using Tandem::SendType;

class LoadingWindowTest : public GameUiFixture {};

TEST_F(LoadingWindowTest, ListensToLoadingProgressOnlyWhileOpen) {
    // The count is read anew at each call, so one helper serves before and after closing.
    auto listeners = [] {
        return Tandem::BaseSend::Instance().CallbackCount(SendType::LoadingProgress);
    };
    // The launcher opens it before it sets the project's window folder: the framework's own
    // folder serves.
    Mgr().OpenWindow<LoadingWindow>();
    ASSERT_NE(LoadingWindow::Instance(), nullptr);
    EXPECT_EQ(listeners(), 1u);
    Tandem::Send::SendMsg(SendType::LoadingProgress, 0.5f);
    EXPECT_EQ(LoadingWindow::Instance()->ProgressCount(), 1);
    EXPECT_TRUE(Mgr().mBlockCtrl()) << "no play while loading";
    Mgr().CloseWindow<LoadingWindow>();
    EXPECT_EQ(listeners(), 0u);
    Tandem::Send::SendMsg(SendType::LoadingProgress, 1.f);
    // The message of 1.0 was sent after closing, so the count stays at the 1 from the first
    // message.
    EXPECT_EQ(LoadingWindow::Instance()->ProgressCount(), 1);
    // Play is released at once, while the window is still visible and fading; 0.35 s later it is
    // inactive.
    EXPECT_FALSE(Mgr().mBlockCtrl());
    EXPECT_TRUE(LoadingWindow::Instance()->gameObject().ActiveSelf()) << "it fades out";
    RunFor(0.35f);
    EXPECT_FALSE(LoadingWindow::Instance()->gameObject().ActiveSelf());
}

TEST_F(LoadingWindowTest, ItsSpinnerTurnsWithGameTime) {
    Mgr().OpenWindow<LoadingWindow>();
    Platform::Transform* spinner = LoadingWindow::Instance()->transform().Find("Spinner");
    ASSERT_NE(spinner, nullptr);
    // One frame runs before the first angle is read, so the comparison starts from a spinner
    // already in use. Only a change of angle is required, not a given speed or direction.
    Frames(1);
    const float before = spinner->LocalEulerAngles().z;
    RunFor(0.1f);
    EXPECT_NE(spinner->LocalEulerAngles().z, before);
}

}  // namespace
}  // namespace PylonTest

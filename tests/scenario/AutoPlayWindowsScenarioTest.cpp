/*
 * Plays a scripted headless run that loses focus, moves the clock on by 7200 seconds and regains
 * focus, then reads the log for the dismissed window and the fights after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/RunPylon.h"

using namespace PylonTest;

namespace {

// A break of two hours opens "Welcome back"; autoplay presses it away and goes on fighting.
TEST(AutoPlayWindowsScenario, WelcomeBackDoesNotStopAutoplay) {
    TempDir dir;
    const std::string script =
        dir.Write("break.txt", "at 5 focus off\nat 6 clock +7200\nat 7 focus on\n");
    RunResult r = RunPylon({"--headless", "--seconds", "90", "--autoplay", "--features", "offline",
                            "--script", script, "--data-dir", dir.Path()});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    size_t dismissed = r.Find("AutoPlayer dismissed OfflineWindow with btnClose");
    ASSERT_NE(dismissed, std::string::npos) << r.out;
    int fightsAfter = 0;
    // The search starts at the dismissal, so fights logged before the break do not count.
    for (size_t at = r.Find("OnFight", dismissed); at != std::string::npos;
         at = r.Find("OnFight", at + 1)) {
        ++fightsAfter;
    }
    EXPECT_GE(fightsAfter, 3) << r.out;
}

}  // namespace

/*
 * Drives the game with timed scripts of clicks and keys, then checks the log and the saved
 * settings. The sound test chains two runs over one data folder, so the second starts from what
 * the first saved, and adds a control run in a fresh folder. The pause test needs a single run.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/KeyValueStore.h"
#include "support/RunPylon.h"

using namespace PylonTest;

namespace {

constexpr const char* kSettings = "UIRoot/NormalCanvas/Win_CoinWindow/BtnSettings";
constexpr const char* kSoundToggle =
    "UIRoot/ModalCanvas/Win_SettingsWindow/Root/BG/RowSound/btnToggle";

// The player turns sound off in one run; the next run, played by the built-in player, keeps
// quiet, while the same play with sound on is heard.
TEST(ComfortsScenario, SoundTurnedOffStaysOffInTheNextRunAndNothingPlays) {
    TempDir muted;
    // The order matters: the toggle lies inside the settings window, so the window has to be
    // opened half a second earlier.
    const std::string script =
        muted.Write("mute.txt", std::string("at 1.5 click ") + kSettings + "\nat 2.0 click " +
                                    kSoundToggle + "\nat 2.5 quit\n");
    RunResult first = RunPylon({"--headless", "--data-dir", muted.Path(), "--script", script});
    ASSERT_EQ(first.exitCode, 0) << first.out;
    {
        Platform::KeyValueStore store;
        ASSERT_TRUE(store.Open(muted.Path()).Ok());
        // The default is 1, so a missing key would read as sound on; 0 proves the switch was
        // written.
        EXPECT_EQ(store.GetInt("Global_Sound", 1), 0);
    }
    // Both later runs share these arguments, so the data folder is what sets them apart.
    const std::vector<std::string> play = {"--headless", "--seed", "3",
                                           "--seconds",  "40",     "--autoplay"};
    std::vector<std::string> quiet = play;
    quiet.insert(quiet.end(), {"--data-dir", muted.Path()});
    RunResult second = RunPylon(quiet);
    ASSERT_EQ(second.exitCode, 0) << second.out;
    // A run in which nothing happened would be silent too, so a collected fight is required.
    EXPECT_TRUE(second.Has("AutoPlayer fight 1 collected")) << "the run was played";
    EXPECT_TRUE(second.Has("SoundMgr played 0 sounds")) << second.out;

    TempDir loud;
    std::vector<std::string> heard = play;
    heard.insert(heard.end(), {"--data-dir", loud.Path()});
    RunResult control = RunPylon(heard);
    ASSERT_EQ(control.exitCode, 0) << control.out;
    // The summary line must be there first, or the check for "0 sounds" would pass on a log
    // without one.
    ASSERT_TRUE(control.Has("SoundMgr played ")) << control.out;
    EXPECT_FALSE(control.Has("SoundMgr played 0 sounds")) << control.out;
}

// The back key pauses a run with no window open and resumes it from the overlay.
TEST(ComfortsScenario, TheBackKeyPausesAndResumesARun) {
    TempDir dir;
    const std::string script =
        dir.Write("pause.txt", "at 1.5 key Escape\nat 2.5 key Escape\nat 3.0 quit\n");
    RunResult r = RunPylon({"--headless", "--data-dir", dir.Path(), "--script", script});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const size_t paused = r.Find("[info] Game paused (Escape)");
    ASSERT_NE(paused, std::string::npos) << r.out;
    // Searching from the pause onwards makes sure the resume came after it.
    EXPECT_NE(r.Find("[info] Game resumed", paused), std::string::npos) << r.out;
    EXPECT_FALSE(r.Has("[error]")) << r.out;
}

}  // namespace

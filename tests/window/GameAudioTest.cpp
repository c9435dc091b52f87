#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/RunPylon.h"
#include "window/GlTestContext.h"

namespace PylonTest {
namespace {

// A player's summon, merge and fight in a windowed run on SDL's dummy audio driver: the device
// opens, the clips and the music load and play without an error; a headless run says once that
// it is silent and goes on.
class GameAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseHeadlessVideo();
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
    TempDir mDir;
};

constexpr const char* kPlay =
    "at 0.5 click UIRoot/NormalCanvas/Win_ReadyWindow/BtnSummonHero\n"
    "at 1 click UIRoot/NormalCanvas/Win_ReadyWindow/BtnSummonHero\n"
    "at 1.5 press 175 615\n"
    "at 1.6 move 270 615\n"
    "at 1.7 move 365 615\n"
    "at 1.8 release 365 615\n"
    "at 2.3 click UIRoot/ModalCanvas/Win_NewFloorWindow/Root/BG/btnOK\n"
    "at 2.6 ad complete\n"
    "at 3 click UIRoot/NormalCanvas/Win_ReadyWindow/BtnFight\n"
    "at 4.5 quit\n";

TEST_F(GameAudioTest, AWindowedRunPlaysItsSoundsWithoutError) {
    const std::string script = mDir.Write("script.txt", kPlay);
    RunResult r =
        RunPylon({"--seed", "1", "--seconds", "10", "--script", script, "--data-dir", mDir.Path()});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    ASSERT_TRUE(r.Has("Audio: sound on (dummy)")) << r.out;
    EXPECT_FALSE(r.Has("Audio: cannot")) << r.out;
    EXPECT_TRUE(r.Has(" errors")) << "the device reports what it played when it closes";
    EXPECT_TRUE(r.Has(", 0 errors")) << r.out;
    EXPECT_FALSE(r.Has("Audio: 0 clips played")) << "button, summon and merge sounds were heard";
}

TEST_F(GameAudioTest, AHeadlessRunIsSilentAndSaysSoOnce) {
    const std::string script = mDir.Write("script.txt", kPlay);
    RunResult r = RunPylon({"--headless", "--seed", "1", "--seconds", "6", "--script", script,
                            "--data-dir", mDir.Path()});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::string line = "Audio: headless run; sound and music are off";
    const size_t first = r.Find(line);
    ASSERT_NE(first, std::string::npos) << r.out;
    EXPECT_EQ(r.Find(line, first + 1), std::string::npos) << "once";
    EXPECT_FALSE(r.Has("Audio: sound on"));
}

}  // namespace
}  // namespace PylonTest

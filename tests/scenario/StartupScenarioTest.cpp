/*
 * Starts the game through RunPylon with different arguments and surroundings and checks how it
 * begins and ends. Runs that finish by frame count, script or signal must exit with 0, starts that
 * cannot go ahead with 1, and bad arguments or scripts with 2. ScopedEnv changes the environment
 * of the test process itself, so that the display test can decide what a started run finds there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/RunPylon.h"

using namespace PylonTest;

namespace {

TEST(StartupScenario, HeadlessRunLogsStartUpInOrderAndWritesItsFiles) {
    TempDir dir;
    RunResult r = RunPylon({"--headless", "--frames", "10", "--data-dir", dir.Path()});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // Each search begins where the previous text was found, so a line that was printed only
    // earlier counts as missing.
    size_t at = 0;
    for (const char* line :
         {"Init Start", "Init End", " Launch Awake Begin......", "RefDataMgr Init Start!!!",
          "RefDataMgr Init End!!!", "OnApplicationQuit"}) {
        size_t found = r.Find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << r.out;
        at = found;
    }
    // The log file must hold the start-up lines too, and even ten frames must leave a save that is
    // not empty.
    EXPECT_NE(ReadFile(dir.File("pylon.log")).find("RefDataMgr Init End!!!"), std::string::npos);
    EXPECT_FALSE(ReadFile(dir.File("save.db")).empty());
}

// Sets an environment variable for one scope (empty value: unset), then puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : mName(name) {
        // The old value is copied before anything is set, because the pointer from getenv may stop
        // being valid once setenv or unsetenv runs.
        if (const char* old = std::getenv(name)) mOld = old;
        mHad = std::getenv(name) != nullptr;
        // A null pointer unsets the variable, while an empty string sets it to empty text.
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // mHad separates a variable that was absent from one that was set but empty; mOld is empty
        // in both cases.
        if (mHad) {
            setenv(mName.c_str(), mOld.c_str(), 1);
        } else {
            unsetenv(mName.c_str());
        }
    }

private:
    std::string mName, mOld;
    bool mHad = false;
};

// A windowed start with no display to show it says so in one line, with the way out, and
// stops with code 1 instead of playing unseen; one that asked for the invisible driver on
// purpose plays. No start on a desktop speaks of Android's status bar.
TEST(StartupScenario, AWindowedStartWithoutADisplaySaysSoAndStops) {
    // Both variables stay hidden for the whole test, so that it gives the same result on a desktop
    // as on a machine without a screen.
    ScopedEnv noX("DISPLAY", nullptr);
    ScopedEnv noWayland("WAYLAND_DISPLAY", nullptr);
    {
        // A driver already chosen in the tester's environment would count as asked for and change
        // this case.
        ScopedEnv anyDriver("SDL_VIDEODRIVER", nullptr);
        TempDir dir;
        RunResult r = RunPylon({"--frames", "30", "--data-dir", dir.Path()});
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_TRUE(r.Has("--headless")) << r.out;
        EXPECT_TRUE(r.Has("xvfb-run")) << r.out;
        // A run that plays logs this line when it ends, so its absence shows that the start
        // stopped earlier.
        EXPECT_FALSE(r.Has("OnApplicationQuit")) << "no game was played\n" << r.out;
    }
    {
        ScopedEnv asked("SDL_VIDEODRIVER", "offscreen");
        // Mesa keeps a few allocations it cannot name once its driver is unloaded; the leak
        // check of the sanitizer build is left to the headless runs.
        ScopedEnv noLeakCheck("ASAN_OPTIONS", "detect_leaks=0");
        TempDir dir;
        RunResult r = RunPylon({"--frames", "5", "--window", "720x1600", "--data-dir", dir.Path()});
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_TRUE(r.Has("Window: 720x1600 on video driver offscreen")) << r.out;
        EXPECT_FALSE(r.Has("SafeAdapt")) << r.out;
    }
}

TEST(StartupScenario, BadValuesExitWithCodeTwoAndAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The rows cover values of the wrong kind or out of range, two limits that exclude each other,
    // an unknown option and an option without its value.
    const Case cases[] = {
        {{"--frames", "ten"}, "--frames expects a whole number"},
        {{"--dt", "0"}, "--dt expects a frame time"},
        {{"--seconds", "-1"}, "--seconds expects"},
        {{"--seed", "-5"}, "--seed expects"},
        {{"--ads", "maybe"}, "--ads expects"},
        {{"--log-level", "loud"}, "--log-level expects"},
        {{"--frames", "1", "--seconds", "1"}, "cannot be used together"},
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--frames"}, "--frames needs a value"},
    };
    for (const Case& c : cases) {
        RunResult r = RunPylon(c.args);
        // Prints the expected message, which tells the row that failed.
        EXPECT_EQ(r.exitCode, 2) << c.message;
        EXPECT_TRUE(r.Has(c.message)) << r.out;
    }
}

TEST(StartupScenario, HelpAndVersion) {
    RunResult help = RunPylon({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.Has("--headless")) << help.out;
    RunResult version = RunPylon({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.Has("pylon ")) << version.out;
}

TEST(StartupScenario, ScriptFocusAndQuitAndBadScript) {
    TempDir dir;
    std::string script = dir.Write("s.txt",
                                   "# focus goes away and comes back, then the run ends\n"
                                   "at 0.5 focus off\n"
                                   "at 0.6 focus on\n"
                                   "at 1.0 quit\n");
    // No frame or time limit is given, so the quit line has to end the run. The comment line at
    // the top of the script must be skipped.
    RunResult r = RunPylon({"--headless", "--data-dir", dir.Path(), "--script", script});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    size_t off = r.Find("OnApplicationFocus False");
    size_t on = r.Find("OnApplicationFocus True");
    size_t quit = r.Find("OnApplicationQuit");
    EXPECT_NE(off, std::string::npos);
    EXPECT_LT(off, on);
    EXPECT_LT(on, quit);

    std::string bad = dir.Write("bad.txt", "at 1 jump 3\n");
    RunResult b = RunPylon({"--headless", "--data-dir", dir.Path(), "--script", bad});
    // A bad script counts as a bad argument, and the 1 in the message is the script line holding
    // the unknown command.
    EXPECT_EQ(b.exitCode, 2);
    EXPECT_TRUE(b.Has("1: unknown command \"jump\"")) << b.out;
}

TEST(StartupScenario, SigtermEndsTheRunInOrder) {
    TempDir dir;
    RunResult r = RunPylonAndSignal({"--headless", "--data-dir", dir.Path()}, SIGTERM, 700);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(r.Has("Stopping on signal")) << r.out;
    EXPECT_TRUE(r.Has("OnApplicationQuit")) << r.out;
}

TEST(StartupScenario, SecondInstanceOnTheSameDataFolderIsRefused) {
    TempDir dir;
    // A headless run without a limit goes on until it is told to stop.
    RunResult firstResult, second;
    // The first run needs its own thread because RunPylonAndSignal returns only with the finished
    // result, and the second start must happen while that run is alive.
    std::thread first([&] {
        firstResult = RunPylonAndSignal({"--headless", "--data-dir", dir.Path()}, SIGTERM, 2500);
    });
    // Gives the first run time to take the data folder; the second start must still come before
    // the signal ends the first.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    second = RunPylon({"--headless", "--frames", "1", "--data-dir", dir.Path()});
    // Joined before any check: firstResult is written by the thread, and a std::thread destroyed
    // without a join ends the whole test program.
    first.join();
    EXPECT_EQ(second.exitCode, 1) << second.out;
    EXPECT_TRUE(second.Has("Another instance is already running")) << second.out;
    EXPECT_EQ(firstResult.exitCode, 0) << firstResult.out;
}

}  // namespace

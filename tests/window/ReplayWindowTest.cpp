// A windowed run recorded with --record plays back headless to the same save and log.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/ScenarioSave.h"
#include "support/RunPylon.h"
#include "window/GlTestContext.h"

using namespace PylonTest;

namespace {

// The log without what only a window prints (its driver and renderer).
std::string GameLog(const std::string& path) {
    std::istringstream in(ReadFile(path));
    std::string out;
    for (std::string line; std::getline(in, line);) {
        // The devices' own lines (a window, a renderer and an audio device only a window has),
        // and the start's backup, named and dated by the device's clock before the game's runs.
        if (line.rfind("[info] Window: ", 0) == 0 || line.rfind("[info] Renderer: ", 0) == 0 ||
            line.rfind("[info] Audio: ", 0) == 0 || line.rfind("[info] Backup save-", 0) == 0)
            continue;
        out += line + "\n";
    }
    return out;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::vector<std::string> TarNames(const std::string& path) {
    std::vector<std::string> names;
    std::string bytes = ReadFile(path);
    for (size_t at = 0; at + 512 <= bytes.size();) {
        std::string name = bytes.substr(at, 100).c_str();
        if (name.empty()) break;
        names.push_back(name);
        size_t size = std::stoul(bytes.substr(at + 124, 11), nullptr, 8);
        at += 512 + (size + 511) / 512 * 512;
    }
    return names;
}

class ReplayWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseHeadlessVideo();
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    }
    TempDir mDir;
};

TEST_F(ReplayWindowTest, RecordedWindowedRunReplaysHeadlessToTheSameSaveAndLog) {
    // Real frame times, the built-in player, the pointer, focus, a clock jump and a
    // second run on the save of the first: everything the replay has to repeat.
    const std::string script = mDir.Write("s.txt",
                                          "at 0.8 focus off\n"
                                          "at 1.0 focus on\n"
                                          "at 1.5 clock +7200\n"
                                          "at 2.0 tap 270 480\n"
                                          "at 3.5 quit\n");
    const std::string played = mDir.File("played");
    for (const char* rec : {"first.rec", "second.rec"}) {
        RunResult r = RunPylon({"--autoplay", "--features", "all", "--seed", "3", "--script",
                                script, "--data-dir", played, "--record", mDir.File(rec)});
        ASSERT_EQ(r.exitCode, 0) << r.out;
        ASSERT_TRUE(r.Has("Window: ")) << "not a windowed run\n" << r.out;
    }
    const std::string replayed = mDir.File("replayed");
    RunResult r =
        RunPylon({"--headless", "--replay", mDir.File("second.rec"), "--data-dir", replayed});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::map<std::string, std::string> original = SaveRows(played + "/save.db");
    ASSERT_GT(original.count("Global_LastTime"), 0u);
    EXPECT_EQ(SaveRows(replayed + "/save.db"), original);
    // The log of the folder holds both runs: the replay's is the second run's.
    const std::string replayLog = GameLog(replayed + "/pylon.log");
    const std::string bothLogs = GameLog(played + "/pylon.log");
    ASSERT_GT(bothLogs.size(), replayLog.size());
    EXPECT_EQ(bothLogs.substr(bothLogs.size() - replayLog.size()), replayLog);
    EXPECT_EQ(bothLogs.find(replayLog), bothLogs.size() - replayLog.size());

    // A replay never writes over a save, and a file that is not a recording is refused.
    RunResult again =
        RunPylon({"--headless", "--replay", mDir.File("second.rec"), "--data-dir", replayed});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.Has("a replay needs a data folder without a save")) << again.out;
    RunResult bad = RunPylon({"--headless", "--replay", script, "--data-dir", mDir.File("x")});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.Has("not a recording")) << bad.out;
}

TEST_F(ReplayWindowTest, ReportBundlesRecordingLogSaveAndVersion) {
    const std::string script = mDir.Write("s.txt", "at 1.0 debug Report\nat 1.5 quit\n");
    const std::string reports = mDir.File("reports");
    RunResult r = RunPylon({"--dev", "--seed", "2", "--script", script, "--data-dir",
                            mDir.File("d"), "--report", reports});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // One from the dev menu's button, one on quit (they may share a second's name).
    ASSERT_GE(Count(r.out, "Report written to "), 2u) << r.out;
    size_t at = r.Find("Report written to ");
    std::string archive = r.out.substr(at + 18, r.out.find('\n', at) - at - 18);
    std::vector<std::string> names = TarNames(archive);
    EXPECT_EQ(names,
              (std::vector<std::string>{"version.txt", "pylon.log", "save.db", "recording.txt"}));
    // The archive's recording plays again.
    const std::string out = mDir.File("unpacked");
    ASSERT_EQ(std::system(("mkdir -p " + out + " && tar -xf " + archive + " -C " + out).c_str()),
              0);
    RunResult replay = RunPylon(
        {"--headless", "--replay", out + "/recording.txt", "--data-dir", mDir.File("again")});
    EXPECT_EQ(replay.exitCode, 0) << replay.out;
    EXPECT_NE(ReadFile(out + "/version.txt").find("pylon "), std::string::npos);
}

}  // namespace

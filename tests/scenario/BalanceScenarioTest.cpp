/*
 * Plays whole headless runs and judges them by what they leave behind: the save, the log, the
 * analytics and the statistics table. AutoplayArgs gives the autoplay runs a common seed and clock
 * start and a folder of their own under the test's temporary directory, so two runs can be
 * compared row by row. The tests cover repeatable results, the length of a run in game time, the
 * statistics columns, the differences between policies and the refusal of bad arguments.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioSave.h"
#include "platform/WallClock.h"
#include "support/RunPylon.h"

using namespace PylonTest;

namespace {

// The search moves on by one character after each hit, so overlapping hits count too: "aa" is
// found twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Each run is kept apart by sub: "a" gives the data folder a and, beside it, the table a.csv.
std::vector<std::string> AutoplayArgs(const TempDir& dir, const std::string& sub,
                                      const std::string& seconds) {
    // The --clock-start pair must stay last, because the test without it cuts off the final two
    // arguments.
    return {"--headless",    "--autoplay",
            "--seed",        "5",
            "--features",    "all",
            "--seconds",     seconds,
            "--data-dir",    dir.File(sub),
            "--stats",       dir.File(sub + ".csv"),
            "--clock-start", "2030-06-01T08:00:00"};
}

TEST(BalanceScenario, SameSeedAndClockStartWriteTheSameSaveTimeKeysIncluded) {
    TempDir dir;
    for (const char* run : {"a", "b"}) {
        RunResult r = RunPylon(AutoplayArgs(dir, run, "90"));
        ASSERT_EQ(r.exitCode, 0) << r.out;
    }
    std::map<std::string, std::string> a = SaveRows(dir.File("a/save.db"));
    std::map<std::string, std::string> b = SaveRows(dir.File("b/save.db"));
    // Two empty saves would compare equal, so the comparison needs at least one row to mean
    // anything.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    // The time keys follow the game's clock from the start given: the last time (seconds)
    // is written on quit, 90 game seconds after 08:00.
    using Platform::WallClock;
    ASSERT_TRUE(a.count("Global_LastTime")) << "no Global_LastTime";
    const int64_t start = WallClock::SecondsOf({2030, 6, 1}, 8, 0, 0);
    // Drops what stands before the first colon and then any enclosing single quotes, so that
    // x:'90' becomes 90 and can be read as a number. Without a colon, npos + 1 wraps to 0 and the
    // whole text is kept.
    std::string last = a["Global_LastTime"].substr(a["Global_LastTime"].find(':') + 1);
    if (!last.empty() && last.front() == '\'') last = last.substr(1, last.size() - 2);
    EXPECT_NEAR(std::stod(last), static_cast<double>(start + 90), 1.0) << last;
    // The analytics time stamps repeat too.
    EXPECT_EQ(ReadFile(dir.File("a/analytics.jsonl")), ReadFile(dir.File("b/analytics.jsonl")));
    // Equality alone would also hold for two empty files. The prefix fits 08:00 to 08:09, and a
    // 90-second run ends at 08:01:30.
    EXPECT_NE(ReadFile(dir.File("a/analytics.jsonl")).find("\"time\":\"2030-06-01T08:0"),
              std::string::npos);
}

// With no --clock-start a fresh folder's clock starts on a fixed day, and a continued save's
// clock at the save's last time: both repeat, and a continued run is never "away".
TEST(BalanceScenario, WithoutClockStartRunsRepeatAndContinueFromTheSavedTime) {
    TempDir dir;
    std::vector<std::string> logs;
    for (const char* run : {"a", "b"}) {
        std::vector<std::string> args = AutoplayArgs(dir, run, "60");
        // Takes off the flag and its value, the last two entries AutoplayArgs puts in the list.
        args.resize(args.size() - 2);  // no --clock-start
        RunResult r = RunPylon(args);
        ASSERT_EQ(r.exitCode, 0) << r.out;
        logs.push_back(ReadFile(dir.File(std::string(run) + "/pylon.log")));
    }
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_EQ(SaveRows(dir.File("a/save.db")), SaveRows(dir.File("b/save.db")));
    EXPECT_NE(ReadFile(dir.File("a/analytics.jsonl")).find("\"time\":\"2026-01-01T00:0"),
              std::string::npos);

    // Uses folder a a second time, so this run finds the save of the first one and has to carry on
    // from it.
    std::vector<std::string> again = AutoplayArgs(dir, "a", "30");
    again.resize(again.size() - 2);
    RunResult r = RunPylon(again);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.find("the clock went back"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("behind the last saved time"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("passTime 0"), std::string::npos) << r.out;
}

// --seconds counts the frame times in double: a float sum falls behind, and a long run went on
// past its time (with 0.1 s frames an hour ran 1.1 s short; ten hours of 60ths, 581 s short).
TEST(BalanceScenario, SecondsStopARunAtItsGameTime) {
    TempDir dir;
    RunResult r =
        RunPylon({"--headless", "--seconds", "3600", "--dt", "0.1", "--features", "offline",
                  "--clock-start", "2026-03-01T00:00:00", "--data-dir", dir.File("d")});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::map<std::string, std::string> save = SaveRows(dir.File("d/save.db"));
    ASSERT_TRUE(save.count("Global_LastTime")) << "no Global_LastTime";
    std::string last = save["Global_LastTime"].substr(save["Global_LastTime"].find(':') + 1);
    if (!last.empty() && last.front() == '\'') last = last.substr(1, last.size() - 2);
    const int64_t start = Platform::WallClock::SecondsOf({2026, 3, 1});
    // At 0.1 s a frame the hour takes 36000 additions. The tolerance of 0.5 s is tighter than the
    // 1.1 s a float sum would lose, so that drift would fail here.
    EXPECT_NEAR(std::stod(last), static_cast<double>(start + 3600), 0.5) << last;
}

TEST(BalanceScenario, StatsWriteOneRowPerCollectedFight) {
    TempDir dir;
    RunResult r = RunPylon(AutoplayArgs(dir, "s", "200"));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::vector<std::vector<std::string>> rows = CsvRows(ReadFile(dir.File("s.csv")));
    // The header and at least two fights, so the comparisons between neighbouring rows have
    // something to compare.
    ASSERT_GE(rows.size(), 3u);
    const std::vector<std::string> header = {
        "game_time",      "wall_time",   "level",  "boss",       "result",       "fight_seconds",
        "coins_before",   "coins_after", "reward", "multiplier", "heroes",       "best_hero_level",
        "hero_level_sum", "summons",     "merges", "videos",     "interstitials"};
    EXPECT_EQ(rows[0], header);
    // One row per collect the game logged, each with the reward it paid.
    std::string log = ReadFile(dir.File("s/pylon.log"));
    EXPECT_EQ(rows.size() - 1, Count(log, "EndWindow collect "));
    double lastTime = 0;
    int lastLevel = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        const auto& row = rows[i];
        ASSERT_EQ(row.size(), header.size()) << i;
        double time = std::stod(row[0]);
        // Time must grow from row to row, while the level may stay the same but never drop.
        EXPECT_GT(time, lastTime);
        lastTime = time;
        int level = std::stoi(row[2]);
        EXPECT_GE(level, lastLevel);
        lastLevel = level;
        EXPECT_TRUE(row[4] == "win" || row[4] == "loss") << row[4];
        // Levels 6, 12 and so on must carry "1" in the boss column, and the other levels must not.
        EXPECT_EQ(row[3] == "1", level % 6 == 0) << "boss every sixth level, row " << i;
        EXPECT_GT(std::stod(row[5]), 0.0);
        // The coins after include the reward paid (and whatever idle income came meanwhile).
        EXPECT_GE(std::stod(row[7]) + 1e-6, std::stod(row[8])) << i;
        EXPECT_GE(std::stoi(row[11]), 1);
        // The best hero is one of those summed, so the sum of levels cannot be lower than the best
        // level.
        EXPECT_GE(std::stoi(row[12]), std::stoi(row[11]));
        // rfind from position 0 matches at the start of the text only. A run of 200 s ends at
        // 08:03:20, still within the prefix.
        EXPECT_EQ(row[1].rfind("2030-06-01T08:0", 0), 0u) << row[1];
        // Only the first three characters of the reward are looked up: 12.50 searches for
        // "EndWindow collect 12.", so differences in later digits between table and log do not
        // matter.
        EXPECT_NE(log.find("EndWindow collect " + row[8].substr(0, 3)), std::string::npos)
            << row[8];
    }
}

TEST(BalanceScenario, PoliciesDifferInTheVideosTheyWatch) {
    TempDir dir;
    std::map<std::string, std::vector<std::vector<std::string>>> stats;
    std::map<std::string, std::string> logs;
    for (const char* policy : {"default", "videos", "no-videos", "upgrades"}) {
        std::vector<std::string> args = AutoplayArgs(dir, policy, "240");
        args.insert(args.end(), {"--policy", policy});
        RunResult r = RunPylon(args);
        ASSERT_EQ(r.exitCode, 0) << r.out;
        stats[policy] = CsvRows(ReadFile(dir.File(std::string(policy) + ".csv")));
        logs[policy] = ReadFile(dir.File(std::string(policy) + "/pylon.log"));
        // A header and one fight at least; lastVideos would otherwise read the header or an empty
        // table.
        ASSERT_GE(stats[policy].size(), 2u) << policy;
    }
    // Column 15 is "videos", taken from the row of the last fight collected.
    auto lastVideos = [&](const std::string& p) { return std::stoi(stats[p].back()[15]); };
    EXPECT_EQ(lastVideos("no-videos"), 0);
    // Lines saying a video was loaded contain the shorter text as well, so they are subtracted.
    // What remains must be zero: videos may load under this policy, but nothing else about them
    // may be logged.
    EXPECT_EQ(Count(logs["no-videos"], "RewardedVideo") -
                  Count(logs["no-videos"], "RewardedVideo loaded"),
              0u);
    EXPECT_GT(lastVideos("videos"), lastVideos("default"));
    bool dialUsed = false;
    // Column 9 is the multiplier; a single fight paid at 2 or more is enough.
    for (size_t i = 1; i < stats["videos"].size(); ++i)
        dialUsed = dialUsed || std::stod(stats["videos"][i][9]) >= 2.0;
    EXPECT_TRUE(dialUsed) << "the video policy never took the dial's multiplier";
    // Compared as text, so this also depends on the multiplier being written with four decimals.
    for (size_t i = 1; i < stats["default"].size(); ++i)
        EXPECT_EQ(stats["default"][i][9], "1.0000");
    EXPECT_GT(Count(logs["upgrades"], "AutoPlayer upgrade "),
              Count(logs["default"], "AutoPlayer upgrade "));
    EXPECT_NE(logs["upgrades"].find("AutoPlayer installed, policy upgrades"), std::string::npos);
}

TEST(BalanceScenario, BadPolicyStatsAndClockValuesAreRefused) {
    TempDir dir;
    // Arguments refused for their form or combination end with code 2, while a statistics file
    // that cannot be opened ends with 1. 2030-02-30 is well formed but no such day exists, and the
    // folder "missing" is never made, so the file in it cannot be created.
    struct Case {
        std::vector<std::string> args;
        const char* message;
        int code;
    } cases[] = {
        {{"--autoplay", "--policy", "greedy"}, "--policy expects one of default, videos", 2},
        {{"--policy", "videos"}, "--policy needs --autoplay", 2},
        {{"--clock-start", "2030-02-30T00:00:00"}, "--clock-start expects a local time", 2},
        {{"--clock-start", "tomorrow"}, "--clock-start expects a local time", 2},
        {{"--headless", "--frames", "1", "--data-dir", dir.File("d"), "--stats",
          dir.File("missing/x.csv")},
         "cannot write the statistics file",
         1},
    };
    for (const Case& c : cases) {
        RunResult r = RunPylon(c.args);
        EXPECT_EQ(r.exitCode, c.code) << c.message;
        EXPECT_TRUE(r.Has(c.message)) << r.out;
    }
}

}  // namespace

/*
 * Tests the balance tool on two levels. The statistics functions get fight rows made by hand, with
 * expected values small enough to work out on paper. The built program is then run as a separate
 * process in a temporary folder and judged by its exit code, its printed text and the files it
 * leaves. Its summaries are checked against a second count taken from the CSV files of the runs,
 * so a mistake in the aggregation cannot confirm itself.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunPylon.h"
#include "tools/balance/BalancePlots.h"
#include "tools/balance/BalanceSummary.h"
#include "tools/balance/FightTable.h"
#include "tools/balance/RunPool.h"

using namespace PylonBalance;
using namespace PylonTest;

namespace {

// Fills only the fields the summary tests use. `time` is the game time of the row in seconds,
// which the tests also expect as the moment a win opens the next level.
FightRow Fight(double time, int level, bool won, double seconds = 5, double reward = 10) {
    FightRow r;
    r.gameTime = time;
    r.level = level;
    r.won = won;
    r.fightSeconds = seconds;
    r.reward = reward;
    return r;
}

// The expected values follow the rank p / 100 * (n - 1) in the sorted list: for {1, 2, 3, 4} at 50
// that is 1.5, half way between 2 and 3, so 2.5. Input may be unsorted, an empty list gives 0, and
// a single value answers for any p.
TEST(BalanceSummary, PercentilesInterpolateBetweenRanks) {
    struct Case {
        std::vector<double> values;
        double p, expected;
    } cases[] = {
        {{}, 50, 0},      {{7}, 90, 7},     {{3, 1, 2}, 50, 2},   {{1, 2, 3, 4}, 50, 2.5},
        {{0, 10}, 10, 1}, {{0, 10}, 90, 9}, {{5, 1, 9, 3}, 0, 1}, {{5, 1, 9, 3}, 100, 9},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Percentile(c.values, c.p), c.expected) << c.p;
}

// Level 1 counts as reached at 0 without a fight. A win at level n marks n + 1 with the time of
// that row, so the loss at 20 adds nothing and level 3 waits for the win at 35. Level 4 is listed
// although no fight took place there.
TEST(BalanceSummary, LevelsAreReachedByTheFirstWinBelowThem) {
    std::vector<FightRow> rows = {Fight(10, 1, true), Fight(20, 2, false), Fight(35, 2, true),
                                  Fight(50, 3, true)};
    std::map<int, double> reach = ReachTimes(rows);
    EXPECT_EQ(reach, (std::map<int, double>{{1, 0}, {2, 10}, {3, 35}, {4, 50}}));
}

TEST(BalanceSummary, SummaryCountsTriesWinsAndTimeSpentOverRuns) {
    RunTable fast{"p", 1, {Fight(10, 1, true, 4), Fight(20, 2, true, 6), Fight(30, 3, false, 8)}};
    RunTable slow{
        "p", 2, {Fight(30, 1, true, 2), Fight(60, 2, false, 10), Fight(90, 2, false, 10)}};
    // 100 is the length of a run in game seconds and 4 the number of curve points, which puts the
    // points at 25, 50, 75 and 100 s.
    PolicySummary s = Summarize("p", {fast, slow}, 100, 4);
    ASSERT_EQ(s.levels.size(), 3u);
    const LevelSummary& two = s.levels[1];
    EXPECT_EQ(two.runsReached, 2);
    EXPECT_DOUBLE_EQ(two.reachMedian, 20);  // reached at 10 and 30
    EXPECT_EQ(two.tries, 3);
    EXPECT_EQ(two.wins, 1);
    // The mean is over fights, not over runs: 6, 10 and 10 s give 26 / 3, while averaging the two
    // runs' own means, 6 and 10, would give 8.
    EXPECT_NEAR(two.fightSecondsMean, 26.0 / 3, 1e-9);
    // 10 s in the fast run; the slow one never left level 2: 100 - 30 = 70 s by the end.
    EXPECT_DOUBLE_EQ(two.spentMedian, 40);
    // Only the fast run won at level 2, so only it reached level 3.
    EXPECT_EQ(s.levels[2].runsReached, 1);
    ASSERT_EQ(s.curve.size(), 4u);
    EXPECT_DOUBLE_EQ(s.curve[0].seconds, 25);
    EXPECT_DOUBLE_EQ(s.curve[0].levelMedian, 2);    // at 25 s: level 3 and still level 1
    EXPECT_DOUBLE_EQ(s.curve[3].levelMedian, 2.5);  // at the end: level 3 and level 2
    // 25..50: the fast run collected 10 at 30, the slow one 10 at 30: 10 per 25 s.
    EXPECT_DOUBLE_EQ(s.curve[1].coinsPerHourMedian, 10 * 3600.0 / 25);
}

TEST(BalanceSummary, BadStatsFilesAreRefusedWithTheLine) {
    TempDir dir;
    std::string error;
    std::vector<FightRow> rows;
    EXPECT_FALSE(ReadFightTable(dir.File("none.csv"), rows, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    EXPECT_FALSE(ReadFightTable(dir.Write("h.csv", "game_time,level\n1,1\n"), rows, error));
    EXPECT_NE(error.find("no column"), std::string::npos) << error;
    std::string header =
        "game_time,wall_time,level,boss,result,fight_seconds,coins_before,coins_after,reward,"
        "multiplier,heroes,best_hero_level,hero_level_sum,summons,merges,videos,interstitials\n";
    std::string good = "1.5,2027-01-01T00:00:01,1,0,win,4.9,75,145,70,1.0000,2,3,5,6,4,1,2\n";
    EXPECT_FALSE(ReadFightTable(dir.Write("b.csv", header + good + "x,,1,0,win\n"), rows, error));
    EXPECT_NE(error.find(":3:"), std::string::npos) << error;
    // This row has all 17 columns; only its result, "draw", makes it unacceptable.
    EXPECT_FALSE(ReadFightTable(
        dir.Write("r.csv", header + "1,t,1,0,draw,1,1,1,1,1,1,1,1,1,1,1,1\n"), rows, error));
    ASSERT_TRUE(ReadFightTable(dir.Write("g.csv", header + good), rows, error)) << error;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0].reward, 70);
    EXPECT_EQ(rows[0].summons, 6);
    // Progress is the game time the file has got to, here the 1.5 of its single row.
    EXPECT_EQ(StatsProgress(dir.File("g.csv")), 1.5);
}

// Runs the tool through the shell, with both output streams in `outputFile`, and returns its exit
// code. The result is -1 if there was no normal exit, so that cannot be mistaken for an expected
// code. The shell splits `args` at spaces, so paths within it must not contain any.
int RunTool(const std::string& args, const std::string& outputFile) {
    std::string cmd = std::string(PYLON_BALANCE_BINARY) + " --pylon " + PYLON_BINARY + " " + args +
                      " > " + outputFile + " 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A small run of the real tool (two policies, two seeds, three game minutes each); the
// documented manual check is 4 seeds x 0.5 h.
TEST(BalanceTool, SmallRunWritesRunsSummariesAndPlotsThatAgreeWithTheRuns) {
    TempDir dir;
    const std::string out = dir.File("out");
    // Two policies times two seeds make the "4/4 runs" looked for in the output. The 0.1 wall
    // minutes are the 6 s used for the walls at the end.
    ASSERT_EQ(RunTool("--seeds 2 --hours 0.05 --jobs 4 --policy default,no-videos --features all "
                      "--wall-minutes 0.1 --out " +
                          out,
                      dir.File("tool.txt")),
              0)
        << ReadFile(dir.File("tool.txt"));
    EXPECT_NE(ReadFile(dir.File("tool.txt")).find("4/4 runs"), std::string::npos)
        << ReadFile(dir.File("tool.txt"));
    for (const std::string& png : PlotFiles()) {
        std::string bytes = ReadFile(out + "/plots/" + png);
        ASSERT_GT(bytes.size(), 1000u) << png;
        // A PNG file starts with one non-text byte followed by these three letters.
        EXPECT_EQ(bytes.substr(1, 3), "PNG") << png;
    }
    // Tries and wins per level, counted again from the runs' own CSVs.
    std::map<std::pair<std::string, int>, std::pair<int, int>> counted;  // (policy, level)
    for (const char* policy : {"default", "no-videos"}) {
        for (int seed : {1, 2}) {
            auto rows = CsvRows(
                ReadFile(out + "/runs/" + policy + "-seed" + std::to_string(seed) + ".csv"));
            ASSERT_GE(rows.size(), 3u) << policy << seed;
            for (size_t i = 1; i < rows.size(); ++i) {
                // Column 2 is the level and column 4 the result. A new key starts at zero tries
                // and zero wins.
                auto& c = counted[{policy, std::stoi(rows[i][2])}];
                ++c.first;
                c.second += rows[i][4] == "win" ? 1 : 0;
            }
        }
    }
    auto summary = CsvRows(ReadFile(out + "/summary.csv"));
    ASSERT_GT(summary.size(), 2u);
    EXPECT_EQ(summary[0][0], "policy");
    size_t checked = 0;
    for (size_t i = 1; i < summary.size(); ++i) {
        const auto& row = summary[i];
        auto it = counted.find({row[0], std::stoi(row[1])});
        const int tries = std::stoi(row[8]);
        // A level without a counted fight must show 0 tries. Leaving the loop step here also keeps
        // the win rate below from dividing by zero.
        if (it == counted.end()) {
            EXPECT_EQ(tries, 0) << row[0] << " level " << row[1];
            continue;
        }
        EXPECT_EQ(tries, it->second.first) << row[0] << " level " << row[1];
        EXPECT_NEAR(std::stod(row[7]), static_cast<double>(it->second.second) / tries, 1e-4);
        ++checked;
    }
    // Catches the opposite gap: a policy and level that were fought but have no row in the
    // summary.
    EXPECT_EQ(checked, counted.size());
    // Walls: exactly the levels of the summary whose median time spent exceeds 6 s.
    auto walls = CsvRows(ReadFile(out + "/walls.csv"));
    size_t expected = 0;
    for (size_t i = 1; i < summary.size(); ++i)
        expected += std::stoi(summary[i][3]) > 0 && std::stod(summary[i][10]) > 6 ? 1 : 0;
    // The first row of walls.csv is the header. The next check makes sure the comparison was not
    // merely zero against zero.
    EXPECT_EQ(walls.size() - 1, expected);
    EXPECT_GT(expected, 0u);
}

// Processes whose command line mentions `part`.
int ProcessesWith(const std::string& part) {
    // Arguments in /proc/<pid>/cmdline are separated by zero bytes, so `part` has to lie within a
    // single argument to be found.
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::string cmdline = ReadFile(entry.path().string() + "/cmdline");
        if (cmdline.find(part) != std::string::npos && cmdline.find("pylon") != std::string::npos)
            ++n;
    }
    return n;
}

TEST(BalanceTool, StoppingTheToolStopsItsGames) {
    TempDir dir;
    const std::string out = dir.File("out");
    pid_t pid = fork();
    // The child only redirects its output and replaces itself with the tool. If that fails, _exit
    // leaves without running the exit handlers copied from the test process.
    if (pid == 0) {
        int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, 1);
        dup2(devNull, 2);
        execl(PYLON_BALANCE_BINARY, PYLON_BALANCE_BINARY, "--pylon", PYLON_BINARY, "--seeds", "4",
              "--hours", "5", "--jobs", "2", "--out", out.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    // Both games have started once their statistics files exist.
    for (int i = 0; i < 200 && ProcessesWith(out + "/data/") < 2; ++i) usleep(20000);
    // The wait above gives up after 200 polls of 20 ms, about 4 s. With --jobs 2, only two of the
    // four seeds may run at once.
    EXPECT_EQ(ProcessesWith(out + "/data/"), 2);
    kill(pid, SIGTERM);
    int status = 0;
    // Waiting for the tool's end comes before counting its games, since it needs time to stop
    // them. A normal exit with code 1 shows that it handled SIGTERM instead of being killed by it.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(ProcessesWith(out + "/data/"), 0) << "games left running";
}

TEST(BalanceTool, BadValuesExitWithCodeTwo) {
    TempDir dir;
    // In turn: a seed count of zero, no output folder, and a policy that does not exist. Each run
    // overwrites o.txt, so the check after the loop reads the message of the last one.
    for (const char* args : {"--seeds 0 --hours 1 --out x", "--seeds 2 --hours 1",
                             "--seeds 1 --hours 1 --policy greedy --out x"}) {
        EXPECT_EQ(RunTool(args, dir.File("o.txt")), 2) << args << ReadFile(dir.File("o.txt"));
    }
    EXPECT_NE(ReadFile(dir.File("o.txt")).find("unknown policy \"greedy\""), std::string::npos);
}

}  // namespace

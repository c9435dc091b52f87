// pylon-balance: plays many headless autoplay games on all cores and sums them up in CSV
// files and plots (see the README's "Balance runs").
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "battle/AutoPlayPolicy.h"
#include "tools/balance/BalancePlots.h"
#include "tools/balance/BalanceSummary.h"
#include "tools/balance/FightTable.h"
#include "tools/balance/RunPool.h"

namespace fs = std::filesystem;
using namespace PylonBalance;

namespace {

struct Options {
    int seeds = 0;
    unsigned firstSeed = 1;
    double hours = 0;
    // hardware_concurrency may return 0 when the count is unknown, so at least one job is kept.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::string> policies{"default"};
    std::string features;
    std::string out;
    std::string pylon;
    double wallMinutes = 30;
    std::string dt;
    std::string clockStart = "2027-01-01T00:00:00";
};

// Finds the folder of the running binary through the /proc/self/exe link, so the default game path
// does not depend on the current folder. If the link cannot be read, the current folder is used
// instead.
std::string ToolDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

// Cuts the text at commas without trimming or dropping anything: "a,,b" gives "a", "" and "b",
// "a," ends with an empty entry, and an empty text gives one empty entry. The pieces go to Parse's
// policy check as they are.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string::npos ? comma : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// Parses the command line; exits 0 for --help, 2 on a bad value.
Options Parse(int argc, char** argv) {
    Options o;
    CLI::App app(
        "Plays N headless autoplay games of H game hours each, J at a time, and writes "
        "per-run CSVs, summaries and plots to DIR.",
        "pylon-balance");
    app.add_option("--seeds", o.seeds, "number of games (seeds first-seed..)")
        ->required()
        ->check(CLI::PositiveNumber);
    app.add_option("--first-seed", o.firstSeed, "seed of the first game (default 1)");
    app.add_option("--hours", o.hours, "game hours per game")
        ->required()
        ->check(CLI::PositiveNumber);
    app.add_option("--jobs", o.jobs, "games at a time (default: all cores)")
        ->check(CLI::PositiveNumber);
    std::string policies = "default";
    std::string known;
    for (std::string_view p : Pylon::AutoPlayPolicyNames())
        known += (known.empty() ? "" : ", ") + std::string(p);
    app.add_option(
        "--policy", policies,
        "autoplay policies, comma-separated, compared side by side: " + known + ", or all");
    app.add_option("--features", o.features, "passed to pylon --features");
    app.add_option("--out", o.out, "output folder")->required();
    app.add_option("--pylon", o.pylon, "the game binary (default: pylon next to this tool)");
    app.add_option("--wall-minutes", o.wallMinutes,
                   "a level is a wall when its median time spent exceeds this (default 30)")
        ->check(CLI::PositiveNumber);
    app.add_option("--dt", o.dt, "passed to pylon --dt (default: its own 1/60 s)");
    app.add_option("--clock-start", o.clockStart, "passed to pylon --clock-start");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints the help or the error and returns CLI11's own code. That is 0 for help;
        // the other codes are folded into 2, so a caller sees one code for a bad command line.
        std::exit(app.exit(e) == 0 ? 0 : 2);
    }
    o.policies = policies == "all" ? std::vector<std::string>(Pylon::AutoPlayPolicyNames().begin(),
                                                              Pylon::AutoPlayPolicyNames().end())
                                   : SplitList(policies);
    for (const std::string& p : o.policies) {
        if (!Pylon::AutoPlayPolicyOf(p)) {
            std::fprintf(stderr, "pylon-balance: --policy: unknown policy \"%s\" (known: %s)\n",
                         p.c_str(), known.c_str());
            std::exit(2);
        }
    }
    if (o.pylon.empty()) o.pylon = ToolDir() + "/pylon";
    // Checked once here, before folders are made or games started, so a wrong path gives one
    // message instead of a failure in each run.
    if (access(o.pylon.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "pylon-balance: cannot run the game \"%s\" (see --pylon)\n",
                     o.pylon.c_str());
        std::exit(2);
    }
    return o;
}

// Builds one RunSpec per pair of policy and seed, policy by policy: 2 policies with 3 seeds from
// 10 give 6 runs, seeds 10, 11 and 12 for each. The policies share the same seeds, so their
// results can be compared side by side.
std::vector<RunSpec> Specs(const Options& o) {
    std::vector<RunSpec> specs;
    for (const std::string& policy : o.policies) {
        for (int i = 0; i < o.seeds; ++i) {
            const unsigned seed = o.firstSeed + static_cast<unsigned>(i);
            RunSpec s;
            // The label names the run's data folder and CSV, and main uses it to find the runs of
            // a policy, so its "-seed" part must stay in step with the prefix test there.
            s.label = fmt::format("{}-seed{}", policy, seed);
            const std::string data = o.out + "/data/" + s.label;
            // The console file goes into this folder, so it is made before the run starts; main
            // makes the runs folder for the CSV before it calls Specs.
            fs::create_directories(data);
            s.statsPath = o.out + "/runs/" + s.label + ".csv";
            s.consolePath = data + "/console.txt";
            s.gameSeconds = o.hours * 3600;
            s.argv = {o.pylon,
                      "--headless",
                      "--autoplay",
                      "--policy",
                      policy,
                      "--seed",
                      std::to_string(seed),
                      "--seconds",
                      fmt::format("{}", s.gameSeconds),
                      "--data-dir",
                      data,
                      "--stats",
                      s.statsPath,
                      "--clock-start",
                      o.clockStart,
                      "--log-level",
                      "warning"};
            if (!o.features.empty()) s.argv.insert(s.argv.end(), {"--features", o.features});
            if (!o.dt.empty()) s.argv.insert(s.argv.end(), {"--dt", o.dt});
            specs.push_back(s);
        }
    }
    return specs;
}

}  // namespace

int main(int argc, char** argv) {
    Options o = Parse(argc, argv);
    std::error_code ec;
    fs::create_directories(o.out + "/runs", ec);
    if (ec) {
        std::fprintf(stderr, "pylon-balance: cannot make %s/runs: %s\n", o.out.c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::vector<RunSpec> specs = Specs(o);
    const double wall = RunAll(specs, o.jobs, STDERR_FILENO);
    // 128 + 15 is the shell's way of reporting an end by SIGTERM. One such run is enough to give
    // up before the summaries, since the set of games is then incomplete.
    if (std::any_of(specs.begin(), specs.end(),
                    [](const RunSpec& s) { return s.exitCode == 128 + 15; })) {
        std::fprintf(stderr, "pylon-balance: stopped\n");
        return 1;
    }
    int failed = 0;
    std::vector<PolicySummary> summaries;
    for (const std::string& policy : o.policies) {
        std::vector<RunTable> tables;
        for (const RunSpec& s : specs) {
            // Matching on the policy name plus "-seed" keeps apart policies whose names begin
            // alike: "fast" does not pick up "faster-seed1".
            if (s.label.rfind(policy + "-seed", 0) != 0) continue;
            RunTable t;
            t.policy = policy;
            std::string error;
            // A failed game or an unreadable CSV is reported and counted but does not stop the
            // others. The policy is then summed up from the tables that remain, possibly none, and
            // the tool still returns 1 at the end.
            if (s.exitCode != 0) {
                std::fprintf(stderr, "pylon-balance: run %s ended with code %d (see %s)\n",
                             s.label.c_str(), s.exitCode, s.consolePath.c_str());
                ++failed;
            } else if (!ReadFightTable(s.statsPath, t.rows, error)) {
                std::fprintf(stderr, "pylon-balance: %s\n", error.c_str());
                ++failed;
            } else {
                tables.push_back(std::move(t));
            }
        }
        summaries.push_back(Summarize(policy, tables, o.hours * 3600));
    }
    std::string error;
    // The plots are drawn only once the summaries are written. Both take the wall limit in
    // seconds: the default 30 minutes becomes 1800.
    if (!WriteSummaries(o.out, summaries, o.wallMinutes * 60, error) ||
        !DrawPlots(o.out, o.policies, o.wallMinutes * 60, error)) {
        std::fprintf(stderr, "pylon-balance: %s\n", error.c_str());
        return 1;
    }
    // Counts the hours asked for, failed runs included. With 20 runs of 3 hours and a wall time of
    // 120 seconds, that is 60 game hours and 60 / 120 * 60 = 30 game hours a minute.
    const double gameHours = o.hours * static_cast<double>(specs.size());
    std::fprintf(stderr,
                 "pylon-balance: %zu runs, %.1f game hours in %.1f s on %d jobs (%.0f game hours "
                 "a minute); %s/summary.csv, %s/walls.csv, %s/plots/\n",
                 specs.size(), gameHours, wall, o.jobs, gameHours / wall * 60, o.out.c_str(),
                 o.out.c_str(), o.out.c_str());
    return failed ? 1 : 0;
}

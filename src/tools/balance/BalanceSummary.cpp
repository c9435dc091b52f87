/*
 * Condenses the fight rows of a policy's runs into figures per level and per time step, then
 * writes them as CSV files and gnuplot data. Summarize first finds when each run reached each
 * level, then takes percentiles across the runs, and WriteSummaries prints the results. The rows
 * of a run must be in ascending game time, because the helpers stop at the first later row or keep
 * the first win they meet.
 */
#include "tools/balance/BalanceSummary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace PylonBalance {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// On failure the pointer is null and `error` is set. unique_ptr calls fclose only for a non-null
// pointer, so callers can simply return.
File Open(const std::string& path, std::string& error) {
    File f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f) error = "cannot write " + path;
    return f;
}

// The level of a run at time `t`: one more than the wins collected by then.
int LevelAt(const std::vector<FightRow>& rows, double t) {
    // With wins at level 1 after 100 s and at level 2 after 250 s, time 200 gives level 2. Taking
    // the maximum means that a later win at a lower level does not pull the result down.
    int level = 1;
    for (const FightRow& r : rows) {
        if (r.gameTime > t) break;
        if (r.won) level = std::max(level, r.level + 1);
    }
    return level;
}

// The range excludes `from` and includes `to`, so of two ranges sharing a bound only the earlier
// one counts a reward on it.
double RewardsBetween(const std::vector<FightRow>& rows, double from, double to) {
    double sum = 0;
    for (const FightRow& r : rows)
        if (r.gameTime > from && r.gameTime <= to) sum += r.reward;
    return sum;
}

}  // namespace

// Takes the values by copy so that sorting leaves the caller's order alone. For {10, 20, 40} and p
// = 90 the rank is 0.9 * 2 = 1.8, which gives 20 + (40 - 20) * 0.8 = 36.
double Percentile(std::vector<double> values, double p) {
    // Must come first: size() - 1 would wrap around for an empty vector.
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    double rank = std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(values.size() - 1);
    size_t low = static_cast<size_t>(std::floor(rank));
    size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (rank - static_cast<double>(low));
}

std::map<int, double> ReachTimes(const std::vector<FightRow>& rows) {
    // emplace keeps an existing entry, so repeated wins at a level do not move the time. A level
    // the run never reached has no key.
    std::map<int, double> reach{{1, 0.0}};
    for (const FightRow& r : rows)
        if (r.won) reach.emplace(r.level + 1, r.gameTime);
    return reach;
}

PolicySummary Summarize(const std::string& policy, const std::vector<RunTable>& runs,
                        double runSeconds, int points) {
    PolicySummary out;
    out.policy = policy;
    out.runs = static_cast<int>(runs.size());
    // Counts levels fought, not reached: a level opened by the very last win gets no entry. With
    // no rows at all, level 1 is still listed, with zero tries.
    int top = 1;
    std::vector<std::map<int, double>> reach;
    for (const RunTable& run : runs) {
        reach.push_back(ReachTimes(run.rows));
        for (const FightRow& r : run.rows) top = std::max(top, r.level);
    }
    for (int level = 1; level <= top; ++level) {
        LevelSummary s;
        s.level = level;
        std::vector<double> times, spent;
        double fightSum = 0;
        for (size_t i = 0; i < runs.size(); ++i) {
            auto at = reach[i].find(level);
            // Runs that never reached the level are left out of the percentiles instead of
            // counting as zero.
            if (at != reach[i].end()) {
                times.push_back(at->second);
                auto next = reach[i].find(level + 1);
                // In a run of 3600 s that reached level 4 at 3000 s and never level 5, the time
                // spent is 600 s.
                spent.push_back((next != reach[i].end() ? next->second : runSeconds) - at->second);
            }
            for (const FightRow& r : runs[i].rows) {
                if (r.level != level) continue;
                ++s.tries;
                s.wins += r.won ? 1 : 0;
                fightSum += r.fightSeconds;
            }
        }
        s.runsReached = static_cast<int>(times.size());
        s.reachMedian = Percentile(times, 50);
        s.reachP10 = Percentile(times, 10);
        s.reachP90 = Percentile(times, 90);
        s.fightSecondsMean = s.tries ? fightSum / s.tries : 0;
        s.spentMedian = Percentile(spent, 50);
        out.levels.push_back(s);
    }
    // The max avoids a division by zero; with `points` at 0 or below the loop does not run and the
    // curve stays empty.
    const double step = runSeconds / std::max(points, 1);
    for (int k = 1; k <= points; ++k) {
        TimePoint p;
        // Samples sit at the end of each step, so the last falls on runSeconds and time 0 has
        // none.
        p.seconds = step * k;
        std::vector<double> levels, coins;
        for (const RunTable& run : runs) {
            levels.push_back(LevelAt(run.rows, p.seconds));
            // Scales a step's rewards to an hour: 50 coins in a step of 600 s make 300 per hour.
            coins.push_back(RewardsBetween(run.rows, p.seconds - step, p.seconds) /
                            (step / 3600.0));
        }
        p.levelMedian = Percentile(levels, 50);
        p.levelP10 = Percentile(levels, 10);
        p.levelP90 = Percentile(levels, 90);
        p.coinsPerHourMedian = Percentile(coins, 50);
        out.curve.push_back(p);
    }
    return out;
}

bool WriteSummaries(const std::string& outDir, const std::vector<PolicySummary>& summaries,
                    double wallSeconds, std::string& error) {
    std::error_code ec;
    // Creates `outDir` along the way. `ec` is not examined here, since a missing directory makes
    // the opens that follow fail with a message.
    std::filesystem::create_directories(outDir + "/plots/data", ec);
    File summary = Open(outDir + "/summary.csv", error);
    File walls = Open(outDir + "/walls.csv", error);
    if (!summary || !walls) return false;
    // The column names must stay in step with the order of the values formatted in the loop below.
    std::fprintf(summary.get(),
                 "policy,level,runs,runs_reached,reach_median_s,reach_p10_s,reach_p90_s,win_rate,"
                 "tries,fight_seconds_mean,spent_median_s\n");
    std::fprintf(walls.get(), "policy,level,spent_median_s,threshold_s,runs_reached,win_rate\n");
    for (const PolicySummary& p : summaries) {
        // DrawPlots refers to these files by the same name endings and by column number, so a
        // changed name or column order needs the same change in its script.
        File levels = Open(outDir + "/plots/data/" + p.policy + "-levels.dat", error);
        File curve = Open(outDir + "/plots/data/" + p.policy + "-time.dat", error);
        if (!levels || !curve) return false;
        std::fprintf(levels.get(), "# level win_rate fight_seconds_mean spent_median_min\n");
        for (const LevelSummary& s : p.levels) {
            std::fputs(
                fmt::format("{},{},{},{},{:.3f},{:.3f},{:.3f},{:.4f},{},{:.3f},{:.3f}\n", p.policy,
                            s.level, p.runs, s.runsReached, s.reachMedian, s.reachP10, s.reachP90,
                            s.WinRate(), s.tries, s.fightSecondsMean, s.spentMedian)
                    .c_str(),
                summary.get());
            // The comparison is strict: a level whose median equals the threshold is not listed as
            // a wall.
            if (s.runsReached > 0 && s.spentMedian > wallSeconds) {
                std::fputs(fmt::format("{},{},{:.3f},{:.3f},{},{:.4f}\n", p.policy, s.level,
                                       s.spentMedian, wallSeconds, s.runsReached, s.WinRate())
                               .c_str(),
                           walls.get());
            }
            // A level without fights would plot as a win rate of 0, so it is kept out of the plot
            // data but still appears in summary.csv.
            if (s.tries > 0) {
                std::fputs(fmt::format("{} {:.4f} {:.3f} {:.3f}\n", s.level, s.WinRate(),
                                       s.fightSecondsMean, s.spentMedian / 60.0)
                               .c_str(),
                           levels.get());
            }
        }
        std::fprintf(curve.get(), "# hours level_median level_p10 level_p90 coins_per_hour\n");
        for (const TimePoint& t : p.curve) {
            // Time goes out in hours and the reward rate in column 5, as the plot script expects.
            std::fputs(fmt::format("{:.4f} {} {} {} {:.3f}\n", t.seconds / 3600.0, t.levelMedian,
                                   t.levelP10, t.levelP90, t.coinsPerHourMedian)
                           .c_str(),
                       curve.get());
        }
    }
    return true;
}

}  // namespace PylonBalance

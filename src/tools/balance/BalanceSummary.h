#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/balance/FightTable.h"

namespace PylonBalance {

// What the runs of one policy say about one level.
struct LevelSummary {
    int level = 0;
    int runsReached = 0;                                 // runs that got to the level
    double reachMedian = 0, reachP10 = 0, reachP90 = 0;  // game seconds to get there
    int tries = 0, wins = 0;                             // fights at the level, over all runs
    double fightSecondsMean = 0;
    // Game seconds from reaching the level to the next one (or to the run's end when it never
    // got further): the median over the runs that reached it.
    double spentMedian = 0;
    double WinRate() const { return tries ? static_cast<double>(wins) / tries : 0.0; }
};

// The runs of one policy sampled on a time grid.
struct TimePoint {
    double seconds = 0;
    double levelMedian = 0, levelP10 = 0, levelP90 = 0;
    double coinsPerHourMedian = 0;  // rewards collected in the step before, per game hour
};

struct PolicySummary {
    std::string policy;
    int runs = 0;
    std::vector<LevelSummary> levels;  // from 1 up to the highest level any run fought
    std::vector<TimePoint> curve;
};

// The p-th percentile (0..100) of `values`, linear between ranks; 0 for none.
double Percentile(std::vector<double> values, double p);

// Level 1 at time 0; level L at the collect of the first won fight at level L-1.
std::map<int, double> ReachTimes(const std::vector<FightRow>& rows);

// Summaries of runs of `runSeconds` game seconds each, sampled at `points` times.
PolicySummary Summarize(const std::string& policy, const std::vector<RunTable>& runs,
                        double runSeconds, int points = 60);

// summary.csv, walls.csv (levels whose median time spent exceeds `wallSeconds`) and the plot
// data under `dataDir`. False with `error` when a file cannot be written.
bool WriteSummaries(const std::string& outDir, const std::vector<PolicySummary>& summaries,
                    double wallSeconds, std::string& error);

}  // namespace PylonBalance

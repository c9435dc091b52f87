#pragma once

#include <string>
#include <vector>

namespace PylonBalance {

// One headless game the pool runs as a process of its own.
struct RunSpec {
    std::string label;              // e.g. "default-seed3"
    std::vector<std::string> argv;  // the program first
    std::string consolePath;        // stdout and stderr go here
    std::string statsPath;          // its --stats file, read for the progress
    double gameSeconds = 0;         // what the run simulates in all
    int exitCode = -1;              // after Run: 0 = fine, 128 + signal when killed
};

// Runs every spec, at most `jobs` at a time. While they run, a progress line on `progressFd`
// (runs done, game hours simulated, estimated time left), redrawn in place on a terminal.
// SIGINT or SIGTERM stops the games under way (each ends in order) and starts no more; their
// exit codes read 128 + SIGTERM. Returns the wall seconds taken.
double RunAll(std::vector<RunSpec>& specs, int jobs, int progressFd);

// The game seconds a --stats file has reached: the game time of its last row (0 when none).
double StatsProgress(const std::string& statsPath);

}  // namespace PylonBalance

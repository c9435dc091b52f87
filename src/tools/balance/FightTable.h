#pragma once

#include <string>
#include <vector>

namespace PylonBalance {

// One row of a run's --stats file (the columns the game writes; see the README).
struct FightRow {
    double gameTime = 0;  // seconds since start, when the reward was collected
    int level = 0;
    bool boss = false;
    bool won = false;
    double fightSeconds = 0;
    double coinsBefore = 0, coinsAfter = 0, reward = 0, multiplier = 1;
    int heroes = 0, bestHeroLevel = 0, heroLevelSum = 0;
    int summons = 0, merges = 0;
    long videos = 0, interstitials = 0;
};

// The fights of one run, in order.
struct RunTable {
    std::string policy;
    unsigned seed = 0;
    std::vector<FightRow> rows;
};

// Reads a --stats CSV. A missing column in the header, or a row that does not parse, is an
// error: returns false with `error` naming the line.
bool ReadFightTable(const std::string& path, std::vector<FightRow>& rows, std::string& error);

}  // namespace PylonBalance

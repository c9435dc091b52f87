#pragma once

#include <string>
#include <vector>

namespace PylonBalance {

// The PNGs a balance run draws, in DIR/plots/.
inline const std::vector<std::string>& PlotFiles() {
    static const std::vector<std::string> files = {"level.png", "coins.png", "winrate.png",
                                                   "fight_length.png", "walls.png"};
    return files;
}

// Writes DIR/plots/plots.gp for the policies' data files (see WriteSummaries) and runs gnuplot
// on it. False with `error` when gnuplot is missing or fails.
bool DrawPlots(const std::string& outDir, const std::vector<std::string>& policies,
               double wallSeconds, std::string& error);

}  // namespace PylonBalance

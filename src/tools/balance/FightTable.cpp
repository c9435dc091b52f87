/*
 * Loads the CSV of one run's fights into FightRow records. Columns are located by their header
 * names, so they may come in a different order and unknown ones are ignored. The header is checked
 * first, then each line is split, converted and appended, and the first bad line ends the read
 * with its number in `error`. After such a failure `rows` still holds the lines read before it.
 */
#include "tools/balance/FightTable.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace PylonBalance {
namespace {

// Splits at each comma, with no support for quoted cells.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    // getline yields nothing after a final comma, so the empty last cell is added by hand: "a,b,"
    // gives three cells.
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}

template <class T>
bool Number(const std::string& text, T& out) {
    // The whole cell must be a number, with no spaces or leading '+'. On "12x" `out` has already
    // become 12, so callers must disregard it when the result is false.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

bool ReadFightTable(const std::string& path, std::vector<FightRow>& rows, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read";
        return false;
    }
    std::string line;
    if (!std::getline(in, line)) {
        error = path + ": empty, no header";
        return false;
    }
    std::map<std::string, size_t> column;
    std::vector<std::string> header = Split(line);
    // If a header name occurs twice, the later column wins.
    for (size_t i = 0; i < header.size(); ++i) column[header[i]] = i;
    const char* needed[] = {
        "game_time",   "level",  "boss",       "result",       "fight_seconds",   "coins_before",
        "coins_after", "reward", "multiplier", "heroes",       "best_hero_level", "hero_level_sum",
        "summons",     "merges", "videos",     "interstitials"};
    for (const char* name : needed) {
        if (!column.count(name)) {
            error = path + ": no column \"" + name + "\"";
            return false;
        }
    }
    rows.clear();
    for (int lineNo = 2; std::getline(in, line); ++lineNo) {
        if (line.empty()) continue;
        std::vector<std::string> cells = Split(line);
        // Extra cells are tolerated, but with fewer than the header a column index could run past
        // the end.
        if (cells.size() < header.size()) {
            error = path + ":" + std::to_string(lineNo) + ": " + std::to_string(cells.size()) +
                    " cells, the header has " + std::to_string(header.size());
            return false;
        }
        // operator[] would insert index 0 for an unknown name and quietly read the first column,
        // so a name used here must also be in `needed`.
        auto cell = [&](const char* name) -> const std::string& { return cells[column[name]]; };
        FightRow r;
        const std::string& result = cell("result");
        bool ok =
            Number(cell("game_time"), r.gameTime) && Number(cell("level"), r.level) &&
            (cell("boss") == "0" || cell("boss") == "1") && (result == "win" || result == "loss") &&
            Number(cell("fight_seconds"), r.fightSeconds) &&
            Number(cell("coins_before"), r.coinsBefore) &&
            Number(cell("coins_after"), r.coinsAfter) && Number(cell("reward"), r.reward) &&
            Number(cell("multiplier"), r.multiplier) && Number(cell("heroes"), r.heroes) &&
            Number(cell("best_hero_level"), r.bestHeroLevel) &&
            Number(cell("hero_level_sum"), r.heroLevelSum) && Number(cell("summons"), r.summons) &&
            Number(cell("merges"), r.merges) && Number(cell("videos"), r.videos) &&
            Number(cell("interstitials"), r.interstitials);
        if (!ok) {
            error = path + ":" + std::to_string(lineNo) + ": a value does not parse";
            return false;
        }
        // The checks above admit just "0" or "1" and "win" or "loss", so one comparison settles
        // each flag.
        r.boss = cell("boss") == "1";
        r.won = result == "win";
        rows.push_back(r);
    }
    return true;
}

}  // namespace PylonBalance

// Table parsing against the plainest possible split of the same text.
//
// The table has 10,000 data lines of 8 columns (ints, doubles, strings). "PlainSplit" cuts the
// text into lines and cells with std::string find/substr and nothing else; "TableParse" is the
// real parser (trimming, header, short-line and duplicate checks, cells by column name);
// "TableFill" adds typed rows in a cache.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tables/D2TableMgr.h"
#include "tables/RefRow.h"

namespace {

// Both the generator and the row checks use this count, so changing it keeps them in step.
constexpr int kRows = 10000;

std::string MakeTable() {
    std::string text = "bench table: one hero per line\n";
    text += "Id\tName\tMaxHP\tAttack\tSpeed\tRate\tPrefabName\tIconStr\n";
    // Keys run from 1 without repeats, so the duplicate check has nothing to drop and the parsed
    // size can be compared with kRows.
    for (int i = 1; i <= kRows; ++i) {
        text += std::to_string(i);
        text += "\tHero number " + std::to_string(i);
        text += '\t' + std::to_string(100 + i * 7);
        text += '\t' + std::to_string(10 + i % 97);
        text += '\t' + std::to_string(1.25 + i * 0.001);
        text += '\t' + std::to_string(0.5 + (i % 13) * 0.125);
        text += "\tHero/Knight_" + std::to_string(i);
        text += "\ticon_hero_" + std::to_string(i % 50) + "\r\n";
    }
    return text;
}

// The text is built on the first call and then shared. The benchmarks call this before their
// loops, which keeps the building out of the measured time.
const std::string& TableText() {
    static const std::string text = MakeTable();
    return text;
}

class RefBenchHero : public Tandem::RefRow<RefBenchHero> {
public:
    std::string GetFirstKeyName() const override { return "Id"; }
    // The getters take only a column name, so the base call must come first to give them this
    // line's cells.
    void LoadByLine(const Tandem::RefCells& _value, int _line) override {
        RefBase::LoadByLine(_value, _line);
        Id = GetInt("Id");
        Name = GetString("Name");
        MaxHP = GetInt("MaxHP");
        Attack = GetInt("Attack");
        Speed = GetDouble("Speed");
        Rate = GetDouble("Rate");
        PrefabName = GetString("PrefabName");
        IconStr = GetString("IconStr");
    }
    int32_t Id = 0;          // key
    std::string Name;        // display name
    int32_t MaxHP = 0;       // hit points
    int32_t Attack = 0;      // damage per hit
    double Speed = 0;        // move speed
    double Rate = 0;         // attack rate
    std::string PrefabName;  // model template
    std::string IconStr;     // icon picture
};

// Keeps empty cells: "a\t\tb" gives "a", "" and "b". The description and header become rows too,
// and the '\r' before each line feed stays in the last cell.
std::vector<std::vector<std::string>> PlainSplit(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t feed = text.find('\n', pos);
        // A last line without a line feed still counts; pos then becomes size + 1, which ends the
        // loop.
        if (feed == std::string::npos) feed = text.size();
        std::string line = text.substr(pos, feed - pos);
        pos = feed + 1;
        std::vector<std::string> cells;
        size_t start = 0;
        while (true) {
            size_t tab = line.find('\t', start);
            if (tab == std::string::npos) {
                // After a trailing tab start equals the line's length, where substr is still valid
                // and gives an empty cell.
                cells.push_back(line.substr(start));
                break;
            }
            cells.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

void BM_PlainSplit(benchmark::State& state) {
    const std::string& text = TableText();
    for (auto _ : state) {
        auto rows = PlainSplit(text);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_PlainSplit)->Unit(benchmark::kMillisecond);

void BM_TableParse(benchmark::State& state) {
    const std::string& text = TableText();
    for (auto _ : state) {
        Tandem::RawTable raw = Tandem::D2TableMgr::LoadTableByText("Hero", text, 2, 3);
        // A parse that lost rows would look faster, so a wrong count marks the run as failed.
        if (raw.Size() != kRows) state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(raw.Rows().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_TableParse)->Unit(benchmark::kMillisecond);

void BM_TableFill(benchmark::State& state) {
    const std::string& text = TableText();
    for (auto _ : state) {
        // The cache is static and outlives an iteration. Clearing it here makes each fill start
        // empty, and the cost of freeing the previous rows is part of the measured time.
        RefBenchHero::cacheMap.Clear();
        Tandem::RawTable raw = Tandem::D2TableMgr::LoadTableByText("Hero", text, 2, 3);
        Tandem::D2TableMgr::LoadByTable(RefBenchHero::cacheMap, raw);
        if (RefBenchHero::cacheMap.Size() != kRows) state.SkipWithError("wrong row count");
    }
    // Frees the last iteration's rows, which would otherwise stay in the static cache.
    RefBenchHero::cacheMap.Clear();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_TableFill)->Unit(benchmark::kMillisecond);

}  // namespace

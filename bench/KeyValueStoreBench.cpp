// Costs of the key-value store: setting a key (the hot path of every persisted value) and
// writing the dirty keys (what the per-second tick and every explicit save pay).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "platform/KeyValueStore.h"
#include "support/AllocationCount.h"

namespace {

namespace fs = std::filesystem;
using Platform::KeyValueStore;

// A data folder for one benchmark, on the same disk as the real one would be.
class BenchDir {
public:
    BenchDir() {
        std::string pattern = (fs::temp_directory_path() / "pylon-kv-bench-XXXXXX").string();
        mPath = mkdtemp(pattern.data());
    }
    ~BenchDir() {
        std::error_code ec;
        fs::remove_all(mPath, ec);
    }
    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
};

std::vector<std::string> MakeKeys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("Hero_" + std::to_string(i) + "_LV");
    return keys;
}

// A store holding a realistic number of keys, the set one among them.
void FillStore(KeyValueStore& store, const std::vector<std::string>& keys) {
    for (size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int32_t>(i));
    store.SetFloat("Volume", 0.5f);
    store.Save();
}

void ReportAllocations(benchmark::State& state, int64_t before) {
    state.counters["allocs_per_set"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_SetIntKnownKey(benchmark::State& state) {
    BenchDir dir;
    KeyValueStore store;
    store.Open(dir.Path());
    auto keys = MakeKeys(500);
    FillStore(store, keys);
    const std::string_view key = "FactoryDataMgr_MainLV";
    store.SetInt(key, 0);
    int32_t value = 0;
    int64_t before = AllocationCount();
    for (auto _ : state) store.SetInt(key, ++value);
    ReportAllocations(state, before);
}
BENCHMARK(BM_SetIntKnownKey);

void BM_SetFloatKnownKey(benchmark::State& state) {
    BenchDir dir;
    KeyValueStore store;
    store.Open(dir.Path());
    auto keys = MakeKeys(500);
    FillStore(store, keys);
    float value = 0.f;
    int64_t before = AllocationCount();
    for (auto _ : state) store.SetFloat("Volume", value += 0.25f);
    ReportAllocations(state, before);
}
BENCHMARK(BM_SetFloatKnownKey);

// For comparison: a string value that fits the capacity already held.
void BM_SetStringKnownKey(benchmark::State& state) {
    KeyValueStore store;
    store.SetString("Global_Coin", "1.23456789012346E+18");
    int64_t before = AllocationCount();
    for (auto _ : state) store.SetString("Global_Coin", "9.87654321098765E+17");
    ReportAllocations(state, before);
}
BENCHMARK(BM_SetStringKnownKey);

// What a frame pays when nothing is due.
void BM_TickIdle(benchmark::State& state) {
    KeyValueStore store;
    double now = 0.0;
    store.Tick(now);
    for (auto _ : state) store.Tick(now += 1e-6);
}
BENCHMARK(BM_TickIdle);

// Saving N dirty keys (ints and strings) of a store of 2N keys in one transaction.
void BM_SaveDirtyKeys(benchmark::State& state) {
    const int dirty = static_cast<int>(state.range(0));
    BenchDir dir;
    KeyValueStore store;
    store.Open(dir.Path());
    auto keys = MakeKeys(2 * dirty);
    FillStore(store, keys);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int i = 0; i < dirty; ++i) {
            if (i % 4 == 0) {
                store.SetString(keys[static_cast<size_t>(i)], std::to_string(round * 1000003 + i));
            } else {
                store.SetInt(keys[static_cast<size_t>(i)], round + i);
            }
        }
        state.ResumeTiming();
        if (!store.Save()) state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * dirty);
}
BENCHMARK(BM_SaveDirtyKeys)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

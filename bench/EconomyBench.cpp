// Cost of a coin change, the economy's hot path: AddCoin writes the balance through to the
// store and broadcasts the refilled LGCoinChange to its listener. Target: no heap allocation.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/CoinMgr.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "support/AllocationCount.h"

namespace {

using Tandem::CoinMgr;
using Tandem::EventManager;
using Tandem::LGCoinChange;

// A coin manager over the in-memory store, with one listener summing the changes.
class CoinWorld {
public:
    explicit CoinWorld(double start) {
        Platform::Prefs::Use(nullptr);
        Platform::Prefs::DeleteAll();
        CoinMgr::Create();
        mHeard = EventManager::Subscribe<LGCoinChange>(
            [this](const LGCoinChange& e) { mSum += e.mChangeVal; });
        CoinMgr::Instance()->mCoinBean().ForceSetCoin(start);
        for (int i = 0; i < 8; ++i) CoinMgr::Instance()->AddCoin(i % 2 ? -1.0 : 1.0);  // warm-up
    }
    ~CoinWorld() {
        mHeard.Reset();
        CoinMgr::DestroyInstance();
        Platform::Prefs::DeleteAll();
    }
    double mSum = 0;
    Platform::Subscription mHeard;  // the coin changes summed in mSum
};

// Reports the allocations made while the timed loop ran, per iteration.
void CountAllocations(benchmark::State& state, int64_t before) {
    state.counters["allocs_per_op"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void RunAddCoin(benchmark::State& state, double start) {
    CoinWorld world(start);
    CoinMgr* coins = CoinMgr::Instance();
    double step = 1.0;
    int64_t before = AllocationCount();
    for (auto _ : state) {
        coins->AddCoin(step);
        step = -step;  // the balance alternates, so its text keeps its length
        benchmark::DoNotOptimize(world.mSum);
    }
    CountAllocations(state, before);
}

// A small balance ("75" / "76"): the stored text fits in place.
void BM_AddCoinOneListener(benchmark::State& state) {
    RunAddCoin(state, 75);
}
BENCHMARK(BM_AddCoinOneListener);

// A large balance whose text takes 15 significant digits and an exponent.
void BM_AddCoinOneListenerLargeBalance(benchmark::State& state) {
    RunAddCoin(state, 1.23456789012345e20);
}
BENCHMARK(BM_AddCoinOneListenerLargeBalance);

// The per-frame throttle of the redraw notice, with a change every frame.
void BM_CoinFrameWithChange(benchmark::State& state) {
    CoinWorld world(75);
    CoinMgr* coins = CoinMgr::Instance();
    Platform::Time::Reset();
    double step = 1.0;
    int64_t before = AllocationCount();
    for (auto _ : state) {
        Platform::Time::BeginFrame(1.f / 60.f);
        coins->AddCoin(step);
        step = -step;
        coins->LogicUpdate();
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_CoinFrameWithChange);

}  // namespace

// Costs of the application core's hot paths: the event bus and the scheduler tick.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Simulation.h"
#include "platform/Time.h"
#include "support/AllocationCount.h"

namespace {

using Tandem::EventManager;
using Tandem::LGEventKillEnemy;
using Tandem::Simulation;

// Listener shared by the member and callable broadcast benchmarks, so both do the same work per
// event and differ in how the listener is bound.
struct KillCounter {
    void OnKill(const LGEventKillEnemy& evt) { mKills += evt.mNum; }
    long long mKills = 0;
};

void BM_BroadcastTenMemberListeners(benchmark::State& state) {
    EventManager::Clear();
    // Sized once and never grown: the listeners refer to the elements by address, and a
    // reallocation would leave them dangling.
    std::vector<KillCounter> counters(10);
    // Declared after the counters, so it is destroyed before them.
    Platform::Subscriptions subs;
    for (KillCounter& c : counters)
        subs += EventManager::Subscribe<LGEventKillEnemy>(&c, &KillCounter::OnKill);
    const LGEventKillEnemy evt(1);
    EventManager::Broadcast(evt);  // warm the snapshot buffer
    {
        // The inner block limits this object's lifetime to the timed loop, leaving the
        // subscriptions and the first broadcast outside it.
        AllocationCounter allocations(state);
        for (auto _ : state) EventManager::Broadcast(evt);
    }
    // Gives the summed kills a use the optimizer must respect.
    benchmark::DoNotOptimize(counters.front().mKills);
    EventManager::Clear();
}
BENCHMARK(BM_BroadcastTenMemberListeners);

void BM_BroadcastTenCallableListeners(benchmark::State& state) {
    EventManager::Clear();
    std::vector<KillCounter> counters(10);
    Platform::Subscriptions subs;
    for (KillCounter& c : counters) {
        // The lambda holds a reference to its counter, so the vector must outlive the subscription
        // here too.
        subs += EventManager::Subscribe<LGEventKillEnemy>(
            [&c](const LGEventKillEnemy& e) { c.OnKill(e); });
    }
    const LGEventKillEnemy evt(1);
    EventManager::Broadcast(evt);
    {
        AllocationCounter allocations(state);
        for (auto _ : state) EventManager::Broadcast(evt);
    }
    benchmark::DoNotOptimize(counters.front().mKills);
    EventManager::Clear();
}
BENCHMARK(BM_BroadcastTenCallableListeners);

void BM_BroadcastWithoutListeners(benchmark::State& state) {
    EventManager::Clear();
    const LGEventKillEnemy evt(1);
    AllocationCounter allocations(state);
    for (auto _ : state) EventManager::Broadcast(evt);
}
BENCHMARK(BM_BroadcastWithoutListeners);

void BM_SimulationTickIdle(benchmark::State& state) {
    Platform::Time::Reset();
    Simulation::Clear();
    Simulation::ScheduleCall(1e6f, [] {});  // queued, never due
    {
        AllocationCounter allocations(state);
        for (auto _ : state) benchmark::DoNotOptimize(Simulation::Tick());
    }
    Simulation::Clear();
}
BENCHMARK(BM_SimulationTickIdle);

// Baseline for the idle tick: the same call with nothing queued.
void BM_SimulationTickEmpty(benchmark::State& state) {
    Platform::Time::Reset();
    Simulation::Clear();
    for (auto _ : state) benchmark::DoNotOptimize(Simulation::Tick());
}
BENCHMARK(BM_SimulationTickEmpty);

// One tick that runs 1,000 due calls; scheduling them is not timed.
void BM_SimulationTickThousandDueCalls(benchmark::State& state) {
    Platform::Time::Reset();
    Simulation::Clear();
    long long ran = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 1000; ++i) {
            // Delays run from 0 down to -0.96 s and repeat every 97 calls (i = 100 gives -0.03),
            // so every call is already due, due times are not in scheduling order, and many are
            // equal.
            Simulation::ScheduleCall(-static_cast<float>(i % 97) * 0.01f, [&ran] { ++ran; });
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(Simulation::Tick());
    }
    // Counts callbacks that really ran, divided by the timed seconds: 500 iterations of 1,000
    // calls in 0.1 s give 5,000,000.
    state.counters["calls_per_s"] =
        benchmark::Counter(static_cast<double>(ran), benchmark::Counter::kIsRate);
    // The callbacks refer to the local `ran`, so none may stay queued after this function returns.
    Simulation::Clear();
}
BENCHMARK(BM_SimulationTickThousandDueCalls);

// Scheduling and running 1,000 calls together, as a frame that schedules and runs them would.
void BM_SimulationScheduleAndTickThousandCalls(benchmark::State& state) {
    Platform::Time::Reset();
    Simulation::Clear();
    long long ran = 0;
    for (auto _ : state) {
        // No pause around this loop, so the gap to the previous benchmark is roughly the cost of
        // scheduling.
        for (int i = 0; i < 1000; ++i) {
            Simulation::ScheduleCall(-static_cast<float>(i % 97) * 0.01f, [&ran] { ++ran; });
        }
        benchmark::DoNotOptimize(Simulation::Tick());
    }
    Simulation::Clear();
}
BENCHMARK(BM_SimulationScheduleAndTickThousandCalls);

}  // namespace

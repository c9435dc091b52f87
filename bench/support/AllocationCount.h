#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

// Heap allocations of the whole process so far, of any kind (new, malloc, calloc, realloc,
// aligned forms). The bench binary replaces the allocation functions once
// (AllocationCount.cpp) to count them; benchmarks read the count, never replace it.
int64_t AllocationCount();

// Reports the allocations made while it lived, per benchmark iteration ("allocs_per_op").
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state)
        : mState(state), mStart(AllocationCount()) {}
    ~AllocationCounter() {
        mState.counters["allocs_per_op"] = benchmark::Counter(
            static_cast<double>(AllocationCount() - mStart), benchmark::Counter::kAvgIterations);
    }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

private:
    benchmark::State& mState;
    int64_t mStart;
};

#include <benchmark/benchmark.h>

#include <array>

#include "economy/Util.h"

namespace {

using Tandem::Util;

// A spread of what the screens show: small prices, coin totals in every common unit, and the
// rare huge idle totals.
constexpr std::array<double, 16> kValues = {
    0.125, 7,       999.4,  1234,   12345, 123456,  999999, 1.5e6,
    2.5e9, 7.77e12, 4.2e18, 3.3e25, 1e96,  1.2e150, 1e300,  -5000,
};

void BM_ShortStr(benchmark::State& state) {
    const bool showDecimal = state.range(0) != 0;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Util::ShortStr(kValues[i], showDecimal));
        i = (i + 1) % kValues.size();
    }
}
BENCHMARK(BM_ShortStr)->Arg(0)->Arg(1);

// Only values with a unit suffix: log10, mantissa rounding and suffix lookup every time.
void BM_ShortStrWithSuffix(benchmark::State& state) {
    double value = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Util::ShortStr(value, false));
        value = value < 1e300 ? value * 7.3 : 1234.5678;
    }
}
BENCHMARK(BM_ShortStrWithSuffix);

void BM_GetTimeDesc(benchmark::State& state) {
    float seconds = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Util::GetTimeDesc(seconds, true));
        seconds = seconds < 200000 ? seconds + 977 : 0;
    }
}
BENCHMARK(BM_GetTimeDesc);

}  // namespace

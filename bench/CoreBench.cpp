// Cost of one break-down and one city local time, the calls every painter makes.
#include <benchmark/benchmark.h>

#include "core/CityTime.h"
#include "core/TimeValue.h"

namespace {

void BM_BreakDownUtc(benchmark::State& state) {
    TimeValue t = MakeUtc(2026, 11, 20, 4, 30, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BreakDownUtc(t));
        t += 86399;  // a different day each time, so nothing is predicted
    }
}
BENCHMARK(BM_BreakDownUtc);

void BM_CityLocalTime(benchmark::State& state) {
    TimeValue t = MakeUtc(2026, 2, 8, 9, 59, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CityLocalTime(t, -8.0, 1.0));
        t += 3599;
    }
}
BENCHMARK(BM_CityLocalTime);

}  // namespace

BENCHMARK_MAIN();

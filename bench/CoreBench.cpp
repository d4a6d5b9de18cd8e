// Cost of one break-down and one city local time, the calls every painter makes, and what
// a city's zone adds: the time per call, the resident memory and the start-up time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "core/CityTime.h"
#include "core/TimeValue.h"
#include "zones/ZoneCatalog.h"

namespace {

// Resident pages of this process, from /proc/self/statm; -1 when unreadable.
long ResidentKilobytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return -1;
    long size = 0, resident = -1;
    if (std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = -1;
    std::fclose(f);
    return resident * 4;  // 4 KB pages
}

// Run first, once, in a fresh process: what loading two cities' zones costs at start-up
// (the zone list, the two zones' files, the first lookup of each) and the resident memory
// it adds.
void BM_ZoneStartUp(benchmark::State& state) {
    for (auto _ : state) {
        const long before = ResidentKilobytes();
        const auto start = std::chrono::steady_clock::now();
        const ZoneCatalog catalog = ZoneCatalog::System();
        std::unique_ptr<ZoneRules> london = catalog.Find("Europe/London");
        std::unique_ptr<ZoneRules> sydney = catalog.Find("Australia/Sydney");
        const TimeValue now = MakeUtc(2026, 11, 20, 4, 30, 0);
        benchmark::DoNotOptimize(CityLocalTime(now, 0.0, 0.0, london.get()));
        benchmark::DoNotOptimize(CityLocalTime(now, 0.0, 0.0, sydney.get()));
        const auto end = std::chrono::steady_clock::now();
        state.counters["startup_ms"] =
            std::chrono::duration<double, std::milli>(end - start).count();
        state.counters["resident_kb"] = static_cast<double>(ResidentKilobytes() - before);
        state.counters["zone_ids"] = static_cast<double>(catalog.Size());
    }
}
BENCHMARK(BM_ZoneStartUp)->Iterations(1);

// A city with a zone at the current instant: the lookup stays inside the cached span.
void BM_CityLocalTimeZone(benchmark::State& state) {
    const std::unique_ptr<ZoneRules> london = ZoneCatalog::System().Find("Europe/London");
    TimeValue t = MakeUtc(2026, 11, 20, 4, 30, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CityLocalTime(t, 0.0, 1.0, london.get()));
        ++t;  // one second on, as the clock moves
    }
}
BENCHMARK(BM_CityLocalTimeZone);

// The worst case: every call leaves the span, so Qt is asked again.
void BM_CityLocalTimeZoneNewSpan(benchmark::State& state) {
    const std::unique_ptr<ZoneRules> london = ZoneCatalog::System().Find("Europe/London");
    TimeValue t = MakeUtc(2026, 11, 20, 4, 30, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CityLocalTime(t, 0.0, 1.0, london.get()));
        t += 200 * 86400;  // another half-year's offset each time
    }
}
BENCHMARK(BM_CityLocalTimeZoneNewSpan);

// The calendar's question around every tick near a minute's turn.
void BM_LocalDateChanges(benchmark::State& state) {
    const std::unique_ptr<ZoneRules> london = ZoneCatalog::System().Find("Europe/London");
    TimeValue t = MakeUtc(2026, 11, 20, 4, 30, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(LocalDateChanges(t, *london));
        ++t;
    }
}
BENCHMARK(BM_LocalDateChanges);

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

// The year view recomputes a whole year whenever its place changes; that must
// stay far below one screen refresh (about 16 ms).
#include "jahr.h"

#include <benchmark/benchmark.h>

static void BM_Jahr(benchmark::State& state)
{
    for (auto _ : state) {
        auto jahr = BerechneJahr(46.95, 7.45, 1, 2000);
        benchmark::DoNotOptimize(jahr.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 366);
}
BENCHMARK(BM_Jahr)->Unit(benchmark::kMicrosecond);

// Beyond the polar circle every day takes the domain-error road for some altitude.
static void BM_JahrPolar(benchmark::State& state)
{
    for (auto _ : state) {
        auto jahr = BerechneJahr(70.0, 20.0, 1, 2000);
        benchmark::DoNotOptimize(jahr.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 366);
}
BENCHMARK(BM_JahrPolar)->Unit(benchmark::kMicrosecond);

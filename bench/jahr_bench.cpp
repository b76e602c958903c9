// The year view recomputes a whole year whenever its place changes; that must
// stay far below one screen refresh (about 16 ms).
#include "jahr.h"

#include <benchmark/benchmark.h>

static void BM_Jahr(benchmark::State& state, double breite, double laenge)
{
    size_t tage = 0;
    for (auto _ : state) {
        auto jahr = BerechneJahr(Ort{Rechenort(breite, laenge), Uhr::Fest(60)}, 2000);
        benchmark::DoNotOptimize(jahr.data());
        benchmark::ClobberMemory();
        tage = jahr.size();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tage));
}
BENCHMARK_CAPTURE(BM_Jahr, bern, 46.95, 7.45)->Unit(benchmark::kMicrosecond);
// Beyond the polar circle some altitude is missed on most days.
BENCHMARK_CAPTURE(BM_Jahr, polar, 70.0, 20.0)->Unit(benchmark::kMicrosecond);

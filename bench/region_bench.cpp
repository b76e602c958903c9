// What a time zone region costs. A region's clock takes the rules of a year
// from the system's time zone database once and looks each day up in them,
// so a year on a region's clock should cost little more than on a fixed
// offset, before 2037 (where the database lists the changes) and after it
// (where they follow from a rule). And the day calculation must be as fast
// after the first region lookup as before it: the database's code leaves the
// processor's wide vector registers in a state that makes every later SSE
// instruction slow on Intel processors, unless the program clears it on its
// way back (zeitzone/vektorregister.h).
//
// The benchmarks run in the order they stand here: the day before any region
// lookup first, then after one, then the years, and last the day after a
// lookup whose state nobody cleared.
#include "jahr.h"
#include "modell.h"
#include "region.h"
#include "vektorregister.h"

#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Days of 2025 at 100 places from 60° south to 60° north, as tivar_bench's grid.
void Tage(benchmark::State& state, Modell modell)
{
    std::vector<Rechenort> orte;
    for (int i = 0; i < 100; ++i) orte.emplace_back(-60.0 + 120.0 * i / 99, -178.2 + 3.6 * i);
    const double erster = 45658.0;  // 1 January 2025
    size_t ort = 0;
    int tag = 0;
    Tagesergebnis ergebnis;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BerechneTag(modell, orte[ort], erster + tag, 60, Umfang::Alle, ergebnis));
        benchmark::DoNotOptimize(ergebnis);
        if (++tag == 365) {
            tag = 0;
            ort = (ort + 1) % orte.size();
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_TagVorRegion(benchmark::State& state, Modell modell) { Tage(state, modell); }

void BM_TagNachRegion(benchmark::State& state, Modell modell)
{
    // What opening a place with a region does: ask whether the system knows
    // the name, and make its clock.
    benchmark::DoNotOptimize(RegionBekannt(QStringLiteral("Europe/Zurich")));
    benchmark::DoNotOptimize(UhrDerRegion(QStringLiteral("Europe/Zurich")));
    Tage(state, modell);
}

// The same calls into the database, straight, without clearing the state.
void BM_TagNachRegionUngeraeumt(benchmark::State& state, Modell modell)
{
    benchmark::DoNotOptimize(QTimeZone::isTimeZoneIdAvailable("Europe/Zurich"));
    benchmark::DoNotOptimize(QTimeZone("Europe/Zurich").isValid());
    Tage(state, modell);
    VerlasseFremdenCode();
}

// A year in Bern on a fixed offset and on the region's clock. The clock is
// made once, as tivar-cli and the year view make it for a run of days.
void BM_Jahr(benchmark::State& state, Modell modell, int jahr, bool region)
{
    const Ort ort{Rechenort(46.95, 7.45), region ? *UhrDerRegion(QStringLiteral("Europe/Zurich")) : Uhr::Fest(60)};
    for (auto _ : state) {
        std::vector<Tagesergebnis> tage = BerechneJahr(ort, jahr, modell);
        benchmark::DoNotOptimize(tage.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 365);
}

// The same with the clock made anew for each year, the year view's case when
// the place or the date changes: its first lookups ask the database.
void BM_JahrNeueUhr(benchmark::State& state, Modell modell, int jahr)
{
    for (auto _ : state) {
        const Ort ort{Rechenort(46.95, 7.45), *UhrDerRegion(QStringLiteral("Europe/Zurich"))};
        std::vector<Tagesergebnis> tage = BerechneJahr(ort, jahr, modell);
        benchmark::DoNotOptimize(tage.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 365);
}

}  // namespace

BENCHMARK_CAPTURE(BM_TagVorRegion, kompakt, Modell::kompakt);
BENCHMARK_CAPTURE(BM_TagVorRegion, genau, Modell::genau);
BENCHMARK_CAPTURE(BM_TagNachRegion, kompakt, Modell::kompakt);
BENCHMARK_CAPTURE(BM_TagNachRegion, genau, Modell::genau);
BENCHMARK_CAPTURE(BM_Jahr, kompakt_2025_zone, Modell::kompakt, 2025, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Jahr, kompakt_2025_region, Modell::kompakt, 2025, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Jahr, kompakt_2050_zone, Modell::kompakt, 2050, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Jahr, kompakt_2050_region, Modell::kompakt, 2050, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Jahr, genau_2025_zone, Modell::genau, 2025, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Jahr, genau_2025_region, Modell::genau, 2025, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Jahr, genau_2050_zone, Modell::genau, 2050, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Jahr, genau_2050_region, Modell::genau, 2050, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_JahrNeueUhr, kompakt_2025, Modell::kompakt, 2025)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_JahrNeueUhr, kompakt_2050, Modell::kompakt, 2050)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TagNachRegionUngeraeumt, kompakt, Modell::kompakt);
BENCHMARK_CAPTURE(BM_TagNachRegionUngeraeumt, genau, Modell::genau);

// The sun's position: a day's course at one-minute steps (1,441 positions,
// 0:00 to 24:00 of the clock), as a day view draws it, must take well under
// 2 ms; one position at a moment, as a status line or tivar-cli asks it;
// and the positions of a day's twenty events. The precise model's day near
// a pole, where its events are found on the altitude itself, beside the
// same day in Bern.
#include "datum.h"
#include "modell.h"
#include "ortstag.h"
#include "sonnenstand.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

const Rechenort kBern(46.95, 7.45);

void BM_Tagesverlauf(benchmark::State& state)
{
    std::vector<Sonnenstand> tag;
    double datum = EncodeDate(2024, 6, 21);
    for (auto _ : state) {
        Tagesverlauf(kBern, datum, 120, 1, tag);
        benchmark::DoNotOptimize(tag.data());
        benchmark::ClobberMemory();
        datum += 1.0;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tag.size()));
}
BENCHMARK(BM_Tagesverlauf)->Unit(benchmark::kMicrosecond);

void BM_SonnenstandAm(benchmark::State& state)
{
    double zeit = EncodeDate(2024, 6, 21) + 0.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SonnenstandAm(kBern, zeit));
        zeit += 0.37;
    }
}
BENCHMARK(BM_SonnenstandAm);

void BM_StaendeDerErgebnisse(benchmark::State& state)
{
    Tagesergebnis tag;
    BerechneTagAm(Ort{kBern, Uhr::Fest(120)}, EncodeDate(2024, 6, 21), Modell::genau, Umfang::Alle, tag);
    std::array<Sonnenstand, ErgebnisAnzahlErweitert> staende;
    for (auto _ : state) {
        StaendeDerErgebnisse(kBern, tag, staende);
        benchmark::DoNotOptimize(staende.data());
    }
}
BENCHMARK(BM_StaendeDerErgebnisse);

void BM_GenauerTag(benchmark::State& state, double breite)
{
    const Rechenort ort(breite, 0.0);
    Tagesergebnis tag;
    double datum = EncodeDate(2025, 3, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BerechneTag(Modell::genau, ort, datum, 0, Umfang::Alle, tag));
        benchmark::DoNotOptimize(tag);
        // Through the equinox season and back, where the pole has events.
        datum = datum < EncodeDate(2025, 4, 15) ? datum + 1.0 : EncodeDate(2025, 3, 1);
    }
}
BENCHMARK_CAPTURE(BM_GenauerTag, bern, 46.95);
BENCHMARK_CAPTURE(BM_GenauerTag, nordpol, 90.0);
BENCHMARK_CAPTURE(BM_GenauerTag, polnah_89_9, 89.9);

}  // namespace

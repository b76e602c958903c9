// One city search as the search dialog and tivar-cli --search make it: the
// database scans its 24,361 cities for every query (the name of each through
// gettext), so a query takes a noticeable part of a second; the dialog runs
// it in a worker thread. Texts: a prefix with one match, one with hundreds,
// a German spelling, and one that matches nothing.
#include "stadtsuche.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Stadtsuche(benchmark::State& state, const char* text)
{
    StadtnamenSprache();
    const QString eingabe = QString::fromUtf8(text);
    size_t treffer = 0;
    for (auto _ : state) treffer = static_cast<size_t>(SucheStaedte(eingabe).size());
    state.counters["Treffer"] = static_cast<double>(treffer);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Stadtsuche, Zuer, "Zür")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stadtsuche, Sa, "Sa")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stadtsuche, Muenchen_ue, "Muenchen")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stadtsuche, kein_Treffer, "Xqzvw")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// Time of one place-day: Berechne and the nine clock texts, over a fixed grid
// of places and dates. One iteration is one place-day, so the time column and
// the "je_ortstag" counter both read as time per place-day.
#include "bericht.h"
#include "datum.h"
#include "fehler.h"
#include "rechne_tivar.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Ortstag {
    double breite;
    double laenge;
    int zone;
    double datum;
};

// mitPolar: also latitudes where the sun misses an altitude for part of the
// year, so that getters fail and the error path is timed as well.
std::vector<Ortstag> Gitter(bool mitPolar)
{
    const double gemaessigt[] = {-45.0, -34.0, -10.0, 0.0, 23.5, 40.4};
    const double polar[] = {-66.0, 46.95, 53.6, 60.0, 70.0, 78.2};
    const double laengen[] = {-120.0, -3.7, 7.45, 151.0};
    std::vector<double> breiten(std::begin(gemaessigt), std::end(gemaessigt));
    if (mitPolar) breiten.insert(breiten.end(), std::begin(polar), std::end(polar));

    std::vector<Ortstag> gitter;
    for (int jahr = 2000; jahr <= 2030; jahr += 10)
        for (int monat = 1; monat <= 12; ++monat)
            for (double breite : breiten)
                for (double laenge : laengen)
                    gitter.push_back({breite, laenge, static_cast<int>(laenge / 15.0), EncodeDate(jahr, monat, 21)});
    return gitter;
}

// The grid's place-days in turn, from the start again after the last; each
// one's place goes to the calculator before it is handed out.
class Runde {
public:
    explicit Runde(const benchmark::State& state) : gitter_(Gitter(state.range(0) != 0)) {}

    const Ortstag& Naechster(TRechner& rechner)
    {
        const Ortstag& o = gitter_[i_];
        i_ = i_ + 1 == gitter_.size() ? 0 : i_ + 1;
        rechner.SetBreite(o.breite);
        rechner.SetLaenge(o.laenge);
        return o;
    }

private:
    std::vector<Ortstag> gitter_;
    size_t i_ = 0;
};

void ZaehleJeOrtstag(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations());
    state.counters["je_ortstag"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The main window's road: Berechne, then the nine getters in their order.
void BM_BerechneUndGetter(benchmark::State& state)
{
    using Getter = std::string (TRechner::*)() const;
    static const Getter getter[ErgebnisAnzahl] = {
        &TRechner::GetAufgang,  &TRechner::GetUntergang,      &TRechner::GetTageslaenge,
        &TRechner::GetDaemmerungBeginn, &TRechner::GetDaemmerungEnde, &TRechner::GetMorgen,
        &TRechner::GetAbend,    &TRechner::GetAstroBeginn,    &TRechner::GetAstroEnde,
    };
    Runde runde(state);
    TRechner rechner;
    for (auto _ : state) {
        const Ortstag& o = runde.Naechster(rechner);
        benchmark::DoNotOptimize(rechner.Berechne(o.datum, o.zone));
        for (const Getter g : getter) {
            try {
                std::string text = (rechner.*g)();
                benchmark::DoNotOptimize(text);
            } catch (const EInvalidOp&) {
            }
        }
    }
    ZaehleJeOrtstag(state);
}
BENCHMARK(BM_BerechneUndGetter)->ArgName("mit_polar")->Arg(0)->Arg(1);

// The road of tivar-cli and the year view: one day of the report, as CSV.
void BM_BerichtZeile(benchmark::State& state)
{
    Runde runde(state);
    TRechner rechner;
    for (auto _ : state) {
        const Ortstag& o = runde.Naechster(rechner);
        std::string zeile = CsvZeile(BerechneTag(rechner, o.datum, o.zone));
        benchmark::DoNotOptimize(zeile);
    }
    ZaehleJeOrtstag(state);
}
BENCHMARK(BM_BerichtZeile)->ArgName("mit_polar")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();

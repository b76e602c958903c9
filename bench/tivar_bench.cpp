// Time per place-day on one grid: 100 places from 60° south to 60° north
// (longitudes spread round the globe, each with its own whole-hour zone),
// every day of 2025. One iteration is one place-day, so the time column and
// the "je_ortstag" counter both read as nanoseconds per place-day. The walk
// goes place by place through the year, as the year view and a long
// tivar-cli run do.
#include "bericht.h"
#include "datum.h"
#include "fehler.h"
#include "modell.h"
#include "rechne_tivar.h"
#include "zeittext.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kOrte = 100;

struct Gitter {
    std::vector<Rechenort> orte;
    std::vector<int> versatzMinuten;
    double erster = EncodeDate(2025, 1, 1);
    int tage = 365;

    Gitter()
    {
        for (int i = 0; i < kOrte; ++i) {
            const double breite = -60.0 + 120.0 * i / (kOrte - 1);
            const double laenge = -178.2 + 3.6 * i;
            orte.emplace_back(breite, laenge);
            versatzMinuten.push_back(60 * static_cast<int>(std::lround(laenge / 15.0)));
        }
    }
};

const Gitter& DasGitter()
{
    static const Gitter gitter;
    return gitter;
}

// The grid's place-days in turn, from the start again after the last.
class Runde {
public:
    void Weiter()
    {
        if (++tag_ < gitter_.tage) return;
        tag_ = 0;
        if (++ort_ == kOrte) ort_ = 0;
    }
    const Rechenort& Ort() const { return gitter_.orte[static_cast<size_t>(ort_)]; }
    int Versatz() const { return gitter_.versatzMinuten[static_cast<size_t>(ort_)]; }
    int Zone() const { return Versatz() / 60; }
    double Datum() const { return gitter_.erster + tag_; }

private:
    const Gitter& gitter_ = DasGitter();
    int ort_ = 0;
    int tag_ = 0;
};

void ZaehleJeOrtstag(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations());
    state.counters["je_ortstag"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The fast road of tivar-cli and the year view: the model's day value, with
// or without the clock texts of everything it holds, into the caller's buffers.
void BM_Tag(benchmark::State& state, Modell modell, Umfang umfang, bool mitTexten)
{
    Runde runde;
    Tagesergebnis tag;
    Tagestexte texte;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BerechneTag(modell, runde.Ort(), runde.Datum(), runde.Versatz(), umfang, tag));
        if (mitTexten) SchreibeTexte(tag, texte);
        benchmark::DoNotOptimize(tag);
        benchmark::DoNotOptimize(texte);
        runde.Weiter();
    }
    ZaehleJeOrtstag(state);
}
BENCHMARK_CAPTURE(BM_Tag, kompakt_daemmerung_ohne_texte, Modell::kompakt, Umfang::Daemmerung, false);
BENCHMARK_CAPTURE(BM_Tag, kompakt_daemmerung_mit_texten, Modell::kompakt, Umfang::Daemmerung, true);
BENCHMARK_CAPTURE(BM_Tag, kompakt_alle_ohne_texte, Modell::kompakt, Umfang::Alle, false);
BENCHMARK_CAPTURE(BM_Tag, kompakt_alle_mit_texten, Modell::kompakt, Umfang::Alle, true);
BENCHMARK_CAPTURE(BM_Tag, genau_daemmerung_ohne_texte, Modell::genau, Umfang::Daemmerung, false);
BENCHMARK_CAPTURE(BM_Tag, genau_daemmerung_mit_texten, Modell::genau, Umfang::Daemmerung, true);
BENCHMARK_CAPTURE(BM_Tag, genau_alle_ohne_texte, Modell::genau, Umfang::Alle, false);
BENCHMARK_CAPTURE(BM_Tag, genau_alle_mit_texten, Modell::genau, Umfang::Alle, true);

// The main window's road: Berechne, then the nine throwing getters in their
// order; a missing time costs an exception.
void BM_BerechneUndGetter(benchmark::State& state)
{
    using Getter = std::string (TRechner::*)() const;
    static const Getter getter[ErgebnisAnzahl] = {
        &TRechner::GetAufgang,  &TRechner::GetUntergang,      &TRechner::GetTageslaenge,
        &TRechner::GetDaemmerungBeginn, &TRechner::GetDaemmerungEnde, &TRechner::GetMorgen,
        &TRechner::GetAbend,    &TRechner::GetAstroBeginn,    &TRechner::GetAstroEnde,
    };
    Runde runde;
    TRechner rechner;
    for (auto _ : state) {
        rechner.SetBreite(runde.Ort().breiteGrad);
        rechner.SetLaenge(runde.Ort().laengeGrad);
        benchmark::DoNotOptimize(rechner.Berechne(runde.Datum(), runde.Zone()));
        for (const Getter g : getter) {
            try {
                std::string text = (rechner.*g)();
                benchmark::DoNotOptimize(text);
            } catch (const EInvalidOp&) {
            }
        }
        runde.Weiter();
    }
    ZaehleJeOrtstag(state);
}
BENCHMARK(BM_BerechneUndGetter);

// One day of tivar-cli's CSV.
void BM_BerichtZeile(benchmark::State& state, bool erweitert)
{
    Runde runde;
    Tagesergebnis tag;
    for (auto _ : state) {
        BerechneTag(Modell::kompakt, runde.Ort(), runde.Datum(), runde.Versatz(),
                    BenoetigterUmfang(Berichtsformat::Csv, erweitert), tag);
        std::string zeile = CsvZeile(tag, erweitert);
        benchmark::DoNotOptimize(zeile);
        runde.Weiter();
    }
    ZaehleJeOrtstag(state);
}
BENCHMARK_CAPTURE(BM_BerichtZeile, csv, false);
BENCHMARK_CAPTURE(BM_BerichtZeile, csv_erweitert, true);

}  // namespace

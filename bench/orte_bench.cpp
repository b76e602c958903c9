// Loading and saving a places file of 100,000 places, the way the program
// does it at start and on the places editor's OK, and tivar-cli's --place
// lookup in it. Targets: load under 0.5 s, save under 1 s, under 150 MB.
// "Spitze_MB" is the most memory the process has held so far.
#include "ort_datei.h"
#include "ort_tabelle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr int kOrte = 100000;

// A data folder holding a places file of kOrte places, made once.
const QString& DatenOrdner()
{
    static QTemporaryDir ordner;
    static const bool angelegt = [] {
        QList<Standort> orte;
        orte.reserve(kOrte);
        for (int i = 0; i < kOrte; ++i)
            orte.append({QStringLiteral("Ort %1").arg(i), QString::number(-60.0 + (i % 12000) / 100.0, 'f', 4),
                         QString::number(-180.0 + (i % 36000) / 100.0, 'f', 4), QString::number(i % 27 - 12)});
        SchreibeOrtDatei(OrtDateiPfad(ordner.path()), orte);
        return true;
    }();
    static const QString pfad = angelegt ? ordner.path() : QString();
    return pfad;
}

double SpitzeMB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void Zaehler(benchmark::State& state)
{
    state.counters["Orte"] = kOrte;
    state.counters["Datei_MB"] = static_cast<double>(QFile(OrtDateiPfad(DatenOrdner())).size()) / (1024.0 * 1024.0);
    state.counters["Spitze_MB"] = SpitzeMB();
}

// The load at start: the file into an empty places table.
void BM_OrteLaden(benchmark::State& state)
{
    const QString& ordner = DatenOrdner();
    for (auto _ : state) {
        OrtDateiStand stand;
        OrtTabelle tabelle;
        FuelleOrte(tabelle, ordner, stand);
        benchmark::DoNotOptimize(tabelle.rowCount());
    }
    Zaehler(state);
}
BENCHMARK(BM_OrteLaden)->Unit(benchmark::kMillisecond)->Iterations(5);

// The editor's OK, the first in a run: the check for another program's
// change, the backup, and the file written anew.
void BM_OrteSpeichern(benchmark::State& state)
{
    const QString& ordner = DatenOrdner();
    const QString pfad = OrtDateiPfad(ordner);
    for (auto _ : state) {
        state.PauseTiming();
        OrtDateiStand stand;
        OrtTabelle tabelle;
        FuelleOrte(tabelle, ordner, stand);
        tabelle.SetzeZelle(OrtTabelle::SpalteName, 0, QStringLiteral("Ort 0 geändert"));
        QFile::remove(pfad + QStringLiteral(".bak"));
        state.ResumeTiming();
        SpeichereOrte(pfad, tabelle, stand);
    }
    Zaehler(state);
}
BENCHMARK(BM_OrteSpeichern)->Unit(benchmark::kMillisecond)->Iterations(5);

// tivar-cli --place NAME: the list read and searched, the place at its end.
void BM_OrtSuchen(benchmark::State& state)
{
    const QString& ordner = DatenOrdner();
    const QString name = QStringLiteral("ort %1").arg(kOrte - 1);
    for (auto _ : state) benchmark::DoNotOptimize(SucheOrt(name, ordner));
    Zaehler(state);
}
BENCHMARK(BM_OrtSuchen)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();

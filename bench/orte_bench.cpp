// Loading and saving a places file of 100,000 places, the way the program
// does it at start and on the places editor's OK, and tivar-cli's --place
// lookup in it. Targets: load under 0.5 s, save under 1 s, under 150 MB.
// "Spitze_MB" is the most memory the process has held so far.
//
// BM_Grenzfall: texts made to keep a reader busy, each up to the size limit,
// read or refused as the program's reader does it. Target: under a second
// per 10 MB ("ms_je_10MB").
#include "fehler.h"
#include "ort_datei.h"
#include "ort_tabelle.h"
#include "ort_xml.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <iterator>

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

// A text of about `groesse` bytes: `anfang`, then `teil` as often as fits,
// then `ende`.
QByteArray Fuelle(qint64 groesse, const QByteArray& anfang, const QByteArray& teil, const QByteArray& ende)
{
    const qint64 mal = std::max<qint64>(0, (groesse - anfang.size() - ende.size()) / teil.size());
    return anfang + teil.repeated(mal) + ende;
}

QByteArray Attribute(int anzahl)
{
    QByteArray tag;
    for (int i = 0; i < anzahl; ++i) tag += " a" + QByteArray::number(i) + "=\"\"";
    return tag;
}

struct Grenzfall {
    const char* name;
    QByteArray (*text)();
};

constexpr qint64 k10MB = 10 * 1024 * 1024;
constexpr qint64 kGrenze = kOrtDateiGroesseMax;

const Grenzfall kGrenzfaelle[] = {
    // 1.5 million attributes on one element (18 MB): 1.7 hours before.
    {"Attribute_eines_Elements", [] { return "<Orte><ort" + Attribute(1500000) + "/></Orte>"; }},
    {"16_Attribute_je_Ort", [] {
         return Fuelle(kGrenze, "<Orte>", "<ort name=\"\"" + Attribute(15) + "><Nord/><ost/><zone/></ort>", "</Orte>");
     }},
    {"leere_Elemente_in_Orte", [] { return Fuelle(kGrenze, "<Orte>", "<a/>", "</Orte>"); }},
    {"leere_Elemente_in_einem_Ort", [] {
         return Fuelle(kGrenze, "<Orte><ort name=\"x\"><Nord/><ost/><zone/>", "<b/>", "</ort></Orte>");
     }},
    {"Zeichenverweise_in_einem_Feld", [] {
         return Fuelle(kGrenze, "<Orte><ort name=\"x\"><Nord>", "&#32;", "</Nord><ost/><zone/></ort></Orte>");
     }},
    {"Entitaeten_im_Namen", [] { return Fuelle(kGrenze, "<Orte><ort name=\"", "&amp;", "\"/></Orte>"); }},
    {"Kommentare", [] { return Fuelle(kGrenze, "<Orte>", "<!---->", "</Orte>"); }},
    {"Verarbeitungsanweisungen", [] { return Fuelle(kGrenze, "<Orte>", "<?a?>", "</Orte>"); }},
    {"Verschachtelung_32", [] {
         return Fuelle(kGrenze, "<Orte>", QByteArray("<a>").repeated(31) + QByteArray("</a>").repeated(31), "</Orte>");
     }},
    {"Name_von_30_MB", [] { return Fuelle(30 * 1024 * 1024, "<Orte><ort name=\"", "x", "\"/></Orte>"); }},
    {"Text_ohne_Markup", [] { return Fuelle(kGrenze, "<Orte>", "Bern 46.95 7.45 1 ", "</Orte>"); }},
};

void BM_Grenzfall(benchmark::State& state)
{
    const Grenzfall& fall = kGrenzfaelle[state.range(0)];
    state.SetLabel(fall.name);
    const QByteArray text = fall.text();
    bool abgelehnt = false;
    const std::clock_t anfang = std::clock();
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(LeseOrtXml(text, QStringLiteral("bench.xml")).anzahl);
        } catch (const Exception&) {
            abgelehnt = true;
        }
    }
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - anfang) / CLOCKS_PER_SEC;
    state.counters["MB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
    state.counters["abgelehnt"] = abgelehnt;
    // CPU time of one reading, scaled to 10 MB of text.
    state.counters["ms_je_10MB"] =
        cpuMs / static_cast<double>(state.iterations()) * static_cast<double>(k10MB) / static_cast<double>(text.size());
}
BENCHMARK(BM_Grenzfall)
    ->DenseRange(0, std::size(kGrenzfaelle) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

// The places reader on any text: it reads a places file or refuses it with
// a German message (Exception), within the limits of a places file, and
// what it read fits into the places table.
#include "fehler.h"
#include "ort_datei.h"
#include "ort_tabelle.h"
#include "ort_xml.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Falsch(const char* was)
{
    std::fprintf(stderr, "Ortsleser: %s\n", was);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    OrtLesung lesung;
    try {
        lesung = LeseOrtXml(inhalt, QStringLiteral("fuzz.xml"));
    } catch (const Exception& e) {
        if (e.Message().empty()) Falsch("Ablehnung ohne Meldung");
        return 0;
    }
    if (lesung.anzahl < 0 || lesung.orte.size() > lesung.anzahl) Falsch("mehr Orte als Einträge");
    if (lesung.felderDesLetzten < 0 || lesung.felderDesLetzten > Standort::kFelder) Falsch("Felderzahl");
    if (lesung.Vollstaendig() && lesung.orte.size() != lesung.anzahl) Falsch("vollständig, aber Orte fehlen");
    if (!lesung.Vollstaendig() && lesung.orte.isEmpty()) Falsch("Fehler ohne den Ort, an dem er liegt");

    OrtTabelle tabelle;
    FuelleAusLesung(tabelle, lesung);
    if (tabelle.rowCount() != std::max(lesung.anzahl, 1)) Falsch("Zeilenzahl der Tabelle");
    for (int i = 0; i + 1 < lesung.orte.size(); ++i)
        if (tabelle.Ort(i).name != (lesung.orte[i].name.isEmpty() ? QStringLiteral(" ") : lesung.orte[i].name))
            Falsch("Name in der Tabelle");
    return 0;
}

// The places writers' round trip: a places file is read, one place is
// added by the converter's append and by the editor's save, and what each
// wrote must read back to the same places plus the new one, each as the file
// holds it (Dateiform). A writer may refuse (a German message, nothing
// written); it must never hand back a text that loses or changes a place.
#include "fehler.h"
#include "ort_datei.h"
#include "ort_tabelle.h"
#include "ort_xml.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QString kQuelle = QStringLiteral("fuzz.xml");

[[noreturn]] void Verloren(const char* wo, const OrtLesung& vorher, const OrtLesung& nachher)
{
    std::fprintf(stderr, "%s: vorher %d Einträge, %d Orte gelesen (%s); nachher %d Einträge, %d Orte (%s)\n", wo,
                 vorher.anzahl, int(vorher.orte.size()), qPrintable(vorher.fehler), nachher.anzahl,
                 int(nachher.orte.size()), qPrintable(nachher.fehler));
    std::abort();
}

OrtLesung LeseZurueck(const char* wo, const QByteArray& text, const OrtLesung& vorher)
{
    try {
        return LeseOrtXml(text, kQuelle);
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s: geschriebener Text nicht lesbar: %s\n", wo, e.Message().c_str());
        Verloren(wo, vorher, {});
    }
}

QList<Standort> Dateiform(const QList<Standort>& orte)
{
    QList<Standort> form;
    for (const Standort& o : orte) form.append(::Dateiform(o));
    return form;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    OrtLesung alt;
    try {
        alt = LeseOrtXml(inhalt, kQuelle);
    } catch (const Exception&) {
        return 0;  // no places file: nothing to keep
    }
    const Standort neu{QStringLiteral("Neu & <Ort> \"Süd\""), QStringLiteral(" 46,95"), QStringLiteral("7.45"),
                       QStringLiteral("+1"), QStringLiteral("Europe/Zurich")};

    // The converter's append keeps every node of the file.
    QByteArray angehaengt;
    bool geschrieben = true;
    try {
        angehaengt = OrtXmlMitNeuemOrt(inhalt, kQuelle, neu);
    } catch (const Exception&) {
        geschrieben = false;
    }
    // A file read only in part is refused: the new place would stand where
    // no reader sees it.
    if (geschrieben && !alt.Vollstaendig()) Verloren("Anhängen an eine nur zum Teil gelesene Datei", alt, alt);
    if (geschrieben) {
        const OrtLesung danach = LeseZurueck("Anhängen", angehaengt, alt);
        QList<Standort> erwartet = alt.orte;
        erwartet.append(neu);
        if (danach.anzahl != alt.anzahl + 1 || Dateiform(danach.orte) != Dateiform(erwartet) || !danach.Vollstaendig())
            Verloren("Anhängen", alt, danach);
    }

    // The editor's save writes the table's rows.
    OrtTabelle tabelle;
    FuelleAusLesung(tabelle, alt);
    const int n = tabelle.rowCount();
    tabelle.SetRowCount(n + 1);
    tabelle.NimmOrtAuf(n, neu);
    QByteArray gespeichert;
    geschrieben = true;
    try {
        gespeichert = SchreibeOrtXml(tabelle.Orte());
    } catch (const Exception&) {
        geschrieben = false;
    }
    if (geschrieben) {
        const OrtLesung danach = LeseZurueck("Speichern", gespeichert, alt);
        if (!danach.Vollstaendig() || Dateiform(danach.orte) != Dateiform(tabelle.Orte())) Verloren("Speichern", alt, danach);
    }
    return 0;
}

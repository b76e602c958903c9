/*
 * Turns a row of the places table into what choosing a place hands on, and decides which clock
 * that place runs on. WaehleOrt copies the texts and converts the coordinates and zone, falling
 * back to defaults. UhrDesOrtes prefers a region the system knows. Otherwise it uses the zone,
 * clamped to its range, and gathers every reason the stored values were not used as they stand
 * into one note.
 */
#include "ort_wahl.h"

#include "ort_tabelle.h"
#include "region.h"
#include "zahlen.h"

#include <QCoreApplication>

#include <algorithm>

// The context of this unit's texts for translation.
namespace {
struct Ortswahl {
    Q_DECLARE_TR_FUNCTIONS(Ortswahl)
};
}  // namespace

std::optional<OrtWahl> WaehleOrt(const OrtTabelle& tabelle, int index)
{
    if (index < 0 || index >= tabelle.rowCount()) return std::nullopt;
    const Standort ort = tabelle.Ort(index);
    OrtWahl w;
    w.name = ort.name;
    w.nord = ort.nord;
    w.ost = ort.ost;
    w.zoneText = ort.zone;
    // This zone is not clamped. UhrDesOrtes reads zoneText again, clamps it and reports it.
    w.zone = StrToIntDef(ort.zone.toStdString(), 0);
    w.breite = StrToFloatDefAnySeparator(w.nord.toStdString(), kStandardBreite);
    w.laenge = StrToFloatDefAnySeparator(w.ost.toStdString(), kStandardLaenge);
    w.region = ort.region.trimmed();
    return w;
}

namespace {

// The zone that is used, and why it is not the stored text; empty where it is.
QString pruefeZone(const OrtWahl& wahl, Zone& zone)
{
    // Fails on an empty or blank text as well, and that case gets its own message.
    const std::optional<int> gespeichert = ParseInt(wahl.zoneText.toStdString());
    if (!gespeichert) {
        zone = 0;
        if (wahl.zoneText.trimmed().isEmpty()) return Ortswahl::tr("Der Ort '%1' hat keine Zone").arg(wahl.name);
        return Ortswahl::tr("Die Zone '%1' des Ortes '%2' ist keine ganze Zahl").arg(wahl.zoneText, wahl.name);
    }
    // An out-of-range value is moved to the nearer bound, and the note names the stored value.
    zone = std::clamp<int>(*gespeichert, kZoneMin, kZoneMax);
    if (zone == *gespeichert) return {};
    return Ortswahl::tr("Die Zone %1 des Ortes '%2' liegt nicht zwischen %3 und %4")
        .arg(*gespeichert)
        .arg(wahl.name)
        .arg(kZoneMin)
        .arg(kZoneMax);
}

}  // namespace

OrtUhr UhrDesOrtes(const OrtWahl& wahl)
{
    OrtUhr uhr;
    if (!wahl.region.isEmpty() && RegionBekannt(wahl.region)) {
        uhr.region = wahl.region;
        return uhr;
    }
    QStringList gruende;
    // An empty region is no fault: only a named one the system lacks is reported.
    if (!wahl.region.isEmpty())
        gruende << Ortswahl::tr("Die Zeitzone '%1' des Ortes '%2' kennt dieses System nicht").arg(wahl.region, wahl.name);
    const QString zone = pruefeZone(wahl, uhr.zone);
    if (!zone.isEmpty()) gruende << zone;
    // What is used comes first: a status bar may cut the line short.
    if (!gruende.isEmpty())
        uhr.hinweis = Ortswahl::tr("Zone %1 verwendet: %2.").arg(uhr.zone).arg(gruende.join(QStringLiteral(". ")));
    return uhr;
}

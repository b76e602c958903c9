#include "ort_wahl.h"

#include "ort_regel.h"
#include "ort_tabelle.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

QString Text(const char* text) { return QCoreApplication::translate("Ortswahl", text); }

// The whole hours the window uses for a stored zone, and why they are not
// the stored text; empty where they are.
QString PruefeZone(const OrtAngaben& a, Zone& zone)
{
    switch (a.zone.mangel) {
    case Mangel::keiner: zone = *a.zone.wert; return {};
    case Mangel::leer: zone = 0; return Text(QT_TRANSLATE_NOOP("Ortswahl", "Der Ort '%1' hat keine Zone")).arg(a.name);
    case Mangel::ausserhalb:
        zone = std::clamp<int>(*a.zone.wert, kZoneMin, kZoneMax);
        return Text(QT_TRANSLATE_NOOP("Ortswahl", "Die Zone %1 des Ortes '%2' liegt nicht zwischen %3 und %4"))
            .arg(*a.zone.wert)
            .arg(a.name)
            .arg(kZoneMin)
            .arg(kZoneMax);
    default:
        zone = 0;
        return Text(QT_TRANSLATE_NOOP("Ortswahl", "Die Zone '%1' des Ortes '%2' ist keine ganze Zahl"))
            .arg(a.zone.text, a.name);
    }
}

}  // namespace

std::optional<OrtWahl> WaehleOrt(const OrtTabelle& tabelle, int index)
{
    if (index < 0 || index >= tabelle.rowCount()) return std::nullopt;
    return WaehleOrt(tabelle.Ort(index));
}

OrtWahl WaehleOrt(const Standort& ort)
{
    const OrtAngaben a = LiesOrtAngaben(ort);
    OrtWahl w;
    w.name = a.name;
    w.nord = a.breite.text;
    w.ost = a.laenge.text;
    w.zone = a.zone.wert.value_or(0);
    // A number beyond the poles is kept: the calculation says why it cannot use it.
    w.breite = a.breite.wert.value_or(kStandardBreite);
    w.laenge = a.laenge.wert.value_or(kStandardLaenge);
    if (a.region.wert) {
        w.uhr = *a.region.wert;
        return w;
    }
    QStringList gruende;
    if (a.region.mangel == Mangel::unbekannt)
        gruende << Text(QT_TRANSLATE_NOOP("Ortswahl", "Die Zeitzone '%1' des Ortes '%2' kennt dieses System nicht"))
                       .arg(a.region.text, a.name);
    Zone zone = 0;
    const QString zoneGrund = PruefeZone(a, zone);
    if (!zoneGrund.isEmpty()) gruende << zoneGrund;
    w.uhr = Uhr::Fest(zone * 60);
    // What is used comes first: a status bar may cut the line short.
    if (!gruende.isEmpty())
        w.hinweis = Text(QT_TRANSLATE_NOOP("Ortswahl", "Zone %1 verwendet: %2.")).arg(zone).arg(gruende.join(QStringLiteral(". ")));
    return w;
}

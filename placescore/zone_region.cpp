/*
 * Checks whether a place's whole-hour zone agrees with its region's clock and words the question
 * asked when it does not. PruefeZoneZurRegion reads the place's values through LiesOrtAngaben and
 * passes the zone, in minutes, to PasstZurRegion. On disagreement it returns the region's January
 * and July offsets, which ZonenWiderspruchFrage lists.
 */
#include "zone_region.h"

#include "datum.h"
#include "ort_regel.h"
#include "zone.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>

namespace {

// The context of this unit's texts for translation.
struct ZoneRegion {
    Q_DECLARE_TR_FUNCTIONS(ZoneRegion)
};

QString Utc(int minuten) { return QString::fromStdString(UtcVersatzText(minuten)); }

}  // namespace

std::optional<ZonenWiderspruch> PruefeZoneZurRegion(const Standort& ort, int jahr)
{
    const OrtAngaben a = LiesOrtAngaben(ort);
    // A zone whose text is no number cannot be checked.
    if (!a.region.Brauchbar() || !a.zone.wert || a.zone.mangel == Mangel::keineZahl) return std::nullopt;
    if (PasstZurRegion(*a.region.wert, *a.zone.wert * 60, jahr)) return std::nullopt;
    const int winter = a.region.wert->Am(EncodeDate(jahr, 1, 15)).minuten;
    const int sommer = a.region.wert->Am(EncodeDate(jahr, 7, 15)).minuten;
    return ZonenWiderspruch{ort.name, *a.zone.wert, a.region.text, winter, sommer};
}

bool PasstZurRegion(const Uhr& region, int minuten, int jahr)
{
    const int winter = region.Am(EncodeDate(jahr, 1, 15)).minuten;
    const int sommer = region.Am(EncodeDate(jahr, 7, 15)).minuten;
    // Kolkata keeps 330 minutes all year: zone 5 gives |300 − 330| = 30, which fits; zone 7 gives
    // 90, which does not.
    return std::abs(minuten - winter) < 60 || std::abs(minuten - sommer) < 60;
}

bool LaengePasstZurRegion(const Uhr& region, double laengeGrad, int jahr)
{
    // Four minutes per degree: 7.45° gives 29.8, rounded to 30.
    return PasstZurRegion(region, static_cast<int>(std::lround(laengeGrad * 4.0)), jahr);
}

QString ZonenWiderspruchFrage(const QList<ZonenWiderspruch>& faelle)
{
    QString zeilen;
    for (const ZonenWiderspruch& f : faelle) {
        // One offset where both days share it, else winter then summer.
        const QString uhr = f.winter == f.sommer
                                ? Utc(f.winter)
                                : ZoneRegion::tr("%1, im Sommer %2").arg(Utc(f.winter), Utc(f.sommer));
        zeilen += ZoneRegion::tr("„%1“: Zone %2, Region %3 (%4)\n").arg(f.ort).arg(f.zone).arg(f.region, uhr);
    }
    return ZoneRegion::tr("Die Zone passt nicht zur Region:\n\n%1\n"
                          "Gerechnet wird mit der Region; die Zone gilt nur ohne sie. "
                          "Trotzdem so speichern?")
        .arg(zeilen);
}

#include "ort_regel.h"

#include "koordinate.h"
#include "region.h"
#include "zahlen.h"

#include <cmath>

namespace {

Angabe<double> Grad(const QString& gespeichert, Achse achse, double grenze)
{
    Angabe<double> a;
    a.text = gespeichert.trimmed();
    const std::optional<double> wert = LiesKoordinate(a.text.toStdString(), achse);
    if (a.text.isEmpty())
        a.mangel = Mangel::leer;
    else if (!wert)
        a.mangel = Mangel::keineZahl;
    else if (!(std::fabs(*wert) <= grenze))
        a.mangel = Mangel::ausserhalb;
    a.wert = wert;
    return a;
}

Angabe<Zone> Stunden(const QString& gespeichert)
{
    Angabe<Zone> a;
    a.text = gespeichert.trimmed();
    const std::optional<int> wert = ParseInt(a.text.toStdString());
    if (a.text.isEmpty())
        a.mangel = Mangel::leer;
    else if (!wert)
        a.mangel = Mangel::keineZahl;
    else if (!ZoneImBereich(*wert))
        a.mangel = Mangel::ausserhalb;
    a.wert = wert;
    return a;
}

Angabe<Uhr> Region(const QString& gespeichert)
{
    Angabe<Uhr> a;
    a.text = gespeichert.trimmed();
    if (a.text.isEmpty()) return a;
    a.wert = UhrDerRegion(a.text);
    if (!a.wert) a.mangel = Mangel::unbekannt;
    return a;
}

}  // namespace

OrtAngaben LiesOrtAngaben(const Standort& ort)
{
    OrtAngaben a;
    a.name = ort.name;
    a.breite = Grad(ort.nord, Achse::Breite, kBreiteGrenze);
    a.laenge = Grad(ort.ost, Achse::Laenge, kLaengeGrenze);
    a.zone = Stunden(ort.zone);
    a.region = Region(ort.region);
    return a;
}

std::optional<Uhr> OrtAngaben::UhrDesOrtes() const
{
    if (!region.text.isEmpty()) return region.wert;
    if (!zone.Brauchbar()) return std::nullopt;
    return Uhr::Fest(*zone.wert * 60);
}

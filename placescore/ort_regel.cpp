/*
 * Reads each stored field of a place into an Angabe that keeps the trimmed text, the parsed value
 * and a named flaw, and from those builds the place the program computes with. LiesOrtAngaben
 * fills OrtAngaben field by field, and UhrDesOrtes picks the clock from them. RechenortDesOrtes
 * checks latitude, longitude and clock in that order, skips any that an OrtVorgaben value
 * replaces, and returns either the first flaw or the Ort.
 */
#include "ort_regel.h"

#include "koordinate.h"
#include "region.h"
#include "zahlen.h"

#include <cmath>

namespace {

// A stored number: empty, no number, out of its range, or good.
template <typename T, typename ImBereich>
Angabe<T> Zahlangabe(const QString& text, std::optional<T> wert, ImBereich imBereich)
{
    Angabe<T> a;
    a.text = text;
    if (a.text.isEmpty())
        a.mangel = Mangel::leer;
    else if (!wert)
        a.mangel = Mangel::keineZahl;
    else if (!imBereich(*wert))
        a.mangel = Mangel::ausserhalb;
    // The parsed value is kept even when it is out of range, so that a message can show it;
    // Brauchbar still fails because mangel is set.
    a.wert = wert;
    return a;
}

Angabe<double> Grad(const QString& gespeichert, Achse achse, double grenze)
{
    const QString text = gespeichert.trimmed();
    return Zahlangabe(text, LiesKoordinate(text.toStdString(), achse),
                      [grenze](double wert) { return std::fabs(wert) <= grenze; });
}

Angabe<Zone> Stunden(const QString& gespeichert)
{
    const QString text = gespeichert.trimmed();
    return Zahlangabe<Zone>(text, ParseInt(text.toStdString()), ZoneImBereich);
}

Angabe<Uhr> Region(const QString& gespeichert)
{
    Angabe<Uhr> a;
    a.text = gespeichert.trimmed();
    // An empty region is no flaw: wert stays empty and mangel stays keiner, meaning the place has
    // no region.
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
    // A stored region decides even when it is unknown: its empty wert then gives nothing, and
    // there is no fallback to the zone.
    if (!region.text.isEmpty()) return region.wert;
    if (!zone.Brauchbar()) return std::nullopt;
    // Whole hours times 60: zone 2 gives Uhr::Fest(120).
    return Uhr::Fest(*zone.wert * 60);
}

namespace {

template <typename T>
std::optional<OrtMangel> Pruefe(const Angabe<T>& angabe, OrtMangel::Wert wert)
{
    if (angabe.Brauchbar()) return std::nullopt;
    return OrtMangel{wert, angabe.mangel, angabe.text};
}

}  // namespace

std::variant<Ort, OrtMangel> RechenortDesOrtes(const OrtAngaben& a, const OrtVorgaben& v)
{
    if (!v.breite)
        if (auto m = Pruefe(a.breite, OrtMangel::Wert::breite)) return *m;
    if (!v.laenge)
        if (auto m = Pruefe(a.laenge, OrtMangel::Wert::laenge)) return *m;
    if (!v.uhr) {
        // A place with a region need not have a usable zone.
        const bool region = !a.region.text.isEmpty();
        if (auto m = region ? Pruefe(a.region, OrtMangel::Wert::region) : Pruefe(a.zone, OrtMangel::Wert::zone))
            return *m;
    }
    // The dereference relies on the checks above: without v.uhr, the region or the zone passed
    // Pruefe, so UhrDesOrtes has a clock.
    const Uhr uhr = v.uhr ? *v.uhr : *a.UhrDesOrtes();
    // The inner 0.0 is never the result: where no Vorgabe is given, the stored value passed Pruefe
    // and so holds a number.
    return Ort{Rechenort(v.breite.value_or(a.breite.wert.value_or(0.0)), v.laenge.value_or(a.laenge.wert.value_or(0.0))),
               uhr};
}

std::variant<Ort, OrtMangel> RechenortDesOrtes(const Standort& ort) { return RechenortDesOrtes(LiesOrtAngaben(ort)); }

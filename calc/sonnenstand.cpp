#include "sonnenstand.h"

#include "ereignis.h"

#include "kreis.h"
#include "rechentext.h"
#include "text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Sæmundsson's formula runs wild towards -5.11 degrees; below this the
// refraction shrinks linearly to the nadir (see Refraktion).
constexpr double kRefraktionUnten = -1.0;

// The German abbreviations, which files keep; a text shows their translation.
const char* const kStriche[16] = {
    QT_TRANSLATE_NOOP("Rechnung", "N"),   QT_TRANSLATE_NOOP("Rechnung", "NNO"), QT_TRANSLATE_NOOP("Rechnung", "NO"),
    QT_TRANSLATE_NOOP("Rechnung", "ONO"), QT_TRANSLATE_NOOP("Rechnung", "O"),   QT_TRANSLATE_NOOP("Rechnung", "OSO"),
    QT_TRANSLATE_NOOP("Rechnung", "SO"),  QT_TRANSLATE_NOOP("Rechnung", "SSO"), QT_TRANSLATE_NOOP("Rechnung", "S"),
    QT_TRANSLATE_NOOP("Rechnung", "SSW"), QT_TRANSLATE_NOOP("Rechnung", "SW"),  QT_TRANSLATE_NOOP("Rechnung", "WSW"),
    QT_TRANSLATE_NOOP("Rechnung", "W"),   QT_TRANSLATE_NOOP("Rechnung", "WNW"), QT_TRANSLATE_NOOP("Rechnung", "NW"),
    QT_TRANSLATE_NOOP("Rechnung", "NNW")};

// Day length and the lengths of morning and evening twilight are spans,
// not moments.
double Umlauf360(double grad)
{
    const double g = std::fmod(grad, 360.0);
    return g < 0 ? g + 360.0 : g;
}

}  // namespace

double Refraktion(double hoeheGeometrischGrad)
{
    const double h = std::max(hoeheGeometrischGrad, kRefraktionUnten);
    double r = 1.02 / std::tan((h + 10.3 / (h + 5.11)) * kRad) / 60.0;
    if (hoeheGeometrischGrad < kRefraktionUnten) r *= (hoeheGeometrischGrad + 90.0) / (kRefraktionUnten + 90.0);
    return r;
}

const char* Himmelsrichtung(double azimutGrad)
{
    if (!std::isfinite(azimutGrad)) return "";
    const int strich = static_cast<int>(std::floor(Umlauf360(azimutGrad) / 22.5 + 0.5)) % 16;
    return kStriche[strich];
}

const char* HimmelsrichtungText(double azimutGrad) { return RechenText(Himmelsrichtung(azimutGrad)); }

double Schattenlaenge(const Sonnenstand& stand)
{
    if (!(stand.hoehe > 0.0)) return std::isnan(stand.hoehe) ? kNaN : std::numeric_limits<double>::infinity();
    return 1.0 / std::tan(stand.hoehe * kRad);
}

Sonnenbahn::Sonnenbahn(const Rechenort& ort, double mitteUtDatum)
    : sinBreite_(ort.sinBreite),
      cosBreite_(ort.cosBreite),
      laenge_(ort.laengeGrad * kRad),
      mitte_(mitteUtDatum),
      lauf_(mitteUtDatum - kJ2000Datum)
{
}

Sonnenstand Sonnenbahn::Am(double utDatum) const
{
    const double x = utDatum - mitte_;
    const double stundenwinkel = lauf_.Sternzeit(x) + laenge_ - lauf_.Rektaszension(x);
    const double sinH = std::sin(stundenwinkel);
    const double cosH = std::cos(stundenwinkel);
    const double sinDelta = lauf_.SinDeklination(x);
    const double cosDelta = lauf_.CosDeklination(x);
    // The sun's direction in the place's horizon: east, north, up.
    const double ost = -cosDelta * sinH;
    const double nord = sinDelta * cosBreite_ - cosDelta * cosH * sinBreite_;
    const double oben = sinDelta * sinBreite_ + cosDelta * cosH * cosBreite_;
    const double geozentrisch = std::atan2(oben, std::hypot(ost, nord));
    Sonnenstand s;
    s.hoeheGeometrisch = (geozentrisch - kSonnenparallaxe * std::cos(geozentrisch)) / kRad;
    s.hoehe = s.hoeheGeometrisch + Refraktion(s.hoeheGeometrisch);
    s.azimut = Umlauf360(std::atan2(ost, nord) / kRad);
    return s;
}

Sonnenstand SonnenstandAm(const Rechenort& ort, double utDatum) { return Sonnenbahn(ort, utDatum).Am(utDatum); }

void Tagesverlauf(const Rechenort& ort, double datum, int versatzMinuten, int schrittMinuten,
                  std::vector<Sonnenstand>& aus)
{
    const int schritt = std::max(schrittMinuten, 1);
    const double mitternacht = std::floor(datum) - versatzMinuten / 1440.0;
    const Sonnenbahn bahn(ort, mitternacht + 0.5);
    aus.resize(static_cast<size_t>(1440 / schritt + 1));
    for (size_t i = 0; i < aus.size(); ++i) aus[i] = bahn.Am(mitternacht + static_cast<double>(i) * schritt / 1440.0);
}

void StaendeDerErgebnisse(const Rechenort& ort, const Tagesergebnis& tag,
                          std::array<Sonnenstand, ErgebnisAnzahlErweitert>& aus)
{
    // The moment of each time: its clock reading less the offset it was
    // read on. The times of one day lie within a day of each other, but a
    // clock far from the sun's own puts them anywhere from -12:00 to 42:00:
    // the series is taken about their middle.
    std::array<double, ErgebnisAnzahlErweitert> moment;
    moment.fill(kNaN);
    double frueh = std::numeric_limits<double>::infinity();
    double spaet = -frueh;
    for (int i = 0; i < ErgebnisAnzahlErweitert; ++i) {
        const Ergebnis e = ErgebnisNr(i);
        if (!IstZeitpunkt(e) || std::isnan(tag.Wert(e))) continue;
        const double m = std::floor(tag.datum) + tag.Wert(e) / 24.0 - tag.Ablesung(e).minuten / 1440.0;
        moment[static_cast<size_t>(i)] = m;
        frueh = std::min(frueh, m);
        spaet = std::max(spaet, m);
    }
    aus.fill(Sonnenstand{kNaN, kNaN, kNaN});
    if (frueh > spaet) return;
    const Sonnenbahn bahn(ort, (frueh + spaet) / 2.0);
    for (size_t i = 0; i < moment.size(); ++i)
        if (!std::isnan(moment[i])) aus[i] = bahn.Am(moment[i]);
}

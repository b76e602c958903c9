#include "rechne_tivar.h"

#include "fehler.h"

#include <climits>
#include <cmath>
#include <limits>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Altitudes of the sun's centre, degrees: the visible rim with refraction,
// civil and astronomical twilight.
constexpr double kHoeheAufgang = -0.8;
constexpr double kHoeheBuergerlich = -6.0;
constexpr double kHoeheAstronomisch = -18.0;

}  // namespace

Ergebnis ErgebnisNr(int i) { return static_cast<Ergebnis>(i); }

const char* ErgebnisName(Ergebnis e)
{
    switch (e) {
    case Ergebnis::Aufgang: return "Sonnenaufgang";
    case Ergebnis::Untergang: return "Sonnenuntergang";
    case Ergebnis::Tageslaenge: return "Tageslänge";
    case Ergebnis::DaemmerungBeginn: return "Dämmerungsbeginn";
    case Ergebnis::DaemmerungEnde: return "Dämmerungsende";
    case Ergebnis::Morgen: return "Morgen";
    case Ergebnis::Abend: return "Abend";
    case Ergebnis::AstroBeginn: return "Astronomischer Aufgang";
    case Ergebnis::AstroEnde: return "Astronomischer Untergang";
    }
    return "";
}

TRechner::TRechner()
    : pi(3.14159265358979323846), pi2(6.28318530717958647692), rad(pi / 180.0), bezugsdatum(36526.0)
{
}

void TRechner::SetBreite(double grad) { breite = rad * grad; }

void TRechner::SetLaenge(double grad) { laenge = grad; }

double TRechner::Umlauf(double x) const
{
    const double q = x / pi2;
    // The cut toward zero is done in 32 bits; a quotient beyond that range has
    // no meaningful turn count, so it counts as an invalid operation.
    if (!(q > static_cast<double>(INT_MIN) - 1.0 && q < static_cast<double>(INT_MAX) + 1.0)) throw EInvalidOp();
    const int k = static_cast<int>(q);
    x = x - pi2 * k;
    if (x < 0) x = x + pi2;
    return x;
}

double TRechner::HalberTagbogen(double hoehe, Hoehe welche)
{
    double& argument = bogen_argument[static_cast<int>(welche)];
    const double hr = rad * hoehe;
    const double p = std::cos(breite) * std::cos(deklination);
    if (p == 0.0) {
        argument = 0.0;
        zeitdifferenz = 0.0;
        return zeitdifferenz;
    }
    argument = (std::sin(hr) - std::sin(breite) * std::sin(deklination)) / p;
    if (LageAusArgument(argument) != Lage::normal) {
        if (domainFehler) domainFehler("acos: DOMAIN error");
        zeitdifferenz = kNaN;
    } else {
        zeitdifferenz = 12.0 * std::acos(argument) / pi;
    }
    return zeitdifferenz;
}

int TRechner::Berechne(double datum, int zone)
{
    try {
        const double tageGenau = datum - bezugsdatum;
        if (!(tageGenau > static_cast<double>(INT_MIN) - 1.0 && tageGenau < static_cast<double>(INT_MAX) + 1.0))
            throw EInvalidOp();
        tage = static_cast<int>(tageGenau);  // cut toward zero, not floored
        const double t = tage / 36525.0;

        const double m = Umlauf(pi2 * (0.993133 + 99.997361 * t));
        const double l =
            Umlauf(pi2 * (0.7859453 + m / pi2 + (6893.0 * std::sin(m) + 72.0 * std::sin(2.0 * m) + 6191.2 * t) / 1296000.0));
        const double eps =
            (23.43929111 + (-46.815 * t - 0.00059 * t * t + 0.001813 * t * t * t) / 3600.0) * pi2 / 360.0;
        deklination = std::asin(std::sin(eps) * std::sin(l));

        double ra = std::atan(std::cos(eps) * std::tan(l));
        if (ra < 0) ra = ra + pi;
        if (l > pi) ra = ra + pi;
        rektaszension = ra * 24.0 / pi2;

        const double a = 18.71506921 + 2400.0513369 * t + (0.000025862 - 1.72e-9 * t) * t * t;
        rektaszension_mittel = Umlauf(a * pi2 / 24.0) * 24.0 / pi2;

        const double zd = HalberTagbogen(kHoeheAufgang, Hoehe::Sonne);
        double d = rektaszension_mittel - rektaszension;
        if (d < -12.0) d = d + 24.0;
        if (d > 12.0) d = d - 24.0;
        zeitgleichung = d * 1.0027379;

        // Each time is evaluated in the model's own order of terms, so that a
        // value near a whole minute prints the same on every build.
        const double z = static_cast<double>(zone);
        aufgang = 12.0 - zd - zeitgleichung - laenge / 15.0 + z;
        untergang = 12.0 + zd - zeitgleichung - laenge / 15.0 + z;
        tageslaenge = untergang - aufgang;

        const double zd6 = HalberTagbogen(kHoeheBuergerlich, Hoehe::Buergerlich);
        daemmerung_beginn = 12.0 - zd6 - zeitgleichung - laenge / 15.0 + z;
        daemmerung_ende = 12.0 + zd6 - zeitgleichung - laenge / 15.0 + z;
        morgen = aufgang - daemmerung_beginn;
        abend = daemmerung_ende - untergang;

        const double zd18 = HalberTagbogen(kHoeheAstronomisch, Hoehe::Astronomisch);
        astro_beginn = 12.0 - zd18 - zeitgleichung - laenge / 15.0 + z;
        astro_ende = 12.0 + zd18 - zeitgleichung - laenge / 15.0 + z;
        return 0;
    } catch (...) {
        return -1;
    }
}

double TRechner::Wert(Ergebnis e) const
{
    switch (e) {
    case Ergebnis::Aufgang: return aufgang;
    case Ergebnis::Untergang: return untergang;
    case Ergebnis::Tageslaenge: return tageslaenge;
    case Ergebnis::DaemmerungBeginn: return daemmerung_beginn;
    case Ergebnis::DaemmerungEnde: return daemmerung_ende;
    case Ergebnis::Morgen: return morgen;
    case Ergebnis::Abend: return abend;
    case Ergebnis::AstroBeginn: return astro_beginn;
    case Ergebnis::AstroEnde: return astro_ende;
    }
    return kNaN;
}

std::string TRechner::ZeitText(double stunden)
{
    const double h = std::floor(stunden);
    if (!(h >= static_cast<double>(INT_MIN) && h <= static_cast<double>(INT_MAX))) throw EInvalidOp();
    const int stunde = static_cast<int>(h);
    const int minute = static_cast<int>(std::floor((stunden - h) * 60.0));
    std::string text = std::to_string(stunde) + ":";
    if (minute <= 9) text += "0";
    return text + std::to_string(minute);
}

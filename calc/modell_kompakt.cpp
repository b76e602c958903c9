#include "modell_kompakt.h"

#include "ereignis.h"
#include "kreis.h"

#include <climits>
#include <cmath>
#include <limits>

namespace {

// The model's constants, in the order the calculation uses them. Every
// expression below keeps the model's own order of terms, so that a time near
// a whole minute prints the same as it always has. T counts Julian centuries
// since the epoch kBezugsdatum (modell_kompakt.h).
constexpr double kTageJeJahrhundert = 36525.0;            // days in a Julian century
constexpr double kAnomalieBezug = 0.993133;               // mean anomaly at the epoch, turns
constexpr double kAnomalieJeJahrhundert = 99.997361;      // its motion, turns per century
constexpr double kLaengeBezug = 0.7859453;                // ecliptic longitude less anomaly, turns
constexpr double kMittelpunkt1 = 6893.0;                  // equation of centre, arc seconds times sin M
constexpr double kMittelpunkt2 = 72.0;                    // equation of centre, arc seconds times sin 2M
constexpr double kLaengeJeJahrhundert = 6191.2;           // arc seconds per century
constexpr double kBogensekundenJeUmlauf = 1296000.0;      // arc seconds in one turn
constexpr double kSchiefeBezug = 23.43929111;             // obliquity of the ecliptic, degrees
constexpr double kSchiefeT1 = -46.815;                    // arc seconds times T
constexpr double kSchiefeT2 = -0.00059;                   // arc seconds times T squared
constexpr double kSchiefeT3 = 0.001813;                   // arc seconds times T cubed
constexpr double kBogensekundenJeGrad = 3600.0;
constexpr double kGradJeUmlauf = 360.0;
constexpr double kStundenJeUmlauf = 24.0;                 // hours of right ascension in one turn
constexpr double kRektaszensionBezug = 18.71506921;       // mean right ascension, hours
constexpr double kRektaszensionT1 = 2400.0513369;         // hours times T
constexpr double kRektaszensionT2 = 0.000025862;          // hours times T squared
constexpr double kRektaszensionT3 = -1.72e-9;             // hours times T cubed
constexpr double kHalbtag = 12.0;                         // hours; also the clock at the meridian passage
constexpr double kZeitgleichungsFaktor = 1.0027379;       // sidereal per solar day, applied to the equation of time
constexpr double kGradJeStunde = 15.0;                    // degrees of longitude per clock hour
constexpr double kMinutenJeStunde = 60.0;

// The sines of the altitudes (ereignis.h), taken once at start-up with the
// same function and argument as a computation would.
struct Hoehensinus {
    double wert[HoeheAnzahlErweitert];
    Hoehensinus()
    {
        for (int i = 0; i < HoeheAnzahlErweitert; ++i) wert[i] = std::sin(kRad * HoehenangabeVon(HoeheNr(i)).kompaktGrad);
    }
};
const Hoehensinus kSinHoehe;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

bool ImIntBereich(double q) { return q > static_cast<double>(INT_MIN) - 1.0 && q < static_cast<double>(INT_MAX) + 1.0; }

// Reduced into [0, 2 pi). The turn count is cut toward zero in 32 bits; a
// quotient beyond that has no meaningful count and makes the day fail.
bool Umlauf(double& x)
{
    const double q = x / kPi2;
    if (!ImIntBereich(q)) return false;
    const int k = static_cast<int>(q);
    x = x - kPi2 * k;
    if (x < 0) x = x + kPi2;
    return true;
}

// What all altitudes of one day share.
struct Tagesbogen {
    double sinBreiteSinDekl;
    double p;  // cos latitude times cos declination
};

// Half day arc for an altitude, hours; NaN when the sun does not reach it.
double HalberTagbogen(const Tagesbogen& b, int hoehe, Lage& lage)
{
    if (b.p == 0.0) {
        lage = Lage::normal;
        return 0.0;
    }
    const double argument = (kSinHoehe.wert[hoehe] - b.sinBreiteSinDekl) / b.p;
    lage = LageAusArgument(argument);
    if (lage != Lage::normal) return kNaN;
    return kHalbtag * std::acos(argument) / kPi;
}

}  // namespace

bool BerechneKompakt(const Rechenort& ort, double datum, int versatzMinuten, Umfang umfang,
                     Tagesergebnis& tag) noexcept
{
    const double tageGenau = datum - kBezugsdatum;
    if (!ImIntBereich(tageGenau)) return false;
    const int tage = static_cast<int>(tageGenau);  // cut toward zero, not floored
    const double t = tage / kTageJeJahrhundert;

    double m = kPi2 * (kAnomalieBezug + kAnomalieJeJahrhundert * t);
    if (!Umlauf(m)) return false;
    double l = kPi2 * (kLaengeBezug + m / kPi2 +
                       (kMittelpunkt1 * std::sin(m) + kMittelpunkt2 * std::sin(2.0 * m) + kLaengeJeJahrhundert * t) /
                           kBogensekundenJeUmlauf);
    if (!Umlauf(l)) return false;
    const double eps =
        (kSchiefeBezug + (kSchiefeT1 * t + kSchiefeT2 * t * t + kSchiefeT3 * t * t * t) / kBogensekundenJeGrad) *
        kPi2 / kGradJeUmlauf;
    const double deklination = std::asin(std::sin(eps) * std::sin(l));

    double ra = std::atan(std::cos(eps) * std::tan(l));
    if (ra < 0) ra = ra + kPi;
    if (l > kPi) ra = ra + kPi;
    const double rektaszension = ra * kStundenJeUmlauf / kPi2;

    double a = (kRektaszensionBezug + kRektaszensionT1 * t + (kRektaszensionT2 + kRektaszensionT3 * t) * t * t) *
               kPi2 / kStundenJeUmlauf;
    if (!Umlauf(a)) return false;
    const double rektaszensionMittel = a * kStundenJeUmlauf / kPi2;

    double d = rektaszensionMittel - rektaszension;
    if (d < -kHalbtag) d = d + kStundenJeUmlauf;
    if (d > kHalbtag) d = d - kStundenJeUmlauf;
    const double zg = d * kZeitgleichungsFaktor;

    const Tagesbogen bogen{ort.sinBreite * std::sin(deklination), ort.cosBreite * std::cos(deklination)};
    const double lambda = ort.laengeGrad / kGradJeStunde;
    const double z = versatzMinuten / kMinutenJeStunde;
    // The clock time of the morning and evening crossing of an altitude whose
    // half day arc is zd; each in the model's order of terms.
    const auto morgens = [&](double zd) { return kHalbtag - zd - zg - lambda + z; };
    const auto abends = [&](double zd) { return kHalbtag + zd - zg - lambda + z; };

    tag.datum = datum;
    tag.modell = Modell::kompakt;
    tag.umfang = umfang;
    // The crossings of each altitude the extent asks for, in clock hours.
    Durchgaenge durch;
    const int hoehen = umfang == Umfang::Alle ? HoeheAnzahlErweitert : HoeheAnzahl;
    for (int h = 0; h < hoehen; ++h) {
        const double zd = HalberTagbogen(bogen, h, tag.lagen[static_cast<size_t>(h)]);
        durch.Morgen(h) = morgens(zd);
        durch.Abend(h) = abends(zd);
    }
    // The further altitudes mean nothing in a day of the twilights alone.
    for (int h = hoehen; h < HoeheAnzahlErweitert; ++h) tag.lagen[static_cast<size_t>(h)] = Lage::normal;
    durch.Mittag() = morgens(0.0);
    SetzeErgebnisse(durch, umfang, [](double stunden) { return stunden; }, tag);
    return true;
}

#include "lauf_genau.h"

#include "kreis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The sun's equatorial horizontal parallax at one astronomical unit, 8.794
// arc seconds (IAU 1976; Meeus ch. 40). Its change with the distance, below
// 0.2 arc seconds, is left out.
constexpr double kParallaxe = 8.794 / 3600.0 * kRad;

// A crossing is taken as found when the last correction was below this many
// days (about 0.01 s); more than kDurchlaeufe passes only happen on days
// where the sun just grazes the altitude.
constexpr double kGenugGenau = 1e-7;
constexpr int kDurchlaeufe = 12;
// Hour angle minus half day arc is nearly a straight line in time unless the
// sun grazes the altitude (the arc's sine small): after a Newton step of
// less than kNaheGenug days (9 s) the error left is then of the order of
// 1e-5 per day times the step squared, far below kGenugGenau.
constexpr double kNaheGenug = 1e-4;
constexpr double kKeinStreifen = 0.1;
// From the crossing of a nearby altitude, one Newton step of less than this
// many days (29 minutes) lands within 2 ms of the converged time: measured
// over 750000 crossings from 66° south to 66° north through a year.
constexpr double kNachbarGenug = 0.02;

// Reduced into (-pi, pi].
double Umgelegt(double x) { return x - kPi2 * std::nearbyint(x / kPi2); }

}  // namespace

double GenauerTag::ZielSinus(double hoeheGrad)
{
    // Seen from the place, the sun stands lower by the parallax times the
    // cosine of its altitude.
    const double h = hoeheGrad * kRad;
    return std::sin(h + kParallaxe * std::cos(h));
}

GenauerTag::GenauerTag(double sinBreite, double cosBreite, double laengeGrad, double tag)
    : sinBreite_(sinBreite),
      cosBreite_(cosBreite),
      mitteSeitMitternacht_(0.5 - laengeGrad / 360.0),
      lauf_(tag + mitteSeitMitternacht_)
{
    // The transit: hour angle 0, by Newton's method on the hour angle.
    const double laenge = laengeGrad * kRad;
    double x = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double h = Umgelegt(lauf_.Sternzeit(x) + laenge - lauf_.Rektaszension(x));
        const double schritt = h / (Sonnenlauf::kSternTag - lauf_.RektaszensionRate(x));
        x -= schritt;
        if (std::fabs(schritt) < kGenugGenau) break;
    }
    mittag_ = x;
    alphaMittag_ = lauf_.Rektaszension(x);
    sinHoch_ = sinBreite_ * lauf_.SinDeklination(x) + cosBreite_ * lauf_.CosDeklination(x);
    // The declination changes between the lower culmination before the
    // transit and the one after it, so each side has its own.
    halberTag_ = kPi / (Sonnenlauf::kSternTag - lauf_.RektaszensionRate(x));
    for (const int seite : {-1, 1}) {
        const double tief = x + seite * halberTag_;
        sinTief_[seite > 0] = sinBreite_ * lauf_.SinDeklination(tief) - cosBreite_ * lauf_.CosDeklination(tief);
    }
}

double GenauerTag::Stundenwinkel(double x) const
{
    return Sonnenlauf::kSternTag * (x - mittag_) - (lauf_.Rektaszension(x) - alphaMittag_);
}

Durchgang GenauerTag::Hoehe(double zielSinus, const Durchgang* nachbar) const
{
    Durchgang d{kNaN, kNaN, Lage::normal, Lage::normal};
    if (sinHoch_ < zielSinus) {
        d.lageMorgen = d.lageAbend = Lage::immer_darunter;
        return d;
    }
    const bool morgen = sinTief_[0] <= zielSinus;
    const bool abend = sinTief_[1] <= zielSinus;
    if (!morgen) d.lageMorgen = Lage::immer_darueber;
    if (!abend) d.lageAbend = Lage::immer_darueber;
    if (!morgen && !abend) return d;
    const bool nachbarMorgen = nachbar && !std::isnan(nachbar->morgen);
    const bool nachbarAbend = nachbar && !std::isnan(nachbar->abend);
    // Otherwise the first step of both sides starts from the transit, where
    // they share the sun's place and half day arc.
    Bogen amMittag{};
    if ((morgen && !nachbarMorgen) || (abend && !nachbarAbend)) amMittag = BogenAm(mittag_, zielSinus);
    if (morgen)
        d.morgen = nachbarMorgen ? Seite(zielSinus, -1, nachbar->morgen, kNachbarGenug)
                                 : Seite(zielSinus, -1, Schritt(mittag_, amMittag, -1), kNaheGenug);
    if (abend)
        d.abend = nachbarAbend ? Seite(zielSinus, 1, nachbar->abend, kNachbarGenug)
                               : Seite(zielSinus, 1, Schritt(mittag_, amMittag, 1), kNaheGenug);
    return d;
}

// The half day arc at time x, with the sun's place at x.
GenauerTag::Bogen GenauerTag::BogenAm(double x, double zielSinus) const
{
    const double s = lauf_.SinDeklination(x);
    const double c = lauf_.CosDeklination(x);
    const double kehr = 1.0 / (cosBreite_ * c);
    const double argument = std::clamp((zielSinus - sinBreite_ * s) * kehr, -1.0, 1.0);
    Bogen b;
    b.bogen = std::acos(argument);
    b.sinBogen = std::sqrt(1.0 - argument * argument);
    b.argumentRate = (-sinBreite_ * lauf_.SinDeklinationRate(x) - argument * cosBreite_ * lauf_.CosDeklinationRate(x)) * kehr;
    return b;
}

// One step of Newton's method on hour angle minus half day arc, both taken
// at the same moment, so that the sun's place follows the time found.
// seite: -1 morning, +1 evening. Returns the new time, kept between the
// transit and the lower culmination.
double GenauerTag::Schritt(double x, const Bogen& b, int seite) const
{
    const double f = Stundenwinkel(x) - seite * b.bogen;
    const double ohneBogen = Sonnenlauf::kSternTag - lauf_.RektaszensionRate(x);
    double steigung = ohneBogen;
    if (b.sinBogen > 1e-6) {
        const double mitBogen = ohneBogen + seite * b.argumentRate / b.sinBogen;
        // Where the sun grazes the altitude the arc changes fast; the plain
        // step then keeps the search from leaping.
        if (mitBogen > 0.2 * ohneBogen) steigung = mitBogen;
    }
    const double neu = x - f / steigung;
    const double grenze = mittag_ + seite * halberTag_;
    return seite < 0 ? std::clamp(neu, grenze, mittag_) : std::clamp(neu, mittag_, grenze);
}

// The crossing on one side, known to exist, from a first estimate. Away
// from grazing, a first step shorter than grob days ends the search.
double GenauerTag::Seite(double zielSinus, int seite, double x, double grob) const
{
    for (int i = 0; i < kDurchlaeufe; ++i) {
        const Bogen b = BogenAm(x, zielSinus);
        const double neu = Schritt(x, b, seite);
        const double weite = std::fabs(neu - x);
        x = neu;
        if (weite < kGenugGenau || (weite < grob && b.sinBogen > kKeinStreifen)) break;
        grob = kNaheGenug;
    }
    return x;
}

// The search of lauf_genau.h written out, for the file that makes it for a
// body: lauf_genau.cpp for the sun (built with the calculator's flags, see
// calc/CMakeLists.txt), a test for a body of its own.
#pragma once

#include "kreis.h"
#include "lauf_genau.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The search's constants.
namespace suche {

inline const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A crossing is taken as found when the last correction was below this many
// days (about 0.01 s); more than kDurchlaeufe passes only happen on days
// where the sun just grazes the altitude.
inline constexpr double kGenugGenau = 1e-7;
inline constexpr int kDurchlaeufe = 12;
// Hour angle minus half day arc is nearly a straight line in time unless the
// sun grazes the altitude (the arc's sine small): after a Newton step of
// less than kNaheGenug days (9 s) the error left is then of the order of
// 1e-5 per day times the step squared, far below kGenugGenau.
inline constexpr double kNaheGenug = 1e-4;
inline constexpr double kKeinStreifen = 0.1;
// From the crossing of a nearby altitude, one Newton step of less than this
// many days (29 minutes) lands within 2 ms of the converged time: measured
// over 750000 crossings from 66° south to 66° north through a year.
inline constexpr double kNachbarGenug = 0.02;

// Reduced into (-pi, pi].
inline double Umgelegt(double x) { return x - kPi2 * std::nearbyint(x / kPi2); }

// The sine of the altitude changes by sin(latitude) d(sin delta)/dt through
// the declination and by up to cos(latitude) cos(delta) dH/dt through the
// hour angle. Where the first is more than this share of the second, the
// altitude may turn away from the culminations and the half day arc no
// longer guides a search reliably: within about three degrees of a pole
// around the equinoxes, and within 0.1 degrees all year but the days around
// the solstices. There the crossings are found on the altitude itself.
inline constexpr double kPolnah = 0.02;
// Newton's method on a turning point, from the estimate with the day's
// coefficients held at the transit.
inline constexpr int kWendeSchritte = 4;
// Safeguarded Newton's method on the altitude: far more than it ever needs.
inline constexpr int kNullstelleSchritte = 60;

}  // namespace suche

template <typename Koerper>
Hoehensuche<Koerper>::Hoehensuche(double sinBreite, double cosBreite, double laengeGrad, double tag)
    : sinBreite_(sinBreite),
      cosBreite_(cosBreite),
      mitteSeitMitternacht_(0.5 - laengeGrad / 360.0),
      lauf_(Koerper::LaufUm(tag + mitteSeitMitternacht_))
{
    // The transit: hour angle 0, by Newton's method on the hour angle.
    const double laenge = laengeGrad * kRad;
    double x = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double h = suche::Umgelegt(lauf_.Sternzeit(x) + laenge - lauf_.Rektaszension(x));
        const double schritt = h / (Lauf::kSternTag - lauf_.RektaszensionRate(x));
        x -= schritt;
        if (std::fabs(schritt) < suche::kGenugGenau) break;
    }
    mittag_ = x;
    alphaMittag_ = lauf_.Rektaszension(x);
    sinHoch_ = sinBreite_ * lauf_.SinDeklination(x) + cosBreite_ * lauf_.CosDeklination(x);
    // The declination changes between the lower culmination before the
    // transit and the one after it, so each side has its own.
    halberTag_ = kPi / (Lauf::kSternTag - lauf_.RektaszensionRate(x));
    for (const int seite : {-1, 1}) {
        const double tief = x + seite * halberTag_;
        sinTief_[seite > 0] = sinBreite_ * lauf_.SinDeklination(tief) - cosBreite_ * lauf_.CosDeklination(tief);
    }
    const double durchDeklination = std::fabs(sinBreite_ * lauf_.SinDeklinationRate(x));
    const double durchStundenwinkel = std::fabs(cosBreite_) * lauf_.CosDeklination(x) * Lauf::kSternTag;
    polnah_ = durchDeklination > suche::kPolnah * durchStundenwinkel;
    if (polnah_) TeileDenTag();
}

template <typename Koerper>
double Hoehensuche<Koerper>::Stundenwinkel(double x) const
{
    return Lauf::kSternTag * (x - mittag_) - (lauf_.Rektaszension(x) - alphaMittag_);
}

template <typename Koerper>
Durchgang Hoehensuche<Koerper>::Hoehe(double zielSinus, const Durchgang* nachbar) const
{
    if (polnah_) return HoeheAmPol(zielSinus);
    Durchgang d{suche::kNaN, suche::kNaN, Lage::normal, Lage::normal};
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
        d.morgen = nachbarMorgen ? Seite(zielSinus, -1, nachbar->morgen, suche::kNachbarGenug)
                                 : Seite(zielSinus, -1, Schritt(mittag_, amMittag, -1), suche::kNaheGenug);
    if (abend)
        d.abend = nachbarAbend ? Seite(zielSinus, 1, nachbar->abend, suche::kNachbarGenug)
                               : Seite(zielSinus, 1, Schritt(mittag_, amMittag, 1), suche::kNaheGenug);
    return d;
}

// The half day arc at time x, with the sun's place at x.
template <typename Koerper>
typename Hoehensuche<Koerper>::Bogen Hoehensuche<Koerper>::BogenAm(double x, double zielSinus) const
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
template <typename Koerper>
double Hoehensuche<Koerper>::Schritt(double x, const Bogen& b, int seite) const
{
    const double f = Stundenwinkel(x) - seite * b.bogen;
    const double ohneBogen = Lauf::kSternTag - lauf_.RektaszensionRate(x);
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
template <typename Koerper>
double Hoehensuche<Koerper>::Seite(double zielSinus, int seite, double x, double grob) const
{
    for (int i = 0; i < suche::kDurchlaeufe; ++i) {
        const Bogen b = BogenAm(x, zielSinus);
        const double neu = Schritt(x, b, seite);
        const double weite = std::fabs(neu - x);
        x = neu;
        if (weite < suche::kGenugGenau || (weite < grob && b.sinBogen > suche::kKeinStreifen)) break;
        grob = suche::kNaheGenug;
    }
    return x;
}

template <typename Koerper>
double Hoehensuche<Koerper>::SinHoehe(double x) const
{
    return sinBreite_ * lauf_.SinDeklination(x) + cosBreite_ * lauf_.CosDeklination(x) * std::cos(Stundenwinkel(x));
}

template <typename Koerper>
double Hoehensuche<Koerper>::SinHoeheRate(double x) const
{
    const double h = Stundenwinkel(x);
    const double hRate = Lauf::kSternTag - lauf_.RektaszensionRate(x);
    return sinBreite_ * lauf_.SinDeklinationRate(x) +
           cosBreite_ * (lauf_.CosDeklinationRate(x) * std::cos(h) - lauf_.CosDeklination(x) * std::sin(h) * hRate);
}

template <typename Koerper>
double Hoehensuche<Koerper>::SinHoeheBeschl(double x) const
{
    const double h = Stundenwinkel(x);
    const double sinH = std::sin(h);
    const double cosH = std::cos(h);
    const double hRate = Lauf::kSternTag - lauf_.RektaszensionRate(x);
    const double hBeschl = -lauf_.RektaszensionBeschl();
    const double c = lauf_.CosDeklination(x);
    const double cRate = lauf_.CosDeklinationRate(x);
    return sinBreite_ * lauf_.SinDeklinationBeschl() +
           cosBreite_ * (lauf_.CosDeklinationBeschl() * cosH - 2.0 * cRate * sinH * hRate - c * cosH * hRate * hRate -
                         c * sinH * hBeschl);
}

// The day from the lower culmination before the transit to the one after
// it, cut at the turning points of the altitude. With the day's
// coefficients held at the transit, the rate of the altitude's sine is
// A + B cos H - D sin H (A from the declination, B and D from the hour
// angle), which is zero where cos(H + psi) = -A / R: at two hour angles or
// none. Newton's method on the rate then puts each where it really is. The
// declination's own turning point at a solstice is left out: the sun then
// stands 23.4 degrees from the horizon at the poles, far from every
// altitude asked for.
template <typename Koerper>
void Hoehensuche<Koerper>::TeileDenTag()
{
    const double m = mittag_;
    const double hRate = Lauf::kSternTag - lauf_.RektaszensionRate(m);
    const double a = sinBreite_ * lauf_.SinDeklinationRate(m);
    const double b = cosBreite_ * lauf_.CosDeklinationRate(m);
    const double dd = cosBreite_ * lauf_.CosDeklination(m) * hRate;
    const double r = std::hypot(b, dd);
    const double links = m - halberTag_;
    const double rechts = m + halberTag_;
    double wende[2];
    int wenden = 0;
    if (std::fabs(a) < r) {
        const double psi = std::atan2(dd, b);
        const double w = std::acos(-a / r);
        for (const double u : {-psi - w, -psi + w}) {
            double x = m + suche::Umgelegt(u) / hRate;
            for (int i = 0; i < suche::kWendeSchritte; ++i) {
                const double beschl = SinHoeheBeschl(x);
                if (beschl == 0.0) break;
                x -= SinHoeheRate(x) / beschl;
            }
            // Two turning points that meet leave no room for a crossing between them.
            if (x > links && x < rechts && !(wenden == 1 && std::fabs(x - wende[0]) < suche::kGenugGenau)) wende[wenden++] = x;
        }
        if (wenden == 2 && wende[1] < wende[0]) std::swap(wende[0], wende[1]);
    }
    stuecke_ = wenden + 1;
    grenze_[0] = links;
    for (int i = 0; i < wenden; ++i) grenze_[i + 1] = wende[i];
    grenze_[stuecke_] = rechts;
    for (int i = 0; i <= stuecke_; ++i) sinGrenze_[i] = SinHoehe(grenze_[i]);
}

// The crossing between two times whose altitudes lie on either side of it:
// Newton's method, falling back to halving where a step would leave the
// bracket.
template <typename Koerper>
double Hoehensuche<Koerper>::Nullstelle(double zielSinus, double links, double rechts) const
{
    double fLinks = SinHoehe(links) - zielSinus;
    const double fRechts = SinHoehe(rechts) - zielSinus;
    double x = links + (rechts - links) * fLinks / (fLinks - fRechts);
    for (int i = 0; i < suche::kNullstelleSchritte; ++i) {
        const double f = SinHoehe(x) - zielSinus;
        if ((f < 0) == (fLinks < 0)) {
            links = x;
            fLinks = f;
        } else {
            rechts = x;
        }
        const double rate = SinHoeheRate(x);
        double neu = rate != 0.0 ? x - f / rate : links;
        if (!(neu > links && neu < rechts)) neu = 0.5 * (links + rechts);
        const double weite = std::fabs(neu - x);
        x = neu;
        if (weite < suche::kGenugGenau) break;
    }
    return x;
}

// Near the poles the sun may rise or set only once in a day, and on either
// side of the transit. Every crossing of the day is found; the morning
// event is the sun rising through the altitude before the transit, the
// evening event the sun sinking through it after the transit. Where the
// sun rises or sets only on the other side, that crossing counts, as long
// as the morning comes before the evening: the evening event is then the
// last sinking before the transit after the morning event, and the morning
// event the first rising after the transit before the evening event. As
// elsewhere, an altitude crossed only once counts as one the sun stays
// above, and one never crossed as one it stays above or below all day.
template <typename Koerper>
Durchgang Hoehensuche<Koerper>::HoeheAmPol(double zielSinus) const
{
    double steigend[kStueckeMax];
    double sinkend[kStueckeMax];
    int nSteigend = 0;
    int nSinkend = 0;
    for (int i = 0; i < stuecke_; ++i) {
        const bool untenLinks = sinGrenze_[i] < zielSinus;
        const bool untenRechts = sinGrenze_[i + 1] < zielSinus;
        if (untenLinks == untenRechts) continue;
        const double x = Nullstelle(zielSinus, grenze_[i], grenze_[i + 1]);
        if (untenLinks)
            steigend[nSteigend++] = x;
        else
            sinkend[nSinkend++] = x;
    }
    Durchgang d{suche::kNaN, suche::kNaN, Lage::normal, Lage::normal};
    for (int i = 0; i < nSteigend && std::isnan(d.morgen); ++i)
        if (steigend[i] < mittag_) d.morgen = steigend[i];
    for (int i = 0; i < nSinkend && std::isnan(d.abend); ++i)
        if (sinkend[i] >= mittag_) d.abend = sinkend[i];
    for (int i = nSinkend - 1; i >= 0 && std::isnan(d.abend); --i)
        if (sinkend[i] < mittag_ && !(sinkend[i] <= d.morgen)) d.abend = sinkend[i];
    for (int i = 0; i < nSteigend && std::isnan(d.morgen); ++i)
        if (steigend[i] >= mittag_ && !(steigend[i] >= d.abend)) d.morgen = steigend[i];

    const bool morgen = !std::isnan(d.morgen);
    const bool abend = !std::isnan(d.abend);
    if (morgen != abend) {
        (morgen ? d.lageAbend : d.lageMorgen) = Lage::immer_darueber;
    } else if (!morgen) {
        d.lageMorgen = d.lageAbend = sinHoch_ < zielSinus ? Lage::immer_darunter : Lage::immer_darueber;
    }
    return d;
}

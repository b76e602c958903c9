#include "sonnenort.h"

#include "kreis.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

constexpr double kBogensekunde = kRad / 3600.0;  // radians per arc second

constexpr double kTageJahrhundert = 36525.0;    // days per Julian century
constexpr double kTageJahrtausend = 365250.0;   // days per Julian millennium

// One periodic term A cos(B + C tau) of VSOP87D: A in 1e-8 radians (or 1e-8
// astronomical units for the distance), B in radians, C in radians per
// Julian millennium; tau counts Julian millennia of TT since J2000.0.
struct Glied {
    double a;
    double b;
    double c;
};

// The earth's heliocentric ecliptic longitude, latitude and distance
// referred to the mean equinox of date, VSOP87D (Bretagnon and Francou
// 1988), in the truncation of Meeus, Astronomical Algorithms (2nd ed. 1998),
// appendix III, keeping in L0 the terms of at least 1.2e-6 radians (0.25
// arc seconds) and in L1 and L2 those of at least 3e-6 radians: together
// the terms left out stay below about half an arc second.
constexpr Glied kL0[] = {
    {175347046.0, 0.0, 0.0},
    {3341656.0, 4.6692568, 6283.0758500},
    {34894.0, 4.62610, 12566.15170},
    {3497.0, 2.7441, 5753.3849},
    {3418.0, 2.8289, 3.5231},
    {3136.0, 3.6277, 77713.7715},
    {2676.0, 4.4181, 7860.4194},
    {2343.0, 6.1352, 3930.2097},
    {1324.0, 0.7425, 11506.7698},
    {1273.0, 2.0371, 529.6910},
    {1199.0, 1.1096, 1577.3435},
    {990.0, 5.233, 5884.927},
    {902.0, 2.045, 26.298},
    {857.0, 3.508, 398.149},
    {780.0, 1.179, 5223.694},
    {753.0, 2.533, 5507.553},
    {505.0, 4.583, 18849.228},
    {492.0, 4.205, 775.523},
    {357.0, 2.920, 0.067},
    {317.0, 5.849, 11790.629},
    {284.0, 1.899, 796.298},
    {271.0, 0.315, 10977.079},
    {243.0, 0.345, 5486.778},
    {206.0, 4.806, 2544.314},
    {205.0, 1.869, 5573.143},
    {202.0, 2.458, 6069.777},
    {156.0, 0.833, 213.299},
    {126.0, 1.083, 20.775},
};
constexpr Glied kL1[] = {
    {628331966747.0, 0.0, 0.0},
    {206059.0, 2.678235, 6283.075850},
    {4303.0, 2.6351, 12566.1517},
    {425.0, 1.590, 3.523},
};
constexpr Glied kL2[] = {
    {52919.0, 0.0, 0.0},
    {8720.0, 1.0721, 6283.0758},
    {309.0, 0.867, 12566.152},
};
// The distance only enters the aberration and the parallax, where 1e-4
// astronomical units are ample.
constexpr Glied kR0[] = {
    {100013989.0, 0.0, 0.0},
    {1670700.0, 3.0984635, 6283.0758500},
    {13956.0, 3.05525, 12566.15170},
};
constexpr Glied kR1[] = {
    {103019.0, 1.107490, 6283.075850},
};
// The latitude stays below 1.2 arc seconds, mostly the moon's pull on the
// earth's centre (the first term, 0.58"), yet it moves the declination by
// as much, which at the poles moves an event by up to a minute: all of B0
// and B1 in that table.
// The frequencies that L0 gives with more digits are taken from there.
constexpr Glied kB0[] = {
    {280.0, 3.199, 84334.662},
    {102.0, 5.422, 5507.553},
    {80.0, 3.88, 5223.694},
    {44.0, 3.70, 2352.87},
    {32.0, 4.00, 1577.3435},
};
constexpr Glied kB1[] = {
    {9.0, 3.90, 5507.553},
    {6.0, 1.73, 5223.694},
};

// A series and its first two derivatives with respect to tau.
struct Reihe {
    double wert = 0;
    double rate = 0;
    double beschl = 0;
};

// The terms' frequencies are sums of a few fundamental ones: the year's and
// those of the planets' pulls combined with it (5753.3849 = 6283.0758 -
// 529.6910, 11506.7698 twice that, 7860.4194 twice 3930.2097). Only the
// fundamental ones take a sine and a cosine per evaluation; the others come
// from them by the addition theorems, and every term turns its frequency by
// its own phase, whose sine and cosine are fixed. Radians per Julian
// millennium, from the same table.
constexpr double kGrundfrequenzen[] = {6283.07585, 529.6910, 3930.2097, 398.149, 775.523,
                                       1577.3435, 77713.7715, 26.298, 3.5231, 0.067, 213.299};
constexpr int kGrundAnzahl = static_cast<int>(std::size(kGrundfrequenzen));

class Frequenzen {
public:
    static constexpr int kMax = 40;

    // The index of frequency c. Where c is k1 f1 + k2 f2 of two fundamental
    // ones with small whole k (within 0.001 radians per millennium, below the
    // precision the table gives it with), it is taken from them.
    int Index(double c)
    {
        for (int i = 0; i < anzahl_; ++i)
            if (std::fabs(c_[i] - c) < kGleich) return i;
        // More distinct frequencies than room is an error in the tables
        // above; it shows at the first calculation of any run.
        if (anzahl_ == kMax) std::abort();
        Summe& z = summe_[anzahl_];
        z = {0, 0, 0, 0};
        if (c != 0.0) z = Zerlegung(c);
        c_[anzahl_] = c;
        return anzahl_++;
    }

    // cos and sin of c tau for every frequency.
    void Werte(double tau, double* cs, double* sn) const
    {
        double gc[kGrundAnzahl];
        double gs[kGrundAnzahl];
        for (int i = 0; i < kGrundAnzahl; ++i) {
            gc[i] = std::cos(kGrundfrequenzen[i] * tau);
            gs[i] = std::sin(kGrundfrequenzen[i] * tau);
        }
        for (int i = 0; i < anzahl_; ++i) {
            const Summe& z = summe_[i];
            if (z.i1 < 0) {
                cs[i] = std::cos(c_[i] * tau);
                sn[i] = std::sin(c_[i] * tau);
                continue;
            }
            double re = 1.0;
            double im = 0.0;
            Mal(re, im, gc[z.i1], gs[z.i1], z.k1);
            Mal(re, im, gc[z.i2], gs[z.i2], z.k2);
            cs[i] = re;
            sn[i] = im;
        }
    }

private:
    static constexpr double kGleich = 1e-3;
    struct Summe {
        int i1, k1, i2, k2;
    };

    static Summe Zerlegung(double c)
    {
        for (int i1 = 0; i1 < kGrundAnzahl; ++i1)
            for (int k1 = 1; k1 <= 3; ++k1)
                for (int i2 = 0; i2 < kGrundAnzahl; ++i2)
                    for (int k2 = -2; k2 <= 2; ++k2)
                        if (std::fabs(k1 * kGrundfrequenzen[i1] + k2 * kGrundfrequenzen[i2] - c) < kGleich)
                            return {i1, k1, i2, k2};
        return {-1, 0, 0, 0};
    }

    // (re + i im) times (c + i s) to the power k, k from -2 to 3.
    static void Mal(double& re, double& im, double c, double s, int k)
    {
        if (k < 0) {
            s = -s;
            k = -k;
        }
        for (int j = 0; j < k; ++j) {
            const double r = re * c - im * s;
            im = re * s + im * c;
            re = r;
        }
    }

    double c_[kMax] = {};
    Summe summe_[kMax] = {};
    int anzahl_ = 0;
};

struct Gedreht {
    double acosb;  // A cos B
    double asinb;  // A sin B
    double c;
    int frequenz;
};

template <size_t N>
struct Serie {
    Gedreht g[N];
};

template <size_t N>
Serie<N> Drehe(const Glied (&glieder)[N], Frequenzen& f)
{
    Serie<N> s{};
    for (size_t i = 0; i < N; ++i) {
        const Glied& g = glieder[i];
        s.g[i] = {g.a * std::cos(g.b), g.a * std::sin(g.b), g.c, f.Index(g.c)};
    }
    return s;
}

template <size_t N>
Reihe Summe(const Serie<N>& serie, const double* cs, const double* sn)
{
    Reihe r;
    for (const Gedreht& g : serie.g) {
        // A cos(B + c tau) and A sin(B + c tau)
        const double c = g.acosb * cs[g.frequenz] - g.asinb * sn[g.frequenz];
        const double s = g.asinb * cs[g.frequenz] + g.acosb * sn[g.frequenz];
        r.wert += c;
        r.rate -= g.c * s;
        r.beschl -= g.c * g.c * c;
    }
    return r;
}

struct Reihen {
    Frequenzen f;
    Serie<std::size(kL0)> l0 = Drehe(kL0, f);
    Serie<std::size(kL1)> l1 = Drehe(kL1, f);
    Serie<std::size(kL2)> l2 = Drehe(kL2, f);
    Serie<std::size(kR0)> r0 = Drehe(kR0, f);
    Serie<std::size(kR1)> r1 = Drehe(kR1, f);
    Serie<std::size(kB0)> b0 = Drehe(kB0, f);
    Serie<std::size(kB1)> b1 = Drehe(kB1, f);
};

// L = L0 + L1 tau + L2 tau^2 with its derivatives, in radians and tau, the
// latitude B = B0 + B1 tau with its rate, and the distance R = R0 + R1 tau.
void LaengeBreiteAbstand(double tau, Reihe& l, Reihe& b, double& r)
{
    static const Reihen reihen;
    double cs[Frequenzen::kMax];
    double sn[Frequenzen::kMax];
    reihen.f.Werte(tau, cs, sn);
    const Reihe l0 = Summe(reihen.l0, cs, sn);
    const Reihe l1 = Summe(reihen.l1, cs, sn);
    const Reihe l2 = Summe(reihen.l2, cs, sn);
    l.wert = (l0.wert + tau * (l1.wert + tau * l2.wert)) * 1e-8;
    l.rate = (l0.rate + l1.wert + tau * (l1.rate + 2.0 * l2.wert) + tau * tau * l2.rate) * 1e-8;
    l.beschl = (l0.beschl + 2.0 * l1.rate + tau * l1.beschl + 2.0 * l2.wert + 4.0 * tau * l2.rate +
                tau * tau * l2.beschl) * 1e-8;
    r = (Summe(reihen.r0, cs, sn).wert + tau * Summe(reihen.r1, cs, sn).wert) * 1e-8;
    const Reihe b0 = Summe(reihen.b0, cs, sn);
    const Reihe b1 = Summe(reihen.b1, cs, sn);
    b.wert = (b0.wert + tau * b1.wert) * 1e-8;
    b.rate = (b0.rate + b1.wert + tau * b1.rate) * 1e-8;
}

// Reduced into [0, 2 pi).
double Umlauf(double x)
{
    x = std::fmod(x, kPi2);
    return x < 0 ? x + kPi2 : x;
}

// Right ascension and the sine of the declination of a point at this
// ecliptic longitude and latitude, under this obliquity (Meeus eq. 13.3,
// 13.4).
void Aequatorial(double laenge, double breite, double schiefe, double& alpha, double& sinDelta)
{
    const double sl = std::sin(laenge);
    alpha = std::atan2(std::cos(schiefe) * sl - std::tan(breite) * std::sin(schiefe), std::cos(laenge));
    sinDelta = std::sin(breite) * std::cos(schiefe) + std::cos(breite) * std::sin(schiefe) * sl;
}

}  // namespace

const double Sonnenlauf::kSternTag = 360.98564736629 * kRad;

double DeltaT(double jahr)
{
    // Espenak and Meeus, Five Millennium Canon of Solar Eclipses (NASA
    // TP-2006-214141), polynomial expressions for Delta T, seconds; outside
    // 1600 to 2150 their long-term parabola (after Morrison and Stephenson 2004).
    const double y = jahr;
    if (y >= 1600 && y < 1700) {
        const double u = y - 1600;
        return 120 - 0.9808 * u - 0.01532 * u * u + u * u * u / 7129.0;
    }
    if (y >= 1700 && y < 1800) {
        const double u = y - 1700;
        return 8.83 + u * (0.1603 + u * (-0.0059285 + u * (0.00013336 - u / 1174000.0)));
    }
    if (y >= 1800 && y < 1860) {
        const double u = y - 1800;
        return 13.72 + u * (-0.332447 + u * (0.0068612 + u * (0.0041116 + u * (-0.00037436 +
               u * (0.0000121272 + u * (-0.0000001699 + u * 0.000000000875))))));
    }
    if (y >= 1860 && y < 1900) {
        const double u = y - 1860;
        return 7.62 + u * (0.5737 + u * (-0.251754 + u * (0.01680668 + u * (-0.0004473624 + u / 233174.0))));
    }
    if (y >= 1900 && y < 1920) {
        const double u = y - 1900;
        return -2.79 + u * (1.494119 + u * (-0.0598939 + u * (0.0061966 - u * 0.000197)));
    }
    if (y >= 1920 && y < 1941) {
        const double u = y - 1920;
        return 21.20 + u * (0.84493 + u * (-0.076100 + u * 0.0020936));
    }
    if (y >= 1941 && y < 1961) {
        const double u = y - 1950;
        return 29.07 + u * (0.407 + u * (-1.0 / 233.0 + u / 2547.0));
    }
    if (y >= 1961 && y < 1986) {
        const double u = y - 1975;
        return 45.45 + u * (1.067 + u * (-1.0 / 260.0 - u / 718.0));
    }
    if (y >= 1986 && y < 2005) {
        const double u = y - 2000;
        return 63.86 + u * (0.3345 + u * (-0.060374 + u * (0.0017275 + u * (0.000651814 + u * 0.00002373599))));
    }
    if (y >= 2005 && y < 2050) {
        const double u = y - 2000;
        return 62.92 + u * (0.32217 + u * 0.005589);
    }
    const double u = (y - 1820) / 100;
    if (y >= 2050 && y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
    return -20 + 32 * u * u;
}

double MittlereSternzeit(double ut)
{
    // IAU 1982 (Aoki et al.), in the form of Meeus eq. 12.4: degrees, with ut
    // in days and t in Julian centuries of UT since J2000.0.
    const double t = ut / kTageJahrhundert;
    const double grad = 280.46061837 + 360.98564736629 * ut + t * t * (0.000387933 - t / 38710000.0);
    return Umlauf(grad * kRad);
}

Nutation NutationAm(double jh)
{
    // IAU 1980 theory of nutation, the five largest terms of Meeus table
    // 22.A (units of 0.0001 arc second); the terms left out stay below 0.1
    // arc second. Fundamental arguments in degrees (Meeus ch. 22): D mean
    // elongation of the moon, M mean anomaly of the sun, F moon's argument of
    // latitude, Omega longitude of the moon's ascending node.
    const double t = jh;
    const double d = (297.85036 + 445267.111480 * t) * kRad;
    const double m = (357.52772 + 35999.050340 * t) * kRad;
    const double f = (93.27191 + 483202.017538 * t) * kRad;
    const double om = (125.04452 - 1934.136261 * t) * kRad;
    const double a1 = om;
    const double a2 = 2.0 * (f - d + om);
    const double a3 = 2.0 * (f + om);
    const double a4 = 2.0 * om;
    const double a5 = m;
    const double psi = (-171996 - 174.2 * t) * std::sin(a1) + (-13187 - 1.6 * t) * std::sin(a2) +
                       (-2274 - 0.2 * t) * std::sin(a3) + (2062 + 0.2 * t) * std::sin(a4) +
                       (1426 - 3.4 * t) * std::sin(a5);
    const double eps = (92025 + 8.9 * t) * std::cos(a1) + (5736 - 3.1 * t) * std::cos(a2) +
                       (977 - 0.5 * t) * std::cos(a3) + (-895 + 0.5 * t) * std::cos(a4) +
                       (54 - 0.1 * t) * std::cos(a5);
    return {psi * 1e-4 * kBogensekunde, eps * 1e-4 * kBogensekunde};
}

SonnenOrt ScheinbarerOrt(double tt)
{
    const double tau = tt / kTageJahrtausend;
    const double jh = tt / kTageJahrhundert;
    Reihe l;
    Reihe b;
    SonnenOrt o;
    LaengeBreiteAbstand(tau, l, b, o.abstand);
    const Nutation n = NutationAm(jh);
    o.nutation = n.laenge;
    // Mean obliquity, IAU 1980 (Meeus eq. 22.2): 23 deg 26' 21.448" and arc
    // seconds per Julian century.
    const double schiefeMittel = (84381.448 + jh * (-46.8150 + jh * (-0.00059 + jh * 0.001813))) * kBogensekunde;
    o.schiefe = schiefeMittel + n.schiefe;
    // Geocentric longitude = heliocentric + 180 degrees; -0.09033" turns the
    // VSOP87 frame into FK5 (Meeus eq. 25.9); aberration -20.4898" / R with R
    // in astronomical units (Meeus eq. 25.10).
    o.laenge = Umlauf(l.wert + kPi + (-0.09033 - 20.4898 / o.abstand) * kBogensekunde + n.laenge);
    o.laengeRate = l.rate / kTageJahrtausend;
    o.laengeBeschl = l.beschl / (kTageJahrtausend * kTageJahrtausend);
    // The sun's geocentric latitude is the earth's heliocentric one turned
    // round; the frame's correction to it (Meeus eq. 25.9, below 0.06") is
    // left out.
    o.breite = -b.wert;
    o.breiteRate = -b.rate / kTageJahrtausend;
    double sinDelta = 0;
    Aequatorial(o.laenge, o.breite, o.schiefe, o.rektaszension, sinDelta);
    o.deklination = std::asin(sinDelta);
    return o;
}

Sonnenlauf::Sonnenlauf(double utMitte)
{
    const double jahr = 2000.0 + utMitte / 365.25;  // Julian years; ample for Delta T
    const double tt = utMitte + DeltaT(jahr) / 86400.0;
    const SonnenOrt o = ScheinbarerOrt(tt);

    // Taylor series in x of the right ascension and of the sine and cosine
    // of the declination, from the longitude's: l(x) = l0 + l1 x + l2 x^2 / 2.
    // Nutation, aberration and obliquity change too little within the day to
    // be followed, the latitude only at its rate (its curvature adds below
    // 0.01"). The third-order terms left out stay below 0.1 arc seconds
    // within three quarters of a day either side.
    const double l1 = o.laengeRate;
    const double l2 = o.laengeBeschl;
    const double sinEps = std::sin(o.schiefe);
    const double cosEps = std::cos(o.schiefe);
    const double sinL = std::sin(o.laenge);
    const double cosL = std::cos(o.laenge);
    const double sinB = std::sin(o.breite);
    const double cosB = std::cos(o.breite);
    // sin delta = sin b cos eps + cos b sin eps sin l
    const double s0 = sinB * cosEps + cosB * sinEps * sinL;
    const double s1 = cosB * sinEps * cosL * l1 + (cosB * cosEps - sinB * sinEps * sinL) * o.breiteRate;
    const double s2 = 0.5 * cosB * sinEps * (cosL * l2 - sinL * l1 * l1);
    sinDelta_[0] = s0;
    sinDelta_[1] = s1;
    sinDelta_[2] = s2;
    // cos delta = sqrt(1 - sin^2 delta)
    const double c0 = std::sqrt(1.0 - s0 * s0);
    const double c1 = -s0 * s1 / c0;
    cosDelta_[0] = c0;
    cosDelta_[1] = c1;
    cosDelta_[2] = -(s1 * s1 + 2.0 * s0 * s2 + c1 * c1) / (2.0 * c0);
    // tan alpha = (sin l cos eps - tan b sin eps) / cos l, so d alpha / d l =
    // k / cos^2 delta with k = cos^2 b (cos eps - tan b sin eps sin l); the
    // latitude's share of the rate (below 0.05" a day) and k's change within
    // the day are left out.
    const double k = cosB * (cosB * cosEps - sinB * sinEps * sinL);
    alpha_[0] = o.rektaszension;
    alpha_[1] = k * l1 / (c0 * c0);
    alpha_[2] = 0.5 * k * (l2 / (c0 * c0) + 2.0 * l1 * s0 * s1 / (c0 * c0 * c0 * c0));

    // Apparent sidereal time: mean plus the equation of the equinoxes.
    theta0_ = MittlereSternzeit(utMitte) + o.nutation * std::cos(o.schiefe);
}

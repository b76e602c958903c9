// Where the sun stands, to a fraction of an arc second: the apparent place
// of date from a truncated planetary theory, corrected for nutation and
// aberration, and the sidereal time that turns it into an hour angle. The
// precise model asks it once per day and place and follows the sun through
// the day along its Taylor series (Sonnenlauf), so that every event can use
// the sun's place at its own time.
//
// Time arguments count days since J2000.0 (1 January 2000, 12:00), either in
// universal time (ut) or in terrestrial time (tt = ut + DeltaT).
#pragma once

#include "kreis.h"

// The date value (days since 30 December 1899) of J2000.0.
constexpr double kJ2000Datum = 36526.5;

// The sun's equatorial horizontal parallax at one astronomical unit, 8.794
// arc seconds (IAU 1976; Meeus ch. 40), in radians: seen from the place the
// sun stands lower by it times the cosine of its altitude. Its change with
// the distance, below 0.2 arc seconds, is left out.
constexpr double kSonnenparallaxe = 8.794 / 3600.0 * kRad;

// TT - UT in seconds for a year with fraction (2025.5 is the middle of 2025).
double DeltaT(double jahr);

// Greenwich mean sidereal time, radians in [0, 2 pi).
double MittlereSternzeit(double ut);

struct Nutation {
    double laenge;  // nutation in longitude, delta psi, radians
    double schiefe; // nutation in obliquity, delta epsilon, radians
};
// jh: Julian centuries of TT since J2000.0.
Nutation NutationAm(double jh);

struct SonnenOrt {
    double laenge;        // apparent ecliptic longitude of date, radians
    double laengeRate;    // its rate, radians per day
    double laengeBeschl;  // its second derivative, radians per day squared
    double breite;        // ecliptic latitude, radians (below 1.2 arc seconds)
    double breiteRate;    // its rate, radians per day
    double abstand;       // distance from the earth, astronomical units
    double schiefe;       // true obliquity of the ecliptic, radians
    double nutation;      // nutation in longitude, radians
    double rektaszension; // apparent right ascension, radians in (-pi, pi]
    double deklination;   // apparent declination, radians
};
SonnenOrt ScheinbarerOrt(double tt);

// The sun over about one and a half days around a middle time: right
// ascension and the sine and cosine of the declination as second-order
// Taylor series about it, the apparent sidereal time as a straight line.
// x counts days from the middle time.
class Sonnenlauf {
public:
    explicit Sonnenlauf(double utMitte);

    // Right ascension, radians, continuous over the span (not reduced).
    double Rektaszension(double x) const { return alpha_[0] + x * (alpha_[1] + x * alpha_[2]); }
    double RektaszensionRate(double x) const { return alpha_[1] + 2.0 * x * alpha_[2]; }
    double SinDeklination(double x) const { return sinDelta_[0] + x * (sinDelta_[1] + x * sinDelta_[2]); }
    double SinDeklinationRate(double x) const { return sinDelta_[1] + 2.0 * x * sinDelta_[2]; }
    double CosDeklination(double x) const { return cosDelta_[0] + x * (cosDelta_[1] + x * cosDelta_[2]); }
    double CosDeklinationRate(double x) const { return cosDelta_[1] + 2.0 * x * cosDelta_[2]; }
    // The second derivatives, per day squared; constant over the span.
    double RektaszensionBeschl() const { return 2.0 * alpha_[2]; }
    double SinDeklinationBeschl() const { return 2.0 * sinDelta_[2]; }
    double CosDeklinationBeschl() const { return 2.0 * cosDelta_[2]; }
    // Greenwich apparent sidereal time, radians, continuous over the span.
    double Sternzeit(double x) const { return theta0_ + kSternTag * x; }

    // Rotation of the earth against the equinox: 360.98564736629 degrees per
    // day of UT, in radians (IAU 1982, Meeus eq. 12.4).
    static const double kSternTag;

private:
    double alpha_[3];
    double sinDelta_[3];
    double cosDelta_[3];
    double theta0_;
};

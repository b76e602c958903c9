// Where the sun stands at a moment, seen from a place: its altitude and
// azimuth from the precise model's apparent sun (the same sun whose
// crossings give that model's events), whichever model the times of a day
// come from.
//
// Moments are date values in universal time: days since 30 December 1899,
// 0:00 UT, the fraction being the time of day (a clock reading t hours on
// date d with an offset of v minutes is d + t / 24 - v / 1440).
#pragma once

#include "modell.h"
#include "sonnenort.h"
#include "tagesergebnis.h"

#include <array>
#include <vector>

struct Sonnenstand {
    // Altitude of the sun's centre seen from the place, degrees, without
    // refraction: the altitude the events are defined by.
    double hoeheGeometrisch;
    // The same lifted by the mean refraction (Refraktion): where the eye
    // sees the sun's centre.
    double hoehe;
    // Degrees from north through east, [0, 360). At a pole, where every
    // direction is south (or north), it is counted as at a place a step
    // towards the equator along the given longitude: the sun stands at 180
    // degrees when it passes that longitude's meridian.
    double azimut;
};

// The mean refraction in degrees for a geometric altitude in degrees, at
// 1010 hPa and 10 °C: Sæmundsson's formula (Sky and Telescope 72, 1986, p.
// 70; Meeus, Astronomical Algorithms, eq. 16.4), R = 1.02' / tan(h + 10.3 /
// (h + 5.11)). Below -1 degree, where the sun cannot be seen and the formula
// runs wild, the value at -1 degree shrinks linearly to zero at the nadir,
// as JPL's Horizons and astronomy-engine do.
double Refraktion(double hoeheGeometrischGrad);

// The nearest of the sixteen compass points in German: "N", "NNO", "NO",
// "ONO", "O", "OSO", "SO", "SSO", "S", "SSW", "SW", "WSW", "W", "WNW",
// "NW", "NNW". Any azimuth in degrees, reduced into [0, 360).
const char* Himmelsrichtung(double azimutGrad);
// The same compass point as a text a user reads, in the user's language
// ("NE" in English for "NO"); files keep Himmelsrichtung's.
const char* HimmelsrichtungText(double azimutGrad);

// The length of the shadow a vertical stick of length 1 casts on level
// ground, from the refracted altitude of the sun's centre; infinite when
// that is not above the horizon. The shadow points away from the sun:
// azimuth + 180 degrees.
double Schattenlaenge(const Sonnenstand& stand);

// One position; costs one evaluation of the planetary theory.
Sonnenstand SonnenstandAm(const Rechenort& ort, double utDatum);

// The fast road for many moments: the sun's place is taken once for a
// middle time and followed along its series, good to 0.1 arc seconds three
// quarters of a day either side of it; every moment then costs a few sines.
class Sonnenbahn {
public:
    Sonnenbahn(const Rechenort& ort, double mitteUtDatum);
    Sonnenstand Am(double utDatum) const;

private:
    double sinBreite_;
    double cosBreite_;
    double laenge_;  // radians
    double mitte_;   // date value, UT
    Sonnenlauf lauf_;
};

// The clock's day of the date: the positions at 0:00, every schrittMinuten
// minutes, up to and including 24:00 of that date on a clock running
// versatzMinuten ahead of UT; 1441 positions at one-minute steps. aus is
// resized to 1440 / schrittMinuten + 1 (a step of less than a minute counts
// as one).
void Tagesverlauf(const Rechenort& ort, double datum, int versatzMinuten, int schrittMinuten,
                  std::vector<Sonnenstand>& aus);

// The position at each time of a day of BerechneTagAm, each at the moment
// its clock reading stands for (on the offset it was read on): the azimuths
// of sunrise and sunset, the altitude at noon, and so on. NaN in all three
// fields where the time is missing and for the lengths of time (day length,
// morning and evening twilight).
void StaendeDerErgebnisse(const Rechenort& ort, const Tagesergebnis& tag,
                          std::array<Sonnenstand, ErgebnisAnzahlErweitert>& aus);

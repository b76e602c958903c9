// The compact low-precision solar model: mean anomaly, ecliptic longitude,
// obliquity, declination, apparent and mean right ascension, equation of
// time and the half day arc of each altitude, from one position of the sun
// per date.
#pragma once

#include "modell.h"

// The model's epoch, 1 January 2000 0:00, as a date value; its day count
// starts here.
constexpr double kBezugsdatum = 36526.0;

// A Modellfunktion. The day count is the date minus 1 January 2000, cut
// toward zero (not floored), so a time of day after 2000 is dropped.
bool BerechneKompakt(const Rechenort& ort, double datum, int versatzMinuten, Umfang umfang,
                     Tagesergebnis& tag) noexcept;

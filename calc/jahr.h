// The course of a whole year at one place: one day value per calendar day,
// for charts and tables.
#pragma once

#include "ortstag.h"

#include <vector>

// One day per calendar day of the year on the place's clock, 1 January
// first, everything computed (Umfang::Alle); a day the model cannot compute
// stays without times. Throws EConvertError for a year outside 1 to 9999.
std::vector<Tagesergebnis> BerechneJahr(const Ort& ort, int jahr, Modell modell = Modell::kompakt);

// The number of days of the year (365 or 366). Throws EConvertError as above.
int TageImJahr(int jahr);

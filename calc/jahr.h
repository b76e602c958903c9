// The course of a whole year at one place: one day value per calendar day,
// for charts and tables.
#pragma once

#include "modell.h"
#include "tagesergebnis.h"

#include <vector>

// One day per calendar day of the year, 1 January first, everything computed
// (Umfang::Alle). Throws EConvertError for a year outside 1 to 9999.
std::vector<Tagesergebnis> BerechneJahr(double breite, double laenge, int versatzMinuten, int jahr,
                                        Modell modell = Modell::kompakt);

// The same for a region's clock, with each day's own offset: versatzJeTag[i]
// for the i-th day of the year, as a clock with summer time has it; each
// date is the day of the clock's date (BerechneTagDerUhr). Throws
// std::invalid_argument when there are not as many offsets as the year has days.
std::vector<Tagesergebnis> BerechneJahr(double breite, double laenge, const std::vector<int>& versatzJeTag, int jahr,
                                        Modell modell = Modell::kompakt);

// The number of days of the year (365 or 366). Throws EConvertError as above.
int TageImJahr(int jahr);

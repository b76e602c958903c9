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

// The course of a whole year at one place: the nine results and the three
// altitude classifications of every day, for charts and tables.
#pragma once

#include "lage.h"
#include "rechne_tivar.h"

#include <array>
#include <vector>

struct Jahrestag {
    double datum = 0;                            // date value of the day
    std::array<double, ErgebnisAnzahl> werte{};  // hours as Wert() gives them; NaN where missing
    std::array<Lage, HoeheAnzahl> lagen{};

    double Wert(Ergebnis e) const { return werte[static_cast<int>(e)]; }
    Lage GetLage(Hoehe h) const { return lagen[static_cast<int>(h)]; }
};

// One row per calendar day of the year, 1 January first. Throws
// EConvertError for a year outside 1 to 9999.
std::vector<Jahrestag> BerechneJahr(double breite, double laenge, int zone, int jahr);

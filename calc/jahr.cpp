/*
 * Builds a year's day values one day at a time, setting each slot's date and model before
 * BerechneTagAm fills in its times.
 */
#include "jahr.h"

#include "datum.h"

// The day count is the gap between the serials of 31 December and 1 January, plus one: 365 + 1 =
// 366 for 2024.
int TageImJahr(int jahr) { return static_cast<int>(EncodeDate(jahr, 12, 31) - EncodeDate(jahr, 1, 1)) + 1; }

std::vector<Tagesergebnis> BerechneJahr(const Ort& ort, int jahr, Modell modell)
{
    const double erster = EncodeDate(jahr, 1, 1);
    std::vector<Tagesergebnis> jahresverlauf(static_cast<size_t>(TageImJahr(jahr)));
    for (size_t i = 0; i < jahresverlauf.size(); ++i) {
        Tagesergebnis& tag = jahresverlauf[i];
        tag.datum = erster + static_cast<double>(i);
        tag.modell = modell;
        BerechneTagAm(ort, tag.datum, modell, Umfang::Alle, tag);
    }
    return jahresverlauf;
}

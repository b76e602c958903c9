// The solar models behind one signature: a place, a date and a clock offset
// in, the sun's day (Tagesergebnis) out. BerechneTag picks the model. The
// precise model finds its events with the search for any body of the sky
// (lauf_genau.h, koerper.h), the sun being the body it asks for.
#pragma once

#include "tagesergebnis.h"

#include <optional>
#include <string_view>

// A place as the models use it. The sine and cosine of the latitude are
// taken once here, so that a run of days at one place does not repeat them.
struct Rechenort {
    Rechenort(double breiteGrad, double laengeGrad) noexcept;
    double breiteGrad;  // degrees, north positive
    double laengeGrad;  // degrees, east positive
    double breite;      // radians
    double sinBreite;
    double cosBreite;
};

// datum: days since 30 December 1899 (a time of day is allowed, see the
// model); versatzMinuten: minutes added to universal time (120 for UTC+2,
// 330 for UTC+5:30). Fills tag and returns true; returns false and leaves
// tag as it was when the date cannot be computed (no day count in 32 bits,
// NaN). Never throws, never reports: a time the sun does not reach is NaN
// with its altitude classified in tag.lagen.
using Modellfunktion = bool (*)(const Rechenort& ort, double datum, int versatzMinuten, Umfang umfang,
                                Tagesergebnis& tag);

// Computes the model's day: the date counted from midnight UTC, its times
// shifted by the offset and never wrapped into 0..24 (a zone far from the
// sun's own time gives times such as 30:22 or -1:10, as it always has).
bool BerechneTag(Modell modell, const Rechenort& ort, double datum, int versatzMinuten, Umfang umfang,
                 Tagesergebnis& tag);

// "kompakt", "genau": the words of the command line and the settings.
const char* ModellWort(Modell modell);
std::optional<Modell> ModellAusWort(std::string_view wort);
// The model's name in the user's language (the word itself in German).
const char* ModellName(Modell modell);

// Above this latitude (north or south) the compact model is hours off on
// some days; the precise one is meant there.
constexpr double kKompaktBreiteGrenze = 80.0;
// The sentence a user reads when the compact model is chosen for a place
// beyond kKompaktBreiteGrenze, in the user's language; empty elsewhere and
// for the precise model. The window and the command line say the same.
const char* ModellHinweis(Modell modell, double breiteGrad);

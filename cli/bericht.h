// The results of one day as the front ends print or export them: a CSV row,
// a JSON object, a block of labelled lines. The command-line calculator and
// the year view's export share these, so both write the same files.
#pragma once

#include "rechne_tivar.h"

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct Tageswerte {
    double datum = 0;  // date value of the day
    // Clock texts in the order of Ergebnis; empty where the sun does not reach
    // the altitude of that result on that day.
    std::array<std::optional<std::string>, ErgebnisAnzahl> zeiten;
    // How the sun stood to each altitude that day, in the order of Hoehe.
    std::array<Lage, HoeheAnzahl> lagen{Lage::normal, Lage::normal, Lage::normal};
    // Why a result is missing (a sentence of LageGrund); null or empty where
    // the result exists or no reason is known.
    std::array<const char*, ErgebnisAnzahl> gruende{};
};

// Computes the day for the place the calculator holds. The calculator's
// domain-error callback, if any, is called as by every Berechne.
Tageswerte BerechneTag(TRechner& rechner, double datum, int zone);

// The clock text of an hour value, or nothing for a value that has none (NaN).
std::optional<std::string> Uhrzeit(double stunden);

// Key of a result in CSV and JSON: "aufgang", ..., "astro_ende".
const char* Spaltenname(Ergebnis e);

// Lines without their line end.
std::string CsvKopf();
std::string CsvZeile(const Tageswerte& tag);
// The nine results and an object "lage" with the word of each altitude.
std::string JsonObjekt(const Tageswerte& tag);
// Nine lines "Sonnenaufgang 5:34", ..., each ending in '\n'; "--:--" for a
// result that does not exist, followed by the reason in brackets when known.
std::string TextBlock(const Tageswerte& tag);

// Header and one row per day, each line ending in '\n'.
std::string Csv(const std::vector<Tageswerte>& tage);

enum class Berichtsformat { Text, Csv, Json };

// Writes a run of days as it is computed, so that a long range needs no memory.
class Berichtschreiber {
public:
    // datumZeilen: in text form, a line "Datum YYYY-MM-DD" before each block
    // and an empty line between blocks.
    Berichtschreiber(std::ostream& out, Berichtsformat format, bool datumZeilen);
    void Tag(const Tageswerte& tag);
    void Ende();  // closes the JSON array; a CSV without days still gets its header

private:
    std::ostream& out;
    Berichtsformat format;
    bool datumZeilen;
    long tage = 0;
};

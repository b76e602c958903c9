// The results of one day as the front ends print or export them: a CSV row,
// a JSON object, a block of labelled lines, all taken from the day value.
// The command-line calculator and the year view's export share these, so
// both write the same files.
#pragma once

#include "tagesergebnis.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The clock of a day where a region sets it, to be named beside its times:
// the offset of that day and the region. Without one the reports are those
// of the whole-hour zone, which they do not name.
struct Uhrangabe {
    int versatzMinuten = 0;    // "utc_offset": "+02:00"
    std::string region;        // "zeitzone": "Europe/Zurich", a name the system knows (no quotes to escape); empty: the offset alone
    std::string beschreibung;  // the text form's line: "Europe/Zurich · Sommerzeit · UTC+2"
    std::string ort;           // a city the line names instead of "Zeitzone": "Zürich, Kanton Zürich, Schweiz"
};

// The clock text of an hour value, or nothing for a value that has none (NaN).
std::optional<std::string> Uhrzeit(double stunden);

// Key of a result in CSV: "aufgang", ..., "astro_ende", "mittag",
// "nautisch_beginn", ..., "goldene_stunde_morgen_beginn", ..., "blaue_stunde_abend_ende".
std::string Spaltenname(Ergebnis e);

// Lines without their line end. erweitert: noon, nautical twilight and the
// golden and blue hours follow the nine (the day must hold them, Umfang::Alle).
// mitVersatz, or a day's uhr: the offset of the day as the last column,
// "utc_offset", so that the columns before stay where they were.
std::string CsvKopf(bool erweitert = false, bool mitVersatz = false);
std::string CsvZeile(const Tagesergebnis& tag, bool erweitert = false, const Uhrangabe* uhr = nullptr);
// The nine results, "mittag", "nautisch_beginn", "nautisch_ende", the objects
// "goldene_stunde" and "blaue_stunde" (each "morgen_beginn", "morgen_ende",
// "abend_beginn", "abend_ende") and an object "lage" with the word of each of
// the first three altitudes. A time that does not exist is null. With uhr,
// "utc_offset" and "zeitzone" follow "datum".
std::string JsonObjekt(const Tagesergebnis& tag, const Uhrangabe* uhr = nullptr);
// One line per result, "Sonnenaufgang 5:34", each ending in '\n'; "--:--" for
// a result that does not exist, followed by the reason in brackets when its
// altitude was not crossed. With uhr, a line "Zeitzone " and its description
// comes first, or the city and " · " where uhr names one.
std::string TextBlock(const Tagesergebnis& tag, bool erweitert = false, const Uhrangabe* uhr = nullptr);

// Header and one row per day, each line ending in '\n'. With uhren (one per
// day, in the same order) each row ends in the offset of its day.
std::string Csv(const std::vector<Tagesergebnis>& tage, bool erweitert = false);
std::string Csv(const std::vector<Tagesergebnis>& tage, const std::vector<Uhrangabe>& uhren, bool erweitert = false);

enum class Berichtsformat { Text, Csv, Json };

// The extent a format needs of each day.
Umfang BenoetigterUmfang(Berichtsformat format, bool erweitert);

// Writes a run of days as it is computed, so that a long range needs no memory.
class Berichtschreiber {
public:
    // datumZeilen: in text form, a line "Datum YYYY-MM-DD" before each block
    // and an empty line between blocks. mitUhr: every day comes with its
    // Uhrangabe (a CSV header names the offset column then).
    Berichtschreiber(std::ostream& out, Berichtsformat format, bool datumZeilen, bool erweitert = false,
                     bool mitUhr = false);
    void Tag(const Tagesergebnis& tag, const Uhrangabe* uhr = nullptr);
    void Ende();  // closes the JSON array; a CSV without days still gets its header

private:
    std::ostream& out;
    Berichtsformat format;
    bool datumZeilen;
    bool erweitert;
    bool mitUhr;
    long tage = 0;
};

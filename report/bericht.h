// The results of one day as the front ends print or export them: a CSV row,
// a JSON object, a block of labelled lines, all taken from the day value.
// The command-line calculator and the year view's export share these, so
// both write the same files.
#pragma once

#include "modell.h"
#include "tagesergebnis.h"
#include "uhr.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Every function below takes the clock the days were computed on. A region's
// clock is named beside the times (its offset of the day, its name, the
// offset of a moment read on the other side of a change, a date the clock
// never showed); a fixed offset, or none, gives the reports of the
// whole-hour zone as they always were.
//
// Where a function also takes the place (lage), the report adds where the
// sun stands at three times of the day, after everything else: its azimuth
// at sunrise and at sunset and its altitude at noon (with refraction, as
// the eye sees it), degrees from the precise model's sun whatever model
// gave the times; CSV "azimut_aufgang", "azimut_untergang", "hoehe_mittag"
// with three decimals (empty where the time is missing), JSON the same keys
// (null where missing), text the lines "Azimut Sonnenaufgang 54.32° NO",
// "Azimut Sonnenuntergang 305.68° NW", "Höhe Mittag mit Refraktion 66.52°" ("--" where missing).

// The clock text of an hour value, or nothing for a value that has none (NaN).
std::optional<std::string> Uhrzeit(double stunden);

// Key of a result in CSV: "aufgang", ..., "astro_ende", "mittag",
// "nautisch_beginn", ..., "goldene_stunde_morgen_beginn", ..., "blaue_stunde_abend_ende".
std::string Spaltenname(Ergebnis e);

// Lines without their line end. erweitert: noon, nautical twilight and the
// golden and blue hours follow the nine (the day must hold them, Umfang::Alle).
// A region's clock adds the day's offset as a column "utc_offset" after the
// times (before the sun's positions where staende asks for them), so that
// the columns before stay where they were; a date the clock never
// showed has every field empty.
std::string CsvKopf(bool erweitert = false, const Uhr* uhr = nullptr, bool staende = false);
std::string CsvZeile(const Tagesergebnis& tag, bool erweitert = false, const Uhr* uhr = nullptr,
                     const Rechenort* lage = nullptr);
// The nine results, "mittag", "nautisch_beginn", "nautisch_ende", the objects
// "goldene_stunde" and "blaue_stunde" (each "morgen_beginn", "morgen_ende",
// "abend_beginn", "abend_ende") and an object "lage" with the word of each of
// the first three altitudes. A time that does not exist is null. A region's
// clock adds "utc_offset" and "zeitzone" after "datum", and at the end an
// object "utc_offset_ereignis" with the CSV key and offset of each moment
// read on another offset than the day's. A date the clock never showed is
// {"datum", "zeitzone", "gibt_es_nicht": true}, one it showed twice
// {"datum", "zeitzone", "gibt_es_zweimal": true}.
std::string JsonObjekt(const Tagesergebnis& tag, const Uhr* uhr = nullptr, const Rechenort* lage = nullptr);
// One line per result, "Sonnenaufgang 5:34", each ending in '\n'; "--:--" for
// a result that does not exist, followed by the reason in brackets when its
// altitude was not crossed. A region's clock adds a first line "Zeitzone "
// with its description ("Zürich, Kanton Zürich, Schweiz · " in place of
// "Zeitzone " where ortsname names the place), and a moment read on another
// offset than the day's its kind or offset in brackets ("0:32 (Normalzeit)").
// A date the clock never showed, or showed twice, is one line that says so.
std::string TextBlock(const Tagesergebnis& tag, bool erweitert = false, const Uhr* uhr = nullptr,
                      const std::string& ortsname = std::string(), const Rechenort* lage = nullptr);

// Header and one row per day, each line ending in '\n'.
std::string Csv(const std::vector<Tagesergebnis>& tage, bool erweitert = false, const Uhr* uhr = nullptr);

enum class Berichtsformat { Text, Csv, Json };

// The extent a format needs of each day.
Umfang BenoetigterUmfang(Berichtsformat format, bool erweitert);

// The texts of the reports a user reads, in the user's language where a
// translation is installed (base/text.h); context "Bericht".
const char* BerichtText(const char* text);

// The clock to name beside times: a region's; nullptr for a fixed offset or none.
const Uhr* Genannt(const Uhr* uhr);
// What a moment read on another offset than its day's is read on: its kind
// ("Normalzeit") where that differs from the day's, else its offset ("UTC+1").
std::string AndereUhrText(const Versatz& moment, const Versatz& tag);
// The first line of a text on a region's clock: "Zeitzone Europe/Zurich ·
// Sommerzeit · UTC+2", or the place's name in place of "Zeitzone".
std::string UhrZeile(const Uhr& uhr, const Versatz& versatz, const std::string& ortsname = std::string());
// The sentence that stands for a date the clock jumped over, or went back
// over, whole: "Den 2011-12-30 gibt es auf der Uhr von Pacific/Apia nicht: Sie
// sprang über den ganzen Tag hinweg."
std::string OhneTagSatz(double datum, Tagesbestand bestand, const Uhr& uhr);
// Degrees as CSV and JSON write them: three decimals and a point; empty for
// a value that is none (NaN).
std::string GradZahl(double grad);

// Writes a run of days as it is computed, so that a long range needs no memory.
class Berichtschreiber {
public:
    // datumZeilen: in text form, a line "Datum YYYY-MM-DD" before each block
    // and an empty line between blocks. uhr: the clock of every day;
    // ortsname: the place the text form names beside it; lage: the place,
    // for the sun's position at sunrise, sunset and noon, which JSON always
    // gives and CSV and text with erweitert.
    Berichtschreiber(std::ostream& out, Berichtsformat format, bool datumZeilen, bool erweitert = false,
                     const Uhr* uhr = nullptr, std::string ortsname = std::string(), const Rechenort* lage = nullptr);
    void Tag(const Tagesergebnis& tag);
    void Ende();  // closes the JSON array; a CSV without days still gets its header

private:
    std::ostream& out;
    Berichtsformat format;
    bool datumZeilen;
    bool erweitert;
    const Uhr* uhr;
    std::string ortsname;
    const Rechenort* lage;
    long tage = 0;

    // The place for CSV and text, which name the positions only when extended.
    const Rechenort* StandLage() const { return erweitert ? lage : nullptr; }
};

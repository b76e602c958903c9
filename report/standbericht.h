// The sun's position at moments of a date as tivar-cli writes it and the
// day view exports it: a CSV row, a JSON object or a text line per moment,
// with the clock's reading of the moment. Altitudes are given twice: "hoehe"
// with the mean refraction (where the eye sees the sun's centre) and
// "hoehe_geometrisch" without it (the altitude the events are defined by).
#pragma once

#include "bericht.h"
#include "tageskurve.h"

#include <ostream>
#include <string>
#include <vector>

// A point whose moment is NaN stands for a reading the clock does not show
// on that date (it jumps over it): its `stunden` are the reading asked for.

// "12:00", "5:07", "14:23:17": the reading in hours, to the second, the
// seconds only where there are any.
std::string UhrzeitMitSekunden(double stunden);

// "datum,zeit,hoehe,hoehe_geometrisch,azimut,richtung", and with a region's
// clock ",utc_offset" (the offset of each moment) as the last column.
std::string StandCsvKopf(const Uhr* uhr = nullptr);
std::string StandCsvZeile(double datum, const Kurvenpunkt& p, const Uhr* uhr = nullptr);
// Header and one row per point, each line ending in '\n'.
std::string StandCsv(double datum, const std::vector<Kurvenpunkt>& punkte, const Uhr* uhr = nullptr);
// {"datum", "zeit", with a region "utc_offset" and "zeitzone", "hoehe",
// "hoehe_geometrisch", "azimut", "richtung"}; a reading the clock jumps
// over is {"datum", "zeit", "zeitzone", "gibt_es_nicht": true}.
std::string StandJsonObjekt(double datum, const Kurvenpunkt& p, const Uhr* uhr = nullptr);
// "12:00 Höhe 63.64° (ohne Refraktion 63.63°), Azimut 151.61° SSO", without
// a line end; a moment read on another offset than the date's noon names it
// after the reading, as the day's text does.
std::string StandTextZeile(double datum, const Kurvenpunkt& p, const Uhr* uhr = nullptr);

// Writes the points of a run of dates as they are computed.
class Standschreiber {
public:
    // As Berichtschreiber: in text form a line "Datum YYYY-MM-DD" before each
    // date's lines where datumZeilen, and with a region's clock a first line
    // naming it (or the place, ortsname).
    Standschreiber(std::ostream& out, Berichtsformat format, bool datumZeilen, const Uhr* uhr = nullptr,
                   std::string ortsname = std::string());
    void Tag(double datum, const std::vector<Kurvenpunkt>& punkte);
    void Ende();

private:
    std::ostream& out;
    Berichtsformat format;
    bool datumZeilen;
    const Uhr* uhr;
    std::string ortsname;
    long tage = 0;
    long zeilen = 0;
};

// What choosing a place in the main window's place box hands on: the texts
// for the latitude and longitude fields, the zone for the slider, the
// coordinates for the calculator, and the clock the place's times are in.
#pragma once

#include "zone.h"

#include <QString>

#include <optional>

class OrtTabelle;

struct OrtWahl {
    QString name;
    QString nord;
    QString ost;
    Zone zone = 0;        // 0 for a text that is no integer
    double breite = 0.0;  // kStandardBreite for a text that is no number
    double laenge = 0.0;  // kStandardLaenge for a text that is no number
    QString zoneText;     // the stored zone as it stands
    QString region;       // the stored region without blanks around it; empty: none
};

// What a latitude or longitude text that is no number stands for, wherever
// the program reads one: a chosen place or a typed field.
constexpr double kStandardBreite = 47.0;
constexpr double kStandardLaenge = 7.5;

// The place of row `index`; nothing for an index that selects no row (-1
// after typing a text that begins no place name). The coordinates are read
// with a point or a comma, since stored places come from everywhere.
std::optional<OrtWahl> WaehleOrt(const OrtTabelle& tabelle, int index);

// The clock of a chosen place: its region where the system knows it, else
// its whole-hour zone. A stored value that cannot be used as it stands is
// never changed silently: `hinweis` says what is used instead.
struct OrtUhr {
    QString region;   // a region the system knows; empty: the zone counts
    Zone zone = 0;    // hours, kZoneMin to kZoneMax
    QString hinweis;  // one German sentence; empty when the stored values are used as they stand
};
OrtUhr UhrDesOrtes(const OrtWahl& wahl);

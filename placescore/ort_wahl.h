// What choosing a place in the main window's place box hands on: the texts
// for the latitude and longitude fields, the zone for the slider, the
// coordinates for the calculator, and the clock the place's times are in.
// The stored values are read by the one place rule (ort_regel.h); where one
// cannot be used as it stands, the window puts in its default and says so.
#pragma once

#include "standort.h"
#include "uhr.h"
#include "zone.h"

#include <QString>

#include <optional>

class OrtTabelle;

struct OrtWahl {
    QString name;
    QString nord;         // the stored texts, without white space around them
    QString ost;
    Zone zone = 0;        // the stored whole hours; 0 for a text that is no integer
    double breite = 0.0;  // kStandardBreite for a text that is no number
    double laenge = 0.0;  // kStandardLaenge for a text that is no number
    // The place's clock: its region where the system knows it, else its
    // whole-hour zone, within kZoneMin to kZoneMax, 0 where there is none.
    Uhr uhr = Uhr::Fest(0);
    // One German sentence naming a stored value of the clock that is not
    // used as it stands, and what is used instead; empty when there is none.
    QString hinweis;
};

// What a latitude or longitude text that is no number stands for, wherever
// the program reads one: a chosen place or a typed field.
constexpr double kStandardBreite = 47.0;
constexpr double kStandardLaenge = 7.5;

// The place of row `index`; nothing for an index that selects no row (-1
// after typing a text that begins no place name).
std::optional<OrtWahl> WaehleOrt(const OrtTabelle& tabelle, int index);
// The same for a place that is in no list (a city the search found).
OrtWahl WaehleOrt(const Standort& ort);

// What choosing a place in the main window's place box hands on: the texts
// for the latitude and longitude fields, the zone for the slider and the
// coordinates for the calculator.
#pragma once

#include "zone.h"

#include <QString>

#include <optional>

class OrtTabelle;

struct OrtWahl {
    QString nord;
    QString ost;
    Zone zone = 0;        // 0 for a text that is no integer
    double breite = 0.0;  // kStandardBreite for a text that is no number
    double laenge = 0.0;  // kStandardLaenge for a text that is no number
};

// What a latitude or longitude text that is no number stands for, wherever
// the program reads one: a chosen place or a typed field.
constexpr double kStandardBreite = 47.0;
constexpr double kStandardLaenge = 7.5;

// The place of row `index`; nothing for an index that selects no row (-1
// after typing a text that begins no place name). The coordinates are read
// with a point or a comma, since stored places come from everywhere.
std::optional<OrtWahl> WaehleOrt(const OrtTabelle& tabelle, int index);

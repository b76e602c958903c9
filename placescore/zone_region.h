// Whether a place's whole-hour zone and its region tell the same clock. A
// place with a region is computed on the region's clock and its zone is not
// used; a zone far from the region's offsets is most likely a slip (a place
// typed with New York's zone in the system's region) and worth a question
// before the place is kept.
#pragma once

#include "standort.h"
#include "uhr.h"

#include <QList>
#include <QString>

#include <optional>

struct ZonenWiderspruch {
    QString ort;     // the place's name
    int zone = 0;    // whole hours, as typed
    QString region;  // as typed, without blanks around it
    int winter = 0;  // the region's offset in minutes in mid-January
    int sommer = 0;  // and in mid-July
};

// The zone agrees with the region when it lies less than an hour from the
// region's offset on a winter day or on a summer day (15 January, 15 July)
// of the year given: Berlin's 1 and 2, New York's -5 and -4, Kolkata's 5 and
// 6 for +5:30. Nothing to say for a place without a known region or without
// a whole-number zone.
std::optional<ZonenWiderspruch> PruefeZoneZurRegion(const Standort& ort, int jahr);

// The rule behind it, for any offset in minutes: less than an hour from the
// region's offset on the winter day or on the summer day of the year.
bool PasstZurRegion(const Uhr& region, int minuten, int jahr);
// The same for the sun's own time at a longitude (four minutes a degree,
// Bern's 7.45° as UTC+0:30): false for coordinates typed far from where the
// region's clock is kept (Europe/Zurich at 100° east).
bool LaengePasstZurRegion(const Uhr& region, double laengeGrad, int jahr);

// The question for one or more places whose zone and region disagree.
QString ZonenWiderspruchFrage(const QList<ZonenWiderspruch>& faelle);

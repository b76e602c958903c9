// What the year chart draws, taken from the year rows: for every day the
// bands of night, astronomical, nautical and civil twilight and day over the
// clock hours 0 to 24, the sunrise, sunset and noon lines and the day length.
// A day on which the sun stays above an altitude fills that band from 0 to
// 24, a day on which it stays below leaves the band empty; nothing here is
// NaN, and every clock time is clamped into 0..24.
#pragma once

#include "jahr.h"

#include <QList>
#include <QPointF>

#include <vector>

// Day i (0 = 1 January) is drawn at x = i + 0.5, inside the span [i, i + 1].
double TagX(int tagIndex);
// The day under an x value, or -1 outside the year.
int TagAusX(double x, int tage);

struct Band {
    QList<QPointF> unten;
    QList<QPointF> oben;
};

struct JahrBaender {
    Band astronomisch;  // sun above -18°
    Band nautisch;      // sun above -12°
    Band buergerlich;   // sun above -6°
    Band tag;           // sun above -0.8°
    // The lines break where the sun does not rise or set: one piece per run of days.
    QList<QList<QPointF>> aufgang;
    QList<QList<QPointF>> untergang;
    QList<QPointF> mittag;       // the sun's meridian passage, every day
    QList<QPointF> tageslaenge;  // 24 on a polar day, 0 in the polar night
};

JahrBaender BaenderAus(const std::vector<Tagesergebnis>& jahr);

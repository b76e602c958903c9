// Clocks whose rules a test writes itself, for the tests of the road from a
// place and a date to its day and of the sun's course over a clock's day.
#pragma once

#include "uhr.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <vector>

// A moment in universal time as seconds since 1970.
inline long long Sekunde(int jahr, int monat, int tag, int stunde = 0, int minute = 0)
{
    return QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute), Qt::UTC).toSecsSinceEpoch();
}

// A region's clock from a list of its stretches, the first in force since
// always, handed out a year at a time as the time zone database does.
inline Uhr Kunstuhr(const std::vector<Uhrabschnitt>& alle)
{
    return Uhr::Region("Test/Kunst", [alle](int jahr) {
        const long long anfang = Sekunde(jahr, 1, 1), ende = Sekunde(jahr + 1, 1, 1);
        std::vector<Uhrabschnitt> jahresteil;
        for (const Uhrabschnitt& a : alle) {
            if (a.ab <= anfang) jahresteil.assign(1, {anfang, a.minuten});
            else if (a.ab < ende) jahresteil.push_back(a);
        }
        return jahresteil;
    });
}

// The clock a place's times are read on: one fixed offset to universal time
// (a whole-hour zone, or an offset a call gives), or a time zone region,
// whose offset follows its rules: summer time, half and quarter hours, and
// the changes of its history. The rules come from outside (the system's time
// zone database, zeitzone/); the clock takes them a year at a time and looks
// every later moment up in what it has, so that a run of days costs no more
// than a table lookup a day.
#pragma once

#include "zone.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A moment: days since 30 December 1899 0:00 universal time (the date value
// on the universal clock).
using Moment = double;

// One stretch of a region's clock: from `ab` (seconds since 1 January 1970
// 0:00 universal time) until the next stretch, `minuten` are added to
// universal time.
struct Uhrabschnitt {
    long long ab;
    int minuten;
};

class Uhr {
public:
    // The stretches of a region's clock that touch a calendar year of
    // universal time, in order: the one in force when the year begins (its
    // `ab` may lie before) and each that begins within the year.
    using Regeln = std::function<std::vector<Uhrabschnitt>(int jahr)>;

    static Uhr Fest(int minuten);
    static Uhr Region(std::string name, Regeln regeln);

    // The region's name; empty for a fixed offset.
    const std::string& Name() const;

    // The offset in force at noon of the clock's date (a date value; the time
    // of day does not count), with its kind: the offset a day is named by,
    // the one most of its daylight has.
    Versatz Am(double datum) const;
    // The offset at a moment.
    Versatz Bei(Moment moment) const;
    // Whether the clock's date happens once, not at all or twice.
    Tagesbestand Bestand(double datum) const;
    // Whether the offset is the same all the time from one moment to the
    // other (false may also mean: not known without a closer look).
    bool Gleichbleibend(Moment von, Moment bis) const;

    // "Europe/Zurich · Sommerzeit · UTC+2" for a region (the kind only where
    // the clock changes in that year), "UTC+2" for a fixed offset.
    std::string Beschreibung(const Versatz& versatz) const;

private:
    struct Jahr {
        std::vector<Uhrabschnitt> abschnitte;
        bool wechsel = false;  // more than one offset in the year
    };
    // A stretch as looked up: its offset, and where it starts and ends
    // within the year it was found in.
    struct Treffer {
        int minuten;
        long long ab, bis;
        int jahr;
        bool wechsel;
    };
    struct Gemerkt {
        Versatz versatz;
        long long ab = 0, bis = 0;
        int jahr = 0;
    };
    struct Regelwerk {
        std::string name;
        Regeln regeln;
        std::map<int, Jahr> jahre;  // as far as asked for
        Gemerkt letzter;  // the stretch of the last lookup, which the next one most often needs
    };

    const Jahr& JahrVon(int jahr) const;
    Treffer Suche(long long sekunde) const;
    // The offset at a second; the stretch and its kind are then remembered.
    int MinutenBei(long long sekunde) const;
    Zeitart ArtBei(long long sekunde, int minuten) const;

    int minuten_ = 0;
    std::shared_ptr<Regelwerk> regeln_;  // none for a fixed offset
};

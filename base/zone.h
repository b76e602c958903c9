// The time zone as the program stores and computes it: whole hours added to
// universal time. One type and one range for every front end.
#pragma once

#include <string>

using Zone = int;

// The zones in use on Earth run from twelve hours behind universal time to
// fourteen hours ahead of it. A control may show less (the main window's
// slider stops at +12); a value outside this range is never a zone.
inline constexpr Zone kZoneMin = -12;
inline constexpr Zone kZoneMax = 14;

constexpr bool ZoneImBereich(long long stunden) { return stunden >= kZoneMin && stunden <= kZoneMax; }

// A clock's offset in minutes added to universal time, for the regions whose
// offset has half or quarter hours (+5:30, +5:45, -3:30). The same range as
// the zones.
inline constexpr int kVersatzMin = kZoneMin * 60;
inline constexpr int kVersatzMax = kZoneMax * 60;

// "+02:00", "+05:30", "-03:30", "+00:00": the offset as ISO 8601 writes it.
std::string IsoVersatzText(int minuten);

// What kind of time a clock shows. A clock that never changes shows its
// Normalzeit; a region's clock may be ahead of it for the summer, or, as
// Casablanca's in Ramadan, behind it for some weeks.
enum class Zeitart : unsigned char {
    Normalzeit,  // the offset of the region's winter
    Sommerzeit,  // ahead of it
    Sonderzeit,  // behind it
};
// "Normalzeit", "Sommerzeit", "Sonderzeit", in the user's language.
const char* ZeitartName(Zeitart art);

// An offset to universal time as a clock has it at some moment.
struct Versatz {
    int minuten = 0;  // added to universal time: 120 for UTC+2, 330 for UTC+5:30
    Zeitart art = Zeitart::Normalzeit;
    bool wechselImJahr = false;  // the clock changes at some time of that year

    friend bool operator==(const Versatz& a, const Versatz& b) { return a.minuten == b.minuten && a.art == b.art; }
    friend bool operator!=(const Versatz& a, const Versatz& b) { return !(a == b); }
};

// "UTC+2", "UTC+5:30", "UTC-3:30", "UTC+0".
std::string UtcVersatzText(int minuten);
// "2", "-5", "14", "5:30", "-3:30": the offset as a zone field shows it,
// whole hours as the plain number they always were.
std::string ZonenfeldText(int minuten);
// The whole hour nearest to the offset, a tie toward zero: 5:30 gives 5,
// 5:45 gives 6, -3:30 gives -3. Where a whole-hour control stands for it.
int NaechsteStunde(int minuten);

// Whether a date happens on a clock: once, not at all (the clock jumped over
// the whole day, as Apia's over 30 December 2011), or twice (it went back
// over a whole day).
enum class Tagesbestand : unsigned char { einmal, keinmal, zweimal };

// The sun's course over a clock's day: the moments from the clock's 0:00 of
// a date to its 24:00 at fixed steps, each with the clock's reading and the
// sun's position there, and the spans of the day in which the sun stands
// above an altitude; the moment of a clock reading and the moments of a
// day's results. The day view draws from these, tivar-cli writes them.
//
// On a day the clock changes, the steps run in time, not on the clock: the
// readings then jump forward (2:00 to 3:00) or back, and a reading the clock
// goes back over stands for two moments.
#pragma once

#include "ortstag.h"
#include "sonnenstand.h"

#include <optional>
#include <vector>

struct Kurvenpunkt {
    Moment moment;    // universal time
    double stunden;   // the clock's reading at it: hours since 0:00 of the date
    Versatz versatz;  // the offset the clock reads it on
    Sonnenstand stand;
};

// The moment the clock reads `stunden` hours of the date (24 is the next
// date's 0:00): the first of two where the clock goes back over it, nothing
// where it jumps over it or never shows the date.
std::optional<Moment> MomentDerUhrzeit(const Uhr& uhr, double datum, double stunden);

// The first moment of the clock's date: its 0:00, or where the clock jumps
// over midnight, the moment it jumps.
Moment TagesbeginnDerUhr(const Uhr& uhr, double datum);

// The clock's reading of a moment in hours since 0:00 of the date.
double UhrzeitAm(const Uhr& uhr, double datum, Moment moment);

// The positions from the moment `ab` to the end of the clock's day of the
// date (its 24:00) every schrittMinuten minutes (at least one), the last at
// or before the end. Without `ab`, from the day's beginning: 1441 points
// from 0:00 to 24:00 at one-minute steps on a day the clock does not
// change. Nothing for a date the clock never shows.
void Tageskurve(const Ort& ort, double datum, int schrittMinuten, std::vector<Kurvenpunkt>& aus);
void Tageskurve(const Ort& ort, double datum, int schrittMinuten, Moment ab, std::vector<Kurvenpunkt>& aus);

// A stretch of a day on the clock, in hours of its date.
struct Spanne {
    double von;
    double bis;
};

// Where on the curve the sun's centre stands higher than untenGrad and not
// higher than obenGrad (geometric altitude, as the events are defined), in
// clock hours, ascending and apart; a crossing lies between two points as
// the altitude changes between them. Where the clock jumps forward the span
// runs on over the readings it skipped; where it goes back, readings shown
// twice count once.
std::vector<Spanne> SpannenZwischen(const std::vector<Kurvenpunkt>& kurve, double untenGrad,
                                    double obenGrad = 90.0);

// The moment a time of the day stands for; NaN for a length of time and
// for a time the day lacks.
Moment MomentDesErgebnisses(const Tagesergebnis& tag, Ergebnis e);

// The hours from one time of the day to another, through their moments
// (a clock change between them counts as the time it is); NaN where either
// is missing.
double Zeitraum(const Tagesergebnis& tag, Ergebnis von, Ergebnis bis);

// Where a span of the day runs on beyond the day's noon or midnight.
enum class Uebergang { keiner, mittag, mitternacht };

// A span of the day between two of its times, both of the morning (the sun
// rising through one altitude, then through a higher one: "Goldene Stunde
// morgens", -4° to +6°) or both of the evening (sinking). Where the sun turns
// within the span's altitudes, one end is missing, and the span runs on:
// - it never reaches the span's upper altitude: the morning's span lasts
//   through noon until the sun sinks through its lower altitude again, and
//   the evening's is the same span;
// - it never sinks to the span's lower altitude: the morning's span began
//   on the evening before (the sun sinking through its upper altitude) and
//   the evening's ends the next morning.
// von and bis are the clock's readings of the ends, as the results' own texts
// give them, 24 hours back or on where they fall on the day before or after;
// stunden is the length in time, NaN where the span has none (the sun never
// gets into it, or a day needed is not computed).
struct Abschnitt {
    double von;
    double bis;
    double stunden;
    Uebergang ueber = Uebergang::keiner;
};
// gestern and morgen: the days before and after, of the same place, clock and
// model; they are only read for a span across midnight.
Abschnitt AbschnittZwischen(const Tagesergebnis& gestern, const Tagesergebnis& tag, const Tagesergebnis& morgen,
                            Ergebnis von, Ergebnis bis);

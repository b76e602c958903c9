// Why a time of the day is missing. For each of the three altitudes the
// calculator works with, the sun either crosses it twice that day (normal),
// or stays above it all day, or stays below it all day; in the last two cases
// the times of that altitude do not exist. Every front end explains a
// missing time with these words and texts.
#pragma once

class TRechner;
enum class Ergebnis;

// The altitudes of the sun's centre: -0.8° (sunrise and sunset), -6° (civil
// twilight), -18° (astronomical twilight).
enum class Hoehe { Sonne, Buergerlich, Astronomisch };
constexpr int HoeheAnzahl = 3;
Hoehe HoeheNr(int i);

enum class Lage {
    normal,          // the sun rises above the altitude and sinks below it again
    immer_darueber,  // the sun stays above the altitude all day
    immer_darunter,  // the sun stays below the altitude all day
};

// The classification of the arc-cosine argument of the half day arc: beyond
// -1 the sun never sinks to the altitude, beyond +1 it never reaches it.
Lage LageAusArgument(double argument);

// Words for machine-readable output: "normal", "immer_darueber", "immer_darunter".
const char* LageWort(Lage l);
// "sonne", "buergerlich", "astronomisch".
const char* HoeheWort(Hoehe h);

// The German sentence that explains a missing time of this altitude; empty
// for Lage::normal.
const char* LageGrund(Hoehe h, Lage l);

// The altitude a result depends on. Morning and evening twilight depend on
// both -0.8° and -6°: the one that is not normal is named, sunrise first.
Hoehe ErgebnisHoehe(const TRechner& r, Ergebnis e);
Lage ErgebnisLage(const TRechner& r, Ergebnis e);
// The reason a result of the last computation is missing; empty when it exists.
const char* ErgebnisGrund(const TRechner& r, Ergebnis e);

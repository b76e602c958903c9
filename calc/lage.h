// Why a time of the day is missing. For each altitude the calculator works
// with, the sun either crosses it twice that day (normal), or stays above it
// all day, or stays below it all day; in the last two cases the times of that
// altitude do not exist. Every front end explains a
// missing time with these words and texts.
#pragma once

// The altitudes of the sun's centre: sunrise and sunset (-0.8° in the
// compact model), civil (-6°), astronomical (-18°) and nautical (-12°)
// twilight, and the edges of the golden hour (+6° to -4°) and of the blue hour
// (-4° to -8°). The first three are those of Umfang::Daemmerung.
enum class Hoehe { Sonne, Buergerlich, Astronomisch, Nautisch, Gold, GoldBlau, Blau };
constexpr int HoeheAnzahl = 3;
constexpr int HoeheAnzahlErweitert = 7;
Hoehe HoeheNr(int i);

enum class Lage {
    normal,          // the sun rises above the altitude and sinks below it again
    immer_darueber,  // the sun stays above the altitude all day
    immer_darunter,  // the sun stays below the altitude all day
};

// The classification of the arc-cosine argument of the half day arc: beyond
// -1 the sun never sinks to the altitude, beyond +1 it never reaches it.
inline Lage LageAusArgument(double argument)
{
    if (argument < -1.0) return Lage::immer_darueber;
    if (argument > 1.0) return Lage::immer_darunter;
    return Lage::normal;
}

// Words for machine-readable output: "normal", "immer_darueber", "immer_darunter".
const char* LageWort(Lage l);
// "sonne", "buergerlich", "astronomisch", "nautisch", "gold", "gold_blau", "blau".
const char* HoeheWort(Hoehe h);

// The German sentence that explains a missing time of this altitude; empty
// for Lage::normal.
const char* LageGrund(Hoehe h, Lage l);

// The sun's day at one place: every time the calculator knows of it, in
// hours of the chosen clock, NaN where the sun does not reach the altitude
// that day, and for each altitude whether the sun crossed it. Both solar
// models produce this value; clock texts, reports, the reasons for a missing
// time and the year view's bands are all taken from it. Another body of the
// sky has a value of its own, found by the same search (lauf_genau.h).
#pragma once

#include "lage.h"
#include "zone.h"

#include <array>
#include <cstdint>
#include <limits>

// The results. The first nine come from the horizon and the civil and
// astronomical twilight (Umfang::Daemmerung); solar noon, nautical twilight
// and the golden and blue hours follow. Which of them a front end shows, and
// in which order, is its own choice.
enum class Ergebnis {
    Aufgang,
    Untergang,
    Tageslaenge,
    DaemmerungBeginn,
    DaemmerungEnde,
    Morgen,
    Abend,
    AstroBeginn,
    AstroEnde,
    Mittag,            // the sun's meridian passage
    NautischBeginn,    // -12°, morning
    NautischEnde,      // -12°, evening
    GoldMorgenBeginn,  // golden hour, sun between -4° and +6°: rising through -4°
    GoldMorgenEnde,    // rising through +6°
    GoldAbendBeginn,   // sinking through +6°
    GoldAbendEnde,     // sinking through -4°
    BlauMorgenBeginn,  // blue hour, sun between -8° and -4°: rising through -8°
    BlauMorgenEnde,    // rising through -4°
    BlauAbendBeginn,   // sinking through -4°
    BlauAbendEnde,     // sinking through -8°
};
constexpr int ErgebnisAnzahl = 9;             // those of Umfang::Daemmerung
constexpr int ErgebnisAnzahlErweitert = 20;   // all of them
Ergebnis ErgebnisNr(int i);
// The German label of a result ("Sonnenaufgang", ..., "Mittag", ...).
const char* ErgebnisName(Ergebnis e);
// The altitude whose crossing gives the result, or whose absence explains a
// missing one. Morning and evening twilight depend on both -0.8° and -6°: the
// one that is not normal is named, sunrise first. Noon depends on none and
// gives Hoehe::Sonne.
struct Tagesergebnis;
Hoehe ErgebnisHoehe(const Tagesergebnis& tag, Ergebnis e);

// What a calculation is asked for: the crossings of the horizon and of the
// civil and astronomical twilight with the results they give (the fast road
// of a year or a table), or every altitude and noon as well.
enum class Umfang { Daemmerung, Alle };

enum class Modell {
    kompakt,  // the compact model of the program's first versions (default)
    genau,    // the sun's position at each event, standard altitudes
};

struct Tagesergebnis {
    double datum = 0;  // date value as given to the calculation
    Modell modell = Modell::kompakt;
    // Umfang::Daemmerung: only the first ErgebnisAnzahl results and the first
    // HoeheAnzahl altitudes hold; the others are NaN and normal and mean nothing.
    Umfang umfang = Umfang::Alle;
    std::array<double, ErgebnisAnzahlErweitert> werte;
    std::array<Lage, HoeheAnzahlErweitert> lagen;
    // The clock the times are read on: its offset at noon of the date, which
    // names the day (a fixed offset: that offset).
    Versatz versatz;
    // A date the clock jumped over, or went back over, has no times.
    Tagesbestand bestand = Tagesbestand::einmal;
    // A moment of the day on the other side of a change of the clock is read
    // on the offset of that moment: bit i of eigeneUhr set, and ablesung[i]
    // holds it.
    std::uint32_t eigeneUhr = 0;
    std::array<Versatz, ErgebnisAnzahlErweitert> ablesung;

    Tagesergebnis()
    {
        werte.fill(std::numeric_limits<double>::quiet_NaN());
        lagen.fill(Lage::normal);
    }

    double Wert(Ergebnis e) const { return werte[static_cast<int>(e)]; }
    // The offset the result is read on: its own where it has one, else the day's.
    const Versatz& Ablesung(Ergebnis e) const
    {
        const int i = static_cast<int>(e);
        return eigeneUhr >> i & 1u ? ablesung[static_cast<size_t>(i)] : versatz;
    }
    bool HatEigeneUhr(Ergebnis e) const { return eigeneUhr >> static_cast<int>(e) & 1u; }
    Lage GetLage(Hoehe h) const { return lagen[static_cast<int>(h)]; }
    // How many results hold: 9 or 20.
    int Anzahl() const { return umfang == Umfang::Alle ? ErgebnisAnzahlErweitert : ErgebnisAnzahl; }
};

// The classification of the altitude a result depends on.
Lage ErgebnisLage(const Tagesergebnis& tag, Ergebnis e);
// Why a result is missing (a sentence of LageGrund); empty when it exists or
// its altitude was crossed.
const char* ErgebnisGrund(const Tagesergebnis& tag, Ergebnis e);

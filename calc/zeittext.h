// Clock texts such as 5:34 without exceptions or heap: the fast road for a
// year, a table or a report. TRechner::ZeitText and its getters are built on
// it and give the same text for every value.
#pragma once

#include "tagesergebnis.h"

#include <array>
#include <string_view>

// What every front end shows in place of a time that does not exist that day.
constexpr const char* kKeineUhrzeit = "--:--";

// One clock text: hours (no leading zero, minus sign when negative), a colon
// and two-digit minutes, cut and never rounded; not wrapped at 24. The
// longest is "-2147483648:59".
struct Uhrtext {
    std::array<char, 15> zeichen{};
    unsigned char laenge = 0;  // 0: no text (NaN, infinite, hours beyond 32 bits)

    bool Vorhanden() const { return laenge > 0; }
    std::string_view Text() const { return {zeichen.data(), laenge}; }
};

// Writes the text of stunden; false (and an empty text) where there is none.
bool SchreibeZeitText(double stunden, Uhrtext& ziel) noexcept;

// The clock texts of a day's results, as many as the day holds.
struct Tagestexte {
    std::array<Uhrtext, ErgebnisAnzahlErweitert> texte;
    const Uhrtext& Text(Ergebnis e) const { return texte[static_cast<int>(e)]; }
};
void SchreibeTexte(const Tagesergebnis& tag, Tagestexte& texte) noexcept;

#include "zeittext.h"

#include <climits>
#include <cmath>

namespace {

// Writes the decimal digits of v backwards from ende; returns the new start.
char* ZiffernRueckwaerts(unsigned long long v, char* ende) noexcept
{
    do {
        *--ende = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    return ende;
}

// The text of an hour count that is not an everyday one: negative or of
// three digits and more.
void SchreibeSelten(int stunde, int minute, Uhrtext& ziel) noexcept
{
    char puffer[16];
    char* const ende = puffer + sizeof puffer;
    char* p = ende;
    *--p = static_cast<char>('0' + minute % 10);
    *--p = static_cast<char>('0' + minute / 10);
    *--p = ':';
    const long long s = stunde;
    p = ZiffernRueckwaerts(static_cast<unsigned long long>(s < 0 ? -s : s), p);
    if (s < 0) *--p = '-';
    const auto laenge = static_cast<size_t>(ende - p);
    for (size_t i = 0; i < laenge; ++i) ziel.zeichen[i] = p[i];
    ziel.laenge = static_cast<unsigned char>(laenge);
}

}  // namespace

bool SchreibeZeitText(double stunden, Uhrtext& ziel) noexcept
{
    ziel.laenge = 0;
    const double h = std::floor(stunden);
    if (!(h >= static_cast<double>(INT_MIN) && h <= static_cast<double>(INT_MAX))) return false;
    const int stunde = static_cast<int>(h);
    // stunden - h is never negative, so the cut toward zero is the floor.
    int minute = static_cast<int>((stunden - h) * 60.0);
    // A negative value a hair below zero leaves stunden - h rounded up to a
    // whole hour; its minutes are still the last of that hour.
    if (minute > 59) minute = 59;

    if (stunde < 0 || stunde > 99) {
        SchreibeSelten(stunde, minute, ziel);
        return true;
    }
    char* z = ziel.zeichen.data();
    if (stunde > 9) *z++ = static_cast<char>('0' + stunde / 10);
    *z++ = static_cast<char>('0' + stunde % 10);
    *z++ = ':';
    *z++ = static_cast<char>('0' + minute / 10);
    *z++ = static_cast<char>('0' + minute % 10);
    ziel.laenge = static_cast<unsigned char>(z - ziel.zeichen.data());
    return true;
}

void SchreibeTexte(const Tagesergebnis& tag, Tagestexte& texte) noexcept
{
    const int anzahl = tag.Anzahl();
    for (int i = 0; i < anzahl; ++i) SchreibeZeitText(tag.werte[static_cast<size_t>(i)], texte.texte[static_cast<size_t>(i)]);
    for (int i = anzahl; i < ErgebnisAnzahlErweitert; ++i) texte.texte[static_cast<size_t>(i)].laenge = 0;
}

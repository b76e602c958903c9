/*
 * Turns offsets in minutes into display texts and rounds them to whole hours; each function works
 * on the magnitude and writes the sign itself.
 */
#include "zone.h"

#include "text.h"

#include <cstdlib>

std::string IsoVersatzText(int minuten)
{
    const int betrag = std::abs(minuten);
    const int stunden = betrag / 60, rest = betrag % 60;
    std::string text(1, minuten < 0 ? '-' : '+');
    text += static_cast<char>('0' + stunden / 10 % 10);
    text += static_cast<char>('0' + stunden % 10);
    text += ':';
    text += static_cast<char>('0' + rest / 10);
    text += static_cast<char>('0' + rest % 10);
    return text;
}

const char* ZeitartName(Zeitart art)
{
    switch (art) {
    case Zeitart::Normalzeit: return BasisText(QT_TRANSLATE_NOOP("Basis", "Normalzeit"));
    case Zeitart::Sommerzeit: return BasisText(QT_TRANSLATE_NOOP("Basis", "Sommerzeit"));
    case Zeitart::Sonderzeit: return BasisText(QT_TRANSLATE_NOOP("Basis", "Sonderzeit"));
    }
    // Only a value outside the three enumerators gets here, and it gets an empty name.
    return "";
}

namespace {

// "5" or "5:30" for the amount of an offset.
std::string Betrag(int minuten)
{
    const int betrag = std::abs(minuten);
    std::string text = std::to_string(betrag / 60);
    if (betrag % 60 != 0) {
        text += ':';
        text += static_cast<char>('0' + betrag % 60 / 10);
        text += static_cast<char>('0' + betrag % 10);
    }
    return text;
}

}  // namespace

std::string UtcVersatzText(int minuten) { return std::string("UTC") + (minuten < 0 ? "-" : "+") + Betrag(minuten); }

std::string ZonenfeldText(int minuten)
{
    // -180 % 60 is 0, so whole negative hours read "-3"; -210 goes on to "-3:30".
    if (minuten % 60 == 0) return std::to_string(minuten / 60);
    return (minuten < 0 ? "-" : "") + Betrag(minuten);
}

int NaechsteStunde(int minuten)
{
    const int stunden = minuten / 60, rest = minuten % 60;
    // Division truncates toward zero, so rest has the sign of minuten: 345 gives 5 and 45, hence
    // 6; -225 gives -3 and -45, hence -4; exactly ±30 stays toward zero.
    if (rest > 30) return stunden + 1;
    if (rest < -30) return stunden - 1;
    return stunden;
}

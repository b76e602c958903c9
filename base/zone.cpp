#include "zone.h"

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

/*
 * Keeps the translator in one file-level pointer, unset until SetzeUebersetzer; every lookup,
 * BasisText's included, goes through Uebersetzt, and Satz copies its pattern one character at a
 * time.
 */
#include "text.h"

namespace {

Uebersetzer gUebersetzer = nullptr;

}  // namespace

void SetzeUebersetzer(Uebersetzer uebersetzer) { gUebersetzer = uebersetzer; }

const char* Uebersetzt(const char* kontext, const char* text)
{
    if (!gUebersetzer) return text;
    const char* uebersetzt = gUebersetzer(kontext, text);
    return uebersetzt ? uebersetzt : text;
}

const char* BasisText(const char* text) { return Uebersetzt("Basis", text); }

std::string Satz(std::string_view muster, std::initializer_list<std::string_view> werte)
{
    std::string satz;
    satz.reserve(muster.size() + 32);
    for (size_t i = 0; i < muster.size(); ++i) {
        const char c = muster[i];
        // Only one digit is read: "%2" with two values takes the second, while "%0", "%a" or a
        // final '%' give no valid index and stay as text.
        const size_t nr = i + 1 < muster.size() ? static_cast<size_t>(muster[i + 1] - '1') : werte.size();
        if (c == '%' && nr < werte.size()) {
            satz += *(werte.begin() + nr);
            ++i;
        } else {
            satz += c;
        }
    }
    return satz;
}

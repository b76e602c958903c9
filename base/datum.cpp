/*
 * Converts between calendar days and the date value, a day count from 30 December 1899, by way of
 * a day count from 1 January 1970. TageSeit1970 and KalendertagSeit1970 are each other's inverse,
 * and EncodeDate, DecodeDate and IsoDatum shift by kEpoch between the two counts. Typed dates are
 * split into numbers by Gruppen, read in two forms by LiesDatumsform and checked by
 * LiesDatumstext.
 */
#include "datum.h"

#include "fehler.h"
#include "text.h"

#include <cmath>
#include <cstdio>
#include <vector>

// H. Hinnant, "chrono-Compatible Low-Level Date Algorithms".
long long TageSeit1970(long long y, int m, int d)
{
    // January and February count as months of the year before, so the year runs from March and a
    // leap day falls at its end. For example, 1 January 1970 gives y 1969, era 4, yoe 369, doy 306
    // and doe 135080, and 4·146097 + 135080 − 719468 = 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Kalendertag KalendertagSeit1970(long long z)
{
    z += 719468;
    // Subtracting before dividing rounds the era down for a negative count, where plain division
    // would round toward zero.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    Kalendertag k;
    k.tag = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    k.monat = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    k.jahr = static_cast<int>(yoe + era * 400 + (k.monat <= 2));
    return k;
}

namespace {

// 1 January 1970 falls 25569 date-value days after 30 December 1899, so kEpoch is −25569 and
// EncodeDate(1970, 1, 1) gives 25569.
const long long kEpoch = TageSeit1970(1899, 12, 30);

}  // namespace

bool IsValidDate(int jahr, int monat, int tag)
{
    static const int laenge[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12 || tag < 1) return false;
    const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    return tag <= laenge[monat - 1] + (monat == 2 && schalt ? 1 : 0);
}

double EncodeDate(int jahr, int monat, int tag)
{
    if (!IsValidDate(jahr, monat, tag)) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", jahr, monat, tag);
        throw EConvertError(Satz(BasisText(QT_TRANSLATE_NOOP("Basis", "'%1' ist kein gültiges Datum")), {buf}));
    }
    return static_cast<double>(TageSeit1970(jahr, monat, tag) - kEpoch);
}

Kalendertag DecodeDate(double datum)
{
    // Flooring rather than truncating puts a negative time on the day before: −0.25 gives day −1,
    // 29 December 1899, where truncation would give day 0.
    return KalendertagSeit1970(static_cast<long long>(std::floor(datum)) + kEpoch);
}

std::string IsoDatum(double datum)
{
    const Kalendertag k = DecodeDate(datum);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", k.jahr, k.monat, k.tag);
    return buf;
}

namespace {

struct Stellen {
    size_t mindestens, hoechstens;  // digits of a group
};

// The numbers of a text of digit groups parted by `trenner`, blanks allowed
// around the text and, in the dotted form, around the dots.
std::optional<std::vector<int>> Gruppen(const std::string& text, char trenner, const std::vector<Stellen>& stellen)
{
    std::vector<int> werte;
    size_t i = 0;
    const auto blanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    };
    blanks();
    for (size_t g = 0; g < stellen.size(); ++g) {
        if (g > 0) {
            if (i >= text.size() || text[i] != trenner) return std::nullopt;
            ++i;
            if (trenner == '.') blanks();
        }
        const size_t anfang = i;
        int wert = 0;
        // Reading stops after hoechstens digits, so a longer run leaves a digit where the
        // separator is expected and the text is refused: "123.4.2024" fails at its third digit.
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - anfang < stellen[g].hoechstens)
            wert = wert * 10 + (text[i++] - '0');
        if (i - anfang < stellen[g].mindestens) return std::nullopt;
        werte.push_back(wert);
        if (trenner == '.') blanks();
    }
    if (i != text.size()) return std::nullopt;
    return werte;
}

}  // namespace

std::optional<Kalendertag> LiesDatumsform(const std::string& text)
{
    // The dotted form is tried first; "2024-05-01" fails it at its third digit and is then read as
    // ISO.
    if (const auto deutsch = Gruppen(text, '.', {{1, 2}, {1, 2}, {4, 4}}))
        return Kalendertag{(*deutsch)[2], (*deutsch)[1], (*deutsch)[0]};
    if (const auto iso = Gruppen(text, '-', {{4, 4}, {1, 2}, {1, 2}})) return Kalendertag{(*iso)[0], (*iso)[1], (*iso)[2]};
    return std::nullopt;
}

std::optional<Kalendertag> LiesDatumstext(const std::string& text)
{
    const std::optional<Kalendertag> k = LiesDatumsform(text);
    if (!k || !IsValidDate(k->jahr, k->monat, k->tag)) return std::nullopt;
    return k;
}

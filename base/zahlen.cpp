/*
 * Reads and writes number texts without locale functions. normalise checks the grammar and
 * rewrites the text with a point and no plus sign. parseWith hands that to std::from_chars and
 * turns an out-of-range result into zero or a refusal. The public readers choose which separators
 * count. FormatFloat rounds in decimal on the 15 digits snprintf prints, not on the binary value.
 */
#include "zahlen.h"

#include "fehler.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the grammar and returns the number in the form from_chars reads.
std::optional<std::string> normalise(const std::string& text, char sep1, char sep2)
{
    size_t i = 0, n = text.size();
    while (i < n && isBlank(text[i])) ++i;
    std::string out;
    // A leading '+' is dropped, since from_chars takes only a minus sign.
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') out += '-';
        ++i;
    }
    int digits = 0;
    bool separator = false;
    for (; i < n; ++i) {
        char c = text[i];
        if (isDigit(c)) {
            out += c;
            ++digits;
        } else if ((c == sep1 || c == sep2) && !separator) {
            out += '.';
            separator = true;
        } else {
            break;
        }
    }
    // A sign or separator alone, such as "-" or ",", is refused.
    if (digits == 0) return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) out += text[i++];
        int expDigits = 0;
        while (i < n && isDigit(text[i])) {
            out += text[i++];
            ++expDigits;
        }
        // An 'e' without exponent digits, as in "2e" or "2e+", is refused rather than read as 2.
        if (expDigits == 0) return std::nullopt;
    }
    while (i < n && isBlank(text[i])) ++i;
    // Anything left after the trailing blanks, as in "12 m", refuses the whole text.
    if (i != n) return std::nullopt;
    return out;
}

// For a number from_chars reports as out of range: whether it is too small
// rather than too large, told by the power of ten of its first significant
// digit. A text of this grammar that is out of range has a nonzero digit.
bool unterlaeuft(const std::string& norm)
{
    const auto e = norm.find('e');
    const std::string mantisse = norm.substr(0, e);
    long long exponent = 0;
    if (e != std::string::npos) {
        size_t i = e + 1;
        const bool negativ = i < norm.size() && norm[i] == '-';
        if (i < norm.size() && (norm[i] == '-' || norm[i] == '+')) ++i;
        // The cap at a million keeps a long run of exponent digits from overflowing the long long.
        for (; i < norm.size(); ++i) exponent = std::min<long long>(exponent * 10 + (norm[i] - '0'), 1000000);
        if (negativ) exponent = -exponent;
    }
    const auto punkt = mantisse.find('.');
    const std::string ganz = mantisse.substr(0, punkt);
    const auto erste = ganz.find_first_not_of("-0");
    // Example: "1e-400" gives 1-0-1-400 = -400 and "12e400" gives 2-0-1+400 = 401. Below zero the
    // number is under 1, so being out of range can only mean too small.
    if (erste != std::string::npos) return static_cast<long long>(ganz.size() - erste) - 1 + exponent < 0;
    const std::string bruch = punkt == std::string::npos ? std::string() : mantisse.substr(punkt + 1);
    // With no nonzero digit before the point, "0.0001e-320" has its first at fraction position 3,
    // giving -3-1-320 = -324.
    return -static_cast<long long>(bruch.find_first_not_of('0')) - 1 + exponent < 0;
}

std::optional<double> parseWith(const std::string& text, char sep1, char sep2)
{
    auto norm = normalise(text, sep1, sep2);
    if (!norm) return std::nullopt;
    double value = 0;
    const char* first = norm->data();
    const char* last = first + norm->size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    // A number too small for a double is zero, as the user means it; one
    // too large is no number the program can use.
    if (ec == std::errc::result_out_of_range && ptr == last && unterlaeuft(*norm))
        return (*norm)[0] == '-' ? -0.0 : 0.0;
    // Refuses any other error, text from_chars did not read to its end, and a number too large.
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> ParseFloat(const std::string& text, const FormatSettings& fs)
{
    // Without AnySeparator both arguments are DecimalSeparator, so only that one is read; with ','
    // and AnySeparator, "3.5" and "3,5" both give 3.5.
    const char andere = fs.DecimalSeparator == ',' ? '.' : ',';
    return parseWith(text, fs.DecimalSeparator, fs.AnySeparator ? andere : fs.DecimalSeparator);
}

double StrToFloat(const std::string& text, const FormatSettings& fs)
{
    if (auto v = ParseFloat(text, fs)) return *v;
    throw EConvertError::KeinGleitkommawert(text);
}

double StrToFloatDef(const std::string& text, double def, const FormatSettings& fs)
{
    return ParseFloat(text, fs).value_or(def);
}

std::optional<double> ParseFloatAnySeparator(const std::string& text)
{
    return parseWith(text, '.', ',');
}

double StrToFloatDefAnySeparator(const std::string& text, double def)
{
    return ParseFloatAnySeparator(text).value_or(def);
}

std::optional<int> ParseInt(const std::string& text)
{
    size_t i = 0, n = text.size();
    while (i < n && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == n) return std::nullopt;
    long long value = 0;
    for (; i < n; ++i) {
        // Any non-digit, a trailing blank included, refuses the text.
        if (!isDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Stops past INT_MAX + 1, so the long long never overflows and "-2147483648" still fits;
        // the check below refuses "+2147483648".
        if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

int StrToInt(const std::string& text)
{
    if (auto v = ParseInt(text)) return *v;
    throw EConvertError::KeinIntegerwert(text);
}

int StrToIntDef(const std::string& text, int def) { return ParseInt(text).value_or(def); }

std::string IntToStr(long long value) { return std::to_string(value); }

std::string FormatFloat(const std::string& pattern, double value, const FormatSettings& fs)
{
    // NaN and infinities get fixed texts, whatever the pattern.
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    const auto dot = pattern.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(pattern.size() - dot - 1);

    // Work on the 15 significant digits a double holds for sure, so that a
    // typed 1.00005 rounds up as a person expects, not as its binary neighbour.
    char buf[64];
    // The sign is left out here and added at the end.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    std::string mantissa;
    for (const char* p = buf; *p && *p != 'e'; ++p)
        if (isDigit(*p)) mantissa += *p;
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);

    // digits[k] is the digit of weight 10^(exponent - k); pad so that every
    // position from 10^0 down to 10^-decimals is present.
    int lead = exponent < 0 ? -exponent : 0;
    std::string digits(static_cast<size_t>(lead), '0');
    digits += mantissa;
    int intDigits = (exponent < 0 ? 0 : exponent) + 1;  // digits before the point
    const int wanted = intDigits + decimals;
    // 1e20 with "0.00" needs 23 digits plus the rounding digit, more than the mantissa's 15, so
    // zeros are added.
    if (static_cast<int>(digits.size()) < wanted + 1) digits.resize(static_cast<size_t>(wanted + 1), '0');

    // For 1.00005 with "0.0000": wanted is 5 and digit 5 is '5', so "10000" becomes "10001",
    // written "1.0001".
    bool roundUp = digits[static_cast<size_t>(wanted)] >= '5';
    digits.resize(static_cast<size_t>(wanted));
    if (roundUp) {
        int k = wanted - 1;
        while (k >= 0 && digits[static_cast<size_t>(k)] == '9') digits[static_cast<size_t>(k--)] = '0';
        if (k >= 0) {
            ++digits[static_cast<size_t>(k)];
        } else {
            // All kept digits were 9: 9.96 with "0.0" turns "99" into "00", then "100", giving
            // "10.0".
            digits.insert(digits.begin(), '1');
            ++intDigits;
        }
    }
    std::string intPart = digits.substr(0, static_cast<size_t>(intDigits));
    const std::string fracPart = digits.substr(static_cast<size_t>(intDigits));
    while (intPart.size() > 1 && intPart[0] == '0') intPart.erase(0, 1);

    // -0.004 with "0.00" is written "0.00", not "-0.00".
    const bool zero = intPart.find_first_not_of('0') == std::string::npos &&
                      fracPart.find_first_not_of('0') == std::string::npos;
    std::string out = (value < 0 && !zero) ? "-" : "";
    out += intPart;
    if (decimals > 0) {
        out += fs.DecimalSeparator;
        out += fracPart;
    }
    return out;
}

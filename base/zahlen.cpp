#include "zahlen.h"

#include "fehler.h"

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
        if (expDigits == 0) return std::nullopt;
    }
    while (i < n && isBlank(text[i])) ++i;
    if (i != n) return std::nullopt;
    return out;
}

std::optional<double> parseWith(const std::string& text, char sep1, char sep2)
{
    auto norm = normalise(text, sep1, sep2);
    if (!norm) return std::nullopt;
    double value = 0;
    const char* first = norm->data();
    const char* last = first + norm->size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> ParseFloat(const std::string& text, const FormatSettings& fs)
{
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
        if (!isDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i] - '0');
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
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    const auto dot = pattern.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(pattern.size() - dot - 1);

    // Work on the 15 significant digits a double holds for sure, so that a
    // typed 1.00005 rounds up as a person expects, not as its binary neighbour.
    char buf[64];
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
    if (static_cast<int>(digits.size()) < wanted + 1) digits.resize(static_cast<size_t>(wanted + 1), '0');

    bool roundUp = digits[static_cast<size_t>(wanted)] >= '5';
    digits.resize(static_cast<size_t>(wanted));
    if (roundUp) {
        int k = wanted - 1;
        while (k >= 0 && digits[static_cast<size_t>(k)] == '9') digits[static_cast<size_t>(k--)] = '0';
        if (k >= 0) {
            ++digits[static_cast<size_t>(k)];
        } else {
            digits.insert(digits.begin(), '1');
            ++intDigits;
        }
    }
    std::string intPart = digits.substr(0, static_cast<size_t>(intDigits));
    const std::string fracPart = digits.substr(static_cast<size_t>(intDigits));
    while (intPart.size() > 1 && intPart[0] == '0') intPart.erase(0, 1);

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

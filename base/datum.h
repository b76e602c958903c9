// The date value: days since 30 December 1899 as a 64-bit float, the
// fraction being the time of day.
#pragma once

#include <optional>
#include <string>

struct Kalendertag {
    int jahr = 1899;
    int monat = 12;
    int tag = 30;
};

bool IsValidDate(int jahr, int monat, int tag);
double EncodeDate(int jahr, int monat, int tag);  // throws EConvertError on an impossible date
Kalendertag DecodeDate(double datum);             // the calendar day the value falls on
std::string IsoDatum(double datum);              // YYYY-MM-DD

// The proleptic Gregorian calendar counted in days since 1 January 1970, both
// ways, for any year (H. Hinnant, "chrono-Compatible Low-Level Date
// Algorithms").
long long TageSeit1970(long long jahr, int monat, int tag);
Kalendertag KalendertagSeit1970(long long tage);
// A date typed by hand: "1.5.2024" or "01.05.2024" (day, month, a year of
// four digits, blanks allowed around the dots) or "2024-05-01" (ISO). A
// year of two digits is refused rather than read as the first century. Nothing for any other text or a day that does not
// exist ("1.13.2024", "2023-02-29").
std::optional<Kalendertag> LiesDatumstext(const std::string& text);
// The same forms, the numbers as written whether or not the day exists
// ("31.2.2024" too), so that a caller can tell a wrong form from a wrong day.
std::optional<Kalendertag> LiesDatumsform(const std::string& text);

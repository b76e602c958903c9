// The date value: days since 30 December 1899 as a 64-bit float, the
// fraction being the time of day.
#pragma once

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

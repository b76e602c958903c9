// Number texts as the user reads and writes them: one decimal separator taken
// from the user's settings, no thousands separators, no "inf" or "nan".
#pragma once

#include <optional>
#include <string>

struct FormatSettings {
    char DecimalSeparator = '.';
    // Reading also takes the other of point and comma as the separator, for
    // texts typed by people used to either; writing always uses DecimalSeparator.
    bool AnySeparator = false;
};

// Accepted: optional blanks, an optional sign, digits with at most one
// decimal separator (at least one digit), an optional exponent, optional blanks.
// A number too small for a double reads as 0; one too large is refused.
std::optional<double> ParseFloat(const std::string& text, const FormatSettings& fs);

// Throws EConvertError with the text in its message.
double StrToFloat(const std::string& text, const FormatSettings& fs);
double StrToFloatDef(const std::string& text, double def, const FormatSettings& fs);

// Coordinates typed by hand or stored by another system: a point or a comma
// is taken as the decimal separator, whatever the settings say.
std::optional<double> ParseFloatAnySeparator(const std::string& text);
double StrToFloatDefAnySeparator(const std::string& text, double def);

// Optional leading blanks, an optional sign, decimal digits; 32-bit range.
std::optional<int> ParseInt(const std::string& text);
int StrToInt(const std::string& text);  // throws EConvertError
int StrToIntDef(const std::string& text, int def);
std::string IntToStr(long long value);

// Patterns of the form "0", "0.0", "0.0000", ...: at least one digit before
// the separator, exactly as many after it as the pattern has, halves rounded
// away from zero, no minus sign on a value that rounds to zero.
std::string FormatFloat(const std::string& pattern, double value, const FormatSettings& fs);

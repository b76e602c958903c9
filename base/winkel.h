// An angle and the notations people write it in: decimal degrees (46.95),
// degrees with decimal minutes (46° 57.0000′) and degrees, minutes and
// seconds (46° 57′ 0.0000″). Each rule of a notation stands here once: the
// calculator's conversions, the coordinate reader and the reports use it.
//
// The sign of an angle lives in its degrees part alone; minutes and seconds
// taken from an angle are never negative. An angle between -1° and 0° keeps
// its sign as the degrees "-0", and degrees of "-0" count the minutes and
// seconds towards south or west, so that such an angle survives every
// notation. Nothing carries a rounded-up minute or second into the next unit:
// a fraction that rounds up to 60 shows as 60.
#pragma once

#include "zahlen.h"

#include <string>

struct GradMinutenSekunden;

// Degrees with decimal minutes.
struct GradMinuten {
    double grad;     // whole degrees with the angle's sign (-0 as above)
    double minuten;  // decimal minutes

    // The minutes split into whole minutes and decimal seconds; the degrees
    // are carried over as they are, not looked at.
    GradMinutenSekunden MitSekunden() const;

    // Degrees and minutes read from texts under fs, degrees first; throws
    // EConvertError for a text that is no number, before anything is returned.
    static GradMinuten Lies(const std::string& g, const std::string& m, const FormatSettings& fs);
    std::string GradText() const;                           // "46", "-0"; EInvalidOp beyond 32 bits
    std::string MinutenText(const FormatSettings& fs) const;  // "57,0000"
};

// Degrees, whole minutes and decimal seconds.
struct GradMinutenSekunden {
    double grad;      // as in GradMinuten
    double minuten;   // whole minutes
    double sekunden;  // decimal seconds

    // The seconds taken into decimal minutes; the degrees carried over, not looked at.
    GradMinuten OhneSekunden() const;

    static GradMinutenSekunden Lies(const std::string& g, const std::string& m, const std::string& s,
                                    const FormatSettings& fs);
    std::string GradText() const;
    std::string MinutenText() const;                          // "57"; EInvalidOp beyond 32 bits
    std::string SekundenText(const FormatSettings& fs) const;  // "0,0000"
};

// An angle in decimal degrees, north and east positive.
class Winkel {
public:
    constexpr Winkel() = default;
    constexpr explicit Winkel(double grad) : grad_(grad) {}

    // degrees + minutes / 60 (+ seconds / 3600), or minus them where the
    // degrees are below zero or "-0".
    static Winkel Aus(const GradMinuten& gm);
    static Winkel Aus(const GradMinutenSekunden& gms);

    constexpr double Grad() const { return grad_; }
    GradMinuten AlsGradMinuten() const;
    GradMinutenSekunden AlsGradMinutenSekunden() const;

    // Decimal degrees with this many decimals (0 to 6) under fs, rounded as
    // FormatFloat rounds: "46,9500" for four.
    std::string Dezimal(int stellen, const FormatSettings& fs) const;

private:
    double grad_ = 0;
};

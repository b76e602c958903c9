#include "winkel.h"

#include "fehler.h"

#include <climits>
#include <cmath>

namespace {

// Minutes and seconds of the notations carry four decimals.
const char* const kVierStellen = "0.0000";

int Ganzzahl(double v)
{
    if (!(v >= static_cast<double>(INT_MIN) && v <= static_cast<double>(INT_MAX))) throw EInvalidOp();
    return static_cast<int>(v);
}

// The whole degrees carry the sign: a negative zero for an angle between -1°
// and 0°, so that the sign is not lost; a plain zero for 0° itself and -0°.
double GanzeGrad(double grad)
{
    const double d = std::trunc(grad);
    if (d != 0.0) return d;
    return grad < 0 ? -0.0 : 0.0;
}

// The magnitude of what the whole degrees leave, in minutes. Each branch
// keeps the order of terms the conversions have always had, so that a
// value near a whole second prints as it always has.
double RestMinuten(double grad, double d)
{
    return grad >= 0 ? (grad - d) * 60.0 : (grad - d) * -60.0;
}

// Degrees below zero, or a negative zero ("-0"), count the minutes and
// seconds towards south or west.
bool Negativ(double grad) { return std::signbit(grad); }

std::string GradAlsText(double grad)
{
    if (grad == 0 && Negativ(grad)) return "-0";
    return IntToStr(Ganzzahl(grad));
}

}  // namespace

GradMinutenSekunden GradMinuten::MitSekunden() const
{
    const double ganz = std::floor(minuten);
    return {grad, ganz, (minuten - ganz) * 60.0};
}

GradMinuten GradMinuten::Lies(const std::string& g, const std::string& m, const FormatSettings& fs)
{
    const double grad = StrToFloat(g, fs);
    return {grad, StrToFloat(m, fs)};
}

std::string GradMinuten::GradText() const { return GradAlsText(grad); }

std::string GradMinuten::MinutenText(const FormatSettings& fs) const { return FormatFloat(kVierStellen, minuten, fs); }

GradMinuten GradMinutenSekunden::OhneSekunden() const { return {grad, minuten + sekunden / 60.0}; }

GradMinutenSekunden GradMinutenSekunden::Lies(const std::string& g, const std::string& m, const std::string& s,
                                              const FormatSettings& fs)
{
    const double grad = StrToFloat(g, fs);
    const double min = StrToFloat(m, fs);
    return {grad, min, StrToFloat(s, fs)};
}

std::string GradMinutenSekunden::GradText() const { return GradAlsText(grad); }

std::string GradMinutenSekunden::MinutenText() const { return IntToStr(Ganzzahl(minuten)); }

std::string GradMinutenSekunden::SekundenText(const FormatSettings& fs) const
{
    return FormatFloat(kVierStellen, sekunden, fs);
}

Winkel Winkel::Aus(const GradMinuten& gm)
{
    if (!Negativ(gm.grad)) return Winkel(gm.grad + gm.minuten / 60.0);
    return Winkel(gm.grad - gm.minuten / 60.0);
}

Winkel Winkel::Aus(const GradMinutenSekunden& gms)
{
    if (!Negativ(gms.grad)) return Winkel(gms.grad + gms.minuten / 60.0 + gms.sekunden / 3600.0);
    return Winkel(gms.grad - gms.minuten / 60.0 - gms.sekunden / 3600.0);
}

GradMinuten Winkel::AlsGradMinuten() const
{
    const double d = GanzeGrad(grad_);
    return {d, RestMinuten(grad_, d)};
}

GradMinutenSekunden Winkel::AlsGradMinutenSekunden() const
{
    const double d = GanzeGrad(grad_);
    const double e = RestMinuten(grad_, d);
    const double minuten = std::floor(e);
    return {d, minuten, (e - minuten) * 60.0};
}

std::string Winkel::Dezimal(int stellen, const FormatSettings& fs) const
{
    static const char* const kMuster[] = {"0", "0.0", "0.00", "0.000", "0.0000", "0.00000", "0.000000"};
    const int n = stellen < 0 ? 0 : stellen > 6 ? 6 : stellen;
    return FormatFloat(kMuster[n], grad_, fs);
}

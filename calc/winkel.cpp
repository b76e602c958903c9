// The angle conversions of TRechner. The sign of an angle lives in its degrees
// part alone; minutes and seconds are never negative. An angle between -1° and
// 0° keeps its sign as the degrees text "-0", and a degrees part "-0" counts
// towards south or west, so that such an angle survives every notation.
#include "rechne_tivar.h"

#include "fehler.h"

#include <climits>
#include <cmath>

namespace {

const char* kVierStellen = "0.0000";

int ganzzahl(double v)
{
    if (!(v >= static_cast<double>(INT_MIN) && v <= static_cast<double>(INT_MAX))) throw EInvalidOp();
    return static_cast<int>(v);
}

// The whole degrees of an angle; "-0" where the angle is negative but not
// a whole degree away from zero.
std::string GradText(double d, double winkel)
{
    if (d == 0 && winkel < 0) return "-0";
    return IntToStr(ganzzahl(d));
}

// A degrees part below zero, or a negative zero ("-0"), counts minutes and
// seconds towards south or west.
bool Negativ(double grad) { return std::signbit(grad); }

}  // namespace

void TRechner::GradZuGMS(double grad, std::string& g, std::string& m, std::string& s,
                         const FormatSettings& fs) const
{
    double d, e;
    if (grad >= 0) {
        d = std::floor(grad);
        e = (grad - d) * 60.0;
    } else {
        d = std::ceil(grad);
        e = (grad - d) * -60.0;
    }
    const double minuten = std::floor(e);
    const std::string gText = GradText(d, grad);
    const std::string mText = IntToStr(ganzzahl(minuten));
    const std::string sText = FormatFloat(kVierStellen, (e - minuten) * 60.0, fs);
    g = gText;
    m = mText;
    s = sText;
}

double TRechner::GMSZuGrad(const std::string& g, const std::string& m, const std::string& s,
                           const FormatSettings& fs) const
{
    const double grad = StrToFloat(g, fs);
    const double minuten = StrToFloat(m, fs);
    const double sekunden = StrToFloat(s, fs);
    if (!Negativ(grad)) return grad + minuten / 60.0 + sekunden / 3600.0;
    return grad - minuten / 60.0 - sekunden / 3600.0;
}

void TRechner::GMSZuGM(const std::string& /*g*/, std::string& m, const std::string& s,
                       const FormatSettings& fs) const
{
    const double minuten = StrToFloat(m, fs);
    const double sekunden = StrToFloat(s, fs);
    m = FormatFloat(kVierStellen, minuten + sekunden / 60.0, fs);
}

void TRechner::GMZuGMS(const std::string& /*g*/, std::string& m, std::string& s,
                       const FormatSettings& fs) const
{
    const double a = StrToFloat(m, fs);
    const double ganz = std::floor(a);
    const std::string mText = IntToStr(ganzzahl(ganz));
    const std::string sText = FormatFloat(kVierStellen, (a - ganz) * 60.0, fs);
    m = mText;
    s = sText;
}

void TRechner::GradZuGM(double grad, std::string& g, std::string& m, const FormatSettings& fs) const
{
    double d, e;
    if (grad > 0) {
        d = std::floor(grad);
        e = (grad - d) * 60.0;
    } else {
        d = std::ceil(grad);
        e = (grad - d) * -60.0;
    }
    const std::string gText = GradText(d, grad);
    const std::string mText = FormatFloat(kVierStellen, e, fs);
    g = gText;
    m = mText;
}

double TRechner::GMZuGrad(const std::string& g, const std::string& m, const FormatSettings& fs) const
{
    const double grad = StrToFloat(g, fs);
    const double minuten = StrToFloat(m, fs);
    if (!Negativ(grad)) return grad + minuten / 60.0;
    return grad - minuten / 60.0;
}

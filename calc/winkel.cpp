// The angle conversions of TRechner, on the angle type of base/ (winkel.h),
// which holds the rules of the notations: the sign in the degrees alone,
// "-0" for an angle between -1° and 0°, four decimals for minutes and
// seconds. Every text is made before any output is written, so that an
// error leaves all outputs as they were.
#include "rechne_tivar.h"

#include "winkel.h"

void TRechner::GradZuGMS(double grad, std::string& g, std::string& m, std::string& s,
                         const FormatSettings& fs) const
{
    const GradMinutenSekunden gms = Winkel(grad).AlsGradMinutenSekunden();
    std::string gText = gms.GradText();
    std::string mText = gms.MinutenText();
    std::string sText = gms.SekundenText(fs);
    g = std::move(gText);
    m = std::move(mText);
    s = std::move(sText);
}

double TRechner::GMSZuGrad(const std::string& g, const std::string& m, const std::string& s,
                           const FormatSettings& fs) const
{
    return Winkel::Aus(GradMinutenSekunden::Lies(g, m, s, fs)).Grad();
}

// The degrees are neither read nor changed.
void TRechner::GMSZuGM(const std::string& /*g*/, std::string& m, const std::string& s,
                       const FormatSettings& fs) const
{
    const double minuten = StrToFloat(m, fs);
    const double sekunden = StrToFloat(s, fs);
    m = GradMinutenSekunden{0.0, minuten, sekunden}.OhneSekunden().MinutenText(fs);
}

void TRechner::GMZuGMS(const std::string& /*g*/, std::string& m, std::string& s,
                       const FormatSettings& fs) const
{
    const GradMinutenSekunden gms = GradMinuten{0.0, StrToFloat(m, fs)}.MitSekunden();
    std::string mText = gms.MinutenText();
    std::string sText = gms.SekundenText(fs);
    m = std::move(mText);
    s = std::move(sText);
}

void TRechner::GradZuGM(double grad, std::string& g, std::string& m, const FormatSettings& fs) const
{
    const GradMinuten gm = Winkel(grad).AlsGradMinuten();
    std::string gText = gm.GradText();
    std::string mText = gm.MinutenText(fs);
    g = std::move(gText);
    m = std::move(mText);
}

double TRechner::GMZuGrad(const std::string& g, const std::string& m, const FormatSettings& fs) const
{
    return Winkel::Aus(GradMinuten::Lies(g, m, fs)).Grad();
}

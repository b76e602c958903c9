// The solar calculator: sunrise, sunset, day length, civil and astronomical
// twilight for a date, a place and a whole-hour time zone, from the compact
// low-precision solar model; the clock texts of its results; and the
// conversions between the notations of an angle.
#pragma once

#include "modell.h"
#include "tagesergebnis.h"
#include "zahlen.h"
#include "zeittext.h"

#include <functional>
#include <string>

// The calculator object the windows hold: a place, the results of the last
// computation as members, and their clock texts. It computes nothing of its
// own: Berechne takes the day from the one road (BerechneTagAm, ortstag.h).
class TRechner {
public:
    // Called once for every altitude the sun does not reach on the computed
    // day, with the text "acos: DOMAIN error". Without a handler nothing is shown.
    using DomainFehler = std::function<void(const std::string&)>;

    TRechner();
    ~TRechner() = default;
    TRechner(const TRechner&) = delete;
    TRechner& operator=(const TRechner&) = delete;

    void SetDomainFehler(DomainFehler handler) { domainFehler = std::move(handler); }

    void SetBreite(double grad);  // latitude, degrees, north positive
    void SetLaenge(double grad);  // longitude, degrees, east positive
    double GetBreiteGrad() const { return ort.breiteGrad; }
    double GetLaengeGrad() const { return ort.laengeGrad; }

    // The day of the date at the stored place on a clock fixed at `zone` whole
    // hours ahead of universal time, by the compact model, everything
    // computed. datum: days since 30 December 1899. Returns 0, or -1 when the
    // day cannot be computed (then the results of the previous call stay).
    int Berechne(double datum, int zone);

    // Takes a day computed elsewhere (by either model, on any clock) as the
    // results of the last computation, which the getters and members then
    // give; the model's intermediate values stay as they were.
    void Uebernimm(const Tagesergebnis& tag);

    // Clock texts of the results; throw EInvalidOp for a result that does not
    // exist on that day (NaN).
    std::string GetAufgang() const { return ZeitText(aufgang); }
    std::string GetUntergang() const { return ZeitText(untergang); }
    std::string GetTageslaenge() const { return ZeitText(tageslaenge); }
    std::string GetDaemmerungBeginn() const { return ZeitText(daemmerung_beginn); }
    std::string GetDaemmerungEnde() const { return ZeitText(daemmerung_ende); }
    std::string GetMorgen() const { return ZeitText(morgen); }
    std::string GetAbend() const { return ZeitText(abend); }
    std::string GetAstroBeginn() const { return ZeitText(astro_beginn); }
    std::string GetAstroEnde() const { return ZeitText(astro_ende); }

    // The result in hours; NaN when the sun does not reach its altitude that day.
    double Wert(Ergebnis e) const { return tag.Wert(e); }

    // Whether the sun crossed the altitude on the computed day, or stayed
    // above or below it all day (then that altitude's results are NaN).
    Lage GetLage(Hoehe h) const { return tag.GetLage(h); }

    // The whole day of the last computation, the extra events included.
    const Tagesergebnis& Ergebnisse() const { return tag; }

    // Hours as a clock text such as 5:34: minutes cut, never rounded, no wrap
    // at 24. Throws EInvalidOp where SchreibeZeitText has no text.
    static std::string ZeitText(double stunden);

    // Conversions between decimal degrees, degrees with decimal minutes and
    // degrees-minutes-seconds. Texts are read and written under fs; every text
    // is read before any result is written, so a bad text leaves all outputs alone.
    void GradZuGMS(double grad, std::string& g, std::string& m, std::string& s,
                   const FormatSettings& fs) const;
    double GMSZuGrad(const std::string& g, const std::string& m, const std::string& s,
                     const FormatSettings& fs) const;
    void GMSZuGM(const std::string& g, std::string& m, const std::string& s,
                 const FormatSettings& fs) const;
    void GMZuGMS(const std::string& g, std::string& m, std::string& s,
                 const FormatSettings& fs) const;
    void GradZuGM(double grad, std::string& g, std::string& m, const FormatSettings& fs) const;
    double GMZuGrad(const std::string& g, const std::string& m, const FormatSettings& fs) const;

private:
    // The place, in degrees as the setters got them.
    Rechenort ort{0.0, 0.0};
    // The results of the last computation, as the getters read them.
    double aufgang = 0;
    double untergang = 0;
    double tageslaenge = 0;
    double daemmerung_beginn = 0;
    double daemmerung_ende = 0;
    double morgen = 0;
    double abend = 0;
    double astro_beginn = 0;
    double astro_ende = 0;
    // The whole day they come from.
    Tagesergebnis tag;
    DomainFehler domainFehler;
};

/*
 * Turns a year of day results into the point lists the year charts draw. Each day, placed at x =
 * index + 0.5, adds one point to the lower and upper edge of each twilight and day band and to the
 * noon and day length lines. On days when the sun rises and sets it also adds a point to the
 * sunrise and sunset pieces. Polar cases become full or empty bands, and hour values are clamped
 * to 0..24.
 */
#include "jahr_baender.h"

#include <algorithm>
#include <cmath>

namespace {

// A clock time past midnight, say 24.4, is drawn at 24; one before it, say -0.2, at 0.
double Geklemmt(double stunden) { return std::clamp(stunden, 0.0, 24.0); }

struct Paar {
    Ergebnis beginn;
    Ergebnis ende;
};

// The morning and the evening crossing of an altitude.
Paar PaarVon(Hoehe h)
{
    switch (h) {
    case Hoehe::Sonne: return {Ergebnis::Aufgang, Ergebnis::Untergang};
    case Hoehe::Buergerlich: return {Ergebnis::DaemmerungBeginn, Ergebnis::DaemmerungEnde};
    case Hoehe::Astronomisch: return {Ergebnis::AstroBeginn, Ergebnis::AstroEnde};
    case Hoehe::Nautisch: return {Ergebnis::NautischBeginn, Ergebnis::NautischEnde};
    case Hoehe::Gold: return {Ergebnis::GoldMorgenEnde, Ergebnis::GoldAbendBeginn};
    case Hoehe::GoldBlau: return {Ergebnis::GoldMorgenBeginn, Ergebnis::GoldAbendEnde};
    case Hoehe::Blau: return {Ergebnis::BlauMorgenBeginn, Ergebnis::BlauAbendEnde};
    }
    // Reached only for a value outside the listed enumerators.
    return {Ergebnis::Aufgang, Ergebnis::Untergang};
}

// A band the sun never enters shrinks to the meridian passage, so that it
// closes smoothly where the crossings meet.
void Anfuegen(Band& band, const Tagesergebnis& tag, Hoehe h, double x)
{
    const Paar p = PaarVon(h);
    switch (tag.GetLage(h)) {
    case Lage::normal:
        band.unten << QPointF(x, Geklemmt(tag.Wert(p.beginn)));
        band.oben << QPointF(x, Geklemmt(tag.Wert(p.ende)));
        break;
    case Lage::immer_darueber:
        band.unten << QPointF(x, 0.0);
        band.oben << QPointF(x, 24.0);
        break;
    case Lage::immer_darunter:
        band.unten << QPointF(x, Geklemmt(tag.Wert(Ergebnis::Mittag)));
        band.oben << QPointF(x, Geklemmt(tag.Wert(Ergebnis::Mittag)));
        break;
    }
}

// Starts a new piece when the previous day broke the line, so consecutive days with sunrise and
// sunset form one polyline and a run of polar days leaves a gap.
void LinieAnfuegen(QList<QList<QPointF>>& stuecke, bool& offen, double x, double wert)
{
    if (!offen) stuecke.append(QList<QPointF>());
    stuecke.last() << QPointF(x, Geklemmt(wert));
    offen = true;
}

double Tageslaenge(const Tagesergebnis& tag)
{
    switch (tag.GetLage(Hoehe::Sonne)) {
    case Lage::normal: return Geklemmt(tag.Wert(Ergebnis::Tageslaenge));
    case Lage::immer_darueber: return 24.0;
    case Lage::immer_darunter: return 0.0;
    }
    return 0.0;
}

}  // namespace

double TagX(int tagIndex) { return tagIndex + 0.5; }

int TagAusX(double x, int tage)
{
    // The negated test also sends NaN to -1; x equal to tage already lies past the last day.
    if (!(x >= 0.0 && x < tage)) return -1;
    return static_cast<int>(std::floor(x));
}

JahrBaender BaenderAus(const std::vector<Tagesergebnis>& jahr)
{
    JahrBaender b;
    bool aufgangOffen = false;
    for (size_t i = 0; i < jahr.size(); ++i) {
        const Tagesergebnis& tag = jahr[i];
        const double x = TagX(static_cast<int>(i));
        Anfuegen(b.astronomisch, tag, Hoehe::Astronomisch, x);
        Anfuegen(b.nautisch, tag, Hoehe::Nautisch, x);
        Anfuegen(b.buergerlich, tag, Hoehe::Buergerlich, x);
        Anfuegen(b.tag, tag, Hoehe::Sonne, x);
        if (tag.GetLage(Hoehe::Sonne) == Lage::normal) {
            // Both lines break on the same days, so the sunset line borrows the sunrise flag as it
            // stood before this day; the copy lets the second call see that same prior value.
            bool untergangOffen = aufgangOffen;
            LinieAnfuegen(b.aufgang, aufgangOffen, x, tag.Wert(Ergebnis::Aufgang));
            LinieAnfuegen(b.untergang, untergangOffen, x, tag.Wert(Ergebnis::Untergang));
        } else {
            aufgangOffen = false;
        }
        b.tageslaenge << QPointF(x, Tageslaenge(tag));
        b.mittag << QPointF(x, Geklemmt(tag.Wert(Ergebnis::Mittag)));
    }
    return b;
}

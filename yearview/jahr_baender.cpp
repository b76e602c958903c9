#include "jahr_baender.h"

#include <algorithm>
#include <cmath>

namespace {

double Geklemmt(double stunden) { return std::clamp(stunden, 0.0, 24.0); }

struct Paar {
    Ergebnis beginn;
    Ergebnis ende;
};

Paar PaarVon(Hoehe h)
{
    switch (h) {
    case Hoehe::Sonne: return {Ergebnis::Aufgang, Ergebnis::Untergang};
    case Hoehe::Buergerlich: return {Ergebnis::DaemmerungBeginn, Ergebnis::DaemmerungEnde};
    case Hoehe::Astronomisch: return {Ergebnis::AstroBeginn, Ergebnis::AstroEnde};
    }
    return {Ergebnis::Aufgang, Ergebnis::Untergang};
}

// The sun's meridian passage lies midway between the two crossings of any
// altitude it crosses that day.
bool MittagVon(const Jahrestag& tag, double& mittag)
{
    for (int h = 0; h < HoeheAnzahl; ++h) {
        if (tag.GetLage(HoeheNr(h)) != Lage::normal) continue;
        const Paar p = PaarVon(HoeheNr(h));
        mittag = (tag.Wert(p.beginn) + tag.Wert(p.ende)) / 2.0;
        return true;
    }
    return false;
}

// A band the sun never enters shrinks to the meridian passage, so that it
// closes smoothly where the crossings meet. On a day without any crossing
// the passage of the nearest earlier day (or, at the start, the first later
// day) stands in; it moves only minutes from day to day.
std::vector<double> Mittage(const std::vector<Jahrestag>& jahr)
{
    std::vector<double> mittage(jahr.size(), 12.0);
    double letzter = 12.0;
    bool bekannt = false;
    for (const auto& tag : jahr) {
        if (MittagVon(tag, letzter)) {
            bekannt = true;
            break;
        }
    }
    if (!bekannt) return mittage;
    for (size_t i = 0; i < jahr.size(); ++i) {
        MittagVon(jahr[i], letzter);
        mittage[i] = letzter;
    }
    return mittage;
}

void Anfuegen(Band& band, const Jahrestag& tag, Hoehe h, double x, double mittag)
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
        band.unten << QPointF(x, Geklemmt(mittag));
        band.oben << QPointF(x, Geklemmt(mittag));
        break;
    }
}

void LinieAnfuegen(QList<QList<QPointF>>& stuecke, bool& offen, double x, double wert)
{
    if (!offen) stuecke.append(QList<QPointF>());
    stuecke.last() << QPointF(x, Geklemmt(wert));
    offen = true;
}

double Tageslaenge(const Jahrestag& tag)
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
    if (!(x >= 0.0 && x < tage)) return -1;
    return static_cast<int>(std::floor(x));
}

JahrBaender BaenderAus(const std::vector<Jahrestag>& jahr)
{
    JahrBaender b;
    const std::vector<double> mittage = Mittage(jahr);
    bool aufgangOffen = false;
    for (size_t i = 0; i < jahr.size(); ++i) {
        const Jahrestag& tag = jahr[i];
        const double x = TagX(static_cast<int>(i));
        Anfuegen(b.astronomisch, tag, Hoehe::Astronomisch, x, mittage[i]);
        Anfuegen(b.buergerlich, tag, Hoehe::Buergerlich, x, mittage[i]);
        Anfuegen(b.tag, tag, Hoehe::Sonne, x, mittage[i]);
        if (tag.GetLage(Hoehe::Sonne) == Lage::normal) {
            bool untergangOffen = aufgangOffen;
            LinieAnfuegen(b.aufgang, aufgangOffen, x, tag.Wert(Ergebnis::Aufgang));
            LinieAnfuegen(b.untergang, untergangOffen, x, tag.Wert(Ergebnis::Untergang));
        } else {
            aufgangOffen = false;
        }
        b.tageslaenge << QPointF(x, Tageslaenge(tag));
    }
    return b;
}

#include "modell_genau.h"

#include "lauf_genau.h"
#include "sonnenort.h"

#include <cmath>
#include <limits>

namespace {

// Altitudes of the sun's centre seen from the place, degrees, without
// refraction, in the order of Hoehe. -0.833 (-50') is the standard one of
// sunrise and sunset: the upper rim (16' semi-diameter) on the horizon,
// lifted by the mean refraction there (34'); Meeus, Astronomical Algorithms,
// ch. 15; Explanatory Supplement to the Astronomical Almanac. The twilights
// at -6, -12, -18 degrees and the golden and blue hour edges at +6, -4, -8
// degrees are conventions about the sun's centre.
constexpr double kHoehen[HoeheAnzahlErweitert] = {-0.833, -6.0, -18.0, -12.0, 6.0, -4.0, -8.0};

// The altitudes from the highest down, all of them and those of the nine.
constexpr Hoehe kVonMittagAus[HoeheAnzahlErweitert] = {Hoehe::Gold,     Hoehe::Sonne, Hoehe::GoldBlau,
                                                       Hoehe::Buergerlich, Hoehe::Blau, Hoehe::Nautisch,
                                                       Hoehe::Astronomisch};
constexpr Hoehe kNeunVonMittagAus[HoeheAnzahl] = {Hoehe::Sonne, Hoehe::Buergerlich, Hoehe::Astronomisch};

struct Zielsinus {
    double wert[HoeheAnzahlErweitert];
    Zielsinus()
    {
        for (int i = 0; i < HoeheAnzahlErweitert; ++i) wert[i] = GenauerTag::ZielSinus(kHoehen[i]);
    }
};

// Beyond this many days from J2000.0 (some 27000 years) the planetary theory
// means nothing any more.
constexpr double kGrenzeTage = 1e7;

// The texts cut hours to the minute. A whole minute k stored as k / 60 can
// fall a hair below it; a millionth of a minute above keeps the rounded
// minute on every text and difference.
constexpr double kMinutenrand = 1e-6;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

Lage LageAus(const Durchgang& d)
{
    if (d.lageMorgen == Lage::immer_darunter) return Lage::immer_darunter;
    if (d.lageMorgen == Lage::immer_darueber || d.lageAbend == Lage::immer_darueber) return Lage::immer_darueber;
    return Lage::normal;
}

}  // namespace

bool BerechneGenau(const Rechenort& ort, double datum, int versatzMinuten, Umfang umfang, Tagesergebnis& tag) noexcept
{
    static const Zielsinus ziel;
    if (!std::isfinite(ort.breiteGrad) || !std::isfinite(ort.laengeGrad)) return false;
    const double tage = std::floor(datum) - kJ2000Datum;
    if (!(std::fabs(tage) < kGrenzeTage)) return false;
    const GenauerTag genau(ort.sinBreite, ort.cosBreite, ort.laengeGrad, tage);

    // Clock minutes, rounded to the nearest; NaN stays NaN.
    const auto minute = [&](double x) { return std::floor(genau.SeitMitternacht(x) * 1440.0 + versatzMinuten + 0.5); };
    const auto stunden = [](double minuten) { return (minuten + kMinutenrand) / 60.0; };

    tag.datum = datum;
    tag.modell = Modell::genau;
    tag.umfang = umfang;
    double morgen[HoeheAnzahlErweitert];
    double abend[HoeheAnzahlErweitert];
    for (int h = 0; h < HoeheAnzahlErweitert; ++h) {
        morgen[h] = abend[h] = kNaN;
        tag.lagen[static_cast<size_t>(h)] = Lage::normal;
    }
    // From the transit outward, each altitude's search starting at the one before.
    const bool alle = umfang == Umfang::Alle;
    const Hoehe* reihe = alle ? kVonMittagAus : kNeunVonMittagAus;
    Durchgang nachbar{};
    for (int i = 0; i < (alle ? HoeheAnzahlErweitert : HoeheAnzahl); ++i) {
        const int h = static_cast<int>(reihe[i]);
        const Durchgang d = genau.Hoehe(ziel.wert[h], i == 0 ? nullptr : &nachbar);
        morgen[h] = minute(d.morgen);
        abend[h] = minute(d.abend);
        tag.lagen[static_cast<size_t>(h)] = LageAus(d);
        nachbar = d;
    }

    const auto setze = [&](Ergebnis e, double minuten) { tag.werte[static_cast<size_t>(e)] = stunden(minuten); };
    const auto m = [&](Hoehe h) { return morgen[static_cast<int>(h)]; };
    const auto a = [&](Hoehe h) { return abend[static_cast<int>(h)]; };
    setze(Ergebnis::Aufgang, m(Hoehe::Sonne));
    setze(Ergebnis::Untergang, a(Hoehe::Sonne));
    setze(Ergebnis::Tageslaenge, a(Hoehe::Sonne) - m(Hoehe::Sonne));
    setze(Ergebnis::DaemmerungBeginn, m(Hoehe::Buergerlich));
    setze(Ergebnis::DaemmerungEnde, a(Hoehe::Buergerlich));
    setze(Ergebnis::Morgen, m(Hoehe::Sonne) - m(Hoehe::Buergerlich));
    setze(Ergebnis::Abend, a(Hoehe::Buergerlich) - a(Hoehe::Sonne));
    setze(Ergebnis::AstroBeginn, m(Hoehe::Astronomisch));
    setze(Ergebnis::AstroEnde, a(Hoehe::Astronomisch));
    setze(Ergebnis::Mittag, umfang == Umfang::Alle ? minute(genau.Mittag()) : kNaN);
    setze(Ergebnis::NautischBeginn, m(Hoehe::Nautisch));
    setze(Ergebnis::NautischEnde, a(Hoehe::Nautisch));
    setze(Ergebnis::GoldMorgenBeginn, m(Hoehe::GoldBlau));
    setze(Ergebnis::GoldMorgenEnde, m(Hoehe::Gold));
    setze(Ergebnis::GoldAbendBeginn, a(Hoehe::Gold));
    setze(Ergebnis::GoldAbendEnde, a(Hoehe::GoldBlau));
    setze(Ergebnis::BlauMorgenBeginn, m(Hoehe::Blau));
    setze(Ergebnis::BlauMorgenEnde, m(Hoehe::GoldBlau));
    setze(Ergebnis::BlauAbendBeginn, a(Hoehe::GoldBlau));
    setze(Ergebnis::BlauAbendEnde, a(Hoehe::Blau));
    return true;
}

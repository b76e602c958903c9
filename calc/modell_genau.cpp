#include "modell_genau.h"

#include "ereignis.h"
#include "lauf_genau.h"
#include "sonnenort.h"

#include <cmath>
#include <limits>

namespace {

// The altitudes from the highest down, all of them and those of Umfang::Daemmerung.
constexpr Hoehe kVonMittagAus[HoeheAnzahlErweitert] = {Hoehe::Gold,     Hoehe::Sonne, Hoehe::GoldBlau,
                                                       Hoehe::Buergerlich, Hoehe::Blau, Hoehe::Nautisch,
                                                       Hoehe::Astronomisch};
constexpr Hoehe kDaemmerungVonMittagAus[HoeheAnzahl] = {Hoehe::Sonne, Hoehe::Buergerlich, Hoehe::Astronomisch};

struct Zielsinus {
    double wert[HoeheAnzahlErweitert];
    Zielsinus()
    {
        for (int i = 0; i < HoeheAnzahlErweitert; ++i) wert[i] = Sonne::ZielSinus(HoehenangabeVon(HoeheNr(i)).genauGrad);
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
    const Hoehensuche<Sonne> genau(ort.sinBreite, ort.cosBreite, ort.laengeGrad, tage);

    // Clock minutes, rounded to the nearest; NaN stays NaN.
    const auto minute = [&](double x) { return std::floor(genau.SeitMitternacht(x) * 1440.0 + versatzMinuten + 0.5); };
    const auto stunden = [](double minuten) { return (minuten + kMinutenrand) / 60.0; };

    tag.datum = datum;
    tag.modell = Modell::genau;
    tag.umfang = umfang;
    // The crossings in clock minutes, each altitude's search starting at the
    // one before, from the transit outward.
    Durchgaenge d;
    for (int h = 0; h < HoeheAnzahlErweitert; ++h) {
        d.Morgen(h) = d.Abend(h) = kNaN;
        tag.lagen[static_cast<size_t>(h)] = Lage::normal;
    }
    const bool alle = umfang == Umfang::Alle;
    const Hoehe* reihe = alle ? kVonMittagAus : kDaemmerungVonMittagAus;
    Durchgang nachbar{};
    for (int i = 0; i < (alle ? HoeheAnzahlErweitert : HoeheAnzahl); ++i) {
        const int h = static_cast<int>(reihe[i]);
        const Durchgang durchgang = genau.Hoehe(ziel.wert[h], i == 0 ? nullptr : &nachbar);
        d.Morgen(h) = minute(durchgang.morgen);
        d.Abend(h) = minute(durchgang.abend);
        tag.lagen[static_cast<size_t>(h)] = LageAus(durchgang);
        nachbar = durchgang;
    }
    d.Mittag() = alle ? minute(genau.Mittag()) : kNaN;
    SetzeErgebnisse(d, umfang, stunden, tag);
    return true;
}

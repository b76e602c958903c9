#include "tageskurve.h"

#include "ereignis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The end of a day computed in date values may miss the last step by a
// rounding error; ten microseconds are no step.
constexpr double kSpielraumTage = 1e-10;

// A moment that falls on a change of the clock may come out of the date
// arithmetic a hair before it; looked up a tenth of a millisecond later it
// is read on the offset that begins there.
constexpr double kHauchTage = 1e-9;

// A length of whole minutes must never print a minute short (the precise
// model stores its minutes as k / 60 plus the same margin).
constexpr double kMinutenrandStunden = 1e-6 / 60.0;

Versatz VersatzBei(const Uhr& uhr, Moment moment) { return uhr.Bei(moment + kHauchTage); }

// The reading of a moment as a date value: days since 30 December 1899 on
// the clock.
double Ablesung(const Uhr& uhr, Moment moment) { return moment + VersatzBei(uhr, moment).minuten / 1440.0; }

// The spans where the sun stands higher than grad, ascending and apart.
std::vector<Spanne> Ueber(const std::vector<Kurvenpunkt>& kurve, double grad)
{
    std::vector<Spanne> spannen;
    for (size_t i = 0; i + 1 < kurve.size(); ++i) {
        const Kurvenpunkt& a = kurve[i];
        const Kurvenpunkt& b = kurve[i + 1];
        // The clock went back: these readings come again after it.
        if (!(b.stunden > a.stunden)) continue;
        const double da = a.stand.hoeheGeometrisch - grad;
        const double db = b.stand.hoeheGeometrisch - grad;
        if (!(da > 0.0) && !(db > 0.0)) continue;
        Spanne s{a.stunden, b.stunden};
        const double kreuzung = a.stunden + (b.stunden - a.stunden) * (da / (da - db));
        if (!(da > 0.0))
            s.von = kreuzung;
        else if (!(db > 0.0))
            s.bis = kreuzung;
        spannen.push_back(s);
    }
    std::sort(spannen.begin(), spannen.end(), [](const Spanne& x, const Spanne& y) { return x.von < y.von; });
    std::vector<Spanne> vereint;
    for (const Spanne& s : spannen) {
        if (!vereint.empty() && s.von <= vereint.back().bis)
            vereint.back().bis = std::max(vereint.back().bis, s.bis);
        else
            vereint.push_back(s);
    }
    return vereint;
}

// What of the spans a the spans b leave; both ascending and apart.
std::vector<Spanne> Ohne(const std::vector<Spanne>& a, const std::vector<Spanne>& b)
{
    std::vector<Spanne> rest;
    size_t j = 0;
    for (Spanne s : a) {
        while (j < b.size() && b[j].bis <= s.von) ++j;
        for (size_t k = j; k < b.size() && b[k].von < s.bis; ++k) {
            if (b[k].von > s.von) rest.push_back({s.von, b[k].von});
            s.von = std::max(s.von, b[k].bis);
        }
        if (s.von < s.bis) rest.push_back(s);
    }
    return rest;
}

}  // namespace

std::optional<Moment> MomentDerUhrzeit(const Uhr& uhr, double datum, double stunden)
{
    if (!std::isfinite(stunden) || uhr.Bestand(datum) == Tagesbestand::keinmal) return std::nullopt;
    const double ablesung = std::floor(datum) + stunden / 24.0;
    // The offsets that may stand for the reading: the day's, and those in
    // force a day before and after it, which a change in between brings.
    const Moment ungefaehr = ablesung - uhr.Am(datum).minuten / 1440.0;
    const int versaetze[] = {VersatzBei(uhr, ungefaehr).minuten, VersatzBei(uhr, ungefaehr - 1.0).minuten,
                             VersatzBei(uhr, ungefaehr + 1.0).minuten, uhr.Am(datum).minuten};
    std::optional<Moment> erster;
    for (int v : versaetze) {
        const Moment m = ablesung - v / 1440.0;
        if (VersatzBei(uhr, m).minuten != v) continue;
        if (!erster || m < *erster) erster = m;
    }
    return erster;
}

Moment TagesbeginnDerUhr(const Uhr& uhr, double datum)
{
    if (const std::optional<Moment> m = MomentDerUhrzeit(uhr, datum, 0.0)) return *m;
    // The clock jumps over midnight: the first moment whose reading lies at
    // or after it, to a fraction of a second (the clock's rules count seconds).
    const double mitternacht = std::floor(datum);
    Moment vor = mitternacht - 1.0, nach = mitternacht + 1.0;
    for (int i = 0; i < 64 && nach - vor > 2e-11; ++i) {
        const Moment mitte = (vor + nach) / 2.0;
        (mitte + uhr.Bei(mitte).minuten / 1440.0 < mitternacht ? vor : nach) = mitte;
    }
    return nach;
}

double UhrzeitAm(const Uhr& uhr, double datum, Moment moment) { return (Ablesung(uhr, moment) - std::floor(datum)) * 24.0; }

void Tageskurve(const Ort& ort, double datum, int schrittMinuten, std::vector<Kurvenpunkt>& aus)
{
    Tageskurve(ort, datum, schrittMinuten, TagesbeginnDerUhr(ort.uhr, datum), aus);
}

void Tageskurve(const Ort& ort, double datum, int schrittMinuten, Moment ab, std::vector<Kurvenpunkt>& aus)
{
    aus.clear();
    if (ort.uhr.Bestand(datum) == Tagesbestand::keinmal) return;
    const Moment morgen = TagesbeginnDerUhr(ort.uhr, datum + 1.0);
    const Moment ende = morgen + kSpielraumTage;
    if (!(ab <= ende)) return;
    const double schritt = std::max(schrittMinuten, 1) / 1440.0;
    const double mitternacht = std::floor(datum);
    // The day lies within three quarters of a day of its middle.
    const Sonnenbahn bahn(ort.lage, (ab + ende) / 2.0);
    const bool gleich = ort.uhr.Gleichbleibend(ab, ende);
    Versatz versatz = VersatzBei(ort.uhr, ab);
    aus.reserve(static_cast<size_t>((ende - ab) / schritt) + 2);
    for (long i = 0;; ++i) {
        const Moment m = ab + static_cast<double>(i) * schritt;
        if (m > ende) break;
        // The day's last moment is its 24:00, read on the offset that
        // brought it there, also where the clock jumps at midnight.
        const bool letzter = m >= morgen - kSpielraumTage;
        if (!gleich) versatz = VersatzBei(ort.uhr, letzter ? m - 1.0 / 1440.0 : m);
        const double stunden = letzter ? 24.0 : (m - mitternacht) * 24.0 + versatz.minuten / 60.0;
        aus.push_back({m, stunden, versatz, bahn.Am(m)});
    }
}

std::vector<Spanne> SpannenZwischen(const std::vector<Kurvenpunkt>& kurve, double untenGrad, double obenGrad)
{
    return Ohne(Ueber(kurve, untenGrad), Ueber(kurve, obenGrad));
}

Moment MomentDesErgebnisses(const Tagesergebnis& tag, Ergebnis e)
{
    if (!IstZeitpunkt(e) || std::isnan(tag.Wert(e))) return kNaN;
    return std::floor(tag.datum) + tag.Wert(e) / 24.0 - tag.Ablesung(e).minuten / 1440.0;
}

double Zeitraum(const Tagesergebnis& tag, Ergebnis von, Ergebnis bis)
{
    return (MomentDesErgebnisses(tag, bis) - MomentDesErgebnisses(tag, von)) * 24.0 + kMinutenrandStunden;
}

namespace {

// The crossing of the same altitude on the other side of noon: the sun
// sinking through the altitude the result rises through, and the other way
// round (of the two results at -4° the first; they are one crossing).
Ergebnis Gegenstueck(Ergebnis e)
{
    const Ereignisangabe& a = EreignisVon(e);
    const Ereignisart andere = a.art == Ereignisart::Steigt ? Ereignisart::Sinkt : Ereignisart::Steigt;
    for (const Ereignisangabe& b : kEreignisse)
        if (b.art == andere && b.hoehe == a.hoehe) return b.ergebnis;
    return e;
}

// An end of a span: a result of the day or of a neighbouring day (tage -1
// or 1 from it).
struct Spannenende {
    const Tagesergebnis* tag;
    Ergebnis ergebnis;
    int tage;
    Moment Zeitpunkt() const { return MomentDesErgebnisses(*tag, ergebnis); }
    // The clock's reading, as the result's own text gives it, a day on or back.
    double Stunden() const { return tag->Wert(ergebnis) + 24.0 * tage; }
};

}  // namespace

Abschnitt AbschnittZwischen(const Tagesergebnis& gestern, const Tagesergebnis& tag, const Tagesergebnis& morgen,
                            Ergebnis von, Ergebnis bis)
{
    Spannenende anfang{&tag, von, 0}, ende{&tag, bis, 0};
    Uebergang ueber = Uebergang::keiner;
    const Ereignisangabe& a = EreignisVon(von);
    const Ereignisangabe& b = EreignisVon(bis);
    const bool morgens = a.art == Ereignisart::Steigt;
    // The span's upper and lower altitude, and the ends that lie on them.
    const Hoehe oben = morgens ? b.hoehe : a.hoehe, unten = morgens ? a.hoehe : b.hoehe;
    const Ergebnis anOben = morgens ? bis : von, anUnten = morgens ? von : bis;
    const bool fehltOben = std::isnan(MomentDesErgebnisses(tag, anOben));
    const bool fehltUnten = std::isnan(MomentDesErgebnisses(tag, anUnten));
    if (fehltOben && !fehltUnten && tag.GetLage(oben) == Lage::immer_darunter) {
        // Over noon: from the morning's crossing of the lower altitude to the evening's.
        (morgens ? ende : anfang) = Spannenende{&tag, Gegenstueck(anUnten), 0};
        ueber = Uebergang::mittag;
    } else if (fehltUnten && !fehltOben && tag.GetLage(unten) == Lage::immer_darueber) {
        // Over midnight: from the evening before, or to the next morning, where
        // the sun crosses the upper altitude.
        if (morgens)
            anfang = Spannenende{&gestern, Gegenstueck(anOben), -1};
        else
            ende = Spannenende{&morgen, Gegenstueck(anOben), 1};
        ueber = Uebergang::mitternacht;
    }
    return {anfang.Stunden(), ende.Stunden(), (ende.Zeitpunkt() - anfang.Zeitpunkt()) * 24.0 + kMinutenrandStunden,
            ueber};
}

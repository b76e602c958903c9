// Both solar models against the reference times in tests/data/sonne_referenz.csv
// (astronomy-engine 2.1.19, see sonne_referenz.js beside it): the clock texts
// a user sees, as whole minutes, against the reference time rounded to the
// minute. From -65 to 66 degrees (the table's part "breiten") the precise
// model must give the same minute for at least 99 % of the events up to 60
// degrees of latitude, be at most one minute off for 99.9 %, never more than
// two minutes off and never disagree on whether an event exists, except on
// days where the sun only grazes the altitude; and before rounding its times
// must be good to well under a second. The compact model's figures are
// printed for comparison. The other parts: the last degree around both
// poles, the years 1 to 9999, and place-days around a change of the local
// clock, each with figures of its own.
#include "datum.h"
#include "ereignis.h"
#include "kreis.h"
#include "lauf_genau.h"
#include "modell.h"
#include "sonnenstand.h"
#include "zeittext.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

class TstGenauigkeit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void genau();
    void sekunden();
    void kompakt();
    void kompaktGitter();
    void pole();
    void jahre();
    void uhren();
};

namespace {

// The sun grazes an altitude when the culmination on that side lies within
// one solar diameter of it; there a tiny change of the sun's place moves the
// crossing by minutes or makes it vanish.
constexpr double kStreifend = 0.5;

struct Referenz {
    double breite;
    double laenge;
    double datum;
    Ergebnis ergebnis;
    Hoehe hoehe;
    double hoeheGrad;  // NaN for noon
    bool morgens;
    bool vorhanden;
    double minuten;  // after 0:00 UT of the date, unrounded
    std::string lage;
    double rand;  // degrees between the altitude and the nearer culmination on that side
    bool streifend;
    std::string teil;  // breiten, pole, jahre, uhren
    std::string schluessel;  // breite,laenge,datum,ereignis,hoehe as in the file
};

// The altitudes of the reference (as the table writes them) and the results
// their morning and evening crossings give.
struct Hoeheneintrag {
    const char* hoehe;
    Hoehe welche;
    Ergebnis morgen;
    Ergebnis abend;
};
const Hoeheneintrag kTafel[] = {
    {"6", Hoehe::Gold, Ergebnis::GoldMorgenEnde, Ergebnis::GoldAbendBeginn},
    {"-0.833", Hoehe::Sonne, Ergebnis::Aufgang, Ergebnis::Untergang},
    {"-4", Hoehe::GoldBlau, Ergebnis::GoldMorgenBeginn, Ergebnis::GoldAbendEnde},
    {"-6", Hoehe::Buergerlich, Ergebnis::DaemmerungBeginn, Ergebnis::DaemmerungEnde},
    {"-8", Hoehe::Blau, Ergebnis::BlauMorgenBeginn, Ergebnis::BlauAbendEnde},
    {"-12", Hoehe::Nautisch, Ergebnis::NautischBeginn, Ergebnis::NautischEnde},
    {"-18", Hoehe::Astronomisch, Ergebnis::AstroBeginn, Ergebnis::AstroEnde},
};

// The result of each reference event: which side, which altitude.
bool Zuordnung(const std::string& ereignis, const std::string& hoehe, Ergebnis& e, Hoehe& h)
{
    if (ereignis == "mittag") {
        e = Ergebnis::Mittag;
        h = Hoehe::Sonne;
        return true;
    }
    for (const Hoeheneintrag& t : kTafel)
        if (hoehe == t.hoehe) {
            e = ereignis == "morgen" ? t.morgen : t.abend;
            h = t.welche;
            return true;
        }
    return false;
}

// Near the poles the sun's altitude changes by at most 0.4 degrees a day
// (an arc second of its place is a minute of time there) and turns away
// from the culminations, so the table's margin to them says little. An
// event whose altitude changes by less than half that is grazed: its time
// is as uncertain as a turning point. A missing one is grazed where the
// margin is below 0.002 degrees (some seven minutes at the pole).
void MarkiereStreifendeAmPol(std::vector<Referenz>& zeilen)
{
    constexpr double kLangsam = 0.2;  // degrees a day
    constexpr double kRand = 0.002;   // degrees
    constexpr double kSchritt = 2.5 / 1440.0;
    for (Referenz& r : zeilen) {
        if (r.teil != "pole" || r.ergebnis == Ergebnis::Mittag) continue;
        if (!r.vorhanden) {
            r.streifend = std::fabs(r.rand) < kRand;
            continue;
        }
        const double t = r.datum + r.minuten / 1440.0;
        const Sonnenbahn bahn(Rechenort(r.breite, r.laenge), t);
        const double rate = (bahn.Am(t + kSchritt).hoeheGeometrisch - bahn.Am(t - kSchritt).hoeheGeometrisch) / (2 * kSchritt);
        r.streifend = std::fabs(rate) < kLangsam;
    }
}

std::vector<Referenz> LeseReferenz(QString& fehler)
{
    std::ifstream datei(TIVAR_TEST_DATA "/sonne_referenz.csv");
    std::vector<Referenz> zeilen;
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (zeile.empty() || zeile[0] == '#' || zeile.rfind("breite,", 0) == 0) continue;
        std::stringstream s(zeile);
        std::string f[9];
        for (std::string& feld : f) std::getline(s, feld, ',');
        Referenz r;
        r.breite = std::stod(f[0]);
        r.laenge = std::stod(f[1]);
        r.datum = EncodeDate(std::stoi(f[2].substr(0, 4)), std::stoi(f[2].substr(5, 2)), std::stoi(f[2].substr(8, 2)));
        if (!Zuordnung(f[3], f[4], r.ergebnis, r.hoehe)) {
            fehler = QString::fromStdString("unbekanntes Ereignis: " + zeile);
            return {};
        }
        r.hoeheGrad = f[4].empty() ? NAN : std::stod(f[4]);
        r.morgens = f[3] == "morgen";
        r.vorhanden = !f[5].empty();
        r.minuten = r.vorhanden ? std::stod(f[5]) : 0.0;
        r.lage = f[6];
        r.rand = f[7].empty() ? NAN : std::stod(f[7]);
        r.streifend = r.rand < kStreifend;
        r.teil = f[8];
        r.schluessel = f[0] + ',' + f[1] + ',' + f[2] + ',' + f[3] + ',' + f[4];
        zeilen.push_back(r);
    }
    MarkiereStreifendeAmPol(zeilen);
    return zeilen;
}

// The same events with the times of the second reference for the poles
// (sonne_pole_erfa.csv); an event it does not have is left out.
std::vector<Referenz> MitErfa(const std::vector<Referenz>& pole)
{
    std::ifstream datei(TIVAR_TEST_DATA "/sonne_pole_erfa.csv");
    std::map<std::string, double> minuten;
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (zeile.empty() || zeile[0] == '#' || zeile.rfind("breite,", 0) == 0) continue;
        const size_t komma = zeile.rfind(',');
        minuten[zeile.substr(0, komma)] = std::stod(zeile.substr(komma + 1));
    }
    std::vector<Referenz> aus;
    for (const Referenz& r : pole) {
        const auto it = minuten.find(r.schluessel);
        if (it == minuten.end()) continue;
        aus.push_back(r);
        aus.back().minuten = it->second;
    }
    return aus;
}

std::vector<Referenz> Teil(const std::vector<Referenz>& alle, const std::string& teil)
{
    std::vector<Referenz> aus;
    std::copy_if(alle.begin(), alle.end(), std::back_inserter(aus), [&](const Referenz& r) { return r.teil == teil; });
    return aus;
}

// Minutes of a clock text such as "5:34" or "-2:33" (two hours back, then 33 minutes on).
int Minuten(std::string_view text)
{
    const size_t doppelpunkt = text.find(':');
    return std::stoi(std::string(text.substr(0, doppelpunkt))) * 60 + std::stoi(std::string(text.substr(doppelpunkt + 1)));
}

struct Bilanz {
    int ereignisse = 0;      // both exist, up to the latitude compared (60 degrees in the main part)
    int gleich = 0;          // of those on the same minute
    int hoechstensEine = 0;  // at most one minute off
    std::vector<int> fehler; // |minutes off| of every event both have, grazing days included
    int groesstNichtStreifend = 0;
    int existenzFalsch = 0;  // exists in one and not the other, not grazing
    int lageFalsch = 0;      // missing in both, classified differently, not grazing

    int Perzentil(double p) const
    {
        std::vector<int> f = fehler;
        std::sort(f.begin(), f.end());
        return f.empty() ? 0 : f[static_cast<size_t>(p * (f.size() - 1))];
    }
    QString Text(const char* modell) const
    {
        return QStringLiteral("%1: %2 Ereignisse bis %11°: gleiche Minute %3 %, höchstens 1 min daneben %4 %; "
                              "alle %5: 95. Perzentil %6 min, größter Fehler %7 min (ohne streifende Tage %8 min); "
                              "Existenz falsch %9, Lage falsch %10")
            .arg(modell)
            .arg(ereignisse)
            .arg(100.0 * gleich / ereignisse, 0, 'f', 2)
            .arg(100.0 * hoechstensEine / ereignisse, 0, 'f', 2)
            .arg(fehler.size())
            .arg(Perzentil(0.95))
            .arg(fehler.empty() ? 0 : *std::max_element(fehler.begin(), fehler.end()))
            .arg(groesstNichtStreifend)
            .arg(existenzFalsch)
            .arg(lageFalsch)
            .arg(bisBreite);
    }
    double bisBreite = 60.0;
};

Bilanz Vergleiche(const std::vector<Referenz>& referenz, Modell modell, double bisBreite = 60.0)
{
    Bilanz b;
    b.bisBreite = bisBreite;
    double letzterOrt[3] = {NAN, NAN, NAN};
    Tagesergebnis tag;
    Tagestexte texte;
    for (const Referenz& r : referenz) {
        if (r.breite != letzterOrt[0] || r.laenge != letzterOrt[1] || r.datum != letzterOrt[2]) {
            BerechneTag(modell, Rechenort(r.breite, r.laenge), r.datum, 0, Umfang::Alle, tag);
            SchreibeTexte(tag, texte);
            letzterOrt[0] = r.breite;
            letzterOrt[1] = r.laenge;
            letzterOrt[2] = r.datum;
        }
        const Uhrtext& text = texte.Text(r.ergebnis);
        if (text.Vorhanden() != r.vorhanden) {
            if (!r.streifend) ++b.existenzFalsch;
            continue;
        }
        if (!r.vorhanden) {
            if (!r.streifend && r.lage != LageWort(tag.GetLage(r.hoehe))) ++b.lageFalsch;
            continue;
        }
        const int ab = std::abs(Minuten(text.Text()) - static_cast<int>(std::floor(r.minuten + 0.5)));
        b.fehler.push_back(ab);
        if (!r.streifend) b.groesstNichtStreifend = std::max(b.groesstNichtStreifend, ab);
        if (std::fabs(r.breite) <= bisBreite) {
            ++b.ereignisse;
            b.gleich += ab == 0;
            b.hoechstensEine += ab <= 1;
        }
    }
    return b;
}

// Before rounding: the precise model's times against the reference's, in
// seconds, sorted; without grazing days and, where asked, without noon.
// The solver is asked directly, so that a worse sun cannot hide behind
// lucky rounding.
std::vector<double> Sekundenfehler(const std::vector<Referenz>& referenz, bool mitMittag)
{
    std::vector<double> fehler;
    for (const Referenz& r : referenz) {
        if (!r.vorhanden || r.streifend || (!mitMittag && r.ergebnis == Ergebnis::Mittag)) continue;
        const double breite = r.breite * kRad;
        const GenauerTag tag(std::sin(breite), std::cos(breite), r.laenge, std::floor(r.datum) - kJ2000Datum);
        double x = tag.Mittag();
        if (r.ergebnis != Ergebnis::Mittag) {
            const Durchgang d = tag.Hoehe(GenauerTag::ZielSinus(r.hoeheGrad));
            x = r.morgens ? d.morgen : d.abend;
        }
        fehler.push_back(std::fabs(tag.SeitMitternacht(x) * 1440.0 - r.minuten) * 60.0);
    }
    std::sort(fehler.begin(), fehler.end());
    return fehler;
}

double Anteil(const std::vector<double>& sortiert, double p)
{
    return sortiert.empty() ? 0.0 : sortiert[static_cast<size_t>(p * (sortiert.size() - 1))];
}

QString SekundenText(const std::vector<double>& f)
{
    return QStringLiteral("%1 Ereignisse ohne streifende Tage: Median %2 s, 99. Perzentil %3 s, größter Fehler %4 s")
        .arg(f.size())
        .arg(Anteil(f, 0.5), 0, 'f', 3)
        .arg(Anteil(f, 0.99), 0, 'f', 3)
        .arg(f.empty() ? 0.0 : f.back(), 0, 'f', 3);
}

std::vector<Referenz> gReferenz;
std::vector<Referenz> gBreiten;

}  // namespace

void TstGenauigkeit::initTestCase()
{
    QString fehler;
    gReferenz = LeseReferenz(fehler);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    gBreiten = Teil(gReferenz, "breiten");
    // The table covers thousands of events, grazing days and missing ones.
    QVERIFY(gBreiten.size() > 10000);
    QVERIFY(std::any_of(gBreiten.begin(), gBreiten.end(), [](const Referenz& r) { return r.streifend; }));
    QVERIFY(std::any_of(gBreiten.begin(), gBreiten.end(), [](const Referenz& r) { return !r.vorhanden; }));
    for (const char* teil : {"pole", "jahre", "uhren"}) QVERIFY2(Teil(gReferenz, teil).size() > 300, teil);
}

void TstGenauigkeit::genau()
{
    const Bilanz b = Vergleiche(gBreiten, Modell::genau);
    qInfo().noquote() << b.Text("genau");
    QVERIFY(b.gleich >= 0.99 * b.ereignisse);
    QVERIFY(b.hoechstensEine >= 0.999 * b.ereignisse);
    QVERIFY(b.groesstNichtStreifend <= 2);
    QCOMPARE(b.existenzFalsch, 0);
    QCOMPARE(b.lageFalsch, 0);
}

// Before rounding. Same minutes need times good to well under a second.
void TstGenauigkeit::sekunden()
{
    const std::vector<double> fehler = Sekundenfehler(gBreiten, true);
    qInfo().noquote() << QStringLiteral("genau vor dem Runden, ") + SekundenText(fehler);
    QVERIFY(Anteil(fehler, 0.99) < 0.5);
    QVERIFY(fehler.back() < 2.0);
}

// Only printed: the compact model keeps its own constants, -0.8° for
// sunrise and sunset and times cut to the minute.
void TstGenauigkeit::kompakt()
{
    const Bilanz b = Vergleiche(gBreiten, Modell::kompakt);
    qInfo().noquote() << b.Text("kompakt");
    QVERIFY(b.ereignisse > 0);
}

namespace {

// The compact model's minutes, as the user reads them, against the precise
// model's times before rounding (good to a second against the reference, as
// genau() and sekunden() show) on a grid: every event of every day of 2025 at
// the given latitudes.
struct GitterBilanz {
    long ereignisse = 0;   // both models have the event
    double groesster = 0;  // minutes
    long ueber16 = 0;      // events more than 16 minutes off
    long nurKompakt = 0;   // the compact model has an event the precise one has not
    long nurGenau = 0;
};

void Vergleiche(GitterBilanz& b, const Uhrtext& kompakt, double genauMinuten)
{
    const bool mitKompakt = kompakt.Vorhanden(), mitGenau = !std::isnan(genauMinuten);
    b.nurKompakt += mitKompakt && !mitGenau;
    b.nurGenau += mitGenau && !mitKompakt;
    if (!mitKompakt || !mitGenau) return;
    const double ab = std::fabs(Minuten(kompakt.Text()) - genauMinuten);
    ++b.ereignisse;
    b.groesster = std::max(b.groesster, ab);
    b.ueber16 += ab > 16.0;
}

GitterBilanz VergleicheGitter(const std::vector<double>& breiten, const std::vector<double>& laengen)
{
    GitterBilanz b;
    Tagesergebnis kompakt;
    Tagestexte texte;
    for (const double breite : breiten)
    for (const double laenge : laengen) {
        const Rechenort ort(breite, laenge);
        for (double datum = EncodeDate(2025, 1, 1); datum <= EncodeDate(2025, 12, 31); datum += 1.0) {
            BerechneTag(Modell::kompakt, ort, datum, 0, Umfang::Alle, kompakt);
            SchreibeTexte(kompakt, texte);
            const GenauerTag genau(ort.sinBreite, ort.cosBreite, laenge, datum - kJ2000Datum);
            const auto minuten = [&genau](double x) { return genau.SeitMitternacht(x) * 1440.0; };
            Vergleiche(b, texte.Text(Ergebnis::Mittag), minuten(genau.Mittag()));
            for (const Hoeheneintrag& t : kTafel) {
                const Durchgang d = genau.Hoehe(GenauerTag::ZielSinus(HoehenangabeVon(t.welche).genauGrad));
                Vergleiche(b, texte.Text(t.morgen), minuten(d.morgen));
                Vergleiche(b, texte.Text(t.abend), minuten(d.abend));
                // The blue hour ends where the golden one begins, and the other way round.
                if (t.welche == Hoehe::GoldBlau) {
                    Vergleiche(b, texte.Text(Ergebnis::BlauMorgenEnde), minuten(d.morgen));
                    Vergleiche(b, texte.Text(Ergebnis::BlauAbendBeginn), minuten(d.abend));
                }
            }
        }
    }
    return b;
}

}  // namespace

// What the README and --help say of the compact model, on every degree of
// latitude from -60 to 60 and every 15 degrees of longitude: its minutes are
// within half an hour of the precise times, and only a few events in a
// hundred thousand (twilights the sun only grazes, at 50 to 60 degrees) are
// more than 16 minutes off. Near a pole it is hours off and gives twilights
// the day does not have, which is why the programs warn above 80 degrees.
void TstGenauigkeit::kompaktGitter()
{
    std::vector<double> breiten;
    for (int breite = -60; breite <= 60; ++breite) breiten.push_back(breite);
    std::vector<double> laengen;
    for (int laenge = -180; laenge < 180; laenge += 15) laengen.push_back(laenge);
    const GitterBilanz b = VergleicheGitter(breiten, laengen);
    qInfo().noquote() << QStringLiteral("kompakt gegen genau, 2025, -60° bis 60°: %1 Ereignisse, größter Fehler "
                                        "%2 min, %3 mehr als 16 min daneben; nur kompakt %4, nur genau %5")
                             .arg(b.ereignisse)
                             .arg(b.groesster, 0, 'f', 1)
                             .arg(b.ueber16)
                             .arg(b.nurKompakt)
                             .arg(b.nurGenau);
    QVERIFY(b.ereignisse > 17000000);
    QVERIFY(b.groesster < 30.0);
    QVERIFY(b.ueber16 * 10000 <= b.ereignisse);

    const GitterBilanz pol = VergleicheGitter({89.9, -89.9}, {-148.156});
    qInfo().noquote() << QStringLiteral("kompakt gegen genau, 2025, ±89,9°: %1 Ereignisse, größter Fehler %2 h; "
                                        "nur kompakt %3, nur genau %4")
                             .arg(pol.ereignisse)
                             .arg(pol.groesster / 60.0, 0, 'f', 1)
                             .arg(pol.nurKompakt)
                             .arg(pol.nurGenau);
    QVERIFY(pol.groesster > 60.0);
    QVERIFY(pol.nurKompakt > 0);
}

// The last degree around both poles, the poles themselves included, in the
// seasons in which the sun passes the altitudes. There the sun's altitude
// changes by at most 0.4 degrees a day, so an arc second of its place is a
// minute of time. astronomy-engine's series leave out the earth's latitude
// (up to 0.6"), which the model keeps: against it the model is at most two
// minutes off; against the second reference (ERFA, the IAU's routines), at
// most one. Noon, which at a pole only names the longitude's meridian, is
// left out.
void TstGenauigkeit::pole()
{
    std::vector<Referenz> pole = Teil(gReferenz, "pole");
    pole.erase(std::remove_if(pole.begin(), pole.end(), [](const Referenz& r) { return r.ergebnis == Ergebnis::Mittag; }),
               pole.end());
    const std::vector<Referenz> erfa = MitErfa(pole);
    const Bilanz b = Vergleiche(pole, Modell::genau, 90.0);
    const Bilanz e = Vergleiche(erfa, Modell::genau, 90.0);
    const std::vector<double> fehler = Sekundenfehler(pole, false);
    const std::vector<double> fehlerErfa = Sekundenfehler(erfa, false);
    qInfo().noquote() << QStringLiteral("Pole, astronomy-engine, ") + b.Text("genau");
    qInfo().noquote() << QStringLiteral("Pole, astronomy-engine, vor dem Runden, ") + SekundenText(fehler);
    qInfo().noquote() << QStringLiteral("Pole, ERFA, ") + e.Text("genau");
    qInfo().noquote() << QStringLiteral("Pole, ERFA, vor dem Runden, ") + SekundenText(fehlerErfa);
    QVERIFY(b.ereignisse > 500 && e.ereignisse > 500);
    QVERIFY(b.groesstNichtStreifend <= 2);
    QCOMPARE(b.existenzFalsch, 0);
    QCOMPARE(b.lageFalsch, 0);
    QVERIFY(e.groesstNichtStreifend <= 1);
    QVERIFY(e.gleich >= 0.9 * e.ereignisse);
}

// The years 1 to 9999: a line per year, and the span of years around today
// in which every event (grazing days aside) is at most one minute off.
void TstGenauigkeit::jahre()
{
    std::map<int, std::vector<Referenz>> jeJahr;
    for (const Referenz& r : Teil(gReferenz, "jahre")) jeJahr[DecodeDate(r.datum).jahr].push_back(r);
    std::map<int, bool> eineMinute;
    for (const auto& [jahr, zeilen] : jeJahr) {
        const Bilanz b = Vergleiche(zeilen, Modell::genau, 90.0);
        const std::vector<double> fehler = Sekundenfehler(zeilen, false);
        eineMinute[jahr] = b.groesstNichtStreifend <= 1 && b.existenzFalsch == 0;
        qInfo().noquote() << QStringLiteral("Jahr %1: %2 Ereignisse, gleiche Minute %3 %, größter Fehler %4 min; "
                                            "vor dem Runden Median %5 s, größter Fehler %6 s")
                                 .arg(jahr, 4)
                                 .arg(b.ereignisse)
                                 .arg(100.0 * b.gleich / b.ereignisse, 0, 'f', 1)
                                 .arg(b.groesstNichtStreifend)
                                 .arg(Anteil(fehler, 0.5), 0, 'f', 1)
                                 .arg(fehler.back(), 0, 'f', 1);
    }
    // From today outward, as far as every year holds.
    const std::vector<std::pair<int, bool>> jahre(eineMinute.begin(), eineMinute.end());
    const auto heute = std::lower_bound(jahre.begin(), jahre.end(), std::make_pair(2000, false));
    QVERIFY(heute != jahre.begin() && heute != jahre.end() && heute->second && std::prev(heute)->second);
    auto unten = heute;
    while (unten != jahre.begin() && std::prev(unten)->second) --unten;
    auto oben = heute;
    while (oben != jahre.end() && oben->second) ++oben;
    const int erstes = unten->first;
    const int letztes = std::prev(oben)->first;
    qInfo().noquote() << QStringLiteral("Höchstens eine Minute daneben von Jahr %1 bis Jahr %2").arg(erstes).arg(letztes);
    QCOMPARE(erstes, 1);
    QVERIFY(letztes >= 5000);
}

// Place-days around a change of the local clock (Tromsø, Nuuk, Troll,
// McMurdo, Apia): their events in universal time, which any clock reading
// is taken from.
void TstGenauigkeit::uhren()
{
    const std::vector<Referenz> uhren = Teil(gReferenz, "uhren");
    const Bilanz b = Vergleiche(uhren, Modell::genau, 90.0);
    qInfo().noquote() << QStringLiteral("Uhrwechsel, ") + b.Text("genau");
    QVERIFY(b.gleich >= 0.99 * b.ereignisse);
    QVERIFY(b.groesstNichtStreifend <= 1);
    QCOMPARE(b.existenzFalsch, 0);
    QCOMPARE(b.lageFalsch, 0);
}

QTEST_APPLESS_MAIN(TstGenauigkeit)
#include "tst_genauigkeit.moc"

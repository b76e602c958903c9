// Both solar models against the reference times in tests/data/sonne_referenz.csv
// (astronomy-engine 2.1.19, see sonne_referenz.js beside it): the clock texts
// a user sees, as whole minutes, against the reference time rounded to the
// minute. The precise model must give the same minute for at least 99 % of
// the events up to 60 degrees of latitude, be at most one minute off for
// 99.9 %, never more than two minutes off and never disagree on whether an
// event exists, except on days where the sun only grazes the altitude; and
// before rounding its times must be good to well under a second. The
// compact model's figures are printed for comparison.
#include "datum.h"
#include "kreis.h"
#include "lauf_genau.h"
#include "modell.h"
#include "zeittext.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

class TstGenauigkeit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void genau();
    void sekunden();
    void kompakt();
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
    bool streifend;
};

// The result of each reference event: which side, which altitude.
bool Zuordnung(const std::string& ereignis, const std::string& hoehe, Ergebnis& e, Hoehe& h)
{
    struct Eintrag {
        const char* hoehe;
        Hoehe welche;
        Ergebnis morgen;
        Ergebnis abend;
    };
    static const Eintrag kTafel[] = {
        {"6", Hoehe::Gold, Ergebnis::GoldMorgenEnde, Ergebnis::GoldAbendBeginn},
        {"-0.833", Hoehe::Sonne, Ergebnis::Aufgang, Ergebnis::Untergang},
        {"-4", Hoehe::GoldBlau, Ergebnis::GoldMorgenBeginn, Ergebnis::GoldAbendEnde},
        {"-6", Hoehe::Buergerlich, Ergebnis::DaemmerungBeginn, Ergebnis::DaemmerungEnde},
        {"-8", Hoehe::Blau, Ergebnis::BlauMorgenBeginn, Ergebnis::BlauAbendEnde},
        {"-12", Hoehe::Nautisch, Ergebnis::NautischBeginn, Ergebnis::NautischEnde},
        {"-18", Hoehe::Astronomisch, Ergebnis::AstroBeginn, Ergebnis::AstroEnde},
    };
    if (ereignis == "mittag") {
        e = Ergebnis::Mittag;
        h = Hoehe::Sonne;
        return true;
    }
    for (const Eintrag& t : kTafel)
        if (hoehe == t.hoehe) {
            e = ereignis == "morgen" ? t.morgen : t.abend;
            h = t.welche;
            return true;
        }
    return false;
}

std::vector<Referenz> LeseReferenz(QString& fehler)
{
    std::ifstream datei(TIVAR_TEST_DATA "/sonne_referenz.csv");
    std::vector<Referenz> zeilen;
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (zeile.empty() || zeile[0] == '#' || zeile.rfind("breite,", 0) == 0) continue;
        std::stringstream s(zeile);
        std::string f[8];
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
        r.streifend = !f[7].empty() && std::stod(f[7]) < kStreifend;
        zeilen.push_back(r);
    }
    return zeilen;
}

// Minutes of a clock text such as "5:34" or "-2:33" (two hours back, then 33 minutes on).
int Minuten(std::string_view text)
{
    const size_t doppelpunkt = text.find(':');
    return std::stoi(std::string(text.substr(0, doppelpunkt))) * 60 + std::stoi(std::string(text.substr(doppelpunkt + 1)));
}

struct Bilanz {
    int ereignisse = 0;      // both exist, |latitude| <= 60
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
        return QStringLiteral("%1: %2 Ereignisse bis 60°: gleiche Minute %3 %, höchstens 1 min daneben %4 %; "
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
            .arg(lageFalsch);
    }
};

Bilanz Vergleiche(const std::vector<Referenz>& referenz, Modell modell)
{
    Bilanz b;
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
        if (std::fabs(r.breite) <= 60.0) {
            ++b.ereignisse;
            b.gleich += ab == 0;
            b.hoechstensEine += ab <= 1;
        }
    }
    return b;
}

std::vector<Referenz> gReferenz;

}  // namespace

void TstGenauigkeit::initTestCase()
{
    QString fehler;
    gReferenz = LeseReferenz(fehler);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    // The table covers thousands of events, grazing days and missing ones.
    QVERIFY(gReferenz.size() > 10000);
    QVERIFY(std::any_of(gReferenz.begin(), gReferenz.end(), [](const Referenz& r) { return r.streifend; }));
    QVERIFY(std::any_of(gReferenz.begin(), gReferenz.end(), [](const Referenz& r) { return !r.vorhanden; }));
}

void TstGenauigkeit::genau()
{
    const Bilanz b = Vergleiche(gReferenz, Modell::genau);
    qInfo().noquote() << b.Text("genau");
    QVERIFY(b.gleich >= 0.99 * b.ereignisse);
    QVERIFY(b.hoechstensEine >= 0.999 * b.ereignisse);
    QVERIFY(b.groesstNichtStreifend <= 2);
    QCOMPARE(b.existenzFalsch, 0);
    QCOMPARE(b.lageFalsch, 0);
}

// Before rounding: the precise model's times against the reference's, in
// seconds. Same minutes need times good to well under a second; here the
// solver is asked directly, so that a worse sun cannot hide behind lucky
// rounding.
void TstGenauigkeit::sekunden()
{
    std::vector<double> fehler;
    for (const Referenz& r : gReferenz) {
        if (!r.vorhanden || r.streifend) continue;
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
    const auto anteil = [&](double p) { return fehler[static_cast<size_t>(p * (fehler.size() - 1))]; };
    qInfo().noquote() << QStringLiteral("genau vor dem Runden, %1 Ereignisse ohne streifende Tage: Median %2 s, "
                                        "99. Perzentil %3 s, größter Fehler %4 s")
                             .arg(fehler.size())
                             .arg(anteil(0.5), 0, 'f', 3)
                             .arg(anteil(0.99), 0, 'f', 3)
                             .arg(fehler.back(), 0, 'f', 3);
    QVERIFY(anteil(0.99) < 0.5);
    QVERIFY(fehler.back() < 2.0);
}

// Only printed: the compact model keeps its own constants, -0.8° for
// sunrise and sunset and times cut to the minute.
void TstGenauigkeit::kompakt()
{
    const Bilanz b = Vergleiche(gReferenz, Modell::kompakt);
    qInfo().noquote() << b.Text("kompakt");
    QVERIFY(b.ereignisse > 0);
}

QTEST_APPLESS_MAIN(TstGenauigkeit)
#include "tst_genauigkeit.moc"

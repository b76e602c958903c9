// The sun's position at a moment: altitude and azimuth against the reference
// positions in tests/data/sonnenstand_referenz.csv (astronomy-engine 2.1.19,
// see sonnenstand_referenz.js beside it), the refraction, the compass
// words, the shadow, the day's course at one-minute steps and the positions
// at the times of a day's result.
#include "datum.h"
#include "ereignis.h"
#include "modell.h"
#include "ortstag.h"
#include "sonnenstand.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class TstSonnenstand : public QObject {
    Q_OBJECT
private slots:
    void referenz();
    void refraktion();
    void himmelsrichtung_data();
    void himmelsrichtung();
    void schatten_data();
    void schatten();
    void pole_data();
    void pole();
    void tagesverlauf();
    void ergebnisse_data();
    void ergebnisse();
};

namespace {

// Above this altitude (degrees) positions must agree with the reference
// within kGenau degrees; lower down refraction is uncertain by more.
constexpr double kUeber = 10.0;
constexpr double kGenau = 0.01;

struct Position {
    double breite;
    double laenge;
    double ut;  // date value, UT
    Sonnenstand stand;
};

std::vector<Position> LeseReferenz()
{
    std::ifstream datei(TIVAR_TEST_DATA "/sonnenstand_referenz.csv");
    std::vector<Position> zeilen;
    std::string zeile;
    while (std::getline(datei, zeile)) {
        if (zeile.empty() || zeile[0] == '#' || zeile.rfind("breite,", 0) == 0) continue;
        std::stringstream s(zeile);
        std::string f[7];
        for (std::string& feld : f) std::getline(s, feld, ',');
        const double datum = EncodeDate(std::stoi(f[2].substr(0, 4)), std::stoi(f[2].substr(5, 2)), std::stoi(f[2].substr(8, 2)));
        zeilen.push_back({std::stod(f[0]), std::stod(f[1]), datum + std::stod(f[3]) / 86400.0,
                          {std::stod(f[4]), std::stod(f[5]), std::stod(f[6])}});
    }
    return zeilen;
}

// Degrees between two azimuths, 0 to 180.
double Winkelabstand(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

struct Abweichung {
    std::vector<double> werte;
    void Neu(double w) { werte.push_back(std::fabs(w)); }
    double Groesste() const { return werte.empty() ? 0.0 : *std::max_element(werte.begin(), werte.end()); }
    double Median() const
    {
        std::vector<double> w = werte;
        std::sort(w.begin(), w.end());
        return w.empty() ? 0.0 : w[w.size() / 2];
    }
    QString Text(const char* was) const
    {
        return QStringLiteral("%1: Median %2°, größte %3°").arg(was).arg(Median(), 0, 'f', 5).arg(Groesste(), 0, 'f', 5);
    }
};

}  // namespace

// Thousands of moments from 1900 to 2100, anywhere on Earth, the equator
// and both poles included. The azimuth is compared where the sun stands
// lower than 89 degrees: right under the zenith it turns faster than any
// reference can time it.
void TstSonnenstand::referenz()
{
    const std::vector<Position> referenz = LeseReferenz();
    QVERIFY(referenz.size() >= 2000);
    QVERIFY(std::any_of(referenz.begin(), referenz.end(), [](const Position& p) { return p.breite == 90.0; }));
    QVERIFY(std::any_of(referenz.begin(), referenz.end(), [](const Position& p) { return p.breite == -90.0; }));
    QVERIFY(std::any_of(referenz.begin(), referenz.end(), [](const Position& p) { return p.breite == 0.0; }));
    Abweichung geometrisch, refraktiert, azimut, unten;
    for (const Position& p : referenz) {
        const Sonnenstand s = SonnenstandAm(Rechenort(p.breite, p.laenge), p.ut);
        if (p.stand.hoeheGeometrisch <= kUeber) {
            unten.Neu(s.hoeheGeometrisch - p.stand.hoeheGeometrisch);
            continue;
        }
        geometrisch.Neu(s.hoeheGeometrisch - p.stand.hoeheGeometrisch);
        refraktiert.Neu(s.hoehe - p.stand.hoehe);
        if (p.stand.hoeheGeometrisch < 89.0) azimut.Neu(Winkelabstand(s.azimut, p.stand.azimut));
    }
    qInfo().noquote() << QStringLiteral("%1 Zeitpunkte über %2°; ").arg(geometrisch.werte.size()).arg(kUeber)
                      << geometrisch.Text("Höhe geometrisch") << "; " << refraktiert.Text("Höhe mit Refraktion") << "; "
                      << azimut.Text("Azimut");
    qInfo().noquote() << QStringLiteral("%1 Zeitpunkte bis %2°, ").arg(unten.werte.size()).arg(kUeber)
                      << unten.Text("Höhe geometrisch");
    QVERIFY(geometrisch.werte.size() > 500);
    QVERIFY(geometrisch.Groesste() < kGenau);
    QVERIFY(refraktiert.Groesste() < kGenau);
    QVERIFY(azimut.Groesste() < kGenau);
    QVERIFY(unten.Groesste() < kGenau);
}

// The standard altitude of sunrise, -0.833 degrees for the centre, puts
// the upper rim (16' above it) on the horizon: the refraction there is the
// 34' the standard assumes. From -1 degree up it falls with the altitude
// and vanishes at the zenith; from there down it shrinks to nothing at the
// nadir, without a jump.
void TstSonnenstand::refraktion()
{
    QVERIFY(std::fabs(Refraktion(-0.833 + 16.0 / 60.0) - 34.0 / 60.0) < 0.01);
    QVERIFY(std::fabs(Refraktion(90.0)) < 1e-4);
    QCOMPARE(Refraktion(-90.0), 0.0);
    QVERIFY(std::fabs(Refraktion(-1.0 - 1e-9) - Refraktion(-1.0)) < 1e-9);
    for (double h = -1.0; h < 90.0; h += 0.5) QVERIFY2(Refraktion(h) > Refraktion(h + 0.5), qPrintable(QString::number(h)));
    for (double h = -90.0; h < -1.0; h += 0.5) QVERIFY2(Refraktion(h) < Refraktion(h + 0.5), qPrintable(QString::number(h)));
}

void TstSonnenstand::himmelsrichtung_data()
{
    QTest::addColumn<double>("azimut");
    QTest::addColumn<QString>("wort");
    QTest::newRow("Nord") << 0.0 << "N";
    QTest::newRow("knapp unter Nordnordost") << 11.24 << "N";
    QTest::newRow("Nordnordost") << 11.26 << "NNO";
    QTest::newRow("Ost") << 90.0 << "O";
    QTest::newRow("Ostsuedost") << 112.5 << "OSO";
    QTest::newRow("Sued") << 180.0 << "S";
    QTest::newRow("Suedsuedwest") << 202.5 << "SSW";
    QTest::newRow("Suedwest") << 214.0 << "SW";
    QTest::newRow("West") << 270.0 << "W";
    QTest::newRow("Nordnordwest") << 348.74 << "NNW";
    QTest::newRow("wieder Nord") << 359.9 << "N";
    QTest::newRow("negativ") << -45.0 << "NW";
    QTest::newRow("mehr als ein Kreis") << 765.0 << "NO";
    QTest::newRow("NaN") << std::nan("") << "";
}

void TstSonnenstand::himmelsrichtung()
{
    QFETCH(double, azimut);
    QFETCH(QString, wort);
    QCOMPARE(QString::fromUtf8(Himmelsrichtung(azimut)), wort);
}

void TstSonnenstand::schatten_data()
{
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<double>("laenge");
    QTest::newRow("45 Grad") << 45.0 << 1.0;
    QTest::newRow("30 Grad") << 30.0 << std::sqrt(3.0);
    QTest::newRow("Zenit") << 90.0 << 0.0;
    QTest::newRow("Horizont") << 0.0 << HUGE_VAL;
    QTest::newRow("Nacht") << -12.0 << HUGE_VAL;
}

void TstSonnenstand::schatten()
{
    QFETCH(double, hoehe);
    QFETCH(double, laenge);
    const double ist = Schattenlaenge(Sonnenstand{hoehe, hoehe, 0.0});
    if (std::isinf(laenge))
        QVERIFY(std::isinf(ist));
    else
        QVERIFY2(std::fabs(ist - laenge) < 1e-12, qPrintable(QString::number(ist)));
}

// At a pole the altitude hardly changes in a day, and the azimuth turns
// with the hour angle at the given longitude: at its transit due south at
// the north pole and due north at the south pole (along that meridian),
// due west six hours later at both.
void TstSonnenstand::pole_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::newRow("Nordpol Greenwich") << 90.0 << 0.0;
    QTest::newRow("Nordpol Sydney") << 90.0 << 151.214;
    QTest::newRow("Suedpol Sydney") << -90.0 << 151.214;
}

void TstSonnenstand::pole()
{
    QFETCH(double, breite);
    QFETCH(double, laenge);
    const Rechenort ort(breite, laenge);
    Tagesergebnis tag;
    QVERIFY(BerechneTag(Modell::genau, ort, EncodeDate(2025, 6, 21), 0, Umfang::Alle, tag));
    const double mittag = EncodeDate(2025, 6, 21) + tag.Wert(Ergebnis::Mittag) / 24.0;
    const Sonnenstand s = SonnenstandAm(ort, mittag);
    const Sonnenstand spaeter = SonnenstandAm(ort, mittag + 0.25);
    // Noon is rounded to the minute: a quarter of a degree of hour angle.
    const double sueden = breite > 0 ? 180.0 : 0.0;
    QVERIFY2(Winkelabstand(s.azimut, sueden) < 0.3, qPrintable(QString::number(s.azimut)));
    QVERIFY2(Winkelabstand(spaeter.azimut, 270.0) < 0.3, qPrintable(QString::number(spaeter.azimut)));
    QVERIFY(std::fabs(spaeter.hoeheGeometrisch - s.hoeheGeometrisch) < 0.01);
    QVERIFY(std::fabs(s.hoeheGeometrisch - (breite > 0 ? 23.44 : -23.44)) < 0.05);
}

// The day's course: 0:00 to 24:00 of the clock at one-minute steps, the
// same positions as asked one by one, highest about noon.
void TstSonnenstand::tagesverlauf()
{
    const Rechenort bern(46.95, 7.45);
    const double datum = EncodeDate(2024, 6, 21);
    std::vector<Sonnenstand> tag;
    Tagesverlauf(bern, datum, 120, 1, tag);
    QCOMPARE(tag.size(), size_t(1441));
    double groesste = 0;
    for (size_t i = 0; i < tag.size(); i += 7) {
        const Sonnenstand einzeln = SonnenstandAm(bern, datum + (static_cast<double>(i) - 120.0) / 1440.0);
        groesste = std::max({groesste, std::fabs(einzeln.hoehe - tag[i].hoehe), Winkelabstand(einzeln.azimut, tag[i].azimut)});
    }
    QVERIFY2(groesste < 1e-5, qPrintable(QString::number(groesste)));
    const auto hoechste = std::max_element(tag.begin(), tag.end(), [](const Sonnenstand& a, const Sonnenstand& b) {
        return a.hoehe < b.hoehe;
    });
    // Noon in Bern on 21 June 2024 at UTC+2: 13:32.
    QCOMPARE(static_cast<int>(hoechste - tag.begin()), 13 * 60 + 32);
    QVERIFY(std::fabs(hoechste->azimut - 180.0) < 0.5);
    std::vector<Sonnenstand> stunden;
    Tagesverlauf(bern, datum, 120, 60, stunden);
    QCOMPARE(stunden.size(), size_t(25));
    QCOMPARE(stunden[13].azimut, tag[13 * 60].azimut);
}

// The positions at the times of a day's result, from either model: each
// event of the precise model lies at the altitude it is defined by, to the
// half minute its time is rounded to; morning events lie east of the
// meridian, evening ones west; noon is highest and on the meridian (north
// of the sun's declination due south, else due north); durations and
// missing times have none. Kiritimati with the plain zone 14 has its times
// past midnight (30:22).
void TstSonnenstand::ergebnisse_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<int>("versatz");
    QTest::addColumn<Modell>("modell");
    QTest::newRow("Bern genau") << 46.95 << 7.45 << 120 << Modell::genau;
    QTest::newRow("Bern kompakt") << 46.95 << 7.45 << 120 << Modell::kompakt;
    QTest::newRow("Kiritimati Zone 14") << 1.87 << -157.4 << 14 * 60 << Modell::genau;
    QTest::newRow("70 Nord, Mitternachtssonne") << 70.0 << 20.0 << 60 << Modell::genau;
}

void TstSonnenstand::ergebnisse()
{
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(int, versatz);
    QFETCH(Modell, modell);
    const Rechenort ort(breite, laenge);
    const double datum = EncodeDate(2025, 6, 21);
    Tagesergebnis tag;
    QVERIFY(BerechneTagAm(Ort{ort, Uhr::Fest(versatz)}, datum, modell, Umfang::Alle, tag));
    std::array<Sonnenstand, ErgebnisAnzahlErweitert> staende;
    StaendeDerErgebnisse(ort, tag, staende);
    const Sonnenstand& mittag = staende[static_cast<size_t>(Ergebnis::Mittag)];
    QVERIFY2(Winkelabstand(mittag.azimut, breite > 23.44 ? 180.0 : 0.0) < 1.0, qPrintable(QString::number(mittag.azimut)));
    int gesehen = 0;
    for (int i = 0; i < ErgebnisAnzahlErweitert; ++i) {
        const Ergebnis e = ErgebnisNr(i);
        const Sonnenstand& s = staende[static_cast<size_t>(i)];
        const QString name = QString::fromUtf8(ErgebnisName(e));
        if (!IstZeitpunkt(e) || std::isnan(tag.Wert(e))) {
            QVERIFY2(std::isnan(s.hoehe) && std::isnan(s.hoeheGeometrisch) && std::isnan(s.azimut), qPrintable(name));
            continue;
        }
        ++gesehen;
        QVERIFY2(s.hoeheGeometrisch <= mittag.hoeheGeometrisch + 1e-9, qPrintable(name));
        if (e == Ergebnis::Mittag) continue;
        if (modell == Modell::genau) {
            const double soll = HoehenangabeVon(ErgebnisHoehe(tag, e)).genauGrad;
            QVERIFY2(std::fabs(s.hoeheGeometrisch - soll) < 0.15, qPrintable(name + ": " + QString::number(s.hoeheGeometrisch)));
        }
        const bool morgens = tag.Wert(e) < tag.Wert(Ergebnis::Mittag);
        QVERIFY2(morgens ? s.azimut < 180.0 : s.azimut > 180.0, qPrintable(name + ": " + QString::number(s.azimut)));
    }
    QVERIFY(gesehen >= 3);
}

QTEST_APPLESS_MAIN(TstSonnenstand)
#include "tst_sonnenstand.moc"

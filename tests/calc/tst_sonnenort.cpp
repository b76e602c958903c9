// The building blocks of the precise model against published values:
// sidereal time and the sun's apparent place from the worked examples of
// Meeus, Astronomical Algorithms (2nd ed.), Delta T against observed values,
// the day's interpolated course against the exact place, and the events of
// one day where the sun's path is simple enough to know them without an
// ephemeris.
#include "kreis.h"
#include "lauf_genau.h"
#include "sonnenort.h"

#include <QtTest>

#include <cmath>

class TstSonnenort : public QObject {
    Q_OBJECT
private slots:
    void sternzeit_data();
    void sternzeit();
    void deltaT_data();
    void deltaT();
    void deltaTStetig();
    void ort();
    void lauf_data();
    void lauf();
    void pole_data();
    void pole();
    void reihenfolge_data();
    void reihenfolge();
    void vomNachbarn();
};

namespace {

constexpr double kJD2000 = 2451545.0;

// Radians as arc seconds, reduced into (-648000, 648000].
double Bogensekunden(double r) { return std::remainder(r, kPi2) / kRad * 3600.0; }

const double kHoehen[] = {6, -0.833, -4, -6, -8, -12, -18};

}  // namespace

void TstSonnenort::sternzeit_data()
{
    QTest::addColumn<double>("jd");
    QTest::addColumn<double>("sekunden");  // sidereal time, seconds of the sidereal day
    // Meeus examples 12.a and 12.b: 1987 April 10, 0:00 and 19:21 UT.
    QTest::newRow("12.a") << 2446895.5 << 13 * 3600 + 10 * 60 + 46.3668;
    QTest::newRow("12.b") << 2446896.30625 << 8 * 3600 + 34 * 60 + 57.0896;
}

void TstSonnenort::sternzeit()
{
    QFETCH(double, jd);
    QFETCH(double, sekunden);
    const double ist = MittlereSternzeit(jd - kJD2000) / kPi2 * 86400.0;
    QVERIFY2(std::fabs(ist - sekunden) < 1e-3, qPrintable(QString::number(ist, 'f', 4)));
}

void TstSonnenort::deltaT_data()
{
    QTest::addColumn<double>("jahr");
    QTest::addColumn<double>("sekunden");
    // Observed TT - UT at the beginning of the year (IERS, Astronomical Almanac).
    QTest::newRow("1910") << 1910.0 << 10.38;
    QTest::newRow("1930") << 1930.0 << 24.02;
    QTest::newRow("1970") << 1970.0 << 40.18;
    QTest::newRow("1990") << 1990.0 << 56.86;
    QTest::newRow("2010") << 2010.0 << 66.07;
}

void TstSonnenort::deltaT()
{
    QFETCH(double, jahr);
    QFETCH(double, sekunden);
    QVERIFY2(std::fabs(DeltaT(jahr) - sekunden) < 1.0, qPrintable(QString::number(DeltaT(jahr))));
}

// The pieces of the polynomial meet where they change; a wrong coefficient
// shows as a jump.
void TstSonnenort::deltaTStetig()
{
    for (const double grenze : {1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0, 2150.0}) {
        const double sprung = DeltaT(grenze) - DeltaT(grenze - 1e-9);
        QVERIFY2(std::fabs(sprung) < 0.5, qPrintable(QStringLiteral("%1: %2 s").arg(grenze).arg(sprung)));
    }
}

// Meeus example 25.b, 1992 October 13.0 TD, from the whole of VSOP87:
// alpha 13h 13m 30.749s, delta -7 deg 47' 01.74", R 0.99760775. The
// truncated series, the ecliptic latitude included (0.72" there), come
// within 0.1".
void TstSonnenort::ort()
{
    const SonnenOrt o = ScheinbarerOrt(2448908.5 - kJD2000);
    const double alpha = (13 * 3600 + 13 * 60 + 30.749) * 15.0 / 3600.0 * kRad;
    const double delta = -(7 * 3600 + 47 * 60 + 1.74) / 3600.0 * kRad;
    const double dAlpha = Bogensekunden(o.rektaszension - alpha);
    const double dDelta = Bogensekunden(o.deklination - delta);
    QVERIFY2(std::fabs(dAlpha) < 0.1 && std::fabs(dDelta) < 0.1, qPrintable(QStringLiteral("%1\" %2\"").arg(dAlpha).arg(dDelta)));
    QVERIFY(std::fabs(o.abstand - 0.99760775) < 1e-4);
}

// The course of a day follows the exact place to 0.1" (0.007 s of time)
// three quarters of a day either side of its middle time, farther than any
// event lies from it; its sidereal time, which keeps the nutation of the
// middle time, to 0.2".
void TstSonnenort::lauf_data()
{
    QTest::addColumn<double>("ut");
    QTest::newRow("Perihel 2025") << 9133.0;
    QTest::newRow("Tagundnachtgleiche 2031") << 11402.0;
    QTest::newRow("Sonnenwende 1990") << -3480.3;
    QTest::newRow("Aphel 2060") << 22103.7;
}

void TstSonnenort::lauf()
{
    QFETCH(double, ut);
    const Sonnenlauf lauf(ut);
    for (double x = -0.75; x <= 0.75; x += 0.125) {
        const double tt = ut + x + DeltaT(2000.0 + (ut + x) / 365.25) / 86400.0;
        const SonnenOrt o = ScheinbarerOrt(tt);
        const double dAlpha = Bogensekunden(lauf.Rektaszension(x) - o.rektaszension);
        const double dDelta = Bogensekunden(std::atan2(lauf.SinDeklination(x), lauf.CosDeklination(x)) - o.deklination);
        QVERIFY2(std::fabs(dAlpha) < 0.1 && std::fabs(dDelta) < 0.1,
                 qPrintable(QStringLiteral("x %1: %2\" %3\"").arg(x).arg(dAlpha).arg(dDelta)));
        const double sterne = MittlereSternzeit(ut + x) + o.nutation * std::cos(o.schiefe);
        QVERIFY(std::fabs(Bogensekunden(lauf.Sternzeit(x) - sterne)) < 0.2);
    }
}

// At a pole the sun's altitude is its declination all day: every altitude
// below it is passed never and stays above, every one above it stays below.
void TstSonnenort::pole_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("ut");
    QTest::newRow("Nordpol Juni") << 90.0 << 9303.5;
    QTest::newRow("Nordpol Dezember") << 90.0 << 9486.5;
    QTest::newRow("Suedpol Juni") << -90.0 << 9303.5;
}

void TstSonnenort::pole()
{
    QFETCH(double, breite);
    QFETCH(double, ut);
    const GenauerTag tag(std::sin(breite * kRad), std::cos(breite * kRad), 0.0, ut);
    const double hoehe = (breite > 0 ? 1 : -1) * ScheinbarerOrt(ut + 0.5).deklination / kRad;
    for (const double h : kHoehen) {
        const Durchgang d = tag.Hoehe(GenauerTag::ZielSinus(h));
        QVERIFY(std::isnan(d.morgen) && std::isnan(d.abend));
        const Lage erwartet = h < hoehe ? Lage::immer_darueber : Lage::immer_darunter;
        QCOMPARE(d.lageMorgen, erwartet);
        QCOMPARE(d.lageAbend, erwartet);
    }
}

// Wherever the sun crosses: the morning crossings come in the order of their
// altitudes before the transit, the evening ones mirrored after it, and the
// morning and evening of an altitude lie nearly symmetric about the transit.
void TstSonnenort::reihenfolge_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<double>("ut");
    QTest::newRow("Aequator") << 0.0 << -78.5 << 9200.5;
    QTest::newRow("Bern Winter") << 46.95 << 7.45 << 9130.5;
    QTest::newRow("Kapstadt Juni") << -33.9 << 18.4 << 9303.5;
    QTest::newRow("Datumsgrenze") << 15.0 << 179.9 << 9400.5;
    QTest::newRow("Datumsgrenze West") << -15.0 << -179.9 << 9400.5;
}

void TstSonnenort::reihenfolge()
{
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(double, ut);
    const GenauerTag tag(std::sin(breite * kRad), std::cos(breite * kRad), laenge, ut);
    // The transit falls near 12:00 local mean time, give or take the
    // equation of time (at most 17 minutes).
    QVERIFY(std::fabs(tag.SeitMitternacht(tag.Mittag()) - (0.5 - laenge / 360.0)) < 17.0 / 1440.0);
    double morgen = tag.Mittag();
    double abend = tag.Mittag();
    for (const double h : kHoehen) {
        const Durchgang d = tag.Hoehe(GenauerTag::ZielSinus(h));
        QCOMPARE(d.lageMorgen, Lage::normal);
        QCOMPARE(d.lageAbend, Lage::normal);
        QVERIFY(d.morgen < morgen && d.abend > abend);
        QVERIFY(std::fabs((tag.Mittag() - d.morgen) - (d.abend - tag.Mittag())) < 5.0 / 1440.0);
        morgen = d.morgen;
        abend = d.abend;
    }
}

// A search that starts at the crossing of the altitude before ends where
// one from the transit ends, to 0.01 s, wherever the sun crosses both.
void TstSonnenort::vomNachbarn()
{
    double groesste = 0;
    for (double breite = -66.0; breite <= 66.0; breite += 3.3)
        for (double ut = 9131.5; ut < 9131.5 + 365; ut += 7) {
            const GenauerTag tag(std::sin(breite * kRad), std::cos(breite * kRad), breite * 2.7, ut);
            Durchgang nachbar = tag.Hoehe(GenauerTag::ZielSinus(kHoehen[0]));
            for (size_t i = 1; i < std::size(kHoehen); ++i) {
                const double ziel = GenauerTag::ZielSinus(kHoehen[i]);
                const Durchgang allein = tag.Hoehe(ziel);
                const Durchgang gekettet = tag.Hoehe(ziel, &nachbar);
                QCOMPARE(std::isnan(gekettet.morgen), std::isnan(allein.morgen));
                QCOMPARE(std::isnan(gekettet.abend), std::isnan(allein.abend));
                if (!std::isnan(allein.morgen)) groesste = std::max(groesste, std::fabs(gekettet.morgen - allein.morgen));
                if (!std::isnan(allein.abend)) groesste = std::max(groesste, std::fabs(gekettet.abend - allein.abend));
                nachbar = gekettet;
            }
        }
    QVERIFY2(groesste * 86400.0 < 0.01, qPrintable(QString::number(groesste * 86400.0)));
}

QTEST_APPLESS_MAIN(TstSonnenort)
#include "tst_sonnenort.moc"

// The day value of the compact model: the further events (noon, nautical
// twilight, golden and blue hour), their reasons when missing, the
// exception-free road with its clock texts, and that the road gives the very
// bits of the model as it has always been computed.
#include "datum.h"
#include "fehler.h"
#include "modell.h"
#include "modell_kompakt.h"
#include "rechne_tivar.h"
#include "zeittext.h"

#include <QtTest>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kGrad = 3.14159265358979323846 / 180.0;

Tagesergebnis Kompakt(double breite, double laenge, double datum, int versatzMinuten, Umfang umfang = Umfang::Alle)
{
    Tagesergebnis tag;
    if (!BerechneKompakt(Rechenort(breite, laenge), datum, versatzMinuten, umfang, tag)) qFatal("Tag nicht berechnet");
    return tag;
}

// The model written down once more as its description gives it, one step
// after the other, with the zone in whole hours: the nine results.
std::array<double, ErgebnisAnzahl> Beschrieben(double breiteGrad, double laenge, double datum, int zone)
{
    const double pi = 3.14159265358979323846, pi2 = 6.28318530717958647692, rad = pi / 180.0;
    const double breite = rad * breiteGrad;
    const auto umlauf = [&](double x) {
        const int k = static_cast<int>(x / pi2);
        x = x - pi2 * k;
        return x < 0 ? x + pi2 : x;
    };
    const int tage = static_cast<int>(datum - 36526.0);
    const double t = tage / 36525.0;
    const double m = umlauf(pi2 * (0.993133 + 99.997361 * t));
    const double l =
        umlauf(pi2 * (0.7859453 + m / pi2 + (6893.0 * std::sin(m) + 72.0 * std::sin(2.0 * m) + 6191.2 * t) / 1296000.0));
    const double eps = (23.43929111 + (-46.815 * t - 0.00059 * t * t + 0.001813 * t * t * t) / 3600.0) * pi2 / 360.0;
    const double dekl = std::asin(std::sin(eps) * std::sin(l));
    double ra = std::atan(std::cos(eps) * std::tan(l));
    if (ra < 0) ra = ra + pi;
    if (l > pi) ra = ra + pi;
    const double rekt = ra * 24.0 / pi2;
    const double a = 18.71506921 + 2400.0513369 * t + (0.000025862 - 1.72e-9 * t) * t * t;
    const double rektMittel = umlauf(a * pi2 / 24.0) * 24.0 / pi2;
    const auto bogen = [&](double h) {
        const double p = std::cos(breite) * std::cos(dekl);
        if (p == 0.0) return 0.0;
        const double arg = (std::sin(rad * h) - std::sin(breite) * std::sin(dekl)) / p;
        return arg < -1.0 || arg > 1.0 ? kNaN : 12.0 * std::acos(arg) / pi;
    };
    double d = rektMittel - rekt;
    if (d < -12.0) d = d + 24.0;
    if (d > 12.0) d = d - 24.0;
    const double zg = d * 1.0027379;
    const double z = zone;
    const double zd = bogen(-0.8), zd6 = bogen(-6.0), zd18 = bogen(-18.0);
    const double auf = 12.0 - zd - zg - laenge / 15.0 + z, unter = 12.0 + zd - zg - laenge / 15.0 + z;
    const double dBeginn = 12.0 - zd6 - zg - laenge / 15.0 + z, dEnde = 12.0 + zd6 - zg - laenge / 15.0 + z;
    return {auf,           unter,         unter - auf,
            dBeginn,       dEnde,         auf - dBeginn,
            dEnde - unter, 12.0 - zd18 - zg - laenge / 15.0 + z, 12.0 + zd18 - zg - laenge / 15.0 + z};
}

// The clock text as its description gives it, with the standard library's
// number texts. The minutes lie in 0 to 59 for every finite value, also where
// x - H rounds up to a whole hour (a negative value a hair below zero).
QString Beschrieben(double x)
{
    const double h = std::floor(x);
    if (!(h >= INT_MIN && h <= INT_MAX)) return QStringLiteral("-");
    const int m = std::min(59, static_cast<int>(std::floor((x - h) * 60.0)));
    return QString::fromStdString(std::to_string(static_cast<int>(h)) + ":" + (m <= 9 ? "0" : "") + std::to_string(m));
}

QString Text(const Uhrtext& t)
{
    return t.Vorhanden() ? QString::fromLatin1(t.Text().data(), static_cast<int>(t.Text().size())) : QStringLiteral("-");
}

QString Text(double stunden)
{
    Uhrtext t;
    const bool da = SchreibeZeitText(stunden, t);
    return da == t.Vorhanden() ? Text(t) : QStringLiteral("?");
}

bool Fehlt(const Tagesergebnis& t, Ergebnis e) { return std::isnan(t.Wert(e)); }

}  // namespace

class TstTagesergebnis : public QObject {
    Q_OBJECT
private slots:
    void weitereEreignisse_data();
    void weitereEreignisse();
    void fehlendeEreignisse_data();
    void fehlendeEreignisse();
    void wieBeschrieben();
    void versatzInMinuten();
    void nurNeun();
    void ohneAusnahmen();
    void texteWieZeitText();
};

// Noon, nautical twilight and the golden and blue hours at mid-latitudes on
// an equinox and both solstices. Noon is checked against the published
// meridian passage (the compact model runs about a minute early); the new
// crossings against the model's own geometry: sunrise and civil twilight fix
// sin(lat)·sin(decl) and cos(lat)·cos(decl) of that day, and from these the
// half day arc of every other altitude follows.
void TstTagesergebnis::weitereEreignisse_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<int>("zone");
    QTest::addColumn<double>("datum");
    QTest::addColumn<double>("mittag");  // published meridian passage, clock hours

    // Meridian passage = 12 h - longitude/15 - equation of time + zone; the
    // equation of time (sundial minus clock) is about -7.5 min on 20 March,
    // -1.7 min on 21 June and +1.9 min on 21 December.
    const auto durchgang = [](double laenge, double zeitgleichungMin, int zone) {
        return 12.0 - laenge / 15.0 - zeitgleichungMin / 60.0 + zone;
    };
    QTest::newRow("Bern Tagundnachtgleiche") << 46.95 << 7.45 << 1 << EncodeDate(2000, 3, 20) << durchgang(7.45, -7.5, 1);
    QTest::newRow("Bern Sommersonnenwende") << 46.95 << 7.45 << 2 << EncodeDate(2000, 6, 21) << durchgang(7.45, -1.7, 2);
    QTest::newRow("Bern Wintersonnenwende") << 46.95 << 7.45 << 1 << EncodeDate(2000, 12, 21) << durchgang(7.45, 1.9, 1);
    QTest::newRow("Sydney Wintersonnenwende") << -34.0 << 151.0 << 10 << EncodeDate(2000, 6, 21)
                                              << durchgang(151.0, -1.7, 10);
}

void TstTagesergebnis::weitereEreignisse()
{
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(int, zone);
    QFETCH(double, datum);
    QFETCH(double, mittag);
    const Tagesergebnis t = Kompakt(breite, laenge, datum, zone * 60);
    for (int h = 0; h < HoeheAnzahlErweitert; ++h) QCOMPARE(t.GetLage(HoeheNr(h)), Lage::normal);

    const double noon = t.Wert(Ergebnis::Mittag);
    QVERIFY2(std::fabs(noon - mittag) < 2.0 / 60, qPrintable(QString::number(noon)));
    QVERIFY(std::fabs(noon - (t.Wert(Ergebnis::Aufgang) + t.Wert(Ergebnis::Untergang)) / 2) < 1e-9);

    const double bogen0 = (t.Wert(Ergebnis::Untergang) - t.Wert(Ergebnis::Aufgang)) / 2;
    const double bogen6 = (t.Wert(Ergebnis::DaemmerungEnde) - t.Wert(Ergebnis::DaemmerungBeginn)) / 2;
    const auto cosStunden = [](double stunden) { return std::cos(stunden * 15.0 * kGrad); };
    const double cc = (std::sin(-0.8 * kGrad) - std::sin(-6.0 * kGrad)) / (cosStunden(bogen0) - cosStunden(bogen6));
    const double ss = std::sin(-0.8 * kGrad) - cc * cosStunden(bogen0);
    const auto bogen = [&](double hoehe) { return std::acos((std::sin(hoehe * kGrad) - ss) / cc) / (15.0 * kGrad); };

    const struct {
        Ergebnis e;
        double hoehe;
        int seite;  // -1 morning, +1 evening
    } faelle[] = {
        {Ergebnis::NautischBeginn, -12, -1},  {Ergebnis::NautischEnde, -12, 1},
        {Ergebnis::GoldMorgenBeginn, -4, -1}, {Ergebnis::GoldMorgenEnde, 6, -1},
        {Ergebnis::GoldAbendBeginn, 6, 1},    {Ergebnis::GoldAbendEnde, -4, 1},
        {Ergebnis::BlauMorgenBeginn, -8, -1}, {Ergebnis::BlauMorgenEnde, -4, -1},
        {Ergebnis::BlauAbendBeginn, -4, 1},   {Ergebnis::BlauAbendEnde, -8, 1},
    };
    for (const auto& f : faelle) {
        const double erwartet = noon + f.seite * bogen(f.hoehe);
        QVERIFY2(std::fabs(t.Wert(f.e) - erwartet) < 1e-6,
                 qPrintable(QStringLiteral("%1: %2 statt %3").arg(ErgebnisName(f.e)).arg(t.Wert(f.e)).arg(erwartet)));
    }
    // Blue hour runs into golden hour in the morning and out of it at night.
    QCOMPARE(t.Wert(Ergebnis::BlauMorgenEnde), t.Wert(Ergebnis::GoldMorgenBeginn));
    QCOMPARE(t.Wert(Ergebnis::BlauAbendBeginn), t.Wert(Ergebnis::GoldAbendEnde));
    QVERIFY(t.Wert(Ergebnis::AstroBeginn) < t.Wert(Ergebnis::NautischBeginn));
    QVERIFY(t.Wert(Ergebnis::NautischBeginn) < t.Wert(Ergebnis::DaemmerungBeginn));
}

// Where the sun misses one of the new altitudes, exactly its times are NaN,
// and the reason names it.
void TstTagesergebnis::fehlendeEreignisse_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("datum");
    QTest::addColumn<QString>("lagen");  // nautisch, gold, gold_blau, blau
    QTest::addColumn<QString>("fehlend");  // names of the missing new events
    QTest::addColumn<QString>("grund");    // the reason of the first missing one

    const double juni = EncodeDate(2000, 6, 21);
    const double dezember = EncodeDate(2000, 12, 21);
    QTest::newRow("60 Nord im Juni") << 60.0 << juni << "immer_darueber normal normal immer_darueber"
                                     << "Nautischer Dämmerungsbeginn,Nautisches Dämmerungsende,"
                                        "Blaue Stunde morgens von,Blaue Stunde abends bis"
                                     << "Keine nautische Nacht: Die Sonne sinkt an diesem Tag nicht 12° unter den Horizont.";
    QTest::newRow("70 Nord im Dezember") << 70.0 << dezember << "normal immer_darunter normal normal"
                                         << "Goldene Stunde morgens bis,Goldene Stunde abends von"
                                         << "Tiefe Sonne: Die Sonne steigt an diesem Tag nicht 6° über den Horizont.";
    QTest::newRow("80 Nord im Juni") << 80.0 << juni << "immer_darueber immer_darueber immer_darueber immer_darueber"
                                     << "Nautischer Dämmerungsbeginn,Nautisches Dämmerungsende,"
                                        "Goldene Stunde morgens von,Goldene Stunde morgens bis,"
                                        "Goldene Stunde abends von,Goldene Stunde abends bis,"
                                        "Blaue Stunde morgens von,Blaue Stunde morgens bis,"
                                        "Blaue Stunde abends von,Blaue Stunde abends bis"
                                     << "Keine nautische Nacht: Die Sonne sinkt an diesem Tag nicht 12° unter den Horizont.";
    QTest::newRow("85 Nord im Dezember") << 85.0 << dezember << "immer_darunter immer_darunter immer_darunter immer_darunter"
                                         << "Nautischer Dämmerungsbeginn,Nautisches Dämmerungsende,"
                                            "Goldene Stunde morgens von,Goldene Stunde morgens bis,"
                                            "Goldene Stunde abends von,Goldene Stunde abends bis,"
                                            "Blaue Stunde morgens von,Blaue Stunde morgens bis,"
                                            "Blaue Stunde abends von,Blaue Stunde abends bis"
                                         << "Keine nautische Dämmerung: Die Sonne steigt an diesem Tag nicht bis 12° "
                                            "unter den Horizont.";
}

void TstTagesergebnis::fehlendeEreignisse()
{
    QFETCH(double, breite);
    QFETCH(double, datum);
    QFETCH(QString, lagen);
    QFETCH(QString, fehlend);
    QFETCH(QString, grund);
    const Tagesergebnis t = Kompakt(breite, 15.0, datum, 60);

    QStringList woerter;
    for (int h = HoeheAnzahl; h < HoeheAnzahlErweitert; ++h) woerter << LageWort(t.GetLage(HoeheNr(h)));
    QCOMPARE(woerter.join(' '), lagen);
    QStringList ohne;
    QString ersterGrund;
    for (int i = ErgebnisAnzahl; i < ErgebnisAnzahlErweitert; ++i) {
        const Ergebnis e = ErgebnisNr(i);
        const QString warum = QString::fromUtf8(ErgebnisGrund(t, e));
        QCOMPARE(warum.isEmpty(), !Fehlt(t, e));
        if (!Fehlt(t, e)) continue;
        ohne << QString::fromUtf8(ErgebnisName(e));
        if (ersterGrund.isEmpty()) ersterGrund = warum;
    }
    QCOMPARE(ohne.join(','), fehlend);
    QCOMPARE(ersterGrund, grund);
    QVERIFY(!Fehlt(t, Ergebnis::Mittag));
}

// Over places, dates and zones the day value holds the very bits of the
// model's description, so that no clock text moves by a minute.
void TstTagesergebnis::wieBeschrieben()
{
    int verglichen = 0;
    for (double breite = -65.0; breite <= 65.0; breite += 6.5)
        for (double laenge : {-122.4, -3.7, 0.0, 7.45, 151.0})
            for (int zone : {-12, -3, 0, 1, 2, 14})
                for (double datum = EncodeDate(1999, 11, 3) + 0.4; datum < EncodeDate(2031, 1, 1); datum += 97.0) {
                    const auto erwartet = Beschrieben(breite, laenge, datum, zone);
                    const Tagesergebnis t = Kompakt(breite, laenge, datum, zone * 60);
                    if (std::memcmp(t.werte.data(), erwartet.data(), sizeof erwartet) != 0)
                        QFAIL(qPrintable(QStringLiteral("%1 %2 Zone %3 %4").arg(breite).arg(laenge).arg(zone).arg(datum)));
                    ++verglichen;
                }
    QVERIFY(verglichen > 30000);
}

// A zone such as +5:30 moves every clock time by its minutes and leaves the
// durations alone.
void TstTagesergebnis::versatzInMinuten()
{
    const double datum = EncodeDate(2024, 3, 20);
    const Tagesergebnis ganz = Kompakt(28.6, 77.2, datum, 300);
    for (int minuten : {330, 345, -210}) {
        const Tagesergebnis t = Kompakt(28.6, 77.2, datum, minuten);
        const double schritt = (minuten - 300) / 60.0;
        for (int i = 0; i < ErgebnisAnzahlErweitert; ++i) {
            const Ergebnis e = ErgebnisNr(i);
            const bool dauer = e == Ergebnis::Tageslaenge || e == Ergebnis::Morgen || e == Ergebnis::Abend;
            QVERIFY2(std::fabs(t.Wert(e) - ganz.Wert(e) - (dauer ? 0.0 : schritt)) < 1e-9, ErgebnisName(e));
        }
    }
    QCOMPARE(QString::fromStdString(TRechner::ZeitText(Kompakt(28.6, 77.2, datum, 330).Wert(Ergebnis::Mittag))),
             Beschrieben(ganz.Wert(Ergebnis::Mittag) + 0.5));
}

// The nine alone cost less and are the same bits; the rest stays empty.
void TstTagesergebnis::nurNeun()
{
    const Tagesergebnis alle = Kompakt(53.6, 10.0, EncodeDate(2000, 6, 21), 120, Umfang::Alle);
    Tagesergebnis neun = Kompakt(46.95, 7.45, EncodeDate(2010, 1, 1), 60, Umfang::Alle);
    QVERIFY(BerechneKompakt(Rechenort(53.6, 10.0), EncodeDate(2000, 6, 21), 120, Umfang::Daemmerung, neun));
    QCOMPARE(neun.umfang, Umfang::Daemmerung);
    QCOMPARE(neun.Anzahl(), ErgebnisAnzahl);
    QVERIFY(std::memcmp(neun.werte.data(), alle.werte.data(), sizeof(double) * ErgebnisAnzahl) == 0);
    for (int h = 0; h < HoeheAnzahl; ++h) QCOMPARE(neun.GetLage(HoeheNr(h)), alle.GetLage(HoeheNr(h)));
    for (int i = ErgebnisAnzahl; i < ErgebnisAnzahlErweitert; ++i) QVERIFY(Fehlt(neun, ErgebnisNr(i)));
    for (int h = HoeheAnzahl; h < HoeheAnzahlErweitert; ++h) QCOMPARE(neun.GetLage(HoeheNr(h)), Lage::normal);
}

// Days without most times go through the fast road without an exception:
// the texts are simply absent, and the getters built on the same road still
// throw for them. A date that has no day count leaves the value untouched.
void TstTagesergebnis::ohneAusnahmen()
{
    static_assert(noexcept(BerechneKompakt(std::declval<const Rechenort&>(), 0.0, 0, Umfang::Alle,
                                           std::declval<Tagesergebnis&>())));
    static_assert(noexcept(SchreibeTexte(std::declval<const Tagesergebnis&>(), std::declval<Tagestexte&>())));

    Tagesergebnis t;
    Tagestexte texte;
    QVERIFY(BerechneKompakt(Rechenort(70.0, 20.0), EncodeDate(2000, 6, 21), 120, Umfang::Alle, t));
    SchreibeTexte(t, texte);
    int fehlend = 0;
    for (int i = 0; i < ErgebnisAnzahlErweitert; ++i) {
        const Ergebnis e = ErgebnisNr(i);
        QCOMPARE(texte.Text(e).Vorhanden(), !Fehlt(t, e));
        fehlend += Fehlt(t, e);
    }
    // The midnight sun still dips below +6°: only noon and that crossing exist.
    QCOMPARE(fehlend, ErgebnisAnzahlErweitert - 3);
    QVERIFY(!Fehlt(t, Ergebnis::GoldMorgenEnde) && !Fehlt(t, Ergebnis::GoldAbendBeginn));
    QCOMPARE(Text(texte.Text(Ergebnis::Mittag)), Beschrieben(t.Wert(Ergebnis::Mittag)));

    TRechner r;
    r.SetBreite(70.0);
    r.SetLaenge(20.0);
    QCOMPARE(r.Berechne(EncodeDate(2000, 6, 21), 2), 0);
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, r.GetAufgang());

    const Tagesergebnis vorher = t;
    for (double datum : {1e12, kNaN, -std::numeric_limits<double>::infinity()}) {
        QVERIFY(!BerechneKompakt(Rechenort(46.95, 7.45), datum, 60, Umfang::Alle, t));
        QVERIFY(std::memcmp(&t.werte, &vorher.werte, sizeof t.werte) == 0);
        QVERIFY(!BerechneTag(Modell::kompakt, Rechenort(46.95, 7.45), datum, 60, Umfang::Alle, t));
    }
}

// The buffer texts are those of the clock-text rule for every value: steps
// of a minute and a hair below and above each, negative values, values far
// beyond a day, and random ones.
void TstTagesergebnis::texteWieZeitText()
{
    QVector<double> werte;
    for (int minute = -48 * 60; minute <= 72 * 60; ++minute) {
        const double x = minute / 60.0;
        werte << x << std::nextafter(x, -1e9) << std::nextafter(x, 1e9) << x - 1e-9 << x + 1e-12;
    }
    std::mt19937_64 zufall(20240321);
    std::uniform_real_distribution<double> nah(-30.0, 50.0);
    std::uniform_real_distribution<double> fern(-2.2e9, 2.2e9);
    for (int i = 0; i < 100000; ++i) werte << nah(zufall) << fern(zufall);
    werte << 0.0 << -0.0 << 2147483647.999 << -2147483648.0 << 2147483648.0 << -2147483648.5 << 1e300 << -1e300
          << kNaN << std::numeric_limits<double>::infinity() << -std::numeric_limits<double>::infinity();

    for (double x : werte) {
        const QString soll = Beschrieben(x);
        if (Text(x) != soll) QFAIL(qPrintable(QStringLiteral("%1: %2 statt %3").arg(x, 0, 'g', 17).arg(Text(x), soll)));
        QString ueberZeitText;
        try {
            ueberZeitText = QString::fromStdString(TRechner::ZeitText(x));
        } catch (const EInvalidOp&) {
            ueberZeitText = QStringLiteral("-");
        }
        if (ueberZeitText != soll) QFAIL(qPrintable(QStringLiteral("ZeitText %1: %2").arg(x, 0, 'g', 17).arg(ueberZeitText)));
    }
}

QTEST_APPLESS_MAIN(TstTagesergebnis)
#include "tst_tagesergebnis.moc"

/*
 * Checks the sun calculator and the whole-year table built on it. Single-day tests set latitude
 * and longitude on a TRechner, call Berechne with a date and a whole-hour zone, then read the
 * classification of each altitude and the reason texts from Ergebnisse. The year tests call
 * BerechneJahr for a place with a fixed clock offset in minutes. They check its rows against
 * consecutive dates, single-day values, how day length rises and falls, and counts of polar days.
 * TageImJahr is checked against the Gregorian leap-year rules.
 */
#include "datum.h"
#include "jahr.h"
#include "lage.h"
#include "rechne_tivar.h"

#include <QtTest>

#include <cmath>

namespace {

// Joins LageWort of every altitude in HoeheNr order with spaces, so one string compares all
// classifications at once, e.g. "normal normal immer_darueber".
QString Woerter(const TRechner& r)
{
    QStringList w;
    for (int h = 0; h < HoeheAnzahl; ++h) w << LageWort(r.GetLage(HoeheNr(h)));
    return w.join(' ');
}

// Zero-based day index from the difference of encoded dates: 21 June 2000 gives 31+29+31+30+31+20
// = 172, which is also its row in a BerechneJahr result starting on 1 January.
int TagImJahr(int jahr, int monat, int tag) { return static_cast<int>(EncodeDate(jahr, monat, tag) - EncodeDate(jahr, 1, 1)); }

}  // namespace

class TstJahr : public QObject {
    Q_OBJECT
private slots:
    void lage_data();
    void lage();
    void fehlendeWerteHabenEinenGrund_data();
    void fehlendeWerteHabenEinenGrund();
    void mittlereBreite();
    void polarkreis();
    void tageImJahr();
};

// One reason column covers a group: grundAufgang is expected for sunrise, sunset and day length,
// grundMorgen for morning and evening, grundAstro for both astronomical events; an empty string
// means the value exists.
void TstJahr::lage_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<int>("zone");
    QTest::addColumn<double>("datum");
    QTest::addColumn<QString>("lagen");  // -0.8°, -6°, -18°
    QTest::addColumn<QString>("grundAufgang");
    QTest::addColumn<QString>("grundMorgen");
    QTest::addColumn<QString>("grundAstro");

    const QString polartag = "Polartag: Die Sonne geht an diesem Tag nicht unter.";
    const QString polarnacht = "Polarnacht: Die Sonne geht an diesem Tag nicht auf.";
    const QString helleNacht = "Helle Nacht: Die Sonne sinkt an diesem Tag nicht 6° unter den Horizont.";
    const QString keineNacht = "Keine astronomische Nacht: Die Sonne sinkt an diesem Tag nicht 18° unter den Horizont.";

    QTest::newRow("53,6 Juni") << 53.6 << 10.0 << 2 << EncodeDate(2000, 6, 21)
                               << "normal normal immer_darueber" << "" << "" << keineNacht;
    QTest::newRow("53,6 Dezember") << 53.6 << 10.0 << 1 << EncodeDate(2000, 12, 21) << "normal normal normal" << ""
                                   << "" << "";
    QTest::newRow("70 Juni") << 70.0 << 20.0 << 2 << EncodeDate(2000, 6, 21)
                             << "immer_darueber immer_darueber immer_darueber" << polartag << polartag << keineNacht;
    // Civil twilight is normal here, yet morning and evening still expect the polar-night text.
    QTest::newRow("70 Dezember") << 70.0 << 20.0 << 1 << EncodeDate(2000, 12, 21)
                                 << "immer_darunter normal normal" << polarnacht << polarnacht << "";
    // Sunrise exists, civil twilight does not: the morning names the -6° reason.
    QTest::newRow("65 Juni") << 65.0 << 25.0 << 3 << EncodeDate(2000, 6, 21)
                             << "normal immer_darueber immer_darueber" << "" << helleNacht << keineNacht;
    QTest::newRow("80 Dezember") << 80.0 << 15.0 << 1 << EncodeDate(2000, 12, 21)
                                 << "immer_darunter immer_darunter normal" << polarnacht << polarnacht << "";
    // In the southern hemisphere December is the polar-day season, so the rows mirror "70 Juni".
    QTest::newRow("-70 Dezember") << -70.0 << 0.0 << 0 << EncodeDate(2000, 12, 21)
                                  << "immer_darueber immer_darueber immer_darueber" << polartag << polartag << keineNacht;
}

void TstJahr::lage()
{
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(int, zone);
    QFETCH(double, datum);
    QFETCH(QString, lagen);
    QFETCH(QString, grundAufgang);
    QFETCH(QString, grundMorgen);
    QFETCH(QString, grundAstro);

    TRechner r;
    r.SetBreite(breite);
    r.SetLaenge(laenge);
    // Berechne must return 0 before any classification or reason is read.
    QCOMPARE(r.Berechne(datum, zone), 0);
    QCOMPARE(Woerter(r), lagen);
    QCOMPARE(QString::fromUtf8(ErgebnisGrund(r.Ergebnisse(), Ergebnis::Aufgang)), grundAufgang);
    QCOMPARE(QString::fromUtf8(ErgebnisGrund(r.Ergebnisse(), Ergebnis::Untergang)), grundAufgang);
    QCOMPARE(QString::fromUtf8(ErgebnisGrund(r.Ergebnisse(), Ergebnis::Tageslaenge)), grundAufgang);
    QCOMPARE(QString::fromUtf8(ErgebnisGrund(r.Ergebnisse(), Ergebnis::Morgen)), grundMorgen);
    QCOMPARE(QString::fromUtf8(ErgebnisGrund(r.Ergebnisse(), Ergebnis::Abend)), grundMorgen);
    QCOMPARE(QString::fromUtf8(ErgebnisGrund(r.Ergebnisse(), Ergebnis::AstroBeginn)), grundAstro);
    QCOMPARE(QString::fromUtf8(ErgebnisGrund(r.Ergebnisse(), Ergebnis::AstroEnde)), grundAstro);
}

// Over whole years at several latitudes, a result (the further events
// included) is missing exactly when its altitude is classified as not
// reached, and then it has a reason text.
void TstJahr::fehlendeWerteHabenEinenGrund_data()
{
    QTest::addColumn<double>("breite");
    for (double b : {0.0, 47.0, 53.6, 62.0, 66.0, 70.0, 80.0, 89.0, -75.0})
        QTest::newRow(qPrintable(QString::number(b))) << b;
}

// Uses the 365 days of 2001 with zone 1 and checks every result up to ErgebnisAnzahlErweitert, not
// just the basic ones.
void TstJahr::fehlendeWerteHabenEinenGrund()
{
    QFETCH(double, breite);
    TRechner r;
    r.SetBreite(breite);
    r.SetLaenge(10.0);
    const double erster = EncodeDate(2001, 1, 1);
    for (int i = 0; i < 365; ++i) {
        r.Berechne(erster + i, 1);
        const Tagesergebnis& tag = r.Ergebnisse();
        for (int e = 0; e < ErgebnisAnzahlErweitert; ++e) {
            const Ergebnis erg = ErgebnisNr(e);
            // NaN marks a missing value; the condition below fails the day if it disagrees either
            // with a classification other than normal or with a non-empty reason.
            const bool fehlt = std::isnan(r.Wert(erg));
            if (fehlt != (ErgebnisLage(tag, erg) != Lage::normal) || fehlt != (*ErgebnisGrund(tag, erg) != '\0'))
                QFAIL(qPrintable(QStringLiteral("Tag %1, %2").arg(i).arg(ErgebnisName(erg))));
        }
    }
}

void TstJahr::mittlereBreite()
{
    // Uhr::Fest takes minutes, so 60 matches the zone 1 used for the single-day calculator below;
    // 2000 is a leap year, hence 366 rows.
    const auto jahr = BerechneJahr(Ort{Rechenort(46.95, 7.45), Uhr::Fest(60)}, 2000);
    QCOMPARE(jahr.size(), size_t(366));
    QCOMPARE(jahr.front().datum, EncodeDate(2000, 1, 1));
    for (size_t i = 1; i < jahr.size(); ++i) QCOMPARE(jahr[i].datum, jahr[i - 1].datum + 1);
    QCOMPARE(QString::fromStdString(IsoDatum(jahr.back().datum)), QStringLiteral("2000-12-31"));

    // The row of a day holds what the calculator gives for that day alone.
    TRechner r;
    r.SetBreite(46.95);
    r.SetLaenge(7.45);
    r.Berechne(EncodeDate(2000, 1, 1), 1);
    // Bern on 1 January in zone +1 is expected to rise at 8:15 and to end astronomical twilight at
    // 18:40.
    QCOMPARE(QString::fromStdString(TRechner::ZeitText(jahr[0].Wert(Ergebnis::Aufgang))), QStringLiteral("8:15"));
    QCOMPARE(QString::fromStdString(TRechner::ZeitText(jahr[0].Wert(Ergebnis::AstroEnde))), QStringLiteral("18:40"));

    const int sonnwende = TagImJahr(2000, 6, 21);
    for (const auto& tag : jahr) {
        // At this latitude every basic result of every day is present and every altitude is
        // normal.
        for (int e = 0; e < ErgebnisAnzahl; ++e) QVERIFY(!std::isnan(tag.werte[static_cast<size_t>(e)]));
        for (int h = 0; h < HoeheAnzahl; ++h) QCOMPARE(tag.GetLage(HoeheNr(h)), Lage::normal);
    }
    // Day length must rise strictly from index 1 through the solstice (172), then fall strictly
    // from 173 through 20 December (354).
    for (int i = 1; i <= sonnwende; ++i)
        QVERIFY2(jahr[i].Wert(Ergebnis::Tageslaenge) > jahr[i - 1].Wert(Ergebnis::Tageslaenge), qPrintable(QString::number(i)));
    for (int i = sonnwende + 1; i <= TagImJahr(2000, 12, 20); ++i)
        QVERIFY2(jahr[i].Wert(Ergebnis::Tageslaenge) < jahr[i - 1].Wert(Ergebnis::Tageslaenge), qPrintable(QString::number(i)));
    // A little further north the midsummer nights lose their astronomical darkness.
    const auto hamburg = BerechneJahr(Ort{Rechenort(53.6, 10.0), Uhr::Fest(60)}, 2000);
    // At 53.6° the -18° altitude is never reached at midsummer, while at the March equinox it is.
    QCOMPARE(hamburg[sonnwende].GetLage(Hoehe::Astronomisch), Lage::immer_darueber);
    QCOMPARE(hamburg[TagImJahr(2000, 3, 21)].GetLage(Hoehe::Astronomisch), Lage::normal);
}

void TstJahr::polarkreis()
{
    // 70° north over the leap year 2000; each day's sunrise classification is counted.
    const auto jahr = BerechneJahr(Ort{Rechenort(70.0, 20.0), Uhr::Fest(60)}, 2000);
    QCOMPARE(jahr.size(), size_t(366));
    int polartage = 0;
    int polarnaechte = 0;
    for (const auto& tag : jahr) {
        const Lage l = tag.GetLage(Hoehe::Sonne);
        polartage += l == Lage::immer_darueber;
        polarnaechte += l == Lage::immer_darunter;
        // Sunrise is missing exactly on the days whose sunrise altitude is not normal.
        QCOMPARE(std::isnan(tag.Wert(Ergebnis::Aufgang)), l != Lage::normal);
    }
    // At 70° north the midnight sun lasts about two months, the polar night
    // somewhat less (refraction and the sun's rim favour the day).
    QVERIFY2(polartage > 55 && polartage < 75, qPrintable(QString::number(polartage)));
    QVERIFY2(polarnaechte > 40 && polarnaechte < 60, qPrintable(QString::number(polarnaechte)));
    QCOMPARE(jahr[TagImJahr(2000, 6, 21)].GetLage(Hoehe::Sonne), Lage::immer_darueber);
    QCOMPARE(jahr[TagImJahr(2000, 12, 21)].GetLage(Hoehe::Sonne), Lage::immer_darunter);
    // Even in the polar night at 70° the sun still climbs within 6° of the horizon.
    QCOMPARE(jahr[TagImJahr(2000, 12, 21)].GetLage(Hoehe::Buergerlich), Lage::normal);
    QCOMPARE(jahr[TagImJahr(2000, 3, 21)].GetLage(Hoehe::Sonne), Lage::normal);
}

void TstJahr::tageImJahr()
{
    // Divisible by four is a leap year, a century only if divisible by 400: 2024 and 2000 have 366
    // days, 2023 and 1900 have 365.
    QCOMPARE(TageImJahr(2024), 366);
    QCOMPARE(TageImJahr(2023), 365);
    QCOMPARE(TageImJahr(1900), 365);
    QCOMPARE(TageImJahr(2000), 366);
}

// No application object is created, since these tests build no widgets.
QTEST_APPLESS_MAIN(TstJahr)
#include "tst_jahr.moc"

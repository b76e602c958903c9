// Offsets of real places on real days, from the system's time zone database.
#include "datum.h"
#include "region.h"

#include <QTest>

class TestRegion : public QObject {
    Q_OBJECT
private slots:
    void versatz_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<int>("minuten");
        QTest::addColumn<bool>("sommerzeit");
        // Summer time in Switzerland begins on 31 March 2024 at 2:00.
        QTest::newRow("Bern vor der Umstellung") << "Europe/Zurich" << QDate(2024, 3, 30) << 60 << false;
        QTest::newRow("Bern am Tag der Umstellung") << "Europe/Zurich" << QDate(2024, 3, 31) << 120 << true;
        QTest::newRow("Bern im Oktober zurueck") << "Europe/Zurich" << QDate(2024, 10, 27) << 60 << false;
        QTest::newRow("Kolkata") << "Asia/Kolkata" << QDate(2024, 6, 21) << 330 << false;
        QTest::newRow("Kathmandu") << "Asia/Kathmandu" << QDate(2024, 6, 21) << 345 << false;
        QTest::newRow("Kiritimati") << "Pacific/Kiritimati" << QDate(2024, 6, 21) << 840 << false;
        QTest::newRow("St. John's") << "America/St_Johns" << QDate(2024, 1, 15) << -210 << false;
        // Lord Howe Island moves its clock by half an hour only.
        QTest::newRow("Lord Howe Winter") << "Australia/Lord_Howe" << QDate(2024, 6, 21) << 630 << false;
        QTest::newRow("Lord Howe Sommer") << "Australia/Lord_Howe" << QDate(2024, 1, 15) << 660 << true;
        // The southern summer lies in January.
        QTest::newRow("Sydney Januar") << "Australia/Sydney" << QDate(2024, 1, 15) << 660 << true;
        QTest::newRow("Sydney Juli") << "Australia/Sydney" << QDate(2024, 7, 15) << 600 << false;
    }
    void versatz()
    {
        QFETCH(QString, region);
        QFETCH(QDate, tag);
        QFETCH(int, minuten);
        QFETCH(bool, sommerzeit);
        QVERIFY(RegionBekannt(region));
        const auto v = VersatzAm(region, tag.year(), tag.month(), tag.day());
        QVERIFY(v);
        QCOMPARE(v->minuten, minuten);
        QCOMPARE(v->sommerzeit, sommerzeit);
    }

    void unbekannt_data()
    {
        QTest::addColumn<QString>("region");
        QTest::newRow("leer") << QString();
        QTest::newRow("erfunden") << "Mars/Olympus_Mons";
        QTest::newRow("Pfad") << "../../etc/passwd";
        QTest::newRow("Kleinschreibung") << "europe/zurich";
    }
    void unbekannt()
    {
        QFETCH(QString, region);
        QVERIFY(!RegionBekannt(region));
        QVERIFY(!VersatzAm(region, 2024, 6, 21));
        QVERIFY(UnbekannteRegionText(region).contains(QLatin1Char('\'') + region + QLatin1Char('\'')));
        QVERIFY(UnbekannteRegionText(region, QStringLiteral("Olymp")).contains(QStringLiteral("des Ortes 'Olymp'")));
    }

    void unmoeglicherTag() { QVERIFY(!VersatzAm(QStringLiteral("Europe/Zurich"), 2023, 2, 29)); }

    void texte_data()
    {
        QTest::addColumn<int>("minuten");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("stunden");
        QTest::addColumn<int>("naechste");
        QTest::newRow("+2") << 120 << "UTC+2" << "+02:00" << "2" << 2;
        QTest::newRow("+5:30") << 330 << "UTC+5:30" << "+05:30" << "5:30" << 5;
        QTest::newRow("+5:45") << 345 << "UTC+5:45" << "+05:45" << "5:45" << 6;
        QTest::newRow("-3:30") << -210 << "UTC-3:30" << "-03:30" << "-3:30" << -3;
        QTest::newRow("-0:45") << -45 << "UTC-0:45" << "-00:45" << "-0:45" << -1;
        QTest::newRow("-12") << -720 << "UTC-12" << "-12:00" << "-12" << -12;
        QTest::newRow("+14") << 840 << "UTC+14" << "+14:00" << "14" << 14;
        QTest::newRow("0") << 0 << "UTC+0" << "+00:00" << "0" << 0;
    }
    void texte()
    {
        QFETCH(int, minuten);
        QFETCH(QString, text);
        QFETCH(QString, iso);
        QFETCH(QString, stunden);
        QFETCH(int, naechste);
        QCOMPARE(VersatzText(minuten), text);
        QCOMPARE(IsoVersatz(minuten), iso);
        QCOMPARE(StundenText(minuten), stunden);
        QCOMPARE(NaechsteStunde(minuten), naechste);
    }

    void beschreibung()
    {
        const QString zuerich = QStringLiteral("Europe/Zurich");
        QCOMPARE(RegionBeschreibung(zuerich, *VersatzAm(zuerich, 2024, 7, 1)),
                 QStringLiteral("Europe/Zurich · Sommerzeit · UTC+2"));
        QCOMPARE(RegionBeschreibung(zuerich, *VersatzAm(zuerich, 2024, 1, 1)),
                 QStringLiteral("Europe/Zurich · Normalzeit · UTC+1"));
        // A region without summer time does not speak of it.
        const QString kolkata = QStringLiteral("Asia/Kolkata");
        QCOMPARE(RegionBeschreibung(kolkata, *VersatzAm(kolkata, 2024, 7, 1)), QStringLiteral("Asia/Kolkata · UTC+5:30"));
    }

    // The clock of a run of days: a region's offset follows the date value
    // as the calendar day's does; a fixed clock never moves.
    void uhr()
    {
        const auto zuerich = Uhr::AusRegion(QStringLiteral("Europe/Zurich"));
        QVERIFY(zuerich && zuerich->HatRegion());
        for (const QDate& tag : {QDate(2024, 3, 30), QDate(2024, 3, 31), QDate(2024, 10, 27), QDate(1999, 7, 1)}) {
            // A time of day in the date value does not move the day.
            const double datum = EncodeDate(tag.year(), tag.month(), tag.day()) + 0.99;
            const Versatz v = zuerich->Am(datum);
            const auto erwartet = VersatzAm(QStringLiteral("Europe/Zurich"), tag.year(), tag.month(), tag.day());
            QCOMPARE(v.minuten, erwartet->minuten);
            QCOMPARE(v.sommerzeit, erwartet->sommerzeit);
        }
        QCOMPARE(zuerich->Am(EncodeDate(2024, 3, 30)).minuten + 60, zuerich->Am(EncodeDate(2024, 3, 31)).minuten);
        QCOMPARE(zuerich->Beschreibung(zuerich->Am(EncodeDate(2024, 7, 1))), QStringLiteral("Europe/Zurich · Sommerzeit · UTC+2"));

        const Uhr fest = Uhr::Fest(-210);
        QVERIFY(!fest.HatRegion());
        for (const double datum : {EncodeDate(2024, 1, 15), EncodeDate(2024, 7, 15)}) {
            const Versatz v = fest.Am(datum);
            QCOMPARE(v.minuten, -210);
            QVERIFY(!v.sommerzeit && !v.sommerzeitImJahr);
        }
        QCOMPARE(fest.Beschreibung(fest.Am(EncodeDate(2024, 1, 15))), QStringLiteral("UTC-3:30"));

        QVERIFY(!Uhr::AusRegion(QStringLiteral("Mars/Olympus_Mons")));
        QVERIFY(!Uhr::AusRegion(QString()));
    }

    void bekannteRegionen()
    {
        const QStringList alle = BekannteRegionen();
        QVERIFY(alle.contains(QStringLiteral("Europe/Zurich")));
        QVERIFY(std::is_sorted(alle.begin(), alle.end()));
        const QString system = SystemRegion();
        QVERIFY(system.isEmpty() || RegionBekannt(system));
    }
};

QTEST_GUILESS_MAIN(TestRegion)
#include "tst_region.moc"

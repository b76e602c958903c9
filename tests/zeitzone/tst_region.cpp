// Clocks of real places on real days, from the system's time zone database:
// the offset of a day, what its time is called, the moments of a day read on
// the clock of their own instant, and dates a clock never showed.
#include "datum.h"
#include "ereignis.h"
#include "ortstag.h"
#include "region.h"
#include "zeittext.h"

#include <QDateTime>
#include <QTimeZone>
#include <QTest>

#include <cmath>

namespace {

Uhr Region(const char* name)
{
    const std::optional<Uhr> uhr = UhrDerRegion(QString::fromLatin1(name));
    if (!uhr) qFatal("Zeitzone %s unbekannt", name);
    return *uhr;
}

double Datum(const QDate& tag) { return EncodeDate(tag.year(), tag.month(), tag.day()); }

QString Text(double stunden)
{
    Uhrtext t;
    SchreibeZeitText(stunden, t);
    return QString::fromLatin1(t.Text().data(), static_cast<int>(t.Text().size()));
}

// The clock reading of a universal time in a region, as Qt's own date
// arithmetic gives it, counted in hours from midnight of the given date.
double Ablesung(const char* region, const QDateTime& utc, const QDate& datum)
{
    const QDateTime dort = utc.toTimeZone(QTimeZone(region));
    return QDateTime(datum, QTime(0, 0), Qt::UTC).secsTo(QDateTime(dort.date(), dort.time(), Qt::UTC)) / 3600.0;
}

}  // namespace

class TestRegion : public QObject {
    Q_OBJECT
private slots:
    void versatz_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<int>("minuten");
        QTest::addColumn<QString>("beschreibung");
        // Summer time in Switzerland begins on 31 March 2024 at 2:00.
        QTest::newRow("Bern vor der Umstellung") << "Europe/Zurich" << QDate(2024, 3, 30) << 60
                                                 << "Europe/Zurich · Normalzeit · UTC+1";
        QTest::newRow("Bern am Tag der Umstellung") << "Europe/Zurich" << QDate(2024, 3, 31) << 120
                                                    << "Europe/Zurich · Sommerzeit · UTC+2";
        QTest::newRow("Bern im Oktober zurück") << "Europe/Zurich" << QDate(2024, 10, 27) << 60
                                                << "Europe/Zurich · Normalzeit · UTC+1";
        QTest::newRow("Bern 1999") << "Europe/Zurich" << QDate(1999, 7, 1) << 120 << "Europe/Zurich · Sommerzeit · UTC+2";
        QTest::newRow("Kolkata") << "Asia/Kolkata" << QDate(2024, 6, 21) << 330 << "Asia/Kolkata · UTC+5:30";
        QTest::newRow("Kathmandu") << "Asia/Kathmandu" << QDate(2024, 6, 21) << 345 << "Asia/Kathmandu · UTC+5:45";
        QTest::newRow("Kiritimati") << "Pacific/Kiritimati" << QDate(2024, 6, 21) << 840 << "Pacific/Kiritimati · UTC+14";
        QTest::newRow("St. John's") << "America/St_Johns" << QDate(2024, 1, 15) << -210
                                    << "America/St_Johns · Normalzeit · UTC-3:30";
        // Lord Howe Island moves its clock by half an hour only; its summer
        // and Sydney's lie in January.
        QTest::newRow("Lord Howe Winter") << "Australia/Lord_Howe" << QDate(2024, 6, 21) << 630
                                          << "Australia/Lord_Howe · Normalzeit · UTC+10:30";
        QTest::newRow("Lord Howe Sommer") << "Australia/Lord_Howe" << QDate(2024, 1, 15) << 660
                                          << "Australia/Lord_Howe · Sommerzeit · UTC+11";
        QTest::newRow("Sydney Januar") << "Australia/Sydney" << QDate(2025, 1, 15) << 660
                                       << "Australia/Sydney · Sommerzeit · UTC+11";
        QTest::newRow("Sydney Juli") << "Australia/Sydney" << QDate(2025, 7, 15) << 600
                                     << "Australia/Sydney · Normalzeit · UTC+10";
        // Irish law makes the summer's UTC+1 the standard time and tzdata
        // marks the winter as daylight saving time; people there call the
        // summer's clock summer time all the same.
        QTest::newRow("Dublin Januar") << "Europe/Dublin" << QDate(2025, 1, 15) << 0 << "Europe/Dublin · Normalzeit · UTC+0";
        QTest::newRow("Dublin Juli") << "Europe/Dublin" << QDate(2025, 7, 15) << 60 << "Europe/Dublin · Sommerzeit · UTC+1";
        // Morocco keeps UTC+1 in winter and summer and sets its clock back to
        // UTC+0 for Ramadan, 23 February to 6 April 2025.
        QTest::newRow("Casablanca Januar") << "Africa/Casablanca" << QDate(2025, 1, 15) << 60
                                           << "Africa/Casablanca · Normalzeit · UTC+1";
        QTest::newRow("Casablanca Ramadan") << "Africa/Casablanca" << QDate(2025, 3, 10) << 0
                                            << "Africa/Casablanca · Sonderzeit · UTC+0";
        QTest::newRow("Etc/GMT-14") << "Etc/GMT-14" << QDate(2025, 3, 10) << 840 << "Etc/GMT-14 · UTC+14";
    }
    void versatz()
    {
        QFETCH(QString, region);
        QFETCH(QDate, tag);
        QFETCH(int, minuten);
        QFETCH(QString, beschreibung);
        QVERIFY(RegionBekannt(region));
        const Uhr uhr = Region(region.toLatin1().constData());
        QCOMPARE(QString::fromStdString(uhr.Name()), region);
        // A time of day in the date value does not move the day.
        const Versatz v = uhr.Am(Datum(tag) + 0.99);
        QCOMPARE(v.minuten, minuten);
        QCOMPARE(QString::fromStdString(uhr.Beschreibung(v)), beschreibung);
        QCOMPARE(uhr.Bestand(Datum(tag)), Tagesbestand::einmal);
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
        QVERIFY(!UhrDerRegion(region));
        QVERIFY(UnbekannteRegionText(region).contains(QLatin1Char('\'') + region + QLatin1Char('\'')));
        QVERIFY(UnbekannteRegionText(region, QStringLiteral("Olymp")).contains(QStringLiteral("des Ortes 'Olymp'")));
    }

    // Each moment of a day with a change of the clock on the reading the
    // clock had at its instant, as Qt's own conversion gives it: Tromsø's
    // astronomical dawn at 23:31 universal time before summer time began
    // reads 0:32, not 1:32; Nuuk's change at 22:00 local time puts
    // astronomical dusk on 29 March 2025 at 0:23 of the new clock, not 23:23;
    // Troll, Casey and McMurdo likewise. Days without a change are untouched.
    void eigeneUhr_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<double>("breite");
        QTest::addColumn<double>("laenge");
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<QString>("text");  // the reading in question; empty: only compared with Qt's
        const int astroBeginn = static_cast<int>(Ergebnis::AstroBeginn);
        const int astroEnde = static_cast<int>(Ergebnis::AstroEnde);
        QTest::newRow("Tromsø") << "Europe/Oslo" << 69.65 << 18.96 << QDate(2023, 3, 26) << astroBeginn << "0:32";
        QTest::newRow("Nuuk") << "America/Nuuk" << 64.18 << -51.72 << QDate(2025, 3, 29) << astroEnde << "24:23";
        QTest::newRow("Troll") << "Antarctica/Troll" << -72.0117 << 2.535 << QDate(2017, 10, 29)
                               << static_cast<int>(Ergebnis::GoldMorgenBeginn) << "";
        QTest::newRow("McMurdo") << "Antarctica/McMurdo" << -77.85 << 166.67 << QDate(2025, 4, 6) << astroBeginn << "";
        QTest::newRow("Casey") << "Antarctica/Casey" << -66.28 << 110.53 << QDate(2018, 10, 7) << astroBeginn << "";
    }
    void eigeneUhr()
    {
        QFETCH(QString, region);
        QFETCH(double, breite);
        QFETCH(double, laenge);
        QFETCH(QDate, tag);
        QFETCH(int, ergebnis);
        QFETCH(QString, text);
        const QByteArray name = region.toLatin1();
        const Ort ort{Rechenort(breite, laenge), Region(name.constData())};
        Tagesergebnis t;
        QVERIFY(BerechneTagAm(ort, Datum(tag), Modell::genau, Umfang::Alle, t));
        bool eigene = false;
        for (int i = 0; i < ErgebnisAnzahlErweitert; ++i) {
            const Ergebnis e = ErgebnisNr(i);
            if (!IstZeitpunkt(e) || std::isnan(t.Wert(e))) continue;
            // The instant of the reading, and the clock's reading of it.
            const double utcStunden = t.Wert(e) - t.Ablesung(e).minuten / 60.0;
            const QDateTime utc = QDateTime(tag, QTime(0, 0), Qt::UTC).addSecs(std::llround(utcStunden * 3600.0));
            QVERIFY2(std::fabs(Ablesung(name.constData(), utc, tag) - t.Wert(e)) < 1.5 / 3600,
                     qPrintable(QStringLiteral("%1: %2").arg(ErgebnisName(e), Text(t.Wert(e)))));
            eigene = eigene || t.HatEigeneUhr(e);
        }
        QVERIFY(eigene);
        QVERIFY(t.HatEigeneUhr(static_cast<Ergebnis>(ergebnis)));
        if (!text.isEmpty()) QCOMPARE(Text(t.Wert(static_cast<Ergebnis>(ergebnis))), text);
    }

    // Samoa and Tokelau moved west of the date line at the end of 29 December
    // 2011: the 30th never happened there.
    void tagOhneUhrzeit_data()
    {
        QTest::addColumn<QString>("region");
        QTest::newRow("Apia") << "Pacific/Apia";
        QTest::newRow("Fakaofo") << "Pacific/Fakaofo";
    }
    void tagOhneUhrzeit()
    {
        QFETCH(QString, region);
        const Uhr uhr = Region(region.toLatin1().constData());
        const double dreissigster = EncodeDate(2011, 12, 30);
        QCOMPARE(uhr.Bestand(dreissigster), Tagesbestand::keinmal);
        QCOMPARE(uhr.Bestand(dreissigster - 1), Tagesbestand::einmal);
        QCOMPARE(uhr.Bestand(dreissigster + 1), Tagesbestand::einmal);
        Tagesergebnis t;
        QVERIFY(BerechneTagAm(Ort{Rechenort(-13.83, -171.76), uhr}, dreissigster, Modell::kompakt, Umfang::Alle, t));
        QCOMPARE(t.bestand, Tagesbestand::keinmal);
        QVERIFY(std::isnan(t.Wert(Ergebnis::Aufgang)));
    }

    // A clock used for many years asks the database once a year, also for
    // years whose rules are computed rather than listed (after 2037).
    void fernesJahr()
    {
        const Uhr zuerich = Region("Europe/Zurich");
        QCOMPARE(zuerich.Am(EncodeDate(2061, 7, 1)).minuten, 120);
        QCOMPARE(zuerich.Am(EncodeDate(2061, 1, 1)).minuten, 60);
        QCOMPARE(zuerich.Am(EncodeDate(2024, 7, 1)).minuten, 120);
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

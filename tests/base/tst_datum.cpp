/*
 * Checks the day-number calendar: EncodeDate counts days from 1899-12-30, DecodeDate and IsoDatum
 * turn a count back into a date, IsValidDate decides which triples exist, and LiesDatumstext reads
 * typed text. The tests tie these together by round trips: fixed anchor days, every day from 1600
 * to 2400, impossible triples that must throw EConvertError, and typed texts checked through
 * EncodeDate and IsoDatum.
 */
#include "datum.h"
#include "fehler.h"

#include <QtTest>

class TstDatum : public QObject {
    Q_OBJECT
private slots:
    void festeTage_data();
    void festeTage();
    void hinUndZurueck();
    void tageszeitZaehltNicht();
    void unmoeglich_data();
    void unmoeglich();
    void getippt_data();
    void getippt();
};

void TstDatum::festeTage_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("tag");
    QTest::addColumn<double>("wert");

    // Day 0 is 1899-12-30, so 1900-01-01 is day 2; March 1 is 61 only if February 1900 has 28 days
    // (Jan 1 = 2, Feb 1 = 33, Mar 1 = 33 + 28).
    QTest::newRow("Nullpunkt") << 1899 << 12 << 30 << 0.0;
    QTest::newRow("1900-01-01") << 1900 << 1 << 1 << 2.0;
    QTest::newRow("1900 kein Schaltjahr") << 1900 << 3 << 1 << 61.0;
    QTest::newRow("Bezugsdatum") << 2000 << 1 << 1 << 36526.0;
    QTest::newRow("Silvester 1999") << 1999 << 12 << 31 << 36525.0;
    // 36526 for 2000-01-01, plus January (31) and a 29-day February, gives 36586, so 2000 counts
    // as a leap year.
    QTest::newRow("2000 Schaltjahr") << 2000 << 3 << 1 << 36586.0;
    QTest::newRow("Sommeranfang 2000") << 2000 << 6 << 21 << 36698.0;
    QTest::newRow("erster Tag") << 1 << 1 << 1 << -693593.0;
    QTest::newRow("letzter Tag") << 9999 << 12 << 31 << 2958465.0;
}

void TstDatum::festeTage()
{
    QFETCH(int, jahr);
    QFETCH(int, monat);
    QFETCH(int, tag);
    QFETCH(double, wert);

    // Each row must pass all four functions: valid, encoded to the number, decoded to the same
    // triple, and written as zero-padded ISO text such as 0001-01-01.
    QVERIFY(IsValidDate(jahr, monat, tag));
    QCOMPARE(EncodeDate(jahr, monat, tag), wert);
    const Kalendertag k = DecodeDate(wert);
    QCOMPARE(k.jahr, jahr);
    QCOMPARE(k.monat, monat);
    QCOMPARE(k.tag, tag);
    QCOMPARE(QString::fromStdString(IsoDatum(wert)),
             QStringLiteral("%1-%2-%3").arg(jahr, 4, 10, QChar('0')).arg(monat, 2, 10, QChar('0')).arg(tag, 2, 10, QChar('0')));
}

// Every day of four centuries (three non-leap century years and one leap)
// encodes to the day after its predecessor and decodes back to itself.
void TstDatum::hinUndZurueck()
{
    // The first value seeds `erwartet`, so the first pass compares it with itself; after that each
    // day must be exactly one more than the one before.
    int jahr = 1600, monat = 1, tag = 1;
    double erwartet = EncodeDate(jahr, monat, tag);
    while (jahr < 2401) {
        const double wert = EncodeDate(jahr, monat, tag);
        QCOMPARE(wert, erwartet);
        const Kalendertag k = DecodeDate(wert);
        if (k.jahr != jahr || k.monat != monat || k.tag != tag)
            QFAIL(qPrintable(QStringLiteral("%1-%2-%3 kommt als %4-%5-%6 zurück")
                                 .arg(jahr).arg(monat).arg(tag).arg(k.jahr).arg(k.monat).arg(k.tag)));
        erwartet = wert + 1;
        // IsValidDate picks the next date: 2000-02-28 goes to 29, 2000-02-29 to 03-01 because the
        // 30th fails, and 12-31 goes to next year's 01-01.
        if (IsValidDate(jahr, monat, tag + 1)) {
            ++tag;
        } else if (monat < 12) {
            ++monat;
            tag = 1;
        } else {
            ++jahr;
            monat = tag = 1;
        }
    }
}

void TstDatum::tageszeitZaehltNicht()
{
    // The fraction is a time of day: 10.0 / 24 is 10:00 and 0.9999 is just before midnight, yet
    // both still write and decode as the same date.
    const double tag = EncodeDate(2000, 6, 21);
    QCOMPARE(QString::fromStdString(IsoDatum(tag + 10.0 / 24)), QStringLiteral("2000-06-21"));
    QCOMPARE(QString::fromStdString(IsoDatum(tag + 0.9999)), QStringLiteral("2000-06-21"));
    QCOMPARE(DecodeDate(EncodeDate(1999, 12, 31) + 10.0 / 24).tag, 31);
}

void TstDatum::unmoeglich_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("text");

    // The texts are what the error message quotes: year padded to four digits ('0000'), month and
    // day to two ('00'), and 10000 with all five digits.
    QTest::newRow("29. Februar 2001") << 2001 << 2 << 29 << "2001-02-29";
    QTest::newRow("29. Februar 1900") << 1900 << 2 << 29 << "1900-02-29";
    QTest::newRow("30. Februar 2000") << 2000 << 2 << 30 << "2000-02-30";
    QTest::newRow("31. April") << 2000 << 4 << 31 << "2000-04-31";
    QTest::newRow("Monat 13") << 2000 << 13 << 1 << "2000-13-01";
    QTest::newRow("Monat 0") << 2000 << 0 << 1 << "2000-00-01";
    QTest::newRow("Tag 0") << 2000 << 1 << 0 << "2000-01-00";
    QTest::newRow("Jahr 0") << 0 << 1 << 1 << "0000-01-01";
    QTest::newRow("Jahr 10000") << 10000 << 1 << 1 << "10000-01-01";
}

void TstDatum::unmoeglich()
{
    QFETCH(int, jahr);
    QFETCH(int, monat);
    QFETCH(int, tag);
    QFETCH(QString, text);

    QVERIFY(!IsValidDate(jahr, monat, tag));
    try {
        EncodeDate(jahr, monat, tag);
        QFAIL("EncodeDate hat ein unmögliches Datum angenommen");
    } catch (const EConvertError& e) {
        QCOMPARE(QString::fromStdString(e.Message()), "'" + text + "' ist kein gültiges Datum");
    }
}

// A date typed by hand; an empty `datum` means the text is refused.
void TstDatum::getippt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("datum");

    // Accepted: day.month.year with or without leading zeros and with blanks around the dots, and
    // ISO with one- or two-digit month and day; the year has four digits.
    QTest::newRow("deutsch kurz") << "1.5.2024" << "2024-05-01";
    QTest::newRow("deutsch mit Nullen") << "01.05.2024" << "2024-05-01";
    QTest::newRow("Blanks um die Punkte") << " 21. 6. 2000 " << "2000-06-21";
    QTest::newRow("ISO") << "2024-05-01" << "2024-05-01";
    QTest::newRow("ISO kurz") << "2024-5-1" << "2024-05-01";
    QTest::newRow("ISO Schalttag") << "2000-02-29" << "2000-02-29";
    QTest::newRow("erstes Jahr") << "1.1.0001" << "0001-01-01";

    QTest::newRow("Monat 13") << "1.13.2024" << "";
    QTest::newRow("ISO kein Schalttag") << "2023-02-29" << "";
    QTest::newRow("31. April") << "31.4.2024" << "";
    QTest::newRow("Jahr zweistellig") << "1.5.24" << "";
    QTest::newRow("ISO Jahr fünfstellig") << "20240-05-01" << "";
    QTest::newRow("ISO dreistelliger Monat") << "2024-005-01" << "";
    QTest::newRow("gemischt") << "2024.05-01" << "";
    QTest::newRow("amerikanisch") << "05/01/2024" << "";
    QTest::newRow("Jahr fehlt") << "1.5." << "";
    QTest::newRow("Monatsname") << "1. Mai 2024" << "";
    QTest::newRow("leer") << "" << "";
    QTest::newRow("Jahr 0") << "0000-01-01" << "";
}

void TstDatum::getippt()
{
    QFETCH(QString, text);
    QFETCH(QString, datum);

    const std::optional<Kalendertag> k = LiesDatumstext(text.toStdString());
    if (datum.isEmpty()) {
        QVERIFY(!k);
        return;
    }
    QVERIFY(k);
    // The result is encoded and written as ISO text, so an accepted triple must also be one
    // EncodeDate takes, or the call throws and the row fails.
    QCOMPARE(QString::fromStdString(IsoDatum(EncodeDate(k->jahr, k->monat, k->tag))), datum);
}

QTEST_APPLESS_MAIN(TstDatum)
#include "tst_datum.moc"

/*
 * Tests the number conversions against fixed texts. Reading has three entries that must agree on
 * each text: ParseFloat returns an optional, StrToFloat throws EConvertError with a German message
 * on refusal, and StrToFloatDef returns the given default; the integer readers follow the same
 * pattern. FormatSettings chooses the decimal separator, while the AnySeparator readers and
 * settings with the flag set take either. Writing goes through FormatFloat patterns, rounding half
 * away from zero and never writing a minus before zero.
 */
#include "fehler.h"
#include "zahlen.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Settings whose decimal separator is the first character of `trenner`; every row gives one
// character, ',' or '.'.
FormatSettings mit(const QString& trenner)
{
    FormatSettings fs;
    fs.DecimalSeparator = trenner.at(0).toLatin1();
    return fs;
}

}  // namespace

class TstZahlen : public QObject {
    Q_OBJECT
private slots:
    void lesen_data();
    void lesen();
    void abgelehnt_data();
    void abgelehnt();
    void beliebigerTrenner_data();
    void beliebigerTrenner();
    void ganzzahl_data();
    void ganzzahl();
    void vierStellen_data();
    void vierStellen();
    void andereMuster_data();
    void andereMuster();
};

void TstZahlen::lesen_data()
{
    QTest::addColumn<QString>("trenner");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wert");

    QTest::newRow("Komma") << "," << "46,95" << 46.95;
    QTest::newRow("Punkt") << "." << "46.95" << 46.95;
    QTest::newRow("ganze Zahl") << "," << "7" << 7.0;
    QTest::newRow("Blanks rundum") << "," << "  -3,47  " << -3.47;
    QTest::newRow("Plus") << "," << "+12,5" << 12.5;
    QTest::newRow("Minus null") << "," << "-0" << 0.0;
    QTest::newRow("führende Nullen") << "," << "007,50" << 7.5;
    // The separator may start or end the number: ,5 is 0.5 and 5. is 5.
    QTest::newRow("nur Nachkommastellen") << "," << ",5" << 0.5;
    QTest::newRow("Trenner am Ende") << "." << "5." << 5.0;
    QTest::newRow("Exponent") << "," << "1,5e3" << 1500.0;
    QTest::newRow("Exponent groß, negativ") << "." << "25E-2" << 0.25;
    QTest::newRow("Exponent mit Plus") << "," << "2e+1" << 20.0;
    // Underflow reads as 0, even with a fifteen-digit exponent, whereas overflow such as 1e400 is
    // refused in abgelehnt.
    QTest::newRow("zu klein für double") << "." << "1e-400" << 0.0;
    QTest::newRow("zu klein, negativ, mit Nachkommastellen") << "," << "-0,0005e-399" << 0.0;
    QTest::newRow("zu klein, langer Exponent") << "." << "123456789e-400000000000000" << 0.0;
}

void TstZahlen::lesen()
{
    QFETCH(QString, trenner);
    QFETCH(QString, text);
    QFETCH(double, wert);
    const FormatSettings fs = mit(trenner);
    const std::string t = text.toStdString();

    // All three readers must give the same value; the default -999.0 would show if StrToFloatDef
    // fell back to it.
    const auto gelesen = ParseFloat(t, fs);
    QVERIFY(gelesen.has_value());
    QCOMPARE(*gelesen, wert);
    QCOMPARE(StrToFloat(t, fs), wert);
    QCOMPARE(StrToFloatDef(t, -999.0, fs), wert);
}

void TstZahlen::abgelehnt_data()
{
    QTest::addColumn<QString>("trenner");
    QTest::addColumn<QString>("text");

    QTest::newRow("leer") << "," << "";
    QTest::newRow("nur Blanks") << "," << "   ";
    // Only the configured separator counts: the other one, or a thousands separator beside it,
    // makes the text invalid.
    QTest::newRow("Punkt unter Komma") << "," << "46.95";
    QTest::newRow("Komma unter Punkt") << "." << "46,95";
    QTest::newRow("Tausendertrenner") << "," << "1.234,5";
    QTest::newRow("Tausendertrenner englisch") << "." << "1,234.5";
    QTest::newRow("zwei Trenner") << "," << "1,2,3";
    QTest::newRow("nur Trenner") << "," << ",";
    QTest::newRow("nur Vorzeichen") << "," << "-";
    QTest::newRow("zwei Vorzeichen") << "," << "+-3";
    // One sign at most, touching the digits; blanks are allowed only around the whole number.
    QTest::newRow("Blank nach Vorzeichen") << "," << "- 3";
    QTest::newRow("Blank in der Zahl") << "," << "3 4";
    QTest::newRow("Buchstabe danach") << "," << "3a";
    QTest::newRow("Exponent ohne Ziffern") << "," << "1e";
    QTest::newRow("Exponent ohne Mantisse") << "," << "e5";
    // Infinity, NaN and hexadecimal texts are refused like any other non-decimal text.
    QTest::newRow("inf") << "." << "inf";
    QTest::newRow("INF mit Vorzeichen") << "." << "-INF";
    QTest::newRow("Infinity") << "." << "Infinity";
    QTest::newRow("nan") << "." << "nan";
    QTest::newRow("Hexadezimal") << "." << "0x10";
    QTest::newRow("zu groß") << "." << "1e400";
    QTest::newRow("zu groß, langer Exponent") << "." << "0.001e400000000000000";
}

void TstZahlen::abgelehnt()
{
    QFETCH(QString, trenner);
    QFETCH(QString, text);
    const FormatSettings fs = mit(trenner);
    const std::string t = text.toStdString();

    // A refused text fails all three ways: empty optional, the default 47.0 returned, and an
    // EConvertError whose message quotes the text.
    QVERIFY(!ParseFloat(t, fs).has_value());
    QCOMPARE(StrToFloatDef(t, 47.0, fs), 47.0);
    try {
        StrToFloat(t, fs);
        QFAIL("StrToFloat hat den Text angenommen");
    } catch (const EConvertError& e) {
        QCOMPARE(QString::fromStdString(e.Message()), "'" + text + "' ist kein gültiger Gleitkommawert");
    }
}

void TstZahlen::beliebigerTrenner_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gilt");
    QTest::addColumn<double>("wert");

    QTest::newRow("Punkt") << "46.95" << true << 46.95;
    QTest::newRow("Komma") << " -3,47 " << true << -3.47;
    // Either separator is taken, but only one in all, so 1.234,5 and 1,2,3 are refused.
    QTest::newRow("Punkt und Komma") << "1.234,5" << false << 0.0;
    QTest::newRow("zwei Kommas") << "1,2,3" << false << 0.0;
    QTest::newRow("leer") << "" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
}

void TstZahlen::beliebigerTrenner()
{
    QFETCH(QString, text);
    QFETCH(bool, gilt);
    QFETCH(double, wert);
    const auto gelesen = ParseFloatAnySeparator(text.toStdString());
    QCOMPARE(gelesen.has_value(), gilt);
    if (gilt) QCOMPARE(*gelesen, wert);
    QCOMPARE(StrToFloatDefAnySeparator(text.toStdString(), 7.5), gilt ? wert : 7.5);
    // The same under settings that take either separator, whichever they write.
    for (const char trenner : {',', '.'}) {
        // Separator first, then the flag; with it set, ParseFloat must equal the AnySeparator
        // result under both separators, refusals included.
        const FormatSettings fs{trenner, true};
        QCOMPARE(ParseFloat(text.toStdString(), fs), gelesen);
        QCOMPARE(StrToFloatDef(text.toStdString(), 7.5, fs), gilt ? wert : 7.5);
    }
}

void TstZahlen::ganzzahl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gilt");
    QTest::addColumn<int>("wert");

    QTest::newRow("einfach") << "12" << true << 12;
    QTest::newRow("Blanks davor") << "  -5" << true << -5;
    QTest::newRow("Plus") << "+2" << true << 2;
    QTest::newRow("größte") << "2147483647" << true << 2147483647;
    // The smallest 32-bit int is written as -2147483647 - 1 because the literal 2147483648 is no
    // int.
    QTest::newRow("kleinste") << "-2147483648" << true << int(-2147483647 - 1);
    // One past the largest int is refused rather than wrapped.
    QTest::newRow("zu groß") << "2147483648" << false << 0;
    QTest::newRow("viel zu groß") << "99999999999999999999" << false << 0;
    QTest::newRow("leer") << "" << false << 0;
    QTest::newRow("nur Vorzeichen") << "-" << false << 0;
    QTest::newRow("Dezimalzahl") << "1,5" << false << 0;
    // Leading blanks are skipped but a trailing one is refused, unlike the float readers, which
    // accept blanks on both sides.
    QTest::newRow("Blank danach") << "12 " << false << 0;
}

void TstZahlen::ganzzahl()
{
    QFETCH(QString, text);
    QFETCH(bool, gilt);
    QFETCH(int, wert);
    const std::string t = text.toStdString();
    QCOMPARE(ParseInt(t).has_value(), gilt);
    QCOMPARE(StrToIntDef(t, 99), gilt ? wert : 99);
    if (gilt) {
        QCOMPARE(StrToInt(t), wert);
        // IntToStr must write the same text as QString::number, e.g. -2147483648 for the smallest
        // value.
        QCOMPARE(QString::fromStdString(IntToStr(wert)), QString::number(wert));
        return;
    }
    try {
        StrToInt(t);
        QFAIL("StrToInt hat den Text angenommen");
    } catch (const EConvertError& e) {
        QCOMPARE(QString::fromStdString(e.Message()), "'" + text + "' ist kein gültiger Integerwert");
    }
}

void TstZahlen::vierStellen_data()
{
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("komma");

    QTest::newRow("null") << 0.0 << "0,0000";
    QTest::newRow("negative Null") << -0.0 << "0,0000";
    QTest::newRow("ganze Zahl") << 12.0 << "12,0000";
    QTest::newRow("halbe Minute") << 57.5 << "57,5000";
    QTest::newRow("negativ") << -3.47 << "-3,4700";
    // Half away from zero: 0.00005 gives 0,0001 and -0.00005 gives -0,0001, while -0.00004 rounds
    // to zero and loses its minus.
    QTest::newRow("kleiner als eine Stelle, negativ") << -0.00004 << "0,0000";
    QTest::newRow("Hälfte auf") << 0.00005 << "0,0001";
    QTest::newRow("Hälfte negativ weg von null") << -0.00005 << "-0,0001";
    // 1.00005 is only approximated by a double, yet it must round up as typed; 1.000049 stays
    // down.
    QTest::newRow("getippte Hälfte") << 1.00005 << "1,0001";
    QTest::newRow("knapp unter Hälfte") << 1.000049 << "1,0000";
    // Rounding may carry into the whole part or add a digit: 59.99995 gives 60,0000 and 9.99999
    // gives 10,0000.
    QTest::newRow("Übertrag in die Einer") << 59.99995 << "60,0000";
    QTest::newRow("Übertrag neue Stelle") << 9.99999 << "10,0000";
    QTest::newRow("Rechenrest bei 12 Sekunden") << 12.0000000000007 << "12,0000";
    QTest::newRow("groß") << 123456.78905 << "123456,7891";
    // Large values are written in full, without an exponent; tiny ones round to zero.
    QTest::newRow("sehr groß") << 1e20 << "100000000000000000000,0000";
    QTest::newRow("sehr klein") << 1e-20 << "0,0000";
}

void TstZahlen::vierStellen()
{
    QFETCH(double, wert);
    QFETCH(QString, komma);
    FormatSettings deutsch;
    deutsch.DecimalSeparator = ',';
    FormatSettings englisch;
    englisch.DecimalSeparator = '.';
    QCOMPARE(QString::fromStdString(FormatFloat("0.0000", wert, deutsch)), komma);
    // The English text is the German one with the comma turned into a point, so both separators
    // must give the same digits.
    QCOMPARE(QString::fromStdString(FormatFloat("0.0000", wert, englisch)), QString(komma).replace(',', '.'));
}

void TstZahlen::andereMuster_data()
{
    QTest::addColumn<QString>("muster");
    QTest::addColumn<double>("wert");
    QTest::addColumn<QString>("text");

    // The pattern's point marks the decimal place while the text shows fs.DecimalSeparator, so
    // "0.0" writes 0,1 here.
    QTest::newRow("0: Hälfte auf") << "0" << 2.5 << "3";
    QTest::newRow("0: Hälfte negativ") << "0" << -2.5 << "-3";
    QTest::newRow("0: keine negative Null") << "0" << -0.4 << "0";
    QTest::newRow("0.0: Hälfte") << "0.0" << 0.05 << "0,1";
    QTest::newRow("0.0: keine negative Null") << "0.0" << -0.04 << "0,0";
}

void TstZahlen::andereMuster()
{
    QFETCH(QString, muster);
    QFETCH(double, wert);
    QFETCH(QString, text);
    FormatSettings fs;
    fs.DecimalSeparator = ',';
    QCOMPARE(QString::fromStdString(FormatFloat(muster.toStdString(), wert, fs)), text);
}

QTEST_APPLESS_MAIN(TstZahlen)
#include "tst_zahlen.moc"

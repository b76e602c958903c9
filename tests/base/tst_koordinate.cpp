// Coordinates as people type and copy them.
#include "koordinate.h"

#include <QtTest>

#include <cmath>
#include <optional>

// Registers the Achse enum with the meta-type system so it can be a QTest data column and be read
// with QFETCH.
Q_DECLARE_METATYPE(Achse)

namespace {

// NaN marks a text that must be refused, since any real number could be a valid result; rows test
// it with std::isnan because NaN never compares equal.
constexpr double kKeine = std::numeric_limits<double>::quiet_NaN();

double gms(double g, double m, double s) { return g + m / 60.0 + s / 3600.0; }

}  // namespace

class TstKoordinate : public QObject {
    Q_OBJECT
private slots:
    void lesen_data();
    void lesen();
    void paar_data();
    void paar();
};

// `wert` NaN: the text is no coordinate of that axis.
void TstKoordinate::lesen_data()
{
    QTest::addColumn<Achse>("achse");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("wert");

    const Achse B = Achse::Breite;
    const Achse L = Achse::Laenge;

    // Plain numbers, as the program has always read them.
    QTest::newRow("Punkt") << B << "46.95" << 46.95;
    QTest::newRow("Komma, Blanks, Minus") << B << "  -33,87 " << -33.87;
    QTest::newRow("typografisches Minus") << B << "−33.87" << -33.87;
    QTest::newRow("Exponent") << L << "1e2" << 100.0;
    // No range is checked: 200 is taken as a longitude although it lies past 180.
    QTest::newRow("kein Bereich geprüft") << L << "200" << 200.0;

    // Degrees with a hemisphere, before or after.
    QTest::newRow("Grad und N") << B << "69.65° N" << 69.65;
    QTest::newRow("N davor, ohne Blank") << B << "n69,65" << 69.65;
    QTest::newRow("N davor, Grad danach") << B << "N 69.65°" << 69.65;
    QTest::newRow("Ost als E") << L << "18.96° E" << 18.96;
    QTest::newRow("Ost als E, ohne Grad") << L << "7E" << 7.0;
    QTest::newRow("West klein") << L << "74.006° w" << -74.006;
    QTest::newRow("geschützte Leerzeichen") << B << "46.95\u00A0°\u202FN" << 46.95;
    // A sign and a hemisphere letter may both appear only if they agree: minus with S here, while
    // minus with N, plus with S and minus with E are refused below.
    QTest::newRow("Vorzeichen und Buchstabe einig") << B << "-33.87 S" << -33.87;
    QTest::newRow("Plus und N") << B << "+46.95 N" << 46.95;

    // Minutes and seconds.
    QTest::newRow("Grad Minuten Strich") << B << "46°57′N" << 46.95;
    QTest::newRow("Grad Minuten Sekunden ASCII") << B << "46° 57' 25\"" << gms(46, 57, 25);
    QTest::newRow("Kartendienst") << B << "46°57'25.3\"N" << gms(46, 57, 25.3);
    QTest::newRow("Süd, Zoll und Doppelstrich") << B << "33° 52′ 4″ S" << -gms(33, 52, 4);
    QTest::newRow("zwei Minutenstriche") << B << "46° 57′ 25′′" << gms(46, 57, 25);
    // Decimal minutes with a comma: 3 + 28.2 / 60 = 3.47, and W turns it into -3.47.
    QTest::newRow("Dezimalminuten mit Komma") << L << "W 3° 28,2'" << -3.47;
    QTest::newRow("Ost als O") << L << "7° 27′ O" << 7.45;
    QTest::newRow("Ordinalzeichen, Apostroph") << B << "46º 57’" << 46.95;
    QTest::newRow("Minuten ohne Zeichen") << B << "46°57" << 46.95;
    QTest::newRow("Sekunden ohne Zeichen") << L << "7°27'30" << gms(7, 27, 30);
    // Degrees, minutes and seconds parted by blanks alone, as the converter writes them.
    QTest::newRow("Grad Minuten Sekunden ohne Zeichen") << B << "46 57 25" << gms(46, 57, 25);
    QTest::newRow("ohne Zeichen, Sekunden mit Komma") << B << "46 57 25,3" << gms(46, 57, 25.3);
    // A minus on zero degrees still turns the whole angle: 0 + 7/60 + 39/3600 = 0.1275, so the
    // value is -0.1275.
    QTest::newRow("ohne Zeichen, -0 im Westen") << L << "-0 7 39" << -gms(0, 7, 39);
    QTest::newRow("ohne Zeichen, mit Buchstabe") << L << "74 0 21 W" << -gms(74, 0, 21);

    // No coordinate.
    QTest::newRow("leer") << B << "" << kKeine;
    QTest::newRow("Blanks") << B << "   " << kKeine;
    QTest::newRow("Wort") << B << "Bern" << kKeine;
    QTest::newRow("zwei Trenner") << L << "7,4,5" << kKeine;
    QTest::newRow("Tausender") << L << "1.234,5" << kKeine;
    QTest::newRow("Paar") << B << "46.95, 7.45" << kKeine;
    // Letters are tied to the axis: N and S belong to Breite, E, O and W to Laenge.
    QTest::newRow("Buchstabe der anderen Achse") << B << "46.95° E" << kKeine;
    QTest::newRow("N bei Ost") << L << "7.45 N" << kKeine;
    QTest::newRow("Minus und N") << B << "-46.95 N" << kKeine;
    QTest::newRow("Plus und S") << B << "+46 S" << kKeine;
    QTest::newRow("Minus und E") << L << "-7 E" << kKeine;
    QTest::newRow("zwei Buchstaben") << B << "N 46 S" << kKeine;
    QTest::newRow("nur Buchstabe") << B << "N" << kKeine;
    QTest::newRow("nur Gradzeichen") << B << "°" << kKeine;
    // Parts without marks must be exactly three numbers; two, four, or marks on only some parts
    // are refused.
    QTest::newRow("zwei Zahlen ohne Zeichen") << B << "46 57" << kKeine;
    // Minutes and seconds must stay below 60, and degrees with decimals may not be followed by
    // minutes.
    QTest::newRow("Minuten 60") << B << "46°60'" << kKeine;
    QTest::newRow("Sekunden 60") << B << "46° 57' 60\"" << kKeine;
    QTest::newRow("Nachkommastellen vor Minuten") << B << "46.5° 30'" << kKeine;
    QTest::newRow("Minuten ohne Grad") << B << "57′" << kKeine;
    QTest::newRow("Reihenfolge") << B << "46′ 57°" << kKeine;
    QTest::newRow("Grad doppelt") << B << "46° 57°" << kKeine;
    QTest::newRow("vier Teile") << B << "46°57′25″12" << kKeine;
    QTest::newRow("Minus in den Minuten") << B << "46° -57'" << kKeine;
    // 1e400 overflows a double and is refused.
    QTest::newRow("zu groß") << L << "1e400" << kKeine;
    QTest::newRow("ohne Zeichen, Grad mit Nachkommastellen") << B << "46.5 57 25" << kKeine;
    QTest::newRow("ohne Zeichen, Minuten 60") << B << "46 60 25" << kKeine;
    QTest::newRow("ohne Zeichen, vier Zahlen") << B << "46 57 25 3" << kKeine;
    QTest::newRow("Zeichen nur hinten") << B << "46 57′" << kKeine;
    QTest::newRow("Zeichen nur an den Sekunden") << B << "46 57 25″" << kKeine;
}

// `breite` NaN: the text is no pair.
void TstKoordinate::paar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<QString>("breiteText");
    QTest::addColumn<QString>("laengeText");

    // breiteText and laengeText are each half as typed, with outer blanks dropped and decimal
    // comma, degree marks and letters kept.
    QTest::newRow("wie Karten kopieren") << "46.94809, 7.44744" << 46.94809 << 7.44744 << "46.94809" << "7.44744";
    QTest::newRow("ohne Blank") << "46.94809,7.44744" << 46.94809 << 7.44744 << "46.94809" << "7.44744";
    QTest::newRow("Strichpunkt, Dezimalkomma") << " 46,94809; 7,44744 " << 46.94809 << 7.44744 << "46,94809"
                                               << "7,44744";
    QTest::newRow("Strichpunkt ohne Blank") << "-33,87;151,21" << -33.87 << 151.21 << "-33,87" << "151,21";
    QTest::newRow("ganze Grad, Komma mit Blank") << "46, 7" << 46.0 << 7.0 << "46" << "7";
    // The values take the sign from S while the texts keep the letter as written.
    QTest::newRow("mit Halbkugeln") << "33.87° S, 151.21° E" << -33.87 << 151.21 << "33.87° S" << "151.21° E";
    QTest::newRow("Grad Minuten Sekunden") << "46°56′53″N, 7°26′51″E" << gms(46, 56, 53) << gms(7, 26, 51)
                                           << "46°56′53″N" << "7°26′51″E";
    QTest::newRow("ohne Zeichen, Strichpunkt") << "46 57 25; 7 26 51" << gms(46, 57, 25) << gms(7, 26, 51)
                                               << "46 57 25" << "7 26 51";
    // The first half is read as Breite and the second as Laenge, so a letter of the wrong axis on
    // either half refuses the whole pair.
    QTest::newRow("Länge mit N") << "46.9, 7.4 N" << kKeine << kKeine << "" << "";
    QTest::newRow("Breite mit E") << "46.9 E, 7.4" << kKeine << kKeine << "" << "";
    // A decimal comma makes the parting comma a guess.
    QTest::newRow("zwei Dezimalkommas") << "46,9, 7,4" << kKeine << kKeine << "" << "";
    // 46,9,7 could be 46.9 and 7 or 46 and 9.7, so it is refused.
    QTest::newRow("Dezimalkomma und Komma") << "46,9,7" << kKeine << kKeine << "" << "";
    QTest::newRow("Tausenderpunkt") << "1.234,5" << kKeine << kKeine << "" << "";
    // Refused, unlike "ohne Blank", where both halves carry a point.
    QTest::newRow("Punkt nur links, ohne Blank") << "46.9,7" << kKeine << kKeine << "" << "";
    // One coordinate with a decimal comma is no pair.
    QTest::newRow("eine Zahl mit Komma") << "46,9" << kKeine << kKeine << "" << "";
    QTest::newRow("eine Zahl") << "46.9" << kKeine << kKeine << "" << "";
    // Only a comma or one semicolon parts the pair; a blank alone or a second semicolon does not.
    QTest::newRow("nur Blank") << "46.9 7.4" << kKeine << kKeine << "" << "";
    QTest::newRow("zwei Strichpunkte") << "46.9; 7.4; 3" << kKeine << kKeine << "" << "";
    QTest::newRow("Hälfte leer") << "46.9, " << kKeine << kKeine << "" << "";
    QTest::newRow("Wort") << "Bern, Schweiz" << kKeine << kKeine << "" << "";
}

void TstKoordinate::paar()
{
    QFETCH(QString, text);
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(QString, breiteText);
    QFETCH(QString, laengeText);

    // Empty when the text is no pair; otherwise it holds both values and both halves' texts.
    const std::optional<Koordinatenpaar> p = LiesKoordinatenpaar(text.toStdString());
    if (std::isnan(breite)) {
        QVERIFY2(!p, qPrintable(QStringLiteral("%1 %2").arg(p->breite).arg(p->laenge)));
        return;
    }
    QVERIFY(p);
    // Compared within 1e-12, since texts like 46.94809 are only approximated by a double; the
    // message shows the value read with 17 digits.
    QVERIFY2(std::fabs(p->breite - breite) < 1e-12, qPrintable(QString::number(p->breite, 'g', 17)));
    QVERIFY2(std::fabs(p->laenge - laenge) < 1e-12, qPrintable(QString::number(p->laenge, 'g', 17)));
    QCOMPARE(QString::fromStdString(p->breiteText), breiteText);
    QCOMPARE(QString::fromStdString(p->laengeText), laengeText);
}

void TstKoordinate::lesen()
{
    QFETCH(Achse, achse);
    QFETCH(QString, text);
    QFETCH(double, wert);

    // The axis decides which hemisphere letters count and which of them turns the sign.
    const std::optional<double> gelesen = LiesKoordinate(text.toStdString(), achse);
    if (std::isnan(wert)) {
        QVERIFY2(!gelesen, qPrintable(QString::number(gelesen.value_or(0), 'g', 17)));
    } else {
        QVERIFY(gelesen);
        QVERIFY2(std::fabs(*gelesen - wert) < 1e-12, qPrintable(QString::number(*gelesen, 'g', 17)));
    }
}

QTEST_APPLESS_MAIN(TstKoordinate)
#include "tst_koordinate.moc"

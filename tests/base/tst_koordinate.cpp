// Coordinates as people type and copy them.
#include "koordinate.h"

#include <QtTest>

#include <cmath>
#include <optional>

Q_DECLARE_METATYPE(Achse)

namespace {

constexpr double kKeine = std::numeric_limits<double>::quiet_NaN();

double gms(double g, double m, double s) { return g + m / 60.0 + s / 3600.0; }

}  // namespace

class TstKoordinate : public QObject {
    Q_OBJECT
private slots:
    void lesen_data();
    void lesen();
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
    QTest::newRow("kein Bereich geprüft") << L << "200" << 200.0;

    // Degrees with a hemisphere, before or after.
    QTest::newRow("Grad und N") << B << "69.65° N" << 69.65;
    QTest::newRow("N davor, ohne Blank") << B << "n69,65" << 69.65;
    QTest::newRow("N davor, Grad danach") << B << "N 69.65°" << 69.65;
    QTest::newRow("Ost als E") << L << "18.96° E" << 18.96;
    QTest::newRow("Ost als E, ohne Grad") << L << "7E" << 7.0;
    QTest::newRow("West klein") << L << "74.006° w" << -74.006;
    QTest::newRow("geschützte Leerzeichen") << B << "46.95\u00A0°\u202FN" << 46.95;
    QTest::newRow("Vorzeichen und Buchstabe einig") << B << "-33.87 S" << -33.87;
    QTest::newRow("Plus und N") << B << "+46.95 N" << 46.95;

    // Minutes and seconds.
    QTest::newRow("Grad Minuten Strich") << B << "46°57′N" << 46.95;
    QTest::newRow("Grad Minuten Sekunden ASCII") << B << "46° 57' 25\"" << gms(46, 57, 25);
    QTest::newRow("Kartendienst") << B << "46°57'25.3\"N" << gms(46, 57, 25.3);
    QTest::newRow("Süd, Zoll und Doppelstrich") << B << "33° 52′ 4″ S" << -gms(33, 52, 4);
    QTest::newRow("zwei Minutenstriche") << B << "46° 57′ 25′′" << gms(46, 57, 25);
    QTest::newRow("Dezimalminuten mit Komma") << L << "W 3° 28,2'" << -3.47;
    QTest::newRow("Ost als O") << L << "7° 27′ O" << 7.45;
    QTest::newRow("Ordinalzeichen, Apostroph") << B << "46º 57’" << 46.95;
    QTest::newRow("Minuten ohne Zeichen") << B << "46°57" << 46.95;
    QTest::newRow("Sekunden ohne Zeichen") << L << "7°27'30" << gms(7, 27, 30);

    // No coordinate.
    QTest::newRow("leer") << B << "" << kKeine;
    QTest::newRow("Blanks") << B << "   " << kKeine;
    QTest::newRow("Wort") << B << "Bern" << kKeine;
    QTest::newRow("zwei Trenner") << L << "7,4,5" << kKeine;
    QTest::newRow("Tausender") << L << "1.234,5" << kKeine;
    QTest::newRow("Paar") << B << "46.95, 7.45" << kKeine;
    QTest::newRow("Buchstabe der anderen Achse") << B << "46.95° E" << kKeine;
    QTest::newRow("N bei Ost") << L << "7.45 N" << kKeine;
    QTest::newRow("Minus und N") << B << "-46.95 N" << kKeine;
    QTest::newRow("Plus und S") << B << "+46 S" << kKeine;
    QTest::newRow("Minus und E") << L << "-7 E" << kKeine;
    QTest::newRow("zwei Buchstaben") << B << "N 46 S" << kKeine;
    QTest::newRow("nur Buchstabe") << B << "N" << kKeine;
    QTest::newRow("nur Gradzeichen") << B << "°" << kKeine;
    QTest::newRow("zwei Zahlen ohne Zeichen") << B << "46 57" << kKeine;
    QTest::newRow("Minuten 60") << B << "46°60'" << kKeine;
    QTest::newRow("Sekunden 60") << B << "46° 57' 60\"" << kKeine;
    QTest::newRow("Nachkommastellen vor Minuten") << B << "46.5° 30'" << kKeine;
    QTest::newRow("Minuten ohne Grad") << B << "57′" << kKeine;
    QTest::newRow("Reihenfolge") << B << "46′ 57°" << kKeine;
    QTest::newRow("Grad doppelt") << B << "46° 57°" << kKeine;
    QTest::newRow("vier Teile") << B << "46°57′25″12" << kKeine;
    QTest::newRow("Minus in den Minuten") << B << "46° -57'" << kKeine;
    QTest::newRow("zu groß") << L << "1e400" << kKeine;
}

void TstKoordinate::lesen()
{
    QFETCH(Achse, achse);
    QFETCH(QString, text);
    QFETCH(double, wert);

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

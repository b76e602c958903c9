// The angle type and its notations: the parts an angle is written in, the
// sign kept in the degrees, and the way back.
#include "fehler.h"
#include "winkel.h"

#include <QtTest>

#include <cmath>

namespace {

FormatSettings Komma()
{
    FormatSettings fs;
    fs.DecimalSeparator = ',';
    return fs;
}

}  // namespace

class TstWinkelwert : public QObject {
    Q_OBJECT
private slots:
    void teile_data();
    void teile();
    void dezimal_data();
    void dezimal();
    void ganzzahlGrenze();
};

void TstWinkelwert::teile_data()
{
    QTest::addColumn<double>("grad");
    QTest::addColumn<QString>("g");
    QTest::addColumn<double>("dezimalminuten");
    QTest::addColumn<double>("minuten");
    QTest::addColumn<double>("sekunden");

    QTest::newRow("Bern") << 46.95 << "46" << 57.0 << 57.0 << 0.0;
    QTest::newRow("Westen") << -3.47 << "-3" << 28.2 << 28.0 << 12.0;
    QTest::newRow("unter einem Grad westlich") << -0.5 << "-0" << 30.0 << 30.0 << 0.0;
    QTest::newRow("London") << -0.1275 << "-0" << 7.65 << 7.0 << 39.0;
    QTest::newRow("null") << 0.0 << "0" << 0.0 << 0.0 << 0.0;
    QTest::newRow("minus null ist null") << -0.0 << "0" << 0.0 << 0.0 << 0.0;
    QTest::newRow("ganz südlich") << -33.0 << "-33" << 0.0 << 0.0 << 0.0;
    QTest::newRow("über 180") << 200.25 << "200" << 15.0 << 15.0 << 0.0;
}

// Both notations of an angle give the same degrees with the sign; minutes and
// seconds are never negative; the degrees and minutes read back to the angle.
void TstWinkelwert::teile()
{
    QFETCH(double, grad);
    QFETCH(QString, g);
    QFETCH(double, dezimalminuten);
    QFETCH(double, minuten);
    QFETCH(double, sekunden);
    const Winkel w(grad);
    const GradMinuten gm = w.AlsGradMinuten();
    const GradMinutenSekunden gms = w.AlsGradMinutenSekunden();

    QCOMPARE(QString::fromStdString(gm.GradText()), g);
    QCOMPARE(QString::fromStdString(gms.GradText()), g);
    QCOMPARE(std::signbit(gm.grad), std::signbit(gms.grad));
    QVERIFY(std::fabs(gm.minuten - dezimalminuten) < 1e-9);
    QCOMPARE(gms.minuten, minuten);
    QVERIFY(std::fabs(gms.sekunden - sekunden) < 1e-6);
    QVERIFY(!std::signbit(gm.minuten) || gm.minuten == 0);
    QVERIFY(!std::signbit(gms.sekunden) || gms.sekunden == 0);

    // Back again: the sign of the degrees, "-0" included, takes the minutes along.
    QVERIFY(std::fabs(Winkel::Aus(gm).Grad() - grad) < 1e-12);
    QVERIFY(std::fabs(Winkel::Aus(gms).Grad() - grad) < 1e-9);
    // Splitting decimal minutes and joining them again changes nothing the
    // four decimals show.
    QCOMPARE(QString::fromStdString(gms.OhneSekunden().MinutenText(Komma())),
             QString::fromStdString(gm.MinutenText(Komma())));
    QCOMPARE(gm.MitSekunden().minuten, gms.minuten);
}

void TstWinkelwert::dezimal_data()
{
    QTest::addColumn<double>("grad");
    QTest::addColumn<int>("stellen");
    QTest::addColumn<QString>("text");

    QTest::newRow("vier Stellen") << 46.95 << 4 << "46,9500";
    QTest::newRow("drei Stellen, halb aufgerundet") << 54.3215 << 3 << "54,322";
    QTest::newRow("zwei Stellen") << 305.678 << 2 << "305,68";
    QTest::newRow("kein Minus vor null") << -0.00001 << 4 << "0,0000";
    QTest::newRow("keine Stelle") << -3.5 << 0 << "-4";
    QTest::newRow("höchstens sechs") << 1.23456789 << 9 << "1,234568";
}

void TstWinkelwert::dezimal()
{
    QFETCH(double, grad);
    QFETCH(int, stellen);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(Winkel(grad).Dezimal(stellen, Komma())), text);
}

// Whole degrees and minutes are 32-bit numbers; beyond that no text exists.
void TstWinkelwert::ganzzahlGrenze()
{
    const GradMinutenSekunden gross = Winkel(3e9).AlsGradMinutenSekunden();
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, gross.GradText());
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, (GradMinuten{0.0, 3e11}.MitSekunden().MinutenText()));
    QCOMPARE(QString::fromStdString(Winkel(-2147483647.5).AlsGradMinuten().GradText()), QStringLiteral("-2147483647"));
}

QTEST_APPLESS_MAIN(TstWinkelwert)
#include "tst_winkelwert.moc"

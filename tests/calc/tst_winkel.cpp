/*
 * Data-driven QtTest cases for TRechner's angle conversions between decimal degrees,
 * degrees-minutes-seconds and degrees with decimal minutes. Each case runs with a comma and with a
 * point as decimal separator. Each `_data` slot fills a table, and QtTest runs the slot of the
 * same name once per row, fetching its columns by name. Results are compared as text, and parsed
 * values within a tolerance. Failing input must raise EConvertError and leave every text alone. A
 * round trip chains all six conversions on the texts each step wrote.
 */
#include "fehler.h"
#include "rechne_tivar.h"

#include <QtTest>

#include <cmath>

namespace {

// Only the first character of `trenner` is used, as a Latin-1 byte; every row passes a single ','
// or '.'.
FormatSettings mit(const QString& trenner)
{
    FormatSettings fs;
    fs.DecimalSeparator = trenner.at(0).toLatin1();
    return fs;
}

// Bridges std::string and QString so QCOMPARE can compare with the QString columns and print both
// sides on failure.
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s_(const QString& t) { return t.toStdString(); }

// A value just below a whole minute (or degree): its seconds (or minutes)
// round up to 60 at four decimals.
const double kKnappVorMinute = 10.0 + (57.0 - 1e-7) / 60.0;
// One nanodegree below 10: the whole degrees are 9 and the minutes are 60 × 0.999999999 =
// 59.99999994, which rounds to 60.0000 at four decimals. Likewise kKnappVorMinute gives 56 minutes
// and 59.999994 seconds, shown as 60,0000.
const double kKnappVorGrad = 10.0 - 1e-9;

}  // namespace

// Each slot `x_data` supplies the rows for the slot `x` that follows it.
class TstWinkel : public QObject {
    Q_OBJECT
private slots:
    void gradZuGMS_data();
    void gradZuGMS();
    void gradZuGM_data();
    void gradZuGM();
    void gmsZuGrad_data();
    void gmsZuGrad();
    void gmZuGrad_data();
    void gmZuGrad();
    void gmsZuGM_data();
    void gmsZuGM();
    void gmZuGMS_data();
    void gmZuGMS();
    void keineZahl_data();
    void keineZahl();
    void hinUndZurueck_data();
    void hinUndZurueck();
};

void TstWinkel::gradZuGMS_data()
{
    QTest::addColumn<QString>("trenner");
    QTest::addColumn<double>("grad");
    QTest::addColumn<QString>("g");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("s");

    // 46.95° = 46° + 0.95 × 60 = 57 minutes, with no seconds left.
    QTest::newRow("Bern Nord") << "," << 46.95 << "46" << "57" << "0,0000";
    QTest::newRow("Bern Ost") << "," << 7.45 << "7" << "27" << "0,0000";
    // 3.47° = 3° + 28.2′, and 0.2′ × 60 = 12″; only the degrees text carries the minus.
    QTest::newRow("negativ") << "," << -3.47 << "-3" << "28" << "12,0000";
    // A whole negative value gives plain "0" minutes and seconds, not "-0".
    QTest::newRow("negativ ganz, keine -0") << "," << -33.0 << "-33" << "0" << "0,0000";
    // West or south by less than a degree keeps its sign in the degrees.
    QTest::newRow("zwischen -1 und 0") << "," << -0.5 << "-0" << "30" << "0,0000";
    // 0.1275 × 60 = 7.65′, and 0.65 × 60 = 39″.
    QTest::newRow("London Ost") << "," << -0.1275 << "-0" << "7" << "39,0000";
    QTest::newRow("null") << "," << 0.0 << "0" << "0" << "0,0000";
    // Negative zero is not below zero, so no sign appears, unlike -0.5 in the row above.
    QTest::newRow("minus null ist null") << "," << -0.0 << "0" << "0" << "0,0000";
    QTest::newRow("Sekunden runden auf 60") << "," << kKnappVorMinute << "10" << "56" << "60,0000";
    // Values beyond 180 are converted as they stand, not wrapped.
    QTest::newRow("über 180") << "," << 200.25 << "200" << "15" << "0,0000";
    QTest::newRow("englisch") << "." << -3.47 << "-3" << "28" << "12.0000";
    QTest::newRow("englisch Bern") << "." << 46.95 << "46" << "57" << "0.0000";
}

void TstWinkel::gradZuGMS()
{
    QFETCH(QString, trenner);
    QFETCH(double, grad);
    QFETCH(QString, g);
    QFETCH(QString, m);
    QFETCH(QString, s);
    TRechner r;
    // Outputs start as "alt" so that a text the conversion fails to write shows up in the
    // comparison.
    std::string gi = "alt", mi = "alt", si = "alt";
    r.GradZuGMS(grad, gi, mi, si, mit(trenner));
    QCOMPARE(q(gi), g);
    QCOMPARE(q(mi), m);
    QCOMPARE(q(si), s);
}

void TstWinkel::gradZuGM_data()
{
    QTest::addColumn<QString>("trenner");
    QTest::addColumn<double>("grad");
    QTest::addColumn<QString>("g");
    QTest::addColumn<QString>("m");

    QTest::newRow("Bern") << "," << 46.95 << "46" << "57,0000";
    // The decimal minutes always show four decimals: 28.2 becomes "28,2000".
    QTest::newRow("negativ") << "," << -3.47 << "-3" << "28,2000";
    QTest::newRow("halbes Grad") << "," << 15.5 << "15" << "30,0000";
    QTest::newRow("null") << "," << 0.0 << "0" << "0,0000";
    QTest::newRow("zwischen -1 und 0") << "," << -0.5 << "-0" << "30,0000";
    QTest::newRow("London Ost") << "," << -0.1275 << "-0" << "7,6500";
    QTest::newRow("minus null ist null") << "," << -0.0 << "0" << "0,0000";
    QTest::newRow("Minuten runden auf 60") << "," << kKnappVorGrad << "9" << "60,0000";
    QTest::newRow("englisch") << "." << -3.47 << "-3" << "28.2000";
}

void TstWinkel::gradZuGM()
{
    QFETCH(QString, trenner);
    QFETCH(double, grad);
    QFETCH(QString, g);
    QFETCH(QString, m);
    TRechner r;
    std::string gi = "alt", mi = "alt";
    r.GradZuGM(grad, gi, mi, mit(trenner));
    QCOMPARE(q(gi), g);
    QCOMPARE(q(mi), m);
}

void TstWinkel::gmsZuGrad_data()
{
    QTest::addColumn<QString>("trenner");
    QTest::addColumn<QString>("g");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("s");
    QTest::addColumn<double>("grad");

    // Parsing is the reverse of GradZuGMS: 46 + 57/60 + 0/3600 = 46.95.
    QTest::newRow("Bern") << "," << "46" << "57" << "0" << 46.95;
    QTest::newRow("negativ") << "," << "-3" << "28" << "12" << -3.47;
    QTest::newRow("Null Grad") << "," << "0" << "30" << "0" << 0.5;
    // "-0" is read as negative, so a value between -1 and 0 keeps its sign: 0 + 30/60 negated
    // gives -0.5.
    QTest::newRow("minus Null zählt als Süd") << "," << "-0" << "30" << "0" << -0.5;
    QTest::newRow("London") << "," << "-0" << "7" << "39" << -0.1275;
    // Blanks around the degrees are accepted, and "-0" still counts as negative.
    QTest::newRow("minus Null mit Blanks") << "," << " -0 " << "7" << "39" << -0.1275;
    QTest::newRow("Sekunden mit Komma") << "," << " 7" << "27" << "0,0000" << 7.45;
    QTest::newRow("englisch") << "." << "-3" << "28" << "12.0000" << -3.47;
}

void TstWinkel::gmsZuGrad()
{
    QFETCH(QString, trenner);
    QFETCH(QString, g);
    QFETCH(QString, m);
    QFETCH(QString, s);
    QFETCH(double, grad);
    TRechner r;
    // A tolerance of 1e-12 is used instead of equality because sums like 57/60 are not exact in
    // binary.
    QVERIFY(std::fabs(r.GMSZuGrad(s_(g), s_(m), s_(s), mit(trenner)) - grad) < 1e-12);
}

void TstWinkel::gmZuGrad_data()
{
    QTest::addColumn<QString>("trenner");
    QTest::addColumn<QString>("g");
    QTest::addColumn<QString>("m");
    QTest::addColumn<double>("grad");

    QTest::newRow("negativ") << "," << "-3" << "28,2" << -3.47;
    QTest::newRow("Bern") << "," << "46" << "57" << 46.95;
    QTest::newRow("Null Grad") << "," << "0" << "30" << 0.5;
    QTest::newRow("minus Null zählt als Süd") << "," << "-0" << "30" << -0.5;
    QTest::newRow("London") << "," << "-0" << "7,65" << -0.1275;
    QTest::newRow("englisch") << "." << "-3" << "28.2" << -3.47;
}

void TstWinkel::gmZuGrad()
{
    QFETCH(QString, trenner);
    QFETCH(QString, g);
    QFETCH(QString, m);
    QFETCH(double, grad);
    TRechner r;
    QVERIFY(std::fabs(r.GMZuGrad(s_(g), s_(m), mit(trenner)) - grad) < 1e-12);
}

void TstWinkel::gmsZuGM_data()
{
    QTest::addColumn<QString>("trenner");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("ergebnis");

    QTest::newRow("halbe Minute") << "," << "57" << "30" << "57,5000";
    QTest::newRow("Sekunden mit Komma") << "," << "28" << "12,0000" << "28,2000";
    QTest::newRow("englisch") << "." << "57" << "30" << "57.5000";
}

// The degrees are not read: any text there passes untouched.
void TstWinkel::gmsZuGM()
{
    QFETCH(QString, trenner);
    QFETCH(QString, m);
    QFETCH(QString, s);
    QFETCH(QString, ergebnis);
    TRechner r;
    // `mi` is both input and output: the minutes and seconds are merged into it, e.g. 57 + 30/60 =
    // 57.5, written as "57,5000".
    std::string mi = s_(m);
    r.GMSZuGM("kein Grad", mi, s_(s), mit(trenner));
    QCOMPARE(q(mi), ergebnis);
}

void TstWinkel::gmZuGMS_data()
{
    QTest::addColumn<QString>("trenner");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("minuten");
    QTest::addColumn<QString>("sekunden");

    QTest::newRow("halbe Minute") << "," << "57,5" << "57" << "30,0000";
    QTest::newRow("28,2") << "," << "28,2" << "28" << "12,0000";
    QTest::newRow("englisch") << "." << "57.5" << "57" << "30.0000";
}

void TstWinkel::gmZuGMS()
{
    QFETCH(QString, trenner);
    QFETCH(QString, m);
    QFETCH(QString, minuten);
    QFETCH(QString, sekunden);
    TRechner r;
    std::string mi = s_(m), si = "alt";
    // `mi` is split in place: 28.2 keeps 28 whole minutes and 0.2 × 60 = 12 seconds go to `si`.
    r.GMZuGMS("kein Grad", mi, si, mit(trenner));
    QCOMPARE(q(mi), minuten);
    QCOMPARE(q(si), sekunden);
}

// Every conversion reads all its texts before writing: a bad one fails with
// the conversion error naming the first bad text and leaves all outputs alone.
void TstWinkel::keineZahl_data()
{
    QTest::addColumn<QString>("umrechnung");
    QTest::addColumn<QString>("trenner");
    QTest::addColumn<QString>("g");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("falsch");

    // With a comma as separator, a point is not a decimal mark, so "46.95" is rejected whole.
    QTest::newRow("GMSZuGrad Punkt unter Komma") << "GMSZuGrad" << "," << "46.95" << "0" << "0" << "46.95";
    // Texts are read as degrees, then minutes, then seconds; "x" is reported and "y" is never
    // reached.
    QTest::newRow("GMSZuGrad erster Fehler zählt") << "GMSZuGrad" << "," << "46" << "x" << "y" << "x";
    // An empty text is rejected too, and the message quotes it as ''.
    QTest::newRow("GMSZuGrad leere Sekunden") << "GMSZuGrad" << "," << "46" << "57" << "" << "";
    QTest::newRow("GMZuGrad Komma unter Punkt") << "GMZuGrad" << "." << "-3" << "28,2" << "" << "28,2";
    QTest::newRow("GMZuGrad leere Grad") << "GMZuGrad" << "," << "" << "57" << "" << "";
    // A blank inside a number is not skipped as it is around one.
    QTest::newRow("GMSZuGM Minuten") << "GMSZuGM" << "," << "46" << "5 7" << "30" << "5 7";
    QTest::newRow("GMSZuGM Sekunden") << "GMSZuGM" << "," << "46" << "57" << "30.5" << "30.5";
    QTest::newRow("GMZuGMS") << "GMZuGMS" << "," << "46" << "57.5" << "12,0000" << "57.5";
    // Thousands grouping is not accepted, even when the grouping character differs from the
    // separator.
    QTest::newRow("GMZuGMS Tausender") << "GMZuGMS" << "." << "46" << "1,057.5" << "12.0000" << "1,057.5";
}

void TstWinkel::keineZahl()
{
    QFETCH(QString, umrechnung);
    QFETCH(QString, trenner);
    QFETCH(QString, g);
    QFETCH(QString, m);
    QFETCH(QString, s);
    QFETCH(QString, falsch);
    const FormatSettings fs = mit(trenner);
    TRechner r;
    std::string gi = s_(g), mi = s_(m), si = s_(s);
    try {
        if (umrechnung == "GMSZuGrad") r.GMSZuGrad(gi, mi, si, fs);
        else if (umrechnung == "GMZuGrad") r.GMZuGrad(gi, mi, fs);
        else if (umrechnung == "GMSZuGM") r.GMSZuGM(gi, mi, si, fs);
        else if (umrechnung == "GMZuGMS") r.GMZuGMS(gi, mi, si, fs);
        // Reached only if no EConvertError was thrown.
        QFAIL("Umrechnung ohne Fehler");
    } catch (const EConvertError& e) {
        // The expected message quotes the first unreadable text exactly as given.
        QCOMPARE(q(e.Message()), "'" + falsch + "' ist kein gültiger Gleitkommawert");
    }
    QCOMPARE(q(gi), g);
    QCOMPARE(q(mi), m);
    QCOMPARE(q(si), s);
}

// A decimal angle taken through every notation and back, each step on the
// texts the step before wrote, comes back as itself (within the four
// decimals of the minutes or seconds), whatever its sign.
void TstWinkel::hinUndZurueck_data()
{
    QTest::addColumn<double>("grad");

    // The row names come from QString::number, e.g. "-0.1275"; the signs, fractions below one
    // degree and the zero test sign handling in every step.
    for (const double grad : {-0.5, -0.1275, -0.0001, -0.9999, 0.5, 0.1275, -1.0, -3.47, 46.95, -179.99, 0.0})
        QTest::newRow(qPrintable(QString::number(grad))) << grad;
}

void TstWinkel::hinUndZurueck()
{
    QFETCH(double, grad);
    const FormatSettings fs = mit(",");
    // The tolerance is one unit in the fourth decimal of a second or a minute, converted to
    // degrees, plus 1%: 1e-4/3600 × 1.01 ≈ 2.8e-8 degrees for seconds.
    const double sekunde = 1e-4 / 3600 * 1.01, minute = 1e-4 / 60 * 1.01;
    TRechner r;

    std::string g, m, s;
    r.GradZuGMS(grad, g, m, s, fs);
    QVERIFY2(std::fabs(r.GMSZuGrad(g, m, s, fs) - grad) < sekunde, (g + " " + m + " " + s).c_str());
    // This is a copy because GMSZuGM overwrites its minutes text in place, and `m` is still
    // checked for a sign below.
    std::string gm = m;
    r.GMSZuGM(g, gm, s, fs);
    QVERIFY2(std::fabs(r.GMZuGrad(g, gm, fs) - grad) < sekunde, (g + " " + gm).c_str());

    std::string g2, m2, s2;
    r.GradZuGM(grad, g2, m2, fs);
    QVERIFY2(std::fabs(r.GMZuGrad(g2, m2, fs) - grad) < minute, (g2 + " " + m2).c_str());
    // This overwrites `m2` with whole minutes and writes the seconds to `s2`, so the check below
    // reads the GMS form of the GM result.
    r.GMZuGMS(g2, m2, s2, fs);
    QVERIFY2(std::fabs(r.GMSZuGrad(g2, m2, s2, fs) - grad) < minute, (g2 + " " + m2 + " " + s2).c_str());
    // The sign stays in the degrees; minutes and seconds never carry one.
    for (const std::string& t : {g, g2}) QCOMPARE(t.front() == '-', grad < 0);
    for (const std::string& t : {m, s, gm, m2, s2}) QVERIFY(t.front() != '-');
}

// This creates main without an application object, since TRechner needs no event loop.
QTEST_APPLESS_MAIN(TstWinkel)
#include "tst_winkel.moc"

// The event search is written for any body of the sky: a body of the test's
// own, a star at a fixed apparent place with a rule of its own, rises,
// culminates and sets where spherical trigonometry puts it.
#include "kreis.h"
#include "lauf_genau_vorlage.h"
#include "sonnenort.h"

#include <QtTest>

#include <cmath>

namespace {

// A star: right ascension and declination that do not change within a day,
// no parallax; it rises and sets for the eye with its centre 34' below the
// horizon (refraction alone).
struct Stern {
    static double alpha;  // radians
    static double delta;  // radians

    struct Lauf {
        static inline const double kSternTag = Sonnenlauf::kSternTag;
        double theta0;
        double Rektaszension(double) const { return alpha; }
        double RektaszensionRate(double) const { return 0.0; }
        double RektaszensionBeschl() const { return 0.0; }
        double SinDeklination(double) const { return std::sin(delta); }
        double SinDeklinationRate(double) const { return 0.0; }
        double SinDeklinationBeschl() const { return 0.0; }
        double CosDeklination(double) const { return std::cos(delta); }
        double CosDeklinationRate(double) const { return 0.0; }
        double CosDeklinationBeschl() const { return 0.0; }
        double Sternzeit(double x) const { return theta0 + kSternTag * x; }
    };
    static Lauf LaufUm(double utMitte) { return {MittlereSternzeit(utMitte)}; }
    static double ZielSinus(double hoeheGrad) { return std::sin(hoeheGrad * kRad); }
    static constexpr double kHorizontGrad = -34.0 / 60.0;
};
double Stern::alpha = 0.0;
double Stern::delta = 0.0;

// Reduced into (-pi, pi].
double Umgelegt(double x) { return x - kPi2 * std::nearbyint(x / kPi2); }

}  // namespace

template class Hoehensuche<Stern>;

Q_DECLARE_METATYPE(Lage)

class TstHoehensuche : public QObject {
    Q_OBJECT
private slots:
    void stern_data();
    void stern();
};

void TstHoehensuche::stern_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<double>("rektaszensionGrad");
    QTest::addColumn<double>("deklinationGrad");
    QTest::addColumn<Lage>("lage");

    QTest::newRow("Bern, Aldebaran") << 46.95 << 7.45 << 69.0 << 16.5 << Lage::normal;
    QTest::newRow("Sydney, Acrux") << -33.87 << 151.21 << 186.6 << -63.1 << Lage::immer_darueber;
    QTest::newRow("Bern, Acrux") << 46.95 << 7.45 << 186.6 << -63.1 << Lage::immer_darunter;
    QTest::newRow("Quito, Sirius") << -0.2 << -78.5 << 101.3 << -16.7 << Lage::normal;
    QTest::newRow("Tromsø, Capella") << 69.65 << 18.96 << 79.2 << 46.0 << Lage::immer_darueber;
}

void TstHoehensuche::stern()
{
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(double, rektaszensionGrad);
    QFETCH(double, deklinationGrad);
    QFETCH(Lage, lage);
    Stern::alpha = rektaszensionGrad * kRad;
    Stern::delta = deklinationGrad * kRad;
    const double phi = breite * kRad;
    const double tag = 9200.0;  // UT days since J2000.0 at 0:00 of a date in 2025
    const Hoehensuche<Stern> sucher(std::sin(phi), std::cos(phi), laenge, tag);

    // The transit: the hour angle zero nearest to the middle of the search's day.
    const double mitte = 0.5 - laenge / 360.0;
    const double theta0 = MittlereSternzeit(tag + mitte);
    const double transit = -Umgelegt(theta0 + laenge * kRad - Stern::alpha) / Stern::Lauf::kSternTag;
    QVERIFY2(std::fabs(sucher.Mittag() - transit) < 1e-7, qPrintable(QString::number(sucher.Mittag() - transit)));

    // Rising and setting through the star's own altitude rule.
    const Durchgang d = sucher.Hoehe(Hoehensuche<Stern>::ZielSinus(Stern::kHorizontGrad));
    QCOMPARE(d.lageMorgen, lage);
    QCOMPARE(d.lageAbend, lage);
    const double cosH = (std::sin(Stern::kHorizontGrad * kRad) - std::sin(phi) * std::sin(Stern::delta)) /
                        (std::cos(phi) * std::cos(Stern::delta));
    QCOMPARE(LageAusArgument(cosH), lage);
    if (lage != Lage::normal) {
        QVERIFY(std::isnan(d.morgen) && std::isnan(d.abend));
        return;
    }
    const double halberBogen = std::acos(cosH) / Stern::Lauf::kSternTag;
    QVERIFY2(std::fabs(d.morgen - (transit - halberBogen)) < 1e-7, qPrintable(QString::number(d.morgen)));
    QVERIFY2(std::fabs(d.abend - (transit + halberBogen)) < 1e-7, qPrintable(QString::number(d.abend)));
}

QTEST_APPLESS_MAIN(TstHoehensuche)
#include "tst_hoehensuche.moc"

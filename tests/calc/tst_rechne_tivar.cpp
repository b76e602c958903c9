#include "datum.h"
#include "fehler.h"
#include "rechne_tivar.h"

#include <QtTest>

#include <cmath>

class TstRechneTivar : public QObject {
    Q_OBJECT
private slots:
    void berechne_data();
    void berechne();
};

void TstRechneTivar::berechne_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<int>("zone");
    QTest::addColumn<double>("datum");
    QTest::addColumn<QString>("texte");  // nine clock texts, "-" for a result that does not exist
    QTest::addColumn<int>("boxen");

    QTest::newRow("Bern Sommer") << 46.95 << 7.45 << 2 << EncodeDate(2000, 6, 21)
                                 << "5:34 21:27 15:52 4:54 22:07 0:40 0:40 2:38 24:23" << 0;
    QTest::newRow("Bern Neujahr") << 46.95 << 7.45 << 1 << EncodeDate(2000, 1, 1)
                                  << "8:15 16:49 8:34 7:39 17:25 0:35 0:35 6:24 18:40" << 0;
    QTest::newRow("Tag vor Bezug, 10 Uhr") << 46.95 << 7.45 << 1 << EncodeDate(1999, 12, 31) + 10.0 / 24
                                           << "8:15 16:49 8:34 7:39 17:25 0:35 0:35 6:24 18:40" << 0;
    QTest::newRow("Sydney") << -34.0 << 151.0 << 10 << EncodeDate(2000, 6, 21)
                            << "7:00 16:53 9:52 6:32 17:21 0:27 0:27 5:30 18:22" << 0;
    QTest::newRow("Hamburg Sommer") << 53.6 << 10.0 << 2 << EncodeDate(2000, 6, 21)
                                    << "4:49 21:52 17:02 3:55 22:45 0:53 0:53 - -" << 1;
    QTest::newRow("70 Nord Sommer") << 70.0 << 20.0 << 2 << EncodeDate(2000, 6, 21) << "- - - - - - - - -" << 3;
    QTest::newRow("70 Nord Winter") << 70.0 << 20.0 << 1 << EncodeDate(2000, 12, 21)
                                    << "- - - 9:33 13:40 - - 6:24 16:49" << 1;
}

void TstRechneTivar::berechne()
{
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(int, zone);
    QFETCH(double, datum);
    QFETCH(QString, texte);
    QFETCH(int, boxen);

    TRechner r;
    QStringList gezeigt;
    r.SetDomainFehler([&](const std::string& t) { gezeigt << QString::fromStdString(t); });
    r.SetBreite(breite);
    r.SetLaenge(laenge);
    QCOMPARE(r.Berechne(datum, zone), 0);

    QStringList ist;
    for (int i = 0; i < ErgebnisAnzahl; ++i) {
        const double v = r.Wert(ErgebnisNr(i));
        ist << (std::isnan(v) ? QStringLiteral("-") : QString::fromStdString(TRechner::ZeitText(v)));
    }
    QCOMPARE(ist.join(' '), texte);
    QCOMPARE(gezeigt.size(), boxen);
    for (const auto& t : gezeigt) QCOMPARE(t, QStringLiteral("acos: DOMAIN error"));
}

QTEST_APPLESS_MAIN(TstRechneTivar)
#include "tst_rechne_tivar.moc"

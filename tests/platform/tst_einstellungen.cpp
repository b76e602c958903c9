// The settings file: found where QSettings keeps it, never read when it is
// no regular file (a named pipe would keep the start waiting for ever), and
// a stored placement brought within reach whatever numbers it holds.
#include "einstellungen.h"
#include "platzierung.h"
#include "sonderpfad.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TstEinstellungen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dateiWieQSettings();
    void keineGewoehnlicheDatei_data();
    void keineGewoehnlicheDatei();
    void platzierung_data();
    void platzierung();
};

void TstEinstellungen::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("velmarik"));
    QCoreApplication::setApplicationName(QStringLiteral("tivar"));
}

// The settings stay where the program has always kept them.
void TstEinstellungen::dateiWieQSettings()
{
    QCOMPARE(EinstellungsDatei(), QSettings(QStringLiteral("velmarik"), QStringLiteral("tivar")).fileName());
    QVERIFY(EinstellungsDatei().startsWith(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"))));
}

void TstEinstellungen::keineGewoehnlicheDatei_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("stelle");  // "" the file, ".lock" its lock file
    QTest::addColumn<QString>("grund");
    QTest::newRow("Pipe") << "pipe" << "" << "(das ist keine gewöhnliche Datei, sondern eine benannte Pipe)";
    QTest::newRow("Pipe als Sperrdatei") << "pipe" << ".lock"
                                         << "(das ist keine gewöhnliche Datei, sondern eine benannte Pipe)";
    QTest::newRow("Ordner") << "ordner" << "" << "(das ist ein Ordner, keine Datei)";
    QTest::newRow("Verweis auf /dev/zero") << "null" << ""
                                           << "(das ist ein Verweis auf '/dev/zero', und dort ist ein Gerät, keine "
                                              "gewöhnliche Datei)";
}

// Told, left alone, and the settings of the run kept elsewhere.
void TstEinstellungen::keineGewoehnlicheDatei()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes and symbolic links only on Unix");
#else
    QFETCH(QString, art);
    QFETCH(QString, stelle);
    QFETCH(QString, grund);
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("tivar.conf"));
    const QString pfad = datei + stelle;
    QVERIFY(LegeSonderpfadAn(art, pfad));

    QString problem;
    {
        const auto s = OeffneEinstellungen(datei, &problem);
        s->setValue(QStringLiteral("rechnen/modell"), QStringLiteral("genau"));
    }
    QCOMPARE(problem, QStringLiteral("Die Einstellungsdatei '%1' kann nicht gelesen werden %2; Tivar behält "
                                     "Fensterlage, Modell und gewählten Ort darum nur bis zum Ende dieses Laufs.")
                          .arg(pfad, grund));
    QCOMPARE(OeffneEinstellungen(datei, nullptr)->value(QStringLiteral("rechnen/modell")).toString(),
             QStringLiteral("genau"));
    const QFileInfo info(pfad);
    QVERIFY(art == "ordner" ? info.isDir() : !info.isFile());
#endif
}

// Stored values written by hand or by another screen: the rectangle stays
// computable and the window opens within reach. Two screens side by side.
void TstEinstellungen::platzierung_data()
{
    QTest::addColumn<QStringList>("gespeichert");  // left, top, width, height as stored
    QTest::addColumn<QRect>("ergebnis");
    QTest::newRow("gewöhnlich") << QStringList{"30", "40", "640", "520"} << QRect(30, 40, 640, 520);
    QTest::newRow("2147483647 oben") << QStringList{"5", "2147483647", "600", "500"} << QRect(5, 454, 600, 500);
    QTest::newRow("überall 2147483647") << QStringList{"2147483647", "2147483647", "2147483647", "2147483647"}
                                        << QRect(0, 0, 1280, 954);
    QTest::newRow("-2147483648 links") << QStringList{"-2147483648", "40", "600", "500"} << QRect(0, 40, 600, 500);
    QTest::newRow("über 32 Bit") << QStringList{"5", "5", "99999999999", "500"} << QRect(0, 5, 1280, 500);
    QTest::newRow("keine Größe") << QStringList{"5", "5", "-5", "0"} << QRect(5, 5, 600, 500);
    QTest::newRow("keine Zahlen") << QStringList{"links", "12.5", "", "0x20"} << QRect(5, 5, 600, 500);
}

void TstEinstellungen::platzierung()
{
    QFETCH(QStringList, gespeichert);
    QFETCH(QRect, ergebnis);
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("tivar.conf"));
    {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[position]\nleft=%1\ntop=%2\nwidth=%3\nheight=%4\n")
                    .arg(gespeichert[0], gespeichert[1], gespeichert[2], gespeichert[3])
                    .toUtf8());
    }
    const Platzierung p = GespeichertePlatzierung(*OeffneEinstellungen(datei, nullptr));
    const QList<QRect> schirme{QRect(0, 0, 1280, 984), QRect(1280, 0, 1024, 768)};
    QCOMPARE(AufBildschirm(p.fenster, schirme), ergebnis);
}

QTEST_GUILESS_MAIN(TstEinstellungen)
#include "tst_einstellungen.moc"

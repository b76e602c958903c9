// The writer of every export of the chart views, through the frame the views
// share: a file is put in place whole or not at all, the old one stays until
// then, and the reason for a failure is told in German.
#include "diagrammdialog.h"
#include "meldung.h"
#include "volle_festplatte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

#include <QVBoxLayout>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

// A chart view of its own whose CSV is a little more than 4 KB, as a day
// view's small CSV.
class Probeansicht : public Diagrammdialog {
public:
    Probeansicht() : Diagrammdialog(nullptr, 0)
    {
        Diagramme()->setFixedSize(40, 30);
        auto* spalte = new QVBoxLayout(this);
        spalte->addLayout(BaueKnoepfe({QStringLiteral("Bild"), QStringLiteral("CSV"), {}, {}, {}}));
    }
    static QByteArray Inhalt() { return QByteArray(4424, 'x') + '\n'; }

protected:
    std::string CsvText() const override { return Inhalt().toStdString(); }
    QString Dateiname() const override { return QStringLiteral("probe"); }
};

QByteArray Lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

QString Fehlermeldung(const QString& pfad, const QString& grund)
{
    return QStringLiteral("Die Datei '%1' kann nicht geschrieben werden: %2. Daten konnten nicht geschrieben werden.")
        .arg(pfad, grund);
}

QFile::Permissions Rechte(const QString& pfad)
{
    const QFile::Permissions alle = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                    QFile::ExeOther;
    return QFile::permissions(pfad) & alle;
}

// Every file of the folder, hidden ones too: no temporary file stays behind.
QStringList Dateien(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

class TstAusgabedatei : public QObject {
    Q_OBJECT
private slots:
    void volleFestplatte_data();
    void volleFestplatte();
    void kleinesDateisystem();
    void keinOrdner();
    void ersetztGanz();
};

void TstAusgabedatei::volleFestplatte_data()
{
    QTest::addColumn<bool>("bestehend");
    QTest::addColumn<long long>("frei");
    QTest::newRow("neue Datei, kein Byte frei") << false << 0LL;
    QTest::newRow("neue Datei, 4 KB frei") << false << 4096LL;
    QTest::newRow("bestehende Datei, kein Byte frei") << true << 0LL;
    QTest::newRow("bestehende Datei, 4 KB frei") << true << 4096LL;
}

void TstAusgabedatei::volleFestplatte()
{
    QFETCH(bool, bestehend);
    QFETCH(long long, frei);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("probe.csv"));
    const QByteArray alt("datum,zeit\n2024-06-21,12:00\n");
    if (bestehend) {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(alt);
    }
    Meldungen::Recorder recorder;
    Probeansicht ansicht;
    {
        VolleFestplatte platte(frei);
        QVERIFY(!ansicht.SpeichereCsv(pfad));
        QCOMPARE(platte.geschrieben, frei);
    }
    QCOMPARE(recorder.texte(), QStringList{Fehlermeldung(pfad, QStringLiteral("Auf dem Datenträger ist kein Platz mehr"))});
    QCOMPARE(recorder.meldungen[0].art, Meldung::Art::Fehler);
    QCOMPARE(Dateien(ordner.path()), bestehend ? QStringList{QStringLiteral("probe.csv")} : QStringList());
    if (bestehend) QCOMPARE(Lies(pfad), alt);

    // With room again the same call writes the whole file.
    recorder.clear();
    QVERIFY(ansicht.SpeichereCsv(pfad));
    QVERIFY(recorder.meldungen.isEmpty());
    QCOMPARE(Lies(pfad), Probeansicht::Inhalt());
}

// A real file system that is full: a tmpfs of two pages, one taken by the
// old file. Mounting needs root; without it the injected writer above stands in.
void TstAusgabedatei::kleinesDateisystem()
{
#ifdef Q_OS_LINUX
    QTemporaryDir ordner;
    const QString punkt = ordner.filePath(QStringLiteral("klein"));
    QVERIFY(QDir().mkpath(punkt));
    if (::mount("tivar-test", QFile::encodeName(punkt).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=8k") != 0)
        QSKIP("Ein tmpfs kann hier nicht eingehängt werden (nur als root).");
    struct Aushaengen {
        QByteArray punkt;
        ~Aushaengen() { ::umount(punkt.constData()); }
    } aushaengen{QFile::encodeName(punkt)};

    const QString pfad = punkt + QStringLiteral("/probe.csv");
    const QByteArray alt("alt\n");
    {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(alt), qint64(alt.size()));
    }
    Meldungen::Recorder recorder;
    Probeansicht ansicht;
    QVERIFY(!ansicht.SpeichereCsv(pfad));
    const QString neu = punkt + QStringLiteral("/neu.csv");
    QVERIFY(!ansicht.SpeichereCsv(neu));
    QCOMPARE(recorder.texte(), QStringList({Fehlermeldung(pfad, QStringLiteral("Auf dem Datenträger ist kein Platz mehr")),
                                            Fehlermeldung(neu, QStringLiteral("Auf dem Datenträger ist kein Platz mehr"))}));
    QCOMPARE(Lies(pfad), alt);
    QCOMPARE(Dateien(punkt), QStringList{QStringLiteral("probe.csv")});
#else
    QSKIP("Nur unter Linux");
#endif
}

// A file where the path needs a folder: a German sentence, none of the
// system's English and no "Unbekannter Fehler".
void TstAusgabedatei::keinOrdner()
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("datei.csv"));
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    Meldungen::Recorder recorder;
    Probeansicht ansicht;
    const QString pfad = datei + QStringLiteral("/probe.png");
    QVERIFY(!ansicht.SpeichereBild(pfad));
    QCOMPARE(recorder.texte(), QStringList{Fehlermeldung(pfad, QStringLiteral("Ein Teil des Pfades ist kein Ordner"))});
    QCOMPARE(Lies(datei), QByteArray());
}

// Put in place whole: the old file's rights stay, and a link keeps leading
// to the file it led to, which gets the new content.
void TstAusgabedatei::ersetztGanz()
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("probe.csv"));
    {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(9000, 'a'));
    }
    QVERIFY(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QString verweis = ordner.filePath(QStringLiteral("verweis.csv"));
    QVERIFY(QFile::link(pfad, verweis));
    Meldungen::Recorder recorder;
    Probeansicht ansicht;
    QVERIFY(ansicht.SpeichereCsv(verweis));
    QVERIFY(recorder.meldungen.isEmpty());
    QVERIFY(QFileInfo(verweis).isSymLink());
    QCOMPARE(Lies(pfad), Probeansicht::Inhalt());
    QCOMPARE(Rechte(pfad), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QCOMPARE(Dateien(ordner.path()), QStringList({QStringLiteral("probe.csv"), QStringLiteral("verweis.csv")}));

    // The picture goes the same way.
    const QString bild = ordner.filePath(QStringLiteral("probe.png"));
    QVERIFY(ansicht.SpeichereBild(bild));
    QCOMPARE(QImage(bild).size(), QSize(40, 30));
}

QTEST_MAIN(TstAusgabedatei)
#include "tst_ausgabedatei.moc"

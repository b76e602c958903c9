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

#include <functional>
#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

#ifdef Q_OS_UNIX
// Runs the check as the unprivileged user "nobody" (65534) in a child
// process when the test runs as root, who reads any file; true when it holds.
bool AlsNutzer(const QString& ordner, const std::function<bool()>& pruefung)
{
    if (::geteuid() != 0) return pruefung();
    if (::chown(QFile::encodeName(ordner).constData(), 65534, 65534) != 0) return false;
    const pid_t kind = ::fork();
    if (kind == 0) {
        const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && pruefung();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    return kind > 0 && ::waitpid(kind, &status, 0) == kind && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A small disk of its own at `ordner` (a tmpfs), taken away again when the
// object goes; da() is false when it cannot be mounted (not root, no mount
// in the container).
class Platte {
public:
    explicit Platte(const QString& ordner) : ordner_(QFile::encodeName(ordner))
    {
        da_ = ::mount("tmpfs", ordner_.constData(), "tmpfs", 0, "size=256k") == 0;
    }
    ~Platte()
    {
        if (da_) ::umount2(ordner_.constData(), MNT_DETACH);
    }
    bool da() const { return da_; }
    // Fills it up to `frei` bytes.
    bool Fuelle(qint64 frei)
    {
        QFile fuell(QFile::decodeName(ordner_) + QStringLiteral("/fuellung"));
        if (!fuell.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
        const QByteArray block(4096, 'x');
        while (fuell.write(block) == block.size()) {
        }
        fuell.close();
        return fuell.resize(std::max<qint64>(0, fuell.size() - frei));
    }
    bool Leere() { return QFile::remove(QFile::decodeName(ordner_) + QStringLiteral("/fuellung")); }

private:
    QByteArray ordner_;
    bool da_ = false;
};
#endif

}  // namespace

class TstEinstellungen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dateiWieQSettings();
    void keineGewoehnlicheDatei_data();
    void keineGewoehnlicheDatei();
    void platzierung_data();
    void platzierung();
    void volleDiskBehaeltDatei_data();
    void volleDiskBehaeltDatei();
    void unlesbareDateiGemeldet();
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

// Written on a nearly full disk, the settings file stays as it was
// (QSettings' own write left it empty), and with room again the change is
// written. A tmpfs with 4 KB free where mounting works (root); everywhere a
// file size limit, under which a write stops after so many bytes.
void TstEinstellungen::volleDiskBehaeltDatei_data()
{
    QTest::addColumn<bool>("tmpfs");
    QTest::newRow("tmpfs mit 4 KB frei") << true;
    QTest::newRow("Dateigrenze 100 Bytes") << false;
}

void TstEinstellungen::volleDiskBehaeltDatei()
{
#ifndef Q_OS_UNIX
    QSKIP("tmpfs and file size limits only on Unix");
#else
    QFETCH(bool, tmpfs);
    QTemporaryDir dir;
    const QString ordner = dir.filePath(QStringLiteral("platte"));
    QVERIFY(QDir().mkpath(ordner));
    const QString datei = ordner + QStringLiteral("/tivar.conf");
    std::optional<Platte> platte;
    if (tmpfs) {
        platte.emplace(ordner);
        if (!platte->da()) QSKIP("tmpfs cannot be mounted here (not root); the file size row shows the same");
    }
    const auto schreibe = [&](const QString& modell) {
        const auto s = OeffneEinstellungen(datei, nullptr);
        s->setValue(QStringLiteral("rechnen/modell"), modell);
        s->setValue(QStringLiteral("oberflaeche/sprache"), QStringLiteral("en"));
        s->setValue(QStringLiteral("ort/name"), QStringLiteral("Zürich, Kanton Zürich, Schweiz"));
        SpeicherePlatzierung(*s, {QRect(30, 40, 640, 520), false});
    };
    schreibe(QStringLiteral("genau"));
    const QByteArray alt = inhalt(datei);
    QVERIFY(alt.size() > 100);

    struct rlimit grenze {};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &grenze) == 0);
    if (tmpfs) {
        QVERIFY(platte->Fuelle(4096));
        schreibe(QStringLiteral("kompakt"));
    } else {
        // The signal would end the test instead of the write failing.
        const auto vorher = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit klein = grenze;
        klein.rlim_cur = 100;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &klein) == 0);
        schreibe(QStringLiteral("kompakt"));
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        std::signal(SIGXFSZ, vorher);
    }
    QCOMPARE(inhalt(datei), alt);
    QVERIFY(!QFileInfo::exists(datei + QStringLiteral(".vorher")));

    if (tmpfs) QVERIFY(platte->Leere());
    schreibe(QStringLiteral("kompakt"));
    QCOMPARE(QSettings(datei, QSettings::IniFormat).value(QStringLiteral("rechnen/modell")).toString(),
             QStringLiteral("kompakt"));
#endif
}

// A settings file the program may not read is told, not taken for an empty
// one: the run's settings stay apart and the file as it was.
void TstEinstellungen::unlesbareDateiGemeldet()
{
#ifndef Q_OS_UNIX
    QSKIP("read rights only on Unix");
#else
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("tivar.conf"));
    const QByteArray alt("[oberflaeche]\nsprache=en\n");
    {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(alt);
    }
    QVERIFY(QFile::setPermissions(datei, QFileDevice::WriteOwner));
    QVERIFY(::chown(QFile::encodeName(datei).constData(), 65534, 65534) == 0 || ::geteuid() != 0);
    const bool ok = AlsNutzer(dir.path(), [&] {
        QString problem;
        {
            const auto s = OeffneEinstellungen(datei, &problem);
            s->setValue(QStringLiteral("rechnen/modell"), QStringLiteral("genau"));
        }
        const QString erwartet = QStringLiteral("Die Einstellungsdatei '%1' kann nicht gelesen werden (")
                                     .arg(datei);
        if (!problem.startsWith(erwartet)) {
            qWarning("%s", qPrintable(problem));
            return false;
        }
        QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return inhalt(datei) == alt;
    });
    QVERIFY(ok);
#endif
}

QTEST_GUILESS_MAIN(TstEinstellungen)
#include "tst_einstellungen.moc"

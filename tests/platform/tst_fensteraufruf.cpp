// The command line of the windowed programs: unknown options, missing values
// and surplus arguments are refused with one sentence and exit code 2, Qt's
// own options pass, and without a display the program says so instead of
// ending in Qt's plugin error.
#include "fensteraufruf.h"

#include <QProcess>
#include <QtTest>

namespace {

// Rules for tivar as the rows below show: the name that prefixes every sentence, no options of its
// own, and no plain arguments, so "heute" is refused; kHilfe adds -mapid and takes one file, so a
// second file is refused.
const Fensteraufruf::Regeln kTivar{QStringLiteral("tivar"), {}, 0};
const Fensteraufruf::Regeln kHilfe{QStringLiteral("tivar-hilfe"), {QStringLiteral("mapid")}, 1};

// Builds an environment that starts empty rather than from the system's, so each row sees only its
// own variables. Each pair is split at its first '=': "DISPLAY=" gives DISPLAY set to an empty
// value, and a value keeps any later '=' signs.
QProcessEnvironment Umgebung(const QStringList& paare)
{
    QProcessEnvironment u;
    for (const QString& paar : paare)
        u.insert(paar.section(QLatin1Char('='), 0, 0), paar.section(QLatin1Char('='), 1));
    return u;
}

// A display for the rows about the call itself, so that they are not stopped by the display check.
const QStringList kX11 = {QStringLiteral("DISPLAY=:0")};

}  // namespace

class TstFensteraufruf : public QObject {
    Q_OBJECT
private slots:
    void pruefe_data();
    void pruefe();
    void programm_data();
    void programm();
};

void TstFensteraufruf::pruefe_data()
{
    QTest::addColumn<bool>("hilfe");
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QStringList>("umgebung");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("satz");

    const QString fremd = QStringLiteral("Die Option %1 gibt es nicht; --help zeigt alle Optionen.");
    const QString keineAnzeige = QStringLiteral(
        "Es gibt keine grafische Anzeige für das Fenster (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).");

    // Code 0 with an empty sentence means the call is accepted.
    QTest::newRow("ohne Argumente") << false << QStringList{} << kX11 << 0 << QString();
    QTest::newRow("Qt-Optionen, ein oder zwei Striche, Wert mit =")
        << false
        << QStringList{"-style", "Fusion", "--qwindowtitle", "Sonne", "-stylesheet=a.qss", "-reverse", "--session",
                       "s1"}
        << kX11 << 0 << QString();
    QTest::newRow("unbekannt, zwei Striche") << false << QStringList{"--bogus"} << kX11 << 2 << fremd.arg("--bogus");
    QTest::newRow("unbekannt, ein Buchstabe") << false << QStringList{"-v"} << kX11 << 2 << fremd.arg("-v");
    QTest::newRow("unbekannt mit Wert") << false << QStringList{"--modell=genau"} << kX11 << 2
                                        << fremd.arg("--modell");
    // With no display, "offscreen" is taken as the value of -platform and not as a plain argument;
    // --bogus is still named and gives 2, not the display's 1.
    QTest::newRow("Wert einer Qt-Option ist kein Argument")
        << false << QStringList{"-platform", "offscreen", "--bogus"} << QStringList{} << 2 << fremd.arg("--bogus");
    QTest::newRow("fehlender Wert") << false << QStringList{"-style"} << kX11 << 2
                                    << QStringLiteral("Bei der Option -style fehlt der Wert.");
    QTest::newRow("Schalter mit Wert") << false << QStringList{"--version=2"} << kX11 << 2
                                       << QStringLiteral("Die Option --version nimmt keinen Wert.");
    QTest::newRow("tivar nimmt kein Argument")
        << false << QStringList{"heute"} << kX11 << 2
        << QStringLiteral("Das Argument 'heute' gehört zu keiner Option.");
    QTest::newRow("Hilfe: Thema und Datei") << true << QStringList{"-mapid", "105", "/tmp/hilfe.html"} << kX11 << 0
                                            << QString();
    QTest::newRow("Hilfe: Thema ohne Nummer") << true << QStringList{"a.html", "-mapid"} << kX11 << 2
                                              << QStringLiteral("Bei der Option -mapid fehlt der Wert.");
    QTest::newRow("Hilfe: zweite Datei") << true << QStringList{"a.html", "b.html"} << kX11 << 2
                                         << QStringLiteral("Das Argument 'b.html' gehört zu keiner Option.");
    QTest::newRow("Hilfe: -mapid gilt nur dort") << false << QStringList{"-mapid", "3"} << kX11 << 2
                                                 << fremd.arg("-mapid");
    // The first fault of a call is named, before the display is looked at.
    QTest::newRow("erst der Aufruf, dann die Anzeige") << true << QStringList{"--bogus"} << QStringList{} << 2
                                                       << fremd.arg("--bogus");
    // A missing display gives exit code 1, kept apart from the 2 of a refused call.
    QTest::newRow("keine Anzeige") << false << QStringList{} << QStringList{} << 1 << keineAnzeige;
    // Variables that are set but empty count as no display.
    QTest::newRow("DISPLAY leer") << true << QStringList{} << QStringList{"DISPLAY=", "WAYLAND_DISPLAY="} << 1
                                  << keineAnzeige;
    QTest::newRow("Wayland") << false << QStringList{} << QStringList{"WAYLAND_DISPLAY=wayland-0"} << 0 << QString();
    QTest::newRow("QT_QPA_PLATFORM") << true << QStringList{} << QStringList{"QT_QPA_PLATFORM=offscreen"} << 0
                                     << QString();
    // A platform or display named on the command line is enough, even with an empty environment.
    QTest::newRow("-platform auf der Kommandozeile")
        << false << QStringList{"-platform", "offscreen"} << QStringList{} << 0 << QString();
    QTest::newRow("-display auf der Kommandozeile")
        << false << QStringList{"--display", ":1"} << QStringList{} << 0 << QString();
}

void TstFensteraufruf::pruefe()
{
    QFETCH(bool, hilfe);
    QFETCH(QStringList, argumente);
    QFETCH(QStringList, umgebung);
    QFETCH(int, code);
    QFETCH(QString, satz);

    // The same Pruefe serves both programs; only the rules differ.
    const Fensteraufruf::Regeln& regeln = hilfe ? kHilfe : kTivar;
    const Fensteraufruf::Befund befund = Fensteraufruf::Pruefe(argumente, regeln, Umgebung(umgebung));
    QCOMPARE(befund.code, code);
    // Every sentence comes back prefixed with the program's name and ": "; an empty expected
    // sentence means satz must be a null QString, not just an empty one.
    QCOMPARE(befund.satz, satz.isEmpty() ? QString() : regeln.programm + QStringLiteral(": ") + satz);
}

// The programs themselves, as a user calls them from a terminal without a
// display: a refused call never reaches Qt, so it cannot open a window.
void TstFensteraufruf::programm_data()
{
    QTest::addColumn<QString>("programm");
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("anfang");

    const QString tivar = QStringLiteral(TIVAR_PROGRAMM);
    const QString hilfe = QStringLiteral(TIVAR_HILFE_PROGRAMM);
    QTest::newRow("tivar --bogus") << tivar << QStringList{"--bogus"} << 2 << "tivar: Die Option --bogus";
    QTest::newRow("tivar -v") << tivar << QStringList{"-v"} << 2 << "tivar: Die Option -v";
    QTest::newRow("tivar ohne Anzeige") << tivar << QStringList{} << 1 << "tivar: Es gibt keine grafische Anzeige";
    QTest::newRow("tivar-hilfe --bogus") << hilfe << QStringList{"--bogus"} << 2 << "tivar-hilfe: Die Option --bogus";
    QTest::newRow("tivar-hilfe ohne Anzeige") << hilfe << QStringList{"-mapid", "105"} << 1
                                              << "tivar-hilfe: Es gibt keine grafische Anzeige";
}

void TstFensteraufruf::programm()
{
    QFETCH(QString, programm);
    QFETCH(QStringList, argumente);
    QFETCH(int, code);
    QFETCH(QString, anfang);

    QProcess p;
    // Starts from the system environment so PATH and the rest stay, then takes out every variable
    // that could name a display, whichever machine the test runs on.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        umgebung.remove(QString::fromLatin1(name));
    p.setProcessEnvironment(umgebung);
    p.start(programm, argumente);
    // Fails after 30 seconds, so a program that waited on a display or a window would not hang the
    // test.
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), code);
    // All messages go to standard error and none to standard output.
    QVERIFY(p.readAllStandardOutput().isEmpty());
    // Splitting with SkipEmptyParts ignores the trailing newline, so "one line" means exactly one
    // sentence was printed.
    const QStringList zeilen = QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(zeilen.size(), 1);
    QVERIFY2(zeilen.first().startsWith(anfang), qPrintable(zeilen.first()));
    // The full stop at the end shows the sentence was not cut short.
    QVERIFY(zeilen.first().endsWith(QLatin1Char('.')));
}

// The test itself runs without a display; only the programs it starts are looked at for one.
QTEST_GUILESS_MAIN(TstFensteraufruf)
#include "tst_fensteraufruf.moc"

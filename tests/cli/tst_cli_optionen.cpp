// tivar-cli's option names and what its messages repeat: the English names
// with the German ones of earlier versions beside them, each message naming
// an option as it was typed, and nothing of a call or a file that reaches
// the terminal as a control character.
#include "cli_lauf.h"

#include <QtTest>

namespace {

// A run's bytes as they are, for comparisons byte for byte.
struct Rohlauf {
    int code = -1;
    QByteArray aus;
    QByteArray fehler;
};

Rohlauf StarteRoh(const QString& programm, const QStringList& argumente)
{
    QProcess p;
    p.start(programm, argumente);
    Rohlauf lauf;
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit) return lauf;
    lauf.code = p.exitCode();
    lauf.aus = p.readAllStandardOutput();
    lauf.fehler = p.readAllStandardError();
    return lauf;
}

Rohlauf Starte(const QStringList& argumente) { return StarteRoh(QStringLiteral(TIVAR_CLI), argumente); }

// A call whose arguments are bytes no QString holds (not UTF-8): the shell
// builds them from printf's octal escapes. `aufruf` is the part after the
// program, as the shell reads it.
Rohlauf StarteMitBytes(const QString& aufruf)
{
    return StarteRoh(QStringLiteral("/bin/sh"),
                     {QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + aufruf, QStringLiteral(TIVAR_CLI)});
}

const QStringList kBern = {"--lat", "46.95", "--lon", "7.45", "--zone", "2", "--date", "2000-06-21"};
const QStringList kMittag = {"--position", "12:00"};

// The help's lines from the line `kopf` up to the next empty line.
QStringList Abschnitt(const QString& hilfe, const QString& kopf)
{
    const QStringList zeilen = hilfe.split('\n');
    const qsizetype anfang = zeilen.indexOf(kopf);
    if (anfang < 0) return {};
    QStringList abschnitt;
    for (qsizetype i = anfang + 1; i < zeilen.size() && !zeilen[i].isEmpty(); ++i) abschnitt << zeilen[i];
    return abschnitt;
}

// The option a line of the help's table names: its first word.
QString Option(const QString& zeile) { return zeile.trimmed().section(' ', 0, 0); }

}  // namespace

class TstCliOptionen : public QObject {
    Q_OBJECT
private slots:
    void deutscheNamen_data();
    void deutscheNamen();
    void wieGeschrieben_data();
    void wieGeschrieben();
    void hilfe_data();
    void hilfe();
    void steuerzeichen_data();
    void steuerzeichen();
};

// Each German name gives what its English one gives, byte for byte: the
// output, the messages and the exit code.
void TstCliOptionen::deutscheNamen_data()
{
    QTest::addColumn<QStringList>("englisch");
    QTest::addColumn<QStringList>("deutsch");

    QTest::newRow("--extended, Text") << kBern + QStringList{"--extended"} << kBern + QStringList{"--erweitert"};
    QTest::newRow("--extended, CSV") << kBern + QStringList{"--format", "csv", "--extended"}
                                     << kBern + QStringList{"--format", "csv", "--erweitert"};
    QTest::newRow("--model") << kBern + QStringList{"--model", "genau", "--format", "json"}
                             << kBern + QStringList{"--modell", "genau", "--format", "json"};
    QTest::newRow("--model=") << kBern + QStringList{"--model=genau"} << kBern + QStringList{"--modell=genau"};
    QTest::newRow("--step") << kBern + QStringList{"--position", "0:00", "--step", "90", "--format", "csv"}
                            << kBern + QStringList{"--position", "0:00", "--schritt", "90", "--format", "csv"};
    QTest::newRow("--language") << QStringList{"--language", "en"} + kBern << QStringList{"--sprache", "en"} + kBern;
    QTest::newRow("--language=, Hilfe") << QStringList{"--help", "--language=en"}
                                        << QStringList{"--help", "--sprache=en"};
    // The language of the messages follows the German name as well.
    QTest::newRow("--language, Meldung") << QStringList{"--lat", "1", "--language", "en"}
                                         << QStringList{"--lat", "1", "--sprache", "en"};
    QTest::newRow("--language mit --search") << QStringList{"--search", "Zürich", "--language", "en"}
                                             << QStringList{"--search", "Zürich", "--sprache", "en"};
    QTest::newRow("alle zusammen")
        << kBern + QStringList{"--extended", "--model", "genau", "--language", "en", "--to", "2000-06-23"}
        << kBern + QStringList{"--erweitert", "--modell", "genau", "--sprache", "en", "--to", "2000-06-23"};
}

void TstCliOptionen::deutscheNamen()
{
    QFETCH(QStringList, englisch);
    QFETCH(QStringList, deutsch);
    const Rohlauf e = Starte(englisch);
    const Rohlauf d = Starte(deutsch);
    QVERIFY(e.code != -1);
    QVERIFY2(!e.aus.isEmpty() || !e.fehler.isEmpty(), "the call says nothing at all");
    QCOMPARE(d.code, e.code);
    QCOMPARE(d.aus, e.aus);
    QCOMPARE(d.fehler, e.fehler);
}

// A message names an option the way the call wrote it, German or English.
void TstCliOptionen::wieGeschrieben_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("meldung");

    const std::pair<const char*, const char*> namen[] = {{"--step", "--extended"}, {"--schritt", "--erweitert"}};
    for (const auto& [schritt, erweitert] : namen) {
        const QString s = QString::fromLatin1(schritt), e = QString::fromLatin1(erweitert);
        QTest::addRow("%s ohne --position", schritt)
            << kBern + QStringList{s, "10"} << "Die Option " + s + " gehört zu --position.";
        QTest::addRow("%s 0", schritt) << kBern + kMittag + QStringList{s, "0"}
                                       << "Der Wert '0' bei " + s + " ist keine ganze Zahl von 1 bis 1440.";
        QTest::addRow("%s mit --position", erweitert)
            << kBern + kMittag + QStringList{e} << "Die Option " + e + " passt nicht zu --position.";
        QTest::addRow("%s=1", erweitert) << kBern + QStringList{e + "=1"}
                                         << "Die Option " + e + " nimmt keinen Wert.";
    }
    for (const char* modell : {"--model", "--modell"})
        QTest::addRow("%s unbekannt", modell)
            << kBern + QStringList{modell, "schnell"}
            << QStringLiteral("Das Modell 'schnell' bei %1 gibt es nicht; möglich sind kompakt und genau.")
                   .arg(modell);
    for (const char* sprache : {"--language", "--sprache"}) {
        QTest::addRow("%s ohne Wert", sprache)
            << kBern + QStringList{sprache} << QStringLiteral("Bei der Option %1 fehlt der Wert.").arg(sprache);
        QTest::addRow("%s bei --search", sprache)
            << QStringList{"--search", "Bern", sprache, "de", "--to", "2000-01-01"}
            << QStringLiteral("Die Option --to passt nicht zu --search; dazu gehören nur --format und %1.")
                   .arg(sprache);
    }
    QTest::newRow("bei --search ohne Sprache")
        << QStringList{"--search", "Bern", "--to", "2000-01-01"}
        << "Die Option --to passt nicht zu --search; dazu gehören nur --format und --language.";
    // Both names of one option are the option twice: the second is named.
    QTest::newRow("--model und --modell") << kBern + QStringList{"--model", "genau", "--modell", "kompakt"}
                                          << "Die Option --modell ist mehrfach angegeben.";
    QTest::newRow("--sprache und --language") << kBern + QStringList{"--sprache", "de", "--language=de"}
                                              << "Die Option --language ist mehrfach angegeben.";
}

void TstCliOptionen::wieGeschrieben()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, meldung);
    const Rohlauf lauf = Starte(argumente);
    QCOMPARE(lauf.code, 2);
    QCOMPARE(lauf.aus, QByteArray());
    QCOMPARE(QString::fromUtf8(lauf.fehler), "tivar-cli: " + meldung + "\n");
}

// --help's table of options names the English names; each German name
// stands in the help once, in a line of its own after the table, with the
// English name it means.
void TstCliOptionen::hilfe_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("optionen");
    QTest::addColumn<QString>("deutscheNamen");
    QTest::addColumn<QString>("wie");

    QTest::newRow("de") << "de" << "Optionen:" << "Die deutschen Namen früherer Versionen gelten weiter:" << "wie %1";
    QTest::newRow("en") << "en" << "Options:" << "The German names of earlier versions still work:" << "same as %1";
}

void TstCliOptionen::hilfe()
{
    QFETCH(QString, sprache);
    QFETCH(QString, optionen);
    QFETCH(QString, deutscheNamen);
    QFETCH(QString, wie);
    const Rohlauf lauf = Starte({"--help", "--language", sprache});
    QCOMPARE(lauf.code, 0);
    const QString hilfe = QString::fromUtf8(lauf.aus);

    QStringList tabelle;
    for (const QString& zeile : Abschnitt(hilfe, optionen)) tabelle << Option(zeile);
    for (const char* englisch : {"--extended", "--model", "--step", "--language", "--position"})
        QVERIFY2(tabelle.contains(englisch), qPrintable(englisch + (" not in: " + tabelle.join(' '))));

    const QStringList namen = Abschnitt(hilfe, deutscheNamen);
    QCOMPARE(namen.size(), 4);
    const QList<std::pair<QString, QString>> paare = {
        {"--erweitert", "--extended"}, {"--modell", "--model"}, {"--schritt", "--step"}, {"--sprache", "--language"}};
    for (const auto& [deutsch, englisch] : paare) {
        QVERIFY2(!tabelle.contains(deutsch), qPrintable(deutsch));
        // Named once in the whole help: in its line, nowhere in the usage or the paragraphs.
        const QRegularExpression name(QRegularExpression::escape(deutsch) + "(?![a-z-])");
        QCOMPARE(hilfe.count(name), 1);
        const auto zeile = std::find_if(namen.begin(), namen.end(),
                                        [&](const QString& z) { return Option(z) == deutsch; });
        QVERIFY2(zeile != namen.end(), qPrintable(deutsch));
        QVERIFY2(zeile->endsWith(wie.arg(englisch)), qPrintable(*zeile));
    }
}

// What a call repeats reaches standard error with its control characters and
// the bytes that are not UTF-8 written out as \xHH, a backslash as \\.
void TstCliOptionen::steuerzeichen_data()
{
    QTest::addColumn<QString>("aufruf");  // after the program, as sh reads it
    QTest::addColumn<QByteArray>("meldung");

    // ESC ] 0 ; ... BEL sets the terminal's title.
    QTest::newRow("Titel im Suchtext") << R"x(--search "$(printf '\033]0;PWNED\007')")x"
                                       << QByteArray("Keine Stadt der Städtedatenbank passt zu '\\x1b]0;PWNED\\x07'.");
    QTest::newRow("kein UTF-8 bei --lat") << R"x(--lat "$(printf '4\3776')" --lon 7)x"
                                          << QByteArray("Der Wert '4\\xff6' bei --lat ist keine Zahl.");
    // CSI as one character, U+009B.
    QTest::newRow("C1-Steuerzeichen") << R"x(--lat 1 --lon 2 --date "$(printf '\302\2332J')")x"
                                      << QByteArray("Der Wert '\\xc2\\x9b2J' bei --date ist kein Datum der Form "
                                                    "JJJJ-MM-TT oder TT.MM.JJJJ.");
    QTest::newRow("Zeilenende im Namen der Option")
        << R"x("$(printf '%s\nt' --la)" 1)x" << QByteArray("Die Option --la\\x0at gibt es nicht; --help zeigt alle "
                                                         "Optionen.");
    QTest::newRow("Backslash") << R"x(--lat 1 --lon 2 --tz 'Europe\Zurich')x"
                               << QByteArray("Die Zeitzone 'Europe\\\\Zurich' bei --tz ist unbekannt; gültig sind "
                                             "Namen wie Europe/Zurich oder Asia/Kolkata.");
    QTest::newRow("Umlaute bleiben") << "--lat 1 --lon 2 --tz Zürich/Ärmelkanal"
                                     << QByteArray("Die Zeitzone 'Zürich/Ärmelkanal' bei --tz ist unbekannt; gültig "
                                                   "sind Namen wie Europe/Zurich oder Asia/Kolkata.");
}

void TstCliOptionen::steuerzeichen()
{
    QFETCH(QString, aufruf);
    QFETCH(QByteArray, meldung);
    const Rohlauf lauf = StarteMitBytes(aufruf);
    QVERIFY(lauf.code == 1 || lauf.code == 2);
    QCOMPARE(lauf.fehler, "tivar-cli: " + meldung + "\n");
}

QTEST_MAIN(TstCliOptionen)
#include "tst_cli_optionen.moc"

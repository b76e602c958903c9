// tivar-cli in the language of --sprache, else of the program's settings,
// else in German, whatever the system speaks: its messages, --help and the
// labels of the text. CSV and JSON stay the same in every language. Each run
// gets a settings folder and a data folder of its own.
#include "cli_lauf.h"

#include <QtTest>

namespace {

// Bern's position with a fixed zone of +2 on 21 June 2000, the run whose nine times kDeutsch and
// kEnglisch give, so any row built on it compares against those texts.
const QStringList kBern = {"--lat", "46.95", "--lon", "7.45", "--zone", "2", "--date", "2000-06-21"};
// Rows put kEn in front of or behind the other arguments, so the language is shown to count
// wherever the option stands.
const QStringList kEn = {"--sprache", "en"};
const QStringList kDe = {"--sprache", "de"};
// A settings file whose section oberflaeche sets sprache to en, the way a setting alone selects
// English.
const QByteArray kEnglischEingestellt = "[oberflaeche]\nsprache=en\n";
// An environment that would make a program following the system locale speak English; rows that
// add it and still expect German prove the locale plays no part.
const QStringList kEnglischesSystem = {"LANG=en_US.UTF-8", "LC_ALL=en_US.UTF-8", "LANGUAGE=en"};

// The nine German lines for kBern. The derived values agree with the others, e.g. Morgen 0:40 =
// 5:34 − 4:54 and Abend 0:40 = 22:07 − 21:27, and a time past midnight is written 24:23, not 0:23.
const QString kDeutsch = "Sonnenaufgang 5:34\nSonnenuntergang 21:27\nTageslänge 15:52\nDämmerungsbeginn 4:54\n"
                         "Dämmerungsende 22:07\nMorgen 0:40\nAbend 0:40\nAstronomischer Aufgang 2:38\n"
                         "Astronomischer Untergang 24:23\n";
// The same nine times and order as kDeutsch; only the labels differ, so any difference between the
// two runs lies in the words.
const QString kEnglisch = "Sunrise 5:34\nSunset 21:27\nDay length 15:52\nCivil dawn 4:54\nCivil dusk 22:07\n"
                          "Morning twilight 0:40\nEvening twilight 0:40\nAstronomical dawn 2:38\n"
                          "Astronomical dusk 24:23\n";

// What a run finds around it: the program's settings file (none when null),
// the places list of its data folder (none when null) and variables of the
// environment ("NAME=value").
struct Umgebung {
    // Tested with isNull, so QByteArray() writes no file while a non-null empty array would write
    // an empty one.
    QByteArray einstellungen;
    QByteArray orte;
    // Each entry is split at its first '=' in Starte and added on top of the system environment.
    QStringList variablen;
};

// QVERIFY and QCOMPARE need a void function; a failure marks the test failed and returns from this
// helper only, so Starte still goes on to start the run.
void Schreibe(const QString& pfad, const QByteArray& inhalt)
{
    // The parent folders, e.g. velmarik under the settings folder, must exist before the file can
    // be opened.
    QVERIFY(QDir().mkpath(QFileInfo(pfad).absolutePath()));
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(inhalt), inhalt.size());
}

// Both temporary folders are removed when Starte returns, so the files written here exist only for
// the one run it starts and never reach another row.
Lauf Starte(const QStringList& argumente, const Umgebung& umgebung = {}, QProcess* p = nullptr)
{
    QTemporaryDir konfig, daten;
    // The program's settings file sits at velmarik/tivar.conf under XDG_CONFIG_HOME, which is set
    // to this folder below.
    if (!umgebung.einstellungen.isNull()) Schreibe(konfig.filePath("velmarik/tivar.conf"), umgebung.einstellungen);
    // The places list sits at velmarik/tivar/standort.xml under XDG_DATA_HOME.
    if (!umgebung.orte.isNull()) Schreibe(daten.filePath("velmarik/tivar/standort.xml"), umgebung.orte);
    // Starting from the system environment keeps variables such as PATH; only the two XDG folders
    // and the row's variables are replaced.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", konfig.path());
    env.insert("XDG_DATA_HOME", daten.path());
    // section splits at the first '=' only, so "LANG=en_US.UTF-8" becomes LANG and en_US.UTF-8,
    // and a value may itself contain '='.
    for (const QString& v : umgebung.variablen) env.insert(v.section('=', 0, 0), v.section('=', 1));
    // The local process serves unless the caller passes one; a passed process keeps what was set
    // on it before, such as the redirected standard output in ausgabeNichtSchreibbar.
    QProcess eigener;
    if (!p) p = &eigener;
    p->setProcessEnvironment(env);
    // The data folder is also the working directory, so anything the run writes relative to it
    // lands in a temporary folder.
    p->setWorkingDirectory(daten.path());
    return StarteCli(*p, argumente);
}

// The lines of --help's table of options.
QStringList Optionszeilen(const QString& hilfe)
{
    QStringList zeilen;
    // Only lines that start with two blanks and "--" count, so the heading and indented
    // continuation lines are left out.
    for (const QString& z : hilfe.split('\n'))
        if (z.startsWith("  --")) zeilen << z;
    return zeilen;
}

}  // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name without it.
class TstCliSprache : public QObject {
    Q_OBJECT
private slots:
    void wahl_data();
    void wahl();
    void einstellungenUnlesbar();
    void texte_data();
    void texte();
    void dateienGleich_data();
    void dateienGleich();
    void fehler_data();
    void fehler();
    void hilfe();
    void ausgabeNichtSchreibbar();
};

// Which language a run speaks, and what chooses it.
void TstCliSprache::wahl_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QByteArray>("einstellungen");
    QTest::addColumn<QStringList>("variablen");
    QTest::addColumn<QString>("erwartet");

    // No settings file and no added variables: German, whatever the environment of the test itself
    // speaks.
    QTest::newRow("Vorgabe") << kBern << QByteArray() << QStringList() << kDeutsch;
    // An English locale alone still gives German.
    QTest::newRow("englisches System") << kBern << QByteArray() << kEnglischesSystem << kDeutsch;
    QTest::newRow("--sprache en") << kEn + kBern << QByteArray() << QStringList() << kEnglisch;
    // One argument with blanks around the value after '=', placed last, still selects English, so
    // the value is read without those blanks.
    QTest::newRow("--sprache= en am Ende") << kBern + QStringList{"--sprache= en "} << QByteArray() << QStringList()
                                            << kEnglisch;
    QTest::newRow("Einstellung en") << kBern << kEnglischEingestellt << QStringList() << kEnglisch;
    // The option outranks both the setting and the English system.
    QTest::newRow("Einstellung en, --sprache de") << kDe + kBern << kEnglischEingestellt << kEnglischesSystem
                                                  << kDeutsch;
    QTest::newRow("Einstellung de, --sprache en")
        << kEn + kBern << QByteArray("[oberflaeche]\nsprache=de\n") << QStringList() << kEnglisch;
    // An unknown language in the settings falls back to German without any error text, unlike an
    // unknown value given with --sprache, which the fehler rows reject.
    QTest::newRow("Einstellung unbekannt") << kBern << QByteArray("[oberflaeche]\nsprache=fr\n") << kEnglischesSystem
                                           << kDeutsch;
    // A settings file that exists but has no sprache key behaves like none.
    QTest::newRow("Einstellungen ohne Sprache") << kBern << QByteArray("[position]\nleft=5\n") << kEnglischesSystem
                                                << kDeutsch;
}

void TstCliSprache::wahl()
{
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, einstellungen);
    QFETCH(QStringList, variablen);
    QFETCH(QString, erwartet);
    // orte is left empty, so no places list is written for these runs.
    const Lauf lauf = Starte(argumente, {einstellungen, {}, variablen});
    // The error text is compared first, so a failing run shows its message before the exit code or
    // output.
    QCOMPARE(lauf.fehler, QString());
    QCOMPARE(lauf.code, 0);
    QCOMPARE(lauf.aus, erwartet);
}

// Settings that cannot be read leave the run German, without a word about
// them: the calculation does not need them.
void TstCliSprache::einstellungenUnlesbar()
{
    // A folder made where the settings file belongs leaves a path that exists but cannot be read
    // as a file; Starte is not used because it would write a real file there.
    QTemporaryDir konfig;
    QVERIFY(QDir().mkpath(konfig.filePath("velmarik/tivar.conf")));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", konfig.path());
    p.setProcessEnvironment(env);
    // Only XDG_CONFIG_HOME is replaced; the data folder and working directory stay those of the
    // test itself.
    const Lauf lauf = StarteCli(p, kBern);
    QCOMPARE(lauf.fehler, QString());
    QCOMPARE(lauf.code, 0);
    QCOMPARE(lauf.aus, kDeutsch);
}

// The text in English beyond the nine times: reasons, the extended lines,
// the clock's line, the date lines, the sun's position, a day that did not
// happen. No German word is left in it.
void TstCliSprache::texte_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QStringList>("teile");

    // Each part must occur somewhere in the output: a sunrise without a time carries its reason,
    // while civil dawn still has one.
    QTest::newRow("Polarnacht") << QStringList{"--lat", "70", "--lon", "20", "--zone", "1", "--date", "2000-12-21"}
                                << QStringList{"Sunrise --:-- (Polar night: the sun does not rise on this day.)\n",
                                               "\nCivil dawn 9:33\n"};
    // With the genau model and --erweitert, the extra lines for noon, nautical dawn, golden hour,
    // azimuths and altitude are checked in English.
    QTest::newRow("erweitert") << QStringList{"--lat", "46.95", "--lon", "7.45", "--zone", "2", "--date", "2025-06-22",
                                              "--modell", "genau", "--erweitert"}
                               << QStringList{"\nSolar noon 13:32\nNautical dawn 4:01\n",
                                              "\nMorning golden hour from 5:12\n",
                                              "\nSunrise azimuth 53.34° NE\nSunset azimuth 306.74° NW\n"
                                              "Solar noon altitude with refraction 66.49°\n"};
    // A range of dates heads each day with a Date line, and days are parted by an empty line,
    // hence "\n\nDate".
    QTest::newRow("Zeitzone und Datum")
        << QStringList{"--lat", "46.95", "--lon", "7.45", "--tz", "Europe/Zurich", "--date", "2024-06-21", "--to",
                       "2024-06-22"}
        << QStringList{"Date 2024-06-21\nTime zone Europe/Zurich · summer time · UTC+2\nSunrise 5:34\n",
                       "\n\nDate 2024-06-22\n"};
    // The clocks change on 2024-03-31 in this zone; a time before the change is marked as standard
    // time.
    QTest::newRow("Zeit jenseits der Umstellung")
        << QStringList{"--lat", "64", "--lon", "20", "--tz", "Europe/Stockholm", "--date", "2024-03-31"}
        << QStringList{"\nAstronomical dawn 1:42 (standard time)\n"};
    QTest::newRow("Stand der Sonne")
        << QStringList{"--lat", "46.95", "--lon", "7.45", "--tz", "Europe/Zurich", "--date", "2024-06-21",
                       "--position", "12:00"}
        << QStringList{"12:00 Altitude 60.13° (without refraction 60.12°), azimuth 133.92° SE\n"};
    // This date was skipped on that zone's clock, so the run gives a sentence instead of times and
    // still exits with 0.
    QTest::newRow("übersprungener Tag")
        << QStringList{"--lat", "-13.83", "--lon", "-171.76", "--tz", "Pacific/Apia", "--date", "2011-12-30"}
        << QStringList{"2011-12-30 does not exist on the clock of Pacific/Apia: it skipped the whole day.\n"};
}

void TstCliSprache::texte()
{
    QFETCH(QStringList, argumente);
    QFETCH(QStringList, teile);
    // --sprache en comes first here, so every row also tests the option in front.
    const Lauf lauf = Starte(kEn + argumente);
    QCOMPARE(lauf.fehler, QString());
    QCOMPARE(lauf.code, 0);
    for (const QString& teil : teile) QVERIFY2(lauf.aus.contains(teil), qPrintable(lauf.aus));
    // Umlauts and ß catch most German words; "Sonne" also catches every word beginning with it,
    // such as Sonnenaufgang.
    static const QRegularExpression deutsch("[äöüÄÖÜß]|Sonne|Zeitzone|Datum|Höhe");
    QVERIFY2(!lauf.aus.contains(deutsch), qPrintable(lauf.aus));
}

// Scripts read CSV and JSON: headers, keys and every value are the same
// whatever language a run speaks, by option or by setting.
void TstCliSprache::dateienGleich_data()
{
    QTest::addColumn<QStringList>("argumente");
    // Rows built on this use a named time zone instead of a fixed zone.
    const QStringList bernZuerich = {"--lat", "46.95", "--lon", "7.45", "--tz", "Europe/Zurich"};
    const QStringList spitzbergen = {"--lat", "78", "--lon", "15", "--tz", "Arctic/Longyearbyen",
                                     "--date", "2024-06-21"};
    const QStringList apia = {"--lat", "-13.83", "--lon", "-171.76", "--tz", "Pacific/Apia", "--date", "2011-12-29",
                              "--to", "2011-12-31"};
    // From 2024-03-30 to 2024-04-01, so the clock change on the 31st falls inside the range.
    const QStringList umstellung = bernZuerich + QStringList{"--date", "2024-03-30", "--to", "2024-04-01"};
    const QStringList position =
        bernZuerich + QStringList{"--date", "2024-06-21", "--position", "0:00", "--schritt", "60"};

    QTest::newRow("CSV") << kBern + QStringList{"--format", "csv"};
    QTest::newRow("JSON") << kBern + QStringList{"--format", "json"};
    QTest::newRow("CSV erweitert, Zeitumstellung") << umstellung + QStringList{"--format", "csv", "--erweitert"};
    QTest::newRow("JSON, Zeitumstellung") << umstellung + QStringList{"--format", "json"};
    QTest::newRow("JSON Polartag") << spitzbergen + QStringList{"--format", "json", "--modell", "genau"};
    QTest::newRow("CSV Polartag erweitert") << spitzbergen + QStringList{"--format", "csv", "--erweitert"};
    QTest::newRow("JSON übersprungener Tag") << apia + QStringList{"--format", "json"};
    QTest::newRow("CSV übersprungener Tag") << apia + QStringList{"--format", "csv"};
    QTest::newRow("CSV Stand der Sonne") << position + QStringList{"--format", "csv"};
    QTest::newRow("JSON Stand der Sonne") << position + QStringList{"--format", "json"};
    // The search term holds a non-ASCII letter, so the city list is also compared where text
    // encoding matters.
    QTest::newRow("JSON Städte") << QStringList{"--search", "Zür", "--format", "json"};
    // Even the text form of the search result has no language of its own.
    QTest::newRow("Text Städte") << QStringList{"--search", "Zür"};
}

void TstCliSprache::dateienGleich()
{
    QFETCH(QStringList, argumente);
    // The German run is checked for a non-empty output so that two empty outputs cannot pass as
    // equal.
    const Lauf deutsch = Starte(kDe + argumente);
    QCOMPARE(deutsch.fehler, QString());
    QCOMPARE(deutsch.code, 0);
    QVERIFY(!deutsch.aus.isEmpty());
    // kEn stands last here, so a late option is tested as well; only the output is compared, not
    // the error text.
    const Lauf englisch = Starte(argumente + kEn);
    QCOMPARE(englisch.code, 0);
    QCOMPARE(englisch.aus, deutsch.aus);
    // The third run selects English by the setting instead of the option.
    const Lauf eingestellt = Starte(argumente, {kEnglischEingestellt, {}, {}});
    QCOMPARE(eingestellt.aus, deutsch.aus);
}

// A call that goes wrong is told in the chosen language, however late
// --sprache stands in it; a --sprache without texts in that of the settings.
void TstCliSprache::fehler_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QByteArray>("einstellungen");
    QTest::addColumn<QByteArray>("orte");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("meldung");
    // A null array, so neither a settings file nor a places list is written.
    const QByteArray keine;

    // Exit code 2 marks a call that cannot run; 1 marks a run that fails later, as with no
    // matching city or an unreadable places list.
    QTest::newRow("ohne Breite") << QStringList{"--sprache", "en", "--lon", "7.45"} << keine << keine << 2
                                 << "The option --lat with the latitude in degrees is missing (or --place with a "
                                    "stored place).";
    // The unknown option stands before --sprache, yet the message is English, so the language is
    // taken before any other argument is judged.
    QTest::newRow("unbekannte Option vor --sprache")
        << QStringList{"--ort", "Bern", "--sprache", "en"} << keine << keine << 2
        << "There is no option --ort; --help shows all options.";
    QTest::newRow("Argument ohne Option") << QStringList{"Bern", "--sprache=en"} << keine << keine << 2
                                          << "The argument 'Bern' belongs to no option.";
    QTest::newRow("unbekanntes Format") << kBern + QStringList{"--format", "xml", "--sprache", "en"} << keine << keine
                                        << 2
                                        << "The format 'xml' given with --format is unknown; the possible ones are "
                                           "text, csv and json.";
    // No option, but the setting en: the message follows the setting.
    QTest::newRow("falsches Datum, Einstellung en")
        << QStringList{"--lat", "1", "--lon", "2", "--date", "21/06/2000"} << kEnglischEingestellt << keine << 2
        << "The value '21/06/2000' given with --date is not a date of the form YYYY-MM-DD or DD.MM.YYYY.";
    QTest::newRow("unbekannte Zeitzone")
        << QStringList{"--lat", "1", "--lon", "2", "--tz", "Mars/Olymp", "--sprache", "en"} << keine << keine << 2
        << "The time zone 'Mars/Olymp' given with --tz is unknown; valid names look like Europe/Zurich or "
           "Asia/Kolkata.";
    QTest::newRow("Datum zur Suche")
        << QStringList{"--sprache", "en", "--search", "Zür", "--date", "2024-01-01"} << keine << keine << 2
        << "The option --date does not go with --search; only --format and --sprache do.";
    QTest::newRow("keine Stadt") << QStringList{"--sprache", "en", "--search", "Xqzvw"} << keine << keine << 1
                                 << "No city of the city database matches 'Xqzvw'.";
    // With en first and de last, the message comes in English.
    QTest::newRow("Sprache zweimal") << kEn + kBern + kDe << keine << keine << 2
                                     << "The option --sprache is given more than once.";
    // An unknown value cannot give its own language, so without a setting the message falls back
    // to German.
    QTest::newRow("Sprache unbekannt") << kBern + QStringList{"--sprache", "fr"} << keine << keine << 2
                                       << "Die Sprache 'fr' bei --sprache gibt es nicht; möglich sind de und en.";
    // The same call with the setting en gives the English message.
    QTest::newRow("Sprache unbekannt, Einstellung en")
        << kBern + QStringList{"--sprache", "fr"} << kEnglischEingestellt << keine << 2
        << "The language 'fr' given with --sprache is unknown; the possible ones are de and en.";
    // The value is compared case by case: EN is not en.
    QTest::newRow("Sprache in Großbuchstaben")
        << kBern + QStringList{"--sprache", "EN"} << keine << keine << 2
        << "Die Sprache 'EN' bei --sprache gibt es nicht; möglich sind de und en.";
    // --help, --version and the lists need no valid rest, but not a language without texts.
    QTest::newRow("Hilfe in unbekannter Sprache")
        << QStringList{"--help", "--sprache", "fr"} << keine << keine << 2
        << "Die Sprache 'fr' bei --sprache gibt es nicht; möglich sind de und en.";
    // --language is accepted too, and the message names the option as it was written.
    QTest::newRow("Version in unbekannter Sprache, Einstellung en")
        << QStringList{"--language=fr", "--version"} << kEnglischEingestellt << keine << 2
        << "The language 'fr' given with --language is unknown; the possible ones are de and en.";
    QTest::newRow("Ortsnamen in unbekannter Sprache")
        << QStringList{"--list-places", "--language", "xx"} << keine << keine << 2
        << "Die Sprache 'xx' bei --language gibt es nicht; möglich sind de und en.";
    // A --sprache with no value leaves no language to use, so the message is German.
    QTest::newRow("Sprache ohne Wert") << kBern + QStringList{"--sprache"} << keine << keine << 2
                                       << "Bei der Option --sprache fehlt der Wert.";
    // The places list's own messages come through Qt's translation.
    QTest::newRow("Ortsliste kaputt") << QStringList{"--sprache", "en", "--place", "Bern"} << keine
                                      << QByteArray("<Orte><ort name=\"Bern\">") << 1
                                      << "The list of places for --place cannot be read: The file '*' is not valid "
                                         "XML (line 1, column 23: the file ends before the XML is complete).";
    // A place stored with a time zone the system does not know fails with 1, and the message
    // points to --tz or --zone.
    QTest::newRow("gespeicherte Zeitzone unbekannt")
        << QStringList{"--sprache", "en", "--place", "Mars"} << keine
        << QByteArray("<Orte><ort name=\"Mars\" zeitzone=\"Mars/Olymp\"><Nord>1</Nord><ost>2</ost><zone>0</zone></ort>"
                      "</Orte>")
        << 1
        << "The place 'Mars' given with --place has the time zone 'Mars/Olymp' stored, which is not a time zone the "
           "system knows; --tz or --zone can give the value.";
}

void TstCliSprache::fehler()
{
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, einstellungen);
    QFETCH(QByteArray, orte);
    QFETCH(int, code);
    QFETCH(QString, meldung);
    const Lauf lauf = Starte(argumente, {einstellungen, orte, {}});
    // On every error row nothing may reach standard output.
    QCOMPARE(lauf.code, code);
    QCOMPARE(lauf.aus, QString());
    // '*' stands for a path of the run.
    const QRegularExpression satz(QRegularExpression::anchoredPattern(
        "tivar-cli: " + QRegularExpression::escape(meldung).replace("\\*", ".*") + "\n"));
    // The anchored pattern needs the whole error text to be exactly one line: "tivar-cli: ", the
    // message, a newline. escape turns '*' into "\*", which the replace makes ".*", so a path of
    // the run may stand there.
    QVERIFY2(satz.match(lauf.fehler).hasMatch(), qPrintable(lauf.fehler));
}

// --help in English has the options of the German one, in the same order,
// with their explanations in the same column; the settings choose it too.
void TstCliSprache::hilfe()
{
    // German by default, English by option and English by setting, each in folders of its own.
    const Lauf deutsch = Starte({"--help"});
    const Lauf englisch = Starte({"--help", "--sprache", "en"});
    const Lauf eingestellt = Starte({"--help"}, {kEnglischEingestellt, {}, {}});
    QCOMPARE(englisch.code, 0);
    // The German usage line uses GRAD where the English one uses DEGREES.
    QVERIFY(deutsch.aus.startsWith("Aufruf: tivar-cli (--lat GRAD --lon GRAD | --place NAME | --city NAME)\n"));
    QVERIFY2(englisch.aus.startsWith("Usage: tivar-cli (--lat DEGREES --lon DEGREES | --place NAME | --city NAME)\n"),
             qPrintable(englisch.aus));
    // The setting gives the very same help text as the option.
    QCOMPARE(eingestellt.aus, englisch.aus);

    const QStringList zeilen = Optionszeilen(deutsch.aus), lines = Optionszeilen(englisch.aus);
    // Both tables have as many option lines.
    QCOMPARE(lines.size(), zeilen.size());
    // The first option line follows directly after the heading line "Options:".
    QVERIFY(englisch.aus.contains("\nOptions:\n" + lines.first() + "\n"));
    // Lines begin with two blanks, so section 2 of a space split is the option name, e.g. "--lat"
    // from "  --lat GRAD"; names must match in order. Positions 26 and 27 must be blanks and 28
    // the first non-blank, so every explanation starts at column 28 in both languages.
    for (int i = 0; i < zeilen.size(); ++i) {
        QCOMPARE(lines[i].section(' ', 2, 2), zeilen[i].section(' ', 2, 2));
        for (const QString& z : {zeilen[i], lines[i]})
            QVERIFY2(z.indexOf(QRegularExpression("\\S"), 27) == 28 && z.mid(26, 2) == "  ", qPrintable(z));
    }
    // Common German words and headings must not be left in the English help.
    for (const char* wort : {" und ", " der ", " die ", "Vorgabe", "siehe unten", "Beispiele", "Rückgabewert"})
        QVERIFY2(!englisch.aus.contains(wort), wort);
}

// A write that fails is told in the chosen language too, after everything
// else has run.
void TstCliSprache::ausgabeNichtSchreibbar()
{
    // Writes to /dev/full fail with no space left on the device; where it does not exist the test
    // is skipped.
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) QSKIP("no /dev/full here");
    QProcess p;
    // Standard output is redirected before Starte, which keeps it because it uses the process
    // passed to it.
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    const Lauf lauf = Starte(kEn + kBern, {}, &p);
    // Exit code 3 is kept for output that cannot be written.
    QCOMPARE(lauf.code, 3);
    QCOMPARE(lauf.fehler, QStringLiteral("tivar-cli: The output cannot be written: no space left on the disk.\n"));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstCliSprache)
#include "tst_cli_sprache.moc"

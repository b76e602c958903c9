// tivar-cli --search and --city: the system's city database from a script,
// run end to end.
#include "cli_lauf.h"

#include "region.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Starts the CLI from the caller's environment with each "NAME=value" entry of umgebung added on
// top. section(1) keeps everything after the first '=', so "LC_ALL=" sets LC_ALL to an empty value
// rather than removing it.
Lauf starte(const QStringList& argumente, const QStringList& umgebung = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& eintrag : umgebung) env.insert(eintrag.section('=', 0, 0), eintrag.section('=', 1));
    p.setProcessEnvironment(env);
    return StarteCli(p, argumente);
}

// Returns an empty array when the output is not valid JSON or not an array, so callers test
// isEmpty instead of handling a parse error.
QJsonArray JsonListe(const Lauf& lauf)
{
    QJsonParseError fehler;
    const QJsonDocument doc = QJsonDocument::fromJson(lauf.aus.toUtf8(), &fehler);
    if (fehler.error != QJsonParseError::NoError || !doc.isArray()) return {};
    return doc.array();
}

// The options that put the first match of --search in place of --city.
QStringList WieGespeichert(const QString& name)
{
    // Calls first() on the search result, so the name must match at least one city. The
    // coordinates are written with 17 significant digits so that the double read from JSON reaches
    // --lat and --lon unchanged.
    const QJsonObject stadt = JsonListe(starte({"--search", name, "--format", "json"})).first().toObject();
    // The list is {"--lat", lat, "--lon", lon, "--tz", zone}, indices 0 to 5, which
    // optionenGehenVor picks apart to replace single values.
    return {"--lat", QString::number(stadt["breite"].toDouble(), 'g', 17), "--lon",
            QString::number(stadt["laenge"].toDouble(), 'g', 17), "--tz", stadt["zeitzone"].toString()};
}

// Drops the name or clock line: section from index 1 gives everything after the first newline, and
// an empty string where there is none.
QString OhneErsteZeile(const QString& text) { return text.section('\n', 1); }

// "San José" and "San" itself begin with the word "San", "Santiago" does not.
bool BeginntMitWort(const QString& name, const QString& wort)
{
    // The character after the word must not be a letter. For "Santiago" and "San", name[3] is 't',
    // so false; for "San José" it is a blank, so true. The size check comes first, so
    // name[wort.size()] is only read when name is longer than the word.
    return name.startsWith(wort, Qt::CaseInsensitive) && (name.size() == wort.size() || !name[wort.size()].isLetter());
}

}  // namespace

class TstCliStadt : public QObject {
    Q_OBJECT
private slots:
    void suche();
    void sucheJson();
    void keinTreffer();
    void fehlaufruf_data();
    void fehlaufruf();
    void stadtWieKoordinaten();
    void stadtWieSuche_data();
    void stadtWieSuche();
    void stadtWieSeineWerte_data();
    void stadtWieSeineWerte();
    void optionenGehenVor_data();
    void optionenGehenVor();
    void deutscheNamen_data();
    void deutscheNamen();
    void unbekannteRegion();
};

// One line per city, the most populous first: name, state, country,
// latitude, longitude, region.
void TstCliStadt::suche()
{
    const Lauf lauf = starte({"--search", "Zürich"});
    QCOMPARE(lauf.code, 0);
    QCOMPARE(lauf.fehler, QString());
    // Only the first line is checked: it must be the most populous match, with its coordinates
    // rounded to two decimals.
    QCOMPARE(lauf.aus.section('\n', 0, 0), QStringLiteral("Zürich, Kanton Zürich, Schweiz, 47.37, 8.55, Europe/Zurich"));

    // The lowercase query still finds both Frankfurts. The larger one must come first, and the
    // other may stand anywhere in the list.
    const QStringList frankfurt = starte({"--search", "frankfurt"}).aus.split('\n', Qt::SkipEmptyParts);
    QVERIFY(frankfurt.size() >= 2);
    QVERIFY(frankfurt[0].startsWith("Frankfurt am Main, Hessen, Deutschland, 50.12, 8.68, Europe/Berlin"));
    QVERIFY(frankfurt.contains("Frankfurt (Oder), Brandenburg, Deutschland, 52.35, 14.55, Europe/Berlin"));
}

// A JSON array of objects, the same cities in the same order as the lines.
void TstCliStadt::sucheJson()
{
    const Lauf lauf = starte({"--search", "Kolkata", "--format", "json"});
    QCOMPARE(lauf.code, 0);
    const QJsonArray liste = JsonListe(lauf);
    QVERIFY2(!liste.isEmpty(), qPrintable(lauf.aus));
    const QJsonObject erste = liste.first().toObject();
    QCOMPARE(erste["zeitzone"].toString(), QStringLiteral("Asia/Kolkata"));
    // The query is "Kolkata", but the name given back is the German one.
    QCOMPARE(erste["name"].toString(), QStringLiteral("Kalkutta"));
    QCOMPARE(erste["land"].toString(), QStringLiteral("Indien"));
    QVERIFY(qAbs(erste["breite"].toDouble() - 22.57) < 0.01);
    QVERIFY(qAbs(erste["laenge"].toDouble() - 88.36) < 0.01);
    QVERIFY(erste["einwohner"].toDouble() > 1e6);

    const QJsonArray viele = JsonListe(starte({"--search", "San", "--format", "json"}));
    // The same query as text, to compare row by row with the JSON array.
    const QStringList zeilen = starte({"--search", "San"}).aus.split('\n', Qt::SkipEmptyParts);
    QVERIFY(viele.size() > 100);
    // Equal counts mean one text line per JSON object. The loop then checks that each line starts
    // with its object's name and ends with its zone.
    QCOMPARE(viele.size(), zeilen.size());
    for (int i = 0; i < viele.size(); ++i) {
        const QJsonObject s = viele[i].toObject();
        QVERIFY(zeilen[i].startsWith(s["name"].toString() + ", "));
        QVERIFY(zeilen[i].endsWith(", " + s["zeitzone"].toString()));
        // Names that begin with the word first, each part the most populous first.
        if (i > 0) {
            const QJsonObject v = viele[i - 1].toObject();
            const bool wortVorher = BeginntMitWort(v["name"].toString(), "San");
            const bool wort = BeginntMitWort(s["name"].toString(), "San");
            // As bools, true >= false. Once a name that does not begin with the word "San"
            // appears, no later name may begin with it. Population is compared only inside the
            // same group.
            QVERIFY2(wortVorher >= wort, qPrintable(s["name"].toString()));
            if (wortVorher == wort) QVERIFY(v["einwohner"].toDouble() >= s["einwohner"].toDouble());
        }
    }
}

void TstCliStadt::keinTreffer()
{
    // One query no city matches and one of 200 letters. Both must give exit code 1, empty output
    // and one message quoting the query.
    for (const QString& text : {QStringLiteral("Xqzvw"), QString(200, QLatin1Char('a'))}) {
        const Lauf lauf = starte({"--search", text});
        QCOMPARE(lauf.code, 1);
        QCOMPARE(lauf.aus, QString());
        QCOMPARE(lauf.fehler, "tivar-cli: Keine Stadt der Städtedatenbank passt zu '" + text + "'.\n");
    }
}

// A wrong call: exit code 2 and one German sentence naming the option.
void TstCliStadt::fehlaufruf_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("genannt");
    // " Z " is a single letter between blanks; it is refused like the empty value below.
    QTest::newRow("ein Buchstabe") << QStringList{"--search", " Z "} << "--search";
    QTest::newRow("leer") << QStringList{"--search", ""} << "--search";
    QTest::newRow("ohne Wert") << QStringList{"--search"} << "--search";
    QTest::newRow("mit Datum") << QStringList{"--search", "Bern", "--date", "2024-01-01"} << "--date";
    // Search results come as text or JSON only; CSV is refused with a message naming CSV.
    QTest::newRow("CSV") << QStringList{"--search", "Bern", "--format", "csv"} << "CSV";
    QTest::newRow("unbekanntes Format") << QStringList{"--search", "Bern", "--format", "xml"} << "--format";
    // Under --city a name nothing matches is a wrong call with code 2, while a --search without
    // match ends with code 1, as keinTreffer shows.
    QTest::newRow("keine Stadt") << QStringList{"--city", "Xqzvw", "--date", "2024-01-01"} << "'Xqzvw' bei --city";
    QTest::newRow("Stadt leer") << QStringList{"--city", " "} << "--city";
    // --city cannot stand beside --place, nor beside both --zone and --tz.
    QTest::newRow("Stadt und Ort") << QStringList{"--city", "Zürich", "--place", "Bern"} << "--place und --city";
    QTest::newRow("Stadt, Zone und Region") << QStringList{"--city", "Zürich", "--zone", "1", "--tz", "Europe/Zurich"}
                                            << "--zone und --tz";
}

void TstCliStadt::fehlaufruf()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, genannt);
    const Lauf lauf = starte(argumente);
    QCOMPARE(lauf.code, 2);
    QCOMPARE(lauf.aus, QString());
    // genannt may be an option or a whole phrase that the message must contain.
    QVERIFY2(lauf.fehler.startsWith("tivar-cli: ") && lauf.fehler.contains(genannt), qPrintable(lauf.fehler));
    // Exactly one newline, so the message is a single line.
    QCOMPARE(lauf.fehler.count('\n'), 1);
}

// The city's times are those of its coordinates and region; the first line
// names it with its clock.
void TstCliStadt::stadtWieKoordinaten()
{
    const Lauf stadt = starte({"--city", "Zürich", "--date", "2024-06-21"});
    // The same day from bare coordinates and region, to compare everything below the first line.
    const Lauf zahlen = starte({"--lat", "47.3667", "--lon", "8.55", "--tz", "Europe/Zurich", "--date", "2024-06-21"});
    QCOMPARE(stadt.code, 0);
    QCOMPARE(stadt.aus.section('\n', 0, 0),
             QStringLiteral("Zürich, Kanton Zürich, Schweiz · Europe/Zurich · Sommerzeit · UTC+2"));
    // Without a city, the first line names only the zone and its clock.
    QCOMPARE(zahlen.aus.section('\n', 0, 0), QStringLiteral("Zeitzone Europe/Zurich · Sommerzeit · UTC+2"));
    QCOMPARE(OhneErsteZeile(stadt.aus), OhneErsteZeile(zahlen.aus));
    QVERIFY(OhneErsteZeile(stadt.aus).startsWith("Sonnenaufgang 5:"));

    // The lowercase transliteration "zuerich" finds Zürich. In January the clock line says
    // Normalzeit and UTC+1.
    const Lauf winter = starte({"--city", "zuerich", "--date", "2024-01-15"});
    QCOMPARE(winter.aus.section('\n', 0, 0),
             QStringLiteral("Zürich, Kanton Zürich, Schweiz · Europe/Zurich · Normalzeit · UTC+1"));
}

// --city computes the first city --search lists, and where several match
// says on standard error how many and which one it took; the text on
// standard output keeps its lines.
void TstCliStadt::stadtWieSuche_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("erste");  // what the first line begins with
    QTest::newRow("Santiago: die groesste, nicht die gleichnamige")
        << "Santiago" << "Santiago de Chile, Santiago Metropolitan, Chile";
    QTest::newRow("Bern vor Sao Bernardo") << "bern" << "Bern, Kanton Bern, Schweiz";
    QTest::newRow("Frankfurt") << "Frankfurt" << "Frankfurt am Main, Hessen, Deutschland";
    QTest::newRow("nur eine") << "Kathmandu" << "Kathmandu, ";
}

void TstCliStadt::stadtWieSuche()
{
    QFETCH(QString, name);
    QFETCH(QString, erste);
    const QJsonArray liste = JsonListe(starte({"--search", name, "--format", "json"}));
    QVERIFY(!liste.isEmpty());
    const QJsonObject s = liste.first().toObject();
    // Builds "name, gebiet, land" as the text output shows it, leaving out empty parts.
    QStringList anzeige{s["name"].toString()};
    for (const char* teil : {"gebiet", "land"})
        if (!s[teil].toString().isEmpty()) anzeige << s[teil].toString();
    QVERIFY2(anzeige.join(", ").startsWith(erste), qPrintable(anzeige.join(", ")));

    const Lauf lauf = starte({"--city", name, "--date", "2026-06-21"});
    QCOMPARE(lauf.code, 0);
    // The first line of --city output is that display, then the zone, then the clock.
    QVERIFY2(lauf.aus.startsWith(anzeige.join(", ") + " · " + s["zeitzone"].toString() + " · "), qPrintable(lauf.aus));
    // Everything after the first line must equal the run with the first match's stored coordinates
    // and zone.
    QCOMPARE(OhneErsteZeile(lauf.aus), OhneErsteZeile(starte(WieGespeichert(name) + QStringList{"--date", "2026-06-21"}).aus));
    // Coordinates with two decimals, as the --search line shows them.
    const QString lage = QStringLiteral("%1, %2, %3")
                             .arg(s["breite"].toDouble(), 0, 'f', 2)
                             .arg(s["laenge"].toDouble(), 0, 'f', 2)
                             .arg(s["zeitzone"].toString());
    // A single match leaves standard error empty. Several matches give one line with the query,
    // the count, and the display and rounded position of the city taken.
    if (liste.size() == 1)
        QCOMPARE(lauf.fehler, QString());
    else
        QCOMPARE(lauf.fehler, QStringLiteral("tivar-cli: %1: %2 Städte passen, genommen: %3 (%4); alle zeigt --search.\n")
                                  .arg(name)
                                  .arg(liste.size())
                                  .arg(anzeige.join(", "), lage));
}

// --city gives what its coordinates and region give, day by day across a
// change of the clock, in every format.
void TstCliStadt::stadtWieSeineWerte_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("format");
    QTest::newRow("Zürich CSV") << "Zürich" << "csv";
    QTest::newRow("Kolkata JSON") << "Kolkata" << "json";
    QTest::newRow("Sydney CSV") << "Sydney" << "csv";
    QTest::newRow("San José JSON") << "San José" << "json";
}

void TstCliStadt::stadtWieSeineWerte()
{
    QFETCH(QString, name);
    QFETCH(QString, format);
    // Eleven days, both ends included, in the extended form so that every column takes part in the
    // comparison.
    const QStringList tage = {"--date", "2024-03-29", "--to", "2024-04-08", "--format", format, "--erweitert"};
    const Lauf stadt = starte(QStringList{"--city", name} + tage);
    const Lauf zahlen = starte(WieGespeichert(name) + tage);
    QCOMPARE(stadt.code, 0);
    QVERIFY(!stadt.aus.isEmpty());
    // The whole output is compared here, not only the part after the first line as in the text
    // cases.
    QCOMPARE(stadt.aus, zahlen.aus);
}

// Options given beside --city replace its values, as with --place.
void TstCliStadt::optionenGehenVor_data()
{
    QTest::addColumn<QStringList>("stadt");
    QTest::addColumn<QStringList>("vergleich");  // the same with the city's values written out
    QTest::addColumn<QString>("ersteZeile");     // of the text form, or "" where it is a result
    // WieGespeichert already runs the CLI while the rows are built.
    const QStringList z = WieGespeichert(QStringLiteral("Zürich"));
    const QStringList tag = {"--date", "2024-06-21"};
    // Replacing the region also changes the first line: the Kolkata clock there shows no
    // Sommerzeit part.
    QTest::newRow("--tz") << QStringList{"--city", "Zürich", "--tz", "Asia/Kolkata"} + tag
                          << QStringList{z[0], z[1], z[2], z[3], "--tz", "Asia/Kolkata"} + tag
                          << "Zürich, Kanton Zürich, Schweiz · Asia/Kolkata · UTC+5:30";
    // With --zone the output has no name line, so ersteZeile is empty and the whole output is
    // compared.
    QTest::newRow("--zone") << QStringList{"--city", "Zürich", "--zone", "3"} + tag
                            << QStringList{z[0], z[1], z[2], z[3], "--zone", "3"} + tag << "";
    // Only the latitude is replaced. The city's longitude and zone, z[2] to z[5], stay, and the
    // first line still names Zürich.
    QTest::newRow("--lat") << QStringList{"--city", "Zürich", "--lat", "10"} + tag
                           << QStringList{"--lat", "10", z[2], z[3], z[4], z[5]} + tag
                           << "Zürich, Kanton Zürich, Schweiz · Europe/Zurich · Sommerzeit · UTC+2";
    QTest::newRow("--lon") << QStringList{"--city", "Zürich", "--lon", "-20.5"} + tag
                           << QStringList{z[0], z[1], "--lon", "-20.5", z[4], z[5]} + tag
                           << "Zürich, Kanton Zürich, Schweiz · Europe/Zurich · Sommerzeit · UTC+2";
}

void TstCliStadt::optionenGehenVor()
{
    QFETCH(QStringList, stadt);
    QFETCH(QStringList, vergleich);
    QFETCH(QString, ersteZeile);
    const Lauf mit = starte(stadt);
    const Lauf ohne = starte(vergleich);
    QCOMPARE(mit.code, 0);
    // An empty ersteZeile selects the full comparison; otherwise the first line is checked exactly
    // and the rest against the written-out call.
    if (ersteZeile.isEmpty()) {
        QCOMPARE(mit.aus, ohne.aus);
        QVERIFY(mit.aus.startsWith("Sonnenaufgang "));
    } else {
        QCOMPARE(mit.aus.section('\n', 0, 0), ersteZeile);
        QCOMPARE(OhneErsteZeile(mit.aus), OhneErsteZeile(ohne.aus));
    }
}

// The names are German whatever locale the caller has, as long as the
// system has a German one.
void TstCliStadt::deutscheNamen_data()
{
    QTest::addColumn<QStringList>("umgebung");
    QTest::newRow("deutsch") << QStringList{"LC_ALL=de_DE.UTF-8"};
    QTest::newRow("C") << QStringList{"LC_ALL=C.UTF-8"};
    // LC_ALL is set but empty and LANG is French; the names must still be German.
    QTest::newRow("ungenerierte") << QStringList{"LC_ALL=", "LANG=fr_FR.UTF-8"};
    QTest::newRow("schweizerisch") << QStringList{"LC_ALL=de_CH.UTF-8"};
}

void TstCliStadt::deutscheNamen()
{
    QFETCH(QStringList, umgebung);
    // The German spelling, its ASCII transliteration and the English name must all give the same
    // first line.
    for (const char* text : {"München", "Muenchen", "Munich"}) {
        const Lauf lauf = starte({"--search", QString::fromUtf8(text)}, umgebung);
        QCOMPARE(lauf.code, 0);
        QCOMPARE(lauf.aus.section('\n', 0, 0), QStringLiteral("München, Bayern, Deutschland, 48.14, 11.58, Europe/Berlin"));
    }
}

// A city whose region this system's time zone database does not list is
// refused with the places editor's message, unless --tz or --zone stands
// for the region.
void TstCliStadt::unbekannteRegion()
{
    const QString region = QStringLiteral("America/Yellowknife");
    // The check needs a region this system lacks; where it is known, the run would succeed, so the
    // test is skipped.
    if (RegionBekannt(region)) QSKIP("This system knows America/Yellowknife");
    const Lauf lauf = starte({"--city", "Yellowknife", "--date", "2024-06-21"});
    QCOMPARE(lauf.code, 1);
    QCOMPARE(lauf.aus, QString());
    // The first three fields of the search line are name, state and country, the display the
    // message uses.
    const QString anzeige = starte({"--search", "Yellowknife"}).aus.section(", ", 0, 2);
    QCOMPARE(lauf.fehler, "tivar-cli: " + UnbekannteRegionText(region, anzeige) +
                              "; --tz oder --zone kann die Zeitzone angeben.\n");
    // Either option stands in for the unknown region, and the run succeeds.
    QCOMPARE(starte({"--city", "Yellowknife", "--tz", "America/Edmonton"}).code, 0);
    QCOMPARE(starte({"--city", "Yellowknife", "--zone", "-7"}).code, 0);
}

QTEST_GUILESS_MAIN(TstCliStadt)
#include "tst_cli_stadt.moc"

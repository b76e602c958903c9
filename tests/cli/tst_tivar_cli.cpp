// Runs the built tivar-cli as a script would and checks what it prints and
// how it ends.
#include "cli_lauf.h"

#include <cmath>

#include <QtTest>

namespace {

// Runs tivar-cli with argumente. Its results are read as aus, fehler and code: what it printed,
// what it wrote to standard error, and how it ended.
Lauf starte(const QStringList& argumente)
{
    QProcess p;
    return StarteCli(p, argumente);
}

// Bern on midsummer 2000 with zone 2, so the times are on the summer clock without naming a
// region.
const QStringList kBern = {"--lat", "46.95", "--lon", "7.45", "--zone", "2", "--date", "2000-06-21"};
// Hamburg at 53.6° N on the same day, where the astronomical times are missing.
const QStringList kHamburg = {"--lat", "53.6", "--lon", "10", "--zone", "2", "--date", "2000-06-21"};
// A 2025 date, used for the precise model, whose times are checked against fixed values.
const QStringList kBern2025 = {"--lat", "46.95", "--lon", "7.45", "--zone", "2", "--date", "2025-06-22"};
// Degrees between an azimuth and north, 0 to 180.
double Winkel(double azimut) { return std::abs(std::remainder(azimut, 360.0)); }

// The CSV header of the ten base columns. json() reuses the names as keys, and erweitert() uses
// them as the head of the longer header.
const QString kKopf =
    "datum,aufgang,untergang,tageslaenge,daemmerung_beginn,daemmerung_ende,morgen,abend,astro_beginn,astro_ende\n";

}  // namespace

class TstTivarCli : public QObject {
    Q_OBJECT
private slots:
    void ausgabe_data();
    void ausgabe();
    void json();
    void erweitert();
    void position();
    void positionUebersprungen_data();
    void positionUebersprungen();
    void positionFehlaufruf_data();
    void positionFehlaufruf();
    void vorgaben();
    void version();
    void fehlaufruf_data();
    void fehlaufruf();
    void modell();
    void polkappe_data();
    void polkappe();
    void gleicheAusgabe_data();
    void gleicheAusgabe();
    void ausgabeNichtSchreibbar_data();
    void ausgabeNichtSchreibbar();
    void empfaengerBeendet_data();
    void empfaengerBeendet();
};

void TstTivarCli::ausgabe_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("erwartet");

    // A time after midnight is written past 24, as 24:23 for the end of astronomical twilight, not
    // wrapped to 0:23.
    QTest::newRow("CSV Bern") << kBern + QStringList{"--format", "csv"}
                              << kKopf + "2000-06-21,5:34,21:27,15:52,4:54,22:07,0:40,0:40,2:38,24:23\n";
    // Hamburg's astronomical times are missing, so the last two fields are empty and the row ends
    // with ",,".
    QTest::newRow("CSV Hamburg, zwei leere Felder") << kHamburg + QStringList{"--format", "csv"}
                                                    << kKopf + "2000-06-21,4:49,21:52,17:02,3:55,22:45,0:53,0:53,,\n";
    // A decimal comma and the --name=value form give the same row as the first case.
    QTest::newRow("Komma und Gleichheitszeichen")
        << QStringList{"--lat=46,95", "--lon", "7,45", "--zone=2", "--date=2000-06-21", "--format=csv"}
        << kKopf + "2000-06-21,5:34,21:27,15:52,4:54,22:07,0:40,0:40,2:38,24:23\n";
    QTest::newRow("Text Bern") << kBern
                               << "Sonnenaufgang 5:34\nSonnenuntergang 21:27\nTageslänge 15:52\n"
                                  "Dämmerungsbeginn 4:54\nDämmerungsende 22:07\nMorgen 0:40\nAbend 0:40\n"
                                  "Astronomischer Aufgang 2:38\nAstronomischer Untergang 24:23\n";
    // In text form a missing time becomes --:-- with its reason in parentheses.
    QTest::newRow("Text Hamburg") << kHamburg
                                  << "Sonnenaufgang 4:49\nSonnenuntergang 21:52\nTageslänge 17:02\n"
                                     "Dämmerungsbeginn 3:55\nDämmerungsende 22:45\nMorgen 0:53\nAbend 0:53\n"
                                     "Astronomischer Aufgang --:-- (Keine astronomische Nacht: Die Sonne sinkt an "
                                     "diesem Tag nicht 18° unter den Horizont.)\n"
                                     "Astronomischer Untergang --:-- (Keine astronomische Nacht: Die Sonne sinkt an "
                                     "diesem Tag nicht 18° unter den Horizont.)\n";
    // Without a sunrise, every result that depends on it gives the polar night reason, while civil
    // and astronomical twilight still have times.
    QTest::newRow("Text Polarnacht")
        << QStringList{"--lat", "70", "--lon", "20", "--zone", "1", "--date", "2000-12-21"}
        << "Sonnenaufgang --:-- (Polarnacht: Die Sonne geht an diesem Tag nicht auf.)\n"
           "Sonnenuntergang --:-- (Polarnacht: Die Sonne geht an diesem Tag nicht auf.)\n"
           "Tageslänge --:-- (Polarnacht: Die Sonne geht an diesem Tag nicht auf.)\n"
           "Dämmerungsbeginn 9:33\nDämmerungsende 13:40\n"
           "Morgen --:-- (Polarnacht: Die Sonne geht an diesem Tag nicht auf.)\n"
           "Abend --:-- (Polarnacht: Die Sonne geht an diesem Tag nicht auf.)\n"
           "Astronomischer Aufgang 6:24\nAstronomischer Untergang 16:49\n";
    // Two days across the year change, each in its own row under a single header.
    QTest::newRow("CSV über den Jahreswechsel")
        << QStringList{"--lat", "46.95", "--lon", "7.45", "--zone", "1", "--date", "1999-12-31", "--to", "2000-01-01",
                       "--format", "csv"}
        << kKopf + "1999-12-31,8:15,16:48,8:33,7:39,17:24,0:35,0:35,6:23,18:40\n"
                   "2000-01-01,8:15,16:49,8:34,7:39,17:25,0:35,0:35,6:24,18:40\n";
    // A southern latitude with a positive zone, where the June day is short.
    QTest::newRow("westlich und südlich")
        << QStringList{"--lat", "-34", "--lon", "151", "--zone", "10", "--date", "2000-06-21", "--format", "csv"}
        << kKopf + "2000-06-21,7:00,16:53,9:52,6:32,17:21,0:27,0:27,5:30,18:22\n";
    // The precise model; times as in tests/data/sonne_referenz.csv.
    QTest::newRow("genau CSV") << kBern2025 + QStringList{"--modell", "genau", "--format", "csv"}
                               << kKopf + "2025-06-22,5:36,21:29,15:53,4:56,22:09,0:40,0:40,2:39,24:25\n";
    QTest::newRow("genau Text erweitert")
        << kBern2025 + QStringList{"--modell=genau", "--erweitert"}
        << "Sonnenaufgang 5:36\nSonnenuntergang 21:29\nTageslänge 15:53\nDämmerungsbeginn 4:56\n"
           "Dämmerungsende 22:09\nMorgen 0:40\nAbend 0:40\nAstronomischer Aufgang 2:39\n"
           "Astronomischer Untergang 24:25\nMittag 13:32\nNautischer Dämmerungsbeginn 4:01\n"
           "Nautisches Dämmerungsende 23:03\nGoldene Stunde morgens von 5:12\nGoldene Stunde morgens bis 6:23\n"
           "Goldene Stunde abends von 20:41\nGoldene Stunde abends bis 21:53\nBlaue Stunde morgens von 4:39\n"
           "Blaue Stunde morgens bis 5:12\nBlaue Stunde abends von 21:53\nBlaue Stunde abends bis 22:26\n"
           "Azimut Sonnenaufgang 53.34° NO\nAzimut Sonnenuntergang 306.74° NW\nHöhe Mittag mit Refraktion 66.49°\n";
}

void TstTivarCli::ausgabe()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, erwartet);
    const Lauf lauf = starte(argumente);
    // Standard error is checked first, so a failing run reports its message before any output
    // comparison.
    QCOMPARE(lauf.fehler, QString());
    QCOMPARE(lauf.code, 0);
    QCOMPARE(lauf.aus, erwartet);
}

// Each day also tells how the sun stood to the three altitudes.
void TstTivarCli::json()
{
    // Three days, 21 to 23 June, as one JSON array.
    const Lauf lauf = starte(kHamburg + QStringList{"--to", "2000-06-23", "--format", "json"});
    QCOMPARE(lauf.code, 0);
    QJsonParseError fehler{};
    const QJsonArray tage = QJsonDocument::fromJson(lauf.aus.toUtf8(), &fehler).array();
    QCOMPARE(fehler.error, QJsonParseError::NoError);
    QCOMPARE(tage.size(), 3);
    // Nineteen keys: the ten CSV names and nine more.
    const QStringList schluessel = kKopf.trimmed().split(',')
                                   << "mittag" << "nautisch_beginn" << "nautisch_ende" << "goldene_stunde"
                                   << "blaue_stunde" << "lage" << "azimut_aufgang" << "azimut_untergang"
                                   << "hoehe_mittag";
    for (int i = 0; i < tage.size(); ++i) {
        const QJsonObject tag = tage[i].toObject();
        // Together with the contains checks, an equal count means the day has exactly these keys
        // and no others.
        QCOMPARE(tag.keys().size(), schluessel.size());
        for (const QString& s : schluessel) QVERIFY2(tag.contains(s), qPrintable(s));
        // "2000-06-2%1" with i + 1 gives 2000-06-21, -22 and -23.
        QCOMPARE(tag["datum"].toString(), QStringLiteral("2000-06-2%1").arg(i + 1));
        // A missing time is JSON null, where CSV leaves the field empty.
        QVERIFY(tag["astro_beginn"].isNull());
        QVERIFY(tag["astro_ende"].isNull());
        const QJsonObject lage = tag["lage"].toObject();
        QCOMPARE(lage.size(), 3);
        QCOMPARE(lage["sonne"].toString(), QStringLiteral("normal"));
        QCOMPARE(lage["buergerlich"].toString(), QStringLiteral("normal"));
        // immer_darueber: the sun never gets 18° below the horizon, which is why astro_beginn and
        // astro_ende are null.
        QCOMPARE(lage["astronomisch"].toString(), QStringLiteral("immer_darueber"));
    }
    QCOMPARE(tage[0].toObject()["aufgang"].toString(), QStringLiteral("4:49"));
    QCOMPARE(tage[0].toObject()["morgen"].toString(), QStringLiteral("0:53"));
    // Where the sun rises in June at 53.55° N, and how high it gets there:
    // 90° - 53.55° + 23.44°, less its distance from the solstice.
    QVERIFY(std::abs(tage[0].toObject()["azimut_aufgang"].toDouble() - 46.3) < 0.1);
    QVERIFY(std::abs(tage[0].toObject()["hoehe_mittag"].toDouble() - 59.9) < 0.1);

    // Polar night: the sun stays below the horizon, the twilights still happen.
    const Lauf nacht =
        starte({"--lat", "70", "--lon", "20", "--zone", "1", "--date", "2000-12-21", "--format", "json"});
    QCOMPARE(nacht.code, 0);
    const QJsonObject lage = QJsonDocument::fromJson(nacht.aus.toUtf8()).array().at(0).toObject()["lage"].toObject();
    // The sun itself stays below the horizon all day, while both twilight levels are crossed as on
    // an ordinary day.
    QCOMPARE(lage["sonne"].toString(), QStringLiteral("immer_darunter"));
    QCOMPARE(lage["buergerlich"].toString(), QStringLiteral("normal"));
    QCOMPARE(lage["astronomisch"].toString(), QStringLiteral("normal"));
}

// --erweitert appends noon, nautical twilight and the golden and blue hours
// to CSV and text and leaves what was there in its place; JSON has them anyway.
void TstTivarCli::erweitert()
{
    // 60° N around midsummer, where the nautical and blue-hour times of some days are missing.
    const QStringList norden = {"--lat", "60", "--lon", "10", "--zone", "2", "--date", "2000-06-21", "--to", "2000-06-22"};

    const Lauf csv = starte(norden + QStringList{"--format", "csv"});
    const Lauf csvMehr = starte(norden + QStringList{"--format", "csv", "--erweitert"});
    QCOMPARE(csvMehr.code, 0);
    // Splitting on '\n' leaves an empty last element in both outputs, so equal sizes mean equal
    // row counts.
    const QStringList zeilen = csv.aus.split('\n'), zeilenMehr = csvMehr.aus.split('\n');
    QCOMPARE(zeilenMehr.size(), zeilen.size());
    QCOMPARE(zeilenMehr[0], kKopf.trimmed() + ",mittag,nautisch_beginn,nautisch_ende,goldene_stunde_morgen_beginn,"
                                              "goldene_stunde_morgen_ende,goldene_stunde_abend_beginn,"
                                              "goldene_stunde_abend_ende,blaue_stunde_morgen_beginn,"
                                              "blaue_stunde_morgen_ende,blaue_stunde_abend_beginn,blaue_stunde_abend_ende,"
                                              "azimut_aufgang,azimut_untergang,hoehe_mittag");
    for (int i = 1; i < 3; ++i) {
        QVERIFY2(zeilenMehr[i].startsWith(zeilen[i] + ","), qPrintable(zeilenMehr[i]));
        // 23 commas make 24 fields: the date, the nine base times and fourteen extended columns.
        QCOMPARE(zeilenMehr[i].count(','), 23);
    }

    const Lauf text = starte(norden);
    const Lauf textMehr = starte(norden + QStringList{"--erweitert"});
    QCOMPARE(textMehr.code, 0);
    // Text days are separated by a blank line, so "\n\n" cuts the output into one block per day.
    const QStringList bloecke = text.aus.split("\n\n"), bloeckeMehr = textMehr.aus.split("\n\n");
    QCOMPARE(bloeckeMehr.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // The extended lines follow the unchanged base block, starting with Mittag.
        QVERIFY(bloeckeMehr[i].startsWith(bloecke[i].trimmed() + "\nMittag "));
        // The date line, twenty results and the sun at sunrise, sunset and noon.
        QCOMPARE(bloeckeMehr[i].trimmed().count('\n'), 23);
    }
    QVERIFY(bloeckeMehr[0].contains("\nNautischer Dämmerungsbeginn --:-- (Keine nautische Nacht: Die Sonne sinkt an "
                                    "diesem Tag nicht 12° unter den Horizont.)\n"));
    QVERIFY(bloeckeMehr[0].contains("\nBlaue Stunde abends bis --:-- (Blaue Nacht: Die Sonne sinkt an diesem Tag "
                                    "nicht 8° unter den Horizont.)"));

    const Lauf json = starte(norden + QStringList{"--format", "json"});
    const Lauf jsonMehr = starte(norden + QStringList{"--format", "json", "--erweitert"});
    QCOMPARE(jsonMehr.code, 0);
    // JSON already holds the extended keys, so --erweitert changes nothing there.
    QCOMPARE(jsonMehr.aus, json.aus);
    const QJsonObject tag = QJsonDocument::fromJson(json.aus.toUtf8()).array().at(0).toObject();
    QVERIFY(tag["nautisch_beginn"].isNull());
    // CSV field 13 is goldene_stunde_morgen_beginn: index 0 is the date, 1 to 9 the base times, 10
    // mittag, and 11 and 12 the nautical twilight.
    QCOMPARE(tag["goldene_stunde"].toObject()["morgen_beginn"].toString(), zeilenMehr[1].section(',', 13, 13));
    // The morning blue hour ends where the morning golden hour begins, so both must equal the same
    // CSV field.
    QCOMPARE(tag["blaue_stunde"].toObject()["morgen_ende"].toString(), zeilenMehr[1].section(',', 13, 13));
}

// Without --date the day is today, without --zone the zone is 0; several days
// in text form each get a date line.
// Where the sun stands at a clock time of the place: Bern at noon of
// midsummer 2024 on Zurich's summer time is 10:00 UT, a moment of the
// reference table (astronomy-engine); text, CSV and JSON say the same.
void TstTivarCli::position()
{
    const QStringList bern = {"--lat", "46.95", "--lon", "7.45", "--tz", "Europe/Zurich", "--date", "2024-06-21"};
    // The path is joined at compile time from the TIVAR_TEST_DATA macro.
    QFile referenz(QStringLiteral(TIVAR_TEST_DATA "/sonnenstand_referenz.csv"));
    QVERIFY(referenz.open(QIODevice::ReadOnly));
    QStringList zeile;
    // Reads until the matching row is found. If none is, zeile stays empty and the size check
    // fails.
    while (!referenz.atEnd() && zeile.isEmpty()) {
        const QString z = QString::fromUtf8(referenz.readLine()).trimmed();
        // 36000 seconds is 10:00 UT, which is 12:00 on the +02:00 summer clock.
        if (z.startsWith(QLatin1String("46.95,7.45,2024-06-21,36000.000,"))) zeile = z.split(',');
    }
    // Fields 4, 5 and 6 are compared below as geometric altitude, altitude with refraction and
    // azimuth.
    QCOMPARE(zeile.size(), 7);

    const Lauf json = starte(bern + QStringList{"--position", "12:00", "--format", "json"});
    QCOMPARE(json.code, 0);
    const QJsonArray staende = QJsonDocument::fromJson(json.aus.toUtf8()).array();
    QCOMPARE(staende.size(), 1);
    const QJsonObject stand = staende[0].toObject();
    QCOMPARE(stand["zeit"].toString(), QStringLiteral("12:00"));
    QCOMPARE(stand["utc_offset"].toString(), QStringLiteral("+02:00"));
    QVERIFY(std::abs(stand["hoehe_geometrisch"].toDouble() - zeile[4].toDouble()) < 0.01);
    QVERIFY(std::abs(stand["hoehe"].toDouble() - zeile[5].toDouble()) < 0.01);
    QVERIFY(std::abs(stand["azimut"].toDouble() - zeile[6].toDouble()) < 0.01);
    QCOMPARE(stand["richtung"].toString(), QStringLiteral("SO"));

    const Lauf csv = starte(bern + QStringList{"--position", "12:00", "--format", "csv"});
    QCOMPARE(csv.code, 0);
    const QStringList csvZeilen = csv.aus.trimmed().split('\n');
    QCOMPARE(csvZeilen.size(), 2);
    QCOMPARE(csvZeilen[0], QStringLiteral("datum,zeit,hoehe,hoehe_geometrisch,azimut,richtung,utc_offset"));
    // CSV column 4 is the azimuth, as the header shows; it must equal the JSON value exactly.
    QCOMPARE(csvZeilen[1].section(',', 4, 4).toDouble(), stand["azimut"].toDouble());

    const Lauf text = starte(bern + QStringList{"--position", "12:00"});
    QCOMPARE(text.code, 0);
    QVERIFY2(text.aus.contains(QStringLiteral("12:00 Höhe 60.13° (ohne Refraktion 60.12°), Azimut 133.92° SO")),
             qPrintable(text.aus));

    // A row per step over the clock's day, 0:00 to 24:00 included; the sun
    // stands highest at the full hour nearest to noon (13:32 on summer
    // time), and in the north half an hour before the middle of the night.
    const Lauf tag = starte(bern + QStringList{"--position", "0:00", "--schritt", "60", "--format", "csv"});
    QCOMPARE(tag.code, 0);
    const QStringList stunden = tag.aus.trimmed().split('\n');
    // One header and 25 rows: 0:00 to 24:00 in steps of 60 minutes, both ends included.
    QCOMPARE(stunden.size(), 1 + 25);
    QCOMPARE(stunden[1].section(',', 1, 1), QStringLiteral("0:00"));
    QCOMPARE(stunden[25].section(',', 1, 1), QStringLiteral("24:00"));
    // hoechste starts at row 1 and moves only to a strictly higher altitude, so the earliest of
    // equal maxima wins.
    int hoechste = 1;
    for (int i = 1; i < stunden.size(); ++i)
        if (stunden[i].section(',', 2, 2).toDouble() > stunden[hoechste].section(',', 2, 2).toDouble()) hoechste = i;
    // Noon is 13:32. 14:00 lies 28 minutes away and 13:00 lies 32 minutes away, so 14:00 is the
    // highest reading.
    QCOMPARE(stunden[hoechste].section(',', 1, 1), QStringLiteral("14:00"));
    // Row 2 is 1:00. Winkel turns an azimuth into its distance from north, for example 350° into
    // 10° and 190° into 170°, so the sun must stand within 20° of north.
    QVERIFY(Winkel(stunden[2].section(',', 4, 4).toDouble()) < 20.0);
}

// A reading the clock skips. On a date the clock jumped over whole (Apia,
// 30 December 2011) there is no clock to name: the text is the one sentence
// the day's times give, without a clock line before it; on a date whose
// clock skips an hour, the day and its clock are named, then the reading
// that is not there.
void TstTivarCli::positionUebersprungen_data()
{
    QTest::addColumn<QStringList>("ort");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("zeit");
    QTest::addColumn<bool>("ganzerTag");
    const QStringList apia = {"--lat", "-13.83", "--lon", "-171.76", "--tz", "Pacific/Apia"};
    const QStringList bern = {"--lat", "46.95", "--lon", "7.45", "--tz", "Europe/Zurich"};
    QTest::newRow("Apia, der ganze Tag") << apia << "2011-12-30" << "12:00" << true;
    QTest::newRow("Apia, der ganze Tag in Schritten") << apia << "2011-12-30" << "0:00" << true;
    QTest::newRow("Bern, Sommerzeitbeginn") << bern << "2024-03-31" << "2:30" << false;
}

void TstTivarCli::positionUebersprungen()
{
    QFETCH(QStringList, ort);
    QFETCH(QString, datum);
    QFETCH(QString, zeit);
    QFETCH(bool, ganzerTag);
    const QStringList tag = ort + QStringList{"--date", datum};
    const Lauf zeiten = starte(tag);
    // The 0:00 row also uses a step, so that a whole series of readings on the skipped day must
    // give the same single sentence.
    const QStringList schritt = zeit == "0:00" ? QStringList{"--step", "60"} : QStringList();
    const Lauf stand = starte(tag + QStringList{"--position", zeit} + schritt);
    QCOMPARE(stand.code, 0);
    QCOMPARE(stand.fehler, QString());
    const QStringList zeilen = stand.aus.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (ganzerTag) {
        // On the skipped day the plain run prints one line, and the position run must print
        // exactly that line.
        QCOMPARE(zeiten.aus.count(QLatin1Char('\n')), 1);
        QCOMPARE(stand.aus, zeiten.aus);
    } else {
        QCOMPARE(zeilen.size(), 2);
        // With a skipped hour, the first line matches the plain run's line naming the day and
        // clock, and a second line then says the reading is not there.
        QCOMPARE(zeilen[0], zeiten.aus.section(QLatin1Char('\n'), 0, 0));
        QVERIFY2(zeilen[1].startsWith(zeit + " gibt es an diesem Tag"), qPrintable(zeilen[1]));
    }
}

void TstTivarCli::positionFehlaufruf_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("satz");
    const QStringList bern = {"--lat", "46.95", "--lon", "7.45", "--zone", "1", "--date", "2024-06-21"};
    // 25:00 is not a clock time.
    QTest::newRow("keine Uhrzeit") << bern + QStringList{"--position", "25:00"} << "keine Uhrzeit";
    // The step option alone is refused, since it belongs to --position.
    QTest::newRow("Schritt ohne Position") << bern + QStringList{"--schritt", "10"} << "gehört zu --position";
}

void TstTivarCli::positionFehlaufruf()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, satz);
    const Lauf lauf = starte(argumente);
    QCOMPARE(lauf.code, 2);
    QCOMPARE(lauf.aus, QString());
    QVERIFY2(lauf.fehler.contains(satz), qPrintable(lauf.fehler));
}

void TstTivarCli::vorgaben()
{
    // Today by the test's local clock; the CLI must choose the same date.
    const QString heute = QDate::currentDate().toString(Qt::ISODate);
    const Lauf ohne = starte({"--lat", "46.95", "--lon", "7.45", "--format", "csv"});
    const Lauf mit = starte({"--lat", "46.95", "--lon", "7.45", "--zone", "0", "--date", heute, "--format", "csv"});
    QCOMPARE(ohne.code, 0);
    QVERIFY2(ohne.aus.section('\n', 1, 1).startsWith(heute + ","), qPrintable(ohne.aus));
    // Without --zone and --date, the output equals zone 0 on today's date.
    QCOMPARE(ohne.aus, mit.aus);

    const Lauf text = starte(kBern + QStringList{"--to", "2000-06-22"});
    QCOMPARE(text.code, 0);
    const QStringList bloecke = text.aus.split("\n\n");
    QCOMPARE(bloecke.size(), 2);
    QVERIFY(bloecke[0].startsWith("Datum 2000-06-21\nSonnenaufgang 5:34\n"));
    QVERIFY(bloecke[1].startsWith("Datum 2000-06-22\nSonnenaufgang "));
    // The last block keeps the output's trailing newline: the date line and nine results make ten
    // newlines.
    QCOMPARE(bloecke[1].count('\n'), 10);

    const Lauf hilfe = starte({"--help"});
    QCOMPARE(hilfe.code, 0);
    QVERIFY(hilfe.aus.startsWith("Aufruf: tivar-cli"));
    // Each of these options must be mentioned in --help.
    for (const char* option : {"--lat", "--lon", "--place", "--zone", "--date", "--to", "--format", "--list-places",
                               "--version"})
        QVERIFY2(hilfe.aus.contains(option), option);
}

// The version is the project's, whatever else the call holds.
void TstTivarCli::version()
{
    // TIVAR_PROJEKT_VERSION is joined with the literal at compile time.
    const QString zeile = QStringLiteral("tivar-cli " TIVAR_PROJEKT_VERSION "\n");
    // --version wins even over an invalid --format: only the version line is printed, with code 0.
    for (const QStringList& argumente : {QStringList{"--version"}, kBern + QStringList{"--version", "--format", "xml"}}) {
        const Lauf lauf = starte(argumente);
        QCOMPARE(lauf.code, 0);
        QCOMPARE(lauf.aus, zeile);
        QCOMPARE(lauf.fehler, QString());
    }
}

void TstTivarCli::fehlaufruf_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("genannt");

    QTest::newRow("ohne Breite") << QStringList{"--lon", "7.45"} << "--lat";
    QTest::newRow("ohne Länge") << QStringList{"--lat", "46.95"} << "--lon";
    QTest::newRow("Breite keine Zahl") << QStringList{"--lat", "46.9.5", "--lon", "7"} << "--lat";
    QTest::newRow("Breite ohne Wert") << QStringList{"--lon", "7", "--lat"} << "--lat";
    // A zone with a fractional part is refused.
    QTest::newRow("Zone gebrochen") << kBern + QStringList{"--zone", "1,5"} << "--zone";
    // 2001 is not a leap year, so 29 February does not exist; the dotted form of that day is
    // refused below too.
    QTest::newRow("unmögliches Datum") << QStringList{"--lat", "1", "--lon", "2", "--date", "2001-02-29"} << "--date";
    QTest::newRow("Datum falsch geschrieben") << QStringList{"--lat", "1", "--lon", "2", "--date", "21/06/2000"}
                                              << "--date";
    // A two-digit year is refused rather than completed.
    QTest::newRow("Jahr zweistellig") << QStringList{"--lat", "1", "--lon", "2", "--date", "21.06.00"} << "--date";
    QTest::newRow("unmöglicher Tag mit Punkten") << QStringList{"--lat", "1", "--lon", "2", "--date", "29.02.2001"}
                                                 << "--date";
    QTest::newRow("Ende vor Anfang") << kBern + QStringList{"--to", "2000-06-20"} << "--to";
    QTest::newRow("unbekanntes Format") << kBern + QStringList{"--format", "xml"} << "--format";
    // A switch is refused when it is given a value.
    QTest::newRow("Schalter mit Wert") << kBern + QStringList{"--erweitert=ja"} << "--erweitert";
    QTest::newRow("unbekannte Option") << kBern + QStringList{"--ort", "Bern"} << "--ort";
    QTest::newRow("unbekanntes Modell") << kBern + QStringList{"--modell", "exakt"} << "--modell";
    QTest::newRow("Länge außerhalb") << QStringList{"--lat", "1", "--lon", "200"} << "zwischen -180 und 180";
    // A minus sign and N contradict each other.
    QTest::newRow("Richtung gegen Vorzeichen") << QStringList{"--lat", "-46 N", "--lon", "7"} << "--lat";
    // N belongs to latitudes only.
    QTest::newRow("Richtung der Breite bei der Länge") << QStringList{"--lat", "1", "--lon", "7 N"} << "--lon";
}

void TstTivarCli::fehlaufruf()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, genannt);
    const Lauf lauf = starte(argumente);
    QCOMPARE(lauf.code, 2);
    QCOMPARE(lauf.aus, QString());
    QCOMPARE(lauf.fehler.count('\n'), 1);
    QVERIFY2(lauf.fehler.contains(genannt), qPrintable(lauf.fehler));
    // Each message is a sentence ending with a full stop.
    QVERIFY2(lauf.fehler.trimmed().endsWith('.'), qPrintable(lauf.fehler));
}

// The compact model is the default; the precise one fills JSON's extra keys
// and its missing times like the compact one (Hamburg in June: no
// astronomical night; times as astronomy-engine gives them); --help
// explains both.
void TstTivarCli::modell()
{
    const Lauf vorgabe = starte(kBern2025 + QStringList{"--format", "csv"});
    const Lauf kompakt = starte(kBern2025 + QStringList{"--format", "csv", "--modell", "kompakt"});
    const Lauf genau = starte(kBern2025 + QStringList{"--format", "csv", "--modell", "genau"});
    QCOMPARE(kompakt.code, 0);
    // Without --modell, the output equals that of kompakt.
    QCOMPARE(vorgabe.aus, kompakt.aus);
    QVERIFY(genau.aus != kompakt.aus);

    const Lauf json = starte({"--lat", "53.6", "--lon", "10", "--zone", "2", "--date", "2025-06-22", "--modell", "genau",
                              "--format", "json"});
    QCOMPARE(json.code, 0);
    const QJsonObject tag = QJsonDocument::fromJson(json.aus.toUtf8()).array().at(0).toObject();
    QCOMPARE(tag["aufgang"].toString(), QStringLiteral("4:50"));
    QCOMPARE(tag["mittag"].toString(), QStringLiteral("13:22"));
    QVERIFY(tag["astro_beginn"].isNull());
    // As in the compact model, there is no astronomical night: astro_beginn is null, and the
    // astronomical level is always above.
    QCOMPARE(tag["lage"].toObject()["astronomisch"].toString(), QStringLiteral("immer_darueber"));
    QCOMPARE(tag["goldene_stunde"].toObject()["morgen_beginn"].toString(), QStringLiteral("4:19"));
    QCOMPARE(tag["blaue_stunde"].toObject()["abend_ende"].toString(), QStringLiteral("23:12"));

    const Lauf hilfe = starte({"--help"});
    QVERIFY(hilfe.aus.contains("--modell kompakt|genau"));
}

// Beyond 80 degrees the compact model is not meant: one sentence on standard
// error says so, and standard output is the same as without it (a script's
// columns stay). The sun's position comes from the precise model's sun and
// needs no such word.
void TstTivarCli::polkappe_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("hinweis");
    QTest::addColumn<int>("zeilen");  // of standard output
    // The expected hint, with German quotation marks around the model's name.
    const QString deutsch = "tivar-cli: Das kompakte Modell ist über 80° Breite nicht gedacht; wähle „Genau“.\n";
    const QStringList suedpol = {"--lat", "-89.9", "--lon", "-148.156", "--zone", "-10", "--date", "2025-04-04"};
    // Nine text lines, one per base result.
    QTest::newRow("Südpol, kompakt") << suedpol << deutsch << 9;
    // In CSV, the header and two rows.
    QTest::newRow("Südpol, CSV über zwei Tage") << suedpol + QStringList{"--to", "2025-04-05", "--format", "csv"}
                                                << deutsch << 3;
    QTest::newRow("knapp über 80° Nord") << QStringList{"--lat", "80.01", "--lon", "0", "--date", "2025-04-04"}
                                         << deutsch << 9;
    QTest::newRow("Englisch") << suedpol + QStringList{"--language", "en"}
                              << "tivar-cli: The compact model is not meant for latitudes above 80°; choose "
                                 "“Precise”.\n"
                              << 9;
    QTest::newRow("genau") << suedpol + QStringList{"--model", "genau"} << QString() << 9;
    // Exactly 80° is not over 80°, so no hint is given.
    QTest::newRow("80° auf der Grenze") << QStringList{"--lat", "-80", "--lon", "0", "--date", "2025-04-04"}
                                        << QString() << 9;
    // A single position reading is one line and never gets the hint.
    QTest::newRow("Sonnenstand") << suedpol + QStringList{"--position", "12:00"} << QString() << 1;
}

void TstTivarCli::polkappe()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, hinweis);
    QFETCH(int, zeilen);
    const Lauf lauf = starte(argumente);
    QCOMPARE(lauf.code, 0);
    QCOMPARE(lauf.fehler, hinweis);
    // The line count shows that the output keeps its shape while the hint goes to standard error.
    QCOMPARE(lauf.aus.count(QLatin1Char('\n')), zeilen);
    // The hint must not leak into standard output.
    QVERIFY(!lauf.aus.contains(QStringLiteral("80°")));
}

// Two ways of writing the same call give the same result.
void TstTivarCli::gleicheAusgabe_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QStringList>("vergleich");
    const QStringList tag = {"--date", "2000-06-21", "--format", "csv"};
    // Both values are too small for a double and are read as 0, the second one with a decimal
    // comma.
    QTest::newRow("zu klein für eine Zahl ist 0") << QStringList{"--lat", "1e-400", "--lon", "-0,5e-330", "--zone", "0"} + tag
                                                  << QStringList{"--lat", "0", "--lon", "0", "--zone", "0"} + tag;
    // Blanks and tabs around every value, also after '='.
    QTest::newRow("Blanks um jeden Wert")
        << QStringList{"--lat", " 46.95 ", "--lon=\t7,45 ", "--zone", " 2 ", "--date", " 2000-06-21\t", "--format", " csv "}
        << kBern + QStringList{"--format", "csv"};
    // Copied from a map: degrees, minutes and the hemisphere.
    QTest::newRow("Grad und Minuten mit Richtung")
        << QStringList{"--lat", "46°57′N", "--lon", "7° 27' O", "--zone", "2", "--date", "2000-06-21", "--format", "csv"}
        << kBern + QStringList{"--format", "csv"};
    // 33° 52,2' S is -(33 + 52.2/60) = -33.87. S and W make a value negative, whether they stand
    // before or after the number.
    QTest::newRow("Süden und Westen") << QStringList{"--lat", "33° 52,2' S", "--lon", "W 70.5", "--zone", "0"} + tag
                                      << QStringList{"--lat", "-33.87", "--lon", "-70.5", "--zone", "0"} + tag;
    QTest::newRow("Blanks beim Datum der Reihe")
        << kBern + QStringList{"--to", "2000-06-22 ", "--format", "csv"}
        << kBern + QStringList{"--to", "2000-06-22", "--format", "csv"};
    // Dates as the window's date field takes them.
    const QStringList bern = {"--lat", "46.95", "--lon", "7.45", "--zone", "1", "--format", "csv"};
    QTest::newRow("Datum mit Punkten") << bern + QStringList{"--date", "24.12.2026"}
                                       << bern + QStringList{"--date", "2026-12-24"};
    // Single-digit day and month in the dotted form.
    QTest::newRow("Reihe mit Punkten, einstellige Zahlen")
        << bern + QStringList{"--date", "30.3.2024", "--to", "1.4.2024"}
        << bern + QStringList{"--date", "2024-03-30", "--to", "2024-04-01"};
}

void TstTivarCli::gleicheAusgabe()
{
    QFETCH(QStringList, argumente);
    QFETCH(QStringList, vergleich);
    const Lauf lauf = starte(argumente);
    const Lauf erwartet = starte(vergleich);
    QCOMPARE(lauf.fehler, QString());
    QCOMPARE(lauf.code, 0);
    QCOMPARE(erwartet.code, 0);
    // Both sides must be real CSV output, not two equal error texts.
    QVERIFY(lauf.aus.startsWith(kKopf));
    QCOMPARE(lauf.aus, erwartet.aus);
}

// Output that cannot be written is an error, told in German, with exit code 3
// (a reader that closes the pipe is none: see empfaengerBeendet).
void TstTivarCli::ausgabeNichtSchreibbar_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("--help") << QStringList{"--help"};
    QTest::newRow("ein Tag") << kBern;
    QTest::newRow("ein Jahr") << kBern + QStringList{"--to", "2001-06-21", "--format", "json"};
}

void TstTivarCli::ausgabeNichtSchreibbar()
{
    // /dev/full can be opened, but every write to it fails for lack of space; where it does not
    // exist, the test is skipped.
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) QSKIP("no /dev/full here");
    QFETCH(QStringList, argumente);
    QProcess p;
    // Standard output goes to /dev/full, so the CLI's first write fails.
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    const Lauf lauf = StarteCli(p, argumente);
    QCOMPARE(lauf.code, 3);
    QCOMPARE(lauf.fehler,
             QStringLiteral("tivar-cli: Die Ausgabe kann nicht geschrieben werden: kein Platz mehr auf dem Datenträger.\n"));
}

// The reader of a pipe goes away before everything is written, as with
// "tivar-cli ... | head -1": the reader has what it wanted, and tivar-cli ends
// as other tools do, quietly and with exit code 0. Each output is larger than
// a pipe holds, so that the writer meets the closed pipe.
void TstTivarCli::empfaengerBeendet_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("JSON über zehn Jahre") << kBern + QStringList{"--to", "2010-06-21", "--format", "json"};
    QTest::newRow("Text über hundert Jahre") << kBern + QStringList{"--to", "2100-06-21"};
    QTest::newRow("Sonnenstand je Minute")
        << kBern + QStringList{"--to", "2000-07-21", "--position", "0:00", "--step", "1", "--format", "csv"};
}

void TstTivarCli::empfaengerBeendet()
{
    QFETCH(QStringList, argumente);
    QProcess cli, leser;
    // Connects the CLI's standard output to head's standard input.
    cli.setStandardOutputProcess(&leser);
    // head -1 passes on one line and exits, closing the pipe while the CLI is still writing.
    leser.start(QStringLiteral("head"), {"-1"});
    cli.start(QStringLiteral(TIVAR_CLI), argumente);
    QVERIFY(cli.waitForFinished(30000));
    QVERIFY(leser.waitForFinished(30000));
    // NormalExit rules out death by a signal, such as the default action of SIGPIPE when writing
    // to a closed pipe.
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(cli.readAllStandardError()), QString());
    QCOMPARE(cli.exitCode(), 0);
    // head passed on exactly one line.
    QCOMPARE(QString::fromUtf8(leser.readAllStandardOutput()).count(QLatin1Char('\n')), 1);
}

QTEST_GUILESS_MAIN(TstTivarCli)
#include "tst_tivar_cli.moc"

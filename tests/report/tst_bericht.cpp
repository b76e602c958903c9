/*
 * Checks that one computed day comes out alike as a text block, a CSV row and a JSON object, and
 * that each form gives a missing time its reason. Days are made either at a whole-hour fixed zone
 * through BerechneTag or on a region clock through BerechneTagAm, where the clock is built from
 * one or two offset segments per year. Most tests compare one form against another or against the
 * same call without a clock, so they pin down the relations between the forms more than exact
 * numbers. Berichtschreiber takes days one after another and needs Ende to close its output; its
 * expected text is put together from the single-day functions.
 */
#include "bericht.h"
#include "datum.h"
#include "modell.h"
#include "ortstag.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <sstream>

namespace {

// Computes a day with the compact model at a fixed offset of zone hours, passed on as minutes (2
// becomes 120). A failure stops the whole run through qFatal, since the test has nothing to
// compare without a day.
Tagesergebnis tag(double breite, double laenge, int zone, double datum)
{
    Tagesergebnis t;
    if (!BerechneTag(Modell::kompakt, Rechenort(breite, laenge), datum, zone * 60, Umfang::Alle, t))
        qFatal("Tag nicht berechnet");
    return t;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// Shifts a day number by 25569 days and scales by 86400 seconds per day, rounded to the nearest
// second; 25570.5 gives 129600.
long long Sekunde(double datum) { return std::llround((datum - 25569.0) * 86400.0); }

// A region's clock of one offset, or with a change at a moment, as the time
// zone database hands it out a year at a time.
Uhr Region(const char* name, int minuten, double wechsel = 0, int danach = 0)
{
    // The clock asks for a year's segments: the first starts at that year's January 1 with the
    // given offset. A second, from the change moment on, exists only when wechsel is above zero
    // and falls in that same year, so other years keep one offset. For example, Europe/Zurich at
    // 60 with a change on 2000-06-22 at 120 gives 2000 two segments and every other year one.
    return Uhr::Region(name, [=](int jahr) {
        std::vector<Uhrabschnitt> a{{Sekunde(EncodeDate(jahr, 1, 1)), minuten}};
        if (wechsel > 0 && DecodeDate(wechsel).jahr == jahr) a.push_back({Sekunde(wechsel), danach});
        return a;
    });
}

// Computes a day on a region or fixed clock; the model defaults to compact, and only the Tromsø
// case asks for the precise one.
Tagesergebnis tagAuf(const Uhr& uhr, double breite, double laenge, double datum, Modell modell = Modell::kompakt)
{
    Tagesergebnis t;
    if (!BerechneTagAm(Ort{Rechenort(breite, laenge), uhr}, datum, modell, Umfang::Alle, t)) qFatal("Tag nicht berechnet");
    return t;
}

// Date plus the nine results; the extended columns and the utc_offset column are appended to it.
const char* const kKopf =
    "datum,aufgang,untergang,tageslaenge,daemmerung_beginn,daemmerung_ende,morgen,abend,astro_beginn,astro_ende";

}  // namespace

class TstBericht : public QObject {
    Q_OBJECT
private slots:
    void formate_data();
    void formate();
    void uhrzeit();
    void ohneGrund();
    void csvMehrererTage();
    void schreiber_data();
    void schreiber();
    void erweitert_data();
    void erweitert();
    void uhrangabe_data();
    void uhrangabe();
    void csvMitVersatz();
    void eigeneUhrDesMoments();
    void tagOhneUhrzeit();
};

// One day in the three forms; the JSON object must also parse as such.
void TstBericht::formate_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<int>("zone");
    QTest::addColumn<double>("datum");
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QStringList>("lage");  // sonne, buergerlich, astronomisch
    QTest::addColumn<QString>("ersteZeile");
    QTest::addColumn<QString>("letzteZeile");

    const QString polartag = QStringLiteral("(Polartag: Die Sonne geht an diesem Tag nicht unter.)");
    const QString keineNacht =
        QStringLiteral("(Keine astronomische Nacht: Die Sonne sinkt an diesem Tag nicht 18° unter den Horizont.)");
    // The UTC+2 summer day at Bern: astronomical dusk after midnight is written as 24:23, not
    // 0:23.
    QTest::newRow("Bern") << 46.95 << 7.45 << 2 << EncodeDate(2000, 6, 21)
                          << "2000-06-21,5:34,21:27,15:52,4:54,22:07,0:40,0:40,2:38,24:23"
                          << QStringList{"normal", "normal", "normal"} << "Sonnenaufgang 5:34"
                          << "Astronomischer Untergang 24:23";
    // At 53.6° north the sun stays above −18°, so the last two CSV fields are empty and the
    // astronomical state is immer_darueber.
    QTest::newRow("Hamburg ohne astronomische Nacht")
        << 53.6 << 10.0 << 2 << EncodeDate(2000, 6, 21) << "2000-06-21,4:49,21:52,17:02,3:55,22:45,0:53,0:53,,"
        << QStringList{"normal", "normal", "immer_darueber"} << "Sonnenaufgang 4:49"
        << "Astronomischer Untergang --:-- " + keineNacht;
    // Polar night leaves the sunrise, sunset, day length and the two fields after the civil
    // twilight ones empty, while civil and astronomical twilight still have times.
    QTest::newRow("Polarnacht") << 70.0 << 20.0 << 1 << EncodeDate(2000, 12, 21)
                                << "2000-12-21,,,,9:33,13:40,,,6:24,16:49"
                                << QStringList{"immer_darunter", "normal", "normal"}
                                << "Sonnenaufgang --:-- (Polarnacht: Die Sonne geht an diesem Tag nicht auf.)"
                                << "Astronomischer Untergang 16:49";
    QTest::newRow("Mitternachtssonne") << 70.0 << 20.0 << 2 << EncodeDate(2000, 6, 21) << "2000-06-21,,,,,,,,,"
                                       << QStringList{"immer_darueber", "immer_darueber", "immer_darueber"}
                                       << "Sonnenaufgang --:-- " + polartag
                                       << "Astronomischer Untergang --:-- " + keineNacht;
}

void TstBericht::formate()
{
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(int, zone);
    QFETCH(double, datum);
    QFETCH(QString, csv);
    QFETCH(QStringList, lage);
    QFETCH(QString, ersteZeile);
    QFETCH(QString, letzteZeile);
    const Tagesergebnis t = tag(breite, laenge, zone, datum);

    QCOMPARE(q(CsvKopf()), QString(kKopf));
    QCOMPARE(q(CsvZeile(t)), csv);

    // Field i lines up with column i of kKopf; field 0 is the date.
    const QStringList felder = csv.split(',');
    QJsonParseError fehler{};
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(JsonObjekt(t)), &fehler).object();
    QCOMPARE(fehler.error, QJsonParseError::NoError);
    const QStringList schluessel = QString(kKopf).split(',');
    QCOMPARE(json.size(), schluessel.size() + 6);  // "lage" and the five keys of the further events
    for (int i = 0; i < schluessel.size(); ++i) {
        const QJsonValue v = json.value(schluessel[i]);
        // An empty CSV field must be JSON null, not an empty string.
        if (felder[i].isEmpty()) QVERIFY2(v.isNull(), qPrintable(schluessel[i]));
        else QCOMPARE(v.toString(), felder[i]);
    }
    const QJsonObject lageObjekt = json.value("lage").toObject();
    // QJsonObject::keys() returns keys sorted, so they are compared alphabetically, then regrouped
    // in the column's order sonne, buergerlich, astronomisch.
    QCOMPARE(lageObjekt.keys(), QStringList({"astronomisch", "buergerlich", "sonne"}));
    QCOMPARE(QStringList({lageObjekt["sonne"].toString(), lageObjekt["buergerlich"].toString(),
                          lageObjekt["astronomisch"].toString()}),
             lage);

    // A missing time carries its reason, a time none.
    const QStringList zeilen = q(TextBlock(t)).split('\n');
    // Each line of the block ends in '\n', so splitting yields one empty element after the last
    // result.
    QCOMPARE(zeilen.size(), ErgebnisAnzahl + 1);
    QVERIFY(zeilen.last().isEmpty());
    for (int i = 0; i < ErgebnisAnzahl; ++i) {
        const QString name = QString::fromUtf8(ErgebnisName(ErgebnisNr(i)));
        // The block has no date line, so result i pairs with field i + 1.
        if (felder[i + 1].isEmpty()) {
            QVERIFY2(zeilen[i].startsWith(name + " --:-- (") && zeilen[i].endsWith(".)"), qPrintable(zeilen[i]));
        } else {
            QCOMPARE(zeilen[i], name + " " + felder[i + 1]);
        }
    }
    QCOMPARE(zeilen.first(), ersteZeile);
    QCOMPARE(zeilen[ErgebnisAnzahl - 1], letzteZeile);
}

void TstBericht::uhrzeit()
{
    // Hours to h:mm: 5.5 gives 5:30; −0.25 is −1 hour plus 45 minutes, hence −1:45.
    QCOMPARE(Uhrzeit(5.5).value_or("leer"), std::string("5:30"));
    QCOMPARE(Uhrzeit(-0.25).value_or("leer"), std::string("-1:45"));
    // NaN and an out-of-range value such as 3e9 hours give no time at all.
    QVERIFY(!Uhrzeit(std::numeric_limits<double>::quiet_NaN()).has_value());
    QVERIFY(!Uhrzeit(3e9).has_value());
}

// A missing time whose altitude counts as crossed has no reason to give.
void TstBericht::ohneGrund()
{
    // A default day with only the first value set; all its states stay normal.
    Tagesergebnis t;
    t.datum = EncodeDate(2000, 6, 21);
    // 4 hours and 49.5 minutes show as 4:49, so the half minute is cut off, not rounded up.
    t.werte[0] = 4.0 + 49.5 / 60;
    const QStringList zeilen = q(TextBlock(t)).split('\n');
    QCOMPARE(zeilen[0], QStringLiteral("Sonnenaufgang 4:49"));
    // With the state normal the missing sunset gets neither a bracket nor a reason.
    QCOMPARE(zeilen[1], QStringLiteral("Sonnenuntergang --:--"));
    QCOMPARE(q(CsvZeile(t)), QStringLiteral("2000-06-21,4:49,,,,,,,,"));
    QVERIFY(q(JsonObjekt(t)).endsWith(
        R"("lage": {"sonne": "normal", "buergerlich": "normal", "astronomisch": "normal"}})"));
}

// The export of a year view: header, then one row per day in order.
void TstBericht::csvMehrererTage()
{
    const double von = EncodeDate(2000, 6, 20);
    std::vector<Tagesergebnis> tage;
    // Three consecutive days from June 20 at Hamburg; the middle one must equal the Hamburg row of
    // formate.
    for (int i = 0; i < 3; ++i) tage.push_back(tag(53.6, 10.0, 2, von + i));
    const QStringList zeilen = q(Csv(tage)).split('\n');
    // Header, three rows and the empty element after the final newline.
    QCOMPARE(zeilen.size(), 5);
    QCOMPARE(zeilen[0], QString(kKopf));
    QVERIFY(zeilen[1].startsWith("2000-06-20,"));
    QCOMPARE(zeilen[2], QStringLiteral("2000-06-21,4:49,21:52,17:02,3:55,22:45,0:53,0:53,,"));
    QVERIFY(zeilen[3].startsWith("2000-06-22,"));
    QVERIFY(zeilen[4].isEmpty());
}

void TstBericht::schreiber_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("datumZeilen");
    QTest::addColumn<int>("tage");
    QTest::addColumn<bool>("mitUhr");
    QTest::addColumn<QString>("erwartet");  // with the day's text parts as %1 and %2

    // Each format is run once without and once with a region clock, so both kinds of header and
    // row are covered.
    for (const bool mitUhr : {false, true}) {
        // With a region each day brings its clock; the CSV header names its column.
        const QByteArray z = mitUhr ? " mit Uhr" : "";
        QTest::newRow("Text ein Tag" + z) << int(Berichtsformat::Text) << false << 1 << mitUhr << "%T1";
        // With datumZeilen each day is preceded by a "Datum" line, and the days are separated by a
        // newline.
        QTest::newRow("Text mehrere Tage" + z) << int(Berichtsformat::Text) << true << 2 << mitUhr
                                               << "Datum 2000-06-21\n%T1\nDatum 2000-06-22\n%T2";
        QTest::newRow("CSV" + z) << int(Berichtsformat::Csv) << false << 2 << mitUhr << "%K\n%C1\n%C2\n";
        // Even without days the CSV writer emits its header, and the JSON writer an empty array.
        QTest::newRow("CSV ohne Tage" + z) << int(Berichtsformat::Csv) << false << 0 << mitUhr << "%K\n";
        QTest::newRow("JSON" + z) << int(Berichtsformat::Json) << false << 2 << mitUhr << "[\n  %J1,\n  %J2\n]\n";
        QTest::newRow("JSON ohne Tage" + z) << int(Berichtsformat::Json) << false << 0 << mitUhr << "[]\n";
    }
}

void TstBericht::schreiber()
{
    QFETCH(int, format);
    QFETCH(bool, datumZeilen);
    QFETCH(int, tage);
    QFETCH(bool, mitUhr);
    QFETCH(QString, erwartet);
    // With the clock, a day of UTC+1 and one of UTC+2.
    const Uhr zuerich = Region("Europe/Zurich", 60, EncodeDate(2000, 6, 22), 120);
    const Uhr* uhr = mitUhr ? &zuerich : nullptr;
    // Without a clock both days use the fixed UTC+2 zone instead.
    const Tagesergebnis t1 = mitUhr ? tagAuf(zuerich, 46.95, 7.45, EncodeDate(2000, 6, 21)) : tag(46.95, 7.45, 2, EncodeDate(2000, 6, 21));
    const Tagesergebnis t2 = mitUhr ? tagAuf(zuerich, 46.95, 7.45, EncodeDate(2000, 6, 22)) : tag(46.95, 7.45, 2, EncodeDate(2000, 6, 22));
    const Uhr* uhr1 = uhr;
    const Uhr* uhr2 = uhr;

    std::ostringstream out;
    Berichtschreiber schreiber(out, static_cast<Berichtsformat>(format), datumZeilen, false, uhr);
    if (tage > 0) schreiber.Tag(t1);
    if (tage > 1) schreiber.Tag(t2);
    // Ende writes what follows the last day, such as the closing bracket of the JSON array.
    schreiber.Ende();

    // The expected output is assembled from the single-day functions with the same clock, so the
    // test checks only how the writer joins them.
    erwartet.replace("%K", q(CsvKopf(false, uhr)));
    erwartet.replace("%T1", q(TextBlock(t1, false, uhr1))).replace("%T2", q(TextBlock(t2, false, uhr2)));
    erwartet.replace("%C1", q(CsvZeile(t1, false, uhr1))).replace("%C2", q(CsvZeile(t2, false, uhr2)));
    erwartet.replace("%J1", q(JsonObjekt(t1, uhr1))).replace("%J2", q(JsonObjekt(t2, uhr2)));
    QCOMPARE(q(out.str()), erwartet);
}

// With the further events CSV and text keep the nine where they were and
// append the eleven; JSON has them always, the golden and blue hour as
// objects of their own. A missing one is empty, null or explained.
void TstBericht::erweitert_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<QStringList>("fehlend");  // the further events that do not exist that day

    QTest::newRow("Bern") << 46.95 << QStringList();
    // At 60° north on June 21 these four extended fields are expected to be empty, the other seven
    // present.
    QTest::newRow("60 Nord") << 60.0
                             << QStringList{"nautisch_beginn", "nautisch_ende", "blaue_stunde_morgen_beginn",
                                            "blaue_stunde_abend_ende"};
}

void TstBericht::erweitert()
{
    QFETCH(double, breite);
    QFETCH(QStringList, fehlend);
    const Tagesergebnis t = tag(breite, 7.45, 2, EncodeDate(2000, 6, 21));
    // Noon lies midway between sunrise and sunset.
    const QString mittag = q(Uhrzeit((t.Wert(Ergebnis::Aufgang) + t.Wert(Ergebnis::Untergang)) / 2).value_or("?"));

    const QStringList weitere = {"mittag", "nautisch_beginn", "nautisch_ende", "goldene_stunde_morgen_beginn",
                                 "goldene_stunde_morgen_ende", "goldene_stunde_abend_beginn", "goldene_stunde_abend_ende",
                                 "blaue_stunde_morgen_beginn", "blaue_stunde_morgen_ende", "blaue_stunde_abend_beginn",
                                 "blaue_stunde_abend_ende"};
    // The extended header appends exactly the eleven names to the ten columns.
    QCOMPARE(q(CsvKopf(true)), QString(kKopf) + "," + weitere.join(','));
    const QString zeile = q(CsvZeile(t, true));
    QVERIFY(zeile.startsWith(q(CsvZeile(t)) + ","));
    // Skips the date and the nine results, leaving the eleven extended fields in header order.
    const QStringList felder = zeile.split(',').mid(ErgebnisAnzahl + 1);
    QCOMPARE(felder.size(), weitere.size());
    QCOMPARE(felder[0], mittag);
    for (int i = 0; i < weitere.size(); ++i) QCOMPARE(felder[i].isEmpty(), fehlend.contains(weitere[i]));
    // Morning blue hour ends as the golden hour begins; in the evening the other way round.
    QCOMPARE(felder[8], felder[3]);
    QCOMPARE(felder[9], felder[6]);

    QJsonParseError fehler{};
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(JsonObjekt(t)), &fehler).object();
    QCOMPARE(fehler.error, QJsonParseError::NoError);
    for (int i = 0; i < weitere.size(); ++i) {
        const QString& name = weitere[i];
        QJsonValue v = json.value(name);
        // A golden or blue hour name is looked up inside its group object with the prefix and
        // underscore stripped, so blaue_stunde_morgen_ende becomes key morgen_ende of
        // blaue_stunde.
        for (const QString gruppe : {"goldene_stunde", "blaue_stunde"})
            if (name.startsWith(gruppe + "_")) {
                const QJsonObject objekt = json.value(gruppe).toObject();
                QCOMPARE(objekt.keys(), QStringList({"abend_beginn", "abend_ende", "morgen_beginn", "morgen_ende"}));
                v = objekt.value(name.mid(gruppe.size() + 1));
            }
        if (felder[i].isEmpty()) QVERIFY2(v.isNull(), qPrintable(name));
        else QCOMPARE(v.toString(), felder[i]);
    }

    const QStringList zeilen = q(TextBlock(t, true)).split('\n');
    QCOMPARE(zeilen.size(), ErgebnisAnzahlErweitert + 1);
    // The first nine lines of the extended block must be the plain block unchanged.
    QCOMPARE(zeilen.mid(0, ErgebnisAnzahl).join('\n') + "\n", q(TextBlock(t)));
    QCOMPARE(zeilen[ErgebnisAnzahl], "Mittag " + mittag);
    for (int i = 0; i < weitere.size(); ++i) {
        const QString& z = zeilen[ErgebnisAnzahl + i];
        // A missing extended event is explained by a reason ending in the horizon sentence; a
        // present one has no bracket at all.
        if (felder[i].isEmpty()) QVERIFY2(z.contains(" --:-- (") && z.endsWith(" unter den Horizont.)"), qPrintable(z));
        else QVERIFY2(z.endsWith(" " + felder[i]) && !z.contains('('), qPrintable(z));
    }
    QVERIFY(zeilen.contains("Goldene Stunde morgens von " + felder[3]));
}

// A day whose clock a region sets names the offset (and the region) in each
// form; the rest of the day stays as it was without it.
void TstBericht::uhrangabe_data()
{
    QTest::addColumn<int>("minuten");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("iso");

    // Offsets in minutes and their ISO form: 330 is 5 h 30, giving +05:30, and −210 gives −03:30
    // with the sign before the hours.
    QTest::newRow("Sommerzeit") << 120 << "Europe/Zurich" << "+02:00";
    QTest::newRow("halbe Stunde") << 330 << "Asia/Kolkata" << "+05:30";
    QTest::newRow("westlich, halbe Stunde") << -210 << "America/St_Johns" << "-03:30";
}

void TstBericht::uhrangabe()
{
    QFETCH(int, minuten);
    QFETCH(QString, region);
    QFETCH(QString, iso);
    // A region with a single offset all year, so the day's offset is always that value.
    const Uhr uhr = Region(region.toUtf8().constData(), minuten);
    const Tagesergebnis t = tagAuf(uhr, 46.95, 7.45, EncodeDate(2000, 6, 21));

    // Only a region clock adds the utc_offset column, and only at the end.
    QCOMPARE(q(CsvKopf(false, &uhr)), QString(kKopf) + ",utc_offset");
    QCOMPARE(q(CsvZeile(t, false, &uhr)), q(CsvZeile(t)) + "," + iso);
    QCOMPARE(q(CsvZeile(t, true, &uhr)), q(CsvZeile(t, true)) + "," + iso);

    QJsonParseError fehler{};
    const QJsonObject mit = QJsonDocument::fromJson(QByteArray::fromStdString(JsonObjekt(t, &uhr)), &fehler).object();
    QCOMPARE(fehler.error, QJsonParseError::NoError);
    // The JSON with the clock must equal the one without plus exactly the two keys utc_offset and
    // zeitzone.
    QJsonObject ohne = QJsonDocument::fromJson(QByteArray::fromStdString(JsonObjekt(t))).object();
    QVERIFY(!ohne.contains("utc_offset") && !ohne.contains("zeitzone"));
    ohne.insert("utc_offset", iso);
    ohne.insert("zeitzone", region);
    QCOMPARE(mit, ohne);

    // The text block gains one leading Zeitzone line built from the day's offset; the rest stays
    // the same.
    QCOMPARE(q(TextBlock(t, true, &uhr)), "Zeitzone " + q(uhr.Beschreibung(t.versatz)) + "\n" + q(TextBlock(t, true)));

    // A fixed offset is the whole-hour zone of old, named nowhere.
    const Uhr fest = Uhr::Fest(minuten);
    // A fixed clock leaves every form exactly as with no clock.
    QCOMPARE(q(CsvKopf(false, &fest)), QString(kKopf));
    QCOMPARE(q(CsvZeile(t, true, &fest)), q(CsvZeile(t, true)));
    QCOMPARE(q(JsonObjekt(t, &fest)), q(JsonObjekt(t)));
    QCOMPARE(q(TextBlock(t, true, &fest)), q(TextBlock(t, true)));
}

// The year view's export with a region: each row ends in its own day's offset.
void TstBericht::csvMitVersatz()
{
    // The change to UTC+2 is set one hour into 2024-03-31.
    const Uhr zuerich = Region("Europe/Zurich", 60, EncodeDate(2024, 3, 31) + 1.0 / 24, 120);
    std::vector<Tagesergebnis> tage;
    // Days March 30, March 31 and April 1.
    for (int i = 0; i < 3; ++i) tage.push_back(tagAuf(zuerich, 46.95, 7.45, EncodeDate(2024, 3, 30) + i));
    const QStringList zeilen = q(Csv(tage, false, &zuerich)).split('\n');
    QCOMPARE(zeilen.size(), 5);
    QCOMPARE(zeilen[0], QString(kKopf) + ",utc_offset");
    QCOMPARE(zeilen[1], q(CsvZeile(tage[0])) + ",+01:00");
    // March 31 is expected to carry +02:00, the offset after the change, although its first hour
    // still ran on +01:00.
    QCOMPARE(zeilen[2], q(CsvZeile(tage[1])) + ",+02:00");
    QCOMPARE(zeilen[3], q(CsvZeile(tage[2])) + ",+02:00");
    QVERIFY(zeilen[4].isEmpty());
}

// A moment read on another offset than its day's (Tromsø's astronomical dawn
// before the change to summer time) is named: in text by its kind, in JSON
// in a last object by its key; CSV keeps its columns and the clock reading.
void TstBericht::eigeneUhrDesMoments()
{
    const double datum = EncodeDate(2023, 3, 26);
    const Uhr oslo = Region("Europe/Oslo", 60, datum + 1.0 / 24, 120);
    // Tromsø on the day of the change at one o'clock, computed with the precise model.
    const Tagesergebnis t = tagAuf(oslo, 69.65, 18.96, datum, Modell::genau);
    // Astronomical dawn falls before the change, so it is read on UTC+1 while the day counts as
    // UTC+2.
    QVERIFY(t.HatEigeneUhr(Ergebnis::AstroBeginn));
    const QString astro = q(*Uhrzeit(t.Wert(Ergebnis::AstroBeginn)));

    const QStringList zeilen = q(TextBlock(t, true, &oslo)).split('\n');
    // Only that moment's text line names its offset; the sunrise line stays plain.
    QVERIFY2(zeilen.contains("Astronomischer Aufgang " + astro + " (UTC+1)"), qPrintable(zeilen.join('|')));
    QVERIFY(zeilen.contains("Sonnenaufgang " + q(*Uhrzeit(t.Wert(Ergebnis::Aufgang)))));

    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(JsonObjekt(t, &oslo))).object();
    QCOMPARE(json.value("astro_beginn").toString(), astro);
    QCOMPARE(json.value("utc_offset").toString(), QStringLiteral("+02:00"));
    // The extra object lists only moments whose offset differs from the day's, so aufgang is
    // absent.
    const QJsonObject eigene = json.value("utc_offset_ereignis").toObject();
    QCOMPARE(eigene.value("astro_beginn").toString(), QStringLiteral("+01:00"));
    QVERIFY(!eigene.contains("aufgang"));
    // The new object comes last, after every key of old.
    const QString text = q(JsonObjekt(t, &oslo));
    // The extra object must follow lage and close the whole JSON, which ends in its quoted value
    // and two braces.
    QVERIFY(text.indexOf("\"lage\"") < text.indexOf("\"utc_offset_ereignis\"") && text.endsWith("\"}}"));
    // Ten columns, eleven extended and one utc_offset: the event's own offset adds no CSV column.
    QCOMPARE(q(CsvZeile(t, true, &oslo)).split(',').size(), QString(kKopf).split(',').size() + 11 + 1);
    QVERIFY(q(CsvZeile(t, false, &oslo)).contains("," + astro + ","));
}

// A date the clock jumped over: one sentence, an empty row, a JSON object
// that says so; the days around it as usual.
void TstBericht::tagOhneUhrzeit()
{
    const double dreissigster = EncodeDate(2011, 12, 30);
    // The clock jumps from −600 to 840 minutes, 1440 minutes or one whole day, at a moment on
    // December 30.
    const Uhr apia = Region("Pacific/Apia", -600, dreissigster + 10.0 / 24, 840);
    const Tagesergebnis t = tagAuf(apia, -13.83, -171.76, dreissigster);
    QCOMPARE(t.bestand, Tagesbestand::keinmal);
    QCOMPARE(q(TextBlock(t, false, &apia)),
             QStringLiteral("Den 2011-12-30 gibt es auf der Uhr von Pacific/Apia nicht: Sie sprang über den ganzen Tag "
                            "hinweg.\n"));
    // The date and ten empty fields: the nine results plus the empty utc_offset column.
    QCOMPARE(q(CsvZeile(t, false, &apia)), QStringLiteral("2011-12-30,,,,,,,,,,"));
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(JsonObjekt(t, &apia))).object();
    QCOMPARE(json.value("gibt_es_nicht").toBool(), true);
    QCOMPARE(json.value("zeitzone").toString(), QStringLiteral("Pacific/Apia"));
    // The skipped day's JSON carries neither times nor an offset, only the flag and the region.
    QVERIFY(!json.contains("aufgang") && !json.contains("utc_offset"));

    // The day after is back to usual, on the new offset of 840 minutes with its Zeitzone line.
    const Tagesergebnis danach = tagAuf(apia, -13.83, -171.76, dreissigster + 1);
    QCOMPARE(danach.versatz.minuten, 840);
    QVERIFY(q(TextBlock(danach, false, &apia)).startsWith("Zeitzone Pacific/Apia · "));
}

// The tests use only core and JSON classes, so no application object is created.
QTEST_APPLESS_MAIN(TstBericht)
#include "tst_bericht.moc"

// tivar-cli --tz: the clock of a region, whose offset follows the date, run
// end to end as a script would.
#include "cli_lauf.h"

#include <QtTest>

namespace {

Lauf starte(const QStringList& argumente)
{
    QProcess p;
    return StarteCli(p, argumente);
}

// The CSV rows of a run without the header, each split into its fields.
QList<QStringList> zeilen(const Lauf& lauf)
{
    QList<QStringList> z;
    const QStringList text = lauf.aus.split('\n', Qt::SkipEmptyParts);
    for (int i = 1; i < text.size(); ++i) z << text[i].split(',');
    return z;
}

// "5:34" and "-1:45" as minutes; an empty field (no such time) as nothing.
std::optional<int> minuten(const QString& zeit)
{
    if (zeit.isEmpty()) return std::nullopt;
    const bool minus = zeit.startsWith('-');
    const QStringList teile = zeit.mid(minus ? 1 : 0).split(':');
    const int m = teile[0].toInt() * 60 + teile[1].toInt();
    return minus ? -m : m;
}

// The clock times among the nine CSV fields after the date; the other three
// are durations.
const int kUhrzeiten[] = {1, 2, 4, 5, 8, 9};
const int kDauern[] = {3, 6, 7};
constexpr int kVersatzSpalte = 10;

}  // namespace

class TstCliZeitzone : public QObject {
    Q_OBJECT
private slots:
    void versatz_data();
    void versatz();
    void sommerzeitWechsel();
    void json();
    void text();
    void fehler_data();
    void fehler();
    void zonennamen();
};

// A region gives the times of a whole-hour zone moved by what its offset
// has beyond that hour: exactly, to the minute, for every clock time.
void TstCliZeitzone::versatz_data()
{
    QTest::addColumn<QStringList>("ort");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("utcOffset");
    QTest::addColumn<int>("zone");      // a whole-hour zone to compare with
    QTest::addColumn<int>("verschoben");  // minutes the region's times lie after that zone's
    QTest::addColumn<int>("tageVorher");  // the zone's date lies this many days before the region's

    const QStringList kolkata{"--lat", "22.57", "--lon", "88.36"};
    const QStringList lordHowe{"--lat", "-31.55", "--lon", "159.08"};
    const QStringList sydney{"--lat", "-33.87", "--lon", "151.21"};
    QTest::newRow("Kolkata, halbe Stunde") << kolkata << "Asia/Kolkata" << "2024-06-21" << "+05:30" << 5 << 30 << 0;
    QTest::newRow("Kathmandu, Viertelstunde") << QStringList{"--lat", "27.72", "--lon", "85.32"} << "Asia/Kathmandu"
                                              << "2024-06-21" << "+05:45" << 6 << -15 << 0;
    QTest::newRow("St. John's, westlich") << QStringList{"--lat", "47.56", "--lon", "-52.71"} << "America/St_Johns"
                                          << "2024-01-15" << "-03:30" << -3 << -30 << 0;
    // The region shows its clock's own day: there, a day ahead of the sun,
    // that is the solar day before, counted from the clock's midnight.
    QTest::newRow("Kiritimati, +14") << QStringList{"--lat", "1.87", "--lon", "-157.4"} << "Pacific/Kiritimati"
                                     << "2024-06-21" << "+14:00" << -10 << 0 << 1;
    // Lord Howe Island moves its clock by half an hour, in the southern summer.
    QTest::newRow("Lord Howe Januar") << lordHowe << "Australia/Lord_Howe" << "2024-01-15" << "+11:00" << 11 << 0 << 0;
    QTest::newRow("Lord Howe Juli") << lordHowe << "Australia/Lord_Howe" << "2024-07-15" << "+10:30" << 10 << 30 << 0;
    QTest::newRow("Sydney Januar, Sommerzeit") << sydney << "Australia/Sydney" << "2024-01-15" << "+11:00" << 10 << 60 << 0;
    QTest::newRow("Sydney Juli") << sydney << "Australia/Sydney" << "2024-07-15" << "+10:00" << 10 << 0 << 0;
}

void TstCliZeitzone::versatz()
{
    QFETCH(QStringList, ort);
    QFETCH(QString, region);
    QFETCH(QString, datum);
    QFETCH(QString, utcOffset);
    QFETCH(int, zone);
    QFETCH(int, verschoben);
    QFETCH(int, tageVorher);
    const QString zonenDatum = QDate::fromString(datum, Qt::ISODate).addDays(-tageVorher).toString(Qt::ISODate);
    const Lauf mitRegion = starte(ort + QStringList{"--tz", region, "--date", datum, "--format", "csv"});
    const Lauf mitZone = starte(ort + QStringList{"--zone", QString::number(zone), "--date", zonenDatum, "--format", "csv"});
    QCOMPARE(mitRegion.fehler, QString());
    QCOMPARE(mitRegion.code, 0);
    QCOMPARE(mitZone.code, 0);
    QVERIFY(mitRegion.aus.startsWith(mitZone.aus.section('\n', 0, 0) + ",utc_offset\n"));

    const QStringList r = zeilen(mitRegion).value(0), z = zeilen(mitZone).value(0);
    QCOMPARE(r.size(), kVersatzSpalte + 1);
    QCOMPARE(r[kVersatzSpalte], utcOffset);
    QCOMPARE(r[0], datum);
    int verglichen = 0;
    for (int i : kUhrzeiten) {
        QCOMPARE(minuten(r[i]).has_value(), minuten(z[i]).has_value());
        if (!minuten(z[i])) continue;
        QCOMPARE(*minuten(r[i]) - *minuten(z[i]), verschoben);
        ++verglichen;
    }
    QVERIFY(verglichen >= 4);
    for (int i : kDauern) QCOMPARE(r[i], z[i]);
}

// Bern in the spring of 2024: with the region, sunrise comes about an hour
// later once summer time begins on 31 March, and an hour earlier again
// after 27 October; with the whole-hour zone it moves by a minute or two.
void TstCliZeitzone::sommerzeitWechsel()
{
    struct Wechsel {
        QString von, bis;
        QStringList offsets;
        int sprung;  // minutes the clock moves between the first two days
    };
    for (const Wechsel& w : {Wechsel{"2024-03-30", "2024-04-01", {"+01:00", "+02:00", "+02:00"}, 60},
                             Wechsel{"2024-10-26", "2024-10-28", {"+02:00", "+01:00", "+01:00"}, -60}}) {
        const QStringList bern{"--lat", "46.95", "--lon", "7.45", "--date", w.von, "--to", w.bis, "--format", "csv"};
        const Lauf region = starte(bern + QStringList{"--tz", "Europe/Zurich"});
        const Lauf zone = starte(bern + QStringList{"--zone", "1"});
        QCOMPARE(region.code, 0);
        const QList<QStringList> r = zeilen(region), z = zeilen(zone);
        QCOMPARE(r.size(), 3);
        QCOMPARE(QStringList({r[0][kVersatzSpalte], r[1][kVersatzSpalte], r[2][kVersatzSpalte]}), w.offsets);
        const int ohneWechsel = *minuten(z[1][1]) - *minuten(z[0][1]);
        QVERIFY2(std::abs(ohneWechsel) <= 3, qPrintable(z[1][1]));
        QCOMPARE(*minuten(r[1][1]) - *minuten(r[0][1]), ohneWechsel + w.sprung);
        // The day length does not care about the clock.
        for (int i = 0; i < 3; ++i) QCOMPARE(r[i][3], z[i][3]);
    }
}

// Each day of a range carries its own offset and the region.
void TstCliZeitzone::json()
{
    const Lauf lauf = starte({"--lat", "46.95", "--lon", "7.45", "--tz", "Europe/Zurich", "--date", "2024-03-30",
                              "--to", "2024-03-31", "--format", "json"});
    QCOMPARE(lauf.code, 0);
    QJsonParseError fehler{};
    const QJsonArray tage = QJsonDocument::fromJson(lauf.aus.toUtf8(), &fehler).array();
    QCOMPARE(fehler.error, QJsonParseError::NoError);
    QCOMPARE(tage.size(), 2);
    QCOMPARE(tage[0]["utc_offset"].toString(), QStringLiteral("+01:00"));
    QCOMPARE(tage[1]["utc_offset"].toString(), QStringLiteral("+02:00"));
    for (const QJsonValue& tag : tage) QCOMPARE(tag["zeitzone"].toString(), QStringLiteral("Europe/Zurich"));

    // The same call with the zone of that day gives the same times.
    const Lauf zwei = starte({"--lat", "46.95", "--lon", "7.45", "--zone", "2", "--date", "2024-03-31", "--format", "json"});
    QJsonObject ohne = QJsonDocument::fromJson(zwei.aus.toUtf8()).array().at(0).toObject();
    QVERIFY(!ohne.contains("utc_offset") && !ohne.contains("zeitzone"));
    ohne.insert("utc_offset", "+02:00");
    ohne.insert("zeitzone", "Europe/Zurich");
    QCOMPARE(tage[1].toObject(), ohne);
}

// The text form names the clock above each day's times.
void TstCliZeitzone::text()
{
    const QStringList bern{"--lat", "46.95", "--lon", "7.45", "--date", "2024-03-31"};
    const Lauf region = starte(bern + QStringList{"--tz", "Europe/Zurich"});
    const Lauf zone = starte(bern + QStringList{"--zone", "2"});
    QCOMPARE(region.code, 0);
    QCOMPARE(region.aus, "Zeitzone Europe/Zurich · Sommerzeit · UTC+2\n" + zone.aus);

    const Lauf kolkata = starte({"--lat", "22.57", "--lon", "88.36", "--tz", "Asia/Kolkata", "--date", "2024-06-21",
                                 "--to", "2024-06-22"});
    QVERIFY2(kolkata.aus.startsWith("Datum 2024-06-21\nZeitzone Asia/Kolkata · UTC+5:30\nSonnenaufgang "),
             qPrintable(kolkata.aus));
    QCOMPARE(kolkata.aus.count("Zeitzone Asia/Kolkata · UTC+5:30\n"), 2);
}

void TstCliZeitzone::fehler_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QStringList>("genannt");

    QTest::newRow("unbekannte Region") << QStringList{"--tz", "Mars/Olympus_Mons"}
                                       << QStringList{"--tz", "'Mars/Olympus_Mons'", "unbekannt"};
    QTest::newRow("Kleinschreibung") << QStringList{"--tz", "europe/zurich"} << QStringList{"--tz", "'europe/zurich'"};
    QTest::newRow("leer") << QStringList{"--tz="} << QStringList{"--tz"};
    QTest::newRow("mit --zone") << QStringList{"--tz", "Europe/Zurich", "--zone", "1"} << QStringList{"--tz", "--zone"};
}

// One German sentence on stderr, exit code 2, nothing on stdout.
void TstCliZeitzone::fehler()
{
    QFETCH(QStringList, argumente);
    QFETCH(QStringList, genannt);
    const Lauf lauf = starte(QStringList{"--lat", "46.95", "--lon", "7.45", "--date", "2024-03-31"} + argumente);
    QCOMPARE(lauf.code, 2);
    QCOMPARE(lauf.aus, QString());
    QCOMPARE(lauf.fehler.count('\n'), 1);
    QVERIFY2(lauf.fehler.trimmed().endsWith('.'), qPrintable(lauf.fehler));
    for (const QString& wort : genannt) QVERIFY2(lauf.fehler.contains(wort), qPrintable(lauf.fehler));
}

// --list-zones names the regions --tz takes, for the shell's completion.
void TstCliZeitzone::zonennamen()
{
    const Lauf lauf = starte({"--list-zones"});
    QCOMPARE(lauf.code, 0);
    const QStringList namen = lauf.aus.split('\n', Qt::SkipEmptyParts);
    QVERIFY(namen.size() > 300);
    QVERIFY(namen.contains("Europe/Zurich") && namen.contains("Asia/Kathmandu") && namen.contains("Pacific/Kiritimati"));
    QVERIFY(std::is_sorted(namen.begin(), namen.end()));
    for (const QString& name : {namen.first(), namen.last()})
        QCOMPARE(starte({"--lat", "0", "--lon", "0", "--tz", name, "--date", "2024-01-01"}).code, 0);
}

QTEST_GUILESS_MAIN(TstCliZeitzone)
#include "tst_cli_zeitzone.moc"

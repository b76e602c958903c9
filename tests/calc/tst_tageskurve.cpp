// The sun's course over a clock's day: its moments and readings on days the
// clock keeps and on days it changes, the moment of a clock reading, the
// spans above an altitude against the precise model's events, and the
// lengths of time between a day's results.
#include "datum.h"
#include "ereignis.h"
#include "kunstuhr.h"
#include "ortstag.h"
#include "tageskurve.h"
#include "zeittext.h"

#include <QDateTime>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

const Rechenort kBern(46.95, 7.45);

// Central European time in 2024: summer time from 31 March to 27 October,
// 1:00 universal time.
Uhr Mitteleuropa()
{
    return Kunstuhr({{Sekunde(1, 1, 1), 60}, {Sekunde(2024, 3, 31, 1), 120}, {Sekunde(2024, 10, 27, 1), 60}});
}

// A clock that jumps from 0:00 to 1:00 on 10 May 2024 (midnight never shows),
// and one that changes at noon universal time on 10 May.
Uhr UeberMitternacht() { return Kunstuhr({{Sekunde(1, 1, 1), 0}, {Sekunde(2024, 5, 10, 0), 60}}); }
Uhr ZuMittag() { return Kunstuhr({{Sekunde(1, 1, 1), 60}, {Sekunde(2024, 5, 10, 12), 120}}); }

double Datum(const QDate& d) { return EncodeDate(d.year(), d.month(), d.day()); }

QString Text(double stunden)
{
    Uhrtext t;
    return SchreibeZeitText(stunden, t) ? QString::fromLatin1(t.Text().data(), int(t.Text().size())) : QString();
}

}  // namespace

Q_DECLARE_METATYPE(Uhr)
Q_DECLARE_METATYPE(Modell)
Q_DECLARE_METATYPE(Ergebnis)
Q_DECLARE_METATYPE(Uebergang)

class TstTageskurve : public QObject {
    Q_OBJECT
private slots:
    void kurve_data();
    void kurve();
    void uhrzeit_data();
    void uhrzeit();
    void spannen_data();
    void spannen();
    void zeitraum_data();
    void zeitraum();
    void abschnitt_data();
    void abschnitt();
};

// Every minute of the day in time, read on the clock: from 0:00 to 24:00,
// the readings one minute apart but where the clock jumps, and each
// position the sun's at that moment.
void TstTageskurve::kurve_data()
{
    QTest::addColumn<Uhr>("uhr");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<double>("erste");  // the first reading, hours
    QTest::addColumn<double>("sprung");  // where the readings jump (hours before it), 0: nowhere
    QTest::addColumn<int>("sprungMinuten");

    QTest::newRow("feste Zone") << Uhr::Fest(120) << QDate(2024, 6, 21) << 1441 << 0.0 << 0.0 << 0;
    QTest::newRow("Sommerzeit bleibt") << Mitteleuropa() << QDate(2024, 6, 21) << 1441 << 0.0 << 0.0 << 0;
    QTest::newRow("Sommerzeit beginnt") << Mitteleuropa() << QDate(2024, 3, 31) << 1381 << 0.0 << 2.0 << 60;
    QTest::newRow("Sommerzeit endet") << Mitteleuropa() << QDate(2024, 10, 27) << 1501 << 0.0 << 3.0 << -60;
    QTest::newRow("Mitternacht übersprungen") << UeberMitternacht() << QDate(2024, 5, 10) << 1381 << 1.0 << 0.0 << 0;
    QTest::newRow("Tag danach") << UeberMitternacht() << QDate(2024, 5, 9) << 1441 << 0.0 << 0.0 << 0;
}

void TstTageskurve::kurve()
{
    QFETCH(Uhr, uhr);
    QFETCH(QDate, datum);
    QFETCH(int, punkte);
    QFETCH(double, erste);
    QFETCH(double, sprung);
    QFETCH(int, sprungMinuten);

    std::vector<Kurvenpunkt> kurve;
    Tageskurve(Ort{kBern, uhr}, Datum(datum), 1, kurve);
    QCOMPARE(int(kurve.size()), punkte);
    QVERIFY(std::fabs(kurve.front().stunden - erste) < 1e-6);
    QVERIFY(std::fabs(kurve.back().stunden - 24.0) < 1e-6);
    int spruenge = 0;
    for (size_t i = 0; i < kurve.size(); ++i) {
        const Kurvenpunkt& p = kurve[i];
        const Sonnenstand s = SonnenstandAm(kBern, p.moment);
        QVERIFY(std::fabs(s.hoeheGeometrisch - p.stand.hoeheGeometrisch) < 1e-4);
        QVERIFY(std::fabs(std::remainder(s.azimut - p.stand.azimut, 360.0)) < 1e-4);
        // 24:00 is read on the offset that brought the day there.
        if (i + 1 < kurve.size()) QCOMPARE(p.versatz.minuten, uhr.Bei(p.moment + 1e-9).minuten);
        if (i == 0) continue;
        QVERIFY(std::fabs((p.moment - kurve[i - 1].moment) * 1440.0 - 1.0) < 1e-6);
        const double minuten = (p.stunden - kurve[i - 1].stunden) * 60.0;
        if (std::fabs(minuten - 1.0) < 1e-6) continue;
        ++spruenge;
        QVERIFY2(std::fabs(minuten - 1.0 - sprungMinuten) < 1e-6, qPrintable(QString::number(minuten)));
        QVERIFY(std::fabs(p.stunden - sprung - sprungMinuten / 60.0) < 1e-6);
    }
    QCOMPARE(spruenge, sprungMinuten != 0 ? 1 : 0);

    // From a moment of the day on, in longer steps: the same positions.
    std::vector<Kurvenpunkt> ab;
    Tageskurve(Ort{kBern, uhr}, Datum(datum), 10, kurve[100].moment, ab);
    QCOMPARE(int(ab.size()), (punkte - 1 - 100) / 10 + 1);
    for (size_t i = 0; i < ab.size(); ++i) {
        QVERIFY(std::fabs(ab[i].stunden - kurve[100 + 10 * i].stunden) < 1e-6);
        QVERIFY(std::fabs(ab[i].stand.hoehe - kurve[100 + 10 * i].stand.hoehe) < 1e-6);
    }
}

// A reading stands for the moment the clock shows it, the first where it
// shows it twice, none where it jumps over it.
void TstTageskurve::uhrzeit_data()
{
    QTest::addColumn<Uhr>("uhr");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<double>("stunden");
    QTest::addColumn<QDateTime>("moment");  // invalid: none

    const auto ut = [](int j, int m, int t, int h, int min) { return QDateTime(QDate(j, m, t), QTime(h, min), Qt::UTC); };
    QTest::newRow("Sommerzeit, Mittag") << Mitteleuropa() << QDate(2024, 6, 21) << 12.0 << ut(2024, 6, 21, 10, 0);
    QTest::newRow("Normalzeit") << Mitteleuropa() << QDate(2024, 1, 15) << 7.5 << ut(2024, 1, 15, 6, 30);
    QTest::newRow("übersprungen") << Mitteleuropa() << QDate(2024, 3, 31) << 2.5 << QDateTime();
    QTest::newRow("nach dem Sprung") << Mitteleuropa() << QDate(2024, 3, 31) << 3.0 << ut(2024, 3, 31, 1, 0);
    QTest::newRow("zweimal, die erste") << Mitteleuropa() << QDate(2024, 10, 27) << 2.5 << ut(2024, 10, 27, 0, 30);
    QTest::newRow("24:00") << Mitteleuropa() << QDate(2024, 6, 21) << 24.0 << ut(2024, 6, 21, 22, 0);
    QTest::newRow("feste Zone, halbe Stunde") << Uhr::Fest(330) << QDate(2024, 6, 21) << 0.0 << ut(2024, 6, 20, 18, 30);
    QTest::newRow("Mitternacht übersprungen") << UeberMitternacht() << QDate(2024, 5, 10) << 0.5 << QDateTime();
}

void TstTageskurve::uhrzeit()
{
    QFETCH(Uhr, uhr);
    QFETCH(QDate, datum);
    QFETCH(double, stunden);
    QFETCH(QDateTime, moment);

    const std::optional<Moment> m = MomentDerUhrzeit(uhr, Datum(datum), stunden);
    QCOMPARE(m.has_value(), moment.isValid());
    if (!m) return;
    const double erwartet = 25569.0 + moment.toSecsSinceEpoch() / 86400.0;
    QVERIFY2(std::fabs(*m - erwartet) * 86400.0 < 1e-3, qPrintable(QString::number((*m - erwartet) * 86400.0)));
    QVERIFY(std::fabs(UhrzeitAm(uhr, Datum(datum), *m) - stunden) < 1e-6);
}

// The spans above each altitude of the events are the times between the
// precise model's morning and evening crossings, to the minute the model
// rounds to; a day the sun stays above an altitude is one span over the
// whole day, a day it stays below has none. Golden and blue hour are the
// spans between their two altitudes.
void TstTageskurve::spannen_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<QDate>("datum");
    QTest::newRow("Bern, Juni") << 46.95 << QDate(2024, 6, 21);
    QTest::newRow("Bern, Dezember") << 46.95 << QDate(2024, 12, 21);
    QTest::newRow("70 Nord, Juni") << 70.0 << QDate(2024, 6, 21);
    QTest::newRow("70 Nord, Dezember") << 70.0 << QDate(2024, 12, 21);
    QTest::newRow("Äquator") << 0.0 << QDate(2024, 3, 20);
}

void TstTageskurve::spannen()
{
    QFETCH(double, breite);
    QFETCH(QDate, datum);
    const Ort ort{Rechenort(breite, 7.45), Uhr::Fest(0)};
    Tagesergebnis tag;
    QVERIFY(BerechneTagAm(ort, Datum(datum), Modell::genau, Umfang::Alle, tag));
    std::vector<Kurvenpunkt> kurve;
    Tageskurve(ort, Datum(datum), 1, kurve);
    const auto gleich = [](double a, double b) { return std::fabs(a - b) <= 0.51 / 60.0; };

    for (const Ereignisangabe& morgen : kEreignisse) {
        if (morgen.art != Ereignisart::Steigt) continue;
        const Ergebnis abend = [&] {
            for (const Ereignisangabe& a : kEreignisse)
                if (a.art == Ereignisart::Sinkt && a.hoehe == morgen.hoehe) return a.ergebnis;
            return morgen.ergebnis;
        }();
        const std::vector<Spanne> s = SpannenZwischen(kurve, HoehenangabeVon(morgen.hoehe).genauGrad);
        const QString was = QString::fromUtf8(ErgebnisName(morgen.ergebnis));
        switch (tag.GetLage(morgen.hoehe)) {
        case Lage::immer_darunter: QVERIFY2(s.empty(), qPrintable(was)); break;
        case Lage::immer_darueber:
            QCOMPARE(int(s.size()), 1);
            QVERIFY2(s[0].von < 1e-9 && s[0].bis > 24.0 - 1e-9, qPrintable(was));
            break;
        case Lage::normal: {
            const double von = tag.Wert(morgen.ergebnis), bis = tag.Wert(abend);
            QVERIFY2(!s.empty(), qPrintable(was));
            // A crossing of another day's night lies beyond 0:00 or 24:00.
            QVERIFY2(von < 0.0 || gleich(s.front().von, von) || (s.size() > 1 && gleich(s[1].von, von)), qPrintable(was));
            QVERIFY2(bis > 24.0 || gleich(s.back().bis, bis) || (s.size() > 1 && gleich(s[s.size() - 2].bis, bis)),
                     qPrintable(was));
            break;
        }
        }
    }
    if (tag.GetLage(Hoehe::Gold) == Lage::normal && tag.GetLage(Hoehe::GoldBlau) == Lage::normal) {
        const std::vector<Spanne> gold = SpannenZwischen(kurve, -4.0, 6.0);
        QCOMPARE(int(gold.size()), 2);
        QVERIFY(gleich(gold[0].von, tag.Wert(Ergebnis::GoldMorgenBeginn)) && gleich(gold[0].bis, tag.Wert(Ergebnis::GoldMorgenEnde)));
        QVERIFY(gleich(gold[1].von, tag.Wert(Ergebnis::GoldAbendBeginn)) && gleich(gold[1].bis, tag.Wert(Ergebnis::GoldAbendEnde)));
    }
    // The spans of one altitude band cover the day without overlapping
    // those of the next: night, twilights and day together are 24 hours.
    double summe = 0.0;
    const double grenzen[] = {-90.0, -18.0, -12.0, -6.0, -0.833, 90.0};
    for (int i = 0; i + 1 < 6; ++i)
        for (const Spanne& s : SpannenZwischen(kurve, grenzen[i], grenzen[i + 1])) summe += s.bis - s.von;
    QVERIFY2(std::fabs(summe - 24.0) < 1e-9, qPrintable(QString::number(summe - 24.0)));
}

// The lengths the models give are the times between their ends, also where
// the clock changes in between and the readings differ by an hour more.
void TstTageskurve::zeitraum_data()
{
    QTest::addColumn<Modell>("modell");
    QTest::addColumn<Uhr>("uhr");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<double>("sprung");  // hours the clock jumps between sunrise and sunset

    QTest::newRow("kompakt") << Modell::kompakt << Uhr::Fest(120) << QDate(2000, 6, 21) << 0.0;
    QTest::newRow("genau") << Modell::genau << Uhr::Fest(60) << QDate(2024, 12, 21) << 0.0;
    QTest::newRow("kompakt, Uhr springt am Mittag") << Modell::kompakt << ZuMittag() << QDate(2024, 5, 10) << 1.0;
    QTest::newRow("genau, Uhr springt am Mittag") << Modell::genau << ZuMittag() << QDate(2024, 5, 10) << 1.0;
}

void TstTageskurve::zeitraum()
{
    QFETCH(Modell, modell);
    QFETCH(Uhr, uhr);
    QFETCH(QDate, datum);
    QFETCH(double, sprung);

    Tagesergebnis tag;
    QVERIFY(BerechneTagAm(Ort{kBern, uhr}, Datum(datum), modell, Umfang::Alle, tag));
    for (const Ereignisangabe& a : kEreignisse) {
        if (a.art != Ereignisart::Dauer) continue;
        QCOMPARE(Text(Zeitraum(tag, a.von, a.bis)), Text(tag.Wert(a.ergebnis)));
    }
    const double ablesung = tag.Wert(Ergebnis::Untergang) - tag.Wert(Ergebnis::Aufgang);
    QVERIFY(std::fabs(ablesung - sprung - Zeitraum(tag, Ergebnis::Aufgang, Ergebnis::Untergang)) < 1e-6);
    QVERIFY(std::isnan(Zeitraum(tag, Ergebnis::Aufgang, Ergebnis::Tageslaenge)));
    QVERIFY(std::isnan(MomentDesErgebnisses(tag, Ergebnis::Morgen)));
}

// A span of the day in which the sun turns runs over noon or midnight, its
// ends taken from the day's or the neighbouring day's results; the twilights
// as the golden and blue hours, in both models. Where the sun never gets into
// the span, it has no length.
void TstTageskurve::abschnitt_data()
{
    QTest::addColumn<Modell>("modell");
    QTest::addColumn<double>("breite");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<Ergebnis>("von");
    QTest::addColumn<Ergebnis>("bis");
    QTest::addColumn<Uebergang>("ueber");
    QTest::addColumn<Ergebnis>("anfang");  // the result the span begins at ...
    QTest::addColumn<int>("anfangTag");    // ... on the day before (-1), the day (0) or after (1)
    QTest::addColumn<Ergebnis>("ende");
    QTest::addColumn<int>("endeTag");

    const QDate dezember(2024, 12, 21), juni(2024, 6, 21);
    using E = Ergebnis;
    QTest::newRow("Bern, nichts kehrt um") << Modell::genau << 46.95 << juni << E::GoldMorgenBeginn << E::GoldMorgenEnde
                                           << Uebergang::keiner << E::GoldMorgenBeginn << 0 << E::GoldMorgenEnde << 0;
    QTest::newRow("goldene Stunde über Mittag, morgens")
        << Modell::genau << 70.0 << dezember << E::GoldMorgenBeginn << E::GoldMorgenEnde << Uebergang::mittag
        << E::GoldMorgenBeginn << 0 << E::GoldAbendEnde << 0;
    QTest::newRow("goldene Stunde über Mittag, abends, kompakt")
        << Modell::kompakt << 70.0 << dezember << E::GoldAbendBeginn << E::GoldAbendEnde << Uebergang::mittag
        << E::GoldMorgenBeginn << 0 << E::GoldAbendEnde << 0;
    QTest::newRow("bürgerliche Dämmerung über Mittag")
        << Modell::kompakt << 70.0 << dezember << E::DaemmerungBeginn << E::Aufgang << Uebergang::mittag
        << E::DaemmerungBeginn << 0 << E::DaemmerungEnde << 0;
    QTest::newRow("blaue Stunde über Mittag") << Modell::genau << 73.0 << dezember << E::BlauAbendBeginn
                                              << E::BlauAbendEnde << Uebergang::mittag << E::BlauMorgenBeginn << 0
                                              << E::BlauAbendEnde << 0;
    QTest::newRow("goldene Stunde über Mitternacht, morgens")
        << Modell::genau << 70.0 << juni << E::GoldMorgenBeginn << E::GoldMorgenEnde << Uebergang::mitternacht
        << E::GoldAbendBeginn << -1 << E::GoldMorgenEnde << 0;
    QTest::newRow("goldene Stunde über Mitternacht, abends, kompakt")
        << Modell::kompakt << 70.0 << juni << E::GoldAbendBeginn << E::GoldAbendEnde << Uebergang::mitternacht
        << E::GoldAbendBeginn << 0 << E::GoldMorgenEnde << 1;
    QTest::newRow("nautische Dämmerung über Mitternacht")
        << Modell::genau << 60.0 << juni << E::DaemmerungEnde << E::NautischEnde << Uebergang::mitternacht
        << E::DaemmerungEnde << 0 << E::DaemmerungBeginn << 1;
}

void TstTageskurve::abschnitt()
{
    QFETCH(Modell, modell);
    QFETCH(double, breite);
    QFETCH(QDate, datum);
    QFETCH(Ergebnis, von);
    QFETCH(Ergebnis, bis);
    QFETCH(Uebergang, ueber);
    QFETCH(Ergebnis, anfang);
    QFETCH(int, anfangTag);
    QFETCH(Ergebnis, ende);
    QFETCH(int, endeTag);

    const Ort ort{Rechenort(breite, 20.0), Uhr::Fest(60)};
    Tagesergebnis tage[3];
    for (int i = 0; i < 3; ++i) QVERIFY(BerechneTagAm(ort, Datum(datum) + i - 1, modell, Umfang::Alle, tage[i]));
    const Abschnitt a = AbschnittZwischen(tage[0], tage[1], tage[2], von, bis);
    QCOMPARE(a.ueber, ueber);
    // Hours on the day's clock: a neighbour's result 24 hours before or after.
    const double erwarteterAnfang = tage[anfangTag + 1].Wert(anfang) + 24.0 * anfangTag;
    const double erwartetesEnde = tage[endeTag + 1].Wert(ende) + 24.0 * endeTag;
    QVERIFY2(std::fabs(a.von - erwarteterAnfang) < 1e-6, qPrintable(Text(a.von) + " " + Text(erwarteterAnfang)));
    QVERIFY2(std::fabs(a.bis - erwartetesEnde) < 1e-6, qPrintable(Text(a.bis) + " " + Text(erwartetesEnde)));
    QVERIFY(std::fabs(a.stunden - (erwartetesEnde - erwarteterAnfang)) < 1e-5);
    QVERIFY(a.stunden > 0.0);

    // Without the neighbouring days a span over midnight has no length.
    if (ueber == Uebergang::mitternacht) {
        const Tagesergebnis leer;
        QVERIFY(std::isnan(AbschnittZwischen(leer, tage[1], leer, von, bis).stunden));
    }
}

QTEST_MAIN(TstTageskurve)
#include "tst_tageskurve.moc"

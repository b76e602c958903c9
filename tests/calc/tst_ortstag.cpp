// The one road from a place and a date to its day, on clocks whose rules the
// test writes itself: a region's own date far from the sun's time, each
// moment on the offset of its instant across a change of the clock, dates a
// clock jumps over or repeats, and what the clock's time is called.
#include "datum.h"
#include "ereignis.h"
#include "kunstuhr.h"
#include "jahr.h"
#include "modell.h"
#include "modell_kompakt.h"
#include "ortstag.h"
#include "rechne_tivar.h"

#include <QDateTime>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

Uhr Einheitsuhr(int minuten) { return Kunstuhr({{Sekunde(1, 1, 1), minuten}}); }

// Summer time from the last Sunday of March to the last Sunday of October,
// 1:00 universal time, as the European Union has it; winter and summer
// offsets as given (Ireland: 0 and 60; a clock set back in the south: the
// other way round over the year).
std::vector<Uhrabschnitt> Sommerzeiten(int winter, int sommer, int vonJahr, int bisJahr)
{
    std::vector<Uhrabschnitt> a{{Sekunde(1, 1, 1), winter}};
    for (int j = vonJahr; j <= bisJahr; ++j) {
        const auto letzterSonntag = [j](int monat) {
            QDate d = QDate(j, monat, 1).addMonths(1).addDays(-1);
            while (d.dayOfWeek() != Qt::Sunday) d = d.addDays(-1);
            return d;
        };
        const QDate maerz = letzterSonntag(3), oktober = letzterSonntag(10);
        a.push_back({Sekunde(j, 3, maerz.day(), 1), sommer});
        a.push_back({Sekunde(j, 10, oktober.day(), 1), winter});
    }
    return a;
}

const Modell kModelle[] = {Modell::kompakt, Modell::genau};

}  // namespace

class TstOrtstag : public QObject {
    Q_OBJECT
private slots:
    void eigenerTag_data();
    void eigenerTag();
    void momentAufEigenerUhr();
    void tagesbestand_data();
    void tagesbestand();
    void zeitart_data();
    void zeitart();
    void festeUhr();
    void jahr();
};

// A region's clock shows the times of its own date, also where the clock
// runs a day ahead of the sun or behind it: Kiritimati's sunrise is in its
// morning, not at 30:22. A fixed offset keeps the model's day and its
// unwrapped times, as it always has; where the clock keeps near the sun both
// are the same.
void TstOrtstag::eigenerTag_data()
{
    QTest::addColumn<double>("laenge");
    QTest::addColumn<int>("versatz");
    QTest::addColumn<int>("tage");  // the solar day the date stands for, from the date

    QTest::newRow("Bern") << 7.45 << 120 << 0;
    QTest::newRow("Kolkata") << 88.36 << 330 << 0;
    QTest::newRow("Kiritimati, UTC+14") << -157.4 << 840 << -1;
    QTest::newRow("Zone +12 weit westlich") << -170.0 << 720 << -1;
    QTest::newRow("Zone -12 weit östlich") << 179.0 << -720 << 1;
}

void TstOrtstag::eigenerTag()
{
    QFETCH(double, laenge);
    QFETCH(int, versatz);
    QFETCH(int, tage);
    const double datum = EncodeDate(2024, 6, 21);
    const Rechenort lage(1.87, laenge);
    for (const Modell modell : kModelle) {
        Tagesergebnis region, fest, modelltag;
        QVERIFY(BerechneTagAm(Ort{lage, Einheitsuhr(versatz)}, datum, modell, Umfang::Alle, region));
        QCOMPARE(region.datum, datum);
        QCOMPARE(region.versatz.minuten, versatz);
        // Near the equator the sun rises about six and sets about eighteen
        // hours after the clock's midnight, give or take the zone's distance
        // from the sun's own time.
        const double aufgang = region.Wert(Ergebnis::Aufgang), untergang = region.Wert(Ergebnis::Untergang);
        QVERIFY2(aufgang > 4.0 && aufgang < 9.0, qPrintable(QString::number(aufgang)));
        QVERIFY2(untergang > 16.0 && untergang < 21.0, qPrintable(QString::number(untergang)));
        // It is the model's day of the solar day the clock's date stands for.
        QVERIFY(BerechneTag(modell, lage, datum + tage, versatz + tage * 1440, Umfang::Alle, modelltag));
        QCOMPARE(region.werte, modelltag.werte);

        // A fixed offset: the model's day of the date itself.
        QVERIFY(BerechneTagAm(Ort{lage, Uhr::Fest(versatz)}, datum, modell, Umfang::Alle, fest));
        QVERIFY(BerechneTag(modell, lage, datum, versatz, Umfang::Alle, modelltag));
        QCOMPARE(fest.werte, modelltag.werte);
        QCOMPARE(fest.eigeneUhr, 0u);
    }

    // The calculator keeps the model's day for every whole-hour zone, and
    // takes a day of the road as its results.
    TRechner r;
    r.SetBreite(1.87);
    r.SetLaenge(laenge);
    if (versatz % 60 == 0) {
        QCOMPARE(r.Berechne(datum, versatz / 60), 0);
        Tagesergebnis kompakt;
        QVERIFY(BerechneKompakt(lage, datum, versatz, Umfang::Alle, kompakt));
        QCOMPARE(r.Ergebnisse().werte, kompakt.werte);
    }
    Tagesergebnis region;
    QVERIFY(BerechneTagAm(Ort{lage, Einheitsuhr(versatz)}, datum, Modell::genau, Umfang::Alle, region));
    r.Uebernimm(region);
    QCOMPARE(r.Wert(Ergebnis::Aufgang), region.Wert(Ergebnis::Aufgang));
    QCOMPARE(QString::fromStdString(r.GetAufgang()),
             QString::fromStdString(TRechner::ZeitText(region.Wert(Ergebnis::Aufgang))));
}

// Tromsø on the night Norway's clock goes to summer time (1:00 universal
// time, 26 March 2023): the day is named by its noon's UTC+2, but
// astronomical dawn at 23:31 universal time on the 25th happens while the
// clock still reads UTC+1. Every moment on the other side of the change is
// read an hour earlier than the day's offset would read it; lengths of time
// stay what they are.
void TstOrtstag::momentAufEigenerUhr()
{
    const Ort tromsoe{Rechenort(69.65, 18.96), Kunstuhr(Sommerzeiten(60, 120, 2023, 2023))};
    const Ort fest{tromsoe.lage, Uhr::Fest(120)};
    const double datum = EncodeDate(2023, 3, 26);
    for (const Modell modell : kModelle) {
        Tagesergebnis tag, sommer;
        QVERIFY(BerechneTagAm(tromsoe, datum, modell, Umfang::Alle, tag));
        QVERIFY(BerechneTagAm(fest, datum, modell, Umfang::Alle, sommer));
        QCOMPARE(tag.versatz.minuten, 120);
        QCOMPARE(tag.versatz.art, Zeitart::Sommerzeit);
        QVERIFY(tag.HatEigeneUhr(Ergebnis::AstroBeginn));
        int eigene = 0;
        for (int i = 0; i < ErgebnisAnzahlErweitert; ++i) {
            const Ergebnis e = ErgebnisNr(i);
            if (std::isnan(sommer.Wert(e))) continue;
            // The moments before 1:00 universal time, 3:00 on the summer clock.
            const bool davor = IstZeitpunkt(e) && sommer.Wert(e) < 3.0;
            QCOMPARE(tag.HatEigeneUhr(e), davor);
            if (!davor) {
                QCOMPARE(tag.Wert(e), sommer.Wert(e));
                continue;
            }
            ++eigene;
            QCOMPARE(tag.Ablesung(e).minuten, 60);
            QCOMPARE(tag.Ablesung(e).art, Zeitart::Normalzeit);
            QVERIFY(std::fabs(tag.Wert(e) - (sommer.Wert(e) - 1.0)) < 1e-9);
        }
        QVERIFY(eigene >= 1);
    }
    // A day away from the change has no moment of its own.
    Tagesergebnis tag;
    QVERIFY(BerechneTagAm(tromsoe, EncodeDate(2023, 3, 28), Modell::genau, Umfang::Alle, tag));
    QCOMPARE(tag.eigeneUhr, 0u);
}

// Apia's clock jumped from UTC-10 to UTC+14 at the end of 29 December 2011:
// the 30th never happened there. A clock that went back a whole day would
// show one twice. Neither gets times; the days around them do.
void TstOrtstag::tagesbestand_data()
{
    QTest::addColumn<int>("vorher");
    QTest::addColumn<int>("nachher");
    QTest::addColumn<int>("bestand");
    QTest::newRow("übersprungen") << -600 << 840 << static_cast<int>(Tagesbestand::keinmal);
    QTest::newRow("doppelt") << 840 << -600 << static_cast<int>(Tagesbestand::zweimal);
    QTest::newRow("Stunde vor") << 60 << 120 << static_cast<int>(Tagesbestand::einmal);
}

void TstOrtstag::tagesbestand()
{
    QFETCH(int, vorher);
    QFETCH(int, nachher);
    QFETCH(int, bestand);
    // A jump forward at the start of the 30th on the earlier clock, a jump
    // back at its end.
    const long long wechsel = Sekunde(2011, 12, nachher > vorher ? 30 : 31) - vorher * 60LL;
    const Ort apia{Rechenort(-13.83, -171.76), Kunstuhr({{Sekunde(1, 1, 1), vorher}, {wechsel, nachher}})};
    const double dreissigster = EncodeDate(2011, 12, 30);
    QCOMPARE(static_cast<int>(apia.uhr.Bestand(dreissigster)), bestand);
    for (const double datum : {dreissigster - 1, dreissigster + 1})
        QCOMPARE(apia.uhr.Bestand(datum), Tagesbestand::einmal);

    Tagesergebnis tag;
    QVERIFY(BerechneTagAm(apia, dreissigster, Modell::genau, Umfang::Alle, tag));
    QCOMPARE(static_cast<int>(tag.bestand), bestand);
    QCOMPARE(tag.datum, dreissigster);
    QCOMPARE(std::isnan(tag.Wert(Ergebnis::Aufgang)), bestand != static_cast<int>(Tagesbestand::einmal));
    QVERIFY(BerechneTagAm(apia, dreissigster + 1, Modell::genau, Umfang::Alle, tag));
    QCOMPARE(tag.bestand, Tagesbestand::einmal);
    QVERIFY(!std::isnan(tag.Wert(Ergebnis::Aufgang)));
}

// Summer time is the clock ahead of its winter, whichever offset a
// database calls standard (Ireland's law makes its summer's UTC+1 the
// standard time); a clock ahead in December keeps the southern summer; a
// clock set back for some weeks from the offset it has in winter and summer
// alike (Casablanca in Ramadan) shows Sonderzeit.
void TstOrtstag::zeitart_data()
{
    QTest::addColumn<QVector<int>>("stretches");  // pairs: day of 2025 (0 = 1 January) on which it starts, minutes
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<int>("minuten");
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("wechsel");

    const auto n = [](Zeitart a) { return static_cast<int>(a); };
    QTest::newRow("Irland, Winter") << QVector<int>{} << QDate(2025, 1, 15) << 0 << n(Zeitart::Normalzeit) << true;
    QTest::newRow("Irland, Sommer") << QVector<int>{} << QDate(2025, 7, 15) << 60 << n(Zeitart::Sommerzeit) << true;
    QTest::newRow("Süden, Januar") << QVector<int>{-1, 660, 96, 600, 278, 660} << QDate(2025, 1, 15) << 660
                                   << n(Zeitart::Sommerzeit) << true;
    QTest::newRow("Süden, Juli") << QVector<int>{-1, 660, 96, 600, 278, 660} << QDate(2025, 7, 15) << 600
                                 << n(Zeitart::Normalzeit) << true;
    QTest::newRow("Ramadan") << QVector<int>{-1, 60, 53, 0, 95, 60} << QDate(2025, 3, 10) << 0
                             << n(Zeitart::Sonderzeit) << true;
    QTest::newRow("nach Ramadan") << QVector<int>{-1, 60, 53, 0, 95, 60} << QDate(2025, 7, 10) << 60
                                  << n(Zeitart::Normalzeit) << true;
    QTest::newRow("ohne Wechsel") << QVector<int>{-1, 330} << QDate(2025, 7, 10) << 330 << n(Zeitart::Normalzeit)
                                  << false;
}

void TstOrtstag::zeitart()
{
    QFETCH(QVector<int>, stretches);
    QFETCH(QDate, tag);
    QFETCH(int, minuten);
    QFETCH(int, art);
    QFETCH(bool, wechsel);
    std::vector<Uhrabschnitt> abschnitte = Sommerzeiten(0, 60, 2023, 2027);
    if (!stretches.isEmpty()) {
        abschnitte.clear();
        // The same every year, so that the winters around the day agree.
        for (int jahr = 2023; jahr <= 2027; ++jahr)
            for (int i = 0; i < stretches.size(); i += 2)
                abschnitte.push_back({stretches[i] < 0 ? Sekunde(jahr, 1, 1) : Sekunde(jahr, 1, 1) + stretches[i] * 86400LL,
                                      stretches[i + 1]});
    }
    const Uhr uhr = Kunstuhr(abschnitte);
    const Versatz v = uhr.Am(EncodeDate(tag.year(), tag.month(), tag.day()));
    QCOMPARE(v.minuten, minuten);
    QCOMPARE(static_cast<int>(v.art), art);
    QCOMPARE(v.wechselImJahr, wechsel);
    const std::string beschreibung = uhr.Beschreibung(v);
    QCOMPARE(QString::fromStdString(beschreibung).contains(QString::fromUtf8(ZeitartName(v.art))), wechsel);
}

void TstOrtstag::festeUhr()
{
    const Uhr fest = Uhr::Fest(-210);
    QVERIFY(fest.Name().empty());
    for (const double datum : {EncodeDate(2024, 1, 15), EncodeDate(2024, 7, 15)}) {
        const Versatz v = fest.Am(datum);
        QCOMPARE(v.minuten, -210);
        QCOMPARE(v.art, Zeitart::Normalzeit);
        QVERIFY(!v.wechselImJahr);
        QCOMPARE(fest.Bestand(datum), Tagesbestand::einmal);
    }
    QCOMPARE(QString::fromStdString(fest.Beschreibung(fest.Am(EncodeDate(2024, 1, 15)))), QStringLiteral("UTC-3:30"));
}

// A year on a clock with summer time: each day named by its noon's offset,
// the step on the days of the change.
void TstOrtstag::jahr()
{
    const Ort bern{Rechenort(46.95, 7.45), Kunstuhr(Sommerzeiten(60, 120, 2024, 2024))};
    const std::vector<Tagesergebnis> tage = BerechneJahr(bern, 2024, Modell::kompakt);
    QCOMPARE(tage.size(), size_t(366));
    const int maerz31 = static_cast<int>(EncodeDate(2024, 3, 31) - EncodeDate(2024, 1, 1));
    const int oktober27 = static_cast<int>(EncodeDate(2024, 10, 27) - EncodeDate(2024, 1, 1));
    const std::vector<Tagesergebnis> winter = BerechneJahr(Ort{bern.lage, Uhr::Fest(60)}, 2024, Modell::kompakt);
    const std::vector<Tagesergebnis> sommer = BerechneJahr(Ort{bern.lage, Uhr::Fest(120)}, 2024, Modell::kompakt);
    for (int i = 0; i < 366; ++i) {
        const bool sommerzeit = i >= maerz31 && i < oktober27;
        const Tagesergebnis& tag = tage[static_cast<size_t>(i)];
        QCOMPARE(tag.versatz.minuten, sommerzeit ? 120 : 60);
        QCOMPARE(tag.datum, EncodeDate(2024, 1, 1) + i);
        // Each day as the same day alone on its noon's offset; the moments
        // of the two nights of change before 1:00 universal time excepted.
        const Tagesergebnis& gleich = (sommerzeit ? sommer : winter)[static_cast<size_t>(i)];
        for (int e = 0; e < ErgebnisAnzahlErweitert; ++e)
            if (!tag.HatEigeneUhr(ErgebnisNr(e))) QCOMPARE(tag.werte[static_cast<size_t>(e)], gleich.werte[static_cast<size_t>(e)]);
    }
    const double sprung = tage[static_cast<size_t>(maerz31)].Wert(Ergebnis::Aufgang) -
                          tage[static_cast<size_t>(maerz31 - 1)].Wert(Ergebnis::Aufgang);
    QVERIFY2(sprung > 0.9 && sprung < 1.0, qPrintable(QString::number(sprung)));
}

QTEST_APPLESS_MAIN(TstOrtstag)
#include "tst_ortstag.moc"

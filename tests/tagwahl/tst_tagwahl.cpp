// The owner of the shown day, without any window: a place of the list, a
// city, typed coordinates, a region's clock across its change and a date
// that clock never showed; what it says when, and the day it keeps.
#include "datum.h"
#include "ort_tabelle.h"
#include "region.h"
#include "stadt.h"
#include "tagwahl.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(OrtMangel::Wert)
Q_DECLARE_METATYPE(Mangel)

namespace {

const Standort kBern{QStringLiteral("Bern"), QStringLiteral("46.95"), QStringLiteral("7.45"), QStringLiteral("1"),
                     QStringLiteral("Europe/Zurich")};

double Datum(int jahr, int monat, int tag) { return EncodeDate(jahr, monat, tag); }

}  // namespace

class TstTagWahl : public QObject {
    Q_OBJECT
private slots:
    void listenort();
    void listenortMitMangel_data();
    void listenortMitMangel();
    void stadt();
    void stadtOhneBekannteRegion();
    void felder_data();
    void felder();
    void tagBleibtBeiSeinemOrt();
    void uhrumstellung_data();
    void uhrumstellung();
    void tagOhneUhrzeit();
    void nichtBerechenbar();
    void vergiss();
};

void TstTagWahl::listenort()
{
    OrtTabelle orte;
    orte.SetzeOrte({Standort{QStringLiteral("Kap"), QStringLiteral("-33,92"), QStringLiteral("18.42"),
                             QStringLiteral("2")},
                    kBern});
    TagWahl wahl;
    QVERIFY(!wahl.WaehleZeile(orte, 1));
    QCOMPARE(wahl.Gewaehlt().quelle, Ortsquelle::liste);
    QCOMPARE(wahl.Gewaehlt().name, QStringLiteral("Bern"));
    QCOMPARE(wahl.Gewaehlt().ort.lage.breiteGrad, 46.95);
    QCOMPARE(wahl.Gewaehlt().ort.lage.laengeGrad, 7.45);
    QCOMPARE(wahl.Gewaehlt().ort.uhr.Name(), std::string("Europe/Zurich"));

    // A comma is read as the program reads it anywhere; a place without a
    // region is on its zone's whole hours.
    QVERIFY(!wahl.WaehleZeile(orte, 0));
    QCOMPARE(wahl.Gewaehlt().name, QStringLiteral("Kap"));
    QCOMPARE(wahl.Gewaehlt().ort.lage.breiteGrad, -33.92);
    QVERIFY(wahl.Gewaehlt().ort.uhr.Name().empty());
    QCOMPARE(wahl.Gewaehlt().ort.uhr.Am(Datum(2024, 6, 21)).minuten, 120);

    // A row the list does not have chooses nothing.
    QVERIFY(!wahl.WaehleZeile(orte, 2));
    QVERIFY(!wahl.WaehleZeile(orte, -1));
    QCOMPARE(wahl.Gewaehlt().name, QStringLiteral("Kap"));

    wahl.SetzeDatum(Datum(2024, 6, 21));
    QVERIFY(wahl.Rechne());
    const Tagesergebnis& tag = *wahl.Tag();
    QCOMPARE(tag.datum, Datum(2024, 6, 21));
    QCOMPARE(tag.versatz.minuten, 120);
    // The southern winter: a short day, sunrise long after 6:00.
    QVERIFY(tag.Wert(Ergebnis::Aufgang) > 7.0);
    QVERIFY(tag.Wert(Ergebnis::Untergang) < 18.0);
}

// The first value that keeps a stored place from being computed is named;
// the place chosen before stays chosen.
void TstTagWahl::listenortMitMangel_data()
{
    QTest::addColumn<QString>("nord");
    QTest::addColumn<QString>("ost");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("region");
    QTest::addColumn<OrtMangel::Wert>("wert");
    QTest::addColumn<Mangel>("mangel");
    QTest::addColumn<QString>("text");
    QTest::newRow("Breite keine Zahl") << "Nord" << "7" << "1" << "" << OrtMangel::Wert::breite << Mangel::keineZahl
                                       << "Nord";
    QTest::newRow("Breite jenseits des Pols") << "91" << "x" << "1" << "" << OrtMangel::Wert::breite
                                              << Mangel::ausserhalb << "91";
    QTest::newRow("Länge leer") << "46" << "  " << "1" << "" << OrtMangel::Wert::laenge << Mangel::leer << "";
    QTest::newRow("Zone keine ganze Zahl") << "46" << "7" << "1,5" << "" << OrtMangel::Wert::zone
                                           << Mangel::keineZahl << "1,5";
    QTest::newRow("Zone außerhalb") << "46" << "7" << "15" << "" << OrtMangel::Wert::zone << Mangel::ausserhalb
                                    << "15";
    QTest::newRow("Region unbekannt") << "46" << "7" << "1" << " Europe/Atlantis " << OrtMangel::Wert::region
                                      << Mangel::unbekannt << "Europe/Atlantis";
}

void TstTagWahl::listenortMitMangel()
{
    QFETCH(QString, nord);
    QFETCH(QString, ost);
    QFETCH(QString, zone);
    QFETCH(QString, region);
    QFETCH(OrtMangel::Wert, wert);
    QFETCH(Mangel, mangel);
    QFETCH(QString, text);
    OrtTabelle orte;
    orte.SetzeOrte({kBern, Standort{QStringLiteral("Fehl"), nord, ost, zone, region}});
    TagWahl wahl;
    QVERIFY(!wahl.WaehleZeile(orte, 0));
    const std::optional<OrtMangel> m = wahl.WaehleZeile(orte, 1);
    QVERIFY(m);
    QCOMPARE(m->wert, wert);
    QCOMPARE(m->mangel, mangel);
    QCOMPARE(m->text, text);
    QCOMPARE(wahl.Gewaehlt().name, QStringLiteral("Bern"));
    QCOMPARE(wahl.Gewaehlt().ort.lage.breiteGrad, 46.95);
}

// A region stands for the zone: a place with a region need not have a
// usable zone.
void TstTagWahl::stadt()
{
    TagWahl wahl;
    const Stadt zuerich{QStringLiteral("Zürich"), QStringLiteral("Kanton Zürich"), QStringLiteral("Schweiz"), 47.37,
                        8.55, 400000, QStringLiteral("Europe/Zurich")};
    QVERIFY(!wahl.WaehleStadt(zuerich));
    QCOMPARE(wahl.Gewaehlt().quelle, Ortsquelle::stadt);
    QCOMPARE(wahl.Gewaehlt().name, QStringLiteral("Zürich"));
    QCOMPARE(wahl.Gewaehlt().ort.lage.breiteGrad, 47.37);
    QCOMPARE(wahl.Gewaehlt().ort.lage.laengeGrad, 8.55);
    QCOMPARE(wahl.Gewaehlt().ort.uhr.Name(), std::string("Europe/Zurich"));

    OrtTabelle orte;
    orte.SetzeOrte({Standort{QStringLiteral("Zug"), QStringLiteral("47.17"), QStringLiteral("8.52"),
                             QStringLiteral("keine"), QStringLiteral("Europe/Zurich")}});
    QVERIFY(!wahl.WaehleZeile(orte, 0));
    QCOMPARE(wahl.Gewaehlt().ort.uhr.Name(), std::string("Europe/Zurich"));
}

void TstTagWahl::stadtOhneBekannteRegion()
{
    TagWahl wahl;
    const Stadt fern{QStringLiteral("Fern"), QString(), QStringLiteral("Nirgendwo"), 10.0, 20.0, 1,
                     QStringLiteral("Nowhere/Fern")};
    const std::optional<OrtMangel> m = wahl.WaehleStadt(fern);
    QVERIFY(m);
    QCOMPARE(m->wert, OrtMangel::Wert::region);
    QCOMPARE(m->mangel, Mangel::unbekannt);
    QCOMPARE(wahl.Gewaehlt().quelle, Ortsquelle::felder);
    QVERIFY(wahl.Gewaehlt().name.isEmpty());
}

// Coordinates as the fields show them on the chosen place's own clock keep
// its name and origin, as its own coordinates or as coordinates of their
// own; on another clock they are a typed place without a name.
void TstTagWahl::felder_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<QString>("region");  // empty: the zone's hours
    QTest::addColumn<int>("stunden");
    QTest::addColumn<bool>("bleibt");  // the place's name and origin
    QTest::addColumn<bool>("eigene");  // "eigene Koordinaten"
    QTest::newRow("dieselben Werte") << 46.95 << 7.45 << "Europe/Zurich" << 0 << true << false;
    QTest::newRow("andere Breite") << 46.951 << 7.45 << "Europe/Zurich" << 0 << true << true;
    QTest::newRow("andere Länge") << 46.95 << 7.0 << "Europe/Zurich" << 0 << true << true;
    QTest::newRow("Zone statt Region") << 46.95 << 7.45 << "" << 1 << false << false;
    QTest::newRow("andere Region") << 46.95 << 7.45 << "Europe/Berlin" << 0 << false << false;
    QTest::newRow("andere Breite und Region") << 47.5 << 7.45 << "Europe/Berlin" << 0 << false << false;
}

void TstTagWahl::felder()
{
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(QString, region);
    QFETCH(int, stunden);
    QFETCH(bool, bleibt);
    QFETCH(bool, eigene);
    OrtTabelle orte;
    orte.SetzeOrte({kBern});
    TagWahl wahl;
    QVERIFY(!wahl.WaehleZeile(orte, 0));
    const Uhr uhr = region.isEmpty() ? Uhr::Fest(stunden * 60) : *UhrDerRegion(region);
    wahl.NimmFelder(Ort{Rechenort(breite, laenge), uhr});
    QCOMPARE(wahl.Gewaehlt().quelle, bleibt ? Ortsquelle::liste : Ortsquelle::felder);
    QCOMPARE(wahl.Gewaehlt().name, bleibt ? QStringLiteral("Bern") : QString());
    QCOMPARE(wahl.Gewaehlt().eigeneKoordinaten, eigene);
    QCOMPARE(wahl.Gewaehlt().ort.lage.breiteGrad, breite);
    QCOMPARE(wahl.Gewaehlt().ort.lage.laengeGrad, laenge);
    QCOMPARE(wahl.Gewaehlt().ort.uhr.Name(), region.toStdString());

    // Back at the place's values on its clock: the place itself again; once
    // typed without a name, they stay typed.
    wahl.NimmFelder(Ort{Rechenort(46.95, 7.45), *UhrDerRegion(QStringLiteral("Europe/Zurich"))});
    QCOMPARE(wahl.Gewaehlt().quelle, bleibt ? Ortsquelle::liste : Ortsquelle::felder);
    QCOMPARE(wahl.Gewaehlt().name, bleibt ? QStringLiteral("Bern") : QString());
    QCOMPARE(wahl.Gewaehlt().eigeneKoordinaten, false);

    // A place chosen anew is its own coordinates.
    wahl.NimmFelder(Ort{Rechenort(10.0, 10.0), *UhrDerRegion(QStringLiteral("Europe/Zurich"))});
    QVERIFY(!wahl.WaehleZeile(orte, 0));
    QCOMPARE(wahl.Gewaehlt().eigeneKoordinaten, false);
    QCOMPARE(wahl.Gewaehlt().ort.lage.breiteGrad, 46.95);
}

// Choosing is not computing: the day keeps the place it was computed for
// until the next calculation.
void TstTagWahl::tagBleibtBeiSeinemOrt()
{
    OrtTabelle orte;
    orte.SetzeOrte({kBern, Standort{QStringLiteral("Quito"), QStringLiteral("-0.22"), QStringLiteral("-78.51"),
                                    QStringLiteral("-5")}});
    TagWahl wahl;
    QSignalSpy gesagt(&wahl, &TagWahl::TagGeaendert);
    wahl.WaehleZeile(orte, 0);
    wahl.SetzeDatum(Datum(2024, 6, 21));
    wahl.SetzeModell(Modell::genau);
    QCOMPARE(gesagt.count(), 0);
    QVERIFY(wahl.Rechne());
    QCOMPARE(gesagt.count(), 1);
    QCOMPARE(wahl.Tag()->modell, Modell::genau);
    const double aufgang = wahl.Tag()->Wert(Ergebnis::Aufgang);

    wahl.WaehleZeile(orte, 1);
    wahl.SetzeDatum(Datum(2024, 12, 21));
    wahl.SetzeModell(Modell::kompakt);
    QCOMPARE(gesagt.count(), 1);
    QCOMPARE(wahl.OrtDesTages().name, QStringLiteral("Bern"));
    QCOMPARE(wahl.Tag()->datum, Datum(2024, 6, 21));
    QCOMPARE(wahl.Tag()->Wert(Ergebnis::Aufgang), aufgang);

    QVERIFY(wahl.Rechne());
    QCOMPARE(gesagt.count(), 2);
    QCOMPARE(wahl.OrtDesTages().name, QStringLiteral("Quito"));
    QCOMPARE(wahl.Tag()->datum, Datum(2024, 12, 21));
    QCOMPARE(wahl.Tag()->modell, Modell::kompakt);
    QCOMPARE(wahl.Tag()->versatz.minuten, -300);
}

// A region's day is named by the offset of its noon; sunrise moves an hour
// on the clock from the day before the change to the day of it, less the
// minutes or two the season moves it.
void TstTagWahl::uhrumstellung_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<double>("datum");
    QTest::addColumn<Modell>("modell");
    QTest::addColumn<int>("vorher");
    QTest::addColumn<int>("nachher");
    QTest::newRow("Bern, kompakt") << "Europe/Zurich" << 46.95 << 7.45 << Datum(2024, 3, 31) << Modell::kompakt << 60
                                   << 120;
    QTest::newRow("Bern, genau") << "Europe/Zurich" << 46.95 << 7.45 << Datum(2024, 3, 31) << Modell::genau << 60
                                 << 120;
    QTest::newRow("Tromsø, genau") << "Europe/Oslo" << 69.65 << 18.96 << Datum(2023, 3, 26) << Modell::genau << 60
                                   << 120;
    QTest::newRow("Bern im Herbst") << "Europe/Zurich" << 46.95 << 7.45 << Datum(2024, 10, 27) << Modell::genau
                                    << 120 << 60;
}

void TstTagWahl::uhrumstellung()
{
    QFETCH(QString, region);
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(double, datum);
    QFETCH(Modell, modell);
    QFETCH(int, vorher);
    QFETCH(int, nachher);
    TagWahl wahl;
    wahl.WaehleOrt(Wahlort{Ort{Rechenort(breite, laenge), *UhrDerRegion(region)}, region, Ortsquelle::felder});
    wahl.SetzeDatum(datum);
    wahl.SetzeModell(modell);
    QVERIFY(wahl.Rechne());
    const Tagesergebnis tag = *wahl.Tag();
    const std::optional<Tagesergebnis> gestern = wahl.TagAm(datum - 1);
    QVERIFY(gestern);
    QCOMPARE(tag.bestand, Tagesbestand::einmal);
    QCOMPARE(gestern->versatz.minuten, vorher);
    QCOMPARE(tag.versatz.minuten, nachher);
    const double sprung = tag.Wert(Ergebnis::Aufgang) - gestern->Wert(Ergebnis::Aufgang);
    const double erwartet = (nachher - vorher) / 60.0;
    QVERIFY2(std::abs(sprung - erwartet) < 6.0 / 60.0, qPrintable(QString::number(sprung)));
    // Asking for another date computes without touching the day shown.
    QCOMPARE(wahl.Tag()->datum, datum);
}

// Apia's clock jumped from UTC-10 to UTC+14 at the end of 29 December 2011:
// the 30th has a day without times, the days around it have theirs.
void TstTagWahl::tagOhneUhrzeit()
{
    TagWahl wahl;
    QSignalSpy gesagt(&wahl, &TagWahl::TagGeaendert);
    const Standort apia{QStringLiteral("Apia"), QStringLiteral("-13.83"), QStringLiteral("-171.76"),
                        QStringLiteral("13"), QStringLiteral("Pacific/Apia")};
    OrtTabelle orte;
    orte.SetzeOrte({apia});
    QVERIFY(!wahl.WaehleZeile(orte, 0));
    wahl.SetzeDatum(Datum(2011, 12, 30));
    QVERIFY(wahl.Rechne());
    QCOMPARE(gesagt.count(), 1);
    QCOMPARE(wahl.Tag()->bestand, Tagesbestand::keinmal);
    QVERIFY(std::isnan(wahl.Tag()->Wert(Ergebnis::Aufgang)));
    for (const double datum : {Datum(2011, 12, 29), Datum(2011, 12, 31)}) {
        const std::optional<Tagesergebnis> nachbar = wahl.TagAm(datum);
        QVERIFY(nachbar);
        QCOMPARE(nachbar->bestand, Tagesbestand::einmal);
        QVERIFY(!std::isnan(nachbar->Wert(Ergebnis::Aufgang)));
    }
    QCOMPARE(wahl.TagAm(Datum(2011, 12, 29))->versatz.minuten, -600);
    QCOMPARE(wahl.TagAm(Datum(2011, 12, 31))->versatz.minuten, 840);
}

// A date beyond what the model computes gives no day, and says so.
void TstTagWahl::nichtBerechenbar()
{
    TagWahl wahl;
    QSignalSpy gesagt(&wahl, &TagWahl::TagGeaendert);
    wahl.SetzeDatum(Datum(2024, 6, 21));
    QVERIFY(wahl.Rechne());
    wahl.SetzeDatum(1e12);
    QVERIFY(!wahl.Rechne());
    QVERIFY(!wahl.Tag());
    QVERIFY(!wahl.TagAm(1e12));
    QCOMPARE(gesagt.count(), 2);
}

void TstTagWahl::vergiss()
{
    TagWahl wahl;
    QSignalSpy gesagt(&wahl, &TagWahl::TagGeaendert);
    wahl.SetzeDatum(Datum(2024, 6, 21));
    QVERIFY(wahl.Rechne());
    wahl.Vergiss();
    QVERIFY(!wahl.Tag());
    QCOMPARE(gesagt.count(), 2);
    // Said also when there was none, as a window emptying its fields says.
    wahl.Vergiss();
    QCOMPARE(gesagt.count(), 3);
}

QTEST_GUILESS_MAIN(TstTagWahl)
#include "tst_tagwahl.moc"

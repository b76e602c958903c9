// The day view: the table of the day's twenty results in time order and
// why some are missing, the lengths, the present moment only for today on
// the place's clock and moving on with the clock, the readout under the
// mouse and the keys, the charts on a day the clock changes, and saving.
#include "datum.h"
#include "gegenwart.h"
#include "hilfe.h"
#include "meldung.h"
#include "region.h"
#include "tag_diagramm.h"
#include "tag_dlg.h"
#include "tagwahl.h"
#include "volle_festplatte.h"
#include "zahlformat.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include <cmath>

namespace {

const Rechenort kBern(46.95, 7.45);
const Rechenort kNord70(70.0, 20.0);

double Datum(int jahr, int monat, int tag) { return EncodeDate(jahr, monat, tag); }

// A moment: the clock reading h:m on the date, on a clock v minutes ahead of UT.
double Augenblick(double datum, int stunde, int minute, int versatzMinuten, int sekunde = 0)
{
    return datum + (stunde * 60 + minute + sekunde / 60.0 - versatzMinuten) / 1440.0;
}

// "5:34" or "24:25" as minutes; -1 for anything else.
int Minuten(const QString& zeit)
{
    const QStringList teile = zeit.split(QLatin1Char(':'));
    bool ok1 = false, ok2 = false;
    const int minuten = teile.size() == 2 ? teile[0].toInt(&ok1) * 60 + teile[1].toInt(&ok2) : -1;
    return ok1 && ok2 ? minuten : -1;
}

QTableWidget* Tabelle(const Tdlg_tag& dlg, const char* name) { return dlg.findChild<QTableWidget*>(QLatin1String(name)); }

QString Zelle(QTableWidget* t, int zeile, int spalte)
{
    const QTableWidgetItem* z = t->item(zeile, spalte);
    return z ? z->text() : QString();
}

int ZeileMit(QTableWidget* t, const QString& name, int spalte = 1)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (Zelle(t, r, spalte) == name) return r;
    return -1;
}

QList<QAbstractSeries*> Reihen(QChart* d, const QString& name)
{
    QList<QAbstractSeries*> l;
    for (QAbstractSeries* s : d->series())
        if (s->name() == name || s->objectName() == name) l << s;
    return l;
}

QList<QPointF> Punkte(QChart* d, const char* objektname)
{
    const QList<QAbstractSeries*> l = Reihen(d, QLatin1String(objektname));
    return l.isEmpty() ? QList<QPointF>() : static_cast<QXYSeries*>(l.first())->points();
}

// A mouse move over a chart at a clock hour.
void Bewege(QChartView* ansicht, double stunde)
{
    const QPointF imDiagramm = ansicht->chart()->mapToPosition(QPointF(stunde, 0.0));
    QPoint pos = ansicht->mapFromScene(ansicht->chart()->mapToScene(imDiagramm));
    pos.setY(static_cast<int>(ansicht->chart()->plotArea().center().y()));
    QMouseEvent e(QEvent::MouseMove, pos, ansicht->viewport()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(ansicht->viewport(), &e);
}

}  // namespace

Q_DECLARE_METATYPE(Modell)

class TstTagDlg : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void ereignisse_data();
    void ereignisse();
    void fehlende_data();
    void fehlende();
    void mittagshoehe_data();
    void mittagshoehe();
    void laengen();
    void ueberTagesgrenze_data();
    void ueberTagesgrenze();
    void jetztNurHeute_data();
    void jetztNurHeute();
    void jetztGehtWeiter();
    void ablesung();
    void uhrumstellung();
    void speichern();
    void bildMitOrt_data();
    void bildMitOrt();
    void volleFestplatte();
    void tabulator();
    void tabMitTasten_data();
    void tabMitTasten();
    void hilfe();
};

void TstTagDlg::initTestCase() { SetzeBenutzerFormat(FormatSettings{','}); }

// Bern at midsummer: all twenty results, in the order of their moments
// (a length of time after the moment it begins at), each moment with the
// sun's altitude and direction there.
void TstTagDlg::ereignisse_data()
{
    QTest::addColumn<Modell>("modell");
    QTest::addColumn<QString>("aufgang");
    QTest::newRow("kompakt") << Modell::kompakt << "5:34";
    // astronomy-engine's minute (tests/data/sonne_referenz.csv: 5:35 for 2024).
    QTest::newRow("genau") << Modell::genau << "5:35";
}

void TstTagDlg::ereignisse()
{
    QFETCH(Modell, modell);
    QFETCH(QString, aufgang);
    Tdlg_tag dlg;
    dlg.SetzeJetzt([] { return Datum(2000, 1, 1); });
    dlg.Setze(Ort{kBern, Uhr::Fest(120)}, Datum(2024, 6, 21), modell);
    QTableWidget* t = Tabelle(dlg, "tbl_ereignisse");
    QCOMPARE(t->rowCount(), 20);
    QStringList namen;
    int vorher = -1;
    for (int r = 0; r < t->rowCount(); ++r) {
        namen << Zelle(t, r, 1);
        // A length of time shows its span "4:54–5:34"; it sorts by its beginning.
        const int minuten = Minuten(Zelle(t, r, 0).section(QChar(0x2013), 0, 0));
        QVERIFY2(minuten >= vorher, qPrintable(Zelle(t, r, 0) + " " + Zelle(t, r, 1)));
        vorher = minuten;
    }
    QStringList alle;
    for (int i = 0; i < ErgebnisAnzahlErweitert; ++i) alle << QString::fromUtf8(ErgebnisName(ErgebnisNr(i)));
    namen.sort();
    alle.sort();
    QCOMPARE(namen, alle);
    QCOMPARE(Zelle(t, 0, 1), QStringLiteral("Astronomischer Aufgang"));
    QCOMPARE(Zelle(t, 19, 1), QStringLiteral("Astronomischer Untergang"));

    const int auf = ZeileMit(t, QStringLiteral("Sonnenaufgang"));
    QCOMPARE(Zelle(t, auf, 0), aufgang);
    // The sun at sunrise: its centre a little below the horizon, in the north-east.
    const double hoehe = Zelle(t, auf, 2).chopped(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    QVERIFY2(hoehe > -1.1 && hoehe < -0.5, qPrintable(Zelle(t, auf, 2)));
    QVERIFY2(Zelle(t, auf, 3).endsWith(QStringLiteral("° NO")), qPrintable(Zelle(t, auf, 3)));
    const int mittag = ZeileMit(t, QStringLiteral("Mittag"));
    QCOMPARE(Zelle(t, mittag, 2), QStringLiteral("66,5° mit Refraktion"));
    QVERIFY2(Zelle(t, mittag, 3).endsWith(QStringLiteral("° S")), qPrintable(Zelle(t, mittag, 3)));
    // The day length follows sunrise, spanning to sunset.
    const int laenge = ZeileMit(t, QStringLiteral("Tageslänge"));
    QCOMPARE(laenge, auf + 1);
    QVERIFY(Zelle(t, laenge, 0).startsWith(aufgang + QChar(0x2013)));
    // The compact model cuts each time to its minute, and the length too.
    const int spanne = Minuten(Zelle(t, ZeileMit(t, QStringLiteral("Sonnenuntergang")), 0)) - Minuten(aufgang);
    QVERIFY2(std::abs(Minuten(Zelle(t, laenge, 4)) - spanne) <= (modell == Modell::kompakt ? 1 : 0),
             qPrintable(Zelle(t, laenge, 4)));
    auto* fehlend = dlg.findChild<QLabel*>(QStringLiteral("lbl_fehlend"));
    QCOMPARE(fehlend->text(), QStringLiteral("Alle 20 Ereignisse des Tages finden statt."));

    // The chart marks on the curve every moment but noon and the end of
    // astronomical twilight, which falls after midnight (24:2x), and labels noon.
    QCOMPARE(static_cast<QXYSeries*>(Reihen(dlg.HoehenDiagramm(), QStringLiteral("Ereignisse")).first())->count(), 15);
    auto* mittagspunkt = qobject_cast<QScatterSeries*>(Reihen(dlg.HoehenDiagramm(), QStringLiteral("mittag")).first());
    QVERIFY(mittagspunkt->pointLabelsVisible());
    QCOMPARE(mittagspunkt->pointLabelsFormat(),
             QStringLiteral("Mittag %1 · 66,5° mit Refraktion").arg(Zelle(t, mittag, 0)));
}

// Noon's altitude is the one the eye sees, with refraction, in the table and
// in the chart's label, as tivar-cli and the status bar give it; near the
// horizon that is well above the geometric one.
void TstTagDlg::mittagshoehe_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<QDate>("datum");
    QTest::newRow("Bern, Mittsommer") << 46.95 << QDate(2024, 6, 21);
    QTest::newRow("70° N, Sonne unter dem Horizont") << 70.0 << QDate(2024, 12, 21);
    QTest::newRow("66° N, Sonne knapp über dem Horizont") << 66.0 << QDate(2024, 12, 21);
}

void TstTagDlg::mittagshoehe()
{
    QFETCH(double, breite);
    QFETCH(QDate, datum);
    const Rechenort lage(breite, 20.0);
    Tdlg_tag dlg;
    dlg.Setze(Ort{lage, Uhr::Fest(60)}, Datum(datum.year(), datum.month(), datum.day()), Modell::genau);
    QTableWidget* t = Tabelle(dlg, "tbl_ereignisse");
    const int mittag = ZeileMit(t, QStringLiteral("Mittag"));
    const QString zeit = Zelle(t, mittag, 0);
    const Sonnenstand s =
        SonnenstandAm(lage, Augenblick(Datum(datum.year(), datum.month(), datum.day()), Minuten(zeit) / 60,
                                       Minuten(zeit) % 60, 60));
    const QString hoehe = GradText(s.hoehe) + QStringLiteral(" mit Refraktion");
    QCOMPARE(Zelle(t, mittag, 2), hoehe);
    QVERIFY(!t->item(mittag, 2)->toolTip().isEmpty());
    auto* punkt = qobject_cast<QScatterSeries*>(Reihen(dlg.HoehenDiagramm(), QStringLiteral("mittag")).first());
    QCOMPARE(punkt->pointLabelsFormat(), QStringLiteral("Mittag %1 · %2").arg(zeit, hoehe));
    if (breite > 60.0) QVERIFY2(s.hoehe - s.hoeheGeometrisch > 0.2, qPrintable(hoehe));
}

// Far north, the results the sun does not reach that day are listed last,
// with the reason, and the view says which are missing and why.
void TstTagDlg::fehlende_data()
{
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<int>("vorhanden");
    QTest::addColumn<QStringList>("gruende");  // headings of the reasons, in the order of the results
    QTest::newRow("Juni") << QDate(2024, 6, 21) << 3
                          << QStringList{"Polartag", "Helle Nacht", "Keine astronomische Nacht", "Keine nautische Nacht",
                                         "Keine blaue Stunde", "Blaue Nacht"};
    QTest::newRow("Dezember") << QDate(2024, 12, 21) << 13 << QStringList{"Polarnacht", "Tiefe Sonne"};
}

void TstTagDlg::fehlende()
{
    QFETCH(QDate, datum);
    QFETCH(int, vorhanden);
    QFETCH(QStringList, gruende);
    Tdlg_tag dlg;
    dlg.Setze(Ort{kNord70, Uhr::Fest(60)}, Datum(datum.year(), datum.month(), datum.day()), Modell::genau);
    QTableWidget* t = Tabelle(dlg, "tbl_ereignisse");
    QCOMPARE(t->rowCount(), 20);
    for (int r = 0; r < 20; ++r) {
        const bool fehlt = Zelle(t, r, 0) == QStringLiteral("--:--");
        QCOMPARE(fehlt, r >= vorhanden);
        QCOMPARE(t->item(r, 0)->toolTip().isEmpty(), !fehlt);
    }
    const QString text = dlg.findChild<QLabel*>(QStringLiteral("lbl_fehlend"))->text();
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    QCOMPARE(zeilen.first(), QStringLiteral("Es fehlen %1 von 20 Ereignissen:").arg(20 - vorhanden));
    QCOMPARE(zeilen.size(), gruende.size() + 1);
    for (int i = 0; i < gruende.size(); ++i) QVERIFY2(zeilen[i + 1].startsWith(gruende[i] + ": "), qPrintable(zeilen[i + 1]));
    // Each missing result is named under its reason.
    for (int r = vorhanden; r < 20; ++r)
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("[(,] ?%1[,)]").arg(QRegularExpression::escape(Zelle(t, r, 1))))),
                 qPrintable(Zelle(t, r, 1)));
    QVERIFY2(zeilen[1].endsWith(QStringLiteral("(Sonnenaufgang, Sonnenuntergang, Tageslänge, Morgen, Abend)")),
             qPrintable(zeilen[1]));
}

// The lengths of the golden and blue hours and the twilights run from one
// of the day's times to another; one the day lacks has none, and says why.
void TstTagDlg::laengen()
{
    Tdlg_tag dlg;
    dlg.Setze(Ort{kBern, Uhr::Fest(120)}, Datum(2024, 6, 21), Modell::genau);
    QTableWidget* t = Tabelle(dlg, "tbl_laengen");
    QCOMPARE(t->rowCount(), 10);
    for (int r = 0; r < t->rowCount(); ++r)
        QCOMPARE(Minuten(Zelle(t, r, 3)), Minuten(Zelle(t, r, 2)) - Minuten(Zelle(t, r, 1)));
    QTableWidget* e = Tabelle(dlg, "tbl_ereignisse");
    const int gold = ZeileMit(t, QStringLiteral("Goldene Stunde morgens"), 0);
    QCOMPARE(Zelle(t, gold, 1), Zelle(e, ZeileMit(e, QStringLiteral("Goldene Stunde morgens von")), 0));
    QCOMPARE(Zelle(t, gold, 2), Zelle(e, ZeileMit(e, QStringLiteral("Goldene Stunde morgens bis")), 0));
    const int nautisch = ZeileMit(t, QStringLiteral("Nautische Dämmerung morgens"), 0);
    QCOMPARE(Zelle(t, nautisch, 2), Zelle(e, ZeileMit(e, QStringLiteral("Dämmerungsbeginn")), 0));

    dlg.Setze(Ort{kNord70, Uhr::Fest(60)}, Datum(2024, 12, 21), Modell::genau);
    const int blau = ZeileMit(t, QStringLiteral("Blaue Stunde morgens"), 0);
    QCOMPARE(Zelle(t, blau, 3), QStringLiteral("1:49"));
    // No golden hour at all where the sun never gets up to -4°.
    dlg.Setze(Ort{Rechenort(73.0, 20.0), Uhr::Fest(60)}, Datum(2024, 12, 21), Modell::genau);
    QCOMPARE(Zelle(t, gold, 3), QStringLiteral("--:--"));
    QVERIFY2(t->item(gold, 3)->toolTip().startsWith(QStringLiteral("Keine goldene Stunde:")),
             qPrintable(t->item(gold, 3)->toolTip()));
}

// A golden or blue hour in which the sun turns has its length: over noon
// where the sun does not climb out of it (from the morning's crossing of its
// lower altitude to the evening's), over midnight where it does not sink out
// of it (to or from the neighbouring day's crossing of its upper altitude).
// The ends are the times of the day's, or its neighbour's, event table.
void TstTagDlg::ueberTagesgrenze_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QString>("zeitraum");
    QTest::addColumn<QString>("von");  // the event of its beginning ...
    QTest::addColumn<int>("vonTag");   // ... on the day before (-1), the day, the day after (1)
    QTest::addColumn<QString>("bis");
    QTest::addColumn<int>("bisTag");
    QTest::addColumn<QString>("tipp");
    const QDate dezember(2024, 12, 21), juni(2024, 6, 21);
    QTest::newRow("goldene Stunde über Mittag, morgens")
        << 70.0 << dezember << "Goldene Stunde morgens" << "Goldene Stunde morgens von" << 0
        << "Goldene Stunde abends bis" << 0 << "Reicht über Mittag. Tiefe Sonne:";
    QTest::newRow("goldene Stunde über Mittag, abends")
        << 70.0 << dezember << "Goldene Stunde abends" << "Goldene Stunde morgens von" << 0
        << "Goldene Stunde abends bis" << 0 << "Reicht über Mittag. Tiefe Sonne:";
    QTest::newRow("blaue Stunde über Mittag") << 73.0 << dezember << "Blaue Stunde abends" << "Blaue Stunde morgens von"
                                              << 0 << "Blaue Stunde abends bis" << 0 << "Reicht über Mittag.";
    QTest::newRow("goldene Stunde über Mitternacht, morgens")
        << 70.0 << juni << "Goldene Stunde morgens" << "Goldene Stunde abends von" << -1
        << "Goldene Stunde morgens bis" << 0 << "Reicht über Mitternacht. Keine blaue Stunde:";
    QTest::newRow("goldene Stunde über Mitternacht, abends")
        << 70.0 << juni << "Goldene Stunde abends" << "Goldene Stunde abends von" << 0 << "Goldene Stunde morgens bis"
        << 1 << "Reicht über Mitternacht. Keine blaue Stunde:";
}

void TstTagDlg::ueberTagesgrenze()
{
    QFETCH(double, breite);
    QFETCH(QDate, datum);
    QFETCH(QString, zeitraum);
    QFETCH(QString, von);
    QFETCH(int, vonTag);
    QFETCH(QString, bis);
    QFETCH(int, bisTag);
    QFETCH(QString, tipp);
    const Ort ort{Rechenort(breite, 20.0), Uhr::Fest(60)};
    const double tag = Datum(datum.year(), datum.month(), datum.day());
    Tdlg_tag dlg;
    QTableWidget* e = Tabelle(dlg, "tbl_ereignisse");
    const auto zeitAm = [&](int versatzTage, const QString& ereignis) {
        dlg.Setze(ort, tag + versatzTage, Modell::genau);
        return Zelle(e, ZeileMit(e, ereignis), 0);
    };
    const QString anfang = zeitAm(vonTag, von), ende = zeitAm(bisTag, bis);
    QVERIFY(Minuten(anfang) >= 0 && Minuten(ende) >= 0);
    dlg.Setze(ort, tag, Modell::genau);
    QTableWidget* t = Tabelle(dlg, "tbl_laengen");
    const int r = ZeileMit(t, zeitraum, 0);
    QCOMPARE(Zelle(t, r, 1), vonTag < 0 ? anfang + QStringLiteral(" (Vortag)") : anfang);
    const int endeMinuten = Minuten(ende) + bisTag * 1440;
    QCOMPARE(Minuten(Zelle(t, r, 2)), endeMinuten);
    QCOMPARE(Minuten(Zelle(t, r, 3)), endeMinuten - (Minuten(anfang) + vonTag * 1440));
    QVERIFY2(t->item(r, 0)->toolTip().startsWith(tipp), qPrintable(t->item(r, 0)->toolTip()));
    QVERIFY(t->item(r, 3)->toolTip().isEmpty());
}

// The present moment shows only on today's date of the place's clock,
// which a moment late in the evening in UT may already have left.
void TstTagDlg::jetztNurHeute_data()
{
    QTest::addColumn<QString>("region");  // empty: zone +2
    QTest::addColumn<double>("jetzt");
    QTest::addColumn<QString>("uhrzeit");  // of the marker; empty: none

    const double juni = Datum(2024, 6, 21);
    QTest::newRow("heute") << QString() << Augenblick(juni, 17, 48, 120) << "17:48";
    QTest::newRow("gestern") << QString() << Augenblick(juni - 1.0, 17, 48, 120) << QString();
    QTest::newRow("morgen") << QString() << Augenblick(juni + 1.0, 0, 5, 120) << QString();
    QTest::newRow("Region, heute") << "Europe/Zurich" << Augenblick(juni, 23, 59, 120) << "23:59";
    QTest::newRow("Region, in UT noch heute") << "Europe/Zurich" << Augenblick(juni, 0, 30, -1320) << QString();
    QTest::newRow("Region, anderer Ort") << "Asia/Tokyo" << Augenblick(juni, 18, 0, 120) << QString();
}

void TstTagDlg::jetztNurHeute()
{
    QFETCH(QString, region);
    QFETCH(double, jetzt);
    QFETCH(QString, uhrzeit);
    const Uhr uhr = region.isEmpty() ? Uhr::Fest(120) : *UhrDerRegion(region);
    Tdlg_tag dlg;
    dlg.SetzeJetzt([jetzt] { return jetzt; });
    dlg.Setze(Ort{kBern, uhr}, Datum(2024, 6, 21), Modell::genau);
    dlg.show();
    const bool heute = !uhrzeit.isEmpty();
    QCOMPARE(dlg.ZeigtHeute(), heute);
    auto* lbl = dlg.findChild<QLabel*>(QStringLiteral("lbl_jetzt"));
    QCOMPARE(lbl->isVisible(), heute);
    for (QChart* d : {dlg.HoehenDiagramm(), dlg.AzimutDiagramm()}) {
        const QList<QPointF> linie = Punkte(d, kJetztLinie);
        QCOMPARE(linie.size(), heute ? 2 : 0);
        if (heute) QVERIFY(std::fabs(linie[0].x() - Minuten(uhrzeit) / 60.0) < 1e-6);
    }
    QCOMPARE(Punkte(dlg.HoehenDiagramm(), kJetztPunkt).size(), heute ? 1 : 0);
    QCOMPARE(Reihen(dlg.HoehenDiagramm(), QStringLiteral("Jetzt")).size(), heute ? 1 : 0);
    if (!heute) return;
    const Sonnenstand s = SonnenstandAm(kBern, jetzt);
    QVERIFY2(lbl->text().startsWith(QStringLiteral("Jetzt %1: %2 · ").arg(uhrzeit, Tdlg_tag::SonnenText(s))),
             qPrintable(lbl->text()));
}

// Each minute the present moves on, with the time to the next event; at
// midnight the view of today goes on to the new day.
void TstTagDlg::jetztGehtWeiter()
{
    const double juni = Datum(2024, 6, 21);
    double jetzt = Augenblick(juni, 20, 0, 120);
    Tdlg_tag dlg;
    dlg.SetzeJetzt([&jetzt] { return jetzt; });
    dlg.Setze(Ort{kBern, Uhr::Fest(120)}, juni, Modell::genau);
    auto* lbl = dlg.findChild<QLabel*>(QStringLiteral("lbl_jetzt"));
    auto* gegenwart = dlg.findChild<Gegenwart*>(QStringLiteral("gegenwart"));
    QVERIFY(gegenwart);
    // A label that ends in "von" is read with its time.
    QVERIFY2(lbl->text().endsWith(QStringLiteral(" · Goldene Stunde abends von 20:41, in 41 min")),
             qPrintable(lbl->text()));

    jetzt = Augenblick(juni, 21, 0, 120);
    gegenwart->Weiter();
    // Sunset at 21:29, astronomical twilight ending 24:25 (the precise model).
    QVERIFY2(lbl->text().endsWith(QStringLiteral(" · Sonnenuntergang in 29 min")), qPrintable(lbl->text()));

    jetzt = Augenblick(juni, 21, 1, 120, 30);
    gegenwart->Weiter();
    QVERIFY2(lbl->text().startsWith(QStringLiteral("Jetzt 21:01: ")), qPrintable(lbl->text()));
    QVERIFY2(lbl->text().endsWith(QStringLiteral(" · Sonnenuntergang in 28 min")), qPrintable(lbl->text()));
    QVERIFY(std::fabs(Punkte(dlg.HoehenDiagramm(), kJetztLinie)[0].x() - (21.0 + 1.5 / 60.0)) < 1e-6);

    jetzt = Augenblick(juni, 22, 30, 120);
    gegenwart->Weiter();
    QVERIFY2(lbl->text().endsWith(QStringLiteral(" · Nautisches Dämmerungsende in 33 min")), qPrintable(lbl->text()));
    jetzt = Augenblick(juni, 23, 50, 120);
    gegenwart->Weiter();
    QVERIFY2(lbl->text().endsWith(QStringLiteral(" · Astronomischer Untergang in 35 min")), qPrintable(lbl->text()));

    // Midnight: the new day, whose first moments still end the night before's twilight.
    jetzt = Augenblick(juni + 1.0, 0, 0, 120, 30);
    gegenwart->Weiter();
    QCOMPARE(dlg.Datum(), juni + 1.0);
    QVERIFY(dlg.ZeigtHeute());
    QVERIFY(dlg.HoehenDiagramm()->title().replace("<br>", " · ").startsWith(QStringLiteral("Sonnenstand am 22.06.2024 ")));
    QVERIFY2(lbl->text().startsWith(QStringLiteral("Jetzt 0:00: ")), qPrintable(lbl->text()));
    QVERIFY2(lbl->text().endsWith(QStringLiteral(" · Astronomischer Untergang in 25 min")), qPrintable(lbl->text()));

    // A day that is not today stays as it is when the clock goes on.
    dlg.Setze(Ort{kBern, Uhr::Fest(120)}, juni, Modell::genau);
    QVERIFY(!dlg.ZeigtHeute());
    jetzt = Augenblick(juni + 2.0, 0, 0, 120, 30);
    gegenwart->Weiter();
    QCOMPARE(dlg.Datum(), juni);
    QVERIFY(lbl->text().isEmpty());
}

// The moment under the mouse, or moved to by the arrow keys: its time, the
// sun's altitude and azimuth, and the shadow of a 1 m stick, which points
// away from the sun and is as long as the cotangent of the altitude.
void TstTagDlg::ablesung()
{
    Tdlg_tag dlg;
    dlg.SetzeJetzt([] { return Datum(2000, 1, 1); });
    dlg.Setze(Ort{kBern, Uhr::Fest(120)}, Datum(2024, 6, 21), Modell::genau);
    dlg.resize(1200, 760);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QSignalSpy spy(&dlg, &Tdlg_tag::Statustext);
    auto* hoehe = dlg.findChild<QChartView*>(QStringLiteral("chv_hoehe"));
    auto* lbl = dlg.findChild<QLabel*>(QStringLiteral("lbl_stand"));

    Bewege(hoehe, 17.0);
    QCOMPARE(spy.size(), 1);
    const QString text = spy.last().first().toString();
    QCOMPARE(lbl->text(), text);
    // The minute under the mouse, as near 17:00 as a pixel allows.
    const int minute = Minuten(text.section(QLatin1Char(' '), 0, 0));
    QVERIFY2(std::abs(minute - 17 * 60) <= 2, qPrintable(text));
    const Sonnenstand s = SonnenstandAm(kBern, Augenblick(Datum(2024, 6, 21), 0, minute, 120));
    QVERIFY2(text.startsWith(QStringLiteral("%1 · Höhe %2 (ohne Refraktion %3) · Azimut %4 %5 · Schatten eines "
                                            "1-m-Stabs ")
                                 .arg(text.section(QLatin1Char(' '), 0, 0), GradText(s.hoehe), GradText(s.hoeheGeometrisch),
                                      GradText(s.azimut), QLatin1String(Himmelsrichtung(s.azimut)))),
             qPrintable(text));
    // Near 40° up in the west: a shadow of about 1.2 m towards the east.
    const QString schatten = text.section(QStringLiteral("1-m-Stabs "), 1);
    QVERIFY2(schatten.startsWith(QStringLiteral("1,")) && schatten.contains(QStringLiteral(" m nach O")), qPrintable(schatten));
    QCOMPARE(Punkte(dlg.AzimutDiagramm(), kZeiger).size(), 2);

    // At night there is no shadow; leaving the chart reads out noon.
    Bewege(dlg.findChild<QChartView*>(QStringLiteral("chv_azimut")), 1.0);
    QVERIFY2(std::abs(Minuten(lbl->text().section(QLatin1Char(' '), 0, 0)) - 60) <= 2, qPrintable(lbl->text()));
    QVERIFY2(lbl->text().endsWith(QStringLiteral(" · kein Schatten: die Sonne steht unter dem Horizont")), qPrintable(lbl->text()));
    QEvent verlassen(QEvent::Leave);
    QApplication::sendEvent(hoehe->viewport(), &verlassen);
    QVERIFY2(lbl->text().startsWith(QStringLiteral("13:32 · ")), qPrintable(lbl->text()));
    QVERIFY(spy.last().first().toString().isEmpty());
    QVERIFY(Punkte(dlg.HoehenDiagramm(), kZeiger).isEmpty());

    // By keyboard: from noon ten minutes a step, a minute with Shift, an hour a page.
    hoehe->setFocus();
    QTest::keyClick(hoehe, Qt::Key_Right);
    QVERIFY2(lbl->text().startsWith(QStringLiteral("13:42 · ")), qPrintable(lbl->text()));
    QTest::keyClick(hoehe, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(hoehe, Qt::Key_PageUp);
    QVERIFY2(lbl->text().startsWith(QStringLiteral("12:41 · ")), qPrintable(lbl->text()));
    QTest::keyClick(hoehe, Qt::Key_End);
    QVERIFY2(lbl->text().startsWith(QStringLiteral("24:00 · ")), qPrintable(lbl->text()));
    QVERIFY(std::fabs(Punkte(dlg.HoehenDiagramm(), kZeiger).value(0).x() - 24.0) < 1e-9);
}

// On the night summer time begins the chart's hours are the clock's: the
// curve breaks where the clock jumps from 2:00 to 3:00, and the bands run
// on over the hour it skipped; the table reads each time on its clock.
void TstTagDlg::uhrumstellung()
{
    const std::optional<Uhr> zuerich = UhrDerRegion(QStringLiteral("Europe/Zurich"));
    QVERIFY(zuerich);
    Tdlg_tag dlg;
    dlg.Setze(Ort{kBern, *zuerich}, Datum(2024, 3, 31), Modell::genau);
    QCOMPARE(dlg.Kurve().size(), size_t(1381));
    const QList<QAbstractSeries*> kurve = Reihen(dlg.HoehenDiagramm(), QStringLiteral("Sonnenhöhe"));
    QCOMPARE(kurve.size(), 2);
    for (QAbstractSeries* s : kurve)
        for (const QPointF& p : static_cast<QXYSeries*>(s)->points()) QVERIFY(!(p.x() > 2.0 && p.x() < 3.0));
    QVERIFY(std::fabs(static_cast<QXYSeries*>(kurve[0])->points().last().x() - (2.0 - 1.0 / 60.0)) < 1e-6);
    auto* nacht = qobject_cast<QAreaSeries*>(Reihen(dlg.HoehenDiagramm(), QStringLiteral("Astronomische Dämmerung")).first());
    QVERIFY(nacht);
    // The title is broken into lines where the chart is narrow.
    QVERIFY(dlg.HoehenDiagramm()->title().replace("<br>", " · ").contains(QStringLiteral("Europe/Zurich · Sommerzeit · UTC+2")));
    // The azimuth breaks there too, and once more where the sun passes north.
    QCOMPARE(Reihen(dlg.AzimutDiagramm(), QStringLiteral("Azimut")).size(), 3);
}

// A picture of the charts, and the CSV of the day at the chosen step: the
// rows tivar-cli writes for --position 0:00 --schritt N.
void TstTagDlg::speichern()
{
    Meldungen::Recorder recorder;
    QTemporaryDir ordner;
    Tdlg_tag dlg;
    dlg.Setze(Ort{kBern, Uhr::Fest(120)}, Datum(2024, 6, 21), Modell::genau);
    dlg.resize(1000, 700);
    dlg.show();
    QStringList gefragt;
    QString antwort;
    dlg.SetzeDateiWahl([&](QWidget*, const QString& titel, const QString& vorschlag, const QString&) {
        gefragt << titel + " " + QFileInfo(vorschlag).fileName();
        return antwort;
    });
    antwort = ordner.filePath(QStringLiteral("tag.png"));
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btn_bild")), Qt::LeftButton);
    QImage bild(antwort);
    QVERIFY(bild.width() > 300 && bild.height() > 300);

    dlg.findChild<QSpinBox*>(QStringLiteral("spn_schritt"))->setValue(60);
    antwort = ordner.filePath(QStringLiteral("tag.csv"));
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btn_csv")), Qt::LeftButton);
    QCOMPARE(gefragt, QStringList({"Als Bild speichern tagesverlauf_2024-06-21.png",
                                   "Als CSV speichern tagesverlauf_2024-06-21.csv"}));
    QFile datei(antwort);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QList<QByteArray> zeilen = datei.readAll().split('\n');
    QCOMPARE(zeilen.size(), 27);  // header, 0:00 to 24:00, nothing after the last line end
    QCOMPARE(zeilen[0], QByteArray("datum,zeit,hoehe,hoehe_geometrisch,azimut,richtung"));
    const QList<QByteArray> zwoelf = zeilen[13].split(',');
    QCOMPARE(zwoelf[0], QByteArray("2024-06-21"));
    QCOMPARE(zwoelf[1], QByteArray("12:00"));
    const Sonnenstand s = SonnenstandAm(kBern, Augenblick(Datum(2024, 6, 21), 12, 0, 120));
    QVERIFY(std::fabs(zwoelf[2].toDouble() - s.hoehe) < 0.001);
    QVERIFY(std::fabs(zwoelf[3].toDouble() - s.hoeheGeometrisch) < 0.001);
    QVERIFY(std::fabs(zwoelf[4].toDouble() - s.azimut) < 0.001);
    QCOMPARE(zeilen[25].left(16), QByteArray("2024-06-21,24:00"));
    QVERIFY(recorder.meldungen.isEmpty());

    QVERIFY(!dlg.SpeichereCsv(ordner.filePath(QStringLiteral("fehlt/tag.csv"))));
    QCOMPARE(recorder.meldungen.size(), 1);
    QVERIFY(recorder.meldungen[0].text.endsWith(QStringLiteral(". Daten konnten nicht geschrieben werden.")));
}

// The picture of a named place is named after it and tells on its own
// where and when: the heading above the charts, whole, and the events table
// below them, so it is taller than the charts alone; a long name is not
// cut and does not widen it.
void TstTagDlg::bildMitOrt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("datei");
    QTest::newRow("Bern") << "Bern" << "tagesverlauf_Bern_2026-12-14.png";
    QTest::newRow("Umlaut, Schraegstrich und Blanks")
        << " Zürich/Nord: \"Süd\" " << "tagesverlauf_Zürich_Nord_Süd_2026-12-14.png";
    const QString lang = QStringLiteral("Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch");
    QTest::newRow("langer Name") << lang << "tagesverlauf_" + lang + "_2026-12-14.png";
    QTest::newRow("nur Punkte") << ".." << "tagesverlauf_2026-12-14.png";
}

void TstTagDlg::bildMitOrt()
{
    QFETCH(QString, name);
    QFETCH(QString, datei);
    Meldungen::Recorder recorder;
    QTemporaryDir ordner;
    TagWahl wahl;
    wahl.WaehleOrt(Wahlort{Ort{kBern, *UhrDerRegion(QStringLiteral("Europe/Zurich"))}, name, Ortsquelle::liste});
    wahl.SetzeDatum(Datum(2026, 12, 14));
    Tdlg_tag dlg;
    dlg.Setze(wahl);
    dlg.resize(1000, 700);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QString vorschlag;
    dlg.SetzeDateiWahl([&](QWidget*, const QString&, const QString& v, const QString&) {
        vorschlag = v;
        return ordner.filePath(QStringLiteral("tag.png"));
    });
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btn_bild")), Qt::LeftButton);
    QCOMPARE(QFileInfo(vorschlag).fileName(), datei);
    QCOMPARE(QFileInfo(vorschlag).dir(), QDir::home());

    const QImage bild(ordner.filePath(QStringLiteral("tag.png")));
    QVERIFY(!bild.isNull());
    const QImage diagramme = dlg.findChild<QChartView*>(QStringLiteral("chv_hoehe"))->parentWidget()->grab().toImage();
    const QTableWidget* tabelle = Tabelle(dlg, "tbl_ereignisse");
    const int zeile = QFontMetrics(dlg.font()).height();
    QCOMPARE(bild.width(), std::max(diagramme.width(), bild.width()));
    QVERIFY2(bild.height() > diagramme.height() + (tabelle->rowCount() + 3) * zeile,
             qPrintable(QStringLiteral("%1 / %2").arg(bild.height()).arg(diagramme.height())));
    // The charts are in it whole, with text above them.
    int oben = -1;
    const int x = (bild.width() - diagramme.width()) / 2;
    for (int y = 0; y + diagramme.height() <= bild.height() && oben < 0; ++y)
        if (bild.copy(x, y, diagramme.width(), diagramme.height()).convertToFormat(diagramme.format()) == diagramme) oben = y;
    QVERIFY(oben > 2 * zeile);
    // The head is no wider than the table needs: a long name is set smaller.
    QVERIFY2(bild.width() < 2 * diagramme.width(), qPrintable(QString::number(bild.width())));
    // The chart's title names the place on a line of its own, in a font in
    // which the line fits the chart.
    const QString titel = dlg.HoehenDiagramm()->title();
    const QString ort = name.trimmed();
    if (ort != QLatin1String("..")) {
        QVERIFY2(titel.startsWith(ort.toHtmlEscaped() + "<br>Sonnenstand am 14.12.2026"), qPrintable(titel));
        const QFontMetrics schrift(dlg.HoehenDiagramm()->titleFont());
        for (const QString& zeile : titel.split("<br>"))
            QVERIFY2(schrift.horizontalAdvance(zeile) < dlg.findChild<QChartView*>(QStringLiteral("chv_hoehe"))->width(),
                     qPrintable(zeile));
    }
    QVERIFY(recorder.meldungen.isEmpty());
}

// The day's CSV at a step of four minutes (more than 4 KB) over an old file on
// a disk with 4 KB free: the old file stays, and the message names the reason.
void TstTagDlg::volleFestplatte()
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("tag.csv"));
    const QByteArray alt("datum,zeit\n");
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(alt) == alt.size());
    f.close();
    Meldungen::Recorder recorder;
    Tdlg_tag dlg;
    dlg.Setze(Ort{kBern, Uhr::Fest(120)}, Datum(2024, 6, 21), Modell::genau);
    dlg.findChild<QSpinBox*>(QStringLiteral("spn_schritt"))->setValue(4);
    {
        VolleFestplatte platte(4096);
        QVERIFY(!dlg.SpeichereCsv(pfad));
        QCOMPARE(platte.geschrieben, 4096LL);
    }
    QCOMPARE(recorder.texte(), QStringList{QStringLiteral("Die Datei '%1' kann nicht geschrieben werden: Auf dem "
                                                          "Datenträger ist kein Platz mehr. Daten konnten nicht "
                                                          "geschrieben werden.")
                                               .arg(pfad)});
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), alt);
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tag.csv")});
}

// The keyboard goes from the charts through the tables to the row of
// buttons in the order they show, the step field beside the CSV button.
void TstTagDlg::tabulator()
{
    Tdlg_tag dlg;
    QStringList folge;
    QWidget* erster = dlg.findChild<QWidget*>(QStringLiteral("chv_hoehe"));
    QWidget* w = erster;
    do {
        const bool eigenes = QRegularExpression(QStringLiteral("^(chv|tbl|btn|spn)_")).match(w->objectName()).hasMatch();
        if (eigenes && w->focusPolicy() & Qt::TabFocus && !folge.contains(w->objectName()))
            folge << w->objectName();
        w = w->nextInFocusChain();
    } while (w != erster);
    QCOMPARE(folge, QStringList({"chv_hoehe", "chv_azimut", "tbl_ereignisse", "tbl_laengen", "btn_bild", "btn_csv",
                                 "spn_schritt", "btn_hilfe", "btn_schliessen"}));
}

void TstTagDlg::tabMitTasten_data()
{
    QTest::addColumn<bool>("dunkel");
    QTest::newRow("hell") << false;
    QTest::newRow("dunkel") << true;
}

// Tab walks the day view as a user does: each chart, each table as one
// stop (the arrow keys move within it), the row of buttons and round to the
// first chart, Shift+Tab the same way back. A chart with the focus shows a
// frame in the palette's highlight colour, light or dark, which goes when
// the focus leaves it.
void TstTagDlg::tabMitTasten()
{
    QFETCH(bool, dunkel);
    Tdlg_tag dlg;
    if (dunkel) {
        QPalette p = dlg.palette();
        p.setColor(QPalette::Window, QColor(49, 54, 59));
        p.setColor(QPalette::WindowText, QColor(252, 252, 252));
        p.setColor(QPalette::Base, QColor(35, 38, 41));
        p.setColor(QPalette::Highlight, QColor(61, 174, 233));
        dlg.setPalette(p);
    }
    dlg.SetzeJetzt([] { return Datum(2000, 1, 1); });
    dlg.Setze(Ort{kBern, Uhr::Fest(120)}, Datum(2024, 6, 21), Modell::genau);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));

    const QRegularExpression eigenes(QStringLiteral("^(chv|tbl|btn|spn)_"));
    const auto fokus = [&] {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (eigenes.match(w->objectName()).hasMatch()) return w->objectName();
        return QString();
    };
    const QStringList folge = {"chv_hoehe", "chv_azimut",  "tbl_ereignisse", "tbl_laengen",    "btn_bild",
                               "btn_csv",   "spn_schritt", "btn_hilfe",      "btn_schliessen", "chv_hoehe"};
    auto* hoehe = dlg.findChild<QChartView*>(QStringLiteral("chv_hoehe"));
    hoehe->setFocus(Qt::TabFocusReason);
    for (int i = 1; i < folge.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(fokus(), folge[i]);
    }
    for (int i = folge.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(fokus(), folge[i]);
    }

    // The frame is on all four edges of the chart with the focus, and on no other.
    const QColor hervor = hoehe->palette().color(QPalette::Highlight);
    const auto gerahmt = [&](QChartView* v) {
        const QImage bild = v->grab().toImage();
        const int b = bild.width(), h = bild.height();
        for (const QPoint& punkt : {QPoint(0, h / 2), QPoint(b - 1, h / 2), QPoint(b / 2, 0), QPoint(b / 2, h - 1)})
            if (bild.pixelColor(punkt) != hervor) return false;
        return true;
    };
    auto* azimut = dlg.findChild<QChartView*>(QStringLiteral("chv_azimut"));
    QVERIFY(hoehe->hasFocus());
    QVERIFY(gerahmt(hoehe));
    QVERIFY(!gerahmt(azimut));
    QTest::keyClick(hoehe, Qt::Key_Tab);
    QVERIFY(azimut->hasFocus());
    QVERIFY(!gerahmt(hoehe));
    QVERIFY(gerahmt(azimut));

    // Within the table of events the arrow keys go from row to row.
    QTableWidget* ereignisse = Tabelle(dlg, "tbl_ereignisse");
    QTest::keyClick(azimut, Qt::Key_Tab);
    QVERIFY(ereignisse->hasFocus());
    ereignisse->setCurrentCell(0, 0);
    QTest::keyClick(ereignisse, Qt::Key_Down);
    QCOMPARE(ereignisse->currentRow(), 1);
    QVERIFY(!gerahmt(azimut));
}

void TstTagDlg::hilfe()
{
    Tdlg_tag dlg;
    QList<int> angefordert;
    SetzeHilfeHandler([&](int thema) { angefordert << thema; });
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btn_hilfe")), Qt::LeftButton);
    QCOMPARE(GefundenerHilfeKontext(&dlg), HilfeThema::kTagesverlauf);
    SetzeHilfeHandler(nullptr);
    QCOMPARE(angefordert, QList<int>{HilfeThema::kTagesverlauf});
}

QTEST_MAIN(TstTagDlg)
#include "tst_tag_dlg.moc"

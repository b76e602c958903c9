#include "hilfe.h"
#include "bericht.h"
#include "datum.h"
#include "hinweis.h"
#include "jahr_baender.h"
#include "jahr_dlg.h"
#include "meldung.h"
#include "rechne_tivar.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>

#include <cmath>

namespace {

struct Testort {
    double breite;
    double laenge;
    int zone;
};

const Testort kBern{46.95, 7.45, 1};
const Testort kNord70{70.0, 20.0, 1};

int TagImJahr(int jahr, int monat, int tag) { return static_cast<int>(EncodeDate(jahr, monat, tag) - EncodeDate(jahr, 1, 1)); }

QList<QPointF> Punkte(QAbstractSeries* s)
{
    if (auto* a = qobject_cast<QAreaSeries*>(s)) {
        QList<QPointF> p = a->upperSeries()->points();
        if (a->lowerSeries()) p += a->lowerSeries()->points();
        return p;
    }
    return static_cast<QXYSeries*>(s)->points();
}

QAreaSeries* BandNamens(QChart* d, const QString& name)
{
    for (QAbstractSeries* s : d->series())
        if (s->name() == name) return qobject_cast<QAreaSeries*>(s);
    return nullptr;
}

QList<QLineSeries*> Linien(QChart* d, const QString& name)
{
    QList<QLineSeries*> l;
    for (QAbstractSeries* s : d->series())
        if (s->name() == name) l << qobject_cast<QLineSeries*>(s);
    return l;
}

double WertAm(QXYSeries* s, int tag)
{
    for (const QPointF& p : s->points())
        if (p.x() == TagX(tag)) return p.y();
    return -1.0;
}

// The points of a band on one day: lower and upper clock hour.
QPair<double, double> BandAm(QAreaSeries* band, int tag)
{
    return {WertAm(band->lowerSeries(), tag), WertAm(band->upperSeries(), tag)};
}

// A mouse move over the year chart at a day and hour.
void Bewege(Tdlg_jahr& dlg, int tag, double stunde)
{
    auto* ansicht = dlg.findChildren<QChartView*>().first();
    const QPointF imDiagramm = ansicht->chart()->mapToPosition(QPointF(TagX(tag), stunde));
    const QPoint pos = ansicht->mapFromScene(ansicht->chart()->mapToScene(imDiagramm));
    QMouseEvent e(QEvent::MouseMove, pos, ansicht->viewport()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ansicht->viewport(), &e);
}

}  // namespace

// The view for a place in a whole-hour zone.
void Setze(Tdlg_jahr& dlg, double breite, double laenge, int zone, double datum, Modell modell = Modell::kompakt)
{
    dlg.Setze(Ort{Rechenort(breite, laenge), Uhr::Fest(zone * 60)}, datum, modell);
}

Q_DECLARE_METATYPE(Testort)
Q_DECLARE_METATYPE(Modell)

class TstJahrDlg : public QObject {
    Q_OBJECT
private slots:
    void keineZahlAusNaN_data();
    void keineZahlAusNaN();
    void polarTageAlsBaender();
    void mittlereBreiteDurchgehend();
    void nautischUndMittag_data();
    void nautischUndMittag();
    void mausZeigtTagImDialog_data();
    void mausZeigtTagImDialog();
    void legendeGanz_data();
    void legendeGanz();
    void bildSpeichern();
    void csvWieKommandozeile_data();
    void csvWieKommandozeile();
    void hilfe();
};

void TstJahrDlg::keineZahlAusNaN_data()
{
    QTest::addColumn<Testort>("ort");
    QTest::newRow("Bern") << kBern;
    QTest::newRow("70 Nord") << kNord70;
    QTest::newRow("80 Süd") << Testort{-80.0, -60.0, -4};
}

// Every drawn point is a real clock hour inside the chart, whatever the sun does.
void TstJahrDlg::keineZahlAusNaN()
{
    QFETCH(Testort, ort);
    Tdlg_jahr dlg;
    Setze(dlg, ort.breite, ort.laenge, ort.zone, EncodeDate(2000, 6, 21));
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Jahresverlauf"));
    for (QChart* d : {dlg.Diagramm(), dlg.TageslaengeDiagramm()}) {
        QVERIFY(!d->series().isEmpty());
        for (QAbstractSeries* s : d->series()) {
            const QList<QPointF> punkte = Punkte(s);
            QVERIFY(!punkte.isEmpty());
            for (const QPointF& p : punkte) {
                QVERIFY2(std::isfinite(p.x()) && std::isfinite(p.y()), qPrintable(s->name()));
                // The faint grid reaches past the edges on purpose.
                if (s->objectName() == QStringLiteral("raster")) continue;
                QVERIFY2(p.y() >= 0.0 && p.y() <= 24.0, qPrintable(s->name()));
                QVERIFY2(p.x() >= 0.0 && p.x() <= 366.0, qPrintable(s->name()));
            }
        }
    }
}

void TstJahrDlg::polarTageAlsBaender()
{
    Tdlg_jahr dlg;
    Setze(dlg, kNord70.breite, kNord70.laenge, kNord70.zone, EncodeDate(2000, 12, 21));
    QChart* d = dlg.Diagramm();
    QAreaSeries* tag = BandNamens(d, QStringLiteral("Tag"));
    QAreaSeries* buergerlich = BandNamens(d, QStringLiteral("Bürgerliche Dämmerung"));
    QAreaSeries* astro = BandNamens(d, QStringLiteral("Astronomische Dämmerung"));
    QVERIFY(tag && buergerlich && astro);
    // Every day, and both edges of the year.
    QCOMPARE(tag->upperSeries()->count(), 368);
    QCOMPARE(tag->upperSeries()->at(0).x(), 0.0);
    QCOMPARE(tag->upperSeries()->at(367).x(), 366.0);

    // Midnight sun: day from 0 to 24, the twilight bands beneath it as well.
    const int juni = TagImJahr(2000, 6, 21);
    QCOMPARE(BandAm(tag, juni), qMakePair(0.0, 24.0));
    QCOMPARE(BandAm(astro, juni), qMakePair(0.0, 24.0));
    QCOMPARE(BandAm(BandNamens(d, QStringLiteral("Nautische Dämmerung")), juni), qMakePair(0.0, 24.0));
    // Polar night: no day at all, but civil twilight around noon.
    const int dezember = TagImJahr(2000, 12, 21);
    const auto leer = BandAm(tag, dezember);
    QCOMPARE(leer.first, leer.second);
    const auto dammerung = BandAm(buergerlich, dezember);
    QCOMPARE(QString::fromStdString(TRechner::ZeitText(dammerung.first)), QStringLiteral("9:33"));
    QCOMPARE(QString::fromStdString(TRechner::ZeitText(dammerung.second)), QStringLiteral("13:40"));
    QVERIFY(leer.first > dammerung.first && leer.first < dammerung.second);

    // Sunrise and sunset break off at both polar seasons: spring to summer and
    // summer to winter, and never touch a day without them.
    const QList<QLineSeries*> aufgang = Linien(d, QStringLiteral("Sonnenaufgang"));
    QCOMPARE(aufgang.size(), 2);
    QCOMPARE(Linien(d, QStringLiteral("Sonnenuntergang")).size(), 2);
    for (QLineSeries* s : aufgang)
        for (const QPointF& p : s->points()) {
            const int i = TagAusX(qMin(p.x(), TagX(365)), 366);
            QCOMPARE(dlg.Jahresverlauf()[size_t(i)].GetLage(Hoehe::Sonne), Lage::normal);
        }
    // Only the first piece of a line appears in the legend.
    QStringList legende;
    for (const QLabel* l : dlg.findChildren<QLabel*>(QStringLiteral("legende"))) legende << l->text();
    QCOMPARE(legende.count(QStringLiteral("Sonnenaufgang")), 1);
    QCOMPARE(legende.count(QStringLiteral("Sonnenuntergang")), 1);

    // The day length goes to 24 hours and to none.
    QAreaSeries* laenge = BandNamens(dlg.TageslaengeDiagramm(), QStringLiteral("Tageslänge"));
    QCOMPARE(WertAm(laenge->upperSeries(), juni), 24.0);
    QCOMPARE(WertAm(laenge->upperSeries(), dezember), 0.0);

    // The chosen date is the dashed line.
    const QList<QLineSeries*> gewaehlt = Linien(d, QStringLiteral("Gewähltes Datum 21.12.2000"));
    QCOMPARE(gewaehlt.size(), 1);
    QCOMPARE(gewaehlt[0]->points(), (QList<QPointF>{QPointF(TagX(dezember), 0), QPointF(TagX(dezember), 24)}));

    // Another place and year replace the charts as a whole.
    Setze(dlg, kBern.breite, kBern.laenge, kBern.zone, EncodeDate(2001, 2, 1));
    QCOMPARE(dlg.Jahresverlauf().size(), size_t(365));
    QCOMPARE(Linien(dlg.Diagramm(), QStringLiteral("Sonnenaufgang")).size(), 1);
    QCOMPARE(Linien(dlg.Diagramm(), QStringLiteral("Gewähltes Datum 01.02.2001")).size(), 1);
    QVERIFY(dlg.Diagramm()->title().startsWith(QStringLiteral("Sonnenzeiten 2001")));
}

void TstJahrDlg::mittlereBreiteDurchgehend()
{
    Tdlg_jahr dlg;
    // Summer time in Bern: astronomical twilight ends at 24:23.
    Setze(dlg, kBern.breite, kBern.laenge, 2, EncodeDate(2000, 6, 21) + 0.75);
    QCOMPARE(dlg.Jahr(), 2000);
    QCOMPARE(dlg.GewaehlterTag(), TagImJahr(2000, 6, 21));
    QChart* d = dlg.Diagramm();
    const QList<QLineSeries*> aufgang = Linien(d, QStringLiteral("Sonnenaufgang"));
    QCOMPARE(aufgang.size(), 1);
    QCOMPARE(aufgang[0]->count(), 368);
    // Drawn up to midnight, not beyond.
    QCOMPARE(BandAm(BandNamens(d, QStringLiteral("Astronomische Dämmerung")), dlg.GewaehlterTag()).second, 24.0);
    // German month names on the time axis.
    auto* achse = qobject_cast<QCategoryAxis*>(d->axes(Qt::Horizontal).first());
    QVERIFY(achse);
    QCOMPARE(achse->categoriesLabels().size(), 12);
    QCOMPARE(achse->categoriesLabels()[2], QStringLiteral("Mär"));
    QCOMPARE(achse->categoriesLabels()[11], QStringLiteral("Dez"));
    QCOMPARE(achse->endValue(QStringLiteral("Feb")), 60.0);
}

// The nautical band lies between the civil and the astronomical one, and
// the noon line runs through every day between sunrise and sunset, for both
// models; the title names the model.
void TstJahrDlg::nautischUndMittag_data()
{
    QTest::addColumn<Modell>("modell");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QString>("aufgang");  // of that day in Bern, summer time
    QTest::addColumn<QString>("mittag");

    QTest::newRow("kompakt") << Modell::kompakt << QDate(2000, 6, 21) << "5:34" << "13:31";
    // astronomy-engine's times (tests/data/sonne_referenz.csv), rounded.
    QTest::newRow("genau") << Modell::genau << QDate(2025, 6, 22) << "5:36" << "13:32";
}

void TstJahrDlg::nautischUndMittag()
{
    QFETCH(Modell, modell);
    QFETCH(QDate, datum);
    QFETCH(QString, aufgang);
    QFETCH(QString, mittag);

    Tdlg_jahr dlg;
    Setze(dlg, kBern.breite, kBern.laenge, 2, EncodeDate(datum.year(), datum.month(), datum.day()), modell);
    const int i = dlg.GewaehlterTag();
    const Tagesergebnis& tag = dlg.Jahresverlauf()[size_t(i)];
    QCOMPARE(tag.modell, modell);
    QCOMPARE(QString::fromStdString(TRechner::ZeitText(tag.Wert(Ergebnis::Aufgang))), aufgang);
    QVERIFY(dlg.Diagramm()->title().endsWith(QStringLiteral(" · Zone +2 · Modell ") + QLatin1String(ModellWort(modell))));

    QChart* d = dlg.Diagramm();
    QAreaSeries* nautisch = BandNamens(d, QStringLiteral("Nautische Dämmerung"));
    QVERIFY(nautisch);
    QCOMPARE(BandAm(nautisch, i), qMakePair(tag.Wert(Ergebnis::NautischBeginn), tag.Wert(Ergebnis::NautischEnde)));
    const auto astro = BandAm(BandNamens(d, QStringLiteral("Astronomische Dämmerung")), i);
    const auto buergerlich = BandAm(BandNamens(d, QStringLiteral("Bürgerliche Dämmerung")), i);
    QVERIFY(astro.first < tag.Wert(Ergebnis::NautischBeginn) && tag.Wert(Ergebnis::NautischBeginn) < buergerlich.first);
    QVERIFY(buergerlich.second < tag.Wert(Ergebnis::NautischEnde) && tag.Wert(Ergebnis::NautischEnde) < 24.0);
    // Drawn beneath the civil band and over the astronomical one.
    const QList<QAbstractSeries*> reihen = d->series();
    QVERIFY(reihen.indexOf(BandNamens(d, QStringLiteral("Astronomische Dämmerung"))) < reihen.indexOf(nautisch));
    QVERIFY(reihen.indexOf(nautisch) < reihen.indexOf(BandNamens(d, QStringLiteral("Bürgerliche Dämmerung"))));

    const QList<QLineSeries*> linie = Linien(d, QStringLiteral("Mittag"));
    QCOMPARE(linie.size(), 1);
    QCOMPARE(linie[0]->count(), static_cast<int>(dlg.Jahresverlauf().size()) + 2);
    QCOMPARE(QString::fromStdString(TRechner::ZeitText(WertAm(linie[0], i))), mittag);
    QXYSeries* auf = Linien(d, QStringLiteral("Sonnenaufgang")).first();
    QXYSeries* unter = Linien(d, QStringLiteral("Sonnenuntergang")).first();
    for (int t = 0; t < static_cast<int>(dlg.Jahresverlauf().size()); ++t)
        QVERIFY(WertAm(auf, t) < WertAm(linie[0], t) && WertAm(linie[0], t) < WertAm(unter, t));
}

// The day under the mouse is read out in the view's own line, which stays
// visible while the view covers the main window and its status bar: the
// nine times, then noon, nautical twilight and the golden and blue hours.
void TstJahrDlg::mausZeigtTagImDialog_data()
{
    QTest::addColumn<Modell>("modell");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QString>("zeile");

    QTest::newRow("kompakt") << Modell::kompakt << 1 << QDate(2000, 6, 21)
                             << "21.06.2000:  Aufgang 4:34  Untergang 20:27  Tageslänge 15:52  ·  Dämmerung 3:54 bis 21:07  "
                                "Morgen 0:40  Abend 0:40  ·  Astronomisch 1:38 bis 23:23  ·  Mittag 12:31  ·  Nautisch 2:59 bis "
                                "22:02  ·  Goldene Stunde 4:10 bis 5:21 und 19:40 bis 20:51  ·  Blaue Stunde 3:37 bis 4:10 und "
                                "20:51 bis 21:24";
    // astronomy-engine's times (tests/data/sonne_referenz.csv), rounded.
    QTest::newRow("genau") << Modell::genau << 2 << QDate(2025, 6, 22)
                           << "22.06.2025:  Aufgang 5:36  Untergang 21:29  Tageslänge 15:53  ·  Dämmerung 4:56 bis 22:09  "
                              "Morgen 0:40  Abend 0:40  ·  Astronomisch 2:39 bis 24:25  ·  Mittag 13:32  ·  Nautisch 4:01 bis "
                              "23:03  ·  Goldene Stunde 5:12 bis 6:23 und 20:41 bis 21:53  ·  Blaue Stunde 4:39 bis 5:12 und "
                              "21:53 bis 22:26";
}

void TstJahrDlg::mausZeigtTagImDialog()
{
    QFETCH(Modell, modell);
    QFETCH(int, zone);
    QFETCH(QDate, datum);
    QFETCH(QString, zeile);

    QMainWindow haupt;
    LeiteStatusTippsUm(haupt.statusBar());
    Tdlg_jahr dlg(&haupt);
    Setze(dlg, kBern.breite, kBern.laenge, zone, EncodeDate(datum.year(), 1, 1), modell);
    dlg.resize(900, 700);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QSignalSpy spy(&dlg, &Tdlg_jahr::Statustext);

    Bewege(dlg, datum.dayOfYear() - 1, 12.0);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.last().first().toString(), zeile);
    auto* lbl = dlg.findChild<QLabel*>(QStringLiteral("lbl_tag"));
    QCOMPARE(lbl->text(), zeile);
    QVERIFY(lbl->isVisible());
    QVERIFY(dlg.rect().contains(lbl->geometry()));
    QCOMPARE(haupt.statusBar()->currentMessage(), QString());

    // Another hour of the same day says nothing new; leaving the chart shows
    // the chosen day again.
    Bewege(dlg, datum.dayOfYear() - 1, 18.0);
    QCOMPARE(spy.size(), 1);
    QEvent verlassen(QEvent::Leave);
    QApplication::sendEvent(dlg.findChildren<QChartView*>().first()->viewport(), &verlassen);
    QCOMPARE(spy.size(), 2);
    QVERIFY(lbl->text().startsWith(QStringLiteral("01.01.%1:").arg(datum.year())));

    // A missing time names its reason, for the new events too.
    Tdlg_jahr polar;
    Setze(polar, kNord70.breite, kNord70.laenge, 2, EncodeDate(2000, 6, 21), modell);
    const QString text = Tdlg_jahr::TagText(polar.Jahresverlauf()[size_t(polar.GewaehlterTag())]);
    QVERIFY2(text.startsWith(QStringLiteral("21.06.2000:  Aufgang –  Untergang –  Tageslänge –  ·  Dämmerung – bis –  "
                                            "Morgen –  Abend –  ·  Astronomisch – bis –  ·  Mittag ")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("  ·  Nautisch – bis –  ·  ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("  ·  Blaue Stunde – bis – und – bis –")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("  (Polartag, Helle Nacht, Keine astronomische Nacht, Keine nautische Nacht, "
                                          "Keine blaue Stunde, Blaue Nacht)")),
             qPrintable(text));
}

// Every text the charts draw is whole, the legend's labels included, at the
// size the view opens with and with the program's style sheet.
void TstJahrDlg::legendeGanz_data()
{
    QTest::addColumn<QString>("stil");
    QTest::newRow("ohne Stil") << QString();
    QFile f(QStringLiteral(TIVAR_STIL));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QTest::newRow("Luna") << QString::fromUtf8(f.readAll());
}

void TstJahrDlg::legendeGanz()
{
    QFETCH(QString, stil);
    qApp->setStyleSheet(stil);
    QMainWindow haupt;
    Tdlg_jahr dlg(&haupt);
    Setze(dlg, kBern.breite, kBern.laenge, kBern.zone, EncodeDate(2000, 12, 21));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QApplication::processEvents();

    // What the chart draws is whole.
    for (QGraphicsItem* i : dlg.findChild<QChartView*>(QStringLiteral("chv_jahr"))->scene()->items()) {
        auto* t = qgraphicsitem_cast<QGraphicsTextItem*>(i);
        if (!t || !t->isVisible()) continue;
        QVERIFY2(!t->toPlainText().endsWith(QStringLiteral("...")) && !t->toPlainText().endsWith(QChar(0x2026)),
                 qPrintable(t->toPlainText()));
    }
    // The legend lists bands and lines, each label with the room it needs.
    const QStringList eintraege{"Nacht", "Astronomische Dämmerung", "Nautische Dämmerung", "Bürgerliche Dämmerung",
                                "Tag", "Sonnenaufgang", "Sonnenuntergang", "Mittag", "Gewähltes Datum 21.12.2000"};
    QList<QLabel*> labels = dlg.findChildren<QLabel*>(QStringLiteral("legende"));
    QStringList gezeigt;
    for (QLabel* l : labels) {
        QVERIFY(l->isVisible());
        QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
        QVERIFY(dlg.rect().contains(QRect(l->mapTo(&dlg, QPoint(0, 0)), l->size())));
        gezeigt << l->text();
    }
    QCOMPARE(gezeigt, eintraege);
    // Where a row is full the next one begins; no entry covers another.
    for (int i = 0; i < labels.size(); ++i)
        for (int j = i + 1; j < labels.size(); ++j) {
            const QRect a(labels[i]->parentWidget()->mapTo(&dlg, QPoint(0, 0)), labels[i]->parentWidget()->size());
            const QRect b(labels[j]->parentWidget()->mapTo(&dlg, QPoint(0, 0)), labels[j]->parentWidget()->size());
            QVERIFY2(!a.intersects(b), qPrintable(labels[i]->text() + " / " + labels[j]->text()));
        }
    // And the view fits on the screen.
    QVERIFY(dlg.screen()->availableGeometry().size().expandedTo(dlg.size()) == dlg.screen()->availableGeometry().size());
    qApp->setStyleSheet(QString());
}

void TstJahrDlg::bildSpeichern()
{
    Meldungen::Recorder recorder;
    QTemporaryDir ordner;
    Tdlg_jahr dlg;
    Setze(dlg, kBern.breite, kBern.laenge, kBern.zone, EncodeDate(2000, 6, 21));
    dlg.resize(800, 600);
    dlg.show();

    QStringList gefragt;
    QString antwort = ordner.filePath(QStringLiteral("jahr.png"));
    dlg.SetzeDateiWahl([&](QWidget*, const QString& titel, const QString&, const QString&) {
        gefragt << titel;
        return antwort;
    });
    for (QPushButton* b : dlg.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Als Bild speichern...")) b->click();
    QCOMPARE(gefragt, QStringList{QStringLiteral("Als Bild speichern")});
    QImage bild(antwort);
    QVERIFY(!bild.isNull());
    QVERIFY(bild.width() > 400 && bild.height() > 300);

    // Cancelling the question writes nothing.
    antwort.clear();
    for (QPushButton* b : dlg.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Als Bild speichern...")) b->click();
    QCOMPARE(gefragt.size(), 2);
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("jahr.png")});
    QVERIFY(recorder.meldungen.isEmpty());

    // A folder that does not exist is reported, not passed over.
    QVERIFY(!dlg.SpeichereBild(ordner.filePath(QStringLiteral("fehlt/jahr.png"))));
    QCOMPARE(recorder.meldungen.size(), 1);
    QCOMPARE(recorder.meldungen[0].art, Meldung::Art::Fehler);
    QVERIFY(recorder.meldungen[0].text.endsWith(QStringLiteral(". Daten konnten nicht geschrieben werden.")));
}

void TstJahrDlg::csvWieKommandozeile_data()
{
    QTest::addColumn<Testort>("ort");
    QTest::addColumn<QString>("juni");  // the row of 21 June
    QTest::newRow("Bern") << Testort{46.95, 7.45, 2} << "2000-06-21,5:34,21:27,15:52,4:54,22:07,0:40,0:40,2:38,24:23";
    QTest::newRow("70 Nord") << Testort{70.0, 20.0, 2} << "2000-06-21,,,,,,,,,";
}

// The year view writes the same file as the command-line calculator would for
// the days of that year.
void TstJahrDlg::csvWieKommandozeile()
{
    QFETCH(Testort, ort);
    QFETCH(QString, juni);
    Meldungen::Recorder recorder;
    QTemporaryDir ordner;
    Tdlg_jahr dlg;
    Setze(dlg, ort.breite, ort.laenge, ort.zone, EncodeDate(2000, 3, 1));
    const QString pfad = ordner.filePath(QStringLiteral("jahr.csv"));
    dlg.SetzeDateiWahl([&](QWidget*, const QString& titel, const QString&, const QString& filter) {
        return titel == QStringLiteral("Als CSV speichern") && filter.contains(QStringLiteral("*.csv")) ? pfad : QString();
    });
    for (QPushButton* b : dlg.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Als CSV speichern...")) b->click();
    QVERIFY(recorder.meldungen.isEmpty());

    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();

    const Rechenort rechenort(ort.breite, ort.laenge);
    std::vector<Tagesergebnis> tage(366);
    for (int i = 0; i < 366; ++i)
        QVERIFY(BerechneTag(Modell::kompakt, rechenort, EncodeDate(2000, 1, 1) + i, ort.zone * 60, Umfang::Daemmerung, tage[i]));
    QCOMPARE(inhalt, QByteArray::fromStdString(Csv(tage)));

    const QList<QByteArray> zeilen = inhalt.split('\n');
    QCOMPARE(zeilen.size(), 368);  // header, 366 days, nothing after the last line end
    QCOMPARE(zeilen[0], QByteArray("datum,aufgang,untergang,tageslaenge,daemmerung_beginn,daemmerung_ende,morgen,abend,"
                                   "astro_beginn,astro_ende"));
    QCOMPARE(QString::fromLatin1(zeilen[1 + TagImJahr(2000, 6, 21)]), juni);
}

void TstJahrDlg::hilfe()
{
    Tdlg_jahr dlg;
    QList<int> angefordert;
    SetzeHilfeHandler([&](int thema) { angefordert << thema; });
    for (QPushButton* b : dlg.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&Hilfe")) b->click();
    QCOMPARE(GefundenerHilfeKontext(&dlg), 106);
    SetzeHilfeHandler(nullptr);
    QCOMPARE(angefordert, QList<int>{106});
}

QTEST_MAIN(TstJahrDlg)
#include "tst_jahr_dlg.moc"

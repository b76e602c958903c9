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

struct Ort {
    double breite;
    double laenge;
    int zone;
};

const Ort kBern{46.95, 7.45, 1};
const Ort kNord70{70.0, 20.0, 1};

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

Q_DECLARE_METATYPE(Ort)

class TstJahrDlg : public QObject {
    Q_OBJECT
private slots:
    void keineZahlAusNaN_data();
    void keineZahlAusNaN();
    void polarTageAlsBaender();
    void mittlereBreiteDurchgehend();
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
    QTest::addColumn<Ort>("ort");
    QTest::newRow("Bern") << kBern;
    QTest::newRow("70 Nord") << kNord70;
    QTest::newRow("80 Süd") << Ort{-80.0, -60.0, -4};
}

// Every drawn point is a real clock hour inside the chart, whatever the sun does.
void TstJahrDlg::keineZahlAusNaN()
{
    QFETCH(Ort, ort);
    Tdlg_jahr dlg;
    dlg.Setze(ort.breite, ort.laenge, ort.zone, EncodeDate(2000, 6, 21));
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
    dlg.Setze(kNord70.breite, kNord70.laenge, kNord70.zone, EncodeDate(2000, 12, 21));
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
    dlg.Setze(kBern.breite, kBern.laenge, kBern.zone, EncodeDate(2001, 2, 1));
    QCOMPARE(dlg.Jahresverlauf().size(), size_t(365));
    QCOMPARE(Linien(dlg.Diagramm(), QStringLiteral("Sonnenaufgang")).size(), 1);
    QCOMPARE(Linien(dlg.Diagramm(), QStringLiteral("Gewähltes Datum 01.02.2001")).size(), 1);
    QVERIFY(dlg.Diagramm()->title().startsWith(QStringLiteral("Sonnenzeiten 2001")));
}

void TstJahrDlg::mittlereBreiteDurchgehend()
{
    Tdlg_jahr dlg;
    // Summer time in Bern: astronomical twilight ends at 24:23.
    dlg.Setze(kBern.breite, kBern.laenge, 2, EncodeDate(2000, 6, 21) + 0.75);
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

// The day under the mouse is read out in the view's own line, which stays
// visible while the view covers the main window and its status bar.
void TstJahrDlg::mausZeigtTagImDialog()
{
    QMainWindow haupt;
    LeiteStatusTippsUm(haupt.statusBar());
    Tdlg_jahr dlg(&haupt);
    dlg.Setze(kBern.breite, kBern.laenge, kBern.zone, EncodeDate(2000, 1, 1));
    dlg.resize(900, 700);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QSignalSpy spy(&dlg, &Tdlg_jahr::Statustext);

    Bewege(dlg, TagImJahr(2000, 6, 21), 12.0);
    QCOMPARE(spy.size(), 1);
    const QString erwartet = QStringLiteral(
        "21.06.2000:  Aufgang 4:34  Untergang 20:27  Tageslänge 15:52  ·  Dämmerung 3:54 bis 21:07  "
        "Morgen 0:40  Abend 0:40  ·  Astronomisch 1:38 bis 23:23");
    QCOMPARE(spy.last().first().toString(), erwartet);
    auto* zeile = dlg.findChild<QLabel*>(QStringLiteral("lbl_tag"));
    QCOMPARE(zeile->text(), erwartet);
    QVERIFY(zeile->isVisible());
    QVERIFY(dlg.rect().contains(zeile->geometry()));
    QCOMPARE(haupt.statusBar()->currentMessage(), QString());

    // Another hour of the same day says nothing new; leaving the chart shows
    // the chosen day again.
    Bewege(dlg, TagImJahr(2000, 6, 21), 18.0);
    QCOMPARE(spy.size(), 1);
    QEvent verlassen(QEvent::Leave);
    QApplication::sendEvent(dlg.findChildren<QChartView*>().first()->viewport(), &verlassen);
    QCOMPARE(spy.size(), 2);
    QVERIFY(zeile->text().startsWith(QStringLiteral("01.01.2000:")));

    // A missing time names its reason.
    Tdlg_jahr polar;
    polar.Setze(kNord70.breite, kNord70.laenge, 2, EncodeDate(2000, 6, 21));
    QCOMPARE(Tdlg_jahr::TagText(polar.Jahresverlauf()[size_t(polar.GewaehlterTag())]),
             QStringLiteral("21.06.2000:  Aufgang –  Untergang –  Tageslänge –  ·  Dämmerung – bis –  Morgen –  Abend –  "
                            "·  Astronomisch – bis –  (Polartag, Helle Nacht, Keine astronomische Nacht)"));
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
    dlg.Setze(kBern.breite, kBern.laenge, kBern.zone, EncodeDate(2000, 12, 21));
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
    const QStringList eintraege{"Nacht", "Astronomische Dämmerung", "Bürgerliche Dämmerung", "Tag",
                                "Sonnenaufgang", "Sonnenuntergang", "Gewähltes Datum 21.12.2000"};
    QList<QLabel*> labels = dlg.findChildren<QLabel*>(QStringLiteral("legende"));
    QStringList gezeigt;
    for (QLabel* l : labels) {
        QVERIFY(l->isVisible());
        QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
        QVERIFY(dlg.rect().contains(QRect(l->mapTo(&dlg, QPoint(0, 0)), l->size())));
        gezeigt << l->text();
    }
    QCOMPARE(gezeigt, eintraege);
    // And the view fits on the screen.
    QVERIFY(dlg.screen()->availableGeometry().size().expandedTo(dlg.size()) == dlg.screen()->availableGeometry().size());
    qApp->setStyleSheet(QString());
}

void TstJahrDlg::bildSpeichern()
{
    Meldungen::Recorder recorder;
    QTemporaryDir ordner;
    Tdlg_jahr dlg;
    dlg.Setze(kBern.breite, kBern.laenge, kBern.zone, EncodeDate(2000, 6, 21));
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
    QTest::addColumn<Ort>("ort");
    QTest::addColumn<QString>("juni");  // the row of 21 June
    QTest::newRow("Bern") << Ort{46.95, 7.45, 2} << "2000-06-21,5:34,21:27,15:52,4:54,22:07,0:40,0:40,2:38,24:23";
    QTest::newRow("70 Nord") << Ort{70.0, 20.0, 2} << "2000-06-21,,,,,,,,,";
}

// The year view writes the same file as the command-line calculator would for
// the days of that year.
void TstJahrDlg::csvWieKommandozeile()
{
    QFETCH(Ort, ort);
    QFETCH(QString, juni);
    Meldungen::Recorder recorder;
    QTemporaryDir ordner;
    Tdlg_jahr dlg;
    dlg.Setze(ort.breite, ort.laenge, ort.zone, EncodeDate(2000, 3, 1));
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
        QVERIFY(BerechneTag(Modell::kompakt, rechenort, EncodeDate(2000, 1, 1) + i, ort.zone * 60, Umfang::Neun, tage[i]));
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

// The main window's day of the sun: "Heute" sets the date of the place's
// clock and computes, the status bar tells where the sun stands while the
// shown day is today, and "Tagesverlauf..." opens the day view for the
// window's place, date, clock and model. The present moment comes from a
// clock the test sets.
#include "datum.h"
#include "gegenwart.h"
#include "fensterprobe.h"
#include "hauptfenster.h"
#include "im_dialog.h"
#include "kennung.h"
#include "meldung.h"
#include "ort_datei.h"
#include "ort_tabelle.h"
#include "start.h"
#include "tag_diagramm.h"
#include "tag_dlg.h"
#include "tivar_main.h"
#include "zahlformat.h"

#include <QChart>
#include <QLineSeries>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

const QList<Standort> kOrte = {
    {"Bern", "46.95", "7.45", "1", "Europe/Zurich"},
    {"Tokio", "35.69", "139.69", "9", "Asia/Tokyo"},
    {"Honolulu", "21.31", "-157.86", "-10"},
};

double Datum(const QDate& d) { return EncodeDate(d.year(), d.month(), d.day()); }

// A moment in universal time.
double Ut(const QDate& d, int stunde, int minute) { return Datum(d) + (stunde * 60 + minute) / 1440.0; }

}  // namespace

class TstTivarMainTag : public Programmprobe {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void befehle();
    void heute_data();
    void heute();
    void sonneInDerStatusleiste();
    void tagesverlauf_data();
    void tagesverlauf();

private:
    void waehle(const QString& name);

    double jetzt = 0;
};

void TstTivarMainTag::initTestCase()
{
    Kennung::Setze();
    SetzeBenutzerFormat(FormatSettings{','});
}

void TstTivarMainTag::init()
{
    beginne(kOrte);
    QVERIFY(starte([this] { frm_main_tivar->SetzeJetzt([this] { return jetzt; }); }));
    QTRY_COMPARE(ui(frm_main_tivar).cmb_ort->count(), kOrte.size());
}

// As the program ends: the window closed, with its dialogs, then the places list.
void TstTivarMainTag::cleanup()
{
    if (frm_main_tivar) frm_main_tivar->close();
    ende();
}

void TstTivarMainTag::waehle(const QString& name)
{
    QLineEdit* feld = ui(frm_main_tivar).cmb_ort->lineEdit();
    feld->setFocus(Qt::TabFocusReason);
    feld->selectAll();
    QTest::keyClicks(feld, name);
    QCOMPARE(ui(frm_main_tivar).cmb_ort->currentText(), name);
}

// Both commands have their picture, hint and key, "Heute" beside "Genau",
// the day view beside the year view.
void TstTivarMainTag::befehle()
{
    const Hauptfenster h = ui(frm_main_tivar);
    struct Erwartet {
        QAction* action;
        QString text;
        QString tipp;
        QKeySequence taste;
        TRibbonGruppe* gruppe;
    };
    const Erwartet befehle[] = {
        {h.act_heute, "&Heute", "Heute", QKeySequence(Qt::CTRL | Qt::Key_D), h.grp_rechnen},
        {h.act_tag, "&Tagesverlauf...", "Tagesverlauf", QKeySequence(Qt::CTRL | Qt::Key_T), h.grp_auswertung},
    };
    for (const Erwartet& b : befehle) {
        QCOMPARE(b.action->text(), b.text);
        QCOMPARE(b.action->toolTip(), b.tipp);
        QVERIFY(!b.action->statusTip().isEmpty());
        QCOMPARE(b.action->shortcut(), b.taste);
        QCOMPARE(b.gruppe->Knoepfe().last()->Action(), b.action);
        for (QAction* andere : {h.act_calc, h.act_ort, h.act_pos, h.act_help, h.act_inf, h.act_close, h.act_jahr,
                                h.act_genau, h.act_heute, h.act_tag})
            QVERIFY(andere == b.action || b.action->icon().pixmap(32).toImage() != andere->icon().pixmap(32).toImage());
    }
    QCOMPARE(h.grp_auswertung->Knoepfe().first()->Action(), h.act_jahr);
}

// "Heute" takes the date the place's clock shows at the present moment,
// which late in the evening in UT is tomorrow in Tokyo and still today in
// Honolulu, and computes; by its key, from any field, or by its button.
void TstTivarMainTag::heute_data()
{
    QTest::addColumn<QString>("ort");
    QTest::addColumn<double>("jetzt");
    QTest::addColumn<QDate>("heute");
    QTest::addColumn<bool>("taste");

    const QDate juni(2024, 6, 21);
    QTest::newRow("Bern, Taste") << "Bern" << Ut(juni, 10, 0) << juni << true;
    QTest::newRow("Bern nach Mitternacht, Knopf") << "Bern" << Ut(juni, 22, 30) << QDate(2024, 6, 22) << false;
    QTest::newRow("Tokio, schon morgen") << "Tokio" << Ut(juni, 16, 0) << QDate(2024, 6, 22) << true;
    QTest::newRow("Honolulu, noch gestern") << "Honolulu" << Ut(juni, 8, 0) << QDate(2024, 6, 20) << true;
}

void TstTivarMainTag::heute()
{
    QFETCH(QString, ort);
    QFETCH(double, jetzt);
    QFETCH(QDate, heute);
    QFETCH(bool, taste);
    waehle(ort);
    frm_main_tivar->SetzeDatum(QDate(2001, 1, 1));
    this->jetzt = jetzt;
    const Hauptfenster h = ui(frm_main_tivar);
    if (taste) {
        // The focus in a field that edits text does not keep the key.
        h.edt_nord->setFocus();
        QTest::keyClick(h.edt_nord, Qt::Key_D, Qt::ControlModifier);
    } else {
        QTest::mouseClick(h.grp_rechnen->Knoepfe().last(), Qt::LeftButton);
    }
    QCOMPARE(frm_main_tivar->Datum(), heute);
    QVERIFY(frm_main_tivar->GezeigterTag());
    QCOMPARE(frm_main_tivar->GezeigterTag()->datum, Datum(heute));
    QVERIFY(!h.edt_aufgang->text().isEmpty());
    QVERIFY2(h.lbl_modell->text().startsWith(QStringLiteral("Modell: kompakt · Sonne ")), qPrintable(h.lbl_modell->text()));
    QVERIFY(rec->meldungen.isEmpty());
}

// While the shown day is today the model notice tells where the sun stands,
// moving on each minute; another day, or today's date not yet computed,
// leaves the notice as it was.
void TstTivarMainTag::sonneInDerStatusleiste()
{
    const Hauptfenster h = ui(frm_main_tivar);
    const QDate juni(2024, 6, 21);
    jetzt = Ut(juni, 12, 50);  // 14:50 in Bern
    waehle(QStringLiteral("Bern"));
    frm_main_tivar->SetzeDatum(juni);
    QCOMPARE(h.lbl_modell->text(), QStringLiteral("Modell: kompakt"));
    h.act_calc->trigger();
    // Astronomy-engine (tests/data/sonnenstand_referenz.csv) has Bern at
    // 12:50 UT that day 61.79° up (with refraction), at 220.30°.
    QCOMPARE(h.lbl_modell->text(), QStringLiteral("Modell: kompakt · Sonne 62° über dem Horizont, Azimut 220° SW"));

    jetzt = Ut(juni, 19, 48);
    frm_main_tivar->findChild<Gegenwart*>(QStringLiteral("gegenwart"))->Weiter();
    const Sonnenstand s = SonnenstandAm(Rechenort(46.95, 7.45), jetzt);
    QVERIFY(s.hoehe < 0.0);
    QCOMPARE(h.lbl_modell->text(),
             QStringLiteral("Modell: kompakt · Sonne %1° unter dem Horizont, Azimut %2° NW")
                 .arg(std::lround(-s.hoehe))
                 .arg(std::lround(s.azimut)));

    // The next day on Bern's clock is no longer today's.
    jetzt = Ut(juni, 22, 1);
    frm_main_tivar->findChild<Gegenwart*>(QStringLiteral("gegenwart"))->Weiter();
    QCOMPARE(h.lbl_modell->text(), QStringLiteral("Modell: kompakt"));

    // Another place chosen: the notice follows the next calculation.
    jetzt = Ut(juni, 12, 50);
    frm_main_tivar->SetzeDatum(juni);
    h.act_calc->trigger();
    QVERIFY(h.lbl_modell->text().contains(QStringLiteral("Sonne 62°")));
    waehle(QStringLiteral("Tokio"));
    h.act_calc->trigger();
    // 21:50 in Tokyo, the sun below the horizon there.
    QVERIFY2(h.lbl_modell->text().contains(QStringLiteral(" unter dem Horizont")), qPrintable(h.lbl_modell->text()));
}

// The day view opens for the window's day: its date, place, clock and model,
// with the marker of the present moment only when that day is today.
void TstTivarMainTag::tagesverlauf_data()
{
    QTest::addColumn<bool>("genau");
    QTest::addColumn<bool>("heute");
    QTest::newRow("kompakt, heute") << false << true;
    QTest::newRow("genau, anderer Tag") << true << false;
}

void TstTivarMainTag::tagesverlauf()
{
    QFETCH(bool, genau);
    QFETCH(bool, heute);
    const Hauptfenster h = ui(frm_main_tivar);
    const QDate juni(2024, 6, 21);
    jetzt = heute ? Ut(juni, 15, 0) : Ut(juni.addDays(3), 15, 0);
    waehle(QStringLiteral("Bern"));
    frm_main_tivar->SetzeDatum(juni);
    if (genau) h.act_genau->trigger();
    h.act_calc->trigger();
    const Tagesergebnis gezeigt = *frm_main_tivar->GezeigterTag();

    Tagesergebnis imDialog;
    double datum = 0;
    int zeilen = 0;
    bool jetztLinie = false;
    QString titel;
    QVERIFY(ImModalenDialog<Tdlg_tag>(
        this, [&] { QTest::keyClick(frm_main_tivar, Qt::Key_T, Qt::ControlModifier); },
        [&](Tdlg_tag* dlg) {
            imDialog = dlg->Tag();
            datum = dlg->Datum();
            zeilen = dlg->findChild<QTableWidget*>(QStringLiteral("tbl_ereignisse"))->rowCount();
            for (QAbstractSeries* s : dlg->HoehenDiagramm()->series())
                if (s->objectName() == QLatin1String(kJetztLinie)) jetztLinie = static_cast<QXYSeries*>(s)->count() == 2;
            titel = dlg->HoehenDiagramm()->title();
            dlg->close();
        }));
    QCOMPARE(datum, Datum(juni));
    QCOMPARE(imDialog.modell, genau ? Modell::genau : Modell::kompakt);
    QCOMPARE(imDialog.versatz.minuten, 120);
    for (int i = 0; i < ErgebnisAnzahlErweitert; ++i)
        QVERIFY(imDialog.werte[size_t(i)] == gezeigt.werte[size_t(i)] ||
                (std::isnan(imDialog.werte[size_t(i)]) && std::isnan(gezeigt.werte[size_t(i)])));
    QCOMPARE(zeilen, 20);
    QCOMPARE(jetztLinie, heute);
    // The title is broken into lines where the chart is narrow.
    QVERIFY2(QString(titel).replace("<br>", " · ").contains(QStringLiteral("46,95° N, 7,45° O · Europe/Zurich · Sommerzeit · UTC+2")),
             qPrintable(titel));
    QVERIFY(rec->meldungen.isEmpty());
}

QTEST_MAIN(TstTivarMainTag)
#include "tst_tivar_main_tag.moc"

// The main window's choice of the solar model: the check button "Genau",
// the times it brings, the status bar's word for the model and the setting
// kept from one start to the next (the year view's model: tst_tivar_main_jahr).
#include "fensterprobe.h"
#include "hauptfenster.h"
#include "kennung.h"
#include "meldung.h"
#include "ort_tabelle.h"
#include "ribbon.h"
#include "steuerelemente.h"
#include "tivar_main.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QtTest>

#include <memory>

namespace {

const QString kSchluessel = QStringLiteral("rechnen/modell");

// Bern, 22 June 2025, in summer time. The precise times are those of the
// ephemeris library astronomy-engine (tests/data/sonne_referenz.csv), rounded
// to the minute; the durations are the differences of those minutes.
const QString kBernGenau = QStringLiteral("5:36 21:29 15:53 4:56 22:09 0:40 0:40 2:39 24:25");

}  // namespace

class TstTivarMainModell : public Fensterprobe {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void befehl();
    void umschalten();
    void ohneZeitenNurDieStatusleiste();
    void gemerkt_data();
    void gemerkt();

private:
    void neuesFenster();
    void bern();
    void klickeGenau();
};

void TstTivarMainModell::init()
{
    beginne();
    QVERIFY(sichtbar());
}

void TstTivarMainModell::cleanup() { ende(); }

// A window as the program starts one, with the settings as they are.
void TstTivarMainModell::neuesFenster()
{
    Fensterprobe::neuesFenster();
    QVERIFY(sichtbar());
}

void TstTivarMainModell::bern()
{
    ui(w).edt_nord->setText(QStringLiteral("46,95"));
    ui(w).edt_ost->setText(QStringLiteral("7,45"));
    ZieheRegler(ui(w).trb_zone, 2);
    w->SetzeDatum(QDate(2025, 6, 22));
}

// The button in the ribbon, as the user clicks it.
void TstTivarMainModell::klickeGenau()
{
    auto* knopf = ui(w).rib_tivar->findChild<TRibbonKnopf*>(QStringLiteral("knopf_act_genau"));
    QVERIFY(knopf);
    QTest::mouseClick(knopf, Qt::LeftButton);
}

// A check button of its own in the group "Rechnen", after "Berechnen", off
// for a user who never switched.
void TstTivarMainModell::befehl()
{
    QAction* a = ui(w).act_genau;
    QVERIFY(a);
    QCOMPARE(a->objectName(), QStringLiteral("act_genau"));
    QCOMPARE(a->parent(), Element<QObject>(w.get(), "acm_tivar"));
    QCOMPARE(a->text(), QStringLiteral("&Genau"));
    QCOMPARE(a->toolTip(), QStringLiteral("Genau"));
    QCOMPARE(a->statusTip(), QStringLiteral(" Genaue Berechnung statt des kompakten Modells"));
    QVERIFY(a->isCheckable());
    QVERIFY(!a->isChecked());
    QVERIFY(!a->icon().isNull());
    for (QAction* andere : {ui(w).act_calc, ui(w).act_ort, ui(w).act_pos, ui(w).act_help, ui(w).act_inf, ui(w).act_close, ui(w).act_jahr})
        QVERIFY(a->icon().pixmap(32).toImage() != andere->icon().pixmap(32).toImage());

    QCOMPARE(ui(w).grp_rechnen->objectName(), QStringLiteral("grp_rechnen"));
    const QList<TRibbonKnopf*> knoepfe = ui(w).grp_rechnen->Knoepfe();
    QCOMPARE(knoepfe.size(), 4);  // and "Automatisch" and "Heute" after it
    QCOMPARE(knoepfe[0]->Action(), ui(w).act_calc);
    QCOMPARE(knoepfe[1]->Action(), a);
    QCOMPARE(knoepfe[1]->text(), QStringLiteral("Genau"));
    QCOMPARE(knoepfe[1]->toolTip(), "Genau (" + a->shortcut().toString(QKeySequence::NativeText) + ")");
    QVERIFY(!a->shortcut().isEmpty());
    QVERIFY(knoepfe[1]->isCheckable());
    QVERIFY(!knoepfe[1]->isChecked());

    // Its hint reaches the status bar like every other.
    QEnterEvent eintritt(QPointF(2, 2), knoepfe[1]->mapToGlobal(QPointF(2, 2)), knoepfe[1]->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(knoepfe[1], &eintritt);
    QCOMPARE(ui(w).stb_tivar->currentMessage(), QStringLiteral(" Genaue Berechnung statt des kompakten Modells"));
}

// Switching brings the precise times into the same nine fields at once, and
// back again; the status bar names the model the shown times come from.
void TstTivarMainModell::umschalten()
{
    auto* knopf = ui(w).grp_rechnen->Knoepfe().at(1);
    bern();
    QTest::mouseClick(ui(w).btn_berechne, Qt::LeftButton);
    const QStringList kompakt = ergebnisse();
    QVERIFY(!kompakt.contains(QString()));
    QCOMPARE(ui(w).lbl_modell->text(), QStringLiteral("Modell: kompakt"));
    QVERIFY(ui(w).stb_tivar->isAncestorOf(ui(w).lbl_modell));

    klickeGenau();
    QVERIFY(ui(w).act_genau->isChecked());
    QVERIFY(knopf->isChecked());
    QCOMPARE(ergebnisse().join(' '), kBernGenau);
    QCOMPARE(ui(w).lbl_modell->text(), QStringLiteral("Modell: genau"));
    // The compact model is about a minute early: the switch changed the times.
    QVERIFY(kompakt.join(' ') != kBernGenau);

    // A calculation started anew keeps the model; a hint over the status bar
    // leaves the model's word in place.
    ui(w).act_calc->trigger();
    QCOMPARE(ergebnisse().join(' '), kBernGenau);
    ui(w).stb_tivar->showMessage(QStringLiteral("Hinweis"));
    QVERIFY(ui(w).lbl_modell->isVisible());
    ui(w).stb_tivar->clearMessage();

    klickeGenau();
    QVERIFY(!ui(w).act_genau->isChecked());
    QVERIFY(!knopf->isChecked());
    QCOMPARE(ergebnisse(), kompakt);
    QCOMPARE(ui(w).lbl_modell->text(), QStringLiteral("Modell: kompakt"));
    QVERIFY(rec->meldungen.isEmpty());
}

// Before anything is computed the switch only changes the model the next
// calculation takes; a latitude beyond the poles is reported as ever and
// leaves the fields empty.
void TstTivarMainModell::ohneZeitenNurDieStatusleiste()
{
    bern();
    klickeGenau();
    QCOMPARE(ergebnisse().join(QString()), QString());
    QCOMPARE(ui(w).lbl_modell->text(), QStringLiteral("Modell: genau"));
    ui(w).kurz_rechnen->trigger();
    QCOMPARE(ergebnisse().join(' '), kBernGenau);

    ui(w).edt_nord->setText(QStringLiteral("95"));
    ui(w).act_calc->trigger();
    QCOMPARE(ergebnisse().join(QString()), QString());
    QCOMPARE(rec->texte(), QStringList{QStringLiteral("Nord muss zwischen -90 und 90 Grad liegen.")});
    klickeGenau();
    QCOMPARE(ergebnisse().join(QString()), QString());
    QCOMPARE(ui(w).lbl_modell->text(), QStringLiteral("Modell: kompakt"));
    QCOMPARE(rec->meldungen.size(), 1);
}

// The switch is kept in the settings at once; a window started later opens
// with it. A word the program does not know leaves the compact model.
void TstTivarMainModell::gemerkt_data()
{
    QTest::addColumn<QVariant>("gespeichert");
    QTest::addColumn<bool>("genau");

    QTest::newRow("nie umgeschaltet") << QVariant() << false;
    QTest::newRow("genau") << QVariant(QStringLiteral("genau")) << true;
    QTest::newRow("kompakt") << QVariant(QStringLiteral("kompakt")) << false;
    QTest::newRow("unbekanntes Wort") << QVariant(QStringLiteral("Genau ")) << false;
    QTest::newRow("keine Zeichenkette") << QVariant(3) << false;
}

void TstTivarMainModell::gemerkt()
{
    QFETCH(QVariant, gespeichert);
    QFETCH(bool, genau);

    w.reset();
    if (gespeichert.isValid()) Einstellungen().setValue(kSchluessel, gespeichert);
    neuesFenster();
    QCOMPARE(ui(w).act_genau->isChecked(), genau);
    QCOMPARE(ui(w).grp_rechnen->Knoepfe().at(1)->isChecked(), genau);
    QCOMPARE(ui(w).lbl_modell->text(), genau ? QStringLiteral("Modell: genau") : QStringLiteral("Modell: kompakt"));
    bern();
    ui(w).act_calc->trigger();
    QCOMPARE(ergebnisse().join(' ') == kBernGenau, genau);

    // Switched by the user, kept as soon as it is switched, and taken by the
    // next window.
    klickeGenau();
    QCOMPARE(Einstellungen().value(kSchluessel).toString(),
             genau ? QStringLiteral("kompakt") : QStringLiteral("genau"));
    neuesFenster();
    QCOMPARE(ui(w).act_genau->isChecked(), !genau);
    QCOMPARE(ui(w).lbl_modell->text(), genau ? QStringLiteral("Modell: kompakt") : QStringLiteral("Modell: genau"));
    bern();
    ui(w).act_calc->trigger();
    QCOMPARE(ergebnisse().join(' ') == kBernGenau, !genau);
    QVERIFY(rec->meldungen.isEmpty());
}

QTEST_MAIN(TstTivarMainModell)
#include "tst_tivar_main_modell.moc"

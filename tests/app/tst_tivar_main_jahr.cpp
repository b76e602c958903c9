// The main window's year view command: where it sits, what it shows and what
// it hands to the dialog.
#include "fensterprobe.h"
#include "hauptfenster.h"
#include "hilfe.h"
#include "im_dialog.h"
#include "jahr_dlg.h"
#include "kennung.h"
#include "meldung.h"
#include "ort_tabelle.h"
#include "rechne_tivar.h"
#include "ribbon.h"
#include "steuerelemente.h"
#include "tivar_main.h"

#include <QAction>
#include <QChart>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

class TstTivarMainJahr : public Fensterprobe {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void befehl();
    void oeffnen_data();
    void oeffnen();
    void modell_data();
    void modell();
    void hilfe();
    void zoneKeineZahl();
    void breiteJenseitsDerPole();

private:
    // Runs the command by the given way and, once the dialog is up, hands it
    // to pruefe and closes it. Returns whether a dialog came up.
    bool oeffne(const std::function<void()>& ausloesen, const std::function<void(Tdlg_jahr*)>& pruefe);
};

void TstTivarMainJahr::init()
{
    beginne();
    QVERIFY(sichtbar());
}

void TstTivarMainJahr::cleanup() { ende(); }

bool TstTivarMainJahr::oeffne(const std::function<void()>& ausloesen, const std::function<void(Tdlg_jahr*)>& pruefe)
{
    return ImModalenDialog<Tdlg_jahr>(this, ausloesen, [&](Tdlg_jahr* dlg) {
        pruefe(dlg);
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btn_schliessen")), Qt::LeftButton);
    });
}

void TstTivarMainJahr::befehl()
{
    QAction* a = ui(w).act_jahr;
    QVERIFY(a);
    QCOMPARE(a->objectName(), QStringLiteral("act_jahr"));
    QCOMPARE(a->parent(), Element<QObject>(w.get(), "acm_tivar"));
    QCOMPARE(a->text(), QStringLiteral("&Jahresverlauf..."));
    QCOMPARE(a->toolTip(), QStringLiteral("Jahresverlauf"));
    QCOMPARE(a->statusTip(), QStringLiteral(" Sonnenzeiten über das ganze Jahr zeigen"));
    QVERIFY(!a->icon().isNull());
    // Its own picture, not one of another command.
    for (QAction* andere : {ui(w).act_calc, ui(w).act_ort, ui(w).act_pos, ui(w).act_help, ui(w).act_inf, ui(w).act_close})
        QVERIFY(a->icon().pixmap(16).toImage() != andere->icon().pixmap(16).toImage());

    // On the tab "&Bearbeiten", in its own group after "Funktionen".
    TRibbon* r = ui(w).rib_tivar;
    QCOMPARE(r->TabCaption(0), QStringLiteral("&Bearbeiten"));
    QCOMPARE(r->Groups(0), QList<TRibbonGruppe*>({ui(w).grp_rechnen, ui(w).grp_fuktion, ui(w).grp_auswertung}));
    QCOMPARE(ui(w).grp_auswertung->objectName(), QStringLiteral("grp_auswertung"));
    QCOMPARE(ui(w).grp_auswertung->Caption(), QStringLiteral("Auswertung"));
    QCOMPARE(ui(w).grp_auswertung->Knoepfe().size(), 2);  // the day view beside it
    TRibbonKnopf* knopf = ui(w).grp_auswertung->Knoepfe().first();
    QCOMPARE(knopf->Action(), a);
    QCOMPARE(knopf->text(), QStringLiteral("Jahresverlauf..."));
    QCOMPARE(knopf->toolTip(), QStringLiteral("Jahresverlauf (%1)").arg(QKeySequence(Qt::CTRL | Qt::Key_J).toString(QKeySequence::NativeText)));
}

// The dialog gets the year of the chosen date, the place the fields show
// (also while the focus is still in one of them) and the zone of the zone field.
void TstTivarMainJahr::oeffnen_data()
{
    QTest::addColumn<bool>("ueberRibbon");
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<int>("tage");

    QTest::newRow("Hamburg, Schaltjahr, Ribbon") << true << 53.6 << 10.0 << 2 << QDate(2000, 6, 21) << 366;
    QTest::newRow("70 Grad, Befehl") << false << 70.0 << 20.0 << 1 << QDate(2001, 12, 31) << 365;
    QTest::newRow("Süden, Westen") << false << -34.0 << -58.0 << -3 << QDate(2023, 1, 1) << 365;
}

void TstTivarMainJahr::oeffnen()
{
    QFETCH(bool, ueberRibbon);
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(int, zone);
    QFETCH(QDate, datum);
    QFETCH(int, tage);

    // The calculator holds the default place chosen at the start, which no
    // row has: the view must take what the fields show.
    ui(w).edt_nord->setText(QString::number(breite).replace(QLatin1Char('.'), QLatin1Char(',')));
    ui(w).edt_ost->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(ui(w).edt_ost, QString::number(laenge));
    ZieheRegler(ui(w).trb_zone, zone);
    w->SetzeDatum(datum);

    int jahr = 0;
    int anzahl = 0;
    int gewaehlt = -1;
    bool modal = false;
    bool vomFenster = false;
    Tagesergebnis tag;
    const auto ausloesen = [&] {
        if (ueberRibbon)
            QTest::mouseClick(ui(w).grp_auswertung->Knoepfe().first(), Qt::LeftButton);
        else
            ui(w).act_jahr->trigger();
    };
    QVERIFY(oeffne(ausloesen, [&](Tdlg_jahr* dlg) {
        jahr = dlg->Jahr();
        anzahl = static_cast<int>(dlg->Jahresverlauf().size());
        gewaehlt = dlg->GewaehlterTag();
        if (gewaehlt >= 0 && gewaehlt < anzahl) tag = dlg->Jahresverlauf()[static_cast<size_t>(gewaehlt)];
        modal = dlg->isModal();
        vomFenster = dlg->parentWidget() == w.get();
    }));
    QCOMPARE(jahr, datum.year());
    QCOMPARE(anzahl, tage);
    QCOMPARE(gewaehlt, datum.dayOfYear() - 1);
    QVERIFY(modal);
    QVERIFY(vomFenster);

    // The chosen day in the dialog is what the window computes for the same inputs.
    ui(w).act_calc->trigger();
    rec->clear();
    QCOMPARE(w->Rechner()->GetBreiteGrad(), breite);
    QCOMPARE(w->Rechner()->GetLaengeGrad(), laenge);
    for (int i = 0; i < ErgebnisAnzahl; ++i) {
        const double erwartet = w->Rechner()->Wert(ErgebnisNr(i));
        const double gezeigt = tag.Wert(ErgebnisNr(i));
        QCOMPARE(std::isnan(gezeigt), std::isnan(erwartet));
        if (!std::isnan(erwartet)) QCOMPARE(gezeigt, erwartet);
    }
    QVERIFY(w->isVisible());
}

// The view is computed by the model the window uses: its chosen day is the
// day the fields show, and its title names the model.
void TstTivarMainJahr::modell_data()
{
    QTest::addColumn<bool>("genau");
    QTest::newRow("kompakt") << false;
    QTest::newRow("genau") << true;
}

void TstTivarMainJahr::modell()
{
    QFETCH(bool, genau);
    ui(w).edt_nord->setText(QStringLiteral("46,95"));
    ui(w).edt_ost->setText(QStringLiteral("7,45"));
    ZieheRegler(ui(w).trb_zone, 2);
    w->SetzeDatum(QDate(2025, 6, 22));
    if (genau) QTest::mouseClick(ui(w).grp_rechnen->findChild<TRibbonKnopf*>(QStringLiteral("knopf_act_genau")), Qt::LeftButton);
    ui(w).act_calc->trigger();
    QStringList gezeigt;
    for (const QLineEdit* f : {ui(w).edt_aufgang, ui(w).edt_untergang, ui(w).edt_tag, ui(w).edt_dam_an, ui(w).edt_dam_aus,
                               ui(w).edt_zeit_anfang, ui(w).edt_zeit_ende, ui(w).edt_astro_begin, ui(w).edt_astro_ende})
        gezeigt << f->text();

    QString titel;
    QStringList tagImDialog;
    Modell modellImDialog = genau ? Modell::kompakt : Modell::genau;
    QVERIFY(oeffne([&] { QTest::mouseClick(ui(w).grp_auswertung->Knoepfe().first(), Qt::LeftButton); },
                   [&](Tdlg_jahr* dlg) {
                       titel = dlg->Diagramm()->title();
                       const Tagesergebnis& tag = dlg->Jahresverlauf()[static_cast<size_t>(dlg->GewaehlterTag())];
                       modellImDialog = tag.modell;
                       for (int i = 0; i < ErgebnisAnzahl; ++i)
                           tagImDialog << QString::fromStdString(TRechner::ZeitText(tag.Wert(ErgebnisNr(i))));
                   }));
    QCOMPARE(modellImDialog, genau ? Modell::genau : Modell::kompakt);
    QCOMPARE(tagImDialog, gezeigt);
    QVERIFY2(titel.endsWith(genau ? QStringLiteral(" · Modell genau") : QStringLiteral(" · Modell kompakt")),
             qPrintable(titel));
    QVERIFY(rec->meldungen.isEmpty());
}

// The view's help opens the viewer at its topic through the window's help
// handler, reports nothing and leaves the dialog open.
void TstTivarMainJahr::hilfe()
{
    HilfeRecorder hilfe;
    bool nochOffen = false;
    QVERIFY(oeffne([&] { ui(w).act_jahr->trigger(); },
                   [&](Tdlg_jahr* dlg) {
                       QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btn_hilfe")), Qt::LeftButton);
                       nochOffen = dlg->isVisible();
                   }));
    QCOMPARE(hilfe.starts.size(), 1);
    QCOMPARE(hilfe.starts.first().argumente.mid(0, 2), QStringList({"-mapid", "106"}));
    QVERIFY(nochOffen);
    QVERIFY(rec->meldungen.isEmpty());
}

// A zone text that is no number is reported like a calculation's; no dialog opens.
void TstTivarMainJahr::zoneKeineZahl()
{
    // The zone field counts where the user set a zone of their own; Bern's region is set aside.
    ZieheRegler(ui(w).trb_zone, 2);
    ui(w).edt_zone->setText(QStringLiteral("x"));
    QVERIFY(!oeffne([&] { ui(w).act_jahr->trigger(); }, [](Tdlg_jahr*) {}));
    QCOMPARE(rec->meldungen.size(), 1);
    QCOMPARE(rec->meldungen.first().titel, QStringLiteral("Fehler"));
    QCOMPARE(rec->meldungen.first().text,
             QStringLiteral("'x' ist kein gültiger Integerwert. Es ist ein Fehler in der Berechnung aufgetreten."));
}

// A latitude beyond the poles opens no view; the box says why, once, and the
// status bar keeps saying it.
void TstTivarMainJahr::breiteJenseitsDerPole()
{
    ui(w).edt_nord->setText(QStringLiteral("95"));
    for (int mal = 0; mal < 2; ++mal) QVERIFY(!oeffne([&] { ui(w).act_jahr->trigger(); }, [](Tdlg_jahr*) {}));
    QCOMPARE(rec->texte(), QStringList{QStringLiteral("Nord muss zwischen -90 und 90 Grad liegen.")});
    QCOMPARE(ui(w).lbl_lage->text(), QStringLiteral("Nord muss zwischen -90 und 90 Grad liegen."));
}

QTEST_MAIN(TstTivarMainJahr)
#include "tst_tivar_main_jahr.moc"

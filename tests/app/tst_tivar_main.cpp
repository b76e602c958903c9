// The main window: calculation and inputs, hints, commands, error report and
// window placement.
#include "datum.h"
#include "fensterprobe.h"
#include "hauptfenster.h"
#include "hilfe.h"
#include "kennung.h"
#include "meldung.h"
#include "ort_tabelle.h"
#include "rechne_tivar.h"
#include "ribbon.h"
#include "schutz.h"
#include "tivar_main.h"
#include "zahlformat.h"
#include "steuerelemente.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>
#include <QApplication>
#include <QTimer>
#include <QDialog>

#include <cmath>
#include <memory>

namespace {

const QString kWarnung = QStringLiteral(
    "Berechnungen über dem 60. Breitengrad sind möglicherweise falsch, da die Sonne nicht untergeht oder nicht "
    "aufgeht.");

}  // namespace

class TstTivarMain : public Fensterprobe {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void berechnung_data();
    void berechnung();
    void gruende_data();
    void gruende();
    void koordinaten_data();
    void koordinaten();
    void warnung_data();
    void warnung();
    void breiteJenseitsDerPole();
    void berechnenNimmtWasDieFelderZeigen_data();
    void berechnenNimmtWasDieFelderZeigen();
    void datumGetippt_data();
    void datumGetippt();
    void zonenregler_data();
    void zonenregler();
    void statusleiste_data();
    void statusleiste();
    void klickAufFreieFlaeche();
    void befehle();
    void ribbon();
    void tabReihenfolge();
    void fehlerImHandler();
    void ortZeigen_data();
    void ortZeigen();
    void gezeigterTag();

private:
    void zeige();
    void tippe(QLineEdit* feld, const QString& text);
    void setzeOrt(const QString& nord, const QString& ost, int zone, QDate datum);
};

void TstTivarMain::init() { beginne(); }

void TstTivarMain::cleanup() { ende(); }

void TstTivarMain::zeige()
{
    QVERIFY(aktiv());
}

// Types into the field and leaves it for the zone field, as the Tab key would.
void TstTivarMain::tippe(QLineEdit* feld, const QString& text)
{
    feld->setFocus(Qt::TabFocusReason);
    feld->selectAll();
    if (text.isEmpty())
        QTest::keyClick(feld, Qt::Key_Delete);
    else
        QTest::keyClicks(feld, text);
    QCOMPARE(feld->text(), text);
    ui(w).edt_zone->setFocus(Qt::TabFocusReason);
}

// What the fields show, as after a choice of place, without leaving a field.
void TstTivarMain::setzeOrt(const QString& nord, const QString& ost, int zone, QDate datum)
{
    ui(w).edt_nord->setText(nord);
    ui(w).edt_ost->setText(ost);
    ZieheRegler(ui(w).trb_zone, zone);
    w->SetzeDatum(datum);
}

// A day on which the sun misses an altitude is no error: no box, the fields
// say "--:--" and the status bar gives that day's reasons in one line.
void TstTivarMain::berechnung_data()
{
    QTest::addColumn<QString>("nord");
    QTest::addColumn<QString>("ost");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("lage");

    const QString keineNacht = QStringLiteral(
        "Keine astronomische Nacht: Die Sonne sinkt an diesem Tag nicht 18° unter den Horizont.");
    QTest::newRow("Bern Sommer") << "46,95" << "7,45" << 2 << QDate(2000, 6, 21)
                                 << "5:34 21:27 15:52 4:54 22:07 0:40 0:40 2:38 24:23" << "";
    QTest::newRow("Bern Neujahr, Punkt") << "46.95" << "7.45" << 1 << QDate(2000, 1, 1)
                                         << "8:15 16:49 8:34 7:39 17:25 0:35 0:35 6:24 18:40" << "";
    QTest::newRow("Hamburg Sommer") << "53,6" << "10" << 2 << QDate(2000, 6, 21)
                                    << "4:49 21:52 17:02 3:55 22:45 0:53 0:53 --:-- --:--" << keineNacht;
    QTest::newRow("70 Grad Mittsommer")
        << "70" << "20" << 2 << QDate(2000, 6, 21) << "--:-- --:-- --:-- --:-- --:-- --:-- --:-- --:-- --:--"
        << "Polartag: Die Sonne geht an diesem Tag nicht unter. Helle Nacht. Keine astronomische Nacht.";
    QTest::newRow("70 Grad Mittwinter") << "70" << "20" << 1 << QDate(2000, 12, 21)
                                        << "--:-- --:-- --:-- 9:33 13:40 --:-- --:-- 6:24 16:49"
                                        << "Polarnacht: Die Sonne geht an diesem Tag nicht auf.";
}

void TstTivarMain::berechnung()
{
    QFETCH(QString, nord);
    QFETCH(QString, ost);
    QFETCH(int, zone);
    QFETCH(QDate, datum);
    QFETCH(QString, texte);
    QFETCH(QString, lage);

    zeige();
    for (auto* f : ui(w).ergebnisFelder()) f->setText(QStringLiteral("alt"));
    ui(w).lbl_lage->setText(QStringLiteral("alt"));
    tippe(ui(w).edt_nord, nord);
    tippe(ui(w).edt_ost, ost);
    ZieheRegler(ui(w).trb_zone, zone);
    w->SetzeDatum(datum);
    ui(w).act_calc->trigger();

    QCOMPARE(ergebnisse().join(' '), texte);
    QCOMPARE(ui(w).lbl_lage->text(), lage);
    QVERIFY(ui(w).stb_tivar->isAncestorOf(ui(w).lbl_lage));
    // Only the warning near the poles, which belongs to the typed latitude.
    for (const Meldung& m : rec->meldungen) QCOMPARE(m.text, kWarnung);
    QCOMPARE(rec->meldungen.size(), nord.toDouble() >= 60 ? 1 : 0);

    // The same inputs again give the same texts, and no further box.
    rec->clear();
    ui(w).act_calc->trigger();
    QCOMPARE(ergebnisse().join(' '), texte);
    QVERIFY(rec->meldungen.isEmpty());
}

// The tooltip of a "--:--" field says why the time is missing; a field with
// a time has none, also after it had one.
void TstTivarMain::gruende_data()
{
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QDate>("datum");
    // One letter per field: T polar day, N polar night, H bright night,
    // A no astronomical night, - a time and no reason.
    QTest::addColumn<QString>("gruende");

    QTest::newRow("Hamburg Juni") << 53.6 << 10.0 << 2 << QDate(2000, 6, 21) << "-------AA";
    QTest::newRow("Hamburg Dezember") << 53.6 << 10.0 << 2 << QDate(2000, 12, 21) << "---------";
    QTest::newRow("70 Grad Juni") << 70.0 << 20.0 << 2 << QDate(2000, 6, 21) << "TTTHHTTAA";
    QTest::newRow("70 Grad Dezember") << 70.0 << 20.0 << 1 << QDate(2000, 12, 21) << "NNN--NN--";
}

void TstTivarMain::gruende()
{
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(int, zone);
    QFETCH(QDate, datum);
    QFETCH(QString, gruende);

    const QHash<QChar, QString> text = {
        {'T', QStringLiteral("Polartag: Die Sonne geht an diesem Tag nicht unter.")},
        {'N', QStringLiteral("Polarnacht: Die Sonne geht an diesem Tag nicht auf.")},
        {'H', QStringLiteral("Helle Nacht: Die Sonne sinkt an diesem Tag nicht 6° unter den Horizont.")},
        {'A', QStringLiteral("Keine astronomische Nacht: Die Sonne sinkt an diesem Tag nicht 18° unter den "
                             "Horizont.")},
        {'-', QString()},
    };
    // Tooltips left from a polar day must go once the times are there.
    setzeOrt(breite >= 70 ? "53.6" : "70", "20", 2, QDate(2000, 6, 21));
    ui(w).act_calc->trigger();

    setzeOrt(QString::number(breite), QString::number(laenge), zone, datum);
    ui(w).act_calc->trigger();

    const QList<QLineEdit*> felder = ui(w).ergebnisFelder();
    for (int i = 0; i < felder.size(); ++i) {
        const QString erwartet = text.value(gruende[i]);
        QCOMPARE(felder[i]->toolTip(), erwartet);
        QCOMPARE(felder[i]->text() == QStringLiteral("--:--"), !erwartet.isEmpty());
    }
}

void TstTivarMain::koordinaten_data()
{
    QTest::addColumn<QString>("nord");
    QTest::addColumn<QString>("ost");
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<bool>("warnung");

    QTest::newRow("leer") << "" << "" << 47.0 << 7.5 << false;
    QTest::newRow("Punkt unter deutschen Einstellungen") << "46.95" << "7.45" << 46.95 << 7.45 << false;
    QTest::newRow("Komma") << "46,95" << "-7,45" << 46.95 << -7.45 << false;
    QTest::newRow("keine Zahl") << "Bern" << "7,4,5" << 47.0 << 7.5 << false;
    QTest::newRow("knapp unter 60") << "59,99" << "-120" << 59.99 << -120.0 << false;
    QTest::newRow("knapp nördlich von 60 Süd") << "-59,99" << "1e2" << -59.99 << 100.0 << false;
    QTest::newRow("weit im Süden") << "-75" << "0" << -75.0 << 0.0 << true;
}

void TstTivarMain::koordinaten()
{
    QFETCH(QString, nord);
    QFETCH(QString, ost);
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(bool, warnung);

    zeige();
    // Values of another place first, so that each case must change both.
    tippe(ui(w).edt_nord, QStringLiteral("10"));
    tippe(ui(w).edt_ost, QStringLiteral("1"));
    tippe(ui(w).edt_nord, nord);
    tippe(ui(w).edt_ost, ost);

    QVERIFY(qAbs(w->Rechner()->GetBreiteGrad() - breite) < 1e-9);
    QCOMPARE(w->Rechner()->GetLaengeGrad(), laenge);
    // The fields keep what was typed.
    QCOMPARE(ui(w).edt_nord->text(), nord);
    QCOMPARE(ui(w).edt_ost->text(), ost);
    QCOMPARE(rec->texte(), warnung ? QStringList{kWarnung} : QStringList());
}

// Near the poles the warning comes once for a value, and the typed latitude
// is used: the times are only less certain there.
void TstTivarMain::warnung_data()
{
    QTest::addColumn<QString>("nord");
    QTest::addColumn<double>("breite");
    QTest::newRow("60") << "60" << 60.0;
    QTest::newRow("65,5") << "65,5" << 65.5;
    QTest::newRow("60 Süd") << "-60" << -60.0;
    QTest::newRow("Südpol") << "-90" << -90.0;
}

void TstTivarMain::warnung()
{
    QFETCH(QString, nord);
    QFETCH(double, breite);

    w->move(300, 200);
    zeige();
    QCOMPARE(w->pos(), QPoint(300, 200));
    setzeOrt(QStringLiteral("46,95"), QStringLiteral("7,45"), 2, QDate(2000, 6, 21));

    tippe(ui(w).edt_nord, nord);
    QCOMPARE(rec->meldungen.size(), 1);
    const Meldung m = rec->meldungen.first();
    QCOMPARE(m.art, Meldung::Art::Warnung);
    QCOMPARE(m.titel, QStringLiteral("Warnung"));
    QCOMPARE(m.text, kWarnung);
    QCOMPARE(m.position, std::optional<QPoint>(QPoint(240, 350)));
    QCOMPARE(w->Rechner()->GetBreiteGrad(), breite);
    QCOMPARE(ui(w).edt_nord->text(), nord);

    // Passing the field again and calculating bring no second box; the
    // results are those of the typed latitude.
    ui(w).edt_nord->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui(w).edt_nord, Qt::Key_Tab);
    QTest::mouseClick(ui(w).btn_berechne, Qt::LeftButton);
    QCOMPARE(rec->meldungen.size(), 1);
    TRechner erwartet;
    erwartet.SetBreite(breite);
    erwartet.SetLaenge(7.45);
    erwartet.Berechne(EncodeDate(2000, 6, 21), 2);
    QCOMPARE(ui(w).edt_dam_an->text(), QString::fromLatin1(std::isnan(erwartet.Wert(Ergebnis::DaemmerungBeginn))
                                                            ? kKeineUhrzeit
                                                            : erwartet.GetDaemmerungBeginn().c_str()));
    QCOMPARE(w->Rechner()->GetBreiteGrad(), breite);

    // Another value near the pole is warned about again, also after a value
    // far from it.
    tippe(ui(w).edt_nord, QStringLiteral("61"));
    tippe(ui(w).edt_nord, QStringLiteral("50"));
    tippe(ui(w).edt_nord, nord);
    QCOMPARE(rec->texte(), QStringList({kWarnung, kWarnung, kWarnung}));
}

// A latitude beyond the poles is none: reported once, not used, and a
// calculation shows no times rather than those of another place.
void TstTivarMain::breiteJenseitsDerPole()
{
    zeige();
    setzeOrt(QStringLiteral("46,95"), QStringLiteral("7,45"), 2, QDate(2000, 6, 21));
    ui(w).act_calc->trigger();
    QCOMPARE(ui(w).edt_aufgang->text(), QStringLiteral("5:34"));

    tippe(ui(w).edt_nord, QStringLiteral("1e300"));
    const QString keineBreite = QStringLiteral("Nord muss zwischen -90 und 90 Grad liegen.");
    QCOMPARE(rec->texte(), QStringList{keineBreite});
    QCOMPARE(rec->meldungen.first().art, Meldung::Art::Fehler);
    QVERIFY(qAbs(w->Rechner()->GetBreiteGrad() - 46.95) < 1e-9);

    ui(w).act_calc->trigger();
    QCOMPARE(rec->meldungen.size(), 1);
    QCOMPARE(ergebnisse(), QStringList(9, QString()));
    QCOMPARE(ui(w).lbl_lage->text(), keineBreite);
    QCOMPARE(ui(w).edt_nord->text(), QStringLiteral("1e300"));
}

// Every way of starting the calculation takes what the fields show, also
// while the focus is still in the field just typed into.
void TstTivarMain::berechnenNimmtWasDieFelderZeigen_data()
{
    QTest::addColumn<QString>("weg");
    for (const char* weg : {"Knopf", "Alt+B", "Enter", "Ribbon", "Schnellzugriff", "Menü", "freie Fläche"})
        QTest::newRow(weg) << QString::fromUtf8(weg);
}

void TstTivarMain::berechnenNimmtWasDieFelderZeigen()
{
    QFETCH(QString, weg);

    zeige();
    // The calculator holds another place, which the fields then leave behind.
    tippe(ui(w).edt_nord, QStringLiteral("0"));
    tippe(ui(w).edt_ost, QStringLiteral("0"));
    setzeOrt(QStringLiteral("46,95"), QStringLiteral("0"), 2, QDate(2000, 6, 21));
    ui(w).edt_ost->setFocus(Qt::TabFocusReason);
    ui(w).edt_ost->selectAll();
    QTest::keyClicks(ui(w).edt_ost, QStringLiteral("7,45"));

    const auto knopf = [&](const char* name) {
        auto* k = ui(w).rib_tivar->findChild<TRibbonKnopf*>(QLatin1String(name));
        QVERIFY(k);
        QTest::mouseClick(k, Qt::LeftButton);
    };
    if (weg == "Knopf") {
        QTest::mouseClick(ui(w).btn_berechne, Qt::LeftButton);
    } else if (weg == "Alt+B") {
        QTest::keyClick(ui(w).edt_ost, Qt::Key_B, Qt::AltModifier);
    } else if (weg == "Enter") {
        QTest::keyClick(ui(w).edt_ost, Qt::Key_Return);
    } else if (weg == "Ribbon") {
        knopf("knopf_act_calc");
    } else if (weg == "Schnellzugriff") {
        knopf("knopf_kurz_rechnen");
    } else if (weg == "Menü") {
        ui(w).rib_tivar->ApplicationMenu()->actions().first()->menu()->actions().first()->trigger();
    } else {
        QWidget* client = w->centralWidget();
        const QPoint frei(client->width() - 3, client->height() - 3);
        QVERIFY(!client->childAt(frei));
        QTest::mouseClick(client, Qt::LeftButton, {}, frei);
    }

    QTRY_COMPARE(ui(w).edt_aufgang->text(), QStringLiteral("5:34"));
    QCOMPARE(ui(w).edt_astro_ende->text(), QStringLiteral("24:23"));
    QCOMPARE(w->Rechner()->GetLaengeGrad(), 7.45);
    QVERIFY(rec->meldungen.isEmpty());
}

// A date typed with dots stays in the date field; Tab then leaves it, Enter
// calculates for it.
void TstTivarMain::datumGetippt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QString>("anzeige");

    QTest::newRow("1.5.2024") << "1.5.2024" << false << QDate(2024, 5, 1) << "1. Mai 2024";
    QTest::newRow("mit Nullen") << "01.05.2024" << false << QDate(2024, 5, 1) << "1. Mai 2024";
    QTest::newRow("zweistellig") << "15.11.2024" << false << QDate(2024, 11, 15) << "15. November 2024";
    QTest::newRow("31. im Juni getippt") << "31.1.2024" << false << QDate(2024, 1, 31) << "31. Januar 2024";
    QTest::newRow("mit Enter") << "21.6.2000" << true << QDate(2000, 6, 21) << "21. Juni 2000";
    QTest::newRow("wie angezeigt") << "1. Mai 2024" << false << QDate(2024, 5, 1) << "1. Mai 2024";
}

void TstTivarMain::datumGetippt()
{
    QFETCH(QString, text);
    QFETCH(bool, enter);
    QFETCH(QDate, datum);
    QFETCH(QString, anzeige);

    zeige();
    setzeOrt(QStringLiteral("46,95"), QStringLiteral("7,45"), 2, QDate(2001, 6, 30));
    // Reached with Tab, as a user does.
    ui(w).edt_untergang->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui(w).edt_untergang, Qt::Key_Tab);
    QVERIFY(ui(w).dtp_tivar->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), text);
    QVERIFY(ui(w).dtp_tivar->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), enter ? Qt::Key_Return : Qt::Key_Tab);

    QCOMPARE(ui(w).dtp_tivar->date(), datum);
    QCOMPARE(ui(w).dtp_tivar->text(), anzeige);
    QCOMPARE(ui(w).edt_nord->text(), QStringLiteral("46,95"));
    if (enter) {
        QVERIFY(ui(w).dtp_tivar->hasFocus());
        QCOMPARE(ui(w).edt_aufgang->text(), QStringLiteral("5:34"));
    } else {
        QVERIFY(ui(w).edt_nord->hasFocus());
        QCOMPARE(ui(w).edt_aufgang->text(), QString());
    }
}

void TstTivarMain::zonenregler_data()
{
    QTest::addColumn<int>("stunden");
    QTest::addColumn<QString>("text");
    QTest::newRow("West") << -5 << "-5";
    QTest::newRow("Ost, Ende") << 12 << "12";
    QTest::newRow("West, Ende") << -12 << "-12";
    QTest::newRow("zurück auf 0") << 0 << "0";
}

void TstTivarMain::zonenregler()
{
    QFETCH(int, stunden);
    QFETCH(QString, text);

    ZieheRegler(ui(w).trb_zone, stunden == 0 ? 3 : 0);
    ZieheRegler(ui(w).trb_zone, stunden);
    QCOMPARE(ui(w).edt_zone->text(), text);
    // Moving the slider does not calculate.
    QCOMPARE(ui(w).edt_aufgang->text(), QString());
}

void TstTivarMain::statusleiste_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kurz");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("taste");  // the command's key, which a ribbon button's tooltip names

    QTest::newRow("Knopf") << "btn_berechne" << "Berechnen" << " Berechne die Zeiten" << "";
    QTest::newRow("Ribbon") << "knopf_act_calc" << "Berechnen" << " Berechne die Zeiten" << "F5";
    QTest::newRow("Schnellzugriff") << "knopf_kurz_standort" << "Orte bearbeiten" << " Standorte bearbeiten"
                                    << "Ctrl+O";
    QTest::newRow("Regler") << "trb_zone" << "Zeitzone" << "In welcher Zeitzone befindet sich der Standort" << "";
    QTest::newRow("Datum") << "dtp_tivar" << "Datum" << " Wähle ein Datum" << "";
    QTest::newRow("Ort") << "cmb_ort" << "Ort" << " Wähle einen Ort" << "";
    QTest::newRow("Position") << "knopf_act_pos" << "Position" << " Positionen berechnen" << "Ctrl+P";
    QTest::newRow("Gruppe") << "grp_fuktion" << "Funktion" << "Funktionen aufrufen" << "";
}

void TstTivarMain::statusleiste()
{
    QFETCH(QString, name);
    QFETCH(QString, kurz);
    QFETCH(QString, lang);
    QFETCH(QString, taste);

    zeige();
    auto* ziel = w->findChild<QWidget*>(name);
    QVERIFY(ziel);
    QCOMPARE(ziel->toolTip(), taste.isEmpty() ? kurz
                                              : kurz + " (" + QKeySequence(taste).toString(QKeySequence::NativeText) + ")");
    QEnterEvent eintritt(QPointF(2, 2), ziel->mapToGlobal(QPointF(2, 2)), ziel->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(ziel, &eintritt);
    QCOMPARE(ui(w).stb_tivar->currentMessage(), lang);
}

void TstTivarMain::klickAufFreieFlaeche()
{
    zeige();
    setzeOrt(QStringLiteral("46.95"), QStringLiteral("7.45"), 2, QDate(2000, 6, 21));
    QWidget* client = w->centralWidget();

    // A label is not a free part of the window.
    QTest::mouseClick(ui(w).lbl_aufgang, Qt::LeftButton);
    QCOMPARE(ui(w).edt_aufgang->text(), QString());

    const QPoint frei(client->width() - 3, client->height() - 3);
    QVERIFY(!client->childAt(frei));
    QTest::mouseClick(client, Qt::LeftButton, {}, frei);
    QCOMPARE(ui(w).edt_aufgang->text(), QStringLiteral("5:34"));
    QCOMPARE(ui(w).edt_astro_ende->text(), QStringLiteral("24:23"));
}

void TstTivarMain::befehle()
{
    zeige();
    setzeOrt(QStringLiteral("46.95"), QStringLiteral("7.45"), 2, QDate(2000, 6, 21));

    auto* schnell = ui(w).rib_tivar->findChild<TRibbonKnopf*>(QStringLiteral("knopf_kurz_rechnen"));
    QVERIFY(schnell);
    QTest::mouseClick(schnell, Qt::LeftButton);
    QCOMPARE(ui(w).edt_tag->text(), QStringLiteral("15:52"));

    // The place commands open the window's own dialogs; closed again, they
    // change nothing.
    const struct {
        QAction* befehl;
        const char* dialog;
    } ortBefehle[] = {{ui(w).act_ort, "dlg_ort"}, {ui(w).act_pos, "dlg_position"}, {ui(w).kurz_standort, "dlg_ort"}};
    for (const auto& b : ortBefehle) {
        QString offen;
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                offen = d->objectName();
                d->reject();
            }
        });
        b.befehl->trigger();
        QCOMPARE(offen, QString::fromLatin1(b.dialog));
    }
    QVERIFY(rec->meldungen.isEmpty());

    // Help opens the viewer at the program's topic, the ribbon's help button too.
    HilfeRecorder hilfe;
    ui(w).act_help->trigger();
    QTest::mouseClick(ui(w).rib_tivar->HelpButton(), Qt::LeftButton);
    QCOMPARE(hilfe.starts.size(), 2);
    QCOMPARE(hilfe.starts.at(1).argumente.mid(0, 2), QStringList({"-mapid", "100"}));
    QCOMPARE(hilfe.schliessungen, 1);

    // Info shows its dialog modally, as a child of this window.
    QString infoTitel;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            infoTitel = d->windowTitle();
            d->accept();
        }
    });
    ui(w).act_inf->trigger();
    QCOMPARE(infoTitel, QStringLiteral("Info Tivar"));
    QVERIFY(w->isVisible());

    ui(w).act_close->trigger();
    QVERIFY(!w->isVisible());
}

void TstTivarMain::ribbon()
{
    TRibbon* r = ui(w).rib_tivar;
    QCOMPARE(r->TabCount(), 2);
    QCOMPARE(r->TabCaption(0), QStringLiteral("&Bearbeiten"));
    QCOMPARE(r->TabCaption(1), QStringLiteral("&Hilfe"));
    QCOMPARE(r->ActiveTab(), 1);

    const auto actionsOf = [](TRibbonGruppe* g) {
        QList<QAction*> l;
        for (auto* k : g->Knoepfe()) l << k->Action();
        return l;
    };
    // The year view adds its group after these where it is built.
    QList<TRibbonGruppe*> gruppen{ui(w).grp_rechnen, ui(w).grp_fuktion};
    if (ui(w).grp_auswertung) gruppen << ui(w).grp_auswertung;
    QCOMPARE(r->Groups(0), gruppen);
    QCOMPARE(ui(w).grp_rechnen->Caption(), QStringLiteral("Rechnen"));
    QCOMPARE(actionsOf(ui(w).grp_rechnen), QList<QAction*>({ui(w).act_calc, ui(w).act_genau, Element<QAction>(w.get(), "act_auto"), ui(w).act_heute}));
    QCOMPARE(ui(w).grp_rechnen->Knoepfe().first()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(ui(w).grp_fuktion->Caption(), QStringLiteral("Funktionen"));
    QCOMPARE(actionsOf(ui(w).grp_fuktion),
             QList<QAction*>({ui(w).act_ort, ui(w).act_pos, Element<QAction>(w.get(), "act_suche")}));
    QCOMPARE(ui(w).grp_fuktion->Knoepfe().first()->text(), QStringLiteral("Standorte..."));
    QCOMPARE(r->Groups(1), QList<TRibbonGruppe*>({ui(w).grp_hilfe}));
    QCOMPARE(actionsOf(ui(w).grp_hilfe), QList<QAction*>({ui(w).act_help, ui(w).act_inf}));

    // The description's entries first; the other commands after them, so
    // that the menu shows every command with its key.
    const QList<QAction*> menue = r->ApplicationMenu()->actions();
    QCOMPARE(menue.size(), 5);
    QCOMPARE(menue.first()->text(), QStringLiteral("B&earbeiten"));
    const QList<QAction*> bearbeiten = menue.first()->menu()->actions();
    QCOMPARE(bearbeiten.mid(0, 3), QList<QAction*>({ui(w).act_calc, ui(w).act_ort, ui(w).act_pos}));
    QVERIFY(bearbeiten.contains(ui(w).act_genau) && bearbeiten.contains(ui(w).act_jahr));
    QCOMPARE(menue.at(1)->menu()->actions(), QList<QAction*>({ui(w).act_help, ui(w).act_inf}));
    QCOMPARE(menue.at(2)->menu()->objectName(), QStringLiteral("mnu_sprache"));
    QCOMPARE(menue.last(), ui(w).act_close);
    QCOMPARE(ui(w).act_help->text(), QStringLiteral("&Hilfe"));
    // Every entry of a menu has a letter of its own.
    for (const QMenu* m : {r->ApplicationMenu(), menue.first()->menu(), menue.at(1)->menu()}) {
        QSet<QChar> buchstaben;
        int eintraege = 0;
        for (const QAction* a : m->actions()) {
            if (a->isSeparator()) continue;
            ++eintraege;
            const int und = a->text().indexOf(QLatin1Char('&'));
            QVERIFY2(und >= 0 && und + 1 < a->text().size(), qPrintable(a->text()));
            buchstaben << a->text().at(und + 1).toLower();
        }
        QCOMPARE(buchstaben.size(), eintraege);
    }

    QCOMPARE(r->QuickAccess(), QList<QAction*>({ui(w).kurz_rechnen, ui(w).kurz_standort}));
    auto* schnell = r->findChild<TRibbonKnopf*>(QStringLiteral("knopf_kurz_rechnen"));
    QCOMPARE(schnell->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

// Tab goes through the inputs in the window's order and from the place box
// back to the date, passing the results by; Shift+Tab goes the same way
// back. A result takes the focus from the mouse, so that its time can be
// selected and copied.
void TstTivarMain::tabReihenfolge()
{
    zeige();
    const QList<QWidget*> reihe = {ui(w).dtp_tivar, ui(w).edt_nord, ui(w).edt_ost, ui(w).btn_berechne,
                                   ui(w).trb_zone,  ui(w).edt_zone, ui(w).cmb_ort, ui(w).dtp_tivar};
    const auto steuerelement = [&](QWidget* fokus) -> QWidget* {
        for (QWidget* s : reihe)
            if (s == fokus || s->isAncestorOf(fokus)) return s;
        return fokus;
    };
    reihe.first()->setFocus(Qt::TabFocusReason);
    for (int i = 1; i < reihe.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(steuerelement(QApplication::focusWidget()), reihe[i]);
    }
    for (int i = reihe.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(steuerelement(QApplication::focusWidget()), reihe[i]);
    }

    ui(w).act_calc->trigger();
    for (QLineEdit* ergebnis : ui(w).ergebnisFelder()) {
        QVERIFY(!ergebnis->text().isEmpty());
        QTest::mouseClick(ergebnis, Qt::LeftButton);
        QVERIFY(ergebnis->hasFocus());
        QTest::keyClick(ergebnis, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(ergebnis->selectedText(), ergebnis->text());
    }
    // From a result clicked, Tab goes on to the next input.
    QTest::mouseClick(ui(w).edt_untergang, Qt::LeftButton);
    QTest::keyClick(ui(w).edt_untergang, Qt::Key_Tab);
    QVERIFY(ui(w).dtp_tivar->hasFocus());
}

void TstTivarMain::fehlerImHandler()
{
    setzeOrt(QStringLiteral("46.95"), QStringLiteral("7.45"), 0, QDate(2000, 6, 21));
    ui(w).edt_zone->setText(QStringLiteral("x"));
    ui(w).act_calc->trigger();
    QCOMPARE(rec->meldungen.size(), 1);
    QCOMPARE(rec->meldungen.first().art, Meldung::Art::Fehler);
    QCOMPARE(rec->meldungen.first().titel, QStringLiteral("Fehler"));
    QCOMPARE(rec->meldungen.first().text,
             QStringLiteral("'x' ist kein gültiger Integerwert. Es ist ein Fehler in der Berechnung aufgetreten."));
    QCOMPARE(ui(w).edt_aufgang->text(), QString());

    // The program goes on.
    ZieheRegler(ui(w).trb_zone, 2);
    ui(w).kurz_rechnen->trigger();
    QCOMPARE(ui(w).edt_aufgang->text(), QStringLiteral("5:34"));
    QCOMPARE(rec->meldungen.size(), 1);

    // Any error, also one that has nothing to do with a calculation.
    Fehlerbericht::Melde(QStringLiteral("Zugriff verweigert"));
    QCOMPARE(rec->meldungen.last().text,
             QStringLiteral("Zugriff verweigert. Es ist ein Fehler in der Berechnung aufgetreten."));

    // Once the window is gone, its report is no longer called.
    w.reset();
    Fehlerbericht::Melde(QStringLiteral("danach"));
    QCOMPARE(rec->meldungen.last().text, QStringLiteral("danach. Es ist ein Fehler in der Berechnung aufgetreten."));
}

// A place of the list shown by name, as others ask the window for it: the
// fields show its texts, the slider the nearest hour it has, the zone field
// the zone used, and the calculator its coordinates, read with a point or a
// comma (the user's separator here is the comma).
void TstTivarMain::ortZeigen_data()
{
    QTest::addColumn<QString>("nord");
    QTest::addColumn<QString>("ost");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<int>("regler");
    QTest::addColumn<QString>("zonenfeld");

    QTest::newRow("Punkt") << "46.95" << "7.45" << "1" << 46.95 << 7.45 << 1 << "1";
    QTest::newRow("Komma") << "46,95" << "7,45" << "-1" << 46.95 << 7.45 << -1 << "-1";
    QTest::newRow("Zone über dem Bereich") << "-33.87" << "151.21" << "14" << -33.87 << 151.21 << 12 << "14";
    QTest::newRow("Zone unter dem Bereich") << "0" << "0" << "-13" << 0.0 << 0.0 << -12 << "-12";
    QTest::newRow("keine Zahlen") << "Nord" << "" << "2,5" << 47.0 << 7.5 << 0 << "0";
    QTest::newRow("Leerzeichen") << " " << " " << " " << 47.0 << 7.5 << 0 << "0";
    // A file written by hand, each value on a line of its own, is read as
    // what it says: the white space around a value is no part of it.
    QTest::newRow("eingerückt") << "\n  46.95\n" << "\n  7.45\n" << "\n 1 \n" << 46.95 << 7.45 << 1 << "1";
}

void TstTivarMain::ortZeigen()
{
    QFETCH(QString, nord);
    QFETCH(QString, ost);
    QFETCH(QString, zone);
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(int, regler);
    QFETCH(QString, zonenfeld);

    SetzeBenutzerFormat(FormatSettings{','});
    orte.SetzeOrte({{"erster", "1", "2", "3"}, {"gewählt", nord, ost, zone}});
    w->OrteGeaendert();
    QCOMPARE(w->GewaehlterOrt(), QStringLiteral("erster"));
    QSignalSpy gewaehlt(w.get(), &Tfrm_main_tivar::OrtGewaehlt);

    w->ZeigeOrt(QStringLiteral("gewählt"));
    QCOMPARE(gewaehlt.count(), 1);
    QCOMPARE(gewaehlt.first().first().toString(), QStringLiteral("gewählt"));
    QCOMPARE(w->GewaehlterOrt(), QStringLiteral("gewählt"));
    QCOMPARE(ui(w).cmb_ort->currentText(), QStringLiteral("gewählt"));
    QCOMPARE(ui(w).edt_nord->text(), nord.trimmed());
    QCOMPARE(ui(w).edt_ost->text(), ost.trimmed());
    QCOMPARE(ui(w).trb_zone->value(), regler);
    QCOMPARE(ui(w).edt_zone->text(), zonenfeld);
    QCOMPARE(w->Rechner()->GetBreiteGrad(), breite);
    QCOMPARE(w->Rechner()->GetLaengeGrad(), laenge);

    // A name the list does not have shows its first place.
    w->ZeigeOrt(QStringLiteral("Atlantis"));
    QCOMPARE(w->GewaehlterOrt(), QStringLiteral("erster"));
    QCOMPARE(ui(w).edt_nord->text(), QStringLiteral("1"));
}

// The day the fields show, as others ask the window for it: there after a
// calculation, with the calculator's values, and gone when the fields are
// emptied; each change is told.
void TstTivarMain::gezeigterTag()
{
    zeige();
    QSignalSpy geaendert(w.get(), &Tfrm_main_tivar::GezeigterTagGeaendert);
    QVERIFY(!w->GezeigterTag());
    setzeOrt(QStringLiteral("46,95"), QStringLiteral("7,45"), 2, QDate(2000, 6, 21));
    QCOMPARE(w->Datum(), QDate(2000, 6, 21));
    ui(w).act_calc->trigger();

    QCOMPARE(geaendert.count(), 1);
    QVERIFY(w->GezeigterTag());
    QCOMPARE(w->GezeigterTag()->datum, EncodeDate(2000, 6, 21));
    for (int i = 0; i < ErgebnisAnzahl; ++i) QCOMPARE(w->GezeigterTag()->Wert(ErgebnisNr(i)), w->Rechner()->Wert(ErgebnisNr(i)));
    QCOMPARE(ui(w).edt_aufgang->text(), QStringLiteral("5:34"));

    tippe(ui(w).edt_nord, QStringLiteral("1e300"));
    ui(w).act_calc->trigger();
    QCOMPARE(geaendert.count(), 2);
    QVERIFY(!w->GezeigterTag());
}

QTEST_MAIN(TstTivarMain)
#include "tst_tivar_main.moc"

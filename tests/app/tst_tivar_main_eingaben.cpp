// The main window's inputs as a user types and copies them: coordinates in
// the forms maps give, a longitude beyond the date line, a date in ISO form
// or no date at all; the status bar that says what a text that is no number
// stands for and never widens the window; the note on results that belong
// to other inputs, and the check button "Automatisch".
#include "fensterprobe.h"
#include "hauptfenster.h"
#include "kennung.h"
#include "meldung.h"
#include "ort_datei.h"
#include "ort_tabelle.h"
#include "rechne_tivar.h"
#include "ribbon.h"
#include "steuerelemente.h"
#include "tivar_main.h"
#include "zahlformat.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString kKeineLaenge = QStringLiteral("Ost muss zwischen -180 und 180 Grad liegen.");

// Types the text key by key, also the characters no key of QTest's table
// has (°, ′, ″), as a keyboard layout or a compose key gives them.
void Schreibe(QWidget* feld, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(feld, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}  // namespace

class TstTivarMainEingaben : public Fensterprobe {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void laengeJenseitsDerDatumsgrenze_data();
    void laengeJenseitsDerDatumsgrenze();
    void koordinatenWieAufKarten_data();
    void koordinatenWieAufKarten();
    void keineZahlImStatus_data();
    void keineZahlImStatus();
    void datumAbgelehnt_data();
    void datumAbgelehnt();
    void statusleisteKuerztStattZuVerbreitern();
    void ergebnisseAndererEingaben_data();
    void ergebnisseAndererEingaben();
    void automatisch();
    void automatischBeimStart_data();
    void automatischBeimStart();
    void bernAufDerSchweizerUhr();
    void uhrOhneRegion_data();
    void uhrOhneRegion();
    void paarEingefuegt_data();
    void paarEingefuegt();
    void keineZahlImFeld();
    void eigeneKoordinaten();
    void kompaktUeber80Grad_data();
    void kompaktUeber80Grad();

private:
    void zeige();
    // The window on a places file with these places.
    void zeigeMit(const QList<Standort>& orte);
    // Pastes the text into the field with Ctrl+V, as a copied map position.
    void fuegeEin(QLineEdit* feld, const QString& text);
    void tippe(QLineEdit* feld, const QString& text);
    void berechne();
};

// The user's separator is the comma, as under German settings.
void TstTivarMainEingaben::initTestCase()
{
    SetzeBenutzerFormat(FormatSettings{','});
    // The program's style sheet, as the start loads it.
    Q_INIT_RESOURCE(tivar);
}

void TstTivarMainEingaben::init()
{
    beginne();
}

void TstTivarMainEingaben::cleanup()
{
    ende();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).removeRecursively();
    qApp->setStyleSheet(QString());
}

// Shown and activated: the places list is loaded (Bern, with no file) and
// its first place chosen.
void TstTivarMainEingaben::zeige()
{
    QVERIFY(aktiv());
    QTRY_COMPARE(ui(w).cmb_ort->currentText(), QStringLiteral("Bern"));
}

// Types into the field as a user does and leaves it with Tab.
void TstTivarMainEingaben::tippe(QLineEdit* feld, const QString& text)
{
    feld->setFocus(Qt::TabFocusReason);
    feld->selectAll();
    if (text.isEmpty())
        QTest::keyClick(feld, Qt::Key_Delete);
    else
        Schreibe(feld, text);
    QCOMPARE(feld->text(), text);
    QTest::keyClick(feld, Qt::Key_Tab);
    QVERIFY(!feld->hasFocus());
}

void TstTivarMainEingaben::berechne() { QTest::mouseClick(ui(w).btn_berechne, Qt::LeftButton); }

void TstTivarMainEingaben::zeigeMit(const QList<Standort>& orte)
{
    SchreibeOrtDatei(OrtDateiPfad(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)), orte);
    QVERIFY(aktiv());
    QTRY_COMPARE(ui(w).cmb_ort->count(), orte.size());
}

void TstTivarMainEingaben::fuegeEin(QLineEdit* feld, const QString& text)
{
    QApplication::clipboard()->setText(text);
    feld->setFocus(Qt::TabFocusReason);
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(feld->text(), text);
}

// Beyond the date line is no longitude: an error box as for a latitude
// beyond the poles, the calculator keeps the one before, and a calculation
// shows no times rather than those of another place. The date line itself
// is a longitude.
void TstTivarMainEingaben::laengeJenseitsDerDatumsgrenze_data()
{
    QTest::addColumn<QString>("ost");
    QTest::addColumn<bool>("abgelehnt");
    QTest::newRow("1000") << "1000" << true;
    QTest::newRow("185") << "185" << true;
    QTest::newRow("knapp westlich") << "-180,5" << true;
    QTest::newRow("Datumsgrenze Ost") << "180" << false;
    QTest::newRow("Datumsgrenze West") << "-180" << false;
    QTest::newRow("200 Grad Ost, wie kopiert") << "200° E" << true;
}

void TstTivarMainEingaben::laengeJenseitsDerDatumsgrenze()
{
    QFETCH(QString, ost);
    QFETCH(bool, abgelehnt);

    zeige();
    w->SetzeDatum(QDate(2000, 6, 21));
    berechne();
    const QStringList bern = ergebnisse();
    QVERIFY(!bern.first().isEmpty());

    tippe(ui(w).edt_ost, ost);
    QCOMPARE(rec->texte(), abgelehnt ? QStringList{kKeineLaenge} : QStringList());
    if (abgelehnt) QCOMPARE(rec->meldungen.first().art, Meldung::Art::Fehler);
    QCOMPARE(w->Rechner()->GetLaengeGrad(), abgelehnt ? 7.45 : ost.toDouble());

    // Calculated as the user does, also twice: no second box.
    berechne();
    berechne();
    QCOMPARE(rec->meldungen.size(), abgelehnt ? 1 : 0);
    QCOMPARE(ui(w).edt_ost->text(), ost);
    if (abgelehnt) {
        QCOMPARE(ergebnisse(), QStringList(9, QString()));
        QCOMPARE(ui(w).lbl_lage->text(), kKeineLaenge);
    } else {
        QVERIFY(ergebnisse() != bern);
        QVERIFY(!ergebnisse().first().isEmpty());
    }
}

// Coordinates copied from a map compute the times of that place: the same
// as its decimal degrees typed in, with no note on them in the status bar;
// it names the chosen place with coordinates of its own, and asks whether
// its region suits them when its clock is far from the sun's time there.
void TstTivarMainEingaben::koordinatenWieAufKarten_data()
{
    QTest::addColumn<QString>("nord");
    QTest::addColumn<QString>("ost");
    QTest::addColumn<QString>("nordDezimal");
    QTest::addColumn<QString>("ostDezimal");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QString>("hinweis");

    const QString eigene = QStringLiteral("Bern (eigene Koordinaten)");
    QTest::newRow("Tromsø, Polarnacht") << "69.65° N" << "18.96° E" << "69,65" << "18,96" << QDate(2024, 12, 21)
                                        << eigene;
    QTest::newRow("Bern in Grad und Minuten") << "46°57′N" << "7° 27' O" << "46,95" << "7,45" << QDate(2000, 6, 21)
                                              << "";
    QTest::newRow("mit Sekunden, Richtung davor") << "N 46° 57' 25\"" << "E 7°26'51\"" << "46,956944444"
                                                  << "7,4475" << QDate(2000, 6, 21) << eigene;
    QTest::newRow("Süden und Westen") << "33° 52,2' S" << "W 70° 30'" << "-33,87" << "-70,5" << QDate(2000, 6, 21)
                                      << eigene + QStringLiteral(": Passt die Zeitzone Europe/Zurich zu Ost -70,5? "
                                                                 "Ihre Uhr geht mehr als eine Stunde neben der "
                                                                 "Sonnenzeit dort");
}

void TstTivarMainEingaben::koordinatenWieAufKarten()
{
    QFETCH(QString, nord);
    QFETCH(QString, ost);
    QFETCH(QString, nordDezimal);
    QFETCH(QString, ostDezimal);
    QFETCH(QDate, datum);
    QFETCH(QString, hinweis);

    zeige();
    w->SetzeDatum(datum);
    tippe(ui(w).edt_nord, nordDezimal);
    tippe(ui(w).edt_ost, ostDezimal);
    berechne();
    const QStringList erwartet = ergebnisse();
    const double breite = w->Rechner()->GetBreiteGrad();
    const double laenge = w->Rechner()->GetLaengeGrad();

    tippe(ui(w).edt_nord, QStringLiteral("0"));
    tippe(ui(w).edt_ost, QStringLiteral("0"));
    berechne();
    QVERIFY(ergebnisse() != erwartet);

    rec->clear();
    tippe(ui(w).edt_nord, nord);
    tippe(ui(w).edt_ost, ost);
    berechne();
    QCOMPARE(ergebnisse(), erwartet);
    QVERIFY(qAbs(w->Rechner()->GetBreiteGrad() - breite) < 1e-6);
    QVERIFY(qAbs(w->Rechner()->GetLaengeGrad() - laenge) < 1e-6);
    QCOMPARE(ui(w).lbl_zonenhinweis->text(), hinweis);
    // Only the warning near the poles, which belongs to the typed latitude.
    QCOMPARE(rec->meldungen.size(), qAbs(breite) >= 60 ? 1 : 0);
}

// A text that is still no number is computed with the default, as always,
// but the status bar says so; a number typed afterwards takes the note away.
void TstTivarMainEingaben::keineZahlImStatus_data()
{
    QTest::addColumn<QString>("nord");
    QTest::addColumn<QString>("ost");
    QTest::addColumn<QString>("hinweis");

    QTest::newRow("Wort") << "abc" << "7,45" << "Nord „abc“ ist keine Zahl – gerechnet mit 47,0";
    QTest::newRow("Richtung gegen Vorzeichen") << "-46,95 N" << "7,45"
                                               << "Nord „-46,95 N“ ist keine Zahl – gerechnet mit 47,0";
    QTest::newRow("leer und Tausender")
        << "" << "1.234,5" << "Nord ist leer – gerechnet mit 47,0. Ost „1.234,5“ ist keine Zahl – gerechnet mit 7,5";
    QTest::newRow("Breite bei der Länge") << "46,95" << "46°57′N"
                                          << "Ost „46°57′N“ ist keine Zahl – gerechnet mit 7,5";
}

void TstTivarMainEingaben::keineZahlImStatus()
{
    QFETCH(QString, nord);
    QFETCH(QString, ost);
    QFETCH(QString, hinweis);

    zeige();
    w->SetzeDatum(QDate(2000, 6, 21));
    tippe(ui(w).edt_nord, nord);
    tippe(ui(w).edt_ost, ost);
    QCOMPARE(ui(w).lbl_zonenhinweis->text(), hinweis);
    // Computed with the defaults, which are not Bern's own coordinates.
    const QString eigene = QStringLiteral("Bern (eigene Koordinaten)");
    berechne();
    QCOMPARE(ui(w).lbl_zonenhinweis->text(), hinweis + QStringLiteral(". ") + eigene);
    QVERIFY(!ergebnisse().first().isEmpty());
    QVERIFY(rec->meldungen.isEmpty());

    tippe(ui(w).edt_nord, QStringLiteral("47"));
    tippe(ui(w).edt_ost, QStringLiteral("7,5"));
    QCOMPARE(ui(w).lbl_zonenhinweis->text(), eigene);
}

// A date typed in neither form, or one that does not exist, is refused with
// a hint; the date stays as it was, and Enter does not calculate with it.
void TstTivarMainEingaben::datumAbgelehnt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enter");

    QTest::newRow("Monat 13") << "1.13.2024" << false;
    QTest::newRow("Monat 13 mit Enter") << "1.13.2024" << true;
    QTest::newRow("kein Schalttag, ISO") << "2023-02-29" << false;
    QTest::newRow("Jahr zweistellig") << "1.5.24" << true;
    QTest::newRow("Schrägstriche") << "5/1/2024" << false;
}

void TstTivarMainEingaben::datumAbgelehnt()
{
    QFETCH(QString, text);
    QFETCH(bool, enter);

    zeige();
    w->SetzeDatum(QDate(2001, 6, 30));
    // Reached with Tab, as a user does.
    ui(w).edt_untergang->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui(w).edt_untergang, Qt::Key_Tab);
    QVERIFY(ui(w).dtp_tivar->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), text);
    QCOMPARE(ui(w).dtp_tivar->text(), text);
    QTest::keyClick(QApplication::focusWidget(), enter ? Qt::Key_Return : Qt::Key_Tab);

    QCOMPARE(ui(w).dtp_tivar->date(), QDate(2001, 6, 30));
    QCOMPARE(ui(w).dtp_tivar->text(), QStringLiteral("30. Juni 2001"));
    QCOMPARE(rec->meldungen.size(), 1);
    QCOMPARE(rec->meldungen[0].art, Meldung::Art::Fehler);
    const QString meldung = rec->meldungen[0].text;
    QVERIFY2(meldung.contains("„" + text + "“") && meldung.contains(QStringLiteral("30. Juni 2001")) &&
                 meldung.contains(QStringLiteral("2024-05-01")),
             qPrintable(meldung));
    QCOMPARE(ui(w).edt_aufgang->text(), QString());

    // The next date typed is taken as usual.
    ui(w).dtp_tivar->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(ui(w).dtp_tivar, QStringLiteral("2024-05-01"));
    QTest::keyClick(ui(w).dtp_tivar, Qt::Key_Tab);
    QCOMPARE(ui(w).dtp_tivar->date(), QDate(2024, 5, 1));
    QCOMPARE(rec->meldungen.size(), 1);
}

// Reasons and notes longer than the status bar are cut with "…" and shown
// whole as the tooltip; the window keeps its width, also after the longest.
void TstTivarMainEingaben::statusleisteKuerztStattZuVerbreitern()
{
    w->resize(600, 500);
    zeige();
    const int breite = w->width();
    tippe(ui(w).edt_nord, QStringLiteral("70"));
    tippe(ui(w).edt_ost, QStringLiteral("irgendwo weit draussen auf dem Meer, zwischen den Inseln im Norden"));
    w->SetzeDatum(QDate(2000, 6, 21));
    berechne();
    QCoreApplication::processEvents();

    QCOMPARE(w->width(), breite);
    QVERIFY(w->minimumSizeHint().width() <= breite);
    QVERIFY(w->minimumWidth() <= breite);
    for (QLabel* l : {ui(w).lbl_lage, ui(w).lbl_zonenhinweis}) {
        auto* zeile = qobject_cast<TStatusText*>(l);
        QVERIFY(zeile);
        QVERIFY2(zeile->Sichtbar() != zeile->text(), qPrintable(zeile->text()));
        QVERIFY(zeile->Sichtbar().endsWith(QChar(0x2026)));
        QVERIFY(zeile->text().startsWith(zeile->Sichtbar().chopped(1)));
        QCOMPARE(zeile->Tipp(), zeile->text());
        QVERIFY(zeile->fontMetrics().horizontalAdvance(zeile->Sichtbar()) <= zeile->contentsRect().width());
    }

    // A wide window shows them whole, without a tooltip of their own.
    w->resize(3000, 500);
    QCoreApplication::processEvents();
    auto* lage = qobject_cast<TStatusText*>(ui(w).lbl_lage);
    if (lage->width() > lage->fontMetrics().horizontalAdvance(lage->text()) + 8) {
        QCOMPARE(lage->Sichtbar(), lage->text());
        QCOMPARE(lage->Tipp(), lage->toolTip());
    }
}

// While the inputs differ from those of the shown times, the status bar
// says which place, date and clock the times are for; the times stay, as
// always, until the next calculation, and the note goes with it or when
// the inputs are put back.
void TstTivarMainEingaben::ergebnisseAndererEingaben_data()
{
    QTest::addColumn<QString>("aenderung");
    QTest::addColumn<QString>("vermerk");

    const QString bern =
        QStringLiteral("Die Zeiten gelten für Bern am 21. Juni 2000 (Europe/Zurich · Sommerzeit · UTC+2).");
    QTest::newRow("Datum") << "Datum" << bern;
    QTest::newRow("Nord") << "Nord" << bern;
    // A whole-hour zone can be put back only where the place has no region:
    // Bern as older files keep it.
    QTest::newRow("Zone") << "Zone" << QStringLiteral("Die Zeiten gelten für Bern am 21. Juni 2000 (UTC+1).");
    QTest::newRow("getippter Ort") << "getippt"
                                   << QStringLiteral("Die Zeiten gelten für Nord 47,5, Ost 8 am 21. Juni 2000 "
                                                     "(Europe/Zurich · Sommerzeit · UTC+2).");
}

void TstTivarMainEingaben::ergebnisseAndererEingaben()
{
    QFETCH(QString, aenderung);
    QFETCH(QString, vermerk);

    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const auto aufraeumen = qScopeGuard([&] { QDir(ordner).removeRecursively(); });
    if (aenderung == "Zone")
        SchreibeOrtDatei(ordner + QStringLiteral("/standort.xml"),
                         {Standort{QStringLiteral("Bern"), QStringLiteral("46.95"), QStringLiteral("7.45"),
                                   QStringLiteral("1")}});
    zeige();
    w->SetzeDatum(QDate(2000, 6, 21));
    if (aenderung == "getippt") {
        tippe(ui(w).edt_nord, QStringLiteral("47,5"));
        tippe(ui(w).edt_ost, QStringLiteral("8"));
    }
    berechne();
    const QStringList gezeigt = ergebnisse();
    auto* stand = Element<TStatusText>(w.get(), "lbl_stand");
    QVERIFY(stand->text().isEmpty());
    QVERIFY(stand->isHidden());

    const auto aendere = [&](bool zurueck) {
        if (aenderung == "Datum") {
            ui(w).dtp_tivar->setFocus(Qt::TabFocusReason);
            QTest::keyClick(ui(w).dtp_tivar, zurueck ? Qt::Key_Down : Qt::Key_Up);
        } else if (aenderung == "Zone") {
            ui(w).trb_zone->setFocus(Qt::TabFocusReason);
            QTest::keyClick(ui(w).trb_zone, zurueck ? Qt::Key_Left : Qt::Key_Right);
        } else {
            tippe(ui(w).edt_nord, zurueck ? (aenderung == "getippt" ? QStringLiteral("47.5") : QStringLiteral("46.95"))
                                          : QStringLiteral("50"));
        }
    };
    aendere(false);
    QCOMPARE(stand->text(), vermerk);
    QVERIFY(stand->isVisibleTo(w.get()));
    QCOMPARE(ergebnisse(), gezeigt);
    // Put back (in another spelling of the same number): the times are theirs again.
    aendere(true);
    QCOMPARE(stand->text(), QString());
    QVERIFY(stand->isHidden());

    aendere(false);
    QVERIFY(!stand->text().isEmpty());
    berechne();
    QCOMPARE(stand->text(), QString());
    QVERIFY(ergebnisse() != gezeigt);
    QVERIFY(rec->meldungen.isEmpty());
}

// "Automatisch": a check button of the group "Rechnen", off by default,
// that computes after every change of an input, and is kept in the settings.
void TstTivarMainEingaben::automatisch()
{
    QAction* a = Element<QAction>(w.get(), "act_auto");
    QCOMPARE(a->text(), QStringLiteral("&Automatisch"));
    QVERIFY(a->isCheckable());
    QVERIFY(!a->isChecked());
    QVERIFY(!a->icon().isNull());
    for (QAction* andere : {ui(w).act_calc, ui(w).act_genau, ui(w).act_ort, ui(w).act_pos, ui(w).act_jahr})
        QVERIFY(a->icon().pixmap(32).toImage() != andere->icon().pixmap(32).toImage());
    QVERIFY(ui(w).grp_rechnen->Knoepfe().contains(ui(w).rib_tivar->findChild<TRibbonKnopf*>("knopf_act_auto")));
    zeige();
    w->SetzeDatum(QDate(2000, 6, 21));
    QCOMPARE(ui(w).edt_aufgang->text(), QString());  // off: nothing computed by itself

    QTest::mouseClick(ui(w).rib_tivar->findChild<TRibbonKnopf*>("knopf_act_auto"), Qt::LeftButton);
    QVERIFY(a->isChecked());
    QCOMPARE(Einstellungen().value("rechnen/automatisch").toBool(), true);
    QVERIFY(!ui(w).edt_aufgang->text().isEmpty());  // switched on, it computes at once

    // Each kind of change computes at once, as Berechnen would: the times
    // change, and Berechnen afterwards changes nothing.
    QStringList vorher;
    const auto wieBerechnen = [&] {
        vorher = ergebnisse();
        berechne();
        QCOMPARE(ergebnisse(), vorher);
        QVERIFY(Element<TStatusText>(w.get(), "lbl_stand")->text().isEmpty());
    };
    const std::function<void()> aenderungen[] = {
        [&] {
            ui(w).dtp_tivar->setFocus(Qt::TabFocusReason);
            QTest::keyClick(ui(w).dtp_tivar, Qt::Key_Up);  // the day
        },
        [&] { tippe(ui(w).edt_nord, QStringLiteral("60°N")); },
        [&] { tippe(ui(w).edt_ost, QStringLiteral("W 10")); },
        [&] {
            ui(w).trb_zone->setFocus(Qt::TabFocusReason);
            QTest::keyClick(ui(w).trb_zone, Qt::Key_Left);
        },
        [&] { QTest::mouseClick(ui(w).rib_tivar->findChild<TRibbonKnopf*>("knopf_act_genau"), Qt::LeftButton); },
    };
    for (const auto& aendere : aenderungen) {
        wieBerechnen();
        aendere();
        QVERIFY(ergebnisse() != vorher);
        QVERIFY(!ergebnisse().first().isEmpty());
    }
    wieBerechnen();
    QCOMPARE(rec->texte().size(), 1);  // the warning near the poles, once

    QTest::mouseClick(ui(w).rib_tivar->findChild<TRibbonKnopf*>("knopf_act_auto"), Qt::LeftButton);
    QCOMPARE(Einstellungen().value("rechnen/automatisch").toBool(), false);
    vorher = ergebnisse();
    tippe(ui(w).edt_nord, QStringLiteral("10"));
    QCOMPARE(ergebnisse(), vorher);
}

// A window started with "Automatisch" kept checked shows the times of its
// place at once; started without, it shows none until asked.
void TstTivarMainEingaben::automatischBeimStart_data()
{
    QTest::addColumn<bool>("an");
    QTest::newRow("an") << true;
    QTest::newRow("aus") << false;
}

void TstTivarMainEingaben::automatischBeimStart()
{
    QFETCH(bool, an);

    w.reset();
    Einstellungen().setValue("rechnen/automatisch", an);
    w = std::make_unique<Tfrm_main_tivar>(orte);
    QCOMPARE(Element<QAction>(w.get(), "act_auto")->isChecked(), an);
    zeige();
    QCOMPARE(ergebnisse().first().isEmpty(), !an);
    QVERIFY(w->GezeigterTag().has_value() == an);
}

// The place a fresh install has, Bern, is on the Swiss clock: summer time
// in June, as the clock on the wall reads. F5 computes it.
void TstTivarMainEingaben::bernAufDerSchweizerUhr()
{
    zeige();
    w->SetzeDatum(QDate(2026, 6, 21));
    QTest::keyClick(w.get(), Qt::Key_F5);
    QCOMPARE(ui(w).edt_aufgang->text(), QStringLiteral("5:34"));
    QCOMPARE(ui(w).edt_untergang->text(), QStringLiteral("21:27"));
    QCOMPARE(ui(w).lbl_region->text(), QStringLiteral("Europe/Zurich · Sommerzeit · UTC+2"));
    // A clock with a region says nothing of a fixed one.
    QVERIFY(!ui(w).lbl_zonenhinweis->text().contains(QStringLiteral("Uhr:")));
}

// A place without a region, as older files keep Bern, is computed as stored,
// on its zone all year; the status bar says so in one sentence.
void TstTivarMainEingaben::uhrOhneRegion_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("aufgang");  // 21 June 2026
    QTest::addColumn<QString>("satz");
    QTest::newRow("UTC+1") << "1" << "4:34" << "Uhr: UTC+1 das ganze Jahr, ohne Sommerzeit";
    QTest::newRow("UTC+0") << "0" << "3:34" << "Uhr: UTC+0 das ganze Jahr, ohne Sommerzeit";
    QTest::newRow("UTC-5") << "-5" << "-2:34" << "Uhr: UTC-5 das ganze Jahr, ohne Sommerzeit";
}

void TstTivarMainEingaben::uhrOhneRegion()
{
    QFETCH(QString, zone);
    QFETCH(QString, aufgang);
    QFETCH(QString, satz);
    const Standort alt{QStringLiteral("Bern"), QStringLiteral("46.95"), QStringLiteral("7.45"), zone};
    const QString pfad = OrtDateiPfad(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    zeigeMit({alt});
    w->SetzeDatum(QDate(2026, 6, 21));
    QTest::keyClick(w.get(), Qt::Key_F5);
    QCOMPARE(ui(w).edt_aufgang->text(), aufgang);
    QCOMPARE(ui(w).lbl_zonenhinweis->text(), satz);
    QCOMPARE(ui(w).lbl_region->text(), QString());
    // Read as it is, not written anew.
    QCOMPARE(LeseOrtDatei(pfad), QList<Standort>{alt});
}

// A latitude and longitude copied as one text go into both fields, from
// either field; the status bar says so and the times are those of the two
// typed one by one. A text where the parting comma is a guess stays what
// it was: no number.
void TstTivarMainEingaben::paarEingefuegt_data()
{
    QTest::addColumn<bool>("inNord");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("nord");  // empty: not taken as a pair
    QTest::addColumn<QString>("ost");
    QTest::newRow("Karte, in Nord") << true << "46.94809, 7.44744" << "46.94809" << "7.44744";
    QTest::newRow("Karte, in Ost") << false << "-33.8688, 151.2093" << "-33.8688" << "151.2093";
    QTest::newRow("Dezimalkomma, Strichpunkt") << true << "46,94809; 7,44744" << "46,94809" << "7,44744";
    QTest::newRow("Grad Minuten Sekunden") << false << "46°56′53″N, 7°26′51″E" << "46°56′53″N"
                                           << "7°26′51″E";
    QTest::newRow("Dezimalkommas mit Komma") << true << "46,9, 7,4" << "" << "";
}

void TstTivarMainEingaben::paarEingefuegt()
{
    QFETCH(bool, inNord);
    QFETCH(QString, text);
    QFETCH(QString, nord);
    QFETCH(QString, ost);

    zeige();
    w->SetzeDatum(QDate(2026, 6, 21));
    QLineEdit* feld = inNord ? ui(w).edt_nord : ui(w).edt_ost;
    const QString vorher = (inNord ? ui(w).edt_ost : ui(w).edt_nord)->text();
    fuegeEin(feld, text);
    QTest::keyClick(w.get(), Qt::Key_F5);
    if (nord.isEmpty()) {
        QCOMPARE(feld->text(), text);
        QCOMPARE((inNord ? ui(w).edt_ost : ui(w).edt_nord)->text(), vorher);
        QVERIFY(ui(w).lbl_zonenhinweis->text().startsWith(QStringLiteral("Nord „%1“ ist keine Zahl").arg(text)));
        QCOMPARE(w->Rechner()->GetBreiteGrad(), 47.0);
        return;
    }
    QCOMPARE(ui(w).edt_nord->text(), nord);
    QCOMPARE(ui(w).edt_ost->text(), ost);
    const QString gesagt = ui(w).lbl_zonenhinweis->text();
    QVERIFY2(gesagt.startsWith(QStringLiteral("„%1“ als Nord und Ost übernommen").arg(text)), qPrintable(gesagt));
    const QStringList gepaart = ergebnisse();
    const double breite = w->Rechner()->GetBreiteGrad();

    tippe(ui(w).edt_nord, nord);
    tippe(ui(w).edt_ost, ost);
    QTest::keyClick(w.get(), Qt::Key_F5);
    QCOMPARE(ergebnisse(), gepaart);
    QCOMPARE(w->Rechner()->GetBreiteGrad(), breite);
    // Typing ends the note on the pair.
    QVERIFY(!ui(w).lbl_zonenhinweis->text().contains(QStringLiteral("übernommen")));

    // Pasted and left with Tab, the pair is parted as well.
    fuegeEin(feld, text);
    QTest::keyClick(feld, Qt::Key_Tab);
    QCOMPARE(ui(w).edt_nord->text(), nord);
    QCOMPARE(ui(w).edt_ost->text(), ost);
    QCOMPARE(w->Rechner()->GetBreiteGrad(), breite);
}

// A field that is no number is marked in itself, with the program's style,
// and tells a screen reader, for as long as it is none; the status bar
// keeps naming the default computed with.
void TstTivarMainEingaben::keineZahlImFeld()
{
    QFile stil(QStringLiteral(":/stile/LUNA"));
    QVERIFY(stil.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(stil.readAll()));
    zeige();
    QLineEdit* nord = ui(w).edt_nord;
    const auto hintergrund = [](QLineEdit* f) {
        return f->grab().toImage().pixelColor(f->width() - 4, f->height() / 2);
    };
    const QColor normal = hintergrund(ui(w).edt_ost);
    QCOMPARE(hintergrund(nord), normal);
    QCOMPARE(nord->accessibleDescription(), QString());

    nord->setFocus(Qt::TabFocusReason);
    nord->selectAll();
    Schreibe(nord, QStringLiteral("46,9x"));
    QVERIFY(hintergrund(nord) != normal);
    QCOMPARE(nord->accessibleDescription(), QStringLiteral("Nord „46,9x“ ist keine Zahl – gerechnet mit 47,0"));
    QTest::keyClick(nord, Qt::Key_Tab);
    QVERIFY(hintergrund(nord) != normal);
    QCOMPARE(ui(w).lbl_zonenhinweis->text(), QStringLiteral("Nord „46,9x“ ist keine Zahl – gerechnet mit 47,0"));
    QCOMPARE(w->Rechner()->GetBreiteGrad(), 47.0);

    // Degrees, minutes and seconds as the converter writes them are a number.
    tippe(nord, QStringLiteral("46 57 25"));
    QCOMPARE(hintergrund(nord), normal);
    QCOMPARE(nord->accessibleDescription(), QString());
    QVERIFY(qAbs(w->Rechner()->GetBreiteGrad() - (46 + 57 / 60.0 + 25 / 3600.0)) < 1e-9);
}

// Coordinates typed while a place is chosen keep its name and region: the
// box and the status bar say "eigene Koordinaten", and a region far from
// the sun's time at the typed longitude is questioned. The name typed in
// the box brings the place's own coordinates back.
void TstTivarMainEingaben::eigeneKoordinaten()
{
    zeige();
    w->SetzeDatum(QDate(2026, 6, 21));
    tippe(ui(w).edt_nord, QStringLiteral("46,5"));
    tippe(ui(w).edt_ost, QStringLiteral("8"));
    QTest::keyClick(w.get(), Qt::Key_F5);
    QCOMPARE(ui(w).cmb_ort->currentText(), QStringLiteral("Bern (eigene Koordinaten)"));
    QCOMPARE(ui(w).lbl_zonenhinweis->text(), QStringLiteral("Bern (eigene Koordinaten)"));
    QCOMPARE(ui(w).lbl_region->text(), QStringLiteral("Europe/Zurich · Sommerzeit · UTC+2"));
    QCOMPARE(w->Tageswahl().OrtDesTages().name, QStringLiteral("Bern"));
    QCOMPARE(w->Tageswahl().OrtDesTages().ort.uhr.Name(), std::string("Europe/Zurich"));
    QCOMPARE(w->Tageswahl().OrtDesTages().ort.lage.breiteGrad, 46.5);
    const QStringList eigene = ergebnisse();

    tippe(ui(w).edt_ost, QStringLiteral("100"));
    QTest::keyClick(w.get(), Qt::Key_F5);
    QCOMPARE(ui(w).cmb_ort->currentText(), QStringLiteral("Bern (eigene Koordinaten)"));
    QCOMPARE(ui(w).lbl_zonenhinweis->text(),
             QStringLiteral("Bern (eigene Koordinaten): Passt die Zeitzone Europe/Zurich zu Ost 100? Ihre Uhr geht "
                            "mehr als eine Stunde neben der Sonnenzeit dort"));
    QVERIFY(rec->meldungen.isEmpty());

    // The place's name, typed and entered: its own coordinates again.
    QLineEdit* box = ui(w).cmb_ort->lineEdit();
    ui(w).cmb_ort->setFocus(Qt::TabFocusReason);
    box->selectAll();
    Schreibe(box, QStringLiteral("bern"));
    QTest::keyClick(ui(w).cmb_ort, Qt::Key_Return);
    QCOMPARE(ui(w).cmb_ort->currentText(), QStringLiteral("Bern"));
    QCOMPARE(ui(w).edt_nord->text(), QStringLiteral("46.95"));
    QCOMPARE(ui(w).edt_ost->text(), QStringLiteral("7.45"));
    QCOMPARE(ui(w).edt_aufgang->text(), QStringLiteral("5:34"));
    QCOMPARE(ui(w).lbl_zonenhinweis->text(), QString());
    QVERIFY(ergebnisse() != eigene);
}

// Above 80° the compact model is hours off on some days: the status bar
// says so while it is chosen, and not for the precise model.
void TstTivarMainEingaben::kompaktUeber80Grad_data()
{
    QTest::addColumn<QString>("nord");
    QTest::addColumn<bool>("gesagt");
    QTest::newRow("80 Grad") << "80" << false;
    QTest::newRow("80,1 Grad") << "80,1" << true;
    QTest::newRow("Süden") << "-89,9" << true;
    QTest::newRow("Bern") << "46,95" << false;
}

void TstTivarMainEingaben::kompaktUeber80Grad()
{
    QFETCH(QString, nord);
    QFETCH(bool, gesagt);
    const QString satz = QStringLiteral("Das kompakte Modell ist über 80° Breite nicht gedacht; wähle „Genau“.");
    zeige();
    tippe(ui(w).edt_nord, nord);
    QCOMPARE(ui(w).lbl_zonenhinweis->text().contains(satz), gesagt);
    QTest::keyClick(w.get(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(ui(w).act_genau->isChecked());
    QVERIFY(!ui(w).lbl_zonenhinweis->text().contains(satz));
    QTest::keyClick(w.get(), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(ui(w).lbl_zonenhinweis->text().contains(satz), gesagt);
}

QTEST_MAIN(TstTivarMainEingaben)
#include "tst_tivar_main_eingaben.moc"

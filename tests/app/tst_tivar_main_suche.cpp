// The main window's city search: the command and its key, a chosen city
// shown with its times as a stored place with that region would show them,
// and a city added to the places file through the converter's take-in,
// once.
#include "datum.h"
#include "element.h"
#include "fensterprobe.h"
#include "hauptfenster.h"
#include "im_dialog.h"
#include "kennung.h"
#include "meldung.h"
#include "ort_abgleich.h"
#include "ort_datei.h"
#include "ort_tabelle.h"
#include "ortstag.h"
#include "ort_dlg.h"
#include "ortsuche_dlg.h"
#include "quelle_probe.h"
#include "rechne_tivar.h"
#include "region.h"
#include "start.h"
#include "suche_bedienen.h"
#include "tivar_main.h"
#include "zahlen.h"
#include "zahlformat.h"
#include "zeittext.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

QString OrdnerPfad() { return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation); }
QString DateiPfad() { return OrtDateiPfad(OrdnerPfad()); }

const Standort kBern{"Bern", "46.95", "7.45", "1", "Europe/Zurich"};
// What another program appended to the file after this one read it.
const Standort kBasel{"Basel", "47.56", "7.59", "1"};

Stadt Stadtwerte(const QString& name, double breite, double laenge, const QString& region)
{
    Stadt s = Probestadt(name, 100000, region);
    s.breite = breite;
    s.laenge = laenge;
    return s;
}

// The nine results of the one road for these coordinates and this region,
// as the window writes them.
QStringList Erwartet(double breite, double laenge, const QString& region, QDate datum, Tagesergebnis& tag)
{
    const std::optional<Uhr> uhr = UhrDerRegion(region);
    if (!uhr) return {};
    if (!BerechneTagAm(Ort{Rechenort(breite, laenge), *uhr}, EncodeDate(datum.year(), datum.month(), datum.day()),
                       Modell::kompakt, Umfang::Alle, tag))
        return {};
    Tagestexte texte;
    SchreibeTexte(tag, texte);
    QStringList t;
    for (int i = 0; i < ErgebnisAnzahl; ++i) {
        const Uhrtext& u = texte.texte[static_cast<size_t>(i)];
        t << (u.Vorhanden() ? QString::fromLatin1(u.Text().data(), static_cast<qsizetype>(u.Text().size()))
                            : QString::fromLatin1(kKeineUhrzeit));
    }
    return t;
}

QStringList Ergebnisse(const Tfrm_main_tivar* w)
{
    QStringList t;
    for (const QLineEdit* f : ui(w).ergebnisFelder()) t << f->text();
    return t;
}

// The zone field's text for the offset of the region on that date.
QString Zonenfeld(const QString& region, QDate datum)
{
    const Versatz v = UhrDerRegion(region)->Am(EncodeDate(datum.year(), datum.month(), datum.day()));
    return QString::fromStdString(ZonenfeldText(v.minuten));
}

QString Regionszeile(const QString& region, QDate datum)
{
    const Uhr uhr = *UhrDerRegion(region);
    return QString::fromStdString(uhr.Beschreibung(uhr.Am(EncodeDate(datum.year(), datum.month(), datum.day()))));
}

}  // namespace

class TstTivarMainSuche : public Programmprobe {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void befehl();
    void tastaturMitDatenbank();
    void einTrefferMitEnter();
    void stadtZeigen_data();
    void stadtZeigen();
    void gespeicherteStadtWirdGewaehlt();
    void herkunftDesTages();
    void hinzufuegen();
    void schonInDerListe_data();
    void schonInDerListe();
    void gezeigteStadtWirdOrt();
    void stadtBleibtBeiGeaenderterListe();
    void geaenderteDatei_data();
    void geaenderteDatei();
    void ohneDatei();
    void unbekannteRegion();
    void editorOkBehaeltStadt();
    void nameImOrtsfeld_data();
    void nameImOrtsfeld();

private:
    // The program with these places in its file (none: no file).
    void starte(const QList<Standort>& orte);
    // The program with the file as it is, which holds that many places.
    void oeffne(int orte);
    // Opens the search by its command and runs `bedienen` in it; the dialog
    // is closed afterwards if it is still open.
    bool sucheMit(const std::function<void(Tdlg_ortsuche*)>& bedienen);
    // Types the text, goes down into the list and presses the key.
    static void waehle(Tdlg_ortsuche* d, const QString& text, int runter = 1);

    Tfrm_main_tivar* w = nullptr;
    QuelleProbe probe;
};

void TstTivarMainSuche::initTestCase()
{
    Kennung::Setze();
    SetzeBenutzerFormat(FormatSettings{','});
    QVERIFY(OrdnerPfad().startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
    probe.antworten[QStringLiteral("Genf")] = {Stadtwerte(QStringLiteral("Genf"), 46.20222, 6.14569, "Europe/Zurich")};
    probe.antworten[QStringLiteral("Kalkutta")] = {
        Stadtwerte(QStringLiteral("Kalkutta"), 22.56263, 88.36304, "Asia/Kolkata")};
    probe.antworten[QStringLiteral("Bern")] = {Stadtwerte(QStringLiteral("Bern"), 46.94809, 7.44744, "Europe/Zurich")};
    probe.antworten[QStringLiteral("BERN")] = {Stadtwerte(QStringLiteral("BERN"), 46.94809, 7.44744, "Europe/Zurich")};
    probe.antworten[QStringLiteral("Kathmandu")] = {
        Stadtwerte(QStringLiteral("Kathmandu"), 27.70169, 85.3206, "Asia/Kathmandu")};
    probe.antworten[QStringLiteral("Olympus")] = {
        Stadtwerte(QStringLiteral("Olympus"), 18.65, -133.8, "Mars/Olympus_Mons")};
}

void TstTivarMainSuche::init()
{
    beginne();
}

void TstTivarMainSuche::starte(const QList<Standort>& orte)
{
    if (!orte.isEmpty()) SchreibeOrtDatei(DateiPfad(), orte);
    oeffne(std::max<int>(1, orte.size()));
}

void TstTivarMainSuche::oeffne(int orte)
{
    QVERIFY(Programmprobe::starte([this] { frm_main_tivar->SetzeStadtquelle(probe.Quelle()); }));
    w = frm_main_tivar;
    QTRY_COMPARE(ui(w).cmb_ort->count(), orte);
}

void TstTivarMainSuche::cleanup()
{
    ende();
    w = nullptr;
}

bool TstTivarMainSuche::sucheMit(const std::function<void(Tdlg_ortsuche*)>& bedienen)
{
    return ImModalenDialog<Tdlg_ortsuche>(
        w, [this] { Element<QAction>(w, "act_suche")->trigger(); },
        [&](Tdlg_ortsuche* d) {
            bedienen(d);
            if (d->isVisible()) d->reject();
        });
}

void TstTivarMainSuche::waehle(Tdlg_ortsuche* d, const QString& text, int runter)
{
    QVERIFY(Tippe(*d, text));
    for (int i = 0; i < runter; ++i) QTest::keyClick(Suchfeld(*d), Qt::Key_Down);
}

// "Ort suchen…" stands beside "Standorte..." and "Position...", with its
// picture and hint, and Ctrl+F reaches it whichever tab the ribbon shows.
void TstTivarMainSuche::befehl()
{
    starte({kBern});
    QAction* suche = Element<QAction>(w, "act_suche");
    QCOMPARE(suche->text(), QStringLiteral("&Ort suchen…"));
    QCOMPARE(suche->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    QVERIFY(!suche->icon().isNull());
    QCOMPARE(suche->toolTip(), QStringLiteral("Ort suchen"));
    QVERIFY(suche->statusTip().contains(QStringLiteral("Stadt")));
    QCOMPARE(ui(w).grp_fuktion->Knoepfe().last()->Action(), suche);

    for (const int tab : {0, 1}) {
        ui(w).rib_tivar->SetActiveTab(tab);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QString offen;
        QVERIFY(ImModalenDialog<Tdlg_ortsuche>(
            w, [this] { QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier); },
            [&](Tdlg_ortsuche* d) {
                offen = d->objectName();
                QTRY_VERIFY(Suchfeld(*d)->hasFocus());
                d->reject();
            }));
        QCOMPARE(offen, QStringLiteral("dlg_ortsuche"));
    }
    QVERIFY(rec->meldungen.isEmpty());
}

// The real database: Ctrl+F, "Mün", arrow down, Enter. The window shows
// München with its coordinates, its region's clock and the times the one
// road gives for them.
void TstTivarMainSuche::tastaturMitDatenbank()
{
    starte({kBern});
    w->SetzeStadtquelle(DatenbankAbfrage);
    const QDate datum(2024, 6, 21);
    w->SetzeDatum(datum);
    QSignalSpy gewaehlt(w, &Tfrm_main_tivar::OrtGewaehlt);
    QVERIFY(ImModalenDialog<Tdlg_ortsuche>(
        w, [this] { QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier); },
        [](Tdlg_ortsuche* d) {
            Tasten(Suchfeld(*d), QStringLiteral("Mün"));
            QVERIFY(QTest::qWaitFor([d] { return !d->SucheLaeuft() && !d->Treffer().isEmpty(); }, kSucheWarten));
            QTest::keyClick(Suchfeld(*d), Qt::Key_Down);
            QTest::keyClick(Suchfeld(*d), Qt::Key_Return);
            QVERIFY(!d->isVisible());
        }));

    const Staedte treffer = SucheStaedte(QStringLiteral("Mün"));
    QVERIFY(!treffer.isEmpty());
    const Stadt muenchen = treffer.front();
    QCOMPARE(muenchen.Anzeige(), QStringLiteral("München, Bayern, Deutschland"));
    QCOMPARE(ui(w).cmb_ort->currentText(), QStringLiteral("München"));
    QCOMPARE(ui(w).cmb_ort->currentIndex(), -1);
    QCOMPARE(ui(w).edt_nord->text(), Gradtext(muenchen.breite));
    QCOMPARE(ui(w).edt_ost->text(), Gradtext(muenchen.laenge));
    QCOMPARE(ui(w).lbl_region->text(), QStringLiteral("Europe/Berlin · Sommerzeit · UTC+2"));
    QCOMPARE(ui(w).edt_zone->text(), QStringLiteral("2"));
    Tagesergebnis tag;
    QCOMPARE(Ergebnisse(w), Erwartet(muenchen.breite, muenchen.laenge, muenchen.region, datum, tag));
    QVERIFY(!ui(w).edt_aufgang->text().isEmpty());
    QCOMPARE(w->GewaehlterOrt(), QStringLiteral("München"));
    QCOMPARE(gewaehlt.count(), 1);
    QVERIFY(rec->meldungen.isEmpty());
}

// Ctrl+F, "Genf", Enter: the one city found is shown, without going down
// into the list first. With two cities listed, Enter and Alt+W keep the
// search open and type nothing; a click on the second and Alt+W show it.
void TstTivarMainSuche::einTrefferMitEnter()
{
    starte({kBern});
    QuelleProbe zwei = probe;
    zwei.antworten[QStringLiteral("Ka")] = {probe.antworten.value(QStringLiteral("Kalkutta")).front(),
                                           Stadtwerte(QStringLiteral("Kairo"), 30.06, 31.25, "Africa/Cairo")};
    w->SetzeStadtquelle(zwei.Quelle());
    const auto suche = [this](const std::function<void(Tdlg_ortsuche*)>& bedienen) {
        return ImModalenDialog<Tdlg_ortsuche>(
            w,
            [this] {
                // The window the search left is active again, as for a user.
                w->activateWindow();
                (void)QTest::qWaitForWindowActive(w);
                QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
            },
            bedienen);
    };
    QVERIFY(suche([](Tdlg_ortsuche* d) {
        QVERIFY(Tippe(*d, QStringLiteral("Genf")));
        QTest::keyClick(Suchfeld(*d), Qt::Key_Return);
        QVERIFY(!d->isVisible());
    }));
    QCOMPARE(ui(w).cmb_ort->currentText(), QStringLiteral("Genf"));
    QCOMPARE(w->GewaehlterOrt(), QStringLiteral("Genf"));

    QVERIFY(suche([](Tdlg_ortsuche* d) {
        QVERIFY(Tippe(*d, QStringLiteral("Ka")));
        QCOMPARE(d->Treffer().size(), 2);
        QTest::keyClick(Suchfeld(*d), Qt::Key_Return);
        QTest::keyClick(Suchfeld(*d), Qt::Key_W, Qt::AltModifier);
        QCOMPARE(d->Eingabe(), QStringLiteral("Ka"));
        QVERIFY(d->isVisible());
        auto* liste = Element<QTreeWidget>(d, "lst_treffer");
        const int kairo = d->Treffer()[0].name == QLatin1String("Kairo") ? 0 : 1;
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                          liste->visualItemRect(liste->topLevelItem(kairo)).center());
        QTest::keyClick(liste, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(!d->isVisible());
    }));
    QCOMPARE(ui(w).cmb_ort->currentText(), QStringLiteral("Kairo"));
    QVERIFY(rec->meldungen.isEmpty());
}

// Cities with half-hour, southern-summer and polar clocks and days: the
// fields, the region line and the times are those of the road, no box asks
// about the latitude, and the status bar tells why times are missing.
void TstTivarMainSuche::stadtZeigen_data()
{
    QTest::addColumn<Stadt>("stadt");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QString>("nord");

    QTest::newRow("Kalkutta") << Stadtwerte("Kalkutta", 22.56263, 88.36304, "Asia/Kolkata") << QDate(2024, 6, 21)
                              << "22.56263";
    QTest::newRow("Sydney Januar") << Stadtwerte("Sydney", -33.86785, 151.20732, "Australia/Sydney")
                                   << QDate(2024, 1, 15) << "-33.86785";
    QTest::newRow("St. John's") << Stadtwerte("St. John's", 47.56494, -52.70931, "America/St_Johns")
                                << QDate(2024, 12, 1) << "47.56494";
    QTest::newRow("Tromsø Mittsommer") << Stadtwerte("Tromsø", 69.6489, 18.95508, "Europe/Oslo")
                                       << QDate(2024, 6, 21) << "69.6489";
}

void TstTivarMainSuche::stadtZeigen()
{
    QFETCH(Stadt, stadt);
    QFETCH(QDate, datum);
    QFETCH(QString, nord);
    starte({kBern});
    w->SetzeDatum(datum);
    w->ZeigeStadt(stadt);

    QCOMPARE(ui(w).cmb_ort->currentText(), stadt.name);
    QCOMPARE(ui(w).edt_nord->text(), nord);
    QCOMPARE(ui(w).edt_ost->text(), Gradtext(stadt.laenge));
    QCOMPARE(ui(w).edt_zone->text(), Zonenfeld(stadt.region, datum));
    QCOMPARE(ui(w).lbl_region->text(), Regionszeile(stadt.region, datum));
    Tagesergebnis tag;
    QCOMPARE(Ergebnisse(w), Erwartet(stadt.breite, stadt.laenge, stadt.region, datum, tag));
    QVERIFY(w->GezeigterTag());
    QCOMPARE(w->GezeigterTag()->versatz.minuten, tag.versatz.minuten);
    QCOMPARE(ui(w).lbl_lage->text().isEmpty(), Ergebnisse(w).indexOf(QString::fromLatin1(kKeineUhrzeit)) < 0);
    QVERIFY2(rec->meldungen.isEmpty(), qPrintable(rec->texte().join('\n')));
}

// A city the list holds with the very values it would get there is chosen
// as that place.
void TstTivarMainSuche::gespeicherteStadtWirdGewaehlt()
{
    const Stadt genf = probe.antworten.value(QStringLiteral("Genf")).front();
    starte({kBern, StadtAlsOrt(genf)});
    w->ZeigeStadt(genf);
    QCOMPARE(ui(w).cmb_ort->currentIndex(), 1);
    QCOMPARE(ui(w).cmb_ort->currentText(), QStringLiteral("Genf"));
    QCOMPARE(w->GewaehlterOrt(), QStringLiteral("Genf"));
}

// The owner of the shown day knows where the place of that day came from:
// a city of the search, a row of the list, or the fields once they show
// other coordinates. Choosing without computing leaves the day where it was.
void TstTivarMainSuche::herkunftDesTages()
{
    const Stadt genf = probe.antworten.value(QStringLiteral("Genf")).front();
    starte({kBern});
    w->ZeigeStadt(genf);
    const Wahlort& ort = w->Tageswahl().OrtDesTages();
    QCOMPARE(ort.quelle, Ortsquelle::stadt);
    QCOMPARE(ort.name, QStringLiteral("Genf"));
    QCOMPARE(ort.ort.uhr.Name(), std::string("Europe/Zurich"));
    QCOMPARE(ort.ort.lage.breiteGrad, genf.breite);

    w->ZeigeOrt(kBern.name);
    QCOMPARE(ort.name, QStringLiteral("Genf"));
    QTest::mouseClick(ui(w).btn_berechne, Qt::LeftButton);
    QCOMPARE(ort.quelle, Ortsquelle::liste);
    QCOMPARE(ort.name, kBern.name);
    QCOMPARE(w->GezeigterTag()->datum, w->Tageswahl().Tag()->datum);

    // Coordinates of its own keep the place's name and origin.
    ui(w).edt_nord->setText(QStringLiteral("47,5"));
    QTest::mouseClick(ui(w).btn_berechne, Qt::LeftButton);
    QCOMPARE(ort.quelle, Ortsquelle::liste);
    QCOMPARE(ort.name, kBern.name);
    QVERIFY(ort.eigeneKoordinaten);
    QCOMPARE(ort.ort.lage.breiteGrad, 47.5);
    QCOMPARE(w->Rechner()->GetBreiteGrad(), 47.5);
}

// "Zur Ortsliste hinzufügen" (Alt+H) appends the city to the file with
// its coordinates, zone and region, the place box gets it while showing
// Bern still, and the dialog stays open and says so.
void TstTivarMainSuche::hinzufuegen()
{
    starte({kBern});
    const Stadt kalkutta = probe.antworten.value(QStringLiteral("Kalkutta")).front();
    QString zustand;
    QVERIFY(sucheMit([&](Tdlg_ortsuche* d) {
        waehle(d, QStringLiteral("Kalkutta"));
        QTest::keyClick(Suchfeld(*d), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(!Element<QLabel>(d, "lbl_zustand")->text().isEmpty());
        zustand = Element<QLabel>(d, "lbl_zustand")->text();
        QVERIFY(d->isVisible());
    }));
    QCOMPARE(zustand, QStringLiteral("'Kalkutta' steht jetzt in der Ortsliste."));
    const QList<Standort> datei = LeseOrtDatei(DateiPfad());
    QCOMPARE(datei.size(), 2);
    QCOMPARE(datei[0], kBern);
    QCOMPARE(datei[1], (Standort{"Kalkutta", "22.56263", "88.36304", "5", "Asia/Kolkata"}));
    QCOMPARE(datei[1], StadtAlsOrt(kalkutta));
    QCOMPARE(ui(w).cmb_ort->count(), 2);
    QCOMPARE(ui(w).cmb_ort->itemText(1), QStringLiteral("Kalkutta"));
    QCOMPARE(ui(w).cmb_ort->currentText(), QStringLiteral("Bern"));
    QCOMPARE(ui(w).edt_nord->text(), QStringLiteral("46.95"));
    QCOMPARE(teile.orte->Ort(1), datei[1]);
    QVERIFY2(rec->meldungen.isEmpty(), qPrintable(rec->texte().join('\n')));

    // The next program start finds it in its list.
    cleanup();
    rec = std::make_unique<Meldungen::Recorder>();
    oeffne(2);
    QCOMPARE(ui(w).cmb_ort->itemText(1), QStringLiteral("Kalkutta"));
}

// A name the list has, whatever its case, and a city added twice: a box
// says so, and the file stays as it was.
void TstTivarMainSuche::schonInDerListe_data()
{
    QTest::addColumn<QString>("suche");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("hinzufuegen");  // presses of Alt+H

    QTest::newRow("Bern, schon da") << "Bern" << "Bern" << 1;
    QTest::newRow("BERN, schon da") << "BERN" << "BERN" << 1;
    QTest::newRow("Genf zweimal") << "Genf" << "Genf" << 2;
}

void TstTivarMainSuche::schonInDerListe()
{
    QFETCH(QString, suche);
    QFETCH(QString, name);
    QFETCH(int, hinzufuegen);
    starte({kBern});
    QVERIFY(sucheMit([&](Tdlg_ortsuche* d) {
        waehle(d, suche);
        // A mnemonic presses its button a moment later; the next press waits for it.
        for (int i = 1; i < hinzufuegen; ++i) {
            QTest::keyClick(Suchfeld(*d), Qt::Key_H, Qt::AltModifier);
            QTRY_COMPARE(ui(w).cmb_ort->count(), 1 + i);
        }
        QTest::keyClick(Suchfeld(*d), Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(rec->meldungen.size(), 1);
        QVERIFY(d->isVisible());
    }));
    QCOMPARE(rec->meldungen[0].art, Meldung::Art::Box);
    QCOMPARE(rec->meldungen[0].text, QStringLiteral("Der Ort '%1' steht schon in der Ortsliste; er wurde nicht noch "
                                                    "einmal aufgenommen.")
                                         .arg(name));
    QCOMPARE(rec->meldungen[0].titel, QStringLiteral("Zur Ortsliste hinzufügen"));
    const QList<Standort> datei = LeseOrtDatei(DateiPfad());
    QCOMPARE(datei.size(), hinzufuegen);
    QCOMPARE(ui(w).cmb_ort->count(), hinzufuegen);
    QCOMPARE(datei.front(), kBern);
}

// A city chosen and shown, then added: the place box selects it as the
// new place of the list.
void TstTivarMainSuche::gezeigteStadtWirdOrt()
{
    starte({kBern});
    QVERIFY(sucheMit([&](Tdlg_ortsuche* d) {
        waehle(d, QStringLiteral("Genf"));
        QTest::keyClick(Suchfeld(*d), Qt::Key_Return);
    }));
    QCOMPARE(ui(w).cmb_ort->currentIndex(), -1);
    QCOMPARE(ui(w).cmb_ort->currentText(), QStringLiteral("Genf"));
    const QStringList zeiten = Ergebnisse(w);

    // Another city added meanwhile leaves Genf shown.
    QVERIFY(sucheMit([&](Tdlg_ortsuche* d) {
        waehle(d, QStringLiteral("Kalkutta"));
        QTest::keyClick(Suchfeld(*d), Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(ui(w).cmb_ort->count(), 2);
    }));
    QCOMPARE(ui(w).cmb_ort->currentIndex(), -1);
    QCOMPARE(ui(w).cmb_ort->currentText(), QStringLiteral("Genf"));

    QVERIFY(sucheMit([&](Tdlg_ortsuche* d) {
        waehle(d, QStringLiteral("Genf"));
        QTest::keyClick(Suchfeld(*d), Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(ui(w).cmb_ort->count(), 3);
    }));
    QCOMPARE(ui(w).cmb_ort->currentIndex(), 2);
    QCOMPARE(ui(w).cmb_ort->currentText(), QStringLiteral("Genf"));
    QCOMPARE(ui(w).edt_nord->text(), QStringLiteral("46.20222"));
    QCOMPARE(Ergebnisse(w), zeiten);
    QCOMPARE(w->GewaehlterOrt(), QStringLiteral("Genf"));
    QVERIFY(rec->meldungen.isEmpty());
}

// Another program changes the list while a city is shown: the city stays
// until the list has a place of its name, which is then chosen.
void TstTivarMainSuche::stadtBleibtBeiGeaenderterListe()
{
    starte({kBern});
    const Stadt genf = probe.antworten.value(QStringLiteral("Genf")).front();
    w->ZeigeStadt(genf);
    const QStringList zeiten = Ergebnisse(w);
    SchreibeOrtDatei(DateiPfad(), {kBern, kBasel});
    QTRY_COMPARE(ui(w).cmb_ort->count(), 2);
    QCOMPARE(ui(w).cmb_ort->currentText(), QStringLiteral("Genf"));
    QCOMPARE(ui(w).edt_nord->text(), QStringLiteral("46.20222"));
    QCOMPARE(Ergebnisse(w), zeiten);

    SchreibeOrtDatei(DateiPfad(), {kBern, kBasel, StadtAlsOrt(genf)});
    QTRY_COMPARE(ui(w).cmb_ort->count(), 3);
    QCOMPARE(ui(w).cmb_ort->currentIndex(), 2);
    QCOMPARE(w->GewaehlterOrt(), QStringLiteral("Genf"));
    QVERIFY(rec->meldungen.isEmpty());
}

// Another program appended a place after this one read the file: the user
// is asked first, as before a take-over of the converter. Yes appends to
// the file as it is now, and the list follows it; no changes nothing.
void TstTivarMainSuche::geaenderteDatei_data()
{
    QTest::addColumn<bool>("ja");
    QTest::newRow("Übernehmen") << true;
    QTest::newRow("Abbrechen") << false;
}

void TstTivarMainSuche::geaenderteDatei()
{
    QFETCH(bool, ja);
    starte({kBern});
    SchreibeOrtDatei(DateiPfad(), {kBern, kBasel});
    OrtFrage::Recorder frage(ja);
    QVERIFY(sucheMit([&](Tdlg_ortsuche* d) {
        waehle(d, QStringLiteral("Genf"));
        QTest::keyClick(Suchfeld(*d), Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(frage.fragen.size(), 1);
    }));
    const QList<Standort> datei = LeseOrtDatei(DateiPfad());
    if (ja) {
        QCOMPARE(datei.size(), 3);
        QCOMPARE(datei[1], kBasel);
        QCOMPARE(datei[2].name, QStringLiteral("Genf"));
        QTRY_COMPARE(ui(w).cmb_ort->count(), 3);
        QCOMPARE(ui(w).cmb_ort->itemText(1), QStringLiteral("Basel"));
        QCOMPARE(ui(w).cmb_ort->itemText(2), QStringLiteral("Genf"));
    } else {
        QCOMPARE(datei, (QList<Standort>{kBern, kBasel}));
        QVERIFY(!teile.orte->Namen().contains(QStringLiteral("Genf")));
    }
    QVERIFY(rec->meldungen.isEmpty());
}

// A fresh install, before the places editor ever saved: Ctrl+F, "Genf",
// Alt+H make the places file with the list the box shows (the default place)
// and the city, and the search says so; the next city is appended to it.
void TstTivarMainSuche::ohneDatei()
{
    starte({});
    QVERIFY(!QFileInfo::exists(DateiPfad()));
    const QList<Standort> vorher = teile.orte->Orte();
    QCOMPARE(vorher, QList<Standort>{kStandardOrt});
    QStringList zustand;
    QVERIFY(ImModalenDialog<Tdlg_ortsuche>(
        w, [this] { QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier); },
        [&](Tdlg_ortsuche* d) {
            for (const QString& stadt : {QStringLiteral("Genf"), QStringLiteral("Kalkutta")}) {
                QTest::keyClick(Suchfeld(*d), Qt::Key_A, Qt::ControlModifier);
                waehle(d, stadt);
                QTest::keyClick(Suchfeld(*d), Qt::Key_H, Qt::AltModifier);
                QTRY_VERIFY(Element<QLabel>(d, "lbl_zustand")->text().startsWith("'" + stadt + "'"));
                zustand << Element<QLabel>(d, "lbl_zustand")->text();
            }
            d->reject();
        }));
    QVERIFY2(rec->meldungen.isEmpty(), qPrintable(rec->texte().join('\n')));
    QCOMPARE(zustand, (QStringList{QStringLiteral("'Genf' steht jetzt in der Ortsliste. Die Ortsliste war noch nicht "
                                                  "gespeichert; sie steht jetzt in der neuen Datei '%1'.")
                                       .arg(QDir::toNativeSeparators(DateiPfad())),
                                   QStringLiteral("'Kalkutta' steht jetzt in der Ortsliste.")}));
    const QList<Standort> datei = LeseOrtDatei(DateiPfad());
    QCOMPARE(datei.size(), 3);
    QCOMPARE(datei[0], kStandardOrt);
    QCOMPARE(datei[1], StadtAlsOrt(probe.antworten.value(QStringLiteral("Genf")).front()));
    QCOMPARE(datei[2].name, QStringLiteral("Kalkutta"));
    QCOMPARE(teile.orte->Orte(), datei);
    QCOMPARE(ui(w).cmb_ort->count(), 3);
    QCOMPARE(ui(w).cmb_ort->currentText(), kStandardOrt.name);

    // The next program start reads the file the search made.
    cleanup();
    rec = std::make_unique<Meldungen::Recorder>();
    oeffne(3);
    QCOMPARE(ui(w).cmb_ort->itemText(1), QStringLiteral("Genf"));
}

// A city whose region the system does not know is neither shown nor added:
// the box of the places editor names it, the window keeps Bern.
void TstTivarMainSuche::unbekannteRegion()
{
    starte({kBern});
    QVERIFY(sucheMit([&](Tdlg_ortsuche* d) {
        waehle(d, QStringLiteral("Olympus"));
        QTest::keyClick(Suchfeld(*d), Qt::Key_Return);
        QTest::keyClick(Suchfeld(*d), Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(rec->meldungen.size(), 2);
    }));
    for (const Meldung& m : rec->meldungen)
        QCOMPARE(m.text, UnbekannteRegionText(QStringLiteral("Mars/Olympus_Mons"), QStringLiteral("Olympus")) +
                             QStringLiteral(". Die Stadt wurde nicht übernommen."));
    QCOMPARE(ui(w).cmb_ort->currentText(), QStringLiteral("Bern"));
    QCOMPARE(ui(w).edt_nord->text(), QStringLiteral("46.95"));
    QCOMPARE(LeseOrtDatei(DateiPfad()), QList<Standort>{kBern});
}

// OK in the places editor with nothing changed leaves the city of the
// search shown: its name in the box, its coordinates, clock and times.
void TstTivarMainSuche::editorOkBehaeltStadt()
{
    starte({kBern});
    w->SetzeDatum(QDate(2026, 6, 21));
    QVERIFY(ImModalenDialog<Tdlg_ortsuche>(
        w, [this] { QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier); },
        [](Tdlg_ortsuche* d) {
            QVERIFY(Tippe(*d, QStringLiteral("Kathmandu")));
            QTest::keyClick(Suchfeld(*d), Qt::Key_Down);
            QTest::keyClick(Suchfeld(*d), Qt::Key_Return);
        }));
    QCOMPARE(ui(w).cmb_ort->currentText(), QStringLiteral("Kathmandu"));
    const QStringList zeiten = Ergebnisse(w);
    QVERIFY(!zeiten.first().isEmpty());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));

    QVERIFY(ImModalenDialog<Tdlg_ort>(
        w, [this] { QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier); },
        [](Tdlg_ort* d) {
            QTest::keyClick(d, Qt::Key_O, Qt::AltModifier);
            QTRY_VERIFY(!d->isVisible());
        }));
    QCOMPARE(ui(w).cmb_ort->currentText(), QStringLiteral("Kathmandu"));
    QCOMPARE(ui(w).cmb_ort->currentIndex(), -1);
    QCOMPARE(ui(w).edt_nord->text(), QStringLiteral("27.70169"));
    QCOMPARE(ui(w).edt_ost->text(), QStringLiteral("85.3206"));
    QCOMPARE(ui(w).lbl_region->text(), QStringLiteral("Asia/Kathmandu · UTC+5:45"));
    QCOMPARE(w->GewaehlterOrt(), QStringLiteral("Kathmandu"));
    QCOMPARE(Ergebnisse(w), zeiten);
    QTest::keyClick(w, Qt::Key_F5);
    QCOMPARE(Ergebnisse(w), zeiten);
    QCOMPARE(w->Tageswahl().OrtDesTages().name, QStringLiteral("Kathmandu"));
    QVERIFY(rec->meldungen.isEmpty());
}

// A name typed into the place box and entered: a place of the list, in any
// case, is chosen and computed; any other name opens the city search with
// it. Left without a city, the box names the place shown again and the
// status bar says the name is no stored place.
void TstTivarMainSuche::nameImOrtsfeld_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ort");      // the box's text afterwards
    QTest::addColumn<QString>("nord");
    QTest::addColumn<bool>("suche");       // the city search opened with the name
    QTest::addColumn<bool>("stadtWaehlen");
    QTest::addColumn<QString>("hinweis");  // in the status bar

    QTest::newRow("Ort der Liste") << "Zürich" << "Zürich" << "47.37" << false << false << "";
    QTest::newRow("klein geschrieben") << "zürich" << "Zürich" << "47.37" << false << false << "";
    QTest::newRow("groß geschrieben") << "ZÜRICH" << "Zürich" << "47.37" << false << false << "";
    QTest::newRow("Anfang") << "Zü" << "Zürich" << "47.37" << false << false << "";
    QTest::newRow("Stadt gewählt") << "Genf" << "Genf" << "46.20222" << true << true << "";
    QTest::newRow("Suche abgebrochen") << "Genf" << "Bern" << "46.95" << true << false
                                       << "„Genf“ ist kein gespeicherter Ort";
}

void TstTivarMainSuche::nameImOrtsfeld()
{
    QFETCH(QString, name);
    QFETCH(QString, ort);
    QFETCH(QString, nord);
    QFETCH(bool, suche);
    QFETCH(bool, stadtWaehlen);
    QFETCH(QString, hinweis);
    const Standort zuerich{"Zürich", "47.37", "8.55", "1", "Europe/Zurich"};
    starte({kBern, zuerich});
    QLineEdit* box = ui(w).cmb_ort->lineEdit();
    ui(w).cmb_ort->setFocus(Qt::TabFocusReason);
    box->selectAll();
    Tasten(box, name);
    QString gesucht;
    const bool offen = ImModalenDialog<Tdlg_ortsuche>(
        w, [this] { QTest::keyClick(ui(w).cmb_ort, Qt::Key_Return); },
        [&](Tdlg_ortsuche* d) {
            gesucht = d->Eingabe();
            if (!stadtWaehlen) {
                QTest::keyClick(Suchfeld(*d), Qt::Key_Escape);
                return;
            }
            QTRY_VERIFY(!d->SucheLaeuft() && !d->Treffer().isEmpty());
            QTest::keyClick(Suchfeld(*d), Qt::Key_Down);
            QTest::keyClick(Suchfeld(*d), Qt::Key_Return);
        });
    QCOMPARE(offen, suche);
    QCOMPARE(gesucht, suche ? name : QString());
    QCOMPARE(ui(w).cmb_ort->currentText(), ort);
    QCOMPARE(ui(w).edt_nord->text(), nord);
    QCOMPARE(w->GewaehlterOrt(), ort);
    QCOMPARE(ui(w).lbl_zonenhinweis->text(), hinweis);
    if (!suche || stadtWaehlen) {
        // Computed for the place now shown.
        QVERIFY(!ui(w).edt_aufgang->text().isEmpty());
        QCOMPARE(w->Tageswahl().OrtDesTages().name, ort);
    }
    QVERIFY(rec->meldungen.isEmpty());
}

QTEST_MAIN(TstTivarMainSuche)
#include "tst_tivar_main_suche.moc"

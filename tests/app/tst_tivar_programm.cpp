// The assembled program: the main window with the places editor and the
// position converter as the program entry builds them, the places file in the
// data folder, and help from every window.
#include "fensterprobe.h"
#include "hauptfenster.h"
#include "hilfe.h"
#include "info_dlg.h"
#include "kennung.h"
#include "meldung.h"
#include "ort_datei.h"
#include "ort_dlg.h"
#include "ort_tabelle.h"
#include "position_dlg.h"
#include "rechne_tivar.h"
#include "region.h"
#include "start.h"
#include "datum.h"
#include "steuerelemente.h"
#include "tivar_main.h"
#include "zahlformat.h"
#include "zone.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QList<Standort> kDreiOrte = {
    {"Bern", "46.95", "7.45", "1"},
    {"Thun", "46.76", "7.63", "1"},
    {"Sydney", "-33.87", "151.21", "10"},
};

QString OrdnerPfad() { return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation); }
QString DateiPfad() { return OrdnerPfad() + QStringLiteral("/standort.xml"); }

QStringList Eintraege(const QComboBox* cmb)
{
    QStringList l;
    for (int i = 0; i < cmb->count(); ++i) l << cmb->itemText(i);
    return l;
}

QStringList Namen(const QList<Standort>& orte)
{
    QStringList l;
    for (const Standort& o : orte) l << o.name;
    return l;
}

// Types as on the keyboard into whatever has the focus, so that a table cell
// opens its editor on the first key.
void TippeAmFokus(const QString& text)
{
    for (const QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

}  // namespace

class TstTivarProgramm : public Programmprobe {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ladenBeimStart();
    void ersterStart_data();
    void ersterStart();
    void ortWaehlen_data();
    void ortWaehlen();
    void standorteBestaetigen();
    void standorteAbbrechen();
    void standorteSchreibfehler();
    void positionUebernehmen();
    void positionOhneUebernahme();
    void hinweisGehtMitDemDialog();
    void hilfeImHauptfenster();
    void hilfeImOrtEditor();
    void hilfeImUmrechner();

private:
    void starte();
    // Box, fields, slider and calculator all show this place.
    void zeigtOrt(const Standort& ort, int index);
    static QString Zone(const Standort& ort, QDate tag);
    // Runs the command and, once the dialog (or, for none, any dialog) is the
    // active modal window, calls `bediene`; a dialog still open afterwards is
    // cancelled, so that a failed check cannot hang the test.
    bool imDialog(QDialog* dialog, QAction* befehl, const std::function<void()>& bediene);
    QStringList ergebnisse() const;

    std::unique_ptr<HilfeRecorder> hilfe;
};

void TstTivarProgramm::initTestCase()
{
    // Before anything asks for a path, as the program entry does.
    Kennung::Setze();
    SetzeBenutzerFormat(FormatSettings{','});
    QVERIFY(OrdnerPfad().startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
}

void TstTivarProgramm::init()
{
    beginne(kDreiOrte);
    hilfe = std::make_unique<HilfeRecorder>();
}

void TstTivarProgramm::cleanup()
{
    beende();
    hilfe.reset();
    ende();
}

// The zone field's text for the place on that date: its region's offset
// there, else its stored zone.
QString TstTivarProgramm::Zone(const Standort& ort, QDate tag)
{
    if (ort.region.isEmpty()) return ort.zone;
    const Versatz v = UhrDerRegion(ort.region)->Am(EncodeDate(tag.year(), tag.month(), tag.day()));
    return QString::fromStdString(ZonenfeldText(v.minuten));
}

void TstTivarProgramm::zeigtOrt(const Standort& ort, int index)
{
    const Tfrm_main_tivar* w = frm_main_tivar;
    QCOMPARE(ui(w).cmb_ort->currentIndex(), index);
    QCOMPARE(ui(w).cmb_ort->currentText(), ort.name);
    QCOMPARE(ui(w).edt_nord->text(), ort.nord);
    QCOMPARE(ui(w).edt_ost->text(), ort.ost);
    QCOMPARE(ui(w).edt_zone->text(), Zone(ort, w->Datum()));
    QCOMPARE(w->Rechner()->GetBreiteGrad(), ort.nord.toDouble());
    QCOMPARE(w->Rechner()->GetLaengeGrad(), ort.ost.toDouble());
}

// The windows as the program entry makes them, without the splash.
void TstTivarProgramm::starte()
{
    QVERIFY(Programmprobe::starte());
    QTRY_VERIFY(ui(frm_main_tivar).cmb_ort->count() > 0);
}

bool TstTivarProgramm::imDialog(QDialog* dialog, QAction* befehl, const std::function<void()>& bediene)
{
    bool gesehen = false;
    QTimer warte;
    warte.setInterval(10);
    connect(&warte, &QTimer::timeout, this, [&] {
        // Without a dialog given, any modal dialog (one made by the command).
        auto* offen = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!offen || (dialog && offen != dialog) || !offen->isActiveWindow()) return;
        warte.stop();
        gesehen = true;
        bediene();
        if (offen->isVisible()) offen->reject();
    });
    warte.start();
    QTimer notfall;
    notfall.setSingleShot(true);
    connect(&notfall, &QTimer::timeout, this, [] {
        if (auto* offen = qobject_cast<QDialog*>(QApplication::activeModalWidget())) offen->reject();
    });
    notfall.start(20000);
    befehl->trigger();
    warte.stop();
    return gesehen;
}

QStringList TstTivarProgramm::ergebnisse() const
{
    const Tfrm_main_tivar* w = frm_main_tivar;
    QStringList t;
    for (const QLineEdit* f : {ui(w).edt_aufgang, ui(w).edt_untergang, ui(w).edt_tag, ui(w).edt_dam_an, ui(w).edt_dam_aus,
                               ui(w).edt_zeit_anfang, ui(w).edt_zeit_ende, ui(w).edt_astro_begin, ui(w).edt_astro_ende})
        t << f->text();
    return t;
}

void TstTivarProgramm::ladenBeimStart()
{
    starte();
    Tfrm_main_tivar* w = frm_main_tivar;
    QCOMPARE(Eintraege(ui(w).cmb_ort), Namen(kDreiOrte));
    QCOMPARE(dlg_ort->Tabelle().Orte(), kDreiOrte);
    QVERIFY(rec->meldungen.isEmpty());

    // From now on the table is the list: a later activation, another window
    // and a closed modal dialog must not load the file over it. The file
    // here differs from the table but counts as this program's own, so
    // that only a load would bring it in.
    QList<Standort> geaendert = kDreiOrte;
    geaendert[0].name = QStringLiteral("Biel");
    geaendert << Standort{"Olten", "47.35", "7.9", "1"};
    SchreibeOrtDatei(DateiPfad(), geaendert);
    QFile eigene(DateiPfad());
    QVERIFY(eigene.open(QIODevice::ReadOnly));
    OrtDateiStand::Programm().Merke(DateiPfad(), eigene.readAll(), kDreiOrte);
    ui(w).cmb_ort->setCurrentIndex(1);

    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&anderes));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->hide();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(imDialog(nullptr, ui(w).act_inf, [] {
        auto* info = qobject_cast<Tdlg_info*>(QApplication::activeModalWidget());
        QVERIFY(info);
        QTest::mouseClick(Element<QPushButton>(info, "btn_ok"), Qt::LeftButton);
    }));
    QTest::qWait(50);

    QCOMPARE(Eintraege(ui(w).cmb_ort), Namen(kDreiOrte));
    QCOMPARE(ui(w).cmb_ort->currentIndex(), 1);
    QCOMPARE(dlg_ort->Tabelle().Orte(), kDreiOrte);

    // Another program changes the file: the list and the place box follow,
    // and the chosen place stays chosen.
    geaendert << Standort{"Chur", "46.85", "9.53", "1"};
    SchreibeOrtDatei(DateiPfad(), geaendert);
    QTRY_COMPARE(dlg_ort->Tabelle().Orte(), geaendert);
    QCOMPARE(Eintraege(ui(w).cmb_ort), Namen(geaendert));
    QCOMPARE(ui(w).cmb_ort->currentText(), QStringLiteral("Thun"));
    // Fields and calculator follow the place the box shows.
    zeigtOrt(geaendert[1], 1);
    QVERIFY(rec->meldungen.isEmpty());
}

// At start a place is chosen, so that "Berechnen" never computes for a place
// the window does not show: the one chosen when the program last ended,
// else the first of the list.
void TstTivarProgramm::ersterStart_data()
{
    QTest::addColumn<bool>("mitDatei");
    QTest::addColumn<QString>("gemerkt");
    QTest::addColumn<int>("index");

    QTest::newRow("erster Start") << true << QString() << 0;
    QTest::newRow("ohne Ortsdatei") << false << QString() << 0;
    QTest::newRow("zuletzt gewählt") << true << "Sydney" << 2;
    QTest::newRow("gewählter Ort gelöscht") << true << "Biel" << 0;
}

void TstTivarProgramm::ersterStart()
{
    QFETCH(bool, mitDatei);
    QFETCH(QString, gemerkt);
    QFETCH(int, index);

    if (!mitDatei) QVERIFY(QFile::remove(DateiPfad()));
    if (!gemerkt.isEmpty()) Einstellungen().setValue("ort/name", gemerkt);
    starte();
    const Standort ort = mitDatei ? kDreiOrte.at(index) : kStandardOrt;
    zeigtOrt(ort, index);

    // "Berechnen" computes for that place.
    frm_main_tivar->SetzeDatum(QDate(2000, 6, 21));
    QTest::mouseClick(ui(frm_main_tivar).btn_berechne, Qt::LeftButton);
    TRechner erwartet;
    erwartet.SetBreite(ort.nord.toDouble());
    erwartet.SetLaenge(ort.ost.toDouble());
    erwartet.Berechne(EncodeDate(2000, 6, 21), Zone(ort, QDate(2000, 6, 21)).toInt());
    QCOMPARE(ergebnisse().first(), QString::fromStdString(erwartet.GetAufgang()));

    // The place chosen last is chosen at the next start.
    if (!mitDatei) return;
    ui(frm_main_tivar).cmb_ort->setFocus(Qt::TabFocusReason);
    const bool runter = index + 1 < ui(frm_main_tivar).cmb_ort->count();
    QTest::keyClick(ui(frm_main_tivar).cmb_ort, runter ? Qt::Key_Down : Qt::Key_Up);
    const int naechster = runter ? index + 1 : index - 1;
    const QString name = ui(frm_main_tivar).cmb_ort->itemText(naechster);
    beende();
    starte();
    QCOMPARE(ui(frm_main_tivar).cmb_ort->currentIndex(), naechster);
    QCOMPARE(ui(frm_main_tivar).cmb_ort->currentText(), name);
    QVERIFY(rec->meldungen.isEmpty());
}

void TstTivarProgramm::ortWaehlen_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<int>("index");
    QTest::newRow("Pfeiltaste") << "Taste" << 1;
    QTest::newRow("Liste, Punkt im Text") << "Liste" << 0;
    QTest::newRow("Anfang getippt") << "Tippen" << 2;
}

void TstTivarProgramm::ortWaehlen()
{
    QFETCH(QString, weg);
    QFETCH(int, index);

    starte();
    Tfrm_main_tivar* w = frm_main_tivar;
    const Standort ort = kDreiOrte.at(index);
    // Bern is chosen at start; the fields and the calculator show something
    // else meanwhile (the latitude is left for the place box).
    ui(w).edt_nord->setFocus(Qt::TabFocusReason);
    ui(w).edt_nord->setText(QStringLiteral("1"));
    ui(w).edt_ost->setText(QStringLiteral("2"));
    ZieheRegler(ui(w).trb_zone, -4);
    w->SetzeDatum(QDate(2000, 6, 21));
    ui(w).cmb_ort->setFocus(Qt::TabFocusReason);
    QCOMPARE(w->Rechner()->GetBreiteGrad(), 1.0);

    if (weg == QLatin1String("Taste")) {
        for (int i = 0; i < index; ++i) QTest::keyClick(ui(w).cmb_ort, Qt::Key_Down);
    } else if (weg == QLatin1String("Liste")) {
        ui(w).cmb_ort->showPopup();
        QAbstractItemView* liste = ui(w).cmb_ort->view();
        QTRY_VERIFY(liste->isVisible());
        liste->setCurrentIndex(liste->model()->index(index, 0));
        QTest::keyClick(liste, Qt::Key_Return);
    } else {
        QTest::keyClicks(ui(w).cmb_ort->lineEdit(), ort.name.left(2));
    }

    QCOMPARE(ui(w).edt_nord->text(), ort.nord);
    QCOMPARE(ui(w).edt_ost->text(), ort.ost);
    QCOMPARE(ui(w).trb_zone->value(), ort.zone.toInt());
    QCOMPARE(ui(w).edt_zone->text(), ort.zone);
    // The stored point is read as the decimal separator under German settings.
    QCOMPARE(w->Rechner()->GetBreiteGrad(), ort.nord.toDouble());
    QCOMPARE(w->Rechner()->GetLaengeGrad(), ort.ost.toDouble());

    QTest::mouseClick(ui(w).btn_berechne, Qt::LeftButton);
    TRechner erwartet;
    erwartet.SetBreite(ort.nord.toDouble());
    erwartet.SetLaenge(ort.ost.toDouble());
    erwartet.Berechne(EncodeDate(2000, 6, 21), ort.zone.toInt());
    QCOMPARE(ergebnisse().mid(0, 3), QStringList({QString::fromStdString(erwartet.GetAufgang()),
                                                  QString::fromStdString(erwartet.GetUntergang()),
                                                  QString::fromStdString(erwartet.GetTageslaenge())}));
    QVERIFY(rec->meldungen.isEmpty());
}

void TstTivarProgramm::standorteBestaetigen()
{
    starte();
    Tfrm_main_tivar* w = frm_main_tivar;
    ui(w).cmb_ort->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 2; ++i) QTest::keyClick(ui(w).cmb_ort, Qt::Key_Down);
    QCOMPARE(w->Rechner()->GetLaengeGrad(), 151.21);
    ui(w).edt_nord->setText(QStringLiteral("10"));
    ui(w).edt_ost->setText(QStringLiteral("20"));
    ZieheRegler(ui(w).trb_zone, -5);
    // The box is refilled quietly: the place choice does not run again.
    QSignalSpy ortWechsel(ui(w).cmb_ort, &QComboBox::currentIndexChanged);

    const bool gesehen = imDialog(dlg_ort, ui(w).act_ort, [&] {
        QTest::mouseClick(Element<QToolButton>(dlg_ort, "btn_plus"), Qt::LeftButton);
        QCOMPARE(dlg_ort->Tabelle().rowCount(), 4);
        // The new row's name cell is current and open for typing.
        auto* tabelle = Element<QTableView>(dlg_ort, "stg_ort");
        QCOMPARE(tabelle->currentIndex(), dlg_ort->Tabelle().index(3, 0));
        QVERIFY(tabelle->isAncestorOf(QApplication::focusWidget()));
        for (const QString& zelle : {QStringLiteral("Olten"), QStringLiteral("47,35"), QStringLiteral("7,9")}) {
            TippeAmFokus(zelle);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The zone cell is still being edited when OK is clicked.
        TippeAmFokus(QStringLiteral("1"));
        QTest::mouseClick(Element<QPushButton>(dlg_ort, "btn_ok"), Qt::LeftButton);
    });
    QVERIFY(gesehen);
    QVERIFY(!dlg_ort->isVisible());

    const QList<Standort> vier = kDreiOrte + QList<Standort>{{"Olten", "47,35", "7,9", "1"}};
    QCOMPARE(LeseOrtDatei(DateiPfad()), vier);
    QCOMPARE(Eintraege(ui(w).cmb_ort), Namen(vier));
    // The place chosen before stays chosen; box, fields, slider and
    // calculator show it again.
    zeigtOrt(kDreiOrte[2], 2);
    QCOMPARE(ortWechsel.count(), 0);
    QVERIFY(rec->meldungen.isEmpty());

    // The main window stays the one place list's user: no reload follows.
    QTest::qWait(50);
    QCOMPARE(ui(w).cmb_ort->count(), 4);
    QCOMPARE(ui(w).cmb_ort->currentIndex(), 2);

    // When the chosen place is removed, the first one is chosen.
    QVERIFY(imDialog(dlg_ort, ui(w).act_ort, [&] {
        Element<QTableView>(dlg_ort, "stg_ort")->setCurrentIndex(dlg_ort->Tabelle().index(2, 0));
        QTest::mouseClick(Element<QToolButton>(dlg_ort, "btn_minus"), Qt::LeftButton);
        QTest::mouseClick(Element<QPushButton>(dlg_ort, "btn_ok"), Qt::LeftButton);
    }));
    QCOMPARE(Eintraege(ui(w).cmb_ort), QStringList({"Bern", "Thun", "Olten"}));
    zeigtOrt(kDreiOrte[0], 0);
}

void TstTivarProgramm::standorteAbbrechen()
{
    starte();
    Tfrm_main_tivar* w = frm_main_tivar;
    const QByteArray vorher = [] {
        QFile f(DateiPfad());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    const bool gesehen = imDialog(dlg_ort, ui(w).kurz_standort, [&] {
        QTest::mouseClick(Element<QToolButton>(dlg_ort, "btn_plus"), Qt::LeftButton);
        QTest::mouseClick(Element<QToolButton>(dlg_ort, "btn_plus"), Qt::LeftButton);
        Element<QTableView>(dlg_ort, "stg_ort")->setCurrentIndex(dlg_ort->Tabelle().index(1, 0));
        TippeAmFokus(QStringLiteral("Spiez"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(dlg_ort->Tabelle().Zelle(0, 1), QStringLiteral("Spiez"));
        QTest::mouseClick(Element<QPushButton>(dlg_ort, "btn_cancel"), Qt::LeftButton);
    });
    QVERIFY(gesehen);

    QCOMPARE(dlg_ort->Tabelle().Orte(), kDreiOrte);
    QFile f(DateiPfad());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), vorher);
    QCOMPARE(Eintraege(ui(w).cmb_ort), Namen(kDreiOrte));
    zeigtOrt(kDreiOrte[0], 0);
}

// A list that cannot be written is reported; the place box and the fields
// keep what they showed.
void TstTivarProgramm::standorteSchreibfehler()
{
    starte();
    Tfrm_main_tivar* w = frm_main_tivar;
    ui(w).cmb_ort->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui(w).cmb_ort, Qt::Key_Down);
    zeigtOrt(kDreiOrte[1], 1);
    // A folder stands where the file was: nothing can be written there.
    QVERIFY(QFile::remove(DateiPfad()));
    QVERIFY(QDir(OrdnerPfad()).mkdir(QStringLiteral("standort.xml")));

    QVERIFY(imDialog(dlg_ort, ui(w).act_ort, [&] {
        QTest::mouseClick(Element<QToolButton>(dlg_ort, "btn_plus"), Qt::LeftButton);
        QTest::mouseClick(Element<QPushButton>(dlg_ort, "btn_ok"), Qt::LeftButton);
    }));
    QCOMPARE(rec->meldungen.size(), 1);
    QVERIFY2(rec->meldungen[0].text.endsWith(QStringLiteral(". Daten konnten nicht geschrieben werden.")),
             qPrintable(rec->meldungen[0].text));
    QCOMPARE(Eintraege(ui(w).cmb_ort), Namen(kDreiOrte));
    zeigtOrt(kDreiOrte[1], 1);
}

void TstTivarProgramm::positionUebernehmen()
{
    starte();
    Tfrm_main_tivar* w = frm_main_tivar;
    ui(w).cmb_ort->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui(w).cmb_ort, Qt::Key_Down);
    QCOMPARE(ui(w).edt_nord->text(), QStringLiteral("46.76"));

    Tdlg_position* d = dlg_position;
    const bool gesehen = imDialog(d, ui(w).act_pos, [&] {
        const QList<std::pair<QLineEdit*, const char*>> gms = {
            {Element<QLineEdit>(d, "edt_3StdNord"), "46"}, {Element<QLineEdit>(d, "edt_3MinNord"), "57"}, {Element<QLineEdit>(d, "edt_3SecNord"), "0"},
            {Element<QLineEdit>(d, "edt_3StdOst"), "7"},   {Element<QLineEdit>(d, "edt_3MinOst"), "27"},  {Element<QLineEdit>(d, "edt_3SecOst"), "0"},
        };
        for (const auto& [feld, text] : gms) QTest::keyClicks(feld, QString::fromLatin1(text));
        QTest::mouseClick(Element<QPushButton>(d, "btn_gms2g"), Qt::LeftButton);
        QCOMPARE(Element<QLineEdit>(d, "edt_DezNord")->text(), QStringLiteral("46,9500"));
        QCOMPARE(Element<QLineEdit>(d, "edt_DezOst")->text(), QStringLiteral("7,4500"));
        QTest::keyClicks(Element<QLineEdit>(d, "edt_name"), QStringLiteral("Bern Mitte"));
        QTest::keyClicks(Element<QLineEdit>(d, "edt_zone"), QStringLiteral("1"));
        QTest::mouseClick(Element<QPushButton>(d, "btn_uebernemen"), Qt::LeftButton);
        QCOMPARE(rec->texte(), QStringList({QStringLiteral("Position wurde erfolgreich in die Liste aufgenommen")}));
        QTest::mouseClick(Element<QPushButton>(d, "btn_close"), Qt::LeftButton);
    });
    QVERIFY(gesehen);

    const Standort neu{"Bern Mitte", "46,9500", "7,4500", "1"};
    const QList<Standort> vier = kDreiOrte + QList<Standort>{neu};
    QCOMPARE(LeseOrtDatei(DateiPfad()), vier);
    QCOMPARE(dlg_ort->Tabelle().Orte(), vier);
    QCOMPARE(Eintraege(ui(w).cmb_ort), Namen(vier));
    // The place chosen before stays chosen in box, fields and calculator.
    zeigtOrt(kDreiOrte[1], 1);

    // The new place can be chosen like any other.
    for (int i = 0; i < 2; ++i) QTest::keyClick(ui(w).cmb_ort, Qt::Key_Down);
    QCOMPARE(ui(w).edt_nord->text(), neu.nord);
    QCOMPARE(w->Rechner()->GetBreiteGrad(), 46.95);
}

void TstTivarProgramm::positionOhneUebernahme()
{
    starte();
    Tfrm_main_tivar* w = frm_main_tivar;
    Tdlg_position* d = dlg_position;

    // One take-over, then an opening that converts only.
    QVERIFY(imDialog(d, ui(w).act_pos, [&] {
        QTest::keyClicks(Element<QLineEdit>(d, "edt_DezNord"), QStringLiteral("47,5"));
        QTest::keyClicks(Element<QLineEdit>(d, "edt_DezOst"), QStringLiteral("8"));
        QTest::keyClicks(Element<QLineEdit>(d, "edt_name"), QStringLiteral("Basel"));
        QTest::keyClicks(Element<QLineEdit>(d, "edt_zone"), QStringLiteral("1"));
        QTest::mouseClick(Element<QPushButton>(d, "btn_uebernemen"), Qt::LeftButton);
        d->close();
    }));
    QCOMPARE(ui(w).cmb_ort->count(), 4);
    const QList<Standort> vier = LeseOrtDatei(DateiPfad());
    QCOMPARE(vier.size(), 4);

    QVERIFY(imDialog(d, ui(w).act_pos, [&] {
        QVERIFY(!d->PositionAufgenommen());
        QTest::mouseClick(Element<QPushButton>(d, "btn_dez2Grad"), Qt::LeftButton);
        QTest::mouseClick(Element<QPushButton>(d, "btn_close"), Qt::LeftButton);
    }));
    QCOMPARE(LeseOrtDatei(DateiPfad()), vier);
    QCOMPARE(dlg_ort->Tabelle().Orte(), vier);
    QCOMPARE(Eintraege(ui(w).cmb_ort), Namen(vier));
}

// A dialog's hint shows in the main window's status bar while the mouse
// rests on its control, and is gone once the dialog is closed.
void TstTivarProgramm::hinweisGehtMitDemDialog()
{
    // The mouse rests beside the windows: when the dialog closes, Qt gives
    // the widget under the mouse an enter event, whose own hint would
    // otherwise fill the status bar at a moment that depends on the machine.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    starte();
    QVERIFY(!frm_main_tivar->geometry().contains(QCursor::pos()));
    Tfrm_main_tivar* w = frm_main_tivar;
    QString waehrend;
    QVERIFY(imDialog(dlg_ort, ui(w).act_ort, [&] {
        // The mouse comes to rest on the button (offscreen, a moved cursor
        // would reach the main window below the dialog first).
        const QPointF mitte = Element<QToolButton>(dlg_ort, "btn_plus")->rect().center();
        QEnterEvent eintritt(mitte, Element<QToolButton>(dlg_ort, "btn_plus")->mapToGlobal(mitte), Element<QToolButton>(dlg_ort, "btn_plus")->mapToGlobal(mitte));
        QApplication::sendEvent(Element<QToolButton>(dlg_ort, "btn_plus"), &eintritt);
        waehrend = ui(w).stb_tivar->currentMessage();
        QTest::mouseClick(Element<QPushButton>(dlg_ort, "btn_cancel"), Qt::LeftButton);
    }));
    QCOMPARE(waehrend, QStringLiteral(" Einen Ort anfügen"));
    QCOMPARE(ui(w).stb_tivar->currentMessage(), QString());

    // The main window's own hints are not touched by that.
    QEnterEvent eintritt(QPointF(2, 2), ui(w).btn_berechne->mapToGlobal(QPointF(2, 2)),
                         ui(w).btn_berechne->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(ui(w).btn_berechne, &eintritt);
    QCOMPARE(ui(w).stb_tivar->currentMessage(), QStringLiteral(" Berechne die Zeiten"));
}

void TstTivarProgramm::hilfeImHauptfenster()
{
    starte();
    Tfrm_main_tivar* w = frm_main_tivar;
    ui(w).edt_nord->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui(w).edt_nord, Qt::Key_F1);
    QCOMPARE(hilfe->starts.size(), 1);
    const HilfeRecorder::Start start = hilfe->starts.first();
    QCOMPARE(start.programm, HilfeBetrachterPfad());
    QCOMPARE(start.argumente, QStringList({"-mapid", "100", HilfeDateiPfad()}));
    QVERIFY(start.argumente.last().endsWith(QStringLiteral("/tivar_hilfe.html")));

    // A second request replaces the viewer.
    QTest::keyClick(ui(w).cmb_ort->lineEdit(), Qt::Key_F1);
    QCOMPARE(hilfe->starts.size(), 2);
    QCOMPARE(hilfe->schliessungen, 1);
    QVERIFY(HilfeLaeuft());

    w->close();
    QCOMPARE(hilfe->schliessungen, 2);
    QVERIFY(!HilfeLaeuft());

    // Once the main window is gone, no help request reaches it.
    teile.hauptfenster.reset();
    QLineEdit uebrig;
    SetzeHilfeKontext(&uebrig, 100);
    uebrig.show();
    uebrig.setFocus();
    QTest::keyClick(&uebrig, Qt::Key_F1);
    QCOMPARE(hilfe->starts.size(), 2);
}

void TstTivarProgramm::hilfeImOrtEditor()
{
    starte();
    Tfrm_main_tivar* w = frm_main_tivar;
    QStringList themen;
    QVERIFY(imDialog(dlg_ort, ui(w).act_ort, [&] {
        Element<QTableView>(dlg_ort, "stg_ort")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Element<QTableView>(dlg_ort, "stg_ort"), Qt::Key_F1);
        Element<QPushButton>(dlg_ort, "btn_ok")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Element<QPushButton>(dlg_ort, "btn_ok"), Qt::Key_F1);
        QTest::mouseClick(Element<QPushButton>(dlg_ort, "btn_hilfe"), Qt::LeftButton);
        // Neither F1 nor the help button closes the dialog.
        QVERIFY(dlg_ort->isVisible());
        QTest::mouseClick(Element<QPushButton>(dlg_ort, "btn_cancel"), Qt::LeftButton);
    }));
    for (const auto& s : hilfe->starts) themen << s.argumente.value(1);
    QCOMPARE(themen, QStringList({"104", "3", "104"}));
}

void TstTivarProgramm::hilfeImUmrechner()
{
    starte();
    Tfrm_main_tivar* w = frm_main_tivar;
    Tdlg_position* d = dlg_position;
    QVERIFY(imDialog(d, ui(w).act_pos, [&] {
        for (QWidget* feld : {static_cast<QWidget*>(Element<QLineEdit>(d, "edt_DezNord")), static_cast<QWidget*>(Element<QLineEdit>(d, "edt_name")),
                              static_cast<QWidget*>(Element<QPushButton>(d, "btn_gms2g"))}) {
            feld->setFocus(Qt::TabFocusReason);
            QTest::keyClick(feld, Qt::Key_F1);
        }
        // F1 anywhere in the dialog asks for its topic.
        QCOMPARE(hilfe->starts.size(), 3);
        QTest::mouseClick(Element<QPushButton>(d, "btn_hilfe"), Qt::LeftButton);
        Element<QPushButton>(d, "btn_hilfe")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Element<QPushButton>(d, "btn_hilfe"), Qt::Key_F1);
        QVERIFY(d->isVisible());
        d->close();
    }));
    QCOMPARE(hilfe->starts.size(), 5);
    for (const auto& s : hilfe->starts) QCOMPARE(s.argumente.mid(0, 2), QStringList({"-mapid", "105"}));
}

QTEST_MAIN(TstTivarProgramm)
#include "tst_tivar_programm.moc"

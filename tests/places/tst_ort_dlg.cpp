#include "meldung.h"
#include "ort_befehle.h"
#include "ort_datei.h"
#include "hilfe.h"
#include "ort_dlg.h"
#include "ort_editor.h"
#include "ort_tabelle.h"
#include "ort_wahl.h"

#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

const QList<Standort> kAbc{{"A", "46.95", "7.45", "1"}, {"B", "47.37", "8.54", "2"}, {"C", "-33.87", "151.21", "10"}};

void waehleZeile(Tdlg_ort& d, int zeile)
{
    teile(d).stg_ort->setCurrentIndex(d.Tabelle().index(zeile, 0));
}

int zeile(const Tdlg_ort& d) { return teile(d).stg_ort->currentIndex().row(); }

// Types into the cell editor that is open at the current cell, then presses `taste`.
void tippe(Tdlg_ort& d, const QString& text, Qt::Key taste)
{
    QWidget* editor = teile(d).stg_ort->indexWidget(teile(d).stg_ort->currentIndex());
    QVERIFY(editor);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, taste);
}

// Runs `schritte` while the dialog is shown modally; returns its result.
int modal(Tdlg_ort& d, std::function<void()> schritte)
{
    QTimer::singleShot(0, &d, [&d, schritte] {
        schritte();
        if (d.isVisible()) d.reject();  // a failed check must not leave the dialog hanging
    });
    return d.exec();
}

}  // namespace

class TstOrtDlg : public QObject {
    Q_OBJECT
private slots:
    void aufbau();
    void spaltenbreiten();
    void vieleOrte();
    void verschieben();
    void verschiebeKnoepfeBeimZeigen();
    void entfernen();
    void abbrechen_data();
    void abbrechen();
    void abbrechenVerwirftOffeneZelle();
    void bestaetigen();
    void bestaetigenMitOffenerZelle();
    void region();
    void neueZeileOhneRegion();
    void unbekannteRegion();
    void koordinatenOhneZahl();
    void hilfe();
};

void TstOrtDlg::aufbau()
{
    OrtTabelle tabelle;
    Tdlg_ort d(tabelle);
    QCOMPARE(d.objectName(), QStringLiteral("dlg_ort"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Standorte bearbeiten"));
    QCOMPARE(d.size(), QSize(548, 349));  // 428 and the fifth column
    QCOMPARE(teile(d).btn_ok->text(), QStringLiteral("&OK"));
    QCOMPARE(teile(d).btn_cancel->text(), QStringLiteral("&Abbrechen"));
    QCOMPARE(teile(d).btn_hilfe->text(), QStringLiteral("&Hilfe"));
    QVERIFY(teile(d).btn_ok->isDefault());
    // The key beside the hint's short part.
    QCOMPARE(teile(d).btn_plus->toolTip(), "Ort plus (" + QKeySequence(Qt::Key_Insert).toString(QKeySequence::NativeText) + ")");
    QCOMPARE(teile(d).btn_plus->statusTip(), QStringLiteral(" Einen Ort anfügen"));
    QCOMPARE(teile(d).btn_oben->statusTip(), QStringLiteral(" Standort nach oben verschieben"));
    QCOMPARE(teile(d).btn_cancel->statusTip(), QStringLiteral("Daten verwerfen und schliessen"));
    QCOMPARE(teile(d).btn_ok->toolTip(), QStringLiteral("Schliessen"));
    for (QToolButton* b : {teile(d).btn_plus, teile(d).btn_minus, teile(d).btn_unten, teile(d).btn_oben}) QVERIFY(!b->icon().isNull());
    QCOMPARE(teile(d).tlb_ort->actions().size(), 7);
    QVERIFY(teile(d).tlb_ort->actions().at(2)->isSeparator());
    QVERIFY(teile(d).tlb_ort->actions().at(5)->isSeparator());

    const QStringList titel{"Ort", "Nord", "Ost", "Zone", "Region"};
    for (int c = 0; c < 5; ++c) QCOMPARE(teile(d).hdc_ort->model()->headerData(c, Qt::Horizontal).toString(), titel[c]);
    QCOMPARE(teile(d).stg_ort->model(), &d.Tabelle());
    QCOMPARE(d.Tabelle().rowCount(), 1);
    QCOMPARE(teile(d).stg_ort->dragDropMode(), QAbstractItemView::InternalMove);
    QVERIFY(teile(d).stg_ort->tabKeyNavigation());
    QVERIFY(teile(d).stg_ort->editTriggers() & QAbstractItemView::AnyKeyPressed);
}

void TstOrtDlg::spaltenbreiten()
{
    OrtTabelle tabelle;
    Tdlg_ort d(tabelle);
    QCOMPARE(teile(d).stg_ort->columnWidth(0), 100);  // before the header's first size event
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Toolbar, header and table are stacked without gaps; the header stays a thin strip.
    QCOMPARE(teile(d).hdc_ort->y(), teile(d).tlb_ort->geometry().bottom() + 1);
    QCOMPARE(teile(d).stg_ort->y(), teile(d).hdc_ort->geometry().bottom() + 1);
    QVERIFY(teile(d).hdc_ort->height() < 30);
    QVERIFY(teile(d).stg_ort->height() > 200);
    const int breiten[] = {199, 59, 59, 49, 119};
    for (int c = 0; c < 5; ++c) QCOMPARE(teile(d).stg_ort->columnWidth(c), breiten[c]);
    teile(d).hdc_ort->resizeSection(0, 150);
    QCOMPARE(teile(d).stg_ort->columnWidth(0), 149);
    QCOMPARE(teile(d).stg_ort->columnWidth(1), 59);
}

// With the program's style sheet and a long list, the dialog can be made
// larger and every text is shown whole.
void TstOrtDlg::vieleOrte()
{
    QFile stil(QStringLiteral(TIVAR_STIL));
    QVERIFY(stil.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(stil.readAll()));
    QList<Standort> orte;
    for (int i = 0; i < 200; ++i)
        orte << Standort{QStringLiteral("Ort %1").arg(i), QStringLiteral("%1,5").arg(i % 90), QStringLiteral("%1").arg(i),
                         QStringLiteral("1")};
    orte[150] = {"Sankt Moritz Bad im Oberengadin, Graubünden", "-33,8688", "-169,7512", "-10"};
    OrtTabelle tabelle;
    Tdlg_ort d(tabelle);
    d.Tabelle().SetzeOrte(orte);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));

    d.resize(700, 600);
    QCOMPARE(d.size(), QSize(700, 600));
    QVERIFY(teile(d).stg_ort->height() > 400);

    // As wide as a table of Qt's own makes the column to show its texts whole.
    QTableView probe;
    probe.setModel(&d.Tabelle());
    probe.verticalHeader()->hide();
    probe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&probe));
    const auto noetig = [&](int c) {
        probe.resizeColumnToContents(c);
        return probe.columnWidth(c);
    };
    for (int c = 0; c < 4; ++c) {
        QVERIFY2(teile(d).stg_ort->columnWidth(c) >= noetig(c), qPrintable(QString::number(c)));
        QCOMPARE(teile(d).stg_ort->columnWidth(c), teile(d).hdc_ort->sectionSize(c) - 1);
    }
    // A text typed later widens its column too.
    d.Tabelle().SetzeZelle(1, 3, QStringLiteral("-33,868812345"));
    QVERIFY(teile(d).stg_ort->columnWidth(1) >= noetig(1));
    qApp->setStyleSheet(QString());
}

void TstOrtDlg::verschieben()
{
    OrtTabelle tabelle;
    Tdlg_ort d(tabelle);
    d.Tabelle().SetzeOrte(kAbc);
    d.show();
    QCOMPARE(zeile(d), 0);
    QVERIFY(!teile(d).btn_oben->isEnabled());
    QVERIFY(teile(d).btn_unten->isEnabled());

    teile(d).btn_unten->click();
    QCOMPARE(d.Tabelle().Namen(), QStringList({"B", "A", "C"}));
    QCOMPARE(d.Tabelle().Zelle(3, 1), QStringLiteral("1"));  // the whole row moves
    QCOMPARE(zeile(d), 1);
    QVERIFY(teile(d).btn_oben->isEnabled());
    QVERIFY(teile(d).btn_unten->isEnabled());

    teile(d).btn_unten->click();
    QCOMPARE(d.Tabelle().Namen(), QStringList({"B", "C", "A"}));
    QCOMPARE(zeile(d), 2);
    QVERIFY(!teile(d).btn_unten->isEnabled());
    teile(d).btn_unten->click();  // disabled: no move leaves the table
    QCOMPARE(d.Tabelle().Namen(), QStringList({"B", "C", "A"}));
    QCOMPARE(d.Tabelle().rowCount(), 3);

    teile(d).btn_oben->click();
    QCOMPARE(d.Tabelle().Namen(), QStringList({"B", "A", "C"}));
    QCOMPARE(zeile(d), 1);
    waehleZeile(d, 0);
    QVERIFY(!teile(d).btn_oben->isEnabled());
    teile(d).btn_oben->click();
    QCOMPARE(d.Tabelle().Namen(), QStringList({"B", "A", "C"}));

    // A dragged row takes the button states with it.
    waehleZeile(d, 1);
    d.Tabelle().moveRows(QModelIndex(), 1, 1, QModelIndex(), 3);
    QCOMPARE(zeile(d), 2);
    QVERIFY(!teile(d).btn_unten->isEnabled());
}

void TstOrtDlg::verschiebeKnoepfeBeimZeigen()
{
    OrtTabelle tabelle;
    Tdlg_ort d(tabelle);
    d.show();
    QVERIFY(!teile(d).btn_oben->isEnabled());
    QVERIFY(!teile(d).btn_unten->isEnabled());  // a single row cannot move
    teile(d).btn_plus->click();
    QCOMPARE(d.Tabelle().rowCount(), 2);
    QCOMPARE(zeile(d), 1);  // the new row is current, ready for typing
    QVERIFY(teile(d).btn_oben->isEnabled());
    QVERIFY(!teile(d).btn_unten->isEnabled());
    waehleZeile(d, 0);
    QVERIFY(teile(d).btn_unten->isEnabled());
    waehleZeile(d, 1);
    teile(d).btn_minus->click();
    QCOMPARE(zeile(d), 0);
    QVERIFY(!teile(d).btn_unten->isEnabled());
    d.hide();

    // Shown again with the current cell in the last row of a longer table.
    d.Tabelle().SetzeOrte(kAbc);
    waehleZeile(d, 2);
    d.show();
    QVERIFY(teile(d).btn_oben->isEnabled());
    QVERIFY(!teile(d).btn_unten->isEnabled());
}

void TstOrtDlg::entfernen()
{
    OrtTabelle tabelle;
    Tdlg_ort d(tabelle);
    d.Tabelle().SetzeOrte(kAbc);
    d.show();
    waehleZeile(d, 1);
    teile(d).btn_minus->click();
    QCOMPARE(d.Tabelle().Orte(), QList<Standort>({kAbc[0], kAbc[2]}));
    QCOMPARE(zeile(d), 1);
    teile(d).btn_minus->click();
    QCOMPARE(zeile(d), 0);
    teile(d).btn_minus->click();  // the only row is kept as it is
    QCOMPARE(d.Tabelle().Orte(), QList<Standort>{kAbc[0]});
}

void TstOrtDlg::abbrechen_data()
{
    QTest::addColumn<int>("weg");
    QTest::newRow("Abbrechen") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("Titelleiste") << 2;
}

void TstOrtDlg::abbrechen()
{
    QFETCH(int, weg);
    OrtTabelle tabelle;
    Tdlg_ort d(tabelle);
    d.Tabelle().SetzeOrte(kAbc);
    const int ergebnis = modal(d, [&] {
        d.Tabelle().SetzeZelle(0, 1, QStringLiteral("geändert"));
        teile(d).btn_unten->click();
        teile(d).btn_plus->click();
        teile(d).btn_plus->click();
        waehleZeile(d, 2);
        teile(d).btn_minus->click();
        if (weg == 0) teile(d).btn_cancel->click();
        if (weg == 1) QTest::keyClick(&d, Qt::Key_Escape);
        if (weg == 2) d.close();
    });
    QCOMPARE(ergebnis, int(QDialog::Rejected));
    QCOMPARE(d.Tabelle().Orte(), kAbc);
}

void TstOrtDlg::abbrechenVerwirftOffeneZelle()
{
    OrtTabelle tabelle;
    Tdlg_ort d(tabelle);
    d.Tabelle().SetzeOrte(kAbc);
    modal(d, [&] {
        waehleZeile(d, 1);
        teile(d).stg_ort->edit(teile(d).stg_ort->currentIndex());
        QWidget* editor = teile(d).stg_ort->indexWidget(teile(d).stg_ort->currentIndex());
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("neu"));
        d.close();
    });
    QCOMPARE(teile(d).stg_ort->indexWidget(d.Tabelle().index(1, 0)), nullptr);
    teile(d).btn_ok->setFocus();  // a late focus change must not bring the text back
    QCOMPARE(d.Tabelle().Orte(), kAbc);
}

// What the main window shows after the editor command wrote the list: its
// names in the place box, the row kept chosen (none was chosen here: the
// first) in the fields.
struct Hauptfenster {
    QStringList eintraege;
    int zeile = -1;
    std::optional<OrtWahl> gezeigt;
    bool zeigeEditor(Tdlg_ort& d, const QString& ordner, std::function<void()> schritte)
    {
        QTimer::singleShot(0, &d, [&d, schritte] {
            schritte();
            if (d.isVisible()) d.reject();
        });
        if (!ZeigeOrtEditor(d, ordner)) return false;
        eintraege = d.Tabelle().Namen();
        zeile = BehalteneZeile(d.Tabelle(), QString());
        gezeigt = WaehleOrt(d.Tabelle(), zeile);
        return true;
    }
};

void TstOrtDlg::bestaetigen()
{
    Meldungen::Recorder boxen;
    QTemporaryDir daten;
    const QString ordner = daten.filePath(QStringLiteral("velmarik/tivar"));
    Hauptfenster f;
    OrtTabelle tabelle;
    Tdlg_ort d(tabelle);
    d.Tabelle().SetzeOrte(kAbc);

    QVERIFY(f.zeigeEditor(d, ordner, [&] {
        teile(d).btn_plus->click();
        waehleZeile(d, 3);
        teile(d).stg_ort->edit(teile(d).stg_ort->currentIndex());
        tippe(d, QStringLiteral("D"), Qt::Key_Tab);  // Tab goes on to the next cell
        QCOMPARE(teile(d).stg_ort->currentIndex(), d.Tabelle().index(3, 1));
        tippe(d, QStringLiteral("46,2"), Qt::Key_Tab);
        tippe(d, QStringLiteral("8.1"), Qt::Key_Tab);
        tippe(d, QStringLiteral("3"), Qt::Key_Return);
        waehleZeile(d, 0);
        teile(d).btn_unten->click();
        teile(d).btn_ok->click();
    }));

    const QList<Standort> erwartet{kAbc[1], kAbc[0], kAbc[2], {"D", "46,2", "8.1", "3"}};
    QCOMPARE(LeseOrtDatei(OrtDateiPfad(ordner)), erwartet);
    QCOMPARE(d.Tabelle().Orte(), erwartet);
    QCOMPARE(f.eintraege.size(), 4);
    QCOMPARE(f.eintraege.at(3), QStringLiteral("D"));
    QCOMPARE(f.zeile, 0);
    QVERIFY(f.gezeigt);
    QCOMPARE(f.gezeigt->nord, QStringLiteral("47.37"));
    QCOMPARE(f.gezeigt->ost, QStringLiteral("8.54"));
    QCOMPARE(f.gezeigt->zone, 2);
    QVERIFY(boxen.meldungen.isEmpty());

    // Cancelled the next time: file, box and table stay as confirmed.
    QVERIFY(!f.zeigeEditor(d, ordner, [&] {
        teile(d).btn_plus->click();
        d.Tabelle().SetzeZelle(0, 0, QStringLiteral("verworfen"));
        teile(d).btn_cancel->click();
    }));
    QCOMPARE(LeseOrtDatei(OrtDateiPfad(ordner)), erwartet);
    QCOMPARE(d.Tabelle().Orte(), erwartet);
    QCOMPARE(f.eintraege.at(0), QStringLiteral("B"));
}

void TstOrtDlg::bestaetigenMitOffenerZelle()
{
    Meldungen::Recorder boxen;
    QTemporaryDir daten;
    Hauptfenster f;
    OrtTabelle tabelle;
    Tdlg_ort d(tabelle);
    d.Tabelle().SetzeOrte(kAbc);

    QVERIFY(f.zeigeEditor(d, daten.path(), [&] {
        waehleZeile(d, 0);
        teile(d).stg_ort->edit(teile(d).stg_ort->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(teile(d).stg_ort->indexWidget(teile(d).stg_ort->currentIndex()));
        QVERIFY(editor);
        editor->setText(QStringLiteral("Aarau"));
        teile(d).btn_ok->click();
    }));
    QCOMPARE(LeseOrtDatei(OrtDateiPfad(daten.path())).at(0).name, QStringLiteral("Aarau"));
    QCOMPARE(f.eintraege.at(0), QStringLiteral("Aarau"));
}

// The region column completes the names the system knows, from any part of
// the name, and the region typed reaches the file.
void TstOrtDlg::region()
{
    Meldungen::Recorder boxen;
    QTemporaryDir daten;
    Hauptfenster f;
    OrtTabelle tabelle;
    Tdlg_ort d(tabelle);
    d.Tabelle().SetzeOrte(kAbc);

    QVERIFY(f.zeigeEditor(d, daten.path(), [&] {
        teile(d).stg_ort->setCurrentIndex(d.Tabelle().index(1, OrtTabelle::SpalteRegion));
        teile(d).stg_ort->edit(teile(d).stg_ort->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(teile(d).stg_ort->indexWidget(teile(d).stg_ort->currentIndex()));
        QVERIFY(editor && editor->completer());
        QTest::keyClicks(editor, QStringLiteral("zuric"));
        QCOMPARE(editor->completer()->currentCompletion(), QStringLiteral("Europe/Zurich"));
        editor->setText(editor->completer()->currentCompletion());
        QTest::keyClick(editor, Qt::Key_Return);
        teile(d).btn_ok->click();
    }));
    QCOMPARE(LeseOrtDatei(OrtDateiPfad(daten.path())).at(1).region, QStringLiteral("Europe/Zurich"));
    QVERIFY(boxen.meldungen.isEmpty());
}

// A new row starts without a region, whatever the system's own region is:
// one given would win over the zone typed for a place elsewhere.
void TstOrtDlg::neueZeileOhneRegion()
{
    const QByteArray vorher = qgetenv("TZ");
    for (const char* tz : {"Europe/Berlin", "Asia/Kolkata", "UTC0"}) {
        qputenv("TZ", tz);
        OrtTabelle tabelle;
        Tdlg_ort d(tabelle);
        d.Tabelle().SetzeOrte(kAbc);
        d.show();
        teile(d).btn_plus->click();
        QCOMPARE(d.Tabelle().Zelle(OrtTabelle::SpalteRegion, 3), QString());
        QCOMPARE(d.Tabelle().Zelle(OrtTabelle::SpalteName, 3), QString());
    }
    qputenv("TZ", vorher);
}

// A region the system does not know is named, nothing is saved, and the
// dialog stays open on its cell; put right, the list is saved.
void TstOrtDlg::unbekannteRegion()
{
    Meldungen::Recorder boxen;
    QTemporaryDir daten;
    const QString pfad = OrtDateiPfad(daten.path());
    SchreibeOrtDatei(pfad, kAbc);
    const QByteArray datei = [&] {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    Hauptfenster f;
    OrtTabelle tabelle;
    Tdlg_ort d(tabelle);
    d.Tabelle().SetzeOrte(kAbc);

    QVERIFY(f.zeigeEditor(d, daten.path(), [&] {
        d.Tabelle().SetzeZelle(OrtTabelle::SpalteRegion, 0, QStringLiteral(" Asia/Kolkata "));
        teile(d).stg_ort->setCurrentIndex(d.Tabelle().index(2, OrtTabelle::SpalteRegion));
        teile(d).stg_ort->edit(teile(d).stg_ort->currentIndex());
        tippe(d, QStringLiteral("Mars/Olympus_Mons"), Qt::Key_Return);
        waehleZeile(d, 0);
        teile(d).btn_ok->click();
        QVERIFY(d.isVisible());
        QCOMPARE(boxen.meldungen.size(), 1);
        QCOMPARE(boxen.meldungen[0].titel, QStringLiteral("Fehler"));
        const QString text = boxen.meldungen[0].text;
        QVERIFY2(text.contains(QStringLiteral("'Mars/Olympus_Mons'")) && text.contains(QStringLiteral("'C'")) &&
                     text.contains(QStringLiteral("nicht gespeichert")),
                 qPrintable(text));
        QCOMPARE(teile(d).stg_ort->currentIndex(), d.Tabelle().index(2, OrtTabelle::SpalteRegion));
        QFile gespeichert(pfad);
        QVERIFY(gespeichert.open(QIODevice::ReadOnly));
        QCOMPARE(gespeichert.readAll(), datei);

        teile(d).stg_ort->edit(teile(d).stg_ort->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(teile(d).stg_ort->indexWidget(teile(d).stg_ort->currentIndex()));
        QVERIFY(editor);
        editor->setText(QStringLiteral("Australia/Sydney"));
        teile(d).btn_ok->click();
    }));
    QList<Standort> erwartet = kAbc;
    erwartet[0].region = QStringLiteral("Asia/Kolkata");
    erwartet[2].region = QStringLiteral("Australia/Sydney");
    QCOMPARE(LeseOrtDatei(pfad), erwartet);
    QCOMPARE(boxen.meldungen.size(), 1);
}

// Coordinates a map gives are numbers; a cell that is no number, or out of
// range, is named when OK is pressed, before anything is saved. "Zurück"
// keeps the editor open at the first such cell; "Speichern" saves the
// list as it stands, as the program always has.
void TstOrtDlg::koordinatenOhneZahl()
{
    Meldungen::Recorder boxen;
    QTemporaryDir daten;
    const QString pfad = OrtDateiPfad(daten.path());
    SchreibeOrtDatei(pfad, kAbc);
    const QList<Standort> gespeichert = LeseOrtDatei(pfad);
    Hauptfenster f;
    OrtTabelle tabelle;
    Tdlg_ort d(tabelle);
    d.Tabelle().SetzeOrte(kAbc);
    const auto zelle = [&](int zeile, int spalte, const QString& text) {
        teile(d).stg_ort->setCurrentIndex(d.Tabelle().index(zeile, spalte));
        teile(d).stg_ort->edit(teile(d).stg_ort->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(teile(d).stg_ort->indexWidget(teile(d).stg_ort->currentIndex()));
        QVERIFY(editor);
        editor->selectAll();
        editor->insert(text);  // as typed or pasted, ° and ′ included
        QTest::keyClick(editor, Qt::Key_Return);
    };

    QVERIFY(f.zeigeEditor(d, daten.path(), [&] {
        zelle(0, OrtTabelle::SpalteNord, QStringLiteral("46°57′N"));  // a number
        zelle(1, OrtTabelle::SpalteNord, QStringLiteral("abc"));
        zelle(2, OrtTabelle::SpalteOst, QStringLiteral("200"));
        teile(d).btn_plus->click();  // an empty row is no place yet, and no fault
        waehleZeile(d, 0);
        boxen.antwort = false;
        teile(d).btn_ok->click();
        QVERIFY(d.isVisible());
        QVERIFY(boxen.meldungen.isEmpty());
        QCOMPARE(boxen.fragen.size(), 1);
        const QString text = boxen.fragen[0];
        QVERIFY2(text.contains(QStringLiteral("Zeile 2 „B“: Nord „abc“ ist keine Zahl")) &&
                     text.contains(QStringLiteral("Zeile 3 „C“: Ost 200 liegt nicht zwischen -180 und 180")) &&
                     !text.contains(QStringLiteral("Zeile 1")) && !text.contains(QStringLiteral("Zeile 4")),
                 qPrintable(text));
        QCOMPARE(teile(d).stg_ort->currentIndex(), d.Tabelle().index(1, OrtTabelle::SpalteNord));
        QCOMPARE(LeseOrtDatei(pfad), gespeichert);

        boxen.antwort = true;
        teile(d).btn_ok->click();
    }));
    QCOMPARE(boxen.fragen.size(), 2);
    QList<Standort> erwartet = kAbc;
    erwartet[0].nord = QStringLiteral("46°57′N");
    erwartet[1].nord = QStringLiteral("abc");
    erwartet[2].ost = QStringLiteral("200");
    erwartet << Standort{};
    QCOMPARE(LeseOrtDatei(pfad), erwartet);
    // The window reads the stored minutes as the degrees they are.
    QVERIFY(f.gezeigt);
    QVERIFY(qAbs(f.gezeigt->breite - 46.95) < 1e-9);
}

void TstOrtDlg::hilfe()
{
    OrtTabelle tabelle;
    Tdlg_ort d(tabelle);
    QList<int> angefordert;
    SetzeHilfeHandler([&](int kontext) { angefordert << kontext; });
    d.show();
    teile(d).btn_hilfe->click();
    // F1 on the table asks for the table's topic, elsewhere for the editor's.
    QCOMPARE(GefundenerHilfeKontext(teile(d).stg_ort), 104);
    QCOMPARE(GefundenerHilfeKontext(teile(d).btn_ok), 3);
    SetzeHilfeHandler(nullptr);
    QCOMPARE(angefordert, QList<int>{104});
    QVERIFY(d.isVisible());
}

QTEST_MAIN(TstOrtDlg)
#include "tst_ort_dlg.moc"

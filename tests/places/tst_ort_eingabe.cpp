// The places editor as a user drives it from the keyboard: the keys of the
// row commands, a new row ready for typing, and a zone that disagrees with
// the region typed beside it.
#include "hinweis.h"
#include "meldung.h"
#include "ort_befehle.h"
#include "ort_datei.h"
#include "ort_dlg.h"
#include "ort_editor.h"
#include "ort_tabelle.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

const QList<Standort> kAbc{{"A", "46.95", "7.45", "1"}, {"B", "47.37", "8.54", "2"}, {"C", "-33.87", "151.21", "10"}};

QTableView* tabelle(const Tdlg_ort& d) { return teile(d).stg_ort; }
QModelIndex aktuell(const Tdlg_ort& d) { return tabelle(d)->currentIndex(); }
QLineEdit* offeneZelle(const Tdlg_ort& d) { return qobject_cast<QLineEdit*>(tabelle(d)->indexWidget(aktuell(d))); }

// The dialog shown and active, the table with the focus on `zeile`, column 0.
void zeige(Tdlg_ort& d, int zeile = 0)
{
    d.show();
    QApplication::setActiveWindow(&d);
    QVERIFY(QTest::qWaitForWindowActive(&d));
    tabelle(d)->setCurrentIndex(d.Tabelle().index(zeile, 0));
    tabelle(d)->setFocus();
}

// Types into the cell editor open at the current cell, then presses `taste`.
void tippe(Tdlg_ort& d, const QString& text, Qt::Key taste)
{
    QLineEdit* editor = offeneZelle(d);
    QVERIFY2(editor, "keine offene Zelle");
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, taste);
}

// Runs `schritte` while the editor command shows the dialog; true when it was
// confirmed and saved to the folder.
bool imEditor(Tdlg_ort& d, const QString& ordner, const std::function<void()>& schritte)
{
    QTimer::singleShot(0, &d, [&d, schritte] {
        QApplication::setActiveWindow(&d);
        schritte();
        if (d.isVisible()) d.reject();
    });
    return ZeigeOrtEditor(d, ordner);
}

}  // namespace

class TstOrtEingabe : public QObject {
    Q_OBJECT
private slots:
    void zeilenTasten_data();
    void zeilenTasten();
    void entfLeertZellen();
    void tastenBeimBearbeiten();
    void neueZeileBereitZumTippen();
    void tastenImTooltip();
    void zoneGegenRegion_data();
    void zoneGegenRegion();
    void gespeicherterOrtOhneFrage();
};

void TstOrtEingabe::zeilenTasten_data()
{
    QTest::addColumn<int>("zeile");  // the current row before the key
    QTest::addColumn<QKeySequence>("taste");
    QTest::addColumn<QStringList>("namen");  // afterwards
    QTest::addColumn<int>("danach");         // the current row afterwards

    QTest::newRow("Einfg hängt an") << 0 << QKeySequence(Qt::Key_Insert) << QStringList{"A", "B", "C", ""} << 3;
    QTest::newRow("Strg+Entf entfernt") << 1 << QKeySequence(Qt::CTRL | Qt::Key_Delete)
                                        << QStringList{"A", "C"} << 1;
    QTest::newRow("Strg+Entf, die letzte Zeile") << 2 << QKeySequence(Qt::CTRL | Qt::Key_Delete)
                                                 << QStringList{"A", "B"} << 1;
    QTest::newRow("Strg+Ab schiebt nach unten") << 0 << QKeySequence(Qt::CTRL | Qt::Key_Down)
                                                << QStringList{"B", "A", "C"} << 1;
    QTest::newRow("Strg+Auf schiebt nach oben") << 2 << QKeySequence(Qt::CTRL | Qt::Key_Up)
                                                << QStringList{"A", "C", "B"} << 1;
    // No move leaves the table.
    QTest::newRow("Strg+Auf in der ersten Zeile") << 0 << QKeySequence(Qt::CTRL | Qt::Key_Up)
                                                  << QStringList{"A", "B", "C"} << 0;
    QTest::newRow("Strg+Ab in der letzten Zeile") << 2 << QKeySequence(Qt::CTRL | Qt::Key_Down)
                                                  << QStringList{"A", "B", "C"} << 2;
}

// Each key does what its toolbar button does, the move buttons following.
void TstOrtEingabe::zeilenTasten()
{
    QFETCH(int, zeile);
    QFETCH(QKeySequence, taste);
    QFETCH(QStringList, namen);
    QFETCH(int, danach);
    OrtTabelle orte;
    Tdlg_ort d(orte);
    d.Tabelle().SetzeOrte(kAbc);
    zeige(d, zeile);

    QTest::keySequence(tabelle(d), taste);
    QCOMPARE(d.Tabelle().Namen(), namen);
    QCOMPARE(aktuell(d).row(), danach);
    QCOMPARE(teile(d).btn_oben->isEnabled(), danach > 0);
    QCOMPARE(teile(d).btn_unten->isEnabled(), danach < d.Tabelle().rowCount() - 1);
    // A moved row takes all its cells along.
    for (int r = 0; r < namen.size(); ++r)
        for (const Standort& o : kAbc)
            if (o.name == namen[r]) QCOMPARE(d.Tabelle().Ort(r), o);
}

// Delete on the table empties the chosen cells and nothing else; the row stays.
void TstOrtEingabe::entfLeertZellen()
{
    OrtTabelle orte;
    Tdlg_ort d(orte);
    d.Tabelle().SetzeOrte(kAbc);
    zeige(d, 1);
    tabelle(d)->setCurrentIndex(d.Tabelle().index(1, 1));
    QTest::keyClick(tabelle(d), Qt::Key_Right, Qt::ShiftModifier);  // Nord and Ost of B
    QTest::keyClick(tabelle(d), Qt::Key_Delete);

    QCOMPARE(d.Tabelle().rowCount(), 3);
    QCOMPARE(d.Tabelle().Ort(1), (Standort{"B", "", "", "2"}));
    QCOMPARE(d.Tabelle().Ort(0), kAbc[0]);
    QCOMPARE(d.Tabelle().Ort(2), kAbc[2]);
}

// In a cell being edited, Delete and Ctrl+Delete delete characters; the row
// keys close the cell with what was typed, then act.
void TstOrtEingabe::tastenBeimBearbeiten()
{
    OrtTabelle orte;
    Tdlg_ort d(orte);
    d.Tabelle().SetzeOrte(kAbc);
    zeige(d, 0);
    tabelle(d)->edit(aktuell(d));
    QLineEdit* editor = offeneZelle(d);
    QVERIFY(editor);
    editor->setText(QStringLiteral("Aarau Bern"));
    editor->setCursorPosition(0);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(d.Tabelle().rowCount(), 3);
    const QString getippt = editor->text();
    QVERIFY2(getippt.size() < QStringLiteral("arau Bern").size() && getippt.endsWith(QStringLiteral("Bern")),
             qPrintable(getippt));

    QTest::keyClick(editor, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(d.Tabelle().Namen(), (QStringList{"B", getippt, "C"}));
    QCOMPARE(aktuell(d).row(), 1);
    QVERIFY(!offeneZelle(d));
}

// "+" and Ins append a row that is shown, current and open for its name,
// also below the visible part of a long list; what is typed goes into it.
void TstOrtEingabe::neueZeileBereitZumTippen()
{
    QList<Standort> viele;
    for (int i = 0; i < 200; ++i) viele << Standort{QStringLiteral("Ort %1").arg(i), "1", "2", "1"};
    OrtTabelle orte;
    Tdlg_ort d(orte);
    d.Tabelle().SetzeOrte(viele);
    zeige(d, 0);

    for (const bool perTaste : {false, true}) {
        const int neu = d.Tabelle().rowCount();
        if (perTaste)
            QTest::keyClick(tabelle(d), Qt::Key_Insert);
        else
            teile(d).btn_plus->click();
        QCOMPARE(d.Tabelle().rowCount(), neu + 1);
        QCOMPARE(aktuell(d), d.Tabelle().index(neu, OrtTabelle::SpalteName));
        QVERIFY(tabelle(d)->selectionModel()->isSelected(aktuell(d)));
        const QRect zelle = tabelle(d)->visualRect(aktuell(d));
        QVERIFY2(tabelle(d)->viewport()->rect().contains(zelle), "die neue Zeile ist nicht zu sehen");
        QVERIFY(offeneZelle(d));
        QCOMPARE(QApplication::focusWidget(), offeneZelle(d));
        tippe(d, QStringLiteral("Neu %1").arg(neu), Qt::Key_Return);
        // The view takes the text over once the key is handled.
        QTRY_COMPARE(d.Tabelle().Zelle(OrtTabelle::SpalteName, neu), QStringLiteral("Neu %1").arg(neu));
    }
}

void TstOrtEingabe::tastenImTooltip()
{
    OrtTabelle orte;
    Tdlg_ort d(orte);
    const struct {
        QToolButton* knopf;
        QString kurz;
        QKeySequence taste;
    } knoepfe[] = {
        {teile(d).btn_plus, "Ort plus", QKeySequence(Qt::Key_Insert)},
        {teile(d).btn_minus, "Ort minus", QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {teile(d).btn_unten, "nach unten", QKeySequence(Qt::CTRL | Qt::Key_Down)},
        {teile(d).btn_oben, "nach oben", QKeySequence(Qt::CTRL | Qt::Key_Up)},
    };
    for (const auto& k : knoepfe) {
        QCOMPARE(k.knopf->toolTip(), k.kurz + " (" + k.taste.toString(QKeySequence::NativeText) + ")");
        // The status bar's long hint stays as it was.
        QVERIFY(!k.knopf->statusTip().contains(QLatin1Char('(')));
    }
}

void TstOrtEingabe::zoneGegenRegion_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("frage");
    QTest::addColumn<bool>("antwort");  // "Speichern" in the question

    QTest::newRow("New York in Berlins Region, zurück") << "-5" << "Europe/Berlin" << true << false;
    QTest::newRow("New York in Berlins Region, gespeichert") << "-5" << "Europe/Berlin" << true << true;
    QTest::newRow("New York") << "-5" << "America/New_York" << false << false;
    QTest::newRow("New York im Sommer") << "-4" << "America/New_York" << false << false;
    QTest::newRow("ohne Region") << "-5" << "" << false << false;
}

// A new place typed from the keyboard whose zone is far from its region's
// clock is questioned on OK; "Zurück" keeps the dialog open on that zone and
// saves nothing.
void TstOrtEingabe::zoneGegenRegion()
{
    QFETCH(QString, zone);
    QFETCH(QString, region);
    QFETCH(bool, frage);
    QFETCH(bool, antwort);
    Meldungen::Recorder boxen;
    boxen.antwort = antwort;
    QTemporaryDir daten;
    const QString pfad = OrtDateiPfad(daten.path());
    SchreibeOrtDatei(pfad, kAbc);
    OrtTabelle orte;
    Tdlg_ort d(orte);
    d.Tabelle().SetzeOrte(kAbc);

    const bool gespeichert = imEditor(d, daten.path(), [&] {
        tabelle(d)->setFocus();
        QTest::keyClick(tabelle(d), Qt::Key_Insert);
        tippe(d, QStringLiteral("New York"), Qt::Key_Tab);
        tippe(d, QStringLiteral("40,71"), Qt::Key_Tab);
        tippe(d, QStringLiteral("-74,01"), Qt::Key_Tab);
        tippe(d, zone, Qt::Key_Tab);
        tippe(d, region, Qt::Key_Return);
        QTest::mouseClick(teile(d).btn_ok, Qt::LeftButton);
        if (frage && !antwort) {
            QVERIFY(d.isVisible());
            QCOMPARE(aktuell(d), d.Tabelle().index(3, OrtTabelle::SpalteZone));
            QCOMPARE(LeseOrtDatei(pfad), kAbc);
        }
    });

    QCOMPARE(boxen.fragen.size(), frage ? 1 : 0);
    if (frage)
        QVERIFY2(boxen.fragen[0].contains(QStringLiteral("„New York“")) && boxen.fragen[0].contains(region) &&
                     boxen.fragen[0].contains(QStringLiteral("Zone ") + zone),
                 qPrintable(boxen.fragen[0]));
    QCOMPARE(gespeichert, !frage || antwort);
    const Standort neu{"New York", "40,71", "-74,01", zone, region};
    QCOMPARE(LeseOrtDatei(pfad), gespeichert ? kAbc + QList<Standort>{neu} : kAbc);
    QVERIFY(boxen.meldungen.isEmpty());
}

// A stored place that disagrees is questioned only once the user changes it.
void TstOrtEingabe::gespeicherterOrtOhneFrage()
{
    Meldungen::Recorder boxen;
    QTemporaryDir daten;
    QList<Standort> gespeichert = kAbc;
    gespeichert[0].region = QStringLiteral("Asia/Kolkata");  // A with zone 1
    OrtTabelle orte;
    Tdlg_ort d(orte);
    d.Tabelle().SetzeOrte(gespeichert);

    QVERIFY(imEditor(d, daten.path(), [&] { QTest::mouseClick(teile(d).btn_ok, Qt::LeftButton); }));
    QVERIFY(boxen.fragen.isEmpty());

    boxen.antwort = false;
    QVERIFY(!imEditor(d, daten.path(), [&] {
        d.Tabelle().SetzeZelle(OrtTabelle::SpalteZone, 0, QStringLiteral("2"));
        QTest::mouseClick(teile(d).btn_ok, Qt::LeftButton);
    }));
    QCOMPARE(boxen.fragen.size(), 1);
}

QTEST_MAIN(TstOrtEingabe)
#include "tst_ort_eingabe.moc"

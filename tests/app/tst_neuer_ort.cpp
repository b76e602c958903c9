// A new place far from the machine's own region, added as a user does it:
// New York with zone -5 on a machine whose clock runs in Europe/Berlin,
// through the places editor and through the converter, by keyboard. The place
// gets no region of the machine's, so its times are New York's.
#include "datum.h"
#include "hauptfenster.h"
#include "im_dialog.h"
#include "kennung.h"
#include "meldung.h"
#include "ort_datei.h"
#include "ort_dlg.h"
#include "ort_tabelle.h"
#include "position_dlg.h"
#include "rechne_tivar.h"
#include "tivar_main.h"

#include <QApplication>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

// Types the text into the widget that has the focus, then presses the key.
void tippe(const QString& text, Qt::Key taste = Qt::Key_Tab)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), taste);
}

}  // namespace

class TstNeuerOrt : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void newYork_data();
    void newYork();

private:
    QByteArray tz_;
};

void TstNeuerOrt::initTestCase()
{
    tz_ = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
}

void TstNeuerOrt::cleanupTestCase() { qputenv("TZ", tz_); }

void TstNeuerOrt::newYork_data()
{
    QTest::addColumn<QString>("weg");
    QTest::newRow("Standorte") << "dlg_ort";
    QTest::newRow("Position") << "dlg_position";
}

void TstNeuerOrt::newYork()
{
    QFETCH(QString, weg);
    Einstellungen().clear();
    Meldungen::Recorder rec;
    OrtTabelle orte;
    Tfrm_main_tivar w(orte);
    const QString ordner = w.DatenOrdner();
    QDir().mkpath(ordner);
    SchreibeOrtDatei(OrtDateiPfad(ordner), {{"Bern", "46.95", "7.45", "1", "Europe/Zurich"}});
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.SetzeDatum(QDate(2024, 6, 21));

    if (weg == "dlg_ort") {
        QVERIFY(ImModalenDialog<Tdlg_ort>(
            &w, [&] { QTest::keySequence(ui(&w).edt_nord, QKeySequence(QStringLiteral("Ctrl+O"))); },
            [&](Tdlg_ort* d) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
                tippe(QStringLiteral("New York"));
                tippe(QStringLiteral("40,71"));
                tippe(QStringLiteral("-74,01"));
                tippe(QStringLiteral("-5"));
                // The region cell the machine's region does not fill.
                QCOMPARE(d->Tabelle().Zelle(OrtTabelle::SpalteRegion, 1), QString());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // leaves the cell, not the dialog
                QTest::mouseClick(Element<QPushButton>(d, "btn_ok"), Qt::LeftButton);
            }));
    } else {
        QVERIFY(ImModalenDialog<Tdlg_position>(
            &w, [&] { QTest::keySequence(ui(&w).edt_nord, QKeySequence(QStringLiteral("Ctrl+P"))); },
            [&](Tdlg_position* d) {
                QCOMPARE(Element<QLineEdit>(d, "edt_region")->text(), QString());
                const struct {
                    const char* feld;
                    const char* text;
                } eingaben[] = {{"edt_name", "New York"}, {"edt_zone", "-5"}, {"edt_DezNord", "40,71"}, {"edt_DezOst", "-74,01"}};
                for (const auto& e : eingaben) {
                    Element<QLineEdit>(d, e.feld)->setFocus();
                    QTest::keyClicks(Element<QLineEdit>(d, e.feld), QString::fromUtf8(e.text));
                }
                QTest::mouseClick(Element<QPushButton>(d, "btn_uebernemen"), Qt::LeftButton);
                QVERIFY(d->PositionAufgenommen());
                QTest::keyClick(d, Qt::Key_Escape);
            }));
    }
    QVERIFY(rec.fragen.isEmpty());
    QCOMPARE(LeseOrtDatei(OrtDateiPfad(ordner)).last(), (Standort{"New York", "40,71", "-74,01", "-5"}));

    // Chosen in the place box as typed there, then F5.
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    ui(&w).cmb_ort->setFocus();
    ui(&w).cmb_ort->lineEdit()->selectAll();
    QTest::keyClicks(ui(&w).cmb_ort->lineEdit(), QStringLiteral("New York"));
    QTest::keyClick(ui(&w).cmb_ort, Qt::Key_F5);

    QCOMPARE(ui(&w).edt_zone->text(), QStringLiteral("-5"));
    TRechner r;
    r.SetBreite(40.71);
    r.SetLaenge(-74.01);
    r.Berechne(EncodeDate(2024, 6, 21), -5);
    QCOMPARE(ui(&w).edt_aufgang->text(), QString::fromStdString(r.GetAufgang()));
    QCOMPARE(ui(&w).edt_untergang->text(), QString::fromStdString(r.GetUntergang()));
    QVERIFY(rec.meldungen.size() <= 1);  // the converter's "Position eintragen"
}

QTEST_MAIN(TstNeuerOrt)
#include "tst_neuer_ort.moc"

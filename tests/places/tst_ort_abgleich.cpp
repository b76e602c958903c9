// The places file under two programs, as the user meets it: the question
// before the editor's OK writes over a file another program changed, and the
// place box that follows the file.
#include "meldung.h"
#include "ort_abgleich.h"
#include "ort_befehle.h"
#include "ort_datei.h"
#include "ort_dlg.h"
#include "ort_tabelle.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

const QList<Standort> kDrei{{"Bern", "46.95", "7.45", "1"}, {"Thun", "46.76", "7.63", "1"},
                            {"Sydney", "-33.87", "151.21", "10"}};
const Standort kOlten{"Olten", "47.35", "7.9", "1"};
const Standort kBasel{"Basel", "47.56", "7.59", "1"};

QStringList eintraege(const QComboBox& cmb)
{
    QStringList e;
    for (int i = 0; i < cmb.count(); ++i) e << cmb.itemText(i);
    return e;
}

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The main window's widgets that the editor command fills.
struct Hauptfenster {
    QComboBox cmb_ort;
    QLineEdit edt_nord;
    QLineEdit edt_ost;
    QSlider trb_zone;
};

}  // namespace

class TstOrtAbgleich : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void editorNimmtFremdeListeAuf();
    void editorAbgebrochenSchreibtNichts();
    void editorOhneFremdeAenderungFragtNicht();
    void uebernommenDannAbgebrochen();
    void ortswahlFolgtDerDatei();

private:
    // Shows the editor as the main window's command does; `schritte` runs
    // while it is open.
    bool editor(const std::function<void()>& schritte);
    // Adds Basel in a new row, as typed into the editor.
    void fuegeBaselHinzu();

    std::unique_ptr<QTemporaryDir> daten_;
    QString pfad_;
    OrtTabelle orte_;
    std::unique_ptr<Tdlg_ort> dlg_;
    std::unique_ptr<Hauptfenster> fenster_;
};

void TstOrtAbgleich::initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

void TstOrtAbgleich::init()
{
    daten_ = std::make_unique<QTemporaryDir>();
    pfad_ = OrtDateiPfad(daten_->path());
    SchreibeOrtDatei(pfad_, kDrei);
    dlg_ = std::make_unique<Tdlg_ort>(orte_);
    fenster_ = std::make_unique<Hauptfenster>();
    QVERIFY(LadeOrte(dlg_->Tabelle(), daten_->path(), &fenster_->cmb_ort));
}

bool TstOrtAbgleich::editor(const std::function<void()>& schritte)
{
    QTimer::singleShot(0, dlg_.get(), [this, schritte] {
        schritte();
        if (dlg_->isVisible()) dlg_->reject();  // a failed check must not leave the dialog open
    });
    Hauptfenster& f = *fenster_;
    return ZeigeOrtEditor(*dlg_, daten_->path(), &f.cmb_ort, &f.edt_nord, &f.edt_ost, &f.trb_zone);
}

void TstOrtAbgleich::fuegeBaselHinzu()
{
    OrtTabelle& t = dlg_->Tabelle();
    dlg_->btn_plusClick();
    for (int spalte = 0; spalte < Standort::kFelder; ++spalte)
        t.SetzeZelle(spalte, t.rowCount() - 1, kBasel.Text(spalte));
}

// Window B adds Basel while window A has saved Olten: B's OK asks, takes
// the file's list in with Basel kept, and the next OK saves both.
void TstOrtAbgleich::editorNimmtFremdeListeAuf()
{
    SchreibeOrtDatei(pfad_, kDrei + QList<Standort>{kOlten});  // the other window's save
    Meldungen::Recorder boxen;
    OrtFrage::Recorder fragen(true);
    const bool gespeichert = editor([&] {
        fuegeBaselHinzu();
        QTest::mouseClick(dlg_->btn_ok, Qt::LeftButton);
        QCOMPARE(fragen.fragen.size(), 1);
        QVERIFY2(fragen.fragen[0].contains(pfad_), qPrintable(fragen.fragen[0]));
        QVERIFY(dlg_->isVisible());
        QCOMPARE(dlg_->Tabelle().Orte(), kDrei + QList<Standort>({kOlten, kBasel}));
        QCOMPARE(LeseOrtDatei(pfad_), kDrei + QList<Standort>{kOlten});

        QTest::mouseClick(dlg_->btn_ok, Qt::LeftButton);
        QVERIFY(!dlg_->isVisible());
    });
    QVERIFY(gespeichert);
    QCOMPARE(fragen.fragen.size(), 1);
    QCOMPARE(LeseOrtDatei(pfad_), kDrei + QList<Standort>({kOlten, kBasel}));
    QCOMPARE(eintraege(fenster_->cmb_ort), QStringList({"Bern", "Thun", "Sydney", "Olten", "Basel"}));
    QVERIFY(boxen.meldungen.isEmpty());
}

// "Abbrechen" in the question: the editor stays open with this window's
// edits; cancelling the editor then writes nothing.
void TstOrtAbgleich::editorAbgebrochenSchreibtNichts()
{
    const QList<Standort> fremd = kDrei + QList<Standort>{kOlten};
    SchreibeOrtDatei(pfad_, fremd);
    const QByteArray vorher = inhalt(pfad_);
    OrtFrage::Recorder fragen(false);
    const bool gespeichert = editor([&] {
        fuegeBaselHinzu();
        QTest::mouseClick(dlg_->btn_ok, Qt::LeftButton);
        QVERIFY(dlg_->isVisible());
        QCOMPARE(dlg_->Tabelle().Orte(), kDrei + QList<Standort>{kBasel});
        QTest::mouseClick(dlg_->btn_cancel, Qt::LeftButton);
    });
    QVERIFY(!gespeichert);
    QCOMPARE(fragen.fragen.size(), 1);
    QCOMPARE(inhalt(pfad_), vorher);
    QVERIFY(!QFile::exists(pfad_ + QStringLiteral(".bak")));
}

void TstOrtAbgleich::editorOhneFremdeAenderungFragtNicht()
{
    OrtFrage::Recorder fragen(false);
    QVERIFY(editor([&] {
        fuegeBaselHinzu();
        QTest::mouseClick(dlg_->btn_ok, Qt::LeftButton);
    }));
    QVERIFY(fragen.fragen.isEmpty());
    QCOMPARE(LeseOrtDatei(pfad_), kDrei + QList<Standort>{kBasel});
    // The program's own save is no change from elsewhere.
    QVERIFY(editor([&] { QTest::mouseClick(dlg_->btn_ok, Qt::LeftButton); }));
    QVERIFY(fragen.fragen.isEmpty());
}

// The file's list was taken into the editor, then the editor cancelled: the
// editor puts back the list it opened with, and the place box then follows
// the file, which is newer.
void TstOrtAbgleich::uebernommenDannAbgebrochen()
{
    QComboBox& cmb = fenster_->cmb_ort;
    cmb.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cmb));
    new OrtNachfuehrung(dlg_->Tabelle(), &cmb, daten_->path());
    OrtFrage::Recorder fragen(true);
    const QList<Standort> fremd = kDrei + QList<Standort>{kOlten};
    const bool gespeichert = editor([&] {
        SchreibeOrtDatei(pfad_, fremd);
        QTest::qWait(300);  // seen while the editor is open: not followed yet
        QCOMPARE(dlg_->Tabelle().Orte(), kDrei);
        fuegeBaselHinzu();
        QTest::mouseClick(dlg_->btn_ok, Qt::LeftButton);
        QCOMPARE(dlg_->Tabelle().Orte(), fremd + QList<Standort>{kBasel});
        QTest::mouseClick(dlg_->btn_cancel, Qt::LeftButton);
    });
    QVERIFY(!gespeichert);
    QCOMPARE(fragen.fragen.size(), 1);
    QTRY_COMPARE(dlg_->Tabelle().Orte(), fremd);
    QCOMPARE(eintraege(cmb), QStringList({"Bern", "Thun", "Sydney", "Olten"}));
    QCOMPARE(LeseOrtDatei(pfad_), fremd);
}

// Another program changes the file: the list and the place box follow,
// the chosen place stays chosen, but not while a dialog is open.
void TstOrtAbgleich::ortswahlFolgtDerDatei()
{
    Meldungen::Recorder boxen;
    QComboBox& cmb = fenster_->cmb_ort;
    OrtTabelle& t = dlg_->Tabelle();
    cmb.setCurrentIndex(1);
    auto* folge = new OrtNachfuehrung(t, &cmb, daten_->path());
    QCOMPARE(folge->parent(), &cmb);

    QList<Standort> zweite = kDrei;
    zweite[0].name = QStringLiteral("Biel");
    zweite.append(kOlten);
    SchreibeOrtDatei(pfad_, zweite);
    QTRY_COMPARE(t.Orte(), zweite);
    QCOMPARE(eintraege(cmb), QStringList({"Biel", "Thun", "Sydney", "Olten"}));
    QCOMPARE(cmb.currentText(), QStringLiteral("Thun"));

    QDialog offen(&cmb);
    offen.setModal(true);
    offen.show();
    QTRY_VERIFY(QApplication::activeModalWidget() == &offen);
    SchreibeOrtDatei(pfad_, kDrei);
    QTest::qWait(400);
    QCOMPARE(t.Orte(), zweite);
    offen.hide();
    QTRY_COMPARE(t.Orte(), kDrei);
    QCOMPARE(eintraege(cmb), QStringList({"Bern", "Thun", "Sydney"}));

    // A file that cannot be read is told once; the list stays as it was.
    QFile kaputt(pfad_);
    QVERIFY(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("<Orte><ort name=\"Bern\">");
    kaputt.close();
    QTRY_COMPARE(boxen.meldungen.size(), 1);
    QVERIFY(boxen.meldungen[0].text.endsWith(QStringLiteral(". Daten konnten nicht gelesen werden.")));
    QVERIFY(boxen.meldungen[0].text.contains(QStringLiteral(".defekt")));
    QCOMPARE(t.Orte(), kDrei);
    QVERIFY(!folge->Nachfuehren());
    QTest::qWait(300);
    QCOMPARE(boxen.meldungen.size(), 1);
}

QTEST_MAIN(TstOrtAbgleich)
#include "tst_ort_abgleich.moc"

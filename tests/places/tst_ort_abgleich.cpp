// The places file under two programs, as the user meets it: the question
// before the editor's OK writes over a file another program changed, and the
// place box that follows the file.
#include "meldung.h"
#include "ort_abgleich.h"
#include "ort_befehle.h"
#include "ort_datei.h"
#include "ort_dlg.h"
#include "ort_editor.h"
#include "ort_tabelle.h"

#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

const QList<Standort> kDrei{{"Bern", "46.95", "7.45", "1"}, {"Thun", "46.76", "7.63", "1"},
                            {"Sydney", "-33.87", "151.21", "10"}};
const Standort kOlten{"Olten", "47.35", "7.9", "1"};
const Standort kBasel{"Basel", "47.56", "7.59", "1"};

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The main window as far as these steps reach it: it shows the places
// list anew after a load, a written editor list and a list that followed the
// file (Nachgefuehrt); `eintraege` is what its place box then holds.
struct Hauptfenster : QWidget {
    QStringList eintraege;
    int angezeigt = 0;  // how often the list was shown anew
    void ZeigeListe(const OrtTabelle& t)
    {
        eintraege = t.Namen();
        ++angezeigt;
    }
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
    void nachfuehrungWartetAufRuhe();
    void nichtGelesenFragt_data();
    void nichtGelesenFragt();
    void nieGelesenWirdGelesen_data();
    void nieGelesenWirdGelesen();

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
    QVERIFY(LadeOrte(dlg_->Tabelle(), daten_->path()));
    fenster_->ZeigeListe(dlg_->Tabelle());
}

bool TstOrtAbgleich::editor(const std::function<void()>& schritte)
{
    QTimer::singleShot(0, dlg_.get(), [this, schritte] {
        schritte();
        if (dlg_->isVisible()) dlg_->reject();  // a failed check must not leave the dialog open
    });
    if (!ZeigeOrtEditor(*dlg_, daten_->path())) return false;
    fenster_->ZeigeListe(dlg_->Tabelle());
    return true;
}

void TstOrtAbgleich::fuegeBaselHinzu()
{
    OrtTabelle& t = dlg_->Tabelle();
    teile(*dlg_).btn_plus->click();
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
        QTest::mouseClick(teile(*dlg_).btn_ok, Qt::LeftButton);
        QCOMPARE(fragen.fragen.size(), 1);
        QVERIFY2(fragen.fragen[0].contains(pfad_), qPrintable(fragen.fragen[0]));
        QVERIFY(dlg_->isVisible());
        QCOMPARE(dlg_->Tabelle().Orte(), kDrei + QList<Standort>({kOlten, kBasel}));
        QCOMPARE(LeseOrtDatei(pfad_), kDrei + QList<Standort>{kOlten});

        QTest::mouseClick(teile(*dlg_).btn_ok, Qt::LeftButton);
        QVERIFY(!dlg_->isVisible());
    });
    QVERIFY(gespeichert);
    QCOMPARE(fragen.fragen.size(), 1);
    QCOMPARE(LeseOrtDatei(pfad_), kDrei + QList<Standort>({kOlten, kBasel}));
    QCOMPARE(fenster_->eintraege, QStringList({"Bern", "Thun", "Sydney", "Olten", "Basel"}));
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
        QTest::mouseClick(teile(*dlg_).btn_ok, Qt::LeftButton);
        QVERIFY(dlg_->isVisible());
        QCOMPARE(dlg_->Tabelle().Orte(), kDrei + QList<Standort>{kBasel});
        QTest::mouseClick(teile(*dlg_).btn_cancel, Qt::LeftButton);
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
        QTest::mouseClick(teile(*dlg_).btn_ok, Qt::LeftButton);
    }));
    QVERIFY(fragen.fragen.isEmpty());
    QCOMPARE(LeseOrtDatei(pfad_), kDrei + QList<Standort>{kBasel});
    // The program's own save is no change from elsewhere.
    QVERIFY(editor([&] { QTest::mouseClick(teile(*dlg_).btn_ok, Qt::LeftButton); }));
    QVERIFY(fragen.fragen.isEmpty());
}

// The file's list was taken into the editor, then the editor cancelled: the
// editor puts back the list it opened with, and the place box then follows
// the file, which is newer.
void TstOrtAbgleich::uebernommenDannAbgebrochen()
{
    Hauptfenster& f = *fenster_;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    auto* folge = new OrtNachfuehrung(dlg_->Tabelle(), &f, daten_->path());
    connect(folge, &OrtNachfuehrung::Nachgefuehrt, &f, [&] { f.ZeigeListe(dlg_->Tabelle()); });
    OrtFrage::Recorder fragen(true);
    const QList<Standort> fremd = kDrei + QList<Standort>{kOlten};
    const bool gespeichert = editor([&] {
        SchreibeOrtDatei(pfad_, fremd);
        QTest::qWait(300);  // seen while the editor is open: not followed yet
        QCOMPARE(dlg_->Tabelle().Orte(), kDrei);
        fuegeBaselHinzu();
        QTest::mouseClick(teile(*dlg_).btn_ok, Qt::LeftButton);
        QCOMPARE(dlg_->Tabelle().Orte(), fremd + QList<Standort>{kBasel});
        QTest::mouseClick(teile(*dlg_).btn_cancel, Qt::LeftButton);
    });
    QVERIFY(!gespeichert);
    QCOMPARE(fragen.fragen.size(), 1);
    QTRY_COMPARE(dlg_->Tabelle().Orte(), fremd);
    QTRY_COMPARE(f.eintraege, QStringList({"Bern", "Thun", "Sydney", "Olten"}));
    QCOMPARE(LeseOrtDatei(pfad_), fremd);
}

// Another program changes the file: the list and the place box follow,
// the chosen place stays chosen, but not while a dialog is open.
void TstOrtAbgleich::ortswahlFolgtDerDatei()
{
    Meldungen::Recorder boxen;
    Hauptfenster& f = *fenster_;
    OrtTabelle& t = dlg_->Tabelle();
    auto* folge = new OrtNachfuehrung(t, &f, daten_->path());
    connect(folge, &OrtNachfuehrung::Nachgefuehrt, &f, [&] { f.ZeigeListe(t); });
    QCOMPARE(folge->parent(), &f);
    const int vorher = f.angezeigt;

    QList<Standort> zweite = kDrei;
    zweite[0].name = QStringLiteral("Biel");
    zweite.append(kOlten);
    SchreibeOrtDatei(pfad_, zweite);
    QTRY_COMPARE(t.Orte(), zweite);
    QCOMPARE(f.eintraege, QStringList({"Biel", "Thun", "Sydney", "Olten"}));
    // Told once, after the list was read: the window keeps its place then
    // (row 1 is still Thun).
    QCOMPARE(f.angezeigt, vorher + 1);
    QCOMPARE(t.Namen().at(1), QStringLiteral("Thun"));

    QDialog offen(&f);
    offen.setModal(true);
    offen.show();
    QTRY_VERIFY(QApplication::activeModalWidget() == &offen);
    SchreibeOrtDatei(pfad_, kDrei);
    QTest::qWait(400);
    QCOMPARE(t.Orte(), zweite);
    offen.hide();
    QTRY_COMPARE(t.Orte(), kDrei);
    QCOMPARE(f.eintraege, QStringList({"Bern", "Thun", "Sydney"}));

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

// A text editor writes the file in place, in steps: the list follows once
// the file has stayed unchanged for a moment, so that the half-written file
// is never read and told as broken; a file that stays broken is told once.
// The clock is the test's own.
void TstOrtAbgleich::nachfuehrungWartetAufRuhe()
{
    Meldungen::Recorder boxen;
    OrtTabelle& t = dlg_->Tabelle();
    qint64 jetzt = 0;
    OrtNachfuehrung folge(t, fenster_.get(), daten_->path(), OrtDateiStand::Programm(), [&] { return jetzt; });
    const auto schreibeInPlace = [&](const QByteArray& text) {
        QFile f(pfad_);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(text), text.size());
    };
    const QList<Standort> neu = kDrei + QList<Standort>{kOlten};
    const QByteArray ganz = SchreibeOrtXml(neu);

    schreibeInPlace(ganz.left(ganz.size() / 2));
    folge.Gemeldet();
    jetzt += 200;
    QVERIFY(!folge.Pruefe());
    schreibeInPlace(ganz);  // the rest, a moment later
    jetzt += 200;
    QVERIFY(!folge.Pruefe());
    jetzt += OrtNachfuehrung::kRuheMs - 100;
    QVERIFY(!folge.Pruefe());
    QCOMPARE(t.Orte(), kDrei);
    jetzt += 100;
    QVERIFY(folge.Pruefe());
    QCOMPARE(t.Orte(), neu);
    QVERIFY(boxen.meldungen.isEmpty());

    // Broken for good: one message, however often the folder reports.
    schreibeInPlace("<Orte><ort name=\"Bern\">");
    for (int i = 0; i < 3; ++i) {
        folge.Gemeldet();
        jetzt += OrtNachfuehrung::kRuheMs;
        folge.Pruefe();
    }
    QCOMPARE(boxen.meldungen.size(), 1);
    QVERIFY(boxen.meldungen[0].text.endsWith(QStringLiteral(". Daten konnten nicht gelesen werden.")));
}

// A file that was not read as places stays as it is: the editor's OK asks
// first, with "Abbrechen" as the default, and only a yes replaces it, kept
// as .defekt; a link to another file is replaced itself, never followed.
void TstOrtAbgleich::nichtGelesenFragt_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("verweis");  // standort.xml is a link to the file holding the text
    QTest::newRow("kein XML") << QByteArray("Bern;46.95;7.45;1\n") << false;
    QTest::newRow("nur zum Teil gelesen")
        << QByteArray("<Orte><ort name=\"Bern\"><Nord>1</Nord><ost>2</ost><zone>3</zone></ort><ort/></Orte>") << false;
    QTest::newRow("Verweis auf eine andere Datei") << QByteArray("Einkaufsliste: Brot, Milch\n") << true;
}

void TstOrtAbgleich::nichtGelesenFragt()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, verweis);
    const QString ziel = verweis ? daten_->filePath(QStringLiteral("notizen.txt")) : pfad_;
    QFile::remove(pfad_);
    {
        QFile f(ziel);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
#ifdef Q_OS_UNIX
    if (verweis) QVERIFY(QFile::link(QStringLiteral("notizen.txt"), pfad_));
#else
    if (verweis) QSKIP("symbolic links only on Unix");
#endif
    Meldungen::Recorder boxen;
    QVERIFY(!LadeOrte(dlg_->Tabelle(), daten_->path()));
    QVERIFY(boxen.meldungen[0].text.contains(QStringLiteral("die Datei bleibt, wie sie ist")));
    OrtFrage::Recorder fragen(false);
    const bool gespeichert = editor([&] {
        fuegeBaselHinzu();
        QTest::mouseClick(teile(*dlg_).btn_ok, Qt::LeftButton);
        QCOMPARE(fragen.fragen.size(), 1);
        QCOMPARE(fragen.jaVorgaben, QList<bool>{false});
        QVERIFY2(fragen.fragen[0].contains(pfad_ + QStringLiteral(".defekt")), qPrintable(fragen.fragen[0]));
        QVERIFY(dlg_->isVisible());
        QCOMPARE(inhalt(ziel), text);
        QCOMPARE(QFileInfo(pfad_).isSymLink(), verweis);

        fragen.antwort = true;
        QTest::mouseClick(teile(*dlg_).btn_ok, Qt::LeftButton);
    });
    QVERIFY(gespeichert);
    QCOMPARE(fragen.fragen.size(), 2);
    QCOMPARE(inhalt(pfad_ + QStringLiteral(".defekt")), text);
    QCOMPARE(inhalt(ziel), verweis ? text : inhalt(pfad_));
    QVERIFY(!QFileInfo(pfad_).isSymLink());
    QCOMPARE(LeseOrtDatei(pfad_).last(), kBasel);
}

QTEST_MAIN(TstOrtAbgleich)
#include "tst_ort_abgleich.moc"

// A file the start could not read at all (a link whose target was not yet
// there, a file without read rights) and that can be read later: the
// editor's OK reads it first and takes its places in, as from another
// program, instead of writing its own single row over it; without a dialog
// the places list follows it.
void TstOrtAbgleich::nieGelesenWirdGelesen_data()
{
    QTest::addColumn<bool>("verweis");  // else a file without read rights
    QTest::addColumn<bool>("imEditor");  // else the list follows the file
    QTest::newRow("Verweis ins Leere, Editor") << true << true;
    QTest::newRow("Verweis ins Leere, Nachführung") << true << false;
    QTest::newRow("unlesbar, Editor") << false << true;
    QTest::newRow("unlesbar, Nachführung") << false << false;
}

void TstOrtAbgleich::nieGelesenWirdGelesen()
{
#ifndef Q_OS_UNIX
    QSKIP("symbolic links and read rights only on Unix");
#else
    QFETCH(bool, verweis);
    QFETCH(bool, imEditor);
    if (!verweis && ::geteuid() == 0)
        QSKIP("root reads a file without read rights; the link rows show the same as root");
    const QString ziel = daten_->filePath(QStringLiteral("sync/standort.xml"));
    QVERIFY(QFile::remove(pfad_));
    if (verweis)
        QVERIFY(QFile::link(QStringLiteral("sync/standort.xml"), pfad_));
    else {
        SchreibeOrtDatei(pfad_, kDrei);
        QVERIFY(QFile::setPermissions(pfad_, QFileDevice::WriteOwner));
    }
    // A fresh start: one empty row, and the file cannot be read.
    OrtTabelle& t = dlg_->Tabelle();
    t.SetzeOrte({});
    {
        Meldungen::Recorder boxen;
        QVERIFY(!LadeOrte(t, daten_->path()));
        QCOMPARE(boxen.meldungen.size(), 1);
    }
    QCOMPARE(t.rowCount(), 1);

    // The sync folder arrives; the rights are mended.
    if (verweis)
        SchreibeOrtDatei(ziel, kDrei);
    else
        QVERIFY(QFile::setPermissions(pfad_, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    if (!imEditor) {
        OrtNachfuehrung folge(t, fenster_.get(), daten_->path());
        QVERIFY(folge.Nachfuehren());
        QCOMPARE(t.Orte(), kDrei);
        return;
    }
    Meldungen::Recorder boxen;
    OrtFrage::Recorder fragen(true);
    const bool gespeichert = editor([&] {
        fuegeBaselHinzu();
        QTest::mouseClick(teile(*dlg_).btn_ok, Qt::LeftButton);
        QCOMPARE(fragen.fragen.size(), 1);
        QVERIFY2(fragen.fragen[0].startsWith(
                     QStringLiteral("Die Ortsliste '%1' konnte beim Laden nicht gelesen werden").arg(pfad_)),
                 qPrintable(fragen.fragen[0]));
        QVERIFY(dlg_->isVisible());
        QCOMPARE(LeseOrtDatei(pfad_), kDrei);
        QTest::mouseClick(teile(*dlg_).btn_ok, Qt::LeftButton);
    });
    QVERIFY(gespeichert);
    QCOMPARE(boxen.meldungen.size(), 0);
    const QList<Standort> gespeichertListe = LeseOrtDatei(pfad_);
    for (const Standort& o : kDrei + QList<Standort>{kBasel}) QVERIFY(gespeichertListe.contains(o));
    QCOMPARE(QFileInfo(pfad_).isSymLink(), verweis);
    if (verweis) QCOMPARE(LeseOrtDatei(ziel), gespeichertListe);
#endif
}

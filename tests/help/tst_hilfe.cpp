/*
 * Tests how F1, a help button and direct requests become help topic numbers, and how those numbers
 * start and end the help viewer. Before each test, init installs a handler that only records
 * requested numbers in the shared list anfragen, and it installs the F1 key; cleanup removes the
 * handler again. Fenster builds a main window and two dialogs with numbers on some widgets, and
 * the first tests press keys or click there and compare the recorded numbers. The later tests use
 * ZeigeHilfeThema as handler or call it directly, read starts and closings through HilfeRecorder,
 * and one test starts the real viewer process.
 */
#include "hilfe.h"

#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/types.h>
#endif

// A main window with a number of its own, and a dialog like the places
// editor: number 3 on the dialog, 104 on its table and its help button.
struct Fenster {
    // Declared first because the dialog initialisers below take its address as parent, and members
    // are built in declaration order.
    QMainWindow haupt;
    // Created without a parent; the constructor moves it into the main window's central widget.
    QLineEdit* nord = new QLineEdit;
    QDialog* editor = new QDialog(&haupt);
    QTableView* tabelle = new QTableView(editor);
    QPushButton* ok = new QPushButton(QStringLiteral("&OK"), editor);
    QPushButton* hilfe = new QPushButton(QStringLiteral("&Hilfe"), editor);
    QDialog* ohne = new QDialog(&haupt);  // a dialog that carries no number
    QLineEdit* ohneFeld = new QLineEdit(ohne);

    Fenster()
    {
        auto* mitte = new QWidget;
        auto* l = new QVBoxLayout(mitte);
        l->addWidget(nord);
        haupt.setCentralWidget(mitte);
        auto* e = new QVBoxLayout(editor);
        e->addWidget(tabelle);
        e->addWidget(ok);
        e->addWidget(hilfe);
        // nord and ok carry no number, so F1 there must find the number of their window: 100 for
        // nord, 3 for ok.
        SetzeHilfeKontext(&haupt, 100);
        SetzeHilfeKontext(editor, 3);
        SetzeHilfeKontext(tabelle, 104);
        SetzeHilfeKontext(hilfe, 104);
        // A click on this button is expected to request its own number, 104, as hilfeKnopf checks.
        VerbindeHilfeKnopf(hilfe);
    }
};

class TstHilfe : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void f1FindetNummer_data();
    void f1FindetNummer();
    void hilfeKnopf();
    void ohneHandlerNichts();
    void startProgrammUndParameter();
    void neueAnfrageSchliesstAlten();
    void echterBetrachter();
};

// Shared by every test through the handler set in init; init empties it, so each test sees only
// its own requests.
static QList<int> anfragen;

void TstHilfe::init()
{
    anfragen.clear();
    SetzeHilfeHandler([](int k) { anfragen << k; });
    InstalliereHilfeTaste();
}

// An empty handler, so that no recording lambda stays installed after the test.
void TstHilfe::cleanup() { SetzeHilfeHandler({}); }

void TstHilfe::f1FindetNummer_data()
{
    QTest::addColumn<QString>("wo");
    QTest::addColumn<QList<int>>("erwartet");
    QTest::newRow("Feld im Hauptfenster") << "nord" << QList<int>{100};
    QTest::newRow("Tabelle des Editors") << "tabelle" << QList<int>{104};
    QTest::newRow("Hilfeknopf des Editors") << "hilfe" << QList<int>{104};
    QTest::newRow("sonst im Editor") << "ok" << QList<int>{3};
    // The owner's number must not leak into a dialog without numbers.
    QTest::newRow("Dialog ohne Nummer") << "ohneFeld" << QList<int>{};
}

void TstHilfe::f1FindetNummer()
{
    QFETCH(QString, wo);
    QFETCH(QList<int>, erwartet);
    Fenster f;
    const QHash<QString, QWidget*> ziele{{"nord", f.nord}, {"tabelle", f.tabelle}, {"hilfe", f.hilfe},
                                         {"ok", f.ok}, {"ohneFeld", f.ohneFeld}};
    QWidget* ziel = ziele.value(wo);
    f.haupt.show();
    // The dialogs are windows of their own, so showing the main window does not show them.
    if (ziel->window() != &f.haupt) ziel->window()->show();
    ziel->setFocus();
    QTest::keyClick(ziel, Qt::Key_F1);
    QCOMPARE(anfragen, erwartet);
    // Other keys and F1 with a modifier ask for nothing.
    QTest::keyClick(ziel, Qt::Key_F2);
    QTest::keyClick(ziel, Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(anfragen, erwartet);
}

void TstHilfe::hilfeKnopf()
{
    Fenster f;
    QTest::mouseClick(f.hilfe, Qt::LeftButton);
    QCOMPARE(anfragen, QList<int>{104});
}

void TstHilfe::ohneHandlerNichts()
{
    // Undoes the recording handler that init installed.
    SetzeHilfeHandler({});
    HilfeRecorder rec;
    Fenster f;
    FordereHilfeAn(f.tabelle);
    QVERIFY(rec.starts.isEmpty());
}

void TstHilfe::startProgrammUndParameter()
{
    HilfeRecorder rec;
    SetzeHilfeHandler(ZeigeHilfeThema);
    for (int k : {100, 104, 3, 105}) FordereHilfeAn(k);
    // Topic 0 asks for nothing: five requests give four starts, one each for 100, 104, 3 and 105.
    FordereHilfeAn(0);
    QCOMPARE(rec.starts.size(), 4);
    const QString ordner = QCoreApplication::applicationDirPath();
    const QString datei = QDir(ordner).filePath("tivar_hilfe.html");
    // Each start gets "-mapid", the number as text, and the help file's path beside the program.
    QCOMPARE(rec.starts[0].argumente, (QStringList{"-mapid", "100", datei}));
    QCOMPARE(rec.starts[1].argumente, (QStringList{"-mapid", "104", datei}));
    QCOMPARE(rec.starts[2].argumente, (QStringList{"-mapid", "3", datei}));
    QCOMPARE(rec.starts[3].argumente, (QStringList{"-mapid", "105", datei}));
    // Both the viewer and the help file lie beside the program.
    QCOMPARE(QFileInfo(rec.starts[0].programm).absolutePath(), ordner);
    QCOMPARE(QFileInfo(rec.starts[0].programm).baseName(), QString("tivar-hilfe"));
    QVERIFY(QFileInfo::exists(rec.starts[0].programm));
    QVERIFY(QFileInfo::exists(datei));
}

// Each new request closes the running viewer before starting the next, and schliessungen counts
// the closings: 0, then 1, then 2 after SchliesseHilfe.
void TstHilfe::neueAnfrageSchliesstAlten()
{
    HilfeRecorder rec;
    ZeigeHilfeThema(100);
    QCOMPARE(rec.schliessungen, 0);
    QVERIFY(HilfeLaeuft());
    ZeigeHilfeThema(100);
    QCOMPARE(rec.schliessungen, 1);
    QVERIFY(!rec.starts[0].offen);
    QVERIFY(rec.starts[1].offen);
    SchliesseHilfe();
    QCOMPARE(rec.schliessungen, 2);
    QVERIFY(!HilfeLaeuft());
    SchliesseHilfe();  // nothing left to close
    QCOMPARE(rec.schliessungen, 2);
}

// The real viewer, started offscreen like this test: a second request ends
// the first viewer before the next one starts.
void TstHilfe::echterBetrachter()
{
#ifndef Q_OS_UNIX
    QSKIP("process check only on Unix");
#else
    ZeigeHilfeThema(100);
    QTRY_VERIFY(HilfeLaeuft());
    // The viewer is looked up as a QProcess child of the application object.
    auto* erster = qApp->findChild<QProcess*>();
    QVERIFY(erster);
    QVERIFY(erster->waitForStarted(5000));
    const qint64 pid1 = erster->processId();
    // The short wait shows that the viewer does not end on its own right after starting.
    QTest::qWait(300);
    QVERIFY(HilfeLaeuft());  // the viewer stays open

    ZeigeHilfeThema(105);
    QCOMPARE(::kill(static_cast<pid_t>(pid1), 0), -1);  // ended and reaped
    auto* zweiter = qApp->findChild<QProcess*>();
    QVERIFY(zweiter && zweiter->waitForStarted(5000));
    const qint64 pid2 = zweiter->processId();
    // A different pid shows that the second request started a new process instead of reusing the
    // first.
    QVERIFY(pid2 != pid1);
    QCOMPARE(zweiter->arguments().mid(0, 2), (QStringList{"-mapid", "105"}));

    SchliesseHilfe();
    QVERIFY(!HilfeLaeuft());
    QCOMPARE(::kill(static_cast<pid_t>(pid2), 0), -1);
#endif
}

QTEST_MAIN(TstHilfe)
#include "tst_hilfe.moc"

// Start of the program: order of splash, style and windows, and the reports
// of a failed start.
#include "anwendung.h"
#include "fehler.h"
#include "kennung.h"
#include "meldung.h"
#include "ort_tabelle.h"
#include "splash_frm.h"
#include "start.h"
#include "tivar_main.h"

#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <stdexcept>

using Wurf = std::function<void()>;
// Lets the callable be a QTest data column, so each row of fehlschlag_data can carry its own throw
// and QFETCH can hand it back.
Q_DECLARE_METATYPE(Wurf)

class TstStart : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fehlschlag_data();
    void fehlschlag();
    void normalerStart();

private:
    // A fresh recorder for each test function, made in init and dropped in cleanup, so each test
    // sees only the messages of its own start.
    std::unique_ptr<Meldungen::Recorder> rec;
};

void TstStart::init() { rec = std::make_unique<Meldungen::Recorder>(); }

void TstStart::cleanup() { rec.reset(); }

void TstStart::fehlschlag_data()
{
    QTest::addColumn<Wurf>("wurf");
    QTest::addColumn<QString>("text");

    // Errors of the program's own kinds keep their text, with the sentence that the program cannot
    // be started added.
    QTest::newRow("Fehler des Programms")
        << Wurf([] { throw EConvertError("'x' ist kein gültiger Integerwert"); })
        << "'x' ist kein gültiger Integerwert. Programm kann nicht gestartet werden.";
    QTest::newRow("Listenfehler") << Wurf([] { throw EListError(3); })
                                  << "Listenindex außerhalb des gültigen Bereichs (3). Programm kann nicht gestartet "
                                     "werden.";
    // Any other exception, and a throw of no error object at all, get the same general text.
    QTest::newRow("fremder Fehler")
        << Wurf([] { throw std::runtime_error("kaputt"); })
        << "Im Programm Tivar ist ein Fehler aufgetreten.. Es ist ein schwerer Ausnahmefehler aufgetreten. "
           "Programm wird beendet.";
    QTest::newRow("kein Fehlerobjekt")
        << Wurf([] { throw 42; })
        << "Im Programm Tivar ist ein Fehler aufgetreten.. Es ist ein schwerer Ausnahmefehler aufgetreten. "
           "Programm wird beendet.";
}

void TstStart::fehlschlag()
{
    QFETCH(Wurf, wurf);
    QFETCH(QString, text);

    // A QPointer becomes null when its widget is deleted, so erstes.isNull() below shows that the
    // failed start deleted the main window it was handed.
    QPointer<QWidget> erstes;
    bool splashDa = false;
    // The main window is placed in teile before the throw, so the start owns it when the error
    // comes; splashDa records that the splash was already up while the parts were being built.
    const int code = Start::Programm(*TAnwendung::Instanz(), [&](Start::Teile& teile) {
        splashDa = frm_splash && frm_splash->isVisible();
        teile.hauptfenster = std::make_unique<QWidget>();
        erstes = teile.hauptfenster.get();
        wurf();
    });

    // A failed start is expected to return -1 and to show exactly one error message titled
    // "Fehler".
    QCOMPARE(code, -1);
    QVERIFY(splashDa);
    QCOMPARE(rec->meldungen.size(), 1);
    QCOMPARE(rec->meldungen.first().art, Meldung::Art::Fehler);
    QCOMPARE(rec->meldungen.first().titel, QStringLiteral("Fehler"));
    QCOMPARE(rec->meldungen.first().text, text);
    // Nothing of the failed start is left behind.
    QVERIFY(!frm_splash);
    QVERIFY(erstes.isNull());
}

// The one test that waits for the splash: it is alone on the screen, then
// the main window appears once the splash is gone.
void TstStart::normalerStart()
{
    TAnwendung& app = *TAnwendung::Instanz();
    bool splashVorFenster = false;
    // Starts true and turns false only if the splash's destroyed signal arrives while the main
    // window is still hidden; if that signal never fires, the check below fails.
    bool fensterSchonSichtbar = true;
    bool splashWegBeimLauf = false;
    bool hauptfensterSichtbar = false;
    bool stilVorFenster = false;

    const int code = Start::Programm(app, [&](Start::Teile& teile) {
        splashVorFenster = frm_splash && frm_splash->isVisible();
        stilVorFenster = app.Stil().compare(QStringLiteral("Luna"), Qt::CaseInsensitive) == 0 &&
                         !app.styleSheet().isEmpty();
        teile.orte = std::make_unique<OrtTabelle>();
        auto* w = new Tfrm_main_tivar(*teile.orte);
        frm_main_tivar = w;
        teile.hauptfenster.reset(w);
        // The window is the context object, so the handler does not run once the window itself is
        // gone.
        connect(frm_splash, &QObject::destroyed, w,
                [&, w] { fensterSchonSichtbar = w->windowHandle() && w->windowHandle()->isVisible(); });
        // A zero timer runs only once the event loop inside Start::Programm is processing events.
        // It records whether the splash was gone and the window shown by then, then closes the
        // window so the start can return.
        QTimer::singleShot(0, w, [&, w] {
            splashWegBeimLauf = frm_splash == nullptr;
            hauptfensterSichtbar = w->isVisible();
            w->close();
        });
    });

    QCOMPARE(code, 0);
    QVERIFY(splashVorFenster);
    QVERIFY(stilVorFenster);
    QVERIFY(!fensterSchonSichtbar);
    QVERIFY(splashWegBeimLauf);
    QVERIFY(hauptfensterSichtbar);
    QCOMPARE(app.Title(), QStringLiteral("Tivar"));
    // A display name would be appended to every window title by Qt.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    QVERIFY(rec->meldungen.isEmpty());
    QVERIFY(!frm_main_tivar);
}

int main(int argc, char* argv[])
{
    Kennung::Setze();
    // One application serves every test, since both tests fetch it through TAnwendung::Instanz().
    TAnwendung app(argc, argv);
    TstStart t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_start.moc"

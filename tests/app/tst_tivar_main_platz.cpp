// The main window's placement on the screen, kept in the settings from one
// run to the next.
#include "einstellungen.h"
#include "fensterprobe.h"
#include "meldung.h"
#include "ort_tabelle.h"
#include "tivar_main.h"

#include <QScreen>
#include <QSettings>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Each test here works on the group "position" with the keys left, top, width, height and
// maximiert: it writes them through Einstellungen with no window alive, builds Tfrm_main_tivar
// from orte, and checks pos and size; after w.reset() it reads back what destroying the window
// stored.
class TstTivarMainPlatz : public Fensterprobe {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void platzierungErsterStart();
    void platzierungBleibt();
    void platzierungKeineZahl();
    void platzierungAufDemBildschirm_data();
    void platzierungAufDemBildschirm();
    void platzierungMaximiert();
    void einstellungenAlsPipe();
    void maximiertBleibtDieNormalePlatzierung_data();
    void maximiertBleibtDieNormalePlatzierung();

private:
    // Asserts aktiv(); each test calls it before checking a geometry that depends on the window
    // being on screen, since init does not check visibility here.
    void zeige();
};

void TstTivarMainPlatz::init()
{
    beginne();
}

void TstTivarMainPlatz::cleanup() { ende(); }

void TstTivarMainPlatz::zeige()
{
    QVERIFY(aktiv());
}

// Starts from the settings as beginne leaves them: the window stands at 5,5 with 600x500, and
// destroying it writes exactly those four values under "position".
void TstTivarMainPlatz::platzierungErsterStart()
{
    QCOMPARE(w->pos(), QPoint(5, 5));
    QCOMPARE(w->size(), QSize(600, 500));
    zeige();
    w.reset();

    Einstellungen s;
    s.beginGroup(QStringLiteral("position"));
    QCOMPARE(s.value("top").toInt(), 5);
    QCOMPARE(s.value("left").toInt(), 5);
    QCOMPARE(s.value("width").toInt(), 600);
    QCOMPARE(s.value("height").toInt(), 500);
}

// The inner block ends s before the window is built. The height is stored as the text "520" and
// still gives 520; after moving to 70,80 and resizing to 700x560, closing writes those values
// back, with the height read back as the text "560".
void TstTivarMainPlatz::platzierungBleibt()
{
    w.reset();
    {
        Einstellungen s;
        s.beginGroup(QStringLiteral("position"));
        s.setValue("top", 40);
        s.setValue("left", 30);
        s.setValue("width", 640);
        s.setValue("height", QStringLiteral("520"));
    }
    w = std::make_unique<Tfrm_main_tivar>(orte);
    QCOMPARE(w->pos(), QPoint(30, 40));
    QCOMPARE(w->size(), QSize(640, 520));

    zeige();
    w->move(70, 80);
    w->resize(700, 560);
    w.reset();
    Einstellungen s;
    s.beginGroup(QStringLiteral("position"));
    QCOMPARE(s.value("top").toInt(), 80);
    QCOMPARE(s.value("left").toInt(), 70);
    QCOMPARE(s.value("width").toInt(), 700);
    QCOMPARE(s.value("height").toString(), QStringLiteral("560"));

    // The next window opens where the last one was closed.
    w = std::make_unique<Tfrm_main_tivar>(orte);
    QCOMPARE(w->geometry().topLeft(), QPoint(70, 80));
    QCOMPARE(w->size(), QSize(700, 560));
}

// No top, a width "breit" and a height "12.5": left 33 is taken, top falls back to 5, and the size
// stays 600x500 because neither text is taken as an integer; closing then stores width as "600".
void TstTivarMainPlatz::platzierungKeineZahl()
{
    w.reset();
    {
        Einstellungen s;
        s.beginGroup(QStringLiteral("position"));
        s.setValue("left", 33);
        s.setValue("width", QStringLiteral("breit"));
        s.setValue("height", QStringLiteral("12.5"));
    }
    w = std::make_unique<Tfrm_main_tivar>(orte);
    QCOMPARE(w->pos(), QPoint(33, 5));
    QCOMPARE(w->size(), QSize(600, 500));
    w.reset();
    Einstellungen s;
    s.beginGroup(QStringLiteral("position"));
    QCOMPARE(s.value("width").toString(), QStringLiteral("600"));
}

// Stored values from another monitor or a hand-edited file: the window opens
// within reach, on the screen and no larger than it.
void TstTivarMainPlatz::platzierungAufDemBildschirm_data()
{
    QTest::addColumn<QRect>("gespeichert");
    QTest::addColumn<bool>("bleibt");

    // The first four rows must end wholly inside the available geometry; the last keeps 300 of its
    // 600 pixels on screen and must keep its size.
    QTest::newRow("Monitor abgesteckt") << QRect(5000, 5000, 600, 500) << false;
    QTest::newRow("links oberhalb") << QRect(-5000, -3000, 600, 500) << false;
    QTest::newRow("riesig") << QRect(5, 5, 100000, 100000) << false;
    QTest::newRow("Titelleiste über dem Rand") << QRect(40, -200, 600, 500) << false;
    QTest::newRow("teils links hinaus, greifbar") << QRect(-300, 20, 600, 500) << true;
}

void TstTivarMainPlatz::platzierungAufDemBildschirm()
{
    QFETCH(QRect, gespeichert);
    QFETCH(bool, bleibt);

    w.reset();
    {
        Einstellungen s;
        s.beginGroup(QStringLiteral("position"));
        s.setValue("left", gespeichert.x());
        s.setValue("top", gespeichert.y());
        s.setValue("width", gespeichert.width());
        s.setValue("height", gespeichert.height());
    }
    w = std::make_unique<Tfrm_main_tivar>(orte);
    zeige();
    // availableGeometry leaves out the parts of the screen that taskbars or docks reserve.
    const QRect schirm = w->screen()->availableGeometry();
    const QRect fenster(w->pos(), w->size());
    if (bleibt) {
        QCOMPARE(fenster.size(), gespeichert.size());
        // Only x is compared, with up to 4 pixels of slack; y is not checked for this row.
        QVERIFY(qAbs(fenster.x() - gespeichert.x()) <= 4);
    } else {
        QVERIFY2(schirm.contains(fenster), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(fenster.x()).arg(fenster.y())
                                                          .arg(fenster.width()).arg(fenster.height())));
        // grab() renders the widget, so this checks the drawn width too, not only the reported
        // geometry.
        QVERIFY(w->grab().size().width() <= schirm.width());
    }
}

// A window closed maximized opens maximized, and still knows its normal place.
void TstTivarMainPlatz::platzierungMaximiert()
{
    // The normal geometry 30,40 620x480 is set before maximizing; the reopened window must come up
    // maximized and still report 620x480 as its normal size, and the stored left and width are the
    // normal values.
    w->move(30, 40);
    w->resize(620, 480);
    zeige();
    w->showMaximized();
    // QTRY_VERIFY polls until its timeout, because maximizing reaches the window through the
    // window system's events.
    QTRY_VERIFY(w->isMaximized());
    w.reset();

    w = std::make_unique<Tfrm_main_tivar>(orte);
    zeige();
    QTRY_VERIFY(w->isMaximized());
    QCOMPARE(w->normalGeometry().size(), QSize(620, 480));
    w.reset();
    Einstellungen s;
    s.beginGroup(QStringLiteral("position"));
    QCOMPARE(s.value("width").toInt(), 620);
    QCOMPARE(s.value("left").toInt(), 30);

    // Closed normal, it opens normal.
    w = std::make_unique<Tfrm_main_tivar>(orte);
    zeige();
    // Made normal before closing, so the next window must open unmaximized.
    w->showNormal();
    QTRY_VERIFY(!w->isMaximized());
    w.reset();
    w = std::make_unique<Tfrm_main_tivar>(orte);
    zeige();
    QVERIFY(!w->isMaximized());
}

// A named pipe where the settings file goes: the window opens at once, with
// the default placement, says why, and leaves the pipe alone.
void TstTivarMainPlatz::einstellungenAlsPipe()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes only on Unix");
#else
    // The settings file is replaced by a FIFO with owner read and write rights; the scope guard
    // removes the pipe on every exit, including an early return from a failed QVERIFY.
    w.reset();
    const QString datei = EinstellungsDatei();
    QVERIFY(QFile::remove(datei) || !QFileInfo::exists(datei));
    QVERIFY(QDir().mkpath(QFileInfo(datei).absolutePath()));
    QCOMPARE(mkfifo(QFile::encodeName(datei).constData(), 0600), 0);
    const auto weg = qScopeGuard([&] { QFile::remove(datei); });
    // Cleared so that only messages raised by building the window are counted.
    rec->clear();

    w = std::make_unique<Tfrm_main_tivar>(orte);
    QCOMPARE(w->pos(), QPoint(5, 5));
    // QTRY_COMPARE waits for the warning, which may come after construction; exactly one, naming
    // the path and "benannte Pipe".
    QTRY_COMPARE(rec->meldungen.size(), 1);
    QCOMPARE(rec->meldungen[0].art, Meldung::Art::Warnung);
    QVERIFY2(rec->meldungen[0].text.contains(datei) && rec->meldungen[0].text.contains("benannte Pipe"),
             qPrintable(rec->meldungen[0].text));
    w->move(70, 80);
    w.reset();
    const QFileInfo info(datei);
    // After closing, the path still exists and is still no regular file, so no settings file was
    // written over the pipe.
    QVERIFY(info.exists() && !info.isFile());
#endif
}

// A window that is maximized keeps the place it has when it is normal,
// exactly, start after start: opened maximized and closed so, or made
// normal, moved, maximized and closed.
void TstTivarMainPlatz::maximiertBleibtDieNormalePlatzierung_data()
{
    QTest::addColumn<bool>("verschieben");
    QTest::newRow("nur maximiert") << false;
    QTest::newRow("zwischendurch normal verschoben") << true;
}

void TstTivarMainPlatz::maximiertBleibtDieNormalePlatzierung()
{
    QFETCH(bool, verschieben);

    w.reset();
    {
        Einstellungen s;
        s.beginGroup(QStringLiteral("position"));
        s.setValue("left", 200);
        s.setValue("top", 150);
        s.setValue("width", 620);
        s.setValue("height", 480);
        s.setValue("maximiert", true);
    }
    // Expected stored rectangle; each start must leave it stored and maximiert true. With
    // verschieben each start shifts it by 10,5, so after three starts it is 230,165 with 620x480.
    QRect normal(200, 150, 620, 480);
    for (int start = 1; start <= 3; ++start) {
        w = std::make_unique<Tfrm_main_tivar>(orte);
        zeige();
        QTRY_VERIFY(w->isMaximized());
        if (verschieben) {
            w->showNormal();
            QTRY_VERIFY(!w->isMaximized());
            // The restored position must equal what the previous start stored before it is moved
            // again.
            QTRY_COMPARE(w->pos(), normal.topLeft());
            normal.translate(10, 5);
            w->move(normal.topLeft());
            QTRY_COMPARE(w->pos(), normal.topLeft());
            w->showMaximized();
            QTRY_VERIFY(w->isMaximized());
        }
        w.reset();
        Einstellungen s;
        s.beginGroup(QStringLiteral("position"));
        const QRect gespeichert(s.value("left").toInt(), s.value("top").toInt(), s.value("width").toInt(),
                                s.value("height").toInt());
        // The message names the start and the stored x,y, so a drift shows which start caused it.
        QVERIFY2(gespeichert == normal, qPrintable(QStringLiteral("Start %1: %2,%3").arg(start).arg(gespeichert.x())
                                                       .arg(gespeichert.y())));
        QVERIFY(s.value("maximiert").toBool());
    }
    // Made normal, it stands where it stood.
    w = std::make_unique<Tfrm_main_tivar>(orte);
    // The last window, restored, must stand at the final normal rectangle: 200,150 without moving,
    // 230,165 with.
    zeige();
    QTRY_VERIFY(w->isMaximized());
    w->showNormal();
    QTRY_VERIFY(!w->isMaximized());
    QTRY_COMPARE(w->pos(), normal.topLeft());
    QCOMPARE(w->size(), normal.size());
}

QTEST_MAIN(TstTivarMainPlatz)
#include "tst_tivar_main_platz.moc"

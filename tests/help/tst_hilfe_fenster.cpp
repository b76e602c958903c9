/*
 * Tests the viewer side of help: LeseHilfeAufruf takes the topic and file from a command line, and
 * HilfeFenster opens a file at a topic's anchor. The argument rows cover the order used at start,
 * the file before -mapid, and lists that lack the topic or the file, where the topic is 0 and the
 * file empty. oeffnetThema opens the German and English help sources named at build time and
 * checks the anchor, the text and that the heading stands at the top of the window. fehlendeDatei
 * checks the message for a path with no file.
 */
#include "hilfe_fenster.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

class TstHilfeFenster : public QObject {
    Q_OBJECT
private slots:
    void aufruf_data();
    void aufruf();
    void oeffnetThema_data();
    void oeffnetThema();
    void fehlendeDatei();
};

void TstHilfeFenster::aufruf_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("thema");
    QTest::addColumn<QString>("datei");
    QTest::newRow("wie gestartet") << QStringList{"-mapid", "105", "/x/tivar_hilfe.html"} << 105
                                   << "/x/tivar_hilfe.html";
    // The order of file and -mapid pair does not matter.
    QTest::newRow("Datei zuerst") << QStringList{"h.html", "-mapid", "3"} << 3 << "h.html";
    QTest::newRow("ohne Thema") << QStringList{"h.html"} << 0 << "h.html";
    QTest::newRow("ohne alles") << QStringList{} << 0 << "";
    // A -mapid with no number after it gives topic 0, and the flag itself is not taken as the
    // file.
    QTest::newRow("Nummer fehlt") << QStringList{"-mapid"} << 0 << "";
}

void TstHilfeFenster::aufruf()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, thema);
    QFETCH(QString, datei);
    const HilfeAufruf a = LeseHilfeAufruf(argumente);
    QCOMPARE(a.thema, thema);
    QCOMPARE(a.datei, datei);
}

void TstHilfeFenster::oeffnetThema_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("thema");
    QTest::addColumn<QString>("ueberschrift");
    const QString de = QStringLiteral(TIVAR_HILFE_QUELLE), en = QStringLiteral(TIVAR_HILFE_QUELLE_EN);
    QTest::newRow("100") << de << 100 << "Das Programm und das Hauptfenster";
    QTest::newRow("3") << de << 3 << "Standorte bearbeiten";
    QTest::newRow("104") << de << 104 << "Die Liste der Orte";
    QTest::newRow("105") << de << 105 << "Position rechnen";
    QTest::newRow("106") << de << 106 << "Jahresverlauf";
    QTest::newRow("108") << de << 108 << "Ort suchen";
    QTest::newRow("110") << de << 110 << "Tagesverlauf";
    // The English file has every topic of the German one.
    QTest::newRow("100 en") << en << 100 << "The program and the main window";
    QTest::newRow("3 en") << en << 3 << "Editing places";
    QTest::newRow("104 en") << en << 104 << "The list of places";
    QTest::newRow("105 en") << en << 105 << "Convert position";
    QTest::newRow("106 en") << en << 106 << "Year view";
    QTest::newRow("108 en") << en << 108 << "Finding a place";
    QTest::newRow("110 en") << en << 110 << "Day view";
}

// The viewer shows the topic's section at the top of its window.
void TstHilfeFenster::oeffnetThema()
{
    QFETCH(QString, datei);
    QFETCH(int, thema);
    QFETCH(QString, ueberschrift);
    HilfeFenster f;
    // The window must be sized and exposed so that text positions map onto laid-out text for
    // cursorForPosition below.
    f.resize(600, 300);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.windowTitle(), QString("Tivar – Hilfe"));
    f.Oeffne(datei, thema);
    QCOMPARE(f.browser()->source().fragment(), ThemaAnker(thema));
    QVERIFY(f.browser()->toPlainText().contains(ueberschrift));
    // A point near the top-left corner of the view; the block there holds the heading only if the
    // viewer scrolled the anchor to the top.
    const QTextCursor oben = f.browser()->cursorForPosition(QPoint(5, 5));
    QVERIFY2(oben.block().text().contains(ueberschrift), qPrintable(oben.block().text()));
}

void TstHilfeFenster::fehlendeDatei()
{
    HilfeFenster f;
    f.Oeffne("/nirgends/tivar_hilfe.html", 100);
    QVERIFY(f.browser()->toPlainText().contains("nicht gefunden"));
}

QTEST_MAIN(TstHilfeFenster)
#include "tst_hilfe_fenster.moc"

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
    QTest::newRow("Datei zuerst") << QStringList{"h.html", "-mapid", "3"} << 3 << "h.html";
    QTest::newRow("ohne Thema") << QStringList{"h.html"} << 0 << "h.html";
    QTest::newRow("ohne alles") << QStringList{} << 0 << "";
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
    QTest::addColumn<int>("thema");
    QTest::addColumn<QString>("ueberschrift");
    QTest::newRow("100") << 100 << "Das Programm und das Hauptfenster";
    QTest::newRow("3") << 3 << "Standorte bearbeiten";
    QTest::newRow("104") << 104 << "Die Liste der Orte";
    QTest::newRow("105") << 105 << "Position umrechnen";
    QTest::newRow("106") << 106 << "Jahresverlauf";
    QTest::newRow("108") << 108 << "Ort suchen";
    QTest::newRow("110") << 110 << "Tagesverlauf";
}

// The viewer shows the topic's section at the top of its window.
void TstHilfeFenster::oeffnetThema()
{
    QFETCH(int, thema);
    QFETCH(QString, ueberschrift);
    HilfeFenster f;
    f.resize(600, 300);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.windowTitle(), QString("Tivar – Hilfe"));
    f.Oeffne(TIVAR_HILFE_QUELLE, thema);
    QCOMPARE(f.browser()->source().fragment(), ThemaAnker(thema));
    QVERIFY(f.browser()->toPlainText().contains(ueberschrift));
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

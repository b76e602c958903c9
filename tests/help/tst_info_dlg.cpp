/*
 * Tests the info dialog Tdlg_info with QtTest: its fixed texts, fonts and picture, the link click
 * recorded by a VerweisRecorder, OK accepting and hiding it, Tdlg_info::Zeige showing a modal
 * dialog centred on its parent window, and F1 reaching the help handler. Controls are looked up by
 * object name through Element, so renaming one in the dialog fails these checks. Each slot builds
 * its own dialog; only the help handler is shared, and hilfeTaste clears it again.
 */
#include "element.h"
#include "hilfe.h"
#include "info_dlg.h"
#include "verweis.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

class TstInfoDlg : public QObject {
    Q_OBJECT
private slots:
    void texte();
    void verweisOeffnen();
    void okSchliesst();
    void modalUndZentriert();
    void hilfeTaste();
};

void TstInfoDlg::texte()
{
    Tdlg_info d;
    QCOMPARE(d.objectName(), QString("dlg_info"));
    QCOMPARE(d.windowTitle(), QString("Info Tivar"));
    QCOMPARE(Element<QLabel>(&d, "lbl_name")->text(), QString("Tivar"));
    QCOMPARE(Element<QLabel>(&d, "lbl_name")->font().pointSize(), 12);
    QVERIFY(Element<QLabel>(&d, "lbl_name")->font().bold());
    QCOMPARE(Element<QLabel>(&d, "lbl_version")->text(), QString("V" TIVAR_PROJEKT_VERSION));
    QCOMPARE(Element<QLabel>(&d, "lbl_beschreibung")->text(), QString("Berechnet den Sonnenaufgang und den Sonnenuntergang."));
    QCOMPARE(Element<QLabel>(&d, "lbl_lizenz")->text(), QString("Lizenz: GPL-3.0-or-later"));
    QCOMPARE(Element<QLabel>(&d, "lbl_staedtedaten")->text(), QString("Städtedaten: GeoNames, CC BY 4.0"));
    QCOMPARE(Element<QLabel>(&d, "Label1")->text(), QString("Weitere Informationen:"));
    QVERIFY(!Element<QLabel>(&d, "img_info")->pixmap().isNull());
    QCOMPARE(Element<QPushButton>(&d, "btn_ok")->text(), QString("OK"));
    QCOMPARE(Element<QPushButton>(&d, "btn_ok")->toolTip(), QString("Schliessen "));
    QCOMPARE(Element<QPushButton>(&d, "btn_ok")->statusTip(), QString("Dialog schliessen"));
}

// A click on the link hands the address to the browser; the dialog stays open.
void TstInfoDlg::verweisOeffnen()
{
    VerweisRecorder rec;
    Tdlg_info d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QLabel* link = Element<QLabel>(&d, "link_lbl_info");
    QVERIFY(link->text().contains("https://velmarik.example/"));
    // Three average character widths in from the left edge and half the height down, so the click
    // lands on the link's text rather than on empty label space; with a width of 7 px that is x =
    // 21.
    const QPoint p(link->fontMetrics().averageCharWidth() * 3, link->height() / 2);
    QTest::mouseClick(link, Qt::LeftButton, {}, p);
    QCOMPARE(rec.verweise, QList<QUrl>{QUrl("https://velmarik.example/")});
    QVERIFY(d.isVisible());
}

void TstInfoDlg::okSchliesst()
{
    Tdlg_info d;
    d.show();
    QTest::mouseClick(Element<QPushButton>(&d, "btn_ok"), Qt::LeftButton);
    // Accepted, not just hidden: OK ends the dialog as a yes.
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.isVisible());
}

// Each use makes a new dialog, modal and centred on the main window.
void TstInfoDlg::modalUndZentriert()
{
    QMainWindow haupt;
    haupt.setGeometry(100, 80, 800, 600);
    haupt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&haupt));
    QList<Tdlg_info*> gesehen;
    for (int i = 0; i < 2; ++i) {
        // Queued before Zeige, so it runs from the event loop while the dialog is shown; clicking
        // OK there ends that showing and lets the loop start the next one.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<Tdlg_info*>(QApplication::activeModalWidget());
            QVERIFY(d);
            gesehen << d;
            const QPoint abstand = d->frameGeometry().center() - haupt.frameGeometry().center();
            // Allows 4 px of rounding in total: an offset of (2,-2) passes, (3,2) fails, and the
            // message prints the offset.
            QVERIFY2(abstand.manhattanLength() <= 4, qPrintable(QString("%1,%2").arg(abstand.x()).arg(abstand.y())));
            Element<QPushButton>(&*d, "btn_ok")->click();
        });
        Tdlg_info::Zeige(&haupt);
    }
    QCOMPARE(gesehen.size(), 2);
    QVERIFY(haupt.findChildren<Tdlg_info*>().isEmpty());  // released after each use
}

void TstInfoDlg::hilfeTaste()
{
    QList<int> anfragen;
    SetzeHilfeHandler([&](int k) { anfragen << k; });
    InstalliereHilfeTaste();
    Tdlg_info d;
    d.show();
    QTest::keyClick(Element<QPushButton>(&d, "btn_ok"), Qt::Key_F1);
    QTest::keyClick(Element<QLabel>(&d, "link_lbl_info"), Qt::Key_F1);
    // Both F1 presses, on the button and on the link label, ask for the same topic number.
    QCOMPARE(anfragen, (QList<int>{100, 100}));
    SetzeHilfeHandler({});
}

QTEST_MAIN(TstInfoDlg)
#include "tst_info_dlg.moc"

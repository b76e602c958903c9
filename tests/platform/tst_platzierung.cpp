// Bringing a stored window placement onto the screens there are now.
#include "platzierung.h"

#include <QtTest>

class TstPlatzierung : public QObject {
    Q_OBJECT
private slots:
    void aufBildschirm_data();
    void aufBildschirm();
};

void TstPlatzierung::aufBildschirm_data()
{
    QTest::addColumn<QRect>("fenster");
    QTest::addColumn<QRect>("ergebnis");

    // Two screens side by side, the primary one first. The rectangles are
    // the frame's top-left corner and the client area's size: a window
    // moved or made to fit keeps 30 pixels for its title bar, so that its
    // frame does not end below the screen.
    QTest::newRow("passt") << QRect(100, 100, 600, 500) << QRect(100, 100, 600, 500);
    QTest::newRow("auf dem zweiten") << QRect(1400, 50, 600, 500) << QRect(1400, 50, 600, 500);
    QTest::newRow("über beide, greifbar") << QRect(1000, 50, 600, 500) << QRect(1000, 50, 600, 500);
    QTest::newRow("zweiter abgesteckt") << QRect(5000, 5000, 600, 500) << QRect(680, 454, 600, 500);
    QTest::newRow("links oberhalb") << QRect(-5000, -3000, 600, 500) << QRect(0, 0, 600, 500);
    QTest::newRow("riesig") << QRect(5, 5, 100000, 100000) << QRect(0, 0, 1280, 954);
    QTest::newRow("zu hoch für den zweiten") << QRect(1400, 50, 600, 900) << QRect(1400, 0, 600, 738);
    QTest::newRow("nur ein Zipfel sichtbar") << QRect(1230, 800, 600, 500) << QRect(680, 454, 600, 500);
    QTest::newRow("unterer Rand") << QRect(100, 970, 600, 500) << QRect(100, 454, 600, 500);
    QTest::newRow("niedriger als die Titelleiste") << QRect(-5000, 5000, 1280, 9) << QRect(0, 945, 1280, 9);
}

void TstPlatzierung::aufBildschirm()
{
    QFETCH(QRect, fenster);
    QFETCH(QRect, ergebnis);
    const QList<QRect> schirme = {QRect(0, 0, 1280, 984), QRect(1280, 0, 1024, 768)};
    QCOMPARE(AufBildschirm(fenster, schirme), ergebnis);
}

QTEST_MAIN(TstPlatzierung)
#include "tst_platzierung.moc"

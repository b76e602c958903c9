// The city search on a system without a German locale: the names as the
// database holds them, in English, and the search still finds what a German
// user types. A program of its own, since the language of the names is
// decided once per process.
#include "stadtsuche.h"

#include <QtTest>

#include <cstdlib>

class TstStadtsucheEnglisch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void englisch_data();
    void englisch();
};

void TstStadtsucheEnglisch::initTestCase()
{
    // A German locale this system has not got stands for one that is missing.
    QVERIFY(!StadtnamenSprache("xx_XX.UTF-8"));
    QVERIFY(!StadtnamenSprache());
}

void TstStadtsucheEnglisch::englisch_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("anzeige");
    const QString zurich = QStringLiteral("Zurich, Canton of Zurich, Switzerland");
    QTest::newRow("englisch") << "Zurich" << zurich;
    QTest::newRow("Umlaut") << "Zürich" << zurich;
    QTest::newRow("ue") << "zuerich" << zurich;
    QTest::newRow("Munich") << "Munich" << "Munich, Bavaria, Germany";
    QTest::newRow("Kolkata") << "Kolkata" << "Kolkata, State of West Bengal, India";
}

void TstStadtsucheEnglisch::englisch()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, anzeige);
    const Staedte treffer = SucheStaedte(eingabe);
    QVERIFY2(!treffer.isEmpty(), qPrintable(eingabe));
    QCOMPARE(treffer.front().Anzeige(), anzeige);
}

int main(int argc, char* argv[])
{
    // The user's own locale is not German either.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    QCoreApplication app(argc, argv);
    TstStadtsucheEnglisch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stadtsuche_englisch.moc"

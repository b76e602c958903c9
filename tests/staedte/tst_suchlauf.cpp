// The search beside the window: answers come by signal while the caller goes
// on; only the latest text is answered, the texts typed in between are not
// searched at all.
#include "quelle_probe.h"
#include "suchlauf.h"

#include "fehler.h"

#include <QThreadPool>
#include <QtTest>

#include <memory>

class TstSuchlauf : public QObject {
    Q_OBJECT
private slots:
    void datenbank();
    void zuKurzSofort();
    void nurDasNeueste();
    void fehler();
    void endeWaehrendDerSuche();
};

void TstSuchlauf::datenbank()
{
    Suchlauf lauf;
    QSignalSpy gefunden(&lauf, &Suchlauf::Gefunden);
    lauf.Suche(QStringLiteral(" Zür "));
    QVERIFY(gefunden.wait(20000));
    QCOMPARE(gefunden.count(), 1);
    QCOMPARE(gefunden[0][0].toString(), QStringLiteral("Zür"));
    const Staedte treffer = gefunden[0][1].value<Staedte>();
    QVERIFY(!treffer.isEmpty());
    QCOMPARE(treffer.front().Anzeige(), QStringLiteral("Zürich, Kanton Zürich, Schweiz"));
    QVERIFY(!lauf.Laeuft());
}

// A text too short is answered before Suche returns, with nothing, and no
// query is made.
void TstSuchlauf::zuKurzSofort()
{
    QuelleProbe probe;
    Suchlauf lauf(probe.Quelle());
    QSignalSpy gefunden(&lauf, &Suchlauf::Gefunden);
    lauf.Suche(QStringLiteral(" Z "));
    QCOMPARE(gefunden.count(), 1);
    QCOMPARE(gefunden[0][0].toString(), QString());
    QVERIFY(gefunden[0][1].value<Staedte>().isEmpty());
    QVERIFY(!lauf.Laeuft());
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(*probe.gefragt, QStringList());
}

// While a query waits in its worker the caller goes on; the texts typed
// meanwhile wait, and only the last of them is searched and answered.
void TstSuchlauf::nurDasNeueste()
{
    Schleuse schleuse;
    Suchlauf lauf(schleuse.Quelle());
    QSignalSpy gefunden(&lauf, &Suchlauf::Gefunden);
    lauf.Suche(QStringLiteral("Zü"));
    QVERIFY(schleuse.Gefragt());
    QVERIFY(lauf.Laeuft());
    lauf.Suche(QStringLiteral("Zür"));
    lauf.Suche(QStringLiteral("Züri"));
    lauf.Suche(QStringLiteral("Züri "));  // the same text: no query of its own
    QCOMPARE(gefunden.count(), 0);
    schleuse.frei->release();
    QVERIFY(schleuse.Gefragt());
    schleuse.frei->release();
    QVERIFY(gefunden.wait(20000));
    QCOMPARE(gefunden.count(), 1);
    QCOMPARE(gefunden[0][0].toString(), QStringLiteral("Züri"));
    QCOMPARE(gefunden[0][1].value<Staedte>().front().name, QStringLiteral("Züri"));
    QCOMPARE(*schleuse.texte, (QStringList{"Zü", "Züri"}));
    QVERIFY(!lauf.Laeuft());
}

void TstSuchlauf::fehler()
{
    Suchlauf lauf([](const QString&) -> Staedte { throw Exception("Die Städtedatenbank fehlt"); });
    QSignalSpy gefunden(&lauf, &Suchlauf::Gefunden);
    QSignalSpy fehlgeschlagen(&lauf, &Suchlauf::Fehlgeschlagen);
    lauf.Suche(QStringLiteral("Bern"));
    QVERIFY(fehlgeschlagen.wait(20000));
    QCOMPARE(fehlgeschlagen[0][0].toString(), QStringLiteral("Bern"));
    QCOMPARE(fehlgeschlagen[0][1].toString(), QStringLiteral("Die Städtedatenbank fehlt"));
    QCOMPARE(gefunden.count(), 0);
}

// A window closed during a query: the query ends in its worker, unheard.
void TstSuchlauf::endeWaehrendDerSuche()
{
    Schleuse schleuse;
    auto lauf = std::make_unique<Suchlauf>(schleuse.Quelle());
    lauf->Suche(QStringLiteral("Bern"));
    QVERIFY(schleuse.Gefragt());
    lauf.reset();
    schleuse.frei->release();
    QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
    QCOMPARE(*schleuse.texte, QStringList{"Bern"});
}

QTEST_GUILESS_MAIN(TstSuchlauf)
#include "tst_suchlauf.moc"

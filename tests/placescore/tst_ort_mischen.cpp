#include "ort_mischen.h"

#include <QtTest>

namespace {

// "A B C": one place per word, named by it.
QList<Standort> liste(const QString& namen)
{
    QList<Standort> l;
    for (const QString& n : namen.split(QLatin1Char(' '), Qt::SkipEmptyParts)) l.append({n, "1", "2", "3"});
    return l;
}

QString namen(const QList<Standort>& l)
{
    QStringList n;
    for (const Standort& o : l) n << o.name;
    return n.join(QLatin1Char(' '));
}

}  // namespace

class TstOrtMischen : public QObject {
    Q_OBJECT
private slots:
    void mischen_data();
    void mischen();
    void grosseListeVerliertNichts();
    void regionIstEineAenderung();
};

void TstOrtMischen::mischen_data()
{
    QTest::addColumn<QString>("basis");
    QTest::addColumn<QString>("unsere");  // this window's edit
    QTest::addColumn<QString>("deren");   // the file as another program saved it
    QTest::addColumn<QString>("erwartet");
    QTest::addColumn<int>("ueberschneidungen");

    QTest::newRow("nur die Datei geändert") << "A B C" << "A B C" << "A B C D" << "A B C D" << 0;
    QTest::newRow("nur dieses Fenster") << "A B C" << "A X C" << "A B C" << "A X C" << 0;
    QTest::newRow("beide gleich") << "A B C" << "A X C" << "A X C" << "A X C" << 0;
    QTest::newRow("verschiedene Stellen") << "A B C D" << "A X C D" << "A B C D E" << "A X C D E" << 0;
    QTest::newRow("gelöscht und anderswo geändert") << "A B C D" << "A C D" << "A B C Y" << "A C Y" << 0;
    QTest::newRow("verschoben und angehängt") << "A B C" << "B A C" << "A B C D" << "B A C D" << 0;
    // Where both changed the same stretch, neither side loses a place.
    QTest::newRow("beide hängen an") << "A B" << "A B C" << "A B D" << "A B D C" << 1;
    QTest::newRow("derselbe Ort verschieden") << "A B C" << "A X C" << "A Y C" << "A Y X C" << 1;
    QTest::newRow("hier geändert, dort gelöscht") << "A B C" << "A X C" << "A C" << "A X C" << 1;
    QTest::newRow("hier gelöscht, dort geändert") << "A B C" << "A C" << "A Y C" << "A Y C" << 1;
    QTest::newRow("Datei neu, ohne Basis") << "" << "A B" << "X" << "X A B" << 1;
}

void TstOrtMischen::mischen()
{
    QFETCH(QString, basis);
    QFETCH(QString, unsere);
    QFETCH(QString, deren);
    QFETCH(QString, erwartet);
    QFETCH(int, ueberschneidungen);
    const Mischung m = MischeOrte(liste(basis), liste(unsere), liste(deren));
    QCOMPARE(namen(m.orte), erwartet);
    QCOMPARE(m.ueberschneidungen, ueberschneidungen);
}

// Too many changes in a long list to match them place by place: the changed
// stretch is taken as a whole, and still every place of both sides stays.
void TstOrtMischen::grosseListeVerliertNichts()
{
    QStringList basis, unsere, deren;
    for (int i = 0; i < 20000; ++i) {
        const QString n = QString::number(i);
        basis << n;
        unsere << (i % 2 ? n : n + QStringLiteral("u"));
        deren << (i % 3 ? n : n + QStringLiteral("d"));
    }
    const Mischung m = MischeOrte(liste(basis.join(' ')), liste(unsere.join(' ')), liste(deren.join(' ')));
    const QStringList ergebnis = namen(m.orte).split(' ');
    const QSet<QString> alle(ergebnis.begin(), ergebnis.end());
    for (const QStringList* seite : {&unsere, &deren})
        for (const QString& n : *seite)
            if (n.endsWith('u') || n.endsWith('d')) QVERIFY2(alle.contains(n), qPrintable(n));
    QVERIFY(m.ueberschneidungen > 0);
}

// A region given to a place is an edit like any other: it is kept beside
// the other program's changes, and where both gave one neither is lost.
void TstOrtMischen::regionIstEineAenderung()
{
    const QList<Standort> basis = liste("A B C");
    QList<Standort> unsere = basis;
    unsere[1].region = QStringLiteral("Europe/Zurich");
    const Mischung m = MischeOrte(basis, unsere, liste("A B C D"));
    QCOMPARE(namen(m.orte), QStringLiteral("A B C D"));
    QCOMPARE(m.orte[1].region, QStringLiteral("Europe/Zurich"));
    QCOMPARE(m.ueberschneidungen, 0);

    QList<Standort> deren = basis;
    deren[1].region = QStringLiteral("Asia/Kolkata");
    const Mischung beide = MischeOrte(basis, unsere, deren);
    QCOMPARE(namen(beide.orte), QStringLiteral("A B B C"));
    QCOMPARE(beide.orte[1].region, QStringLiteral("Asia/Kolkata"));
    QCOMPARE(beide.orte[2].region, QStringLiteral("Europe/Zurich"));
    QCOMPARE(beide.ueberschneidungen, 1);
}

QTEST_GUILESS_MAIN(TstOrtMischen)
#include "tst_ort_mischen.moc"

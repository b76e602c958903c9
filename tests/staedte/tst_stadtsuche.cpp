// Finding a city by its name: the database as it is installed, under the
// German locale the tests run with, and the rules around it with a source of
// fixed answers.
#include "quelle_probe.h"
#include "region.h"
#include "stadtsuche.h"
#include "zahlen.h"

#include <QtTest>

namespace {

QStringList Anzeigen(const Staedte& staedte)
{
    QStringList a;
    for (const Stadt& s : staedte) a << s.Anzeige();
    return a;
}

}  // namespace

class TstStadtsuche : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void zuerst_data();
    void zuerst();
    void meistBewohnteZuerst_data();
    void meistBewohnteZuerst();
    void gleicherName_data();
    void gleicherName();
    void keinTreffer_data();
    void keinTreffer();
    void zuKurz_data();
    void zuKurz();
    void andereSchreibweisen_data();
    void andereSchreibweisen();
    void besteStadt_data();
    void besteStadt();
    void besteStadtGenauerName();
    void ablehnung();
    void alsOrt_data();
    void alsOrt();
};

void TstStadtsuche::initTestCase()
{
    QVERIFY2(StadtnamenSprache(), "de_DE.UTF-8 fehlt: scripts/install-deps erzeugt die Sprachumgebung");
}

// What a user types, however he writes it, finds the city first, with its
// German name, state and country and its region.
void TstStadtsuche::zuerst_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("anzeige");
    QTest::addColumn<QString>("region");
    const QString zuerich = QStringLiteral("Zürich, Kanton Zürich, Schweiz");
    const QString zone = QStringLiteral("Europe/Zurich");
    QTest::newRow("wie geschrieben") << "Zürich" << zuerich << zone;
    QTest::newRow("klein") << "zürich" << zuerich << zone;
    QTest::newRow("gross") << "ZÜRICH" << zuerich << zone;
    QTest::newRow("ue") << "Zuerich" << zuerich << zone;
    QTest::newRow("UE gross") << "ZUERICH" << zuerich << zone;
    QTest::newRow("ohne Punkte") << "Zurich" << zuerich << zone;
    QTest::newRow("Blanks aussen") << "  Zürich \t" << zuerich << zone;
    QTest::newRow("Punkte getrennt") << QStringLiteral("Zu\u0308rich") << zuerich << zone;
    QTest::newRow("Anfang") << "Zür" << zuerich << zone;
    QTest::newRow("oe") << "Koeln" << "Köln, Nordrhein-Westfalen, Deutschland" << "Europe/Berlin";
    QTest::newRow("Anfang mit Umlaut") << "Mün" << "München, Bayern, Deutschland" << "Europe/Berlin";
    QTest::newRow("englischer Name") << "Munich" << "München, Bayern, Deutschland" << "Europe/Berlin";
    QTest::newRow("Genf") << "Genf" << "Genf, Kanton Genf, Schweiz" << zone;
    QTest::newRow("Wien") << "Wien" << "Wien, Wien, Österreich" << "Europe/Vienna";
    QTest::newRow("halbe Stunde") << "Kolkata" << "Kalkutta, Westbengalen, Indien" << "Asia/Kolkata";
    const QString bosch = QStringLiteral("’s-Hertogenbosch, Nordbrabant, Niederlande");
    QTest::newRow("Apostroph") << "'s-Hertogenbosch" << bosch << "Europe/Amsterdam";
    QTest::newRow("Apostroph typografisch") << "’s-Hertogenbosch" << bosch << "Europe/Amsterdam";
    QTest::newRow("Apostroph im Namen") << "L'Aquila" << "L'Aquila, Abruzzen, Italien" << "Europe/Rome";
    const QString garmisch = QStringLiteral("Garmisch-Partenkirchen, Bayern, Deutschland");
    QTest::newRow("Bindestrich") << "Garmisch-Partenkirchen" << garmisch << "Europe/Berlin";
    QTest::newRow("Bindestrich als Blank") << "garmisch  partenkirchen" << garmisch << "Europe/Berlin";
}

void TstStadtsuche::zuerst()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, anzeige);
    QFETCH(QString, region);
    const Staedte treffer = SucheStaedte(eingabe);
    QVERIFY2(!treffer.isEmpty(), qPrintable(eingabe));
    QCOMPARE(treffer.front().Anzeige(), anzeige);
    QCOMPARE(treffer.front().region, region);
}

// The list is the database's answer in full: the names that are the text or
// begin with it as whole words first, each part ordered by population.
void TstStadtsuche::meistBewohnteZuerst_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::newRow("viele") << "Sa";
    QTest::newRow("Mu") << "Mu";
    QTest::newRow("zwei Woerter") << "San José";
}

void TstStadtsuche::meistBewohnteZuerst()
{
    QFETCH(QString, eingabe);
    const Staedte treffer = SucheStaedte(eingabe);
    const Staedte roh = DatenbankAbfrage(eingabe);
    QVERIFY(treffer.size() > 2);
    QCOMPARE(treffer.size(), roh.size());
    const QString wort = eingabe.toCaseFolded();
    const auto beginnt = [&](const Stadt& s) {
        const QString name = s.name.toCaseFolded().replace(QStringLiteral("é"), QStringLiteral("e"));
        const QString w = QString(wort).replace(QStringLiteral("é"), QStringLiteral("e"));
        return name.startsWith(w) && (name.size() == w.size() || !name[w.size()].isLetterOrNumber());
    };
    for (int i = 1; i < treffer.size(); ++i) {
        QVERIFY2(beginnt(treffer[i - 1]) >= beginnt(treffer[i]), qPrintable(treffer[i].Anzeige()));
        if (beginnt(treffer[i - 1]) == beginnt(treffer[i]))
            QVERIFY2(treffer[i - 1].einwohner >= treffer[i].einwohner, qPrintable(treffer[i].Anzeige()));
    }
    for (const Stadt& s : roh) QVERIFY(treffer.contains(s));
}

// Cities of one name are all there, told apart by state and country.
void TstStadtsuche::gleicherName_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QStringList>("anzeigen");  // in this order, others may come between
    QTest::newRow("Frankfurt") << "Frankfurt"
                               << QStringList{"Frankfurt am Main, Hessen, Deutschland",
                                              "Frankfurt (Oder), Brandenburg, Deutschland"};
    QTest::newRow("San José") << "San José"
                              << QStringList{"San José, Kalifornien, Vereinigte Staaten",
                                             "San José, San José, Costa Rica"};
}

void TstStadtsuche::gleicherName()
{
    QFETCH(QString, eingabe);
    QFETCH(QStringList, anzeigen);
    const QStringList gefunden = Anzeigen(SucheStaedte(eingabe));
    int vorige = -1;
    for (const QString& a : anzeigen) {
        const int stelle = gefunden.indexOf(a);
        QVERIFY2(stelle > vorige, qPrintable(a + " in " + gefunden.join(" | ")));
        vorige = stelle;
    }
}

void TstStadtsuche::keinTreffer_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::newRow("Unsinn") << "Xqzvw";
    QTest::newRow("200 Buchstaben") << QString(200, QLatin1Char('a'));
    QTest::newRow("200 mit Umlauten") << QString(100, QChar(0x00FC)) + QString(100, QLatin1Char('e'));
    QTest::newRow("Satzzeichen") << "?!";
}

void TstStadtsuche::keinTreffer()
{
    QFETCH(QString, eingabe);
    QVERIFY(SucheStaedte(eingabe).isEmpty());
    QVERIFY(!BesteStadt(eingabe));
}

// Fewer than two letters are no search: the database is not asked.
void TstStadtsuche::zuKurz_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::newRow("leer") << "";
    QTest::newRow("Blanks") << "   ";
    QTest::newRow("ein Buchstabe") << "Z";
    QTest::newRow("einer mit Blanks") << "  Z  ";
    QTest::newRow("ein Umlaut") << "Ü";
    QTest::newRow("Umlaut aus zwei Zeichen") << QStringLiteral("U\u0308");
}

void TstStadtsuche::zuKurz()
{
    QFETCH(QString, eingabe);
    QuelleProbe probe;
    probe.antworten[eingabe.trimmed()] = {Probestadt(QStringLiteral("Zug"), 30000)};
    QVERIFY(Suchtext(eingabe).isEmpty());
    QVERIFY(SucheStaedte(eingabe, probe.Quelle()).isEmpty());
    QVERIFY(!BesteStadt(eingabe, probe.Quelle()));
    QCOMPARE(*probe.gefragt, QStringList());
}

// A database that holds only the English "Zurich" (as without a German
// locale): what the text as typed does not find, its plain spellings do; a
// text that finds something as typed is not tried otherwise.
void TstStadtsuche::andereSchreibweisen_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QStringList>("gefragt");
    QTest::addColumn<int>("treffer");
    QTest::newRow("Umlaut") << "Zürich" << QStringList{"Zürich", "Zurich"} << 1;
    QTest::newRow("ue") << "Zuerich" << QStringList{"Zuerich", "Zurich"} << 1;
    QTest::newRow("Umlaut und ue") << "Züerich" << QStringList{"Züerich", "Zuerich", "Zurich"} << 1;
    QTest::newRow("wie gespeichert") << "Zurich" << QStringList{"Zurich"} << 1;
    QTest::newRow("nichts") << "Zoerch" << QStringList{"Zoerch", "Zorch"} << 0;
    QTest::newRow("Blanks vereint") << " São   Paulo " << QStringList{"São Paulo", "Sao Paulo"} << 0;
}

void TstStadtsuche::andereSchreibweisen()
{
    QFETCH(QString, eingabe);
    QFETCH(QStringList, gefragt);
    QFETCH(int, treffer);
    QuelleProbe probe;
    probe.antworten[QStringLiteral("Zurich")] = {Probestadt(QStringLiteral("Zurich"), 341730)};
    QCOMPARE(SucheStaedte(eingabe, probe.Quelle()).size(), treffer);
    QCOMPARE(*probe.gefragt, gefragt);
}

// The city a name means for a calculation.
void TstStadtsuche::besteStadt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("anzeige");
    // "Bern" also finds São Bernardo do Campo, which is larger.
    QTest::newRow("genauer Name vor Groesse") << "Bern" << "Bern, Kanton Bern, Schweiz";
    QTest::newRow("gleichnamige: die groesste") << "San José" << "San José, Kalifornien, Vereinigte Staaten";
    QTest::newRow("Paris") << "paris" << "Paris, Île-de-France, Frankreich";
    QTest::newRow("ohne genauen Namen: die groesste") << "Frankfurt" << "Frankfurt am Main, Hessen, Deutschland";
    QTest::newRow("ue als Umlaut genau") << "Zuerich" << "Zürich, Kanton Zürich, Schweiz";
    QTest::newRow("Anfang") << "Mu" << "Mumbai, Maharashtra, Indien";
    // The Santiago on the Philippines has the very name, but the name of the
    // much larger one begins with it as a word.
    QTest::newRow("ganzes Wort vor genauem Namen") << "Santiago" << "Santiago de Chile, Santiago Metropolitan, Chile";
}

void TstStadtsuche::besteStadt()
{
    QFETCH(QString, name);
    QFETCH(QString, anzeige);
    const std::optional<Stadt> stadt = BesteStadt(name);
    QVERIFY(stadt);
    QCOMPARE(stadt->Anzeige(), anzeige);
}

// An exact name wins over a larger city whose name only begins so, however
// the name is written.
void TstStadtsuche::besteStadtGenauerName()
{
    QuelleProbe probe;
    const Staedte staedte{Probestadt(QStringLiteral("Züriberg"), 900000), Probestadt(QStringLiteral("Zürich"), 1000),
                          Probestadt(QStringLiteral("Zürich"), 5000)};
    for (const char* text : {"Zürich", "zuerich", "ZURICH"}) probe.antworten[QString::fromUtf8(text)] = staedte;
    for (const char* text : {"Zürich", "zuerich", "ZURICH"}) {
        const std::optional<Stadt> stadt = BesteStadt(QString::fromUtf8(text), probe.Quelle());
        QVERIFY(stadt);
        QCOMPARE(stadt->name, QStringLiteral("Zürich"));
        QCOMPARE(stadt->einwohner, 5000u);
    }
}

// A region the system's time zone database does not know is refused with
// the places editor's message, naming the city.
void TstStadtsuche::ablehnung()
{
    const Stadt fremd = Probestadt(QStringLiteral("Olympus"), 1, QStringLiteral("Mars/Olympus_Mons"));
    QCOMPARE(StadtAblehnung(fremd), UnbekannteRegionText(QStringLiteral("Mars/Olympus_Mons"), QStringLiteral("Olympus")));
    QVERIFY(StadtAblehnung(fremd).contains(QStringLiteral("'Olympus'")));
    const std::optional<Stadt> zuerich = BesteStadt(QStringLiteral("Zürich"));
    QVERIFY(zuerich);
    QCOMPARE(StadtAblehnung(*zuerich), QString());
}

// As a stored place: coordinates that read back to the same numbers, the
// standard time's whole hour, the region.
void TstStadtsuche::alsOrt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("zone");
    QTest::newRow("Winterzeit 1") << "Zürich" << "1";
    QTest::newRow("5:30 zur naechsten Stunde") << "Kolkata" << "5";
    QTest::newRow("westlich") << "New York" << "-5";
    QTest::newRow("suedlich") << "Sydney" << "10";
}

void TstStadtsuche::alsOrt()
{
    QFETCH(QString, name);
    QFETCH(QString, zone);
    const std::optional<Stadt> stadt = BesteStadt(name);
    QVERIFY(stadt);
    const Standort ort = StadtAlsOrt(*stadt);
    QCOMPARE(ort.name, stadt->name);
    QCOMPARE(ParseFloatAnySeparator(ort.nord.toStdString()), std::optional<double>(stadt->breite));
    QCOMPARE(ParseFloatAnySeparator(ort.ost.toStdString()), std::optional<double>(stadt->laenge));
    QVERIFY2(!ort.nord.contains(QLatin1Char(',')) && !ort.ost.contains(QLatin1Char('e')), qPrintable(ort.nord + ort.ost));
    QCOMPARE(ort.zone, zone);
    QCOMPARE(ort.region, stadt->region);
    const Standort fremd = StadtAlsOrt(Probestadt(QStringLiteral("Olympus"), 1, QStringLiteral("Mars/Olympus_Mons")));
    QCOMPARE(fremd.zone, QString());
}

QTEST_GUILESS_MAIN(TstStadtsuche)
#include "tst_stadtsuche.moc"

// The converter's "Suchen…": a city chosen in the search fills the name,
// zone, region and the position in all three notations; "Zur Ortsliste
// hinzufügen" takes it over into the places file at once, unless the file
// has a place of that name.
#include "element.h"
#include "meldung.h"
#include "ort_datei.h"
#include "ortsuche_dlg.h"
#include "position_dlg.h"
#include "quelle_probe.h"
#include "suche_bedienen.h"
#include "zahlformat.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

Stadt Stadtwerte(const QString& name, double breite, double laenge, const QString& region)
{
    Stadt s = Probestadt(name, 100000, region);
    s.breite = breite;
    s.laenge = laenge;
    return s;
}

const QStringList kFelder{"edt_name",     "edt_zone",     "edt_region",   "edt_DezNord", "edt_DezOst",
                          "edt_StdNord",  "edt_MinNord",  "edt_StdOst",   "edt_MinOst",  "edt_3StdNord",
                          "edt_3MinNord", "edt_3SecNord", "edt_3StdOst",  "edt_3MinOst", "edt_3SecOst"};

QStringList Felder(const Tdlg_position& d)
{
    QStringList texte;
    for (const QString& name : kFelder) texte << Element<QLineEdit>(&d, name.toLatin1().constData())->text();
    return texte;
}

}  // namespace

class TstPositionSuche : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetzeBenutzerFormat(FormatSettings{','}); }
    void fuellen_data();
    void fuellen();
    void hinzufuegen_data();
    void hinzufuegen();

private:
    bool suche(Tdlg_position& d, const std::function<void(Tdlg_ortsuche*)>& bedienen);
};

// Presses "Suchen…" by its key and runs `bedienen` in the search; true when
// the search was opened.
bool TstPositionSuche::suche(Tdlg_position& d, const std::function<void(Tdlg_ortsuche*)>& bedienen)
{
    return InDerSuche(Element<QLineEdit>(&d, "edt_name"), Qt::Key_S, Qt::AltModifier, bedienen);
}

// The degrees with every digit of the database and the user's comma; the
// minutes and seconds as the conversions write them, the sign with the
// degrees only; the zone is the whole hour of the region's standard time.
void TstPositionSuche::fuellen_data()
{
    QTest::addColumn<Stadt>("stadt");
    QTest::addColumn<QStringList>("felder");  // in the order of kFelder

    QTest::newRow("Zürich") << Stadtwerte("Zürich", 47.36667, 8.55, "Europe/Zurich")
                            << QStringList{"Zürich", "1",  "Europe/Zurich", "47,36667", "8,55",   "47",     "22,0002",
                                           "8",      "33,0000", "47",       "22",       "0,0120", "8",  "33", "0,0000"};
    QTest::newRow("Buenos Aires") << Stadtwerte("Buenos Aires", -34.61315, -58.37723, "America/Argentina/Buenos_Aires")
                                  << QStringList{"Buenos Aires", "-3",      "America/Argentina/Buenos_Aires",
                                                 "-34,61315",    "-58,37723", "-34", "36,7890", "-58", "22,6338",
                                                 "-34",          "36",       "47,3400", "-58", "22", "38,0280"};
    QTest::newRow("Kalkutta") << Stadtwerte("Kalkutta", 22.56263, 88.36304, "Asia/Kolkata")
                              << QStringList{"Kalkutta", "5",       "Asia/Kolkata", "22,56263", "88,36304",
                                             "22",       "33,7578", "88",           "21,7824",  "22",
                                             "33",       "45,4680", "88",           "21",       "46,9440"};
}

void TstPositionSuche::fuellen()
{
    QFETCH(Stadt, stadt);
    QFETCH(QStringList, felder);
    Meldungen::Recorder rec;
    QuelleProbe probe;
    probe.antworten[stadt.name] = {stadt};
    Tdlg_position d;
    d.SetzeStadtquelle(probe.Quelle());
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QVERIFY(suche(d, [&](Tdlg_ortsuche* s) {
        QVERIFY(Tippe(*s, stadt.name));
        QTest::keyClick(Suchfeld(*s), Qt::Key_Down);
        QTest::keyClick(Suchfeld(*s), Qt::Key_Return);
        QVERIFY(!s->isVisible());
    }));
    QCOMPARE(Felder(d), felder);
    QVERIFY(rec.meldungen.isEmpty());
    QVERIFY(!d.PositionAufgenommen());
}

// Alt+H in the search takes the city over as "Uebernehmen" would; a second
// time the file has the name, and a box says so. Where there is no places
// file yet, the search makes it with the default place before the city.
void TstPositionSuche::hinzufuegen_data()
{
    QTest::addColumn<bool>("mitDatei");
    QTest::newRow("Datei da") << true;
    QTest::newRow("ohne Datei") << false;
}

void TstPositionSuche::hinzufuegen()
{
    QFETCH(bool, mitDatei);
    QTemporaryDir ordner;
    const QString pfad = OrtDateiPfad(ordner.path());
    const Standort bern{"Bern", "46.95", "7.45", "1"};
    if (mitDatei) SchreibeOrtDatei(pfad, {bern});
    // Run from a folder without a places file of its own.
    const QString arbeitsOrdner = QDir::currentPath();
    QVERIFY(QDir::setCurrent(ordner.path()));
    const Stadt genf = Stadtwerte("Genf", 46.20222, 6.14569, "Europe/Zurich");
    QuelleProbe probe;
    probe.antworten[QStringLiteral("Genf")] = {genf};
    Meldungen::Recorder rec;
    Tdlg_position d;
    d.SetzeDatenOrdner([&] { return ordner.path(); });
    d.SetzeStadtquelle(probe.Quelle());
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QVERIFY(suche(d, [&](Tdlg_ortsuche* s) {
        QVERIFY(Tippe(*s, QStringLiteral("Genf")));
        QTest::keyClick(Suchfeld(*s), Qt::Key_Down);
        QTest::keyClick(Suchfeld(*s), Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(rec.meldungen.size(), 1);
        QTest::keyClick(Suchfeld(*s), Qt::Key_H, Qt::AltModifier);
        QTRY_COMPARE(rec.meldungen.size(), 2);
    }));
    QVERIFY(QDir::setCurrent(arbeitsOrdner));
    const QString neu = mitDatei ? QString()
                                 : QStringLiteral(". Die Ortsliste war noch nicht gespeichert; sie steht jetzt in der "
                                                  "neuen Datei '%1'.")
                                       .arg(QDir::toNativeSeparators(pfad));
    QCOMPARE(rec.texte(), (QStringList{"Position wurde erfolgreich in die Liste aufgenommen" + neu,
                                       "Der Ort 'Genf' steht schon in der Ortsliste; er wurde nicht noch einmal "
                                       "aufgenommen."}));
    QVERIFY(d.PositionAufgenommen());
    const QList<Standort> datei = LeseOrtDatei(pfad);
    QCOMPARE(datei.size(), 2);
    QCOMPARE(datei[0].name, bern.name);
    QCOMPARE(datei[1], (Standort{"Genf", "46,20222", "6,14569", "1", "Europe/Zurich"}));
}

QTEST_MAIN(TstPositionSuche)
#include "tst_position_suche.moc"

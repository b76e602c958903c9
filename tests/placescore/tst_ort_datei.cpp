#include "dateizugriff.h"
#include "fehler.h"
#include "kennung.h"
#include "ort_datei.h"
#include "ort_tabelle.h"
#include "sonderpfad.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>
#endif

Q_DECLARE_METATYPE(QList<Standort>)
Q_DECLARE_METATYPE(Standort)

namespace {

QString fixture(const QString& name) { return QStringLiteral(TIVAR_TEST_DATA "/") + name; }

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

void schreibe(const QString& pfad, const QByteArray& text)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QString fehlerVon(const std::function<void()>& schritt)
{
    try {
        schritt();
    } catch (const Exception& e) {
        return QString::fromStdString(e.Message());
    }
    return QString();
}

const QList<Standort> kDrei{{"Bern", "46.95", "7.45", "1"}, {"Thun", "46.76", "7.63", "1"},
                            {"Sydney", "-33.87", "151.21", "10"}};

}  // namespace

class TstOrtDatei : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pfade_data();
    void pfade();
    void datenOrdnerFolgtXdg();
    void lesen_data();
    void lesen();
    void lesenFehler_data();
    void lesenFehler();
    void xmlFehlerDeutsch_data();
    void xmlFehlerDeutsch();
    void grenzen_data();
    void grenzen();
    void schreibenEineZeile();
    void schreibenUndLesen();
    void zeitzoneImAltenAufbau();
    void zeitzoneBleibtBeimSpeichern();
    void schreibenLegtOrdnerAn();
    void sicherung();
    void fehlgeschlagenesSchreibenLaesstAlteDatei();
    void haengeOrtAn();
    void legeOrtDateiAn();
    void haengeOrtAnFehler();
    void kodierungBeimAnhaengen_data();
    void kodierungBeimAnhaengen();
    void teilweiseGelesen();
    void fremdeAenderungNichtUeberschrieben();
    void zweiProzesseHaengenAn();
    void sonderpfade_data();
    void sonderpfade();
    void verweisAufOrtsliste();
    void nebendateiIstVerweis_data();
    void nebendateiIstVerweis();
    void anhaengenAnTeilweiseGelesene();
    void halbesPaarInUtf16();
    void zeichenverweisBleibt_data();
    void zeichenverweisBleibt();
    void leereFelderBleibenLeer();
    void groesseBeimSchreiben();
    void zuVieleEintraege();
    void attribute_data();
    void attribute();
    void textLaenge_data();
    void textLaenge();
    void schreibfehlerNenntUrsache();
    void deutscheDateifehler_data();
    void deutscheDateifehler();
    void sucheOrt();

private:
    QTemporaryDir arbeit_;  // the working folder of the whole test, without a places file
};

void TstOrtDatei::initTestCase()
{
    Kennung::Setze();
    QVERIFY(arbeit_.isValid());
    QVERIFY(QDir::setCurrent(arbeit_.path()));
}

void TstOrtDatei::pfade_data()
{
    QTest::addColumn<QString>("ordner");
    QTest::addColumn<QString>("pfad");
    QTest::newRow("Ordner") << "/home/u/.local/share/velmarik/tivar" << "/home/u/.local/share/velmarik/tivar/standort.xml";
    QTest::newRow("mit Schrägstrich") << "/tmp/" << "/tmp/standort.xml";
    QTest::newRow("Rückstrich gewöhnlich") << "/tmp/a\\b" << "/tmp/a\\b/standort.xml";
}

void TstOrtDatei::pfade()
{
    QFETCH(QString, ordner);
    QFETCH(QString, pfad);
    QCOMPARE(OrtDateiPfad(ordner), pfad);
    QCOMPARE(ArbeitsOrtDateiPfad(), QDir::currentPath() + QStringLiteral("/standort.xml"));
}

void TstOrtDatei::datenOrdnerFolgtXdg()
{
    QTemporaryDir daten;
    const QByteArray alt = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(daten.path()));
    const QString ordner = LokalerDatenOrdner();
    qputenv("XDG_DATA_HOME", alt);
    QCOMPARE(ordner, daten.path() + QStringLiteral("/velmarik/tivar"));
    QVERIFY(!DatenOrdnerOhneMeldung().isEmpty());
}

void TstOrtDatei::lesen_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QList<Standort>>("orte");
    QTest::newRow("eine Zeile") << "orte_drei.xml" << kDrei;
    QTest::newRow("eingerückt mit Deklaration und Kommentar") << "orte_drei_eingerueckt.xml" << kDrei;
    // Positions count, not names: the zone text comes first here.
    QTest::newRow("zone ost Nord") << "orte_vertauscht.xml" << QList<Standort>{{"Bern", "1", "7.45", "46.95"}};
    QTest::newRow("leere Felder") << "orte_leere_felder.xml" << QList<Standort>{{"", "46.95", "7.45", ""}};
    QTest::newRow("leeres Orte") << "orte_leer.xml" << QList<Standort>{};
    QTest::newRow("windows-1252") << "orte_windows1252.xml"
                                  << QList<Standort>{{"Zürich", "47,37", "8,54", "1"},
                                                     {"Sankt Gallen – Altstadt", "47.42", "9.37", "1"}};
    QTest::newRow("ISO-8859-1") << "orte_latin1.xml"
                                << QList<Standort>{{"Zürich", "47,37", "8,54", "1"}, {"Genève", "46.2", "6.15", "1"}};
    QTest::newRow("Felder aus Blanks") << "orte_blanks.xml" << QList<Standort>{{"  ", "   ", " ", "\t"}};
    // The region stands beside the name, in any order of the attributes.
    QTest::newRow("Zeitzonen") << "orte_zeitzone.xml"
                               << QList<Standort>{{"Kolkata", "22.57", "88.36", "5", "Asia/Kolkata"},
                                                  {"Bern", "46.95", "7.45", "1"},
                                                  {"Lord Howe", "-31.55", "159.08", "11", "Australia/Lord_Howe"}};
}

void TstOrtDatei::lesen()
{
    QFETCH(QString, datei);
    QFETCH(QList<Standort>, orte);
    QCOMPARE(LeseOrtDatei(fixture(datei)), orte);
}

void TstOrtDatei::lesenFehler_data()
{
    QTest::addColumn<QString>("datei");  // empty: no file at all
    QTest::addColumn<QString>("meldung");
    QTest::newRow("ohne name") << "orte_ohne_name.xml" << "Der Ort Nr. 2 in '%1' hat kein Attribut 'name'";
    QTest::newRow("zwei Kinder") << "orte_zwei_kinder.xml" << "Der Ort Nr. 2 in '%1' hat nur 2 statt 3 Angaben (Nord, ost, zone)";
    QTest::newRow("Element statt Text") << "orte_element_inhalt.xml"
                                        << "Das Element 'Nord' des Ortes Nr. 2 in '%1' enthält keinen reinen Text";
    QTest::newRow("kein XML") << "orte_kein_xml.xml" << "Die Datei '%1' ist kein gültiges XML (Zeile 1, Spalte 1: ";
    QTest::newRow("falsche Wurzel") << "orte_falsche_wurzel.xml" << "Die Datei '%1' enthält kein Element 'Orte'";
    QTest::newRow("Entitätenbombe") << "orte_doctype_lachen.xml" << "Die Datei '%1' enthält eine Dokumenttypdeklaration";
    QTest::newRow("externe Entität") << "orte_doctype_extern.xml" << "Die Datei '%1' enthält eine Dokumenttypdeklaration";
    QTest::newRow("harmlose DOCTYPE") << "orte_doctype_intern.xml" << "Die Datei '%1' enthält eine Dokumenttypdeklaration";
    QTest::newRow("keine Datei") << "" << "Die Datei '%1' kann nicht gelesen werden (";
}

void TstOrtDatei::lesenFehler()
{
    QFETCH(QString, datei);
    QFETCH(QString, meldung);
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("standort.xml"));
    if (!datei.isEmpty()) QVERIFY(QFile::copy(fixture(datei), pfad));
    // The external entity names this file; its text must never show up.
    schreibe(dir.filePath(QStringLiteral("geheim.txt")), "GEHEIMNIS");

    const QString fehler = fehlerVon([&] { LeseOrtDatei(pfad); });
    QVERIFY2(fehler.startsWith(meldung.arg(pfad)), qPrintable(fehler));
    QVERIFY(!fehler.contains(QStringLiteral("GEHEIMNIS")));
}

// The parser's complaints reach the user in German.
void TstOrtDatei::xmlFehlerDeutsch_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("grund");
    QTest::newRow("abgebrochen") << QByteArray("<Orte><ort name=\"Bern\"><Nord>46.95</Nord>")
                                 << "die Datei endet, bevor das XML vollständig ist";
    QTest::newRow("kein Element") << QByteArray("Bern;46.95") << "hier muss ein Element beginnen";
    QTest::newRow("End-Tag falsch") << QByteArray("<Orte></Ort>") << "Anfangs- und End-Tag passen nicht zusammen";
    QTest::newRow("zweite Wurzel") << QByteArray("<Orte/><Orte/>") << "nach dem Dokumentelement folgt weiterer Inhalt";
    QTest::newRow("Attribut doppelt") << QByteArray("<Orte a='1' a='2'/>") << "ein Attribut steht doppelt";
    QTest::newRow("unbekannte Entität") << QByteArray("<Orte>&stadt;</Orte>") << "eine unbekannte Entität";
}

void TstOrtDatei::xmlFehlerDeutsch()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, grund);
    const QString fehler = fehlerVon([&] { LeseOrtXml(text, QStringLiteral("q.xml")); });
    QVERIFY2(fehler.startsWith(QStringLiteral("Die Datei 'q.xml' ist kein gültiges XML (Zeile 1, Spalte ")),
             qPrintable(fehler));
    QVERIFY2(fehler.endsWith(grund + QLatin1Char(')')), qPrintable(fehler));
}

// A file deeper or larger than a places file can be is refused before the
// parser has to go through it.
void TstOrtDatei::grenzen_data()
{
    QTest::addColumn<int>("tiefe");        // nested elements
    QTest::addColumn<qint64>("groesse");  // or a file of this many bytes
    QTest::addColumn<QString>("meldung");
    QTest::newRow("100000 Ebenen") << 100000 << qint64(0) << "ist tiefer verschachtelt, als eine Ortsliste sein kann (mehr als 32 Ebenen)";
    QTest::newRow("10 MB Ebenen") << 10 * 1024 * 1024 / 3 << qint64(0) << "(mehr als 32 Ebenen)";
    QTest::newRow("33 MB") << 0 << qint64(33) * 1024 * 1024 << "ist mit 33 MB größer, als eine Ortsliste sein kann (höchstens 32 MB)";
}

void TstOrtDatei::grenzen()
{
    QFETCH(int, tiefe);
    QFETCH(qint64, groesse);
    QFETCH(QString, meldung);
    QTemporaryDir dir;
    const QString pfad = OrtDateiPfad(dir.path());
    {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (tiefe > 0) {
            QByteArray text = "<Orte>";
            text += QByteArray("<a>").repeated(tiefe);
            f.write(text);
        } else {
            QVERIFY(f.resize(groesse));
        }
    }
    const QString fehler = fehlerVon([&] { LeseOrtDatei(pfad); });
    QVERIFY2(fehler.startsWith(QStringLiteral("Die Datei '%1' ").arg(pfad)) && fehler.contains(meldung), qPrintable(fehler));
    QVERIFY(fehlerVon([&] { ::HaengeOrtAn(pfad, {"A", "1", "2", "3"}); }).contains(meldung));
    OrtTabelle t;
    QVERIFY(fehlerVon([&] { FuelleOrte(t, dir.path()); }).contains(meldung));
}

void TstOrtDatei::schreibenEineZeile()
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("standort.xml"));
    SchreibeOrtDatei(pfad, {{"Bern", "46.95", "7.45", "1"}, {}});
    QCOMPARE(inhalt(pfad), QByteArray("<Orte><ort name=\"Bern\"><Nord>46.95</Nord><ost>7.45</ost><zone>1</zone></ort>"
                                      "<ort name=\"\"><Nord/><ost/><zone/></ort></Orte>"));
    QCOMPARE(LeseOrtDatei(pfad), (QList<Standort>{{"Bern", "46.95", "7.45", "1"}, {}}));
}

void TstOrtDatei::schreibenUndLesen()
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("standort.xml"));
    const QList<Standort> orte{{"Bad \"Ragaz\" & <Pfäfers> 'Süd'", "47,01", "a<b>&c\"d\"]]>", "+1"},
                               {"Zürich\tSee", " 8.54", "", "x"},
                               {"  ", "   ", " a\rb\r", "\t"}};
    SchreibeOrtDatei(pfad, orte);
    const QByteArray text = inhalt(pfad);
    QVERIFY(text.contains("&amp;"));
    QVERIFY(text.contains("&lt;Pfäfers"));
    QVERIFY(!text.contains('\n'));
    QCOMPARE(LeseOrtDatei(pfad), orte);
}

// A file with regions is one the old layout's readers read as before: they
// take the three children by position and ignore attributes they do not know.
void TstOrtDatei::zeitzoneImAltenAufbau()
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("standort.xml"));
    const QList<Standort> orte{{"Bern", "46.95", "7.45", "1", "Europe/Zurich"},
                               {"Thun", "46.76", "7.63", "1"},
                               {"Kolkata", "22.57", "88.36", "5", "Asia/Kolkata"},
                               {"A & \"B\"", "", "", "", "x<&>\"y"}};
    SchreibeOrtDatei(pfad, orte);
    ::HaengeOrtAn(pfad, {"Kiritimati", "1.87", "-157.4", "14", "Pacific/Kiritimati"});
    const QList<Standort> alle = orte + QList<Standort>{{"Kiritimati", "1.87", "-157.4", "14", "Pacific/Kiritimati"}};
    QCOMPARE(LeseOrtDatei(pfad), alle);

    const QByteArray text = inhalt(pfad);
    QVERIFY2(text.startsWith("<Orte><ort name=\"Bern\" zeitzone=\"Europe/Zurich\"><Nord>46.95</Nord>"), text.constData());
    QVERIFY2(text.contains("<ort name=\"Thun\"><Nord>"), text.constData());

    QDomDocument dok;
    QVERIFY(dok.setContent(text));
    const QDomNodeList knoten = dok.documentElement().childNodes();
    QCOMPARE(knoten.size(), alle.size());
    for (int i = 0; i < knoten.size(); ++i) {
        const QDomElement ort = knoten.at(i).toElement();
        QCOMPARE(ort.attribute(QStringLiteral("name")), alle[i].name);
        const QDomNodeList kinder = ort.childNodes();
        QCOMPARE(kinder.size(), 3);
        for (int k = 0; k < 3; ++k) QCOMPARE(kinder.at(k).toElement().text(), alle[i].Text(1 + k));
        QCOMPARE(ort.attribute(QStringLiteral("zeitzone")), alle[i].region);
    }
}

// The list goes through the program's table unchanged: its regions stay, and
// a list without any is written byte for byte as read.
void TstOrtDatei::zeitzoneBleibtBeimSpeichern()
{
    for (const QList<Standort>& orte : {kDrei, QList<Standort>{{"Bern", "46.95", "7.45", "1", "Europe/Zurich"},
                                                               {"Sydney", "-33.87", "151.21", "10"}}}) {
        QTemporaryDir dir;
        const QString pfad = OrtDateiPfad(dir.path());
        SchreibeOrtDatei(pfad, orte);
        const QByteArray vorher = inhalt(pfad);
        OrtTabelle t;
        FuelleOrte(t, dir.path());
        QCOMPARE(t.Orte(), orte);
        SpeichereOrte(pfad, t);
        QCOMPARE(inhalt(pfad), vorher);
    }
}

void TstOrtDatei::schreibenLegtOrdnerAn()
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("neu/velmarik/tivar/standort.xml"));
    OrtTabelle t;
    t.SetzeOrte(kDrei);
    SpeichereOrte(pfad, t);
    QCOMPARE(LeseOrtDatei(pfad), kDrei);
    QVERIFY(!QFile::exists(pfad + QStringLiteral(".bak")));  // nothing was there to keep
}

void TstOrtDatei::sicherung()
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("standort.xml"));
    const QByteArray alt = inhalt(fixture(QStringLiteral("orte_drei_eingerueckt.xml")));
    schreibe(pfad, alt);

    OrtTabelle t;
    t.SetzeOrte({{"A", "1", "2", "3"}});
    SpeichereOrte(pfad, t);
    QCOMPARE(inhalt(pfad + QStringLiteral(".bak")), alt);
    QCOMPARE(LeseOrtDatei(pfad), t.Orte());

    // A later save of the same run keeps the file as it was before the first.
    t.SetzeOrte({{"B", "1", "2", "3"}});
    SpeichereOrte(pfad, t);
    QCOMPARE(inhalt(pfad + QStringLiteral(".bak")), alt);
    QCOMPARE(LeseOrtDatei(pfad), t.Orte());
}

void TstOrtDatei::fehlgeschlagenesSchreibenLaesstAlteDatei()
{
    QTemporaryDir dir;
    OrtTabelle t;
    t.SetzeOrte({{"A", "1", "2", "3"}});

    // A folder that cannot be created: its parent is a file.
    schreibe(dir.filePath(QStringLiteral("datei")), "x");
    const QString unmoeglich = dir.filePath(QStringLiteral("datei/tivar/standort.xml"));
    QCOMPARE(fehlerVon([&] { SpeichereOrte(unmoeglich, t); }),
             QStringLiteral("Der Ordner '%1' kann nicht angelegt werden").arg(dir.filePath(QStringLiteral("datei/tivar"))));

    // The backup cannot be written: the old file stays as it was.
    const QString pfad = dir.filePath(QStringLiteral("standort.xml"));
    const QByteArray alt = inhalt(fixture(QStringLiteral("orte_drei.xml")));
    schreibe(pfad, alt);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("standort.xml.bak")));
    const QString fehler = fehlerVon([&] { SpeichereOrte(pfad, t); });
    QVERIFY2(fehler.startsWith(QStringLiteral("Die Datei '%1.bak' kann nicht geschrieben werden (").arg(pfad)),
             qPrintable(fehler));
    QCOMPARE(inhalt(pfad), alt);

    // The places file itself cannot be replaced.
    const QString ordnerStattDatei = dir.filePath(QStringLiteral("ordner/standort.xml"));
    QVERIFY(QDir().mkpath(ordnerStattDatei));
    QVERIFY(fehlerVon([&] { SchreibeOrtDatei(ordnerStattDatei, t.Orte()); }).contains("kann nicht geschrieben werden"));
    QVERIFY(QFileInfo(ordnerStattDatei).isDir());

    // A control character would make a file nobody can read back.
    const QString fehlerZeichen = fehlerVon([&] { SchreibeOrtDatei(pfad, {{QStringLiteral("A\u0001"), "1", "2", "3"}}); });
    QVERIFY2(fehlerZeichen.contains(QStringLiteral("nicht gespeichert werden")), qPrintable(fehlerZeichen));
    QVERIFY(!fehlerVon([&] { SchreibeOrtDatei(pfad, {{QString(QChar(0xD800)), "1", "2", "3"}}); }).isEmpty());
    QCOMPARE(inhalt(pfad), alt);
}

// A new places file in a folder not there yet, known to the program as it
// wrote it; where a file stands by then, nothing is written.
void TstOrtDatei::legeOrtDateiAn()
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("neu/tiefer/standort.xml"));
    OrtDateiStand stand;
    QVERIFY(::LegeOrtDateiAn(pfad, kDrei, stand));
    QCOMPARE(LeseOrtDatei(pfad), kDrei);
    QVERIFY(stand.Bekannt(pfad));
    QVERIFY(!stand.Geaendert(pfad, inhalt(pfad)));
    QCOMPARE(stand.Basis(pfad), kDrei);
    QVERIFY(!QFileInfo::exists(pfad + QStringLiteral(".lock")));

    const QByteArray vorher = inhalt(pfad);
    QVERIFY(!::LegeOrtDateiAn(pfad, {kDrei.front()}, stand));
    QCOMPARE(inhalt(pfad), vorher);
    QCOMPARE(QDir(QFileInfo(pfad).path()).entryList(QDir::Files | QDir::Hidden), QStringList{"standort.xml"});
}

void TstOrtDatei::haengeOrtAn()
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("standort.xml"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("orte_drei_eingerueckt.xml")), pfad));
    const Standort neu{"Chur & \"Umgebung\"", "46,8500", "9,5300", "abc"};
    ::HaengeOrtAn(pfad, neu);
    ::HaengeOrtAn(pfad, neu);

    QCOMPARE(LeseOrtDatei(pfad), kDrei + QList<Standort>({neu, neu}));
    QDomDocument dok;
    QVERIFY(dok.setContent(inhalt(pfad)));
    QVERIFY(dok.firstChild().isProcessingInstruction());  // what was in the file stays
    QVERIFY(dok.childNodes().at(1).isComment());
    const QDomElement letzter = dok.documentElement().lastChild().toElement();
    QCOMPARE(letzter.tagName(), QStringLiteral("ort"));
    QCOMPARE(letzter.childNodes().size(), 3);
    QCOMPARE(letzter.childNodes().at(0).nodeName(), QStringLiteral("Nord"));
    QCOMPARE(letzter.childNodes().at(1).nodeName(), QStringLiteral("ost"));
    QCOMPARE(letzter.childNodes().at(2).nodeName(), QStringLiteral("zone"));
}

void TstOrtDatei::haengeOrtAnFehler()
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("standort.xml"));
    const Standort neu{"A", "1", "2", "3"};

    QVERIFY(fehlerVon([&] { ::HaengeOrtAn(pfad, neu); }).contains("kann nicht gelesen werden"));
    QVERIFY(!QFile::exists(pfad));

    for (const char* datei : {"orte_falsche_wurzel.xml", "orte_doctype_intern.xml", "orte_kein_xml.xml"}) {
        QFile::remove(pfad);
        QVERIFY(QFile::copy(fixture(QString::fromLatin1(datei)), pfad));
        const QByteArray vorher = inhalt(pfad);
        QVERIFY2(!fehlerVon([&] { ::HaengeOrtAn(pfad, neu); }).isEmpty(), datei);
        QCOMPARE(inhalt(pfad), vorher);
    }
    QFile::remove(pfad);
    QVERIFY(QFile::copy(fixture(QStringLiteral("orte_falsche_wurzel.xml")), pfad));
    QCOMPARE(fehlerVon([&] { ::HaengeOrtAn(pfad, neu); }),
             QStringLiteral("Die Datei '%1' enthält kein Element 'Orte'").arg(pfad));
}

// Whatever encoding the file declared, what is appended and what was there
// read back unchanged, and the file is UTF-8 from then on.
void TstOrtDatei::kodierungBeimAnhaengen_data()
{
    QTest::addColumn<QString>("datei");
    QTest::newRow("windows-1252") << "orte_windows1252.xml";
    QTest::newRow("ISO-8859-1") << "orte_latin1.xml";
    QTest::newRow("UTF-8") << "orte_drei_eingerueckt.xml";
}

void TstOrtDatei::kodierungBeimAnhaengen()
{
    QFETCH(QString, datei);
    QTemporaryDir dir;
    const QString pfad = OrtDateiPfad(dir.path());
    QVERIFY(QFile::copy(fixture(datei), pfad));
    const QList<Standort> vorher = LeseOrtDatei(pfad);
    const Standort neu{"Zürich Süd – Brücke", "47,3", "8,5", "1"};
    ::HaengeOrtAn(pfad, neu);

    QCOMPARE(LeseOrtDatei(pfad), vorher + QList<Standort>{neu});
    const QByteArray text = inhalt(pfad);
    QVERIFY2(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), text.constData());
    QVERIFY(text.contains(neu.name.toUtf8()));
    QVERIFY(text.contains(vorher[0].name.toUtf8()));
    QCOMPARE(QString::fromUtf8(text).toUtf8(), text);  // nothing but UTF-8 in it
}

// A file read only in part stays as it was: kept as .defekt before it is
// first replaced, and .bak holds it as it was before this run's first save,
// both with the file's own permissions.
void TstOrtDatei::teilweiseGelesen()
{
    QTemporaryDir dir;
    const QString pfad = OrtDateiPfad(dir.path());
    QVERIFY(QFile::copy(fixture(QStringLiteral("orte_ohne_name.xml")), pfad));
    const QByteArray alt = inhalt(pfad);
    const auto privat = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto rechte = [](const QString& datei) {
        // Owner, group and others; Qt adds the bits of the user who asks.
        return QFileInfo(datei).permissions() & QFileDevice::Permissions(0x7077);
    };
    QVERIFY(QFile::setPermissions(pfad, privat));

    OrtDateiStand stand;
    OrtTabelle t;
    const QString fehler = fehlerVon([&] { FuelleOrte(t, dir.path(), stand); });
    QVERIFY2(fehler.contains(QStringLiteral("hat kein Attribut 'name'; die Datei bleibt, wie sie ist, und wird vor dem "
                                            "ersten Speichern als '%1.defekt' aufbewahrt")
                                 .arg(pfad)),
             qPrintable(fehler));
    QCOMPARE(t.rowCount(), 3);
    QCOMPARE(inhalt(pfad), alt);

    t.SetzeZelle(0, 1, QStringLiteral("Thun"));
    // Not replaced until the user agrees (the editor asks).
    QVERIFY_THROWS_EXCEPTION(EOrtDateiNichtGelesen, SpeichereOrte(pfad, t, stand));
    QCOMPARE(inhalt(pfad), alt);
    QVERIFY(!QFile::exists(pfad + QStringLiteral(".defekt")));
    stand.ErlaubeErsetzen(pfad, alt);
    SpeichereOrte(pfad, t, stand);
    t.SetzeZelle(0, 2, QStringLiteral("Spiez"));
    SpeichereOrte(pfad, t, stand);

    QCOMPARE(LeseOrtDatei(pfad), t.Orte());
    for (const char* endung : {".defekt", ".bak"}) {
        const QString kopie = pfad + QLatin1String(endung);
        QCOMPARE(inhalt(kopie), alt);
        QCOMPARE(rechte(kopie), privat);
    }
    QCOMPARE(rechte(pfad), privat);
    QVERIFY(!QFile::exists(pfad + QStringLiteral(".defekt.2")));

    // A later run finds another broken file: the old .defekt stays.
    QFile::remove(pfad);
    QVERIFY(QFile::copy(fixture(QStringLiteral("orte_zwei_kinder.xml")), pfad));
    OrtDateiStand zweiterLauf;
    OrtTabelle t2;
    QVERIFY(fehlerVon([&] { FuelleOrte(t2, dir.path(), zweiterLauf); }).contains(".defekt.2'"));
    zweiterLauf.ErlaubeErsetzen(pfad, inhalt(pfad));
    SpeichereOrte(pfad, t2, zweiterLauf);
    QCOMPARE(inhalt(pfad + QStringLiteral(".defekt")), alt);
    QCOMPARE(inhalt(pfad + QStringLiteral(".defekt.2")), inhalt(fixture(QStringLiteral("orte_zwei_kinder.xml"))));
}

// Two programs on one file: the second save does not silently replace the
// first one's, and an append keeps what the file holds.
void TstOrtDatei::fremdeAenderungNichtUeberschrieben()
{
    QTemporaryDir dir;
    const QString pfad = OrtDateiPfad(dir.path());
    QVERIFY(QFile::copy(fixture(QStringLiteral("orte_drei.xml")), pfad));
    OrtDateiStand a, b;
    OrtTabelle ta, tb;
    FuelleOrte(ta, dir.path(), a);
    FuelleOrte(tb, dir.path(), b);

    ta.SetRowCount(4);
    ta.NimmOrtAuf(3, {"Olten", "47.35", "7.9", "1"});
    SpeichereOrte(pfad, ta, a);
    tb.SetRowCount(4);
    tb.NimmOrtAuf(3, {"Basel", "47.56", "7.59", "1"});
    try {
        SpeichereOrte(pfad, tb, b);
        QFAIL("the second program wrote over the first one's place");
    } catch (const EOrtDateiGeaendert& e) {
        QVERIFY(QString::fromStdString(e.Message()).contains(QStringLiteral("von einem anderen Programm geändert")));
    }
    QCOMPARE(LeseOrtDatei(pfad), ta.Orte());

    const Standort chur{"Chur", "46.85", "9.53", "1"};
    ::HaengeOrtAn(pfad, chur, b);
    QCOMPARE(LeseOrtDatei(pfad), ta.Orte() + QList<Standort>{chur});
    // b still does not know the file: its list lacks Olten.
    QVERIFY_THROWS_EXCEPTION(EOrtDateiGeaendert, SpeichereOrte(pfad, tb, b));
    // a knew the file before the append and follows it.
    ta.SetRowCount(5);
    ta.NimmOrtAuf(4, {"Aarau", "47.39", "8.04", "1"});
    QVERIFY_THROWS_EXCEPTION(EOrtDateiGeaendert, SpeichereOrte(pfad, ta, a));
}

// Two processes appending at the same time: the lock file keeps every place.
void TstOrtDatei::zweiProzesseHaengenAn()
{
    QTemporaryDir dir;
    const QString pfad = OrtDateiPfad(dir.path());
    SchreibeOrtDatei(pfad, kDrei);
    constexpr int kJe = 40;
    QProcess eins, zwei;
    eins.start(QStringLiteral(ORT_ANHAENGER), {pfad, QStringLiteral("eins"), QString::number(kJe)});
    zwei.start(QStringLiteral(ORT_ANHAENGER), {pfad, QStringLiteral("zwei"), QString::number(kJe)});
    for (QProcess* p : {&eins, &zwei}) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(p->readAllStandardError(), QByteArray());
    }
    const QList<Standort> orte = LeseOrtDatei(pfad);
    QCOMPARE(orte.size(), kDrei.size() + 2 * kJe);
    QCOMPARE(orte.mid(0, kDrei.size()), kDrei);
    for (const char* wer : {"eins", "zwei"})
        for (int i = 0; i < kJe; ++i) {
            const QString name = QStringLiteral("%1 %2").arg(QLatin1String(wer)).arg(i);
            QVERIFY2(std::any_of(orte.begin(), orte.end(), [&](const Standort& o) { return o.name == name; }),
                     qPrintable(name));
        }
}

// Whatever else than a file stands at the path is named, by the load, the
// editor's save and the converter's append alike, and nothing there is
// replaced; a named pipe is never opened in a way that waits for a writer.
void TstOrtDatei::sonderpfade_data() { SonderpfadZeilen(); }

void TstOrtDatei::sonderpfade()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes and symbolic links only on Unix");
#else
    QFETCH(QString, art);
    QFETCH(QString, grund);
    QTemporaryDir dir;
    const QString pfad = OrtDateiPfad(dir.path());
    QVERIFY(LegeSonderpfadAn(art, pfad));
    const auto stehtNoch = [&] {
        const QFileInfo info(pfad);
        return art == "ordner" ? info.isDir() : art == "pipe" ? !info.isSymLink() && info.exists() : info.isSymLink();
    };
    const QString lesen = QStringLiteral("Die Datei '%1' kann nicht gelesen werden ").arg(pfad) + grund;
    const QString schreiben = QStringLiteral("Die Datei '%1' kann nicht geschrieben werden ").arg(pfad) + grund;

    OrtDateiStand stand;
    OrtTabelle t;
    t.SetzeOrte({{"Thun", "46.76", "7.63", "1"}});
    QCOMPARE(fehlerVon([&] { FuelleOrte(t, dir.path(), stand); }), lesen);
    QCOMPARE(t.Orte(), (QList<Standort>{{"Thun", "46.76", "7.63", "1"}}));  // no default place in its stead
    QCOMPARE(fehlerVon([&] { LeseOrtDatei(pfad); }), lesen);
    QCOMPARE(fehlerVon([&] { ::SucheOrt(QStringLiteral("Bern"), dir.path()); }), lesen);
    QCOMPARE(fehlerVon([&] { SpeichereOrte(pfad, t, stand); }), schreiben);
    QVERIFY(stehtNoch());
    QCOMPARE(fehlerVon([&] { ::HaengeOrtAn(pfad, kDrei[0], stand); }), lesen);
    QVERIFY(stehtNoch());
    QVERIFY(!QFile::exists(pfad + QStringLiteral(".bak")));

    // The same where the lock file goes: QLockFile would read it.
    QTemporaryDir zweiter;
    const QString datei = OrtDateiPfad(zweiter.path());
    SchreibeOrtDatei(datei, kDrei);
    QCOMPARE(mkfifo(QFile::encodeName(datei + QStringLiteral(".lock")).constData(), 0600), 0);
    QVERIFY(fehlerVon([&] { ::HaengeOrtAn(datei, kDrei[0]); }).contains(QStringLiteral("Sperrdatei")));
    QCOMPARE(LeseOrtDatei(datei), kDrei);
#endif
}

// A link to a places file that was read as such is written through: the
// link stays, the file it points to gets the list.
void TstOrtDatei::verweisAufOrtsliste()
{
#ifndef Q_OS_UNIX
    QSKIP("symbolic links only on Unix");
#else
    QTemporaryDir dir;
    const QString ziel = dir.filePath(QStringLiteral("orte/meine.xml"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("orte"))));
    SchreibeOrtDatei(ziel, kDrei);
    const QString pfad = OrtDateiPfad(dir.path());
    QCOMPARE(symlink("orte/meine.xml", QFile::encodeName(pfad).constData()), 0);
    OrtDateiStand stand;
    OrtTabelle t;
    QCOMPARE(FuelleOrte(t, dir.path(), stand), OrtQuelle::DatenOrdner);
    t.SetzeZelle(0, 0, QStringLiteral("Biel"));
    SpeichereOrte(pfad, t, stand);
    QVERIFY(QFileInfo(pfad).isSymLink());
    QCOMPARE(LeseOrtDatei(ziel), t.Orte());
    const Standort chur{"Chur", "46.85", "9.53", "1"};
    ::HaengeOrtAn(pfad, chur, stand);
    QVERIFY(QFileInfo(pfad).isSymLink());
    QCOMPARE(LeseOrtDatei(ziel), t.Orte() + QList<Standort>{chur});
#endif
}

// The files beside the places file are the program's own: a backup or a
// copy of a broken file where a symbolic link stands replaces the link,
// never the file it leads to (nor makes one where it leads nowhere); a link
// where the lock file goes is told as what it is, and nothing is written.
void TstOrtDatei::nebendateiIstVerweis_data()
{
    QTest::addColumn<QString>("endung");
    QTest::addColumn<QString>("ziel");  // where the link leads, beside the places file
    QTest::newRow(".bak auf eine Datei") << ".bak" << "notizen.txt";
    QTest::newRow(".bak ins Leere") << ".bak" << "fehlt/notizen.txt";
    QTest::newRow(".defekt ins Leere") << ".defekt" << "fehlt.txt";
    QTest::newRow(".lock auf eine Datei") << ".lock" << "notizen.txt";
    QTest::newRow(".lock ins Leere") << ".lock" << "fehlt.txt";
}

void TstOrtDatei::nebendateiIstVerweis()
{
#ifndef Q_OS_UNIX
    QSKIP("symbolic links only on Unix");
#else
    QFETCH(QString, endung);
    QFETCH(QString, ziel);
    QTemporaryDir dir;
    const QString pfad = OrtDateiPfad(dir.path());
    const QString notizen = dir.filePath(QStringLiteral("notizen.txt"));
    const QByteArray fremd("Einkaufsliste: Brot, Milch\n");
    schreibe(notizen, fremd);
    // .defekt is written only for a file read in part.
    const bool defekt = endung == QLatin1String(".defekt");
    if (defekt)
        QVERIFY(QFile::copy(fixture(QStringLiteral("orte_ohne_name.xml")), pfad));
    else
        SchreibeOrtDatei(pfad, kDrei);
    const QByteArray alt = inhalt(pfad);
    const QString seite = pfad + endung;
    QVERIFY(QFile::link(ziel, seite));

    OrtDateiStand stand;
    OrtTabelle t;
    const QString geladen = fehlerVon([&] { FuelleOrte(t, dir.path(), stand); });
    QCOMPARE(geladen.isEmpty(), !defekt);
    if (defekt) stand.ErlaubeErsetzen(pfad, alt);
    t.SetzeZelle(0, 0, QStringLiteral("Biel"));
    const QString fehler = fehlerVon([&] { SpeichereOrte(pfad, t, stand); });

    QCOMPARE(inhalt(notizen), fremd);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("fehlt"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("fehlt.txt"))));
    if (endung == QLatin1String(".lock")) {
        QVERIFY2(fehler.contains(QStringLiteral("Sperrdatei '%1'").arg(seite)), qPrintable(fehler));
        QVERIFY2(fehler.contains(QStringLiteral("Verweis auf '%1'").arg(ziel)), qPrintable(fehler));
        QVERIFY2(!fehler.contains(QStringLiteral("anderes Programm")), qPrintable(fehler));
        QCOMPARE(inhalt(pfad), alt);
        QVERIFY(QFileInfo(seite).isSymLink());
        return;
    }
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QVERIFY(!QFileInfo(seite).isSymLink());
    QCOMPARE(inhalt(seite), alt);
    QCOMPARE(QFileInfo(seite).permissions(), QFileInfo(pfad).permissions());
    QCOMPARE(LeseOrtDatei(pfad), t.Orte());
#endif
}

// An append to a file read only up to a broken place is refused, as for a
// file that cannot be read: the new place would stand behind the broken
// one, where no reader sees it.
void TstOrtDatei::anhaengenAnTeilweiseGelesene()
{
    QTemporaryDir dir;
    const QString pfad = OrtDateiPfad(dir.path());
    QVERIFY(QFile::copy(fixture(QStringLiteral("orte_ohne_name.xml")), pfad));
    QVERIFY(QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QByteArray alt = inhalt(pfad);
    OrtDateiStand stand;
    OrtTabelle t;
    QVERIFY(!fehlerVon([&] { FuelleOrte(t, dir.path(), stand); }).isEmpty());

    const QString fehler = fehlerVon([&] { ::HaengeOrtAn(pfad, {"Chur", "46.85", "9.53", "1"}, stand); });
    QVERIFY2(fehler.contains(QStringLiteral("hat kein Attribut 'name'")), qPrintable(fehler));
    QVERIFY2(fehler.endsWith(QStringLiteral("der Ort wurde nicht angehängt")), qPrintable(fehler));
    QCOMPARE(inhalt(pfad), alt);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("standort.xml")});
}

// A UTF-16 file, which the program reads, with half a surrogate pair in a
// name: that place is not taken, and nothing is appended to the file, which
// stays as it was, no other place lost.
void TstOrtDatei::halbesPaarInUtf16()
{
    QTemporaryDir dir;
    const QString pfad = OrtDateiPfad(dir.path());
    QVERIFY(QFile::copy(fixture(QStringLiteral("orte_utf16_halbes_paar.xml")), pfad));
    const QByteArray alt = inhalt(pfad);

    OrtDateiStand stand;
    OrtTabelle t;
    const QString fehler = fehlerVon([&] { FuelleOrte(t, dir.path(), stand); });
    QVERIFY2(fehler.startsWith(QStringLiteral("Im Ort Nr. 2 in '%1' enthält der Name ein Zeichen, das in XML nicht "
                                              "vorkommen darf")
                                   .arg(pfad)),
             qPrintable(fehler));
    QCOMPARE(t.rowCount(), 4);
    QCOMPARE(t.Ort(0), (Standort{"Bern", "46.95", "7.45", "1"}));

    const QString anhaengen = fehlerVon([&] { ::HaengeOrtAn(pfad, {"Neu", "1", "2", "3"}, stand); });
    QVERIFY2(anhaengen.endsWith(QStringLiteral("der Ort wurde nicht angehängt")), qPrintable(anhaengen));
    QCOMPARE(inhalt(pfad), alt);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("standort.xml")});
}

// Whitespace written as character references counts as a node where it
// stands; the append keeps it so, so that the place keeps its field.
void TstOrtDatei::zeichenverweisBleibt_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Standort>("ort");
    QTest::newRow("&#32; vor Nord") << QByteArray("<Orte><ort name=\"A\">&#32;<Nord>1</Nord><ost>2</ost></ort></Orte>")
                                    << Standort{"A", " ", "1", "2"};
    QTest::newRow("&#9;&#10; zwischen") << QByteArray("<Orte><ort name=\"B\"><Nord>1</Nord>&#9;&#10;<ost>2</ost></ort></Orte>")
                                        << Standort{"B", "1", "\t\n", "2"};
    QTest::newRow("&#13; am Ende") << QByteArray("<Orte><ort name=\"C\"><Nord>1</Nord><ost>2</ost>&#13;</ort></Orte>")
                                   << Standort{"C", "1", "2", "\r"};
}

void TstOrtDatei::zeichenverweisBleibt()
{
    QFETCH(QByteArray, text);
    QFETCH(Standort, ort);
    QTemporaryDir dir;
    const QString pfad = OrtDateiPfad(dir.path());
    schreibe(pfad, text);
    QCOMPARE(LeseOrtDatei(pfad), QList<Standort>{ort});
    const Standort neu{"Neu", "1", "2", "3"};
    ::HaengeOrtAn(pfad, neu);
    QCOMPARE(LeseOrtDatei(pfad), (QList<Standort>{ort, neu}));
    // The editor's save writes the same place as a place of its own.
    OrtTabelle t;
    FuelleOrte(t, dir.path());
    SpeichereOrte(pfad, t);
    QCOMPARE(LeseOrtDatei(pfad), (QList<Standort>{ort, neu}));
}

// Empty fields read into the table (where they show as " ") go back into
// the file empty, so that a list is written byte for byte as it was read;
// a blank typed into a cell stays a blank.
void TstOrtDatei::leereFelderBleibenLeer()
{
    QTemporaryDir dir;
    const QString pfad = OrtDateiPfad(dir.path());
    const QList<Standort> orte{{"", "46.95", "", ""}, {"Bern", "46.95", "7.45", "1"}, {"Leer", "", "", ""}};
    SchreibeOrtDatei(pfad, orte);
    const QByteArray vorher = inhalt(pfad);
    QVERIFY2(vorher.startsWith("<Orte><ort name=\"\"><Nord>46.95</Nord><ost/><zone/></ort>"), vorher.constData());
    OrtDateiStand stand;
    OrtTabelle t;
    FuelleOrte(t, dir.path(), stand);
    QCOMPARE(t.Zelle(OrtTabelle::SpalteName, 0), QStringLiteral(" "));
    QCOMPARE(t.Zelle(OrtTabelle::SpalteZone, 2), QStringLiteral(" "));
    SpeichereOrte(pfad, t, stand);
    QCOMPARE(inhalt(pfad), vorher);
    QCOMPARE(LeseOrtDatei(pfad), orte);

    // Cleared and typed: a blank, though it looks the same.
    t.SetzeZelle(OrtTabelle::SpalteOst, 2, QString());
    t.SetzeZelle(OrtTabelle::SpalteOst, 2, QStringLiteral(" "));
    SpeichereOrte(pfad, t, stand);
    QCOMPARE(LeseOrtDatei(pfad).last(), (Standort{"Leer", "", " ", ""}));
}

// The writers keep to the size the reader takes: a list that would be
// larger is refused with a German message, before the file is touched.
void TstOrtDatei::groesseBeimSchreiben()
{
    QTemporaryDir dir;
    const QString pfad = OrtDateiPfad(dir.path());
    SchreibeOrtDatei(pfad, kDrei);
    const QByteArray alt = inhalt(pfad);
    // 256 euro signs take 768 bytes in UTF-8: 11,000 such places pass 32 MB.
    const QString lang(kOrtTextLaengeMax, QChar(0x20AC));
    OrtDateiStand stand;
    OrtTabelle t;
    FuelleOrte(t, dir.path(), stand);
    t.SetRowCount(11000);
    for (int i = 3; i < t.rowCount(); ++i) t.NimmOrtAuf(i, {lang, lang, lang, lang});
    const QString fehler = fehlerVon([&] { SpeichereOrte(pfad, t, stand); });
    QVERIFY2(fehler.startsWith(QStringLiteral("Die Ortsliste wäre mit 33 MB größer, als eine Ortsliste sein kann "
                                              "(höchstens 32 MB)")),
             qPrintable(fehler));
    QCOMPARE(inhalt(pfad), alt);

    // An append to a file just below the limit.
    QByteArray gross = "<Orte>";
    gross += QByteArray(kOrtDateiGroesseMax - 100, ' ');
    gross += "<ort name=\"A\"><Nord>1</Nord><ost>2</ost><zone>3</zone></ort></Orte>";
    QVERIFY(gross.size() <= kOrtDateiGroesseMax);
    schreibe(pfad, gross);
    QVERIFY(fehlerVon([&] { ::HaengeOrtAn(pfad, kDrei[0]); }).contains(QStringLiteral("größer, als eine Ortsliste")));
    QCOMPARE(inhalt(pfad).size(), gross.size());
}

// 32 MB of "<a/>": 8.4 million entries, more than any list that can be
// saved again. Refused before the table gets a row for each.
void TstOrtDatei::zuVieleEintraege()
{
    QTemporaryDir dir;
    const QString pfad = OrtDateiPfad(dir.path());
    QByteArray text = "<Orte>";
    text += QByteArray("<a/>").repeated((kOrtDateiGroesseMax - 16) / 4);
    text += "</Orte>";
    schreibe(pfad, text);
    OrtTabelle t;
    const QString fehler = fehlerVon([&] { FuelleOrte(t, dir.path()); });
    QVERIFY2(fehler.startsWith(QStringLiteral("Die Datei '%1' hat mehr als %2 Einträge in 'Orte'; so viele Orte kann "
                                              "eine Ortsliste nicht haben")
                                   .arg(pfad)
                                   .arg(kOrtAnzahlMax)),
             qPrintable(fehler));
    QCOMPARE(t.rowCount(), 1);
    // As many as can be saved again are read: the most empty places that
    // fit into the size limit as the writer writes them.
    text = "<Orte>" + QByteArray("<a/>").repeated(kOrtAnzahlMax) + "</Orte>";
    QCOMPARE(LeseOrtXml(text, pfad).anzahl, kOrtAnzahlMax);
    const qsizetype leer = SchreibeOrtXml(QList<Standort>(2)).size() - SchreibeOrtXml(QList<Standort>(1)).size();
    const qsizetype rahmen = SchreibeOrtXml({}).size();
    QCOMPARE(leer, kOrtBytesMin);
    QVERIFY(rahmen + kOrtAnzahlMax * leer <= kOrtDateiGroesseMax);
    QVERIFY(rahmen + (kOrtAnzahlMax + 1) * leer > kOrtDateiGroesseMax);
}

// The parser checks each attribute against the others of its tag; a tag
// with more than a places file can need is refused before it gets there.
// The file of 80,000 attributes took it 17 seconds before.
void TstOrtDatei::attribute_data()
{
    const auto ort = [](int attribute, const QByteArray& wert = "") {
        QByteArray tag = "<ort name=\"A\"";
        for (int i = 1; i < attribute; ++i) tag += " a" + QByteArray::number(i) + "=\"" + wert + "\"";
        return "<Orte>" + tag + "><Nord>1</Nord><ost>2</ost><zone>3</zone></ort></Orte>";
    };
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("zeile");  // of the tag refused; 0: read
    QTest::newRow("16 Attribute") << ort(16) << 0;
    QTest::newRow("17 Attribute") << ort(17) << 1;
    QTest::newRow("80000 Attribute") << ort(80000) << 1;
    QTest::newRow("= in Werten") << ort(3, "a=b=c=d=e=f=g=h=i=j=k=l=m=n=o=p=q=r=s") << 0;
    QTest::newRow("= in Kommentar und CDATA")
        << QByteArray("<Orte><!-- a=1 b=2 c=3 d=4 e=5 f=6 g=7 h=8 i=9 j=1 k=2 l=3 m=4 n=5 o=6 p=7 q=8 -->"
                      "<ort name=\"A\"><Nord><![CDATA[a=b=c=d=e=f=g=h=i=j=k=l=m=n=o=p=q=r]]></Nord><ost>2</ost>"
                      "<zone>3</zone></ort></Orte>")
        << 0;
    QTest::newRow("UTF-16, zweite Zeile") << QByteArray("\xff\xfe") + [&] {
        const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n") +
                             QString::fromUtf8(ort(80000).mid(0));
        return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    }() << 2;
}

void TstOrtDatei::attribute()
{
    QFETCH(QByteArray, text);
    QFETCH(int, zeile);
    const QString fehler = fehlerVon([&] { LeseOrtXml(text, QStringLiteral("q.xml")); });
    if (zeile == 0) {
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        return;
    }
    QCOMPARE(fehler, QStringLiteral("Die Datei 'q.xml' hat in Zeile %1 ein Element mit mehr als 16 Attributen; so "
                                    "etwas enthält eine Ortsliste nicht")
                         .arg(zeile));
    QVERIFY(fehlerVon([&] { OrtXmlMitNeuemOrt(text, QStringLiteral("q.xml"), kDrei[0]); }) == fehler);
}

// A place's texts have at most kOrtTextLaengeMax characters: a longer one
// ends the reading at its place and is refused by the writers.
void TstOrtDatei::textLaenge_data()
{
    QTest::addColumn<int>("feld");
    QTest::addColumn<int>("laenge");
    QTest::addColumn<QString>("meldung");  // empty: read
    QTest::newRow("Name 256") << 0 << 256 << "";
    QTest::newRow("Name 257") << 0 << 257 << "ist der Name mit 257 Zeichen zu lang (höchstens 256)";
    QTest::newRow("Name 30 MB") << 0 << 30 * 1024 * 1024 << "ist der Name mit 31457280 Zeichen zu lang (höchstens 256)";
    QTest::newRow("Nord 257") << 1 << 257 << "ist die Angabe 'Nord' mit 257 Zeichen zu lang (höchstens 256)";
    QTest::newRow("Zeitzone 300") << 4 << 300 << "ist die Zeitzone mit 300 Zeichen zu lang (höchstens 256)";
}

void TstOrtDatei::textLaenge()
{
    QFETCH(int, feld);
    QFETCH(int, laenge);
    QFETCH(QString, meldung);
    Standort ort = kDrei[1];
    ort.Text(feld) = QString(laenge, QLatin1Char('x'));
    const QByteArray text = "<Orte><ort name=\"Bern\"><Nord>46.95</Nord><ost>7.45</ost><zone>1</zone></ort>"
                            "<ort name=\"" + ort.name.toUtf8() + "\" zeitzone=\"" + ort.region.toUtf8() + "\"><Nord>" +
                            ort.nord.toUtf8() + "</Nord><ost>7.63</ost><zone>1</zone></ort></Orte>";
    const OrtLesung lesung = LeseOrtXml(text, QStringLiteral("q.xml"));
    const QString schreiben = fehlerVon([&] { SchreibeOrtXml({kDrei[0], ort}); });
    if (meldung.isEmpty()) {
        QVERIFY2(lesung.Vollstaendig(), qPrintable(lesung.fehler));
        QCOMPARE(lesung.orte.last().Text(feld).size(), laenge);
        QVERIFY2(schreiben.isEmpty(), qPrintable(schreiben));
        return;
    }
    QCOMPARE(lesung.fehler, QStringLiteral("Im Ort Nr. 2 in 'q.xml' ") + meldung);
    QCOMPARE(lesung.orte.size(), 2);
    QCOMPARE(lesung.felderDesLetzten, feld == 1 ? 1 : 0);
    QVERIFY2(schreiben.startsWith(QStringLiteral("Im Ort '") + ort.name.left(40) + QStringLiteral("' ist ")) &&
                 schreiben.contains(QStringLiteral("zu lang (höchstens 256)")),
             qPrintable(schreiben.left(200)));
    QVERIFY(fehlerVon([&] { OrtXmlMitNeuemOrt("<Orte/>", QStringLiteral("q.xml"), ort); }).contains("zu lang"));
}

// A write that the disk refuses names the real cause, read before the
// write is cancelled, and leaves the old file whole.
void TstOrtDatei::schreibfehlerNenntUrsache()
{
#ifndef Q_OS_UNIX
    QSKIP("file size limit only on Unix");
#else
    QTemporaryDir dir;
    const QString pfad = OrtDateiPfad(dir.path());
    SchreibeOrtDatei(pfad, kDrei);
    const QByteArray alt = inhalt(pfad);
    OrtTabelle t;
    t.SetRowCount(40);
    for (int i = 0; i < 40; ++i) t.NimmOrtAuf(i, kDrei[i % 3]);

    rlimit vorher{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    auto* signalVorher = std::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = vorher;
    klein.rlim_cur = static_cast<rlim_t>(alt.size() + 1);  // the lock file and the backup still fit
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &klein), 0);
    const QString fehler = fehlerVon([&] { SpeichereOrte(pfad, t); });
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signalVorher);

    QVERIFY2(fehler == QStringLiteral("Die Datei '%1' kann nicht geschrieben werden (die Datei würde zu groß)").arg(pfad),
             qPrintable(fehler));
    QCOMPARE(inhalt(pfad), alt);
#endif
}

void TstOrtDatei::deutscheDateifehler_data()
{
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("deutsch");
    QTest::newRow("Qt: Permission denied") << "Permission denied" << "keine Berechtigung";
    QTest::newRow("Qt: No space left on device") << "No space left on device" << "kein Platz mehr auf dem Datenträger";
    QTest::newRow("System: EROFS") << QString::fromLocal8Bit(std::strerror(EROFS))
                                   << "der Datenträger ist schreibgeschützt";
    QTest::newRow("System: EIO") << QString::fromLocal8Bit(std::strerror(EIO))
                                 << "Ein- oder Ausgabefehler des Datenträgers";
    QTest::newRow("QSaveFile: Ordner") << "Filename refers to a directory" << "das ist ein Ordner";
    QTest::newRow("unbekannt bleibt") << "Etwas ganz anderes" << "Etwas ganz anderes";
}

void TstOrtDatei::deutscheDateifehler()
{
    QFETCH(QString, meldung);
    QFETCH(QString, deutsch);
    QCOMPARE(DeutscherDateifehler(meldung), deutsch);
}

void TstOrtDatei::sucheOrt()
{
    QTemporaryDir daten;
    QCOMPARE(::SucheOrt(QStringLiteral("Bern"), daten.path()), std::optional<Standort>(kStandardOrt));
    QCOMPARE(::SucheOrt(QStringLiteral("Thun"), daten.path()), std::nullopt);

    QVERIFY(QFile::copy(fixture(QStringLiteral("orte_drei.xml")), OrtDateiPfad(daten.path())));
    QCOMPARE(::SucheOrt(QStringLiteral("Thun"), daten.path()), std::optional<Standort>(kDrei[1]));
    QCOMPARE(::SucheOrt(QStringLiteral("SYDNEY"), daten.path()), std::optional<Standort>(kDrei[2]));
    QCOMPARE(::SucheOrt(QStringLiteral("Basel"), daten.path()), std::nullopt);

    QFile::remove(OrtDateiPfad(daten.path()));
    QVERIFY(QFile::copy(fixture(QStringLiteral("orte_ohne_name.xml")), OrtDateiPfad(daten.path())));
    QVERIFY(fehlerVon([&] { ::SucheOrt(QStringLiteral("Bern"), daten.path()); }).contains("kein Attribut 'name'"));
}

QTEST_GUILESS_MAIN(TstOrtDatei)
#include "tst_ort_datei.moc"

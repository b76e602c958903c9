/*
 * Qt Test suite for the places file: path helpers, reader, writer, appender, table load and save,
 * and the German error texts they throw. Each test works in its own QTemporaryDir, with fixtures
 * copied from TIVAR_TEST_DATA or bytes written by hand. Calls go through fehlerVon, which turns a
 * thrown Exception into a string; an empty string means no throw. initTestCase must run first: it
 * calls Kennung::Setze and makes a temporary folder current, and pfade relies on that folder.
 * Tests that track other programs' changes pass one OrtDateiStand through FuelleOrte,
 * SpeichereOrte and HaengeOrtAn.
 */
#include "dateizugriff.h"
#include "fehler.h"
#include "kennung.h"
#include "ort_datei.h"
#include "ort_tabelle.h"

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

// QFETCH and the data columns in lesen_data need QList<Standort> registered as a metatype.
Q_DECLARE_METATYPE(QList<Standort>)

namespace {

// TIVAR_TEST_DATA is a string-literal macro joined with "/" at compile time, so "orte_drei.xml"
// becomes that folder plus "/orte_drei.xml".
QString fixture(const QString& name) { return QStringLiteral(TIVAR_TEST_DATA "/") + name; }

// A file that cannot be opened yields the marker "<fehlt>" instead of empty bytes, so comparing
// against a missing file fails with a readable value instead of matching an empty file.
QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// A failed QVERIFY here only returns from this helper, so the calling test goes on with a file
// that may not exist.
void schreibe(const QString& pfad, const QByteArray& text)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Returns the message of an Exception thrown by schritt, converted from std::string, or an empty
// QString if schritt returns normally. Exceptions of other types pass through to QtTest. Because
// empty means success, !fehlerVon(...).isEmpty() asserts that a call threw.
QString fehlerVon(const std::function<void()>& schritt)
{
    try {
        schritt();
    } catch (const Exception& e) {
        return QString::fromStdString(e.Message());
    }
    return QString();
}

// Reference list that orte_drei.xml and orte_drei_eingerueckt.xml must read back as, per
// lesen_data. Sydney's negative latitude and two-digit zone show that signs and longer values
// survive.
const QList<Standort> kDrei{{"Bern", "46.95", "7.45", "1"}, {"Thun", "46.76", "7.63", "1"},
                            {"Sydney", "-33.87", "151.21", "10"}};

}  // namespace

// Each private slot is a QtTest function, run in declaration order. A *_data slot fills the table
// for the slot of the same name without the suffix.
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
    void haengeOrtAnFehler();
    void kodierungBeimAnhaengen_data();
    void kodierungBeimAnhaengen();
    void teilweiseGelesen();
    void fremdeAenderungNichtUeberschrieben();
    void zweiProzesseHaengenAn();
    void keineGewoehnlicheDatei();
    void schreibfehlerNenntUrsache();
    void deutscheDateifehler_data();
    void deutscheDateifehler();
    void sucheOrt();

private:
    QTemporaryDir arbeit_;  // the working folder of the whole test, without a places file
};

// Runs once before every other slot. Making the working folder current points ArbeitsOrtDateiPfad
// at a temporary folder. setCurrent fails if the folder could not be created, and the two checks
// stop the run before any test.
void TstOrtDatei::initTestCase()
{
    Kennung::Setze();
    QVERIFY(arbeit_.isValid());
    QVERIFY(QDir::setCurrent(arbeit_.path()));
}

// OrtDateiPfad appends "/standort.xml" to a folder and does not double a trailing slash, so
// "/tmp/" gives "/tmp/standort.xml". A backslash stays an ordinary character of the name, not a
// separator.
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
    // Checked in every row, whatever the data: the working path is the folder made current in
    // initTestCase plus standort.xml.
    QCOMPARE(ArbeitsOrtDateiPfad(), QDir::currentPath() + QStringLiteral("/standort.xml"));
}

// LokalerDatenOrdner must follow XDG_DATA_HOME and add the program's two subfolders. The variable
// is reset right after the call, before any comparison, so a failing QCOMPARE cannot leave it
// pointing at the deleted temporary folder.
void TstOrtDatei::datenOrdnerFolgtXdg()
{
    QTemporaryDir daten;
    const QByteArray alt = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(daten.path()));
    const QString ordner = LokalerDatenOrdner();
    qputenv("XDG_DATA_HOME", alt);
    QCOMPARE(ordner, daten.path() + QStringLiteral("/velmarik/tivar"));
    // DatenOrdnerOhneMeldung only has to give some non-empty path here.
    QVERIFY(!DatenOrdnerOhneMeldung().isEmpty());
}

// A Standort is brace-initialised as the name, then the texts of the first, second and third
// child, then an optional region, as the zeitzone rows show.
void TstOrtDatei::lesen_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QList<Standort>>("orte");
    QTest::newRow("eine Zeile") << "orte_drei.xml" << kDrei;
    QTest::newRow("eingerückt mit Deklaration und Kommentar") << "orte_drei_eingerueckt.xml" << kDrei;
    // Positions count, not names: the zone text comes first here.
    QTest::newRow("zone ost Nord") << "orte_vertauscht.xml" << QList<Standort>{{"Bern", "1", "7.45", "46.95"}};
    // Empty fields read back as empty strings rather than failing.
    QTest::newRow("leere Felder") << "orte_leere_felder.xml" << QList<Standort>{{"", "46.95", "7.45", ""}};
    QTest::newRow("leeres Orte") << "orte_leer.xml" << QList<Standort>{};
    // The decimal commas and the en dash must come through unchanged, so the bytes are decoded by
    // the declared encoding, not as UTF-8.
    QTest::newRow("windows-1252") << "orte_windows1252.xml"
                                  << QList<Standort>{{"Zürich", "47,37", "8,54", "1"},
                                                     {"Sankt Gallen – Altstadt", "47.42", "9.37", "1"}};
    QTest::newRow("ISO-8859-1") << "orte_latin1.xml"
                                << QList<Standort>{{"Zürich", "47,37", "8,54", "1"}, {"Genève", "46.2", "6.15", "1"}};
    // Whitespace-only fields, tab included, are kept as they are, not trimmed.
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
    // Each message is checked as a prefix, with %1 for the path. Rows ending in an open
    // parenthesis leave the reason after it unchecked.
    QTest::newRow("ohne name") << "orte_ohne_name.xml" << "Der Ort Nr. 2 in '%1' hat kein Attribut 'name'";
    QTest::newRow("zwei Kinder") << "orte_zwei_kinder.xml" << "Der Ort Nr. 2 in '%1' hat nur 2 statt 3 Angaben (Nord, ost, zone)";
    QTest::newRow("Element statt Text") << "orte_element_inhalt.xml"
                                        << "Das Element 'Nord' des Ortes Nr. 2 in '%1' enthält keinen reinen Text";
    QTest::newRow("kein XML") << "orte_kein_xml.xml" << "Die Datei '%1' ist kein gültiges XML (Zeile 1, Spalte 1: ";
    QTest::newRow("falsche Wurzel") << "orte_falsche_wurzel.xml" << "Die Datei '%1' enthält kein Element 'Orte'";
    // All three DOCTYPE rows expect the same message: any document type declaration is refused,
    // even a harmless internal one.
    QTest::newRow("Entitätenbombe") << "orte_doctype_lachen.xml" << "Die Datei '%1' enthält eine Dokumenttypdeklaration";
    QTest::newRow("externe Entität") << "orte_doctype_extern.xml" << "Die Datei '%1' enthält eine Dokumenttypdeklaration";
    QTest::newRow("harmlose DOCTYPE") << "orte_doctype_intern.xml" << "Die Datei '%1' enthält eine Dokumenttypdeklaration";
    // With an empty datei nothing is copied, so pfad names a file that does not exist in a fresh
    // folder.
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

    // The message must name exactly the path built in this temporary folder, which
    // meldung.arg(pfad) fills in.
    const QString fehler = fehlerVon([&] { LeseOrtDatei(pfad); });
    QVERIFY2(fehler.startsWith(meldung.arg(pfad)), qPrintable(fehler));
    // Checked in every row, so no error message, whatever its cause, may carry the text of a
    // neighbouring file.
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
    // LeseOrtXml takes bytes and a name that appears in the message where a path would. The column
    // number after "Spalte " differs by row and is not checked.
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
    // Each depth row has one Orte and then tiefe unclosed a elements. The second row has
    // 10*1024*1024/3 = 3495253 tags of three bytes, about 10 MB, well under the 32 MB size limit,
    // so depth alone must stop it.
    QTest::newRow("100000 Ebenen") << 100000 << qint64(0) << "ist tiefer verschachtelt, als eine Ortsliste sein kann (mehr als 32 Ebenen)";
    QTest::newRow("10 MB Ebenen") << 10 * 1024 * 1024 / 3 << qint64(0) << "(mehr als 32 Ebenen)";
    // 33 * 1024 * 1024 = 34603008 bytes, reached by resize without writing content. The message
    // reports it as 33 MB and names the 32 MB ceiling.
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
        // In each row exactly one of tiefe and groesse is non-zero, and this branch picks which
        // kind of oversized file to build.
        if (tiefe > 0) {
            QByteArray text = "<Orte>";
            text += QByteArray("<a>").repeated(tiefe);
            f.write(text);
        } else {
            QVERIFY(f.resize(groesse));
        }
    }
    // The same file must be refused by three entry points: the reader, the appender, and the table
    // load through the folder. All three give the same limit text.
    const QString fehler = fehlerVon([&] { LeseOrtDatei(pfad); });
    QVERIFY2(fehler.startsWith(QStringLiteral("Die Datei '%1' ").arg(pfad)) && fehler.contains(meldung), qPrintable(fehler));
    QVERIFY(fehlerVon([&] { ::HaengeOrtAn(pfad, {"A", "1", "2", "3"}); }).contains(meldung));
    OrtTabelle t;
    QVERIFY(fehlerVon([&] { FuelleOrte(t, dir.path()); }).contains(meldung));
}

// The writer puts the whole document on one line with no declaration. A default Standort becomes
// an ort with an empty name and three empty self-closing children, and reads back as a default
// Standort.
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
    // The values hold XML markup characters, a CDATA end, a tab, carriage returns and leading
    // spaces. All must read back exactly, so the writer must neither leave them unescaped nor let
    // the parser's whitespace and line-end handling change them.
    const QList<Standort> orte{{"Bad \"Ragaz\" & <Pfäfers> 'Süd'", "47,01", "a<b>&c\"d\"]]>", "+1"},
                               {"Zürich\tSee", " 8.54", "", "x"},
                               {"  ", "   ", " a\rb\r", "\t"}};
    SchreibeOrtDatei(pfad, orte);
    const QByteArray text = inhalt(pfad);
    QVERIFY(text.contains("&amp;"));
    QVERIFY(text.contains("&lt;Pfäfers"));
    // There is no newline anywhere, yet ' a\rb\r' must read back unchanged. The carriage returns
    // therefore cannot be left to XML line-end normalisation.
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
    // The last place is added by HaengeOrtAn, so the writer and the appender must store the region
    // in the same attribute.
    SchreibeOrtDatei(pfad, orte);
    ::HaengeOrtAn(pfad, {"Kiritimati", "1.87", "-157.4", "14", "Pacific/Kiritimati"});
    const QList<Standort> alle = orte + QList<Standort>{{"Kiritimati", "1.87", "-157.4", "14", "Pacific/Kiritimati"}};
    QCOMPARE(LeseOrtDatei(pfad), alle);

    const QByteArray text = inhalt(pfad);
    // The zeitzone attribute follows name. Thun has no region and gets no attribute at all.
    QVERIFY2(text.startsWith("<Orte><ort name=\"Bern\" zeitzone=\"Europe/Zurich\"><Nord>46.95</Nord>"), text.constData());
    QVERIFY2(text.contains("<ort name=\"Thun\"><Nord>"), text.constData());

    // Read with a plain QDomDocument, as an older reader would. Child k is compared with Text(1 +
    // k), so indices 1 to 3 are the three child texts. A missing zeitzone attribute reads as an
    // empty string, which matches an empty region.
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
    // The first list has no regions. The second mixes a region with none, so FuelleOrte must keep
    // the region in the table and SpeichereOrte must write it back in the same bytes.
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
    // SpeichereOrte creates the three missing folders below the temporary folder before writing.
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
    // The first save copies the earlier bytes, declaration and comment included, to .bak
    // unchanged.
    QCOMPARE(inhalt(pfad + QStringLiteral(".bak")), alt);
    QCOMPARE(LeseOrtDatei(pfad), t.Orte());

    // A later save of the same run keeps the file as it was before the first.
    t.SetzeOrte({{"B", "1", "2", "3"}});
    SpeichereOrte(pfad, t);
    // After the second save .bak still holds alt, not the list with A.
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
    // The whole string is compared. The message names the first folder that cannot be made,
    // datei/tivar, not the file path.
    QCOMPARE(fehlerVon([&] { SpeichereOrte(unmoeglich, t); }),
             QStringLiteral("Der Ordner '%1' kann nicht angelegt werden").arg(dir.filePath(QStringLiteral("datei/tivar"))));

    // The backup cannot be written: the old file stays as it was.
    const QString pfad = dir.filePath(QStringLiteral("standort.xml"));
    const QByteArray alt = inhalt(fixture(QStringLiteral("orte_drei.xml")));
    schreibe(pfad, alt);
    // A folder named standort.xml.bak blocks the backup. The save must stop before the places file
    // is touched, so alt is unchanged afterwards.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("standort.xml.bak")));
    const QString fehler = fehlerVon([&] { SpeichereOrte(pfad, t); });
    QVERIFY2(fehler.startsWith(QStringLiteral("Die Datei '%1.bak' kann nicht geschrieben werden (").arg(pfad)),
             qPrintable(fehler));
    QCOMPARE(inhalt(pfad), alt);

    // The places file itself cannot be replaced.
    const QString ordnerStattDatei = dir.filePath(QStringLiteral("ordner/standort.xml"));
    // mkpath makes standort.xml itself a folder, so writing must fail and leave the folder as it
    // is.
    QVERIFY(QDir().mkpath(ordnerStattDatei));
    QVERIFY(fehlerVon([&] { SchreibeOrtDatei(ordnerStattDatei, t.Orte()); }).contains("kann nicht geschrieben werden"));
    QVERIFY(QFileInfo(ordnerStattDatei).isDir());

    // A control character would make a file nobody can read back.
    const QString fehlerZeichen = fehlerVon([&] { SchreibeOrtDatei(pfad, {{QStringLiteral("A\u0001"), "1", "2", "3"}}); });
    QVERIFY2(fehlerZeichen.contains(QStringLiteral("nicht gespeichert werden")), qPrintable(fehlerZeichen));
    QVERIFY(!fehlerVon([&] { SchreibeOrtDatei(pfad, {{QString(QChar(0xD800)), "1", "2", "3"}}); }).isEmpty());
    QCOMPARE(inhalt(pfad), alt);
}

void TstOrtDatei::haengeOrtAn()
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("standort.xml"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("orte_drei_eingerueckt.xml")), pfad));
    const Standort neu{"Chur & \"Umgebung\"", "46,8500", "9,5300", "abc"};
    ::HaengeOrtAn(pfad, neu);
    ::HaengeOrtAn(pfad, neu);

    // Appending the same place twice keeps both, so duplicates are not merged.
    QCOMPARE(LeseOrtDatei(pfad), kDrei + QList<Standort>({neu, neu}));
    QDomDocument dok;
    QVERIFY(dok.setContent(inhalt(pfad)));
    QVERIFY(dok.firstChild().isProcessingInstruction());  // what was in the file stays
    QVERIFY(dok.childNodes().at(1).isComment());
    // The appended ort has the writer's layout, with Nord, ost and zone in that order, even though
    // the fixture around it is indented.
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

    // Appending to a missing file throws and creates nothing.
    QVERIFY(fehlerVon([&] { ::HaengeOrtAn(pfad, neu); }).contains("kann nicht gelesen werden"));
    QVERIFY(!QFile::exists(pfad));

    // Each broken fixture must make the append throw and stay byte for byte as it was. The file is
    // removed first because QFile::copy does not overwrite.
    for (const char* datei : {"orte_falsche_wurzel.xml", "orte_doctype_intern.xml", "orte_kein_xml.xml"}) {
        QFile::remove(pfad);
        QVERIFY(QFile::copy(fixture(QString::fromLatin1(datei)), pfad));
        const QByteArray vorher = inhalt(pfad);
        QVERIFY2(!fehlerVon([&] { ::HaengeOrtAn(pfad, neu); }).isEmpty(), datei);
        QCOMPARE(inhalt(pfad), vorher);
    }
    QFile::remove(pfad);
    QVERIFY(QFile::copy(fixture(QStringLiteral("orte_falsche_wurzel.xml")), pfad));
    // For the wrong root the appender gives exactly the reader's message.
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

// After an append the file must be UTF-8, whatever encoding the fixture declared. The new name
// adds ü and an en dash, and the old places must decode as before.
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
    // Decoding as UTF-8 and encoding again gives the same bytes only for valid UTF-8. A leftover
    // single-byte character would become a replacement character and break the equality.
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
    // privat is read and write for the owner only. The copies must get exactly these bits, not
    // default ones.
    const auto privat = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto rechte = [](const QString& datei) {
        // Owner, group and others; Qt adds the bits of the user who asks.
        return QFileInfo(datei).permissions() & QFileDevice::Permissions(0x7077);
    };
    QVERIFY(QFile::setPermissions(pfad, privat));

    OrtDateiStand stand;
    OrtTabelle t;
    // FuelleOrte throws, yet the table is filled with 3 rows and the file is untouched. stand
    // carries what this load found into the saves that follow.
    const QString fehler = fehlerVon([&] { FuelleOrte(t, dir.path(), stand); });
    QVERIFY2(fehler.contains(QStringLiteral("hat kein Attribut 'name'; die Datei bleibt, wie sie ist, und wird vor dem "
                                            "ersten Speichern als '%1.defekt' aufbewahrt")
                                 .arg(pfad)),
             qPrintable(fehler));
    QCOMPARE(t.rowCount(), 3);
    QCOMPARE(inhalt(pfad), alt);

    t.SetzeZelle(0, 1, QStringLiteral("Thun"));
    // Two saves with the same stand. Afterwards both .defekt and .bak hold alt, and no .defekt.2
    // exists, so the broken file is kept once per run.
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
    // A fresh OrtDateiStand acts as a new run. The name .defekt is taken, so the next broken file
    // is announced and kept as .defekt.2.
    OrtDateiStand zweiterLauf;
    OrtTabelle t2;
    QVERIFY(fehlerVon([&] { FuelleOrte(t2, dir.path(), zweiterLauf); }).contains(".defekt.2'"));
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
    // a and b load the same file. After a saves, b's save must throw EOrtDateiGeaendert, and the
    // file holds a's list.
    FuelleOrte(ta, dir.path(), a);
    FuelleOrte(tb, dir.path(), b);

    ta.SetRowCount(4);
    ta.NimmOrtAuf(3, {"Olten", "47.35", "7.9", "1"});
    SpeichereOrte(pfad, ta, a);
    tb.SetRowCount(4);
    tb.NimmOrtAuf(3, {"Basel", "47.56", "7.59", "1"});
    // try/catch is used here instead of QVERIFY_THROWS_EXCEPTION so that the message text can be
    // checked as well.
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
    // ORT_ANHAENGER names an executable that takes the file, a name prefix and a count. The two
    // processes run at the same time on one file.
    eins.start(QStringLiteral(ORT_ANHAENGER), {pfad, QStringLiteral("eins"), QString::number(kJe)});
    zwei.start(QStringLiteral(ORT_ANHAENGER), {pfad, QStringLiteral("zwei"), QString::number(kJe)});
    for (QProcess* p : {&eins, &zwei}) {
        // Each must finish within 60 s with exit code 0 and nothing on stderr.
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
        QCOMPARE(p->readAllStandardError(), QByteArray());
    }
    const QList<Standort> orte = LeseOrtDatei(pfad);
    // 3 + 2 * 40 = 83 places, with the original three first. The appended ones may interleave, so
    // each is looked up by name rather than position.
    QCOMPARE(orte.size(), kDrei.size() + 2 * kJe);
    QCOMPARE(orte.mid(0, kDrei.size()), kDrei);
    for (const char* wer : {"eins", "zwei"})
        for (int i = 0; i < kJe; ++i) {
            const QString name = QStringLiteral("%1 %2").arg(QLatin1String(wer)).arg(i);
            QVERIFY2(std::any_of(orte.begin(), orte.end(), [&](const Standort& o) { return o.name == name; }),
                     qPrintable(name));
        }
}

// A named pipe where the file should be: refused at once instead of waiting
// for a writer that never comes.
void TstOrtDatei::keineGewoehnlicheDatei()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes only on Unix");
#else
    QTemporaryDir dir;
    const QString pfad = OrtDateiPfad(dir.path());
    // mkfifo puts a named pipe with mode 0600 where the places file would be.
    QCOMPARE(mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
    OrtTabelle t;
    t.SetzeOrte(kDrei);
    // Save, read and append must each refuse the pipe with the same phrase.
    const QString fehler = fehlerVon([&] { SpeichereOrte(pfad, t); });
    QVERIFY2(fehler.contains(QStringLiteral("keine gewöhnliche Datei")), qPrintable(fehler));
    QVERIFY(fehlerVon([&] { LeseOrtDatei(pfad); }).contains(QStringLiteral("keine gewöhnliche Datei")));
    QVERIFY(fehlerVon([&] { ::HaengeOrtAn(pfad, kDrei[0]); }).contains(QStringLiteral("keine gewöhnliche Datei")));
    // The pipe is still there, and no call replaced it with a regular file.
    QVERIFY(!QFileInfo(pfad).isFile());
    // The load does not take a pipe for a places file.
    OrtTabelle geladen;
    // Loading the folder does not throw. It returns OrtQuelle::Standard.
    QCOMPARE(FuelleOrte(geladen, dir.path()), OrtQuelle::Standard);
#endif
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
    // Forty rows, cycling through kDrei by i % 3, make the new content clearly larger than the
    // old.
    for (int i = 0; i < 40; ++i) t.NimmOrtAuf(i, kDrei[i % 3]);

    // RLIMIT_FSIZE caps the size of any file this process writes. SIGXFSZ, fatal by default when
    // the cap is passed, is ignored so that the write fails with an error instead.
    rlimit vorher{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    auto* signalVorher = std::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = vorher;
    // A cap of alt.size() + 1 bytes lets the old content fit but not the 40-row list.
    klein.rlim_cur = static_cast<rlim_t>(alt.size() + 1);  // the lock file and the backup still fit
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &klein), 0);
    const QString fehler = fehlerVon([&] { SpeichereOrte(pfad, t); });
    // Limit and handler are restored before any check, because a failing QCOMPARE returns from the
    // slot and would leave the cap in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signalVorher);

    // The reason must be the German text for the file-size error, and the old bytes must stay
    // whole.
    QVERIFY2(fehler == QStringLiteral("Die Datei '%1' kann nicht geschrieben werden (die Datei würde zu groß)").arg(pfad),
             qPrintable(fehler));
    QCOMPARE(inhalt(pfad), alt);
#endif
}

// Each row pairs an error text with its German form. strerror supplies this system's own texts for
// EROFS and EIO, so those rows hold wherever the C library runs. Text that is not known passes
// through unchanged.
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
    // With no places file, only the standard place answers, to Bern; any other name gives nullopt.
    QCOMPARE(::SucheOrt(QStringLiteral("Bern"), daten.path()), std::optional<Standort>(kStandardOrt));
    QCOMPARE(::SucheOrt(QStringLiteral("Thun"), daten.path()), std::nullopt);

    QVERIFY(QFile::copy(fixture(QStringLiteral("orte_drei.xml")), OrtDateiPfad(daten.path())));
    QCOMPARE(::SucheOrt(QStringLiteral("Thun"), daten.path()), std::optional<Standort>(kDrei[1]));
    // SYDNEY finds Sydney, so the name match ignores case.
    QCOMPARE(::SucheOrt(QStringLiteral("SYDNEY"), daten.path()), std::optional<Standort>(kDrei[2]));
    QCOMPARE(::SucheOrt(QStringLiteral("Basel"), daten.path()), std::nullopt);

    QFile::remove(OrtDateiPfad(daten.path()));
    QVERIFY(QFile::copy(fixture(QStringLiteral("orte_ohne_name.xml")), OrtDateiPfad(daten.path())));
    // A broken file makes the search throw instead of falling back to the standard place.
    QVERIFY(fehlerVon([&] { ::SucheOrt(QStringLiteral("Bern"), daten.path()); }).contains("kein Attribut 'name'"));
}

// QTEST_GUILESS_MAIN provides a main with a QCoreApplication. The .moc include supplies the
// meta-object code for the Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(TstOrtDatei)
#include "tst_ort_datei.moc"

/*
 * Tests how the places list gets from its file into the table and the main window's place box, and
 * how a row becomes a chosen place with coordinates and a clock. Every test runs with a German
 * locale, the comma as the user's separator and a temporary working folder as the current folder,
 * and each one gets a fresh, empty data folder. Messages go to a recorder instead of boxes, so a
 * test can count them and check their text. The usual order is LadeOrte or FuelleOrte into an
 * OrtTabelle, then FuelleOrtAuswahl for the box, then WaehleOrt or BehalteneZeile for the row the
 * window shows.
 */
#include "datum.h"
#include "kennung.h"
#include "meldung.h"
#include "ort_befehle.h"
#include "ort_datei.h"
#include "ort_tabelle.h"
#include "ort_wahl.h"
#include "sonderpfad.h"
#include "zahlformat.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// TIVAR_TEST_DATA is a string literal that is joined to "/" at compile time, so this gives the
// path of a test file in that folder.
QString fixture(const QString& name) { return QStringLiteral(TIVAR_TEST_DATA "/") + name; }

// Every row as "name|nord|ost|zone".
QStringList zeilen(const OrtTabelle& t)
{
    // The region is left out, so rows are compared on their four old fields only; an empty table
    // row gives "|||".
    QStringList z;
    for (const Standort& o : t.Orte()) z << QStringList{o.name, o.nord, o.ost, o.zone}.join(QLatin1Char('|'));
    return z;
}

// The items in their order, so the box can be compared with a list of names, or with
// OrtTabelle::Namen.
QStringList eintraege(const QComboBox& cmb)
{
    QStringList e;
    for (int i = 0; i < cmb.count(); ++i) e << cmb.itemText(i);
    return e;
}

// What orte_drei.xml holds, and orte_drei_eingerueckt.xml as well, so a load from either folder
// can be told apart from the default place.
const QStringList kDreiZeilen{"Bern|46.95|7.45|1", "Thun|46.76|7.63|1", "Sydney|-33.87|151.21|10"};
// Each read error shown to the user ends with this sentence and each write error with the next
// one; they are compared with endsWith.
const char* const kLeseSatz = ". Daten konnten nicht gelesen werden.";
const char* const kSchreibSatz = ". Daten konnten nicht geschrieben werden.";

// The main window's place box, which the window fills with FuelleOrtAuswahl.
struct Hauptfenster {
    QComboBox cmb_ort;
    // The box is editable so that it can keep typed text while no item is current; several tests
    // check that a fill leaves that text alone.
    Hauptfenster() { cmb_ort.setEditable(true); }
};

}  // namespace

class TstOrtLaden : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void ladeAusDatenOrdner();
    void ladeOhneDatei();
    void ladeAusArbeitsOrdner();
    void ladeLeereWerte();
    void ladeFehler_data();
    void ladeFehler();
    void ladeSonderpfad_data();
    void ladeSonderpfad();
    void auswahlOhneSignal();
    void nimmOrtAuf();
    void datenOrdner();
    void waehleOrt_data();
    void waehleOrt();
    void waehleOrtOhneEintrag();
    void uhrDesOrtes_data();
    void uhrDesOrtes();
    void editorBestaetigt();
    void editorAbgebrochen();
    void editorSchreibfehler();

private:
    // Made the current folder in initTestCase, so ArbeitsOrtDateiPfad points into it for the whole
    // run.
    QTemporaryDir arbeit_;  // working folder
    // Replaced in init before each test; a QTemporaryDir cannot be reassigned, and resetting the
    // pointer deletes the previous folder.
    std::unique_ptr<QTemporaryDir> daten_;
    Meldungen::Recorder boxen_;
};

void TstOrtLaden::initTestCase()
{
    Kennung::Setze();
    // With the comma as separator, the parsing in waehleOrt is tested against a user who does not
    // use the point.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SetzeBenutzerFormat(FormatSettings{','});
    QVERIFY(QDir::setCurrent(arbeit_.path()));
}

void TstOrtLaden::init()
{
    // QFile::copy fails when the target exists, so a working-folder file left by an earlier test
    // would make the next copy fail.
    QFile::remove(QDir(arbeit_.path()).filePath(QStringLiteral("standort.xml")));
    daten_ = std::make_unique<QTemporaryDir>();
    boxen_.clear();
}

void TstOrtLaden::ladeAusDatenOrdner()
{
    QVERIFY(QFile::copy(fixture("orte_drei.xml"), OrtDateiPfad(daten_->path())));
    QVERIFY(QFile::copy(fixture("orte_vertauscht.xml"), ArbeitsOrtDateiPfad()));  // not looked at
    OrtTabelle t;
    Hauptfenster f;
    f.cmb_ort.setEditText(QStringLiteral("Be"));

    // The data folder's file wins over the working folder's, the box gets the names without a
    // current item, and "Be" stays typed.
    QVERIFY(LadeOrte(t, daten_->path()));
    FuelleOrtAuswahl(&f.cmb_ort, t);
    QCOMPARE(zeilen(t), kDreiZeilen);
    QCOMPARE(eintraege(f.cmb_ort), QStringList({"Bern", "Thun", "Sydney"}));
    QCOMPARE(f.cmb_ort.currentIndex(), -1);
    QCOMPARE(f.cmb_ort.currentText(), QStringLiteral("Be"));
    QVERIFY(boxen_.meldungen.isEmpty());

    // A later run fills only empty cells: nothing doubles.
    QVERIFY(LadeOrte(t, daten_->path()));
    QCOMPARE(zeilen(t), kDreiZeilen);
}

// Without any file there is the one default row; nothing is created in either folder and no
// message is shown.
void TstOrtLaden::ladeOhneDatei()
{
    OrtTabelle t;
    Hauptfenster f;
    QVERIFY(LadeOrte(t, daten_->path()));
    FuelleOrtAuswahl(&f.cmb_ort, t);
    QCOMPARE(zeilen(t), QStringList{"Bern|46.95|7.45|1"});
    QCOMPARE(eintraege(f.cmb_ort), QStringList{"Bern"});
    QCOMPARE(f.cmb_ort.currentIndex(), -1);
    QVERIFY(boxen_.meldungen.isEmpty());
    QVERIFY(QDir(daten_->path()).isEmpty());
    QVERIFY(!QFile::exists(ArbeitsOrtDateiPfad()));
}

void TstOrtLaden::ladeAusArbeitsOrdner()
{
    QVERIFY(QFile::copy(fixture("orte_drei_eingerueckt.xml"), ArbeitsOrtDateiPfad()));
    OrtTabelle t;
    // FuelleOrte also reports which folder the list came from.
    QCOMPARE(FuelleOrte(t, daten_->path()), OrtQuelle::ArbeitsOrdner);
    QCOMPARE(zeilen(t), kDreiZeilen);
}

void TstOrtLaden::ladeLeereWerte()
{
    QVERIFY(QFile::copy(fixture("orte_leere_felder.xml"), OrtDateiPfad(daten_->path())));
    OrtTabelle t;
    Hauptfenster f;
    QVERIFY(LadeOrte(t, daten_->path()));
    FuelleOrtAuswahl(&f.cmb_ort, t);
    // Empty name and zone show as " " in the table, and WaehleOrt turns the empty zone into 0.
    QCOMPARE(zeilen(t), QStringList{" |46.95|7.45| "});
    QCOMPARE(eintraege(f.cmb_ort), QStringList{" "});
    QCOMPARE(WaehleOrt(t, 0)->zone, 0);

    QFile::remove(OrtDateiPfad(daten_->path()));
    QVERIFY(QFile::copy(fixture("orte_leer.xml"), OrtDateiPfad(daten_->path())));
    OrtTabelle leer;
    QVERIFY(LadeOrte(leer, daten_->path()));
    FuelleOrtAuswahl(&f.cmb_ort, leer);
    // A file with no places still leaves one empty row, and the box one empty item.
    QCOMPARE(zeilen(leer), QStringList{"|||"});
    QCOMPARE(eintraege(f.cmb_ort), QStringList{""});
}

void TstOrtLaden::ladeFehler_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QStringList>("tabelle");  // what stays after the error
    // Places read before the broken one stay, and the rows after it stay empty; in the second row
    // of "zwei Kinder" the two fields that were read are kept.
    QTest::newRow("zweiter ohne name") << "orte_ohne_name.xml" << QStringList{"Bern|46.95|7.45|1", "|||", "|||"};
    QTest::newRow("zweiter mit zwei Kindern") << "orte_zwei_kinder.xml"
                                              << QStringList{"Bern|46.95|7.45|1", "Thun|46.76|7.63|", "|||"};
    QTest::newRow("Element statt Text") << "orte_element_inhalt.xml" << QStringList{"Bern|46.95|7.45|1", "Thun|||"};
    QTest::newRow("kein XML") << "orte_kein_xml.xml" << QStringList{"|||"};
    QTest::newRow("falsche Wurzel") << "orte_falsche_wurzel.xml" << QStringList{"|||"};
    QTest::newRow("Entitätenbombe") << "orte_doctype_lachen.xml" << QStringList{"|||"};
}

void TstOrtLaden::ladeFehler()
{
    QFETCH(QString, datei);
    QFETCH(QStringList, tabelle);
    QVERIFY(QFile::copy(fixture(datei), OrtDateiPfad(daten_->path())));
    // A file in the data folder that cannot be read is reported; the working
    // folder's file is not tried then.
    QVERIFY(QFile::copy(fixture("orte_drei.xml"), ArbeitsOrtDateiPfad()));
    OrtTabelle t;
    Hauptfenster f;

    // A failed load returns false and gives exactly one error message that names the data-folder
    // path.
    QVERIFY(!LadeOrte(t, daten_->path()));
    FuelleOrtAuswahl(&f.cmb_ort, t);
    QCOMPARE(boxen_.meldungen.size(), 1);
    QCOMPARE(boxen_.meldungen[0].art, Meldung::Art::Fehler);
    QCOMPARE(boxen_.meldungen[0].titel, QStringLiteral("Fehler"));
    QVERIFY2(boxen_.meldungen[0].text.endsWith(QString::fromUtf8(kLeseSatz)), qPrintable(boxen_.meldungen[0].text));
    QVERIFY(boxen_.meldungen[0].text.contains(OrtDateiPfad(daten_->path())));
    QCOMPARE(zeilen(t), tabelle);
    // Even after a failure the box shows what the table holds.
    QCOMPARE(eintraege(f.cmb_ort), t.Namen());
}

// Anything but a file at the data folder's path is told as an unreadable
// file is, instead of the default place shown without a word.
void TstOrtLaden::ladeSonderpfad_data() { SonderpfadZeilen(); }

void TstOrtLaden::ladeSonderpfad()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes and symbolic links only on Unix");
#else
    // Both columns come from SonderpfadZeilen, which this test shares with the file tests.
    QFETCH(QString, art);
    QFETCH(QString, grund);
    const QString pfad = OrtDateiPfad(daten_->path());
    QVERIFY(LegeSonderpfadAn(art, pfad));
    QVERIFY(QFile::copy(fixture("orte_drei.xml"), ArbeitsOrtDateiPfad()));
    OrtTabelle t;
    Hauptfenster f;

    QVERIFY(!LadeOrte(t, daten_->path()));
    FuelleOrtAuswahl(&f.cmb_ort, t);
    QCOMPARE(boxen_.texte(), QStringList{QStringLiteral("Die Datei '%1' kann nicht gelesen werden %2")
                                             .arg(pfad, grund) + QString::fromUtf8(kLeseSatz)});
    // No default place is shown instead of the list that could not be read.
    QCOMPARE(zeilen(t), QStringList{"|||"});
    QCOMPARE(eintraege(f.cmb_ort), QStringList{""});
#endif
}

void TstOrtLaden::auswahlOhneSignal()
{
    OrtTabelle t;
    t.SetzeOrte({{"A", "", "", ""}, {"B", "", "", ""}});
    Hauptfenster f;
    f.cmb_ort.addItems({"alt1", "alt2", "alt3"});
    f.cmb_ort.setCurrentIndex(2);
    f.cmb_ort.setEditText(QStringLiteral("getippt"));
    // All four spies together must stay at 0, so slots connected to any of these signals do not
    // run during a fill.
    QSignalSpy index(&f.cmb_ort, &QComboBox::currentIndexChanged);
    QSignalSpy aktiviert(&f.cmb_ort, &QComboBox::activated);
    QSignalSpy text(&f.cmb_ort, &QComboBox::currentTextChanged);
    QSignalSpy eingabe(&f.cmb_ort, &QComboBox::editTextChanged);

    FuelleOrtAuswahl(&f.cmb_ort, t);
    QCOMPARE(eintraege(f.cmb_ort), QStringList({"A", "B"}));
    // Without a row the typed text stays and no item is current; with row 0, that item becomes
    // current, still without a signal.
    QCOMPARE(f.cmb_ort.currentIndex(), -1);
    QCOMPARE(f.cmb_ort.currentText(), QStringLiteral("getippt"));
    FuelleOrtAuswahl(&f.cmb_ort, t, 0);
    QCOMPARE(f.cmb_ort.currentIndex(), 0);
    QCOMPARE(index.count() + aktiviert.count() + text.count() + eingabe.count(), 0);
}

void TstOrtLaden::nimmOrtAuf()
{
    OrtTabelle t;
    t.SetzeOrte({{"A", "1", "2", "3"}, {"B", "4", "5", "6"}});
    Hauptfenster f;
    QSignalSpy ortWechsel(&f.cmb_ort, &QComboBox::currentIndexChanged);
    // Row 2 is past the end of a two-row table, so the place is appended; its empty zone is stored
    // as " ".
    NimmOrtAuf(t, 2, {"Chur", "46,8500", "9,5300", ""});
    // As the window then shows the list, no place having been chosen.
    FuelleOrtAuswahl(&f.cmb_ort, t, BehalteneZeile(t, QString()));
    QCOMPARE(zeilen(t), QStringList({"A|1|2|3", "B|4|5|6", "Chur|46,8500|9,5300| "}));
    QCOMPARE(eintraege(f.cmb_ort), QStringList({"A", "B", "Chur"}));
    QCOMPARE(f.cmb_ort.currentIndex(), 0);
    QCOMPARE(ortWechsel.count(), 0);
}

void TstOrtLaden::datenOrdner()
{
    // A path that was found is used as it stands; an empty one falls back to the system's
    // temporary folder with an error message.
    QCOMPARE(DatenOrdnerAus(QStringLiteral("/home/u/.local/share/velmarik/tivar")),
             QStringLiteral("/home/u/.local/share/velmarik/tivar"));
    QVERIFY(boxen_.meldungen.isEmpty());

    QCOMPARE(DatenOrdnerAus(QString()), QDir::tempPath());
    QCOMPARE(boxen_.meldungen.size(), 1);
    QCOMPARE(boxen_.meldungen[0].titel, QStringLiteral("Fehler"));
    QVERIFY(boxen_.meldungen[0].text.endsWith(QStringLiteral(". Pfad konnte nicht ermittelt werden.")));
    // The message has text before the sentence, so it never starts with the sentence's leading
    // point.
    QVERIFY(!boxen_.meldungen[0].text.startsWith(QStringLiteral(".")));

    boxen_.clear();
    const QByteArray alt = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(daten_->path()));
    const QString ordner = ErmittleDatenOrdner();
    // Restored before any compare, so a failing compare cannot leave the variable changed for the
    // tests after it.
    qputenv("XDG_DATA_HOME", alt);
    QCOMPARE(ordner, daten_->path() + QStringLiteral("/velmarik/tivar"));
    QVERIFY(boxen_.meldungen.isEmpty());
}

void TstOrtLaden::waehleOrt_data()
{
    QTest::addColumn<QString>("nord");
    QTest::addColumn<QString>("ost");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<double>("breite");
    QTest::addColumn<double>("laenge");
    QTest::addColumn<int>("zoneZahl");

    // The user's separator here is the comma; stored places may use either.
    // The window shows such places too (tst_tivar_main, ortZeigen).
    QTest::newRow("Punkt") << "46.95" << "7.45" << "1" << 46.95 << 7.45 << 1;
    QTest::newRow("Komma") << "46,95" << "7,45" << "-1" << 46.95 << 7.45 << -1;
    QTest::newRow("Zone über dem Bereich") << "-33.87" << "151.21" << "14" << -33.87 << 151.21 << 14;
    QTest::newRow("Zone unter dem Bereich") << "0" << "0" << "-13" << 0.0 << 0.0 << -13;
    // Text that is not a number gives the fallback 47.0 and 7.5, and a zone that is not an integer
    // gives 0.
    QTest::newRow("keine Zahlen") << "Nord" << "" << "2,5" << 47.0 << 7.5 << 0;
    // Copied from a map, as tivar-cli reads it too.
    QTest::newRow("Grad und Minuten mit Richtung") << "46°57′N" << "W 7° 27'" << "1" << 46.95 << -7.45 << 1;
    // A sign that contradicts the direction letter is not accepted, so the fallback values are
    // used.
    QTest::newRow("Richtung gegen Vorzeichen") << "-46.95 N" << "7.45 S" << "1" << 47.0 << 7.5 << 1;
    QTest::newRow("Leerzeichen") << " " << " " << " " << 47.0 << 7.5 << 0;
    // A file written by hand with each value on a line of its own.
    QTest::newRow("eingerückt") << "\n  46.95\n" << "\n  7.45\n" << "\n 1 \n" << 46.95 << 7.45 << 1;
}

void TstOrtLaden::waehleOrt()
{
    QFETCH(QString, nord);
    QFETCH(QString, ost);
    QFETCH(QString, zone);
    QFETCH(double, breite);
    QFETCH(double, laenge);
    QFETCH(int, zoneZahl);

    OrtTabelle t;
    // The chosen place is in row 1, so that picking the first row by mistake shows up as a
    // failure.
    t.SetzeOrte({{"erster", "1", "2", "3"}, {"gewählt", nord, ost, zone}});
    const std::optional<OrtWahl> w = WaehleOrt(t, 1);
    QVERIFY(w);
    // The fields show the stored value without the white space around it.
    QCOMPARE(w->nord, nord.trimmed());
    QCOMPARE(w->ost, ost.trimmed());
    // Zones outside -12..14 stay as they are in the zone field; the clamping happens only in the
    // clock (see uhrDesOrtes_data).
    QCOMPARE(w->zone, zoneZahl);
    QCOMPARE(w->breite, breite);
    QCOMPARE(w->laenge, laenge);
}

void TstOrtLaden::waehleOrtOhneEintrag()
{
    OrtTabelle t;
    t.SetzeOrte({{"A", "1", "2", "3"}});
    // Rows before the first or after the last give an empty optional.
    QVERIFY(!WaehleOrt(t, -1));
    QVERIFY(!WaehleOrt(t, 1));
    QVERIFY(WaehleOrt(t, 0));
}

// A known region is the place's clock; otherwise its zone, and a stored
// value that is not used as it stands is named with what is used instead.
void TstOrtLaden::uhrDesOrtes_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("uhrRegion");
    QTest::addColumn<int>("uhrZone");
    QTest::addColumn<QString>("hinweis");  // empty: none

    // With a known region the clock is that region and the zone is ignored, even when the zone is
    // not a number.
    QTest::newRow("Region") << "eins" << "Europe/Zurich" << "Europe/Zurich" << 0 << "";
    QTest::newRow("Region mit Blanks") << "5" << " Asia/Kolkata\t" << "Asia/Kolkata" << 0 << "";
    QTest::newRow("Zone") << "1" << "" << "" << 1 << "";
    QTest::newRow("Zone +14") << "14" << " " << "" << 14 << "";
    QTest::newRow("Zone -12") << "-12" << "" << "" << -12 << "";
    QTest::newRow("Zone zu groß") << "20" << "" << "" << 14
                                  << "Zone 14 verwendet: Die Zone 20 des Ortes 'Ort' liegt nicht zwischen -12 und 14.";
    QTest::newRow("Zone zu klein") << "-13" << "" << "" << -12
                                   << "Zone -12 verwendet: Die Zone -13 des Ortes 'Ort' liegt nicht zwischen -12 und 14.";
    QTest::newRow("halbe Stunde") << "5,5" << "" << "" << 0
                                  << "Zone 0 verwendet: Die Zone '5,5' des Ortes 'Ort' ist keine ganze Zahl.";
    QTest::newRow("keine Zone") << " " << "" << "" << 0 << "Zone 0 verwendet: Der Ort 'Ort' hat keine Zone.";
    QTest::newRow("unbekannte Region") << "1" << "Mars/Olympus_Mons" << "" << 1
                                       << "Zone 1 verwendet: Die Zeitzone 'Mars/Olympus_Mons' des Ortes 'Ort' kennt dieses "
                                          "System nicht.";
    // Region names are matched case by case, so "europe/zurich" is unknown; the two hints are
    // joined in the order region, then zone.
    QTest::newRow("beides unbrauchbar") << "x" << "europe/zurich" << "" << 0
                                        << "Zone 0 verwendet: Die Zeitzone 'europe/zurich' des Ortes 'Ort' kennt dieses System "
                                           "nicht. Die Zone 'x' des Ortes 'Ort' ist keine ganze Zahl.";
}

void TstOrtLaden::uhrDesOrtes()
{
    QFETCH(QString, zone);
    QFETCH(QString, region);
    QFETCH(QString, uhrRegion);
    QFETCH(int, uhrZone);
    QFETCH(QString, hinweis);
    OrtTabelle t;
    t.SetzeOrte({{"Ort", "46.95", "7.45", zone, region}});
    const OrtWahl wahl = *WaehleOrt(t, 0);
    QCOMPARE(QString::fromStdString(wahl.uhr.Name()), uhrRegion);
    // A clock without a region has no name, so its offset is checked instead, in minutes: zone 14
    // gives 840.
    if (uhrRegion.isEmpty()) QCOMPARE(wahl.uhr.Am(EncodeDate(2024, 6, 21)).minuten, uhrZone * 60);
    QCOMPARE(wahl.hinweis, hinweis);
}

void TstOrtLaden::editorBestaetigt()
{
    // The folder is created by the save itself.
    const QString ordner = daten_->filePath(QStringLiteral("velmarik/tivar"));  // not there yet
    OrtTabelle t;
    t.SetzeOrte({{"A", "46.95", "7.45", "2,5"}, {"B", "1", "2", "3"}});
    QVERIFY(UebernimmOrtEditor(QDialog::Accepted, t, ordner));
    QCOMPARE(LeseOrtDatei(OrtDateiPfad(ordner)), t.Orte());
    // What the window then shows, no place having been chosen: the first row,
    // with the zone 0 for "2,5", which is no integer.
    QCOMPARE(t.Namen(), QStringList({"A", "B"}));
    const int zeile = BehalteneZeile(t, QString());
    QCOMPARE(zeile, 0);
    QCOMPARE(WaehleOrt(t, zeile)->nord, QStringLiteral("46.95"));
    QCOMPARE(WaehleOrt(t, zeile)->ost, QStringLiteral("7.45"));
    // The zone "2,5" is not an integer, so the clock uses 0 minutes.
    QCOMPARE(WaehleOrt(t, zeile)->uhr.Am(EncodeDate(2024, 6, 21)).minuten, 0);
    QVERIFY(boxen_.meldungen.isEmpty());
}

void TstOrtLaden::editorAbgebrochen()
{
    OrtTabelle t;
    t.SetzeOrte({{"A", "1", "2", "3"}});
    // A rejected editor returns false and writes nothing, not even the folder's file.
    QVERIFY(!UebernimmOrtEditor(QDialog::Rejected, t, daten_->path()));
    QVERIFY(QDir(daten_->path()).isEmpty());
}

void TstOrtLaden::editorSchreibfehler()
{
    OrtTabelle t;
    t.SetzeOrte({{"A", "1", "2", "3"}});
    // The old file stays whole when its backup cannot be written.
    const QString pfad = OrtDateiPfad(daten_->path());
    QVERIFY(QFile::copy(fixture("orte_drei.xml"), pfad));
    // A folder standing where the backup goes makes writing the backup fail.
    QVERIFY(QDir(daten_->path()).mkdir(QStringLiteral("standort.xml.bak")));
    // And a folder that cannot be created at all.
    const QString keinOrdner = pfad + QStringLiteral("/unter");

    for (const QString& ordner : {daten_->path(), keinOrdner}) {
        boxen_.clear();
        QVERIFY(!UebernimmOrtEditor(QDialog::Accepted, t, ordner));
        QCOMPARE(boxen_.meldungen.size(), 1);
        QCOMPARE(boxen_.meldungen[0].titel, QStringLiteral("Fehler"));
        QVERIFY2(boxen_.meldungen[0].text.endsWith(QString::fromUtf8(kSchreibSatz)), qPrintable(boxen_.meldungen[0].text));
        // In both cases the old file still holds its three places.
        QCOMPARE(LeseOrtDatei(pfad).size(), 3);
    }
}

QTEST_MAIN(TstOrtLaden)
#include "tst_ort_laden.moc"

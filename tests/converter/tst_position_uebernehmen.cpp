#include "element.h"
#include "meldung.h"
#include "ort_abgleich.h"
#include "ort_befehle.h"
#include "ort_datei.h"
#include "ort_dlg.h"
#include "ort_tabelle.h"
#include "position_befehl.h"
#include "position_dlg.h"
#include "sonderpfad.h"
#include "zahlformat.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

Q_DECLARE_METATYPE(QList<Standort>)

namespace {

const QByteArray kDatei =
    "<Orte><ort name=\"Bern\"><Nord>46.95</Nord><ost>7.45</ost><zone>1</zone></ort>"
    "<ort name=\"A &amp; B\"><Nord>1</Nord><ost>2</ost><zone>3</zone></ort></Orte>";

// One ort as it stands in the file: its name and its children with their
// texts, in document order, whitespace kept.
struct RohOrt {
    QString name;
    QStringList kinder;  // "Nord=46.95"
};

QList<RohOrt> LeseRoh(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader x(&f);
    QList<RohOrt> orte;
    int tiefe = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            ++tiefe;
            if (tiefe == 2) orte.append({x.attributes().value("name").toString(), {}});
            if (tiefe == 3) {
                const QString name = x.name().toString();
                orte.last().kinder << name + "=" + x.readElementText();
                --tiefe;
            }
        } else if (x.isEndElement()) {
            --tiefe;
        }
    }
    return orte;
}

QByteArray Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Fuelle(Tdlg_position& d, const QString& name, const QString& nord, const QString& ost, const QString& zone)
{
    Element<QLineEdit>(&d, "edt_name")->setText(name);
    Element<QLineEdit>(&d, "edt_DezNord")->setText(nord);
    Element<QLineEdit>(&d, "edt_DezOst")->setText(ost);
    Element<QLineEdit>(&d, "edt_zone")->setText(zone);
}

// kDatei after another program added a place to it.
const QByteArray kFremd =
    "<Orte><ort name=\"Bern\"><Nord>46.95</Nord><ost>7.45</ost><zone>1</zone></ort>"
    "<ort name=\"A &amp; B\"><Nord>1</Nord><ost>2</ost><zone>3</zone></ort>"
    "<ort name=\"Basel\"><Nord>47.56</Nord><ost>7.59</ost><zone>1</zone></ort></Orte>";

const QString kErfolg = "Position wurde erfolgreich in die Liste aufgenommen";

// The dialog as the user meets it: fields and buttons by their names.
void Tippe(QWidget& d, const char* feld, const QString& text)
{
    auto* e = d.findChild<QLineEdit*>(QLatin1String(feld));
    QVERIFY2(e, feld);
    e->selectAll();
    QTest::keyClicks(e, text);
    QCOMPARE(e->text(), text);
}

void Klicke(QWidget& d, const char* knopf)
{
    auto* b = d.findChild<QPushButton*>(QLatin1String(knopf));
    QVERIFY2(b, knopf);
    QTest::mouseClick(b, Qt::LeftButton);
}

void TippeOrt(QWidget& d, const Standort& ort)
{
    Tippe(d, "edt_name", ort.name);
    Tippe(d, "edt_DezNord", ort.nord);
    Tippe(d, "edt_DezOst", ort.ost);
    Tippe(d, "edt_zone", ort.zone);
    auto* region = d.findChild<QLineEdit*>(QStringLiteral("edt_region"));
    QVERIFY(region);
    region->clear();
}
const QString kSatz = ". Daten konnten nicht geschrieben werden.";

}  // namespace

class TstPositionUebernehmen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetzeBenutzerFormat(FormatSettings{','}); }
    void init();
    void fehlendeAngabe_data();
    void fehlendeAngabe();
    void keineDatei();
    void anhaengen_data();
    void anhaengen();
    void zweimal();
    void umgerechnetMitKomma();
    void ohneOrte();
    void nichtSchreibbar_data();
    void nichtSchreibbar();
    void befehlNimmtOrtAuf();
    void befehlOhneUebernahme();
    void befehlNachGeleerterZelle();
    void geaenderteDateiFragt();
    void befehlFolgtGeaenderterDatei();
    void region();
    void unbekannteRegion();
    void zweiUebernahmen_data();
    void zweiUebernahmen();
    void halbesPaarInUtf16();
    void zuLangerName();
    void sonderpfad_data();
    void sonderpfad();
    void zoneGegenRegion_data();
    void zoneGegenRegion();

private:
    QTemporaryDir ordner;
    QString pfad;
    void LegeDateiAn(const QByteArray& inhalt = kDatei);
    std::unique_ptr<Tdlg_position> Dialog();
};

void TstPositionUebernehmen::init()
{
    QVERIFY(ordner.isValid());
    pfad = QDir(ordner.path()).filePath("standort.xml");
    QFile::remove(pfad);
}

void TstPositionUebernehmen::LegeDateiAn(const QByteArray& inhalt)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

std::unique_ptr<Tdlg_position> TstPositionUebernehmen::Dialog()
{
    auto d = std::make_unique<Tdlg_position>();
    const QString o = ordner.path();
    d->SetzeDatenOrdner([o] { return o; });
    return d;
}

void TstPositionUebernehmen::fehlendeAngabe_data()
{
    QTest::addColumn<QStringList>("felder");  // name, nord, ost, zone
    QTest::newRow("Ost leer") << QStringList{"Bern", "46,95", "", "1"};
    QTest::newRow("Name leer") << QStringList{"", "46,95", "7,45", "1"};
    QTest::newRow("Zone leer") << QStringList{"Bern", "46,95", "7,45", ""};
    QTest::newRow("Nord leer") << QStringList{"Bern", "", "7,45", "1"};
    QTest::newRow("alles leer") << QStringList{"", "", "", ""};
}

void TstPositionUebernehmen::fehlendeAngabe()
{
    QFETCH(QStringList, felder);
    LegeDateiAn();
    Meldungen::Recorder rec;
    auto d = Dialog();
    Fuelle(*d, felder[0], felder[1], felder[2], felder[3]);
    QTest::mouseClick(Element<QPushButton>(&*d, "btn_uebernemen"), Qt::LeftButton);
    QCOMPARE(rec.meldungen.size(), 1);
    QCOMPARE(rec.meldungen[0].art, Meldung::Art::Fehler);
    QCOMPARE(rec.meldungen[0].text,
             QString("Um einen Ort in die Ortsliste aufzunehmen, müssen alle Angaben vorhanden sein."));
    QCOMPARE(Inhalt(pfad), kDatei);
    QVERIFY(!d->PositionAufgenommen());
    QCOMPARE(Element<QLineEdit>(&*d, "edt_DezNord")->text(), felder[1]);
    QCOMPARE(Element<QLineEdit>(&*d, "edt_name")->text(), felder[0]);
}

void TstPositionUebernehmen::keineDatei()
{
    Meldungen::Recorder rec;
    auto d = Dialog();
    Fuelle(*d, "Bern", "46,95", "7,45", "1");
    Element<QPushButton>(&*d, "btn_uebernemen")->click();
    QCOMPARE(rec.meldungen.size(), 1);
    QCOMPARE(rec.meldungen[0].art, Meldung::Art::Box);
    QCOMPARE(rec.meldungen[0].text, QString("Position kann nicht übernommen werden"));
    QCOMPARE(rec.meldungen[0].titel, QString("Datei ist nicht vorhanden"));
    QVERIFY(!QFileInfo::exists(pfad));
    QVERIFY(!d->PositionAufgenommen());
}

void TstPositionUebernehmen::anhaengen_data()
{
    QTest::addColumn<QStringList>("felder");
    QTest::newRow("Ort") << QStringList{"Zürich", "47,3769", "8,5417", "1"};
    QTest::newRow("nur Leerzeichen") << QStringList{" ", "  ", " ", "   "};
    QTest::newRow("Zone keine Zahl") << QStringList{"X <&> \"Y\"", "-33,9", "151,2", "abc"};
}

// The new place is the last child of Orte, Nord, ost and zone in this
// order, its texts exactly as typed; the places before it stay.
void TstPositionUebernehmen::anhaengen()
{
    QFETCH(QStringList, felder);
    LegeDateiAn();
    Meldungen::Recorder rec;
    auto d = Dialog();
    Fuelle(*d, felder[0], felder[1], felder[2], felder[3]);
    Element<QPushButton>(&*d, "btn_uebernemen")->click();
    QCOMPARE(rec.meldungen.size(), 1);
    QCOMPARE(rec.meldungen[0].art, Meldung::Art::Box);
    QCOMPARE(rec.meldungen[0].text, kErfolg);
    QCOMPARE(rec.meldungen[0].titel, QString("Position eintragen"));
    QVERIFY(d->PositionAufgenommen());

    const QList<RohOrt> orte = LeseRoh(pfad);
    QCOMPARE(orte.size(), 3);
    QCOMPARE(orte[0].name, QString("Bern"));
    QCOMPARE(orte[0].kinder, (QStringList{"Nord=46.95", "ost=7.45", "zone=1"}));
    QCOMPARE(orte[1].name, QString("A & B"));
    QCOMPARE(orte[2].name, felder[0]);
    QCOMPARE(orte[2].kinder, (QStringList{"Nord=" + felder[1], "ost=" + felder[2], "zone=" + felder[3]}));
    QCOMPARE(Element<QLineEdit>(&*d, "edt_name")->text(), felder[0]);  // the fields keep their texts
}

void TstPositionUebernehmen::zweimal()
{
    LegeDateiAn();
    Meldungen::Recorder rec;
    auto d = Dialog();
    Fuelle(*d, "Bern", "46,95", "7,45", "1");
    Element<QPushButton>(&*d, "btn_uebernemen")->click();
    Element<QPushButton>(&*d, "btn_uebernemen")->click();
    QCOMPARE(rec.texte(), (QStringList{kErfolg, kErfolg}));
    QVERIFY(d->PositionAufgenommen());
    const QList<RohOrt> orte = LeseRoh(pfad);
    QCOMPARE(orte.size(), 4);
    QCOMPARE(orte[2].name, orte[3].name);
    QCOMPARE(orte[2].kinder, orte[3].kinder);
}

// A converted latitude goes into the file with the user's decimal comma.
void TstPositionUebernehmen::umgerechnetMitKomma()
{
    LegeDateiAn();
    Meldungen::Recorder rec;
    auto d = Dialog();
    const QStringList gms{"46", "57", "0", "7", "27", "0"};
    QList<QLineEdit*> felder{Element<QLineEdit>(&*d, "edt_3StdNord"), Element<QLineEdit>(&*d, "edt_3MinNord"), Element<QLineEdit>(&*d, "edt_3SecNord"),
                             Element<QLineEdit>(&*d, "edt_3StdOst"),  Element<QLineEdit>(&*d, "edt_3MinOst"),  Element<QLineEdit>(&*d, "edt_3SecOst")};
    for (int i = 0; i < 6; ++i) felder[i]->setText(gms[i]);
    Element<QPushButton>(&*d, "btn_gms2g")->click();
    Element<QLineEdit>(&*d, "edt_name")->setText("Bern");
    Element<QLineEdit>(&*d, "edt_zone")->setText("1");
    Element<QPushButton>(&*d, "btn_uebernemen")->click();
    QCOMPARE(LeseRoh(pfad).last().kinder, (QStringList{"Nord=46,9500", "ost=7,4500", "zone=1"}));
}

void TstPositionUebernehmen::ohneOrte()
{
    const QByteArray ohne = "<Liste><ort name=\"x\"/></Liste>";
    LegeDateiAn(ohne);
    Meldungen::Recorder rec;
    auto d = Dialog();
    Fuelle(*d, "Bern", "46,95", "7,45", "1");
    Element<QPushButton>(&*d, "btn_uebernemen")->click();
    QCOMPARE(rec.meldungen.size(), 1);
    QCOMPARE(rec.meldungen[0].art, Meldung::Art::Fehler);
    QVERIFY2(rec.meldungen[0].text.endsWith(kSatz), qPrintable(rec.meldungen[0].text));
    QVERIFY(rec.meldungen[0].text.size() > kSatz.size());  // the failure's own message in front
    QVERIFY(!d->PositionAufgenommen());
    QCOMPARE(Inhalt(pfad), ohne);
}

void TstPositionUebernehmen::nichtSchreibbar_data()
{
    QTest::addColumn<int>("grenze");  // bytes that can still be written
    QTest::newRow("nichts") << 0;
    QTest::newRow("voll nach 16 Bytes") << 16;
}

// A file that can be read but not written: the error box, no success box,
// and the flag stays false, so the place does not enter the list either.
void TstPositionUebernehmen::nichtSchreibbar()
{
    QFETCH(int, grenze);
#ifndef Q_OS_UNIX
    QSKIP("file size limit only on Unix");
#else
    LegeDateiAn();
    Meldungen::Recorder rec;
    auto d = Dialog();
    Fuelle(*d, "Bern", "46,95", "7,45", "1");
    // A file size limit stops every write, also for a privileged user.
    rlimit alt{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &alt), 0);
    auto* signalAlt = std::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = alt;
    klein.rlim_cur = static_cast<rlim_t>(grenze);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &klein), 0);
    Element<QPushButton>(&*d, "btn_uebernemen")->click();
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, signalAlt);

    QCOMPARE(rec.meldungen.size(), 1);
    // The places file layer writes through a buffered QSaveFile, whose commit
    // in Qt 6.4 neither sees a failed flush nor a short write: it reports
    // success and replaces the file with what little was written.
    QCOMPARE(rec.meldungen[0].art, Meldung::Art::Fehler);
    QVERIFY2(rec.meldungen[0].text.endsWith(kSatz), qPrintable(rec.meldungen[0].text));
    QVERIFY(!d->PositionAufgenommen());
    QCOMPARE(Inhalt(pfad), kDatei);
#endif
}

void TstPositionUebernehmen::befehlNimmtOrtAuf()
{
    LegeDateiAn();
    Meldungen::Recorder rec;
    auto d = Dialog();
    Element<QLineEdit>(&*d, "edt_DezNord")->setText("alt");
    OrtTabelle tabelle;
    tabelle.SetzeOrte({{"Bern", "46.95", "7.45", "1"}, {"Rom", "41.9", "12.5", "1"}});
    QComboBox cmb;
    cmb.addItems(tabelle.Namen());
    cmb.setCurrentIndex(1);
    QSignalSpy wechsel(&cmb, &QComboBox::currentIndexChanged);

    QTimer::singleShot(0, d.get(), [&] {
        Fuelle(*d, "Zürich", "47,3769", "8,5417", "");
        Element<QLineEdit>(&*d, "edt_zone")->setText(" ");
        QTest::mouseClick(Element<QPushButton>(&*d, "btn_uebernemen"), Qt::LeftButton);
        Element<QPushButton>(&*d, "btn_close")->click();
    });
    QVERIFY(FuehrePositionAus(*d, tabelle));
    // As the main window then shows the list, Rom having been chosen.
    FuelleOrtAuswahl(&cmb, tabelle, BehalteneZeile(tabelle, QStringLiteral("Rom")));

    QCOMPARE(tabelle.rowCount(), 3);
    QCOMPARE(tabelle.Ort(0), (Standort{"Bern", "46.95", "7.45", "1"}));
    QCOMPARE(tabelle.Ort(2), (Standort{"Zürich", "47,3769", "8,5417", " "}));
    QCOMPARE(cmb.count(), 3);
    QCOMPARE(cmb.itemText(2), QString("Zürich"));
    QCOMPARE(cmb.currentIndex(), 1);  // the place chosen before stays chosen
    QCOMPARE(wechsel.count(), 0);     // the place choice does not run
    QCOMPARE(LeseRoh(pfad).size(), 3);
}

// Closed without a take-over (even after one in an earlier opening): the
// table stays as it was.
void TstPositionUebernehmen::befehlOhneUebernahme()
{
    LegeDateiAn();
    Meldungen::Recorder rec;
    auto d = Dialog();
    OrtTabelle tabelle;
    tabelle.SetzeOrte({{"Bern", "46.95", "7.45", "1"}, {"Rom", "41.9", "12.5", "1"}});

    // An earlier opening with a take-over, into a list of its own.
    OrtTabelle frueher;
    QTimer::singleShot(0, d.get(), [&] {
        Fuelle(*d, "Genf", "46,2", "6,15", "1");
        Element<QPushButton>(&*d, "btn_uebernemen")->click();
        Element<QPushButton>(&*d, "btn_close")->click();
    });
    QVERIFY(FuehrePositionAus(*d, frueher));
    QVERIFY(d->PositionAufgenommen());
    rec.clear();

    QTimer::singleShot(0, d.get(), [&] {
        Fuelle(*d, "Zürich", "47,3769", "8,5417", "1");
        Element<QPushButton>(&*d, "btn_close")->click();
    });
    QVERIFY(!FuehrePositionAus(*d, tabelle));
    QCOMPARE(tabelle.rowCount(), 2);
    QCOMPARE(tabelle.Namen(), QStringList({"Bern", "Rom"}));
    QVERIFY(rec.meldungen.isEmpty());
}

// A zone cleared in the editor: the place taken over gets a row of its own
// and leaves the empty cell of the other place alone.
void TstPositionUebernehmen::befehlNachGeleerterZelle()
{
    LegeDateiAn();
    Meldungen::Recorder rec;
    auto d = Dialog();
    OrtTabelle tabelle;
    tabelle.SetzeOrte({{"Bern", "46.95", "7.45", ""}, {"Rom", "41.9", "", "1"}});
    QTimer::singleShot(0, d.get(), [&] {
        Fuelle(*d, "Zürich", "47,3769", "8,5417", "2");
        Element<QPushButton>(&*d, "btn_uebernemen")->click();
        Element<QPushButton>(&*d, "btn_close")->click();
    });
    QVERIFY(FuehrePositionAus(*d, tabelle));
    QCOMPARE(tabelle.Orte(), (QList<Standort>{{"Bern", "46.95", "7.45", ""},
                                              {"Rom", "41.9", "", "1"},
                                              {"Zürich", "47,3769", "8,5417", "2"}}));
}

// Another program changed the file since this one read it: the take-over
// asks first; with "Abbrechen" nothing is written, with "Übernehmen" the
// place is appended to what the file holds now.
void TstPositionUebernehmen::geaenderteDateiFragt()
{
    LegeDateiAn();
    OrtTabelle tabelle;
    FuelleOrte(tabelle, ordner.path());
    LegeDateiAn(kFremd);
    Meldungen::Recorder rec;
    auto d = Dialog();
    Fuelle(*d, "Zürich", "47,3769", "8,5417", "1");
    {
        OrtFrage::Recorder nein(false);
        Element<QPushButton>(&*d, "btn_uebernemen")->click();
        QCOMPARE(nein.fragen.size(), 1);
        QVERIFY2(nein.fragen[0].contains(pfad), qPrintable(nein.fragen[0]));
    }
    QCOMPARE(Inhalt(pfad), kFremd);
    QVERIFY(!d->PositionAufgenommen());
    QVERIFY(rec.meldungen.isEmpty());

    OrtFrage::Recorder ja(true);
    Element<QPushButton>(&*d, "btn_uebernemen")->click();
    QCOMPARE(ja.fragen.size(), 1);
    QVERIFY(d->PositionAufgenommen());
    QCOMPARE(rec.texte(), QStringList{kErfolg});
    const QList<RohOrt> orte = LeseRoh(pfad);
    QCOMPARE(orte.size(), 4);
    QCOMPARE(orte[2].name, QString("Basel"));
    QCOMPARE(orte[3].name, QString("Zürich"));
}

// The file changes while the converter is open: after the take-over the
// table shows the file, the other program's place and the new one each
// once, and the place box lists them.
void TstPositionUebernehmen::befehlFolgtGeaenderterDatei()
{
    LegeDateiAn();
    QWidget fenster;
    auto* cmb = new QComboBox(&fenster);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    OrtTabelle tabelle;
    QVERIFY(LadeOrte(tabelle, ordner.path()));
    // The window shows the list anew whenever it followed the file.
    FuelleOrtAuswahl(cmb, tabelle);
    auto* folge = new OrtNachfuehrung(tabelle, &fenster, ordner.path());
    connect(folge, &OrtNachfuehrung::Nachgefuehrt, &fenster, [&] { FuelleOrtAuswahl(cmb, tabelle); });
    Meldungen::Recorder rec;
    OrtFrage::Recorder ja(true);
    auto d = Dialog();
    QTimer::singleShot(0, d.get(), [&] {
        LegeDateiAn(kFremd);
        QTest::qWait(300);  // the change is seen while the dialog is open
        Fuelle(*d, "Zürich", "47,3769", "8,5417", "1");
        Element<QPushButton>(&*d, "btn_uebernemen")->click();
        Element<QPushButton>(&*d, "btn_close")->click();
    });
    QVERIFY(FuehrePositionAus(*d, tabelle));
    FuelleOrtAuswahl(cmb, tabelle, BehalteneZeile(tabelle, QString()));
    const QList<Standort> erwartet{{"Bern", "46.95", "7.45", "1"},
                                   {"A & B", "1", "2", "3"},
                                   {"Basel", "47.56", "7.59", "1"},
                                   {"Zürich", "47,3769", "8,5417", "1"}};
    QTRY_COMPARE(tabelle.Orte(), erwartet);
    QTRY_COMPARE(cmb->count(), 4);
    QCOMPARE(cmb->itemText(3), QString("Zürich"));
    QCOMPARE(ja.fragen.size(), 1);
    QCOMPARE(rec.texte(), QStringList{kErfolg});
}

// The region starts empty, whatever the system's own region is (a region
// given would win over the zone typed for a place elsewhere); a region typed
// is written as the attribute zeitzone and comes into the table with the place.
void TstPositionUebernehmen::region()
{
    const QByteArray tz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    auto d = Dialog();
    qputenv("TZ", tz);
    QCOMPARE(Element<QLineEdit>(&*d, "edt_region")->text(), QString());
    QVERIFY(Element<QLineEdit>(&*d, "edt_region")->completer());

    // A folder of its own: no earlier test has read this file.
    QTemporaryDir eigener;
    const QString o = eigener.path();
    d->SetzeDatenOrdner([o] { return o; });
    const QString pfad = QDir(o).filePath("standort.xml");
    SchreibeOrtDatei(pfad, {{"Bern", "46.95", "7.45", "1"}});
    Meldungen::Recorder rec;
    OrtTabelle tabelle;
    tabelle.SetzeOrte({{"Bern", "46.95", "7.45", "1"}});
    QTimer::singleShot(0, d.get(), [&] {
        Fuelle(*d, "Kathmandu", "27,72", "85,32", "6");
        Element<QLineEdit>(&*d, "edt_region")->setText(QStringLiteral(" Asia/Kathmandu "));
        QTest::mouseClick(Element<QPushButton>(&*d, "btn_uebernemen"), Qt::LeftButton);
        Element<QPushButton>(&*d, "btn_close")->click();
    });
    QVERIFY(FuehrePositionAus(*d, tabelle));
    QCOMPARE(rec.texte(), QStringList{kErfolg});
    const Standort kathmandu{"Kathmandu", "27,72", "85,32", "6", "Asia/Kathmandu"};
    QCOMPARE(tabelle.Ort(1), kathmandu);
    QCOMPARE(LeseOrtDatei(pfad).last(), kathmandu);
    // Readers of the old layout find the three children as before.
    QCOMPARE(LeseRoh(pfad).last().kinder, (QStringList{"Nord=27,72", "ost=85,32", "zone=6"}));
}

// A region the system does not know is named; nothing is written.
void TstPositionUebernehmen::unbekannteRegion()
{
    LegeDateiAn();
    Meldungen::Recorder rec;
    auto d = Dialog();
    Fuelle(*d, "Olympus", "18,65", "-133,8", "0");
    Element<QLineEdit>(&*d, "edt_region")->setText(QStringLiteral("Mars/Olympus_Mons"));
    Element<QPushButton>(&*d, "btn_uebernemen")->click();
    QCOMPARE(rec.meldungen.size(), 1);
    QCOMPARE(rec.meldungen[0].art, Meldung::Art::Fehler);
    QVERIFY2(rec.meldungen[0].text.contains(QStringLiteral("'Mars/Olympus_Mons'")) &&
                 rec.meldungen[0].text.contains(QStringLiteral("nicht übernommen")),
             qPrintable(rec.meldungen[0].text));
    QVERIFY(!d->PositionAufgenommen());
    QCOMPARE(Inhalt(pfad), kDatei);
}

// Each take-over joins the list when it happens, with what it wrote; what
// the fields hold when the dialog closes does not. The places editor's next
// OK then writes every place taken over, without a question.
void TstPositionUebernehmen::zweiUebernahmen_data()
{
    QTest::addColumn<QList<Standort>>("uebernahmen");
    const Standort kaa{"Kaa", "46,5", "7,5", "1"};
    const Standort kbb{"Kbb", "-12,25", "130,8", "9"};
    QTest::newRow("zwei, dann anders getippt") << QList<Standort>{kaa, kbb};
    QTest::newRow("eine, dann anders getippt") << QList<Standort>{kaa};
}

void TstPositionUebernehmen::zweiUebernahmen()
{
    QFETCH(QList<Standort>, uebernahmen);
    // A folder of its own: this run's memory knows no earlier file there.
    QTemporaryDir eigener;
    const QString o = eigener.path();
    const QString pfad = OrtDateiPfad(o);
    SchreibeOrtDatei(pfad, {{"Bern", "46.95", "7.45", "1"}, {"A & B", "1", "2", "3"}});
    Meldungen::Recorder rec;
    OrtFrage::Recorder fragen(true);
    OrtTabelle tabelle;
    QVERIFY(LadeOrte(tabelle, o));
    const QList<Standort> vorher = tabelle.Orte();
    auto d = Dialog();
    d->SetzeDatenOrdner([o] { return o; });
    QTimer::singleShot(0, d.get(), [&] {
        const auto zu = qScopeGuard([&] { d->reject(); });  // also after a failed check
        for (int i = 0; i < uebernahmen.size(); ++i) {
            TippeOrt(*d, uebernahmen[i]);
            Klicke(*d, "btn_uebernemen");
            QCOMPARE(tabelle.rowCount(), vorher.size() + i + 1);
            QCOMPARE(tabelle.Orte().last(), uebernahmen[i]);
        }
        TippeOrt(*d, {"Zzz", "-33", "-33", "-3"});
    });
    QVERIFY(FuehrePositionAus(*d, tabelle));
    const QList<Standort> erwartet = vorher + uebernahmen;
    QCOMPARE(tabelle.Orte(), erwartet);
    QCOMPARE(LeseOrtDatei(pfad), erwartet);
    QCOMPARE(rec.meldungen.size(), uebernahmen.size());

    // The places editor, opened and confirmed.
    Tdlg_ort editor(tabelle);
    QTimer::singleShot(0, &editor, [&] {
        Klicke(editor, "btn_ok");
        if (editor.isVisible()) editor.reject();
    });
    QVERIFY(ZeigeOrtEditor(editor, o));
    QVERIFY(fragen.fragen.isEmpty());
    QCOMPARE(LeseOrtDatei(pfad), erwartet);
}

// The UTF-16 file with half a surrogate pair in a name: the take-over says
// it could not write, and the file, every place in it, stays as it was.
void TstPositionUebernehmen::halbesPaarInUtf16()
{
    QVERIFY(QFile::copy(QStringLiteral(TIVAR_TEST_DATA "/orte_utf16_halbes_paar.xml"), pfad));
    const QByteArray alt = Inhalt(pfad);
    Meldungen::Recorder rec;
    OrtFrage::Recorder fragen(true);  // the file is new to this run's memory
    OrtTabelle tabelle;
    tabelle.SetzeOrte({{"Bern", "46.95", "7.45", "1"}});
    auto d = Dialog();
    QTimer::singleShot(0, d.get(), [&] {
        const auto zu = qScopeGuard([&] { d->reject(); });
        TippeOrt(*d, {"Neu", "1", "2", "3"});
        Klicke(*d, "btn_uebernemen");
    });
    QVERIFY(!FuehrePositionAus(*d, tabelle));
    QCOMPARE(rec.meldungen.size(), 1);
    QCOMPARE(rec.meldungen[0].art, Meldung::Art::Fehler);
    QVERIFY2(rec.meldungen[0].text.contains(QStringLiteral("der Ort wurde nicht angehängt")) &&
                 rec.meldungen[0].text.endsWith(kSatz),
             qPrintable(rec.meldungen[0].text));
    QCOMPARE(Inhalt(pfad), alt);
    QCOMPARE(tabelle.rowCount(), 1);
}

// A name longer than a place's texts may be is refused with a message.
void TstPositionUebernehmen::zuLangerName()
{
    LegeDateiAn();
    Meldungen::Recorder rec;
    OrtFrage::Recorder fragen(true);  // earlier tests wrote this file
    auto d = Dialog();
    TippeOrt(*d, {QString(kOrtTextLaengeMax + 1, QLatin1Char('a')), "46,95", "7,45", "1"});
    Klicke(*d, "btn_uebernemen");
    QCOMPARE(rec.meldungen.size(), 1);
    QVERIFY2(rec.meldungen[0].text.contains(QStringLiteral("ist der Name mit 257 Zeichen zu lang (höchstens 256)")) &&
                 rec.meldungen[0].text.endsWith(kSatz),
             qPrintable(rec.meldungen[0].text));
    QVERIFY(!d->PositionAufgenommen());
    QCOMPARE(Inhalt(pfad), kDatei);
}

// Anything but a file at the path is named, not told as missing, and left
// alone.
void TstPositionUebernehmen::sonderpfad_data() { SonderpfadZeilen(); }

void TstPositionUebernehmen::sonderpfad()
{
    QFETCH(QString, art);
    QFETCH(QString, grund);
    QTemporaryDir eigener;
    const QString o = eigener.path();
    const QString pfad = OrtDateiPfad(o);
    QVERIFY(LegeSonderpfadAn(art, pfad));
    Meldungen::Recorder rec;
    auto d = Dialog();
    d->SetzeDatenOrdner([o] { return o; });
    TippeOrt(*d, {"Bern", "46,95", "7,45", "1"});
    Klicke(*d, "btn_uebernemen");
    QCOMPARE(rec.texte(), QStringList{QStringLiteral("Die Datei '%1' kann nicht gelesen werden %2").arg(pfad, grund) +
                                      kSatz});
    QVERIFY(!d->PositionAufgenommen());
    QCOMPARE(QDir(o).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{QStringLiteral("standort.xml")});
}

void TstPositionUebernehmen::zoneGegenRegion_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("frage");    // the zone is questioned
    QTest::addColumn<bool>("antwort");  // "Übernehmen" in the question

    QTest::newRow("New York in Berlins Region, zurück") << "-5" << "Europe/Berlin" << true << false;
    QTest::newRow("New York in Berlins Region, übernommen") << "-5" << "Europe/Berlin" << true << true;
    QTest::newRow("Berlin im Winter") << "1" << "Europe/Berlin" << false << false;
    QTest::newRow("Berlin im Sommer") << "2" << "Europe/Berlin" << false << false;
    QTest::newRow("New York") << "-5" << "America/New_York" << false << false;
    QTest::newRow("Kolkata, die Stunde darunter") << "5" << "Asia/Kolkata" << false << false;
    QTest::newRow("Kolkata, die Stunde darüber") << "6" << "Asia/Kolkata" << false << false;
    QTest::newRow("Kolkata, eine Stunde daneben") << "4" << "Asia/Kolkata" << true << false;
    QTest::newRow("ohne Region") << "-5" << "" << false << false;
    QTest::newRow("Zone keine Zahl") << "abc" << "Europe/Berlin" << false << false;
}

// A zone far from the region's clock is questioned when the place is taken
// over; "Zurück" takes nothing over and puts the cursor into the zone.
void TstPositionUebernehmen::zoneGegenRegion()
{
    QFETCH(QString, zone);
    QFETCH(QString, region);
    QFETCH(bool, frage);
    QFETCH(bool, antwort);
    LegeDateiAn();
    // The file is this test's own: no question about a file changed meanwhile.
    OrtFrage::Recorder datei(true);
    Meldungen::Recorder rec;
    rec.antwort = antwort;
    auto d = Dialog();
    d->show();
    Fuelle(*d, "New York", "40,71", "-74,01", zone);
    Element<QLineEdit>(&*d, "edt_region")->setText(region);
    QTest::mouseClick(Element<QPushButton>(&*d, "btn_uebernemen"), Qt::LeftButton);

    QCOMPARE(rec.fragen.size(), frage ? 1 : 0);
    if (frage) {
        const QString text = rec.fragen[0];
        QVERIFY2(text.contains(QStringLiteral("„New York“")) && text.contains(region) &&
                     text.contains(QStringLiteral("Zone ") + zone),
                 qPrintable(text));
    }
    const bool uebernommen = !frage || antwort;
    QCOMPARE(d->PositionAufgenommen(), uebernommen);
    QCOMPARE(LeseRoh(pfad).size(), uebernommen ? 3 : 2);
    QCOMPARE(rec.texte(), uebernommen ? QStringList{kErfolg} : QStringList{});
    if (!uebernommen) QCOMPARE(d->focusWidget(), Element<QLineEdit>(&*d, "edt_zone"));
}

QTEST_MAIN(TstPositionUebernehmen)
#include "tst_position_uebernehmen.moc"

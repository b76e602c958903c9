#include "fehler.h"
#include "ort_datei.h"
#include "ort_tabelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(QList<Standort>)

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
    void schreibenEineZeile();
    void schreibenUndLesen();
    void schreibenLegtOrdnerAn();
    void sicherung();
    void fehlgeschlagenesSchreibenLaesstAlteDatei();
    void haengeOrtAn();
    void haengeOrtAnFehler();
    void sucheOrt();

private:
    QTemporaryDir arbeit_;  // the working folder of the whole test, without a places file
};

void TstOrtDatei::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("velmarik"));
    QCoreApplication::setApplicationName(QStringLiteral("tivar"));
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
                               {"Zürich\tSee", " 8.54", "", "x"}};
    SchreibeOrtDatei(pfad, orte);
    const QByteArray text = inhalt(pfad);
    QVERIFY(text.contains("&amp;"));
    QVERIFY(text.contains("&lt;Pfäfers"));
    QVERIFY(!text.contains('\n'));
    QCOMPARE(LeseOrtDatei(pfad), orte);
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

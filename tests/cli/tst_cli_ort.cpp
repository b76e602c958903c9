// tivar-cli --place: the place comes from the places list the program loads,
// run end to end with a data folder and a working folder of the test's own.
#include "cli_lauf.h"
#include "sonderpfad.h"

#include <QtTest>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Zürich stores a decimal comma, New York a leading blank and a western
// longitude; every value of "Kaputt" is unusable in its own way.
const QByteArray kDatenOrdnerListe =
    "<Orte>"
    "<ort name=\"Zürich\"><Nord>47,37</Nord><ost>8.54</ost><zone>1</zone></ort>"
    "<ort name=\"New York\"><Nord> 40.71</Nord><ost>-74.01</ost><zone>-5</zone></ort>"
    "<ort name=\"Kaputt\"><Nord>abc</Nord><ost>200</ost><zone>eins</zone></ort>"
    "</Orte>";
// A Zürich elsewhere, so that a run shows which file it read; Tromsø as a
// map gives its coordinates, which the window reads the same way.
const QByteArray kArbeitsOrdnerListe =
    "<Orte>"
    "<ort name=\"Tromsø\"><Nord>69.65° N</Nord><ost>18° 57′ 36″ E</ost><zone>1</zone></ort>"
    "<ort name=\"Zürich\"><Nord>10</Nord><ost>10</ost><zone>0</zone></ort>"
    "</Orte>";
const QByteArray kKaputt = "<Orte><ort name=\"Zürich\">";
// XML, but read only as far as the place without a name.
const QByteArray kTeilweise = "<Orte><ort name=\"Bern\"><Nord>46.95</Nord><ost>7.45</ost><zone>1</zone></ort>"
                              "<ort><Nord>1</Nord><ost>2</ost><zone>0</zone></ort></Orte>";
// Places with a region; the stored zone of the first is unusable but not
// needed, the region of "Mars" is one no system knows.
const QByteArray kZeitzonen =
    "<Orte>"
    "<ort name=\"Bern\" zeitzone=\"Europe/Zurich\"><Nord>46.95</Nord><ost>7.45</ost><zone>eins</zone></ort>"
    "<ort name=\"Kolkata\" zeitzone=\" Asia/Kolkata \"><Nord>22.57</Nord><ost>88.36</ost><zone>5</zone></ort>"
    "<ort name=\"Mars\" zeitzone=\"Mars/Olympus_Mons\"><Nord>18.65</Nord><ost>-133.8</ost><zone>0</zone></ort>"
    "</Orte>";
// Written by another program in its own encoding, with blanks around values.
const QByteArray kWindows1252 =
    "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
    "<Orte><ort name=\"Z\xfcrich\"><Nord>47,37 </Nord><ost>\t8.54</ost><zone> 1 </zone></ort>"
    "<ort name=\" Spiez \"><Nord>46.69</Nord><ost>7.68</ost><zone>1</zone></ort></Orte>";

enum Dateien {
    Keine,
    NurDatenOrdner,
    NurArbeitsOrdner,
    Beide,
    DatenOrdnerKaputt,
    DatenOrdnerTeilweise,
    ArbeitsOrdnerKaputt,
    Windows1252,
    Zeitzonen
};

// A data folder and a working folder that hold only what the case puts there.
class Umgebung {
public:
    explicit Umgebung(Dateien dateien)
    {
        const QByteArray daten = dateien == DatenOrdnerKaputt      ? kKaputt
                                 : dateien == DatenOrdnerTeilweise ? kTeilweise
                                 : dateien == Windows1252          ? kWindows1252
                                 : dateien == Zeitzonen            ? kZeitzonen
                                                                   : kDatenOrdnerListe;
        const QByteArray arbeit = dateien == ArbeitsOrdnerKaputt ? kKaputt : kArbeitsOrdnerListe;
        if (dateien == NurDatenOrdner || dateien == Beide || dateien == DatenOrdnerKaputt ||
            dateien == DatenOrdnerTeilweise || dateien == Windows1252 || dateien == Zeitzonen)
            schreibe(datenOrdner_.filePath("velmarik/tivar/standort.xml"), daten);
        if (dateien == NurArbeitsOrdner || dateien == Beide || dateien == ArbeitsOrdnerKaputt ||
            dateien == DatenOrdnerKaputt)
            schreibe(arbeitsOrdner_.filePath("standort.xml"), arbeit);
    }

    Lauf starte(const QStringList& argumente) const
    {
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("XDG_DATA_HOME"), datenOrdner_.path());
        p.setProcessEnvironment(umgebung);
        p.setWorkingDirectory(arbeitsOrdner_.path());
        return StarteCli(p, argumente);
    }

    // The program's folder in the data folder, where its places file lies.
    QString programmOrdner() const { return datenOrdner_.filePath("velmarik/tivar"); }

private:
    static void schreibe(const QString& pfad, const QByteArray& inhalt)
    {
        QVERIFY(QDir().mkpath(QFileInfo(pfad).absolutePath()));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QCOMPARE(datei.write(inhalt), inhalt.size());
    }

    QTemporaryDir datenOrdner_;
    QTemporaryDir arbeitsOrdner_;
};

// Midsummer, where a few minutes more or less longitude or an hour of zone
// change every time of the day.
const QStringList kTag = {"--date", "2000-06-21", "--format", "csv"};

}  // namespace

Q_DECLARE_METATYPE(Dateien)

class TstCliOrt : public QObject {
    Q_OBJECT
private slots:
    void ort_data();
    void ort();
    void fehler_data();
    void fehler();
    void namen_data();
    void namen();
    void namenKaputt_data();
    void namenKaputt();
    void sonderpfade_data();
    void sonderpfade();
};

void TstCliOrt::ort_data()
{
    QTest::addColumn<Dateien>("dateien");
    QTest::addColumn<QStringList>("mitOrt");
    QTest::addColumn<QStringList>("ausgeschrieben");

    QTest::newRow("Dezimalkomma") << NurDatenOrdner << QStringList{"--place", "Zürich"}
                                  << QStringList{"--lat", "47.37", "--lon", "8.54", "--zone", "1"};
    QTest::newRow("Blank, Westen, negative Zone")
        << NurDatenOrdner << QStringList{"--place=New York"}
        << QStringList{"--lat", "40.71", "--lon", "-74.01", "--zone", "-5"};
    QTest::newRow("Groß- und Kleinbuchstaben") << NurDatenOrdner << QStringList{"--place", "zÜrich"}
                                               << QStringList{"--lat", "47.37", "--lon", "8.54", "--zone", "1"};
    QTest::newRow("--zone geht vor") << NurDatenOrdner << QStringList{"--zone", "3", "--place", "Zürich"}
                                     << QStringList{"--lat", "47.37", "--lon", "8.54", "--zone", "3"};
    QTest::newRow("--lat und --lon gehen vor")
        << NurDatenOrdner << QStringList{"--place", "Zürich", "--lat", "60", "--lon", "-3"}
        << QStringList{"--lat", "60", "--lon", "-3", "--zone", "1"};
    QTest::newRow("Optionen ersetzen unbrauchbare Werte")
        << NurDatenOrdner << QStringList{"--place", "Kaputt", "--lat", "1", "--lon", "2", "--zone", "3"}
        << QStringList{"--lat", "1", "--lon", "2", "--zone", "3"};
    QTest::newRow("Datenordner vor Arbeitsordner") << Beide << QStringList{"--place", "Zürich"}
                                                   << QStringList{"--lat", "47.37", "--lon", "8.54", "--zone", "1"};
    QTest::newRow("nur im Arbeitsordner") << NurArbeitsOrdner << QStringList{"--place", "Tromsø"}
                                          << QStringList{"--lat", "69.65", "--lon", "18.96", "--zone", "1"};
    QTest::newRow("ohne Datei Bern") << Keine << QStringList{"--place", "Bern"}
                                     << QStringList{"--lat", "46.95", "--lon", "7.45", "--tz", "Europe/Zurich"};
    QTest::newRow("windows-1252, Blanks um die Werte")
        << Windows1252 << QStringList{"--place", "Zürich"} << QStringList{"--lat", "47.37", "--lon", "8.54", "--zone", "1"};
    QTest::newRow("Blanks um den Namen") << Windows1252 << QStringList{"--place", "Spiez "}
                                         << QStringList{"--lat", "46.69", "--lon", "7.68", "--zone", "1"};
    // A stored region is the place's clock; --zone and --tz replace it.
    QTest::newRow("gespeicherte Zeitzone") << Zeitzonen << QStringList{"--place", "Bern"}
                                           << QStringList{"--lat", "46.95", "--lon", "7.45", "--tz", "Europe/Zurich"};
    QTest::newRow("Zeitzone mit Blanks") << Zeitzonen << QStringList{"--place", "Kolkata"}
                                         << QStringList{"--lat", "22.57", "--lon", "88.36", "--tz", "Asia/Kolkata"};
    QTest::newRow("--zone geht der Zeitzone vor") << Zeitzonen << QStringList{"--place", "Kolkata", "--zone", "5"}
                                                  << QStringList{"--lat", "22.57", "--lon", "88.36", "--zone", "5"};
    QTest::newRow("--tz geht der Zeitzone vor")
        << Zeitzonen << QStringList{"--place", "Bern", "--tz", "Asia/Kolkata"}
        << QStringList{"--lat", "46.95", "--lon", "7.45", "--tz", "Asia/Kolkata"};
    QTest::newRow("--zone ersetzt unbekannte Zeitzone")
        << Zeitzonen << QStringList{"--place", "Mars", "--zone", "0"}
        << QStringList{"--lat", "18.65", "--lon", "-133.8", "--zone", "0"};
}

// The same times as the run that spells the coordinates and zone out.
void TstCliOrt::ort()
{
    QFETCH(Dateien, dateien);
    QFETCH(QStringList, mitOrt);
    QFETCH(QStringList, ausgeschrieben);
    const Umgebung umgebung(dateien);
    const Lauf ort = umgebung.starte(mitOrt + kTag);
    const Lauf vergleich = umgebung.starte(ausgeschrieben + kTag);
    QCOMPARE(ort.fehler, QString());
    QCOMPARE(ort.code, 0);
    QCOMPARE(vergleich.code, 0);
    QCOMPARE(ort.aus.count('\n'), 2);
    QCOMPARE(ort.aus, vergleich.aus);
}

void TstCliOrt::fehler_data()
{
    QTest::addColumn<Dateien>("dateien");
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("genannt");

    // Naming a place that is not there is a wrong call.
    QTest::newRow("unbekannter Ort") << NurDatenOrdner << QStringList{"--place", "Atlantis"} << 2
                                     << QStringList{"--place", "'Atlantis'"};
    QTest::newRow("Bern nur ohne Datei") << NurDatenOrdner << QStringList{"--place", "Bern"} << 2
                                         << QStringList{"--place", "'Bern'"};
    QTest::newRow("Ort nur im anderen Ordner") << Beide << QStringList{"--place", "Tromsø"} << 2
                                               << QStringList{"--place", "'Tromsø'"};
    QTest::newRow("leerer Name") << Keine << QStringList{"--place="} << 2 << QStringList{"--place"};
    QTest::newRow("falscher Aufruf vor der Ortsliste")
        << DatenOrdnerKaputt << QStringList{"--place", "Zürich", "--format", "xml"} << 2 << QStringList{"--format"};

    // The call is right, the list is not.
    QTest::newRow("Datenordner kaputt, Arbeitsordner nicht versucht")
        << DatenOrdnerKaputt << QStringList{"--place", "Zürich"} << 1
        << QStringList{"--place", "velmarik/tivar/standort.xml", "kein gültiges XML"};
    QTest::newRow("Datenordner endet zu früh, auf Deutsch")
        << DatenOrdnerKaputt << QStringList{"--place", "Zürich"} << 1
        << QStringList{"die Datei endet, bevor das XML vollständig ist"};
    QTest::newRow("Arbeitsordner kaputt") << ArbeitsOrdnerKaputt << QStringList{"--place", "Tromsø"} << 1
                                          << QStringList{"--place", "standort.xml", "kein gültiges XML"};
    QTest::newRow("Nord keine Zahl") << NurDatenOrdner << QStringList{"--place", "Kaputt"} << 1
                                     << QStringList{"'Kaputt'", "Nord", "'abc'", "--lat"};
    QTest::newRow("Ost außerhalb") << NurDatenOrdner << QStringList{"--place", "Kaputt", "--lat", "1"} << 1
                                   << QStringList{"Ost", "'200'", "-180 bis 180", "--lon"};
    QTest::newRow("Zone keine ganze Zahl")
        << NurDatenOrdner << QStringList{"--place", "Kaputt", "--lat", "1", "--lon", "2"} << 1
        << QStringList{"Zone", "'eins'", "--zone"};
    QTest::newRow("unbekannte gespeicherte Zeitzone") << Zeitzonen << QStringList{"--place", "Mars"} << 1
                                                      << QStringList{"'Mars'", "Zeitzone", "'Mars/Olympus_Mons'", "--tz", "--zone"};
    QTest::newRow("Namen aus kaputter Liste") << DatenOrdnerKaputt << QStringList{"--list-places"} << 1
                                              << QStringList{"--list-places", "kein gültiges XML"};
}

// One German sentence on stderr, nothing on stdout.
void TstCliOrt::fehler()
{
    QFETCH(Dateien, dateien);
    QFETCH(QStringList, argumente);
    QFETCH(int, code);
    QFETCH(QStringList, genannt);
    const Lauf lauf = Umgebung(dateien).starte(argumente + kTag);
    QCOMPARE(lauf.code, code);
    QCOMPARE(lauf.aus, QString());
    QCOMPARE(lauf.fehler.count('\n'), 1);
    QVERIFY2(lauf.fehler.trimmed().endsWith('.'), qPrintable(lauf.fehler));
    for (const QString& wort : genannt) QVERIFY2(lauf.fehler.contains(wort), qPrintable(lauf.fehler));
}

// --list-places names the places of the list --place reads, in its order.
void TstCliOrt::namen_data()
{
    QTest::addColumn<Dateien>("dateien");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("Datenordner") << NurDatenOrdner << "Zürich\nNew York\nKaputt\n";
    QTest::newRow("Datenordner vor Arbeitsordner") << Beide << "Zürich\nNew York\nKaputt\n";
    QTest::newRow("nur Arbeitsordner") << NurArbeitsOrdner << "Tromsø\nZürich\n";
    QTest::newRow("ohne Datei") << Keine << "Bern\n";
}

void TstCliOrt::namen()
{
    QFETCH(Dateien, dateien);
    QFETCH(QString, erwartet);
    const Lauf lauf = Umgebung(dateien).starte({"--list-places"});
    QCOMPARE(lauf.fehler, QString());
    QCOMPARE(lauf.code, 0);
    QCOMPARE(lauf.aus, erwartet);
}

// --list-places never saves the list: a file it cannot read completely is
// named with its fault, nothing is promised about keeping it aside before a
// save, and nothing beside it is written.
void TstCliOrt::namenKaputt_data()
{
    QTest::addColumn<Dateien>("dateien");
    QTest::addColumn<QString>("fehler");  // %1: the file's path

    QTest::newRow("kein XML") << DatenOrdnerKaputt
                              << "Die Ortsliste für --list-places kann nicht gelesen werden: Die Datei '%1' ist kein "
                                 "gültiges XML (Zeile 1, Spalte 25: die Datei endet, bevor das XML vollständig ist).";
    QTest::newRow("teilweise gelesen")
        << DatenOrdnerTeilweise
        << "Die Ortsliste für --list-places kann nicht gelesen werden: Der Ort Nr. 2 in '%1' hat kein Attribut "
           "'name'.";
}

void TstCliOrt::namenKaputt()
{
    QFETCH(Dateien, dateien);
    QFETCH(QString, fehler);
    const Umgebung umgebung(dateien);
    QFile datei(umgebung.programmOrdner() + "/standort.xml");
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray vorher = datei.readAll();
    datei.close();

    const Lauf lauf = umgebung.starte({"--list-places"});
    QCOMPARE(lauf.code, 1);
    QCOMPARE(lauf.aus, QString());
    QCOMPARE(lauf.fehler, "tivar-cli: " + fehler.arg(datei.fileName()) + "\n");
    QCOMPARE(QDir(umgebung.programmOrdner()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"standort.xml"});
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QCOMPARE(datei.readAll(), vorher);
}

// Anything but a file at the places path is named with exit code 1, as an
// unreadable file is; the place Bern is not put in its stead. Rights are
// checked as an unprivileged user: a run as root drops to "nobody".
void TstCliOrt::sonderpfade_data()
{
    SonderpfadZeilen();  // "grund" may name the data folder as %1
    QTest::newRow("Datenordner nicht durchsuchbar")
        << "gesperrt" << "(der Ordner '%1' kann nicht durchsucht werden: keine Berechtigung)";
}

void TstCliOrt::sonderpfade()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes, links and rights only on Unix");
#else
    QFETCH(QString, art);
    QFETCH(QString, grund);
    QTemporaryDir basis;
    const QString ordner = basis.filePath("daten/velmarik/tivar");
    const QString pfad = ordner + "/standort.xml";
    QVERIFY(QDir().mkpath(ordner));
    QVERIFY(QDir().mkpath(basis.filePath("arbeit")));
    if (art == "gesperrt") {
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(kDatenOrdnerListe);
    } else {
        QVERIFY(LegeSonderpfadAn(art, pfad));
    }
    // Everyone may go through the folders, except through the locked one.
    for (const QString& o : {basis.path(), basis.filePath("daten"), basis.filePath("daten/velmarik"), ordner,
                             basis.filePath("arbeit")})
        QCOMPARE(chmod(QFile::encodeName(o).constData(), 0755), 0);
    if (art == "gesperrt") QCOMPARE(chmod(QFile::encodeName(ordner).constData(), 0600), 0);
    const auto zurueck = qScopeGuard([&] { chmod(QFile::encodeName(ordner).constData(), 0755); });
    // Root passes every lock: the program then runs as nobody, who must reach
    // it, and the build may lie in a folder only root may enter (a clone in
    // a folder of mktemp's). A copy in the test's own folder serves.
    const bool alsNiemand = geteuid() == 0;
    QString programm = QStringLiteral(TIVAR_CLI);
    if (alsNiemand) {
        programm = basis.filePath("arbeit/tivar-cli");
        QVERIFY(QFile::copy(QStringLiteral(TIVAR_CLI), programm));
        QCOMPARE(chmod(QFile::encodeName(programm).constData(), 0755), 0);
    }

    for (const QStringList& argumente : {QStringList{"--list-places"}, QStringList{"--place", "Bern"} + kTag}) {
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("XDG_DATA_HOME"), basis.filePath("daten"));
        p.setProcessEnvironment(umgebung);
        p.setWorkingDirectory(basis.filePath("arbeit"));
        if (alsNiemand)
            p.setChildProcessModifier([] {
                if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
            });
        const Lauf lauf = StarteCli(p, argumente, programm);
        QCOMPARE(lauf.code, 1);
        QCOMPARE(lauf.aus, QString());
        QCOMPARE(lauf.fehler, QStringLiteral("tivar-cli: Die Ortsliste für %1 kann nicht gelesen werden: Die Datei "
                                             "'%2' kann nicht gelesen werden %3.\n")
                                  .arg(argumente[0], pfad, QString(grund).replace(QStringLiteral("%1"), ordner)));
    }
#endif
}

QTEST_GUILESS_MAIN(TstCliOrt)
#include "tst_cli_ort.moc"

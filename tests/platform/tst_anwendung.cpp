// The application object: errors that escape an event handler or a step
// with a sentence of its own, the styles carried as resources, and Qt's
// German texts.
#include "anwendung.h"
#include "fehler.h"
#include "meldung.h"
#include "schutz.h"
#include "zone.h"

#include <QEvent>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <stdexcept>

using Wurf = std::function<void()>;
Q_DECLARE_METATYPE(Wurf)

namespace {

// An object whose event handler lets an error escape, as a handler without
// its guard would.
class Werfer : public QObject {
public:
    Wurf wurf;
    int werfenBei = 1;  // the number of the event whose handler fails
    int ereignisse = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User) return QObject::event(e);
        if (++ereignisse == werfenBei) wurf();
        return true;
    }
};

}  // namespace

class TstAnwendung : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fehlerImEreignis_data();
    void fehlerImEreignis();
    void fehlerMitSatz_data();
    void fehlerMitSatz();
    void stilGefunden_data();
    void stilGefunden();
    void stilFehlt();
    void deutscheTexte();
    void eigeneUebersetzung();

private:
    std::unique_ptr<Meldungen::Recorder> rec;
};

void TstAnwendung::init()
{
    rec = std::make_unique<Meldungen::Recorder>();
    qApp->setStyleSheet(QString());
}

void TstAnwendung::cleanup() { rec.reset(); }

void TstAnwendung::fehlerImEreignis_data()
{
    QTest::addColumn<Wurf>("wurf");
    QTest::addColumn<QString>("text");

    QTest::newRow("Fehler des Programms") << Wurf([] { throw EInvalidOp(); })
                                          << "Ungültige Gleitkommaoperation. Es ist ein Fehler in der Berechnung "
                                             "aufgetreten.";
    QTest::newRow("Fehler der Bibliothek") << Wurf([] { throw std::out_of_range("vector"); })
                                           << "Unerwarteter Fehler (vector). Es ist ein Fehler in der Berechnung "
                                              "aufgetreten.";
    QTest::newRow("kein Fehlerobjekt") << Wurf([] { throw 7; })
                                       << "Unbekannter Fehler. Es ist ein Fehler in der Berechnung aufgetreten.";
}

void TstAnwendung::fehlerImEreignis()
{
    QFETCH(Wurf, wurf);
    QFETCH(QString, text);

    Werfer w;
    w.wurf = wurf;
    QEvent e(QEvent::User);
    QVERIFY(!QCoreApplication::sendEvent(&w, &e));
    QCOMPARE(rec->texte(), QStringList{text});

    // Posted events go through notify as well, and the next one is handled.
    w.werfenBei = 2;
    QCoreApplication::postEvent(&w, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&w, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&w);
    QCOMPARE(w.ereignisse, 3);
    QCOMPARE(rec->texte(), QStringList({text, text}));
}

void TstAnwendung::fehlerMitSatz_data()
{
    QTest::addColumn<Wurf>("wurf");
    QTest::addColumn<QString>("text");  // empty: the step ran through

    QTest::newRow("kein Fehler") << Wurf([] {}) << "";
    QTest::newRow("Fehler des Programms") << Wurf([] { throw Exception("Zugriff verweigert"); })
                                          << "Zugriff verweigert. Daten konnten nicht geschrieben werden.";
    QTest::newRow("Fehler der Bibliothek") << Wurf([] { throw std::out_of_range("vector"); })
                                           << "Unerwarteter Fehler (vector). Daten konnten nicht geschrieben werden.";
    QTest::newRow("kein Fehlerobjekt") << Wurf([] { throw 7; })
                                       << "Unbekannter Fehler. Daten konnten nicht geschrieben werden.";
}

// A step with a sentence of its own shows its error at once, whatever report
// the application has, and the handler around it goes on.
void TstAnwendung::fehlerMitSatz()
{
    QFETCH(Wurf, wurf);
    QFETCH(QString, text);

    QStringList anDenBericht;
    Fehlerbericht::Setze([&](const QString& m) { anDenBericht << m; });
    bool weiter = false;
    bool durch = true;
    Geschuetzt([&] {
        durch = Geschuetzt(Fehlersatz::kGeschrieben, nullptr, wurf);
        weiter = true;
    });
    Fehlerbericht::Setze(nullptr);

    QVERIFY(weiter);
    QCOMPARE(durch, text.isEmpty());
    QCOMPARE(rec->texte(), text.isEmpty() ? QStringList() : QStringList{text});
    QVERIFY(anDenBericht.isEmpty());
    if (!text.isEmpty()) QCOMPARE(rec->meldungen.first().titel, QStringLiteral("Fehler"));
}

void TstAnwendung::stilGefunden_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("wie gespeichert") << "LUNA";
    QTest::newRow("gemischt") << "Luna";
    QTest::newRow("klein") << "luna";
}

void TstAnwendung::stilGefunden()
{
    QFETCH(QString, name);

    QFile datei(QStringLiteral(":/stile/LUNA"));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QVERIFY(TAnwendung::Instanz()->TrySetStyle(name));
    QCOMPARE(qApp->styleSheet(), QString::fromUtf8(datei.readAll()));
    QVERIFY(rec->meldungen.isEmpty());
}

void TstAnwendung::stilFehlt()
{
    TAnwendung* app = TAnwendung::Instanz();
    QVERIFY(app->TrySetStyle(QStringLiteral("Luna")));
    const QString vorher = app->styleSheet();

    QVERIFY(!app->TrySetStyle(QStringLiteral("Lunar")));
    QCOMPARE(rec->meldungen.size(), 1);
    QCOMPARE(rec->meldungen.first().art, Meldung::Art::Fehler);
    QCOMPARE(rec->meldungen.first().text, QStringLiteral("Stil 'Lunar' nicht gefunden"));
    QCOMPARE(app->styleSheet(), vorher);

    QVERIFY(!app->TrySetStyle(QStringLiteral("Lunar"), false));
    QCOMPARE(rec->meldungen.size(), 1);
}

void TstAnwendung::deutscheTexte()
{
    QVERIFY(TAnwendung::Instanz()->LadeDeutscheTexte());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Close"), QStringLiteral("Schließen"));
}

// The program's own translation for the desktop's language, from
// "translations" beside the program; none for German, the texts' own language.
void TstAnwendung::eigeneUebersetzung()
{
    TAnwendung* app = TAnwendung::Instanz();
    QVERIFY(!app->LadeUebersetzung());
    QCOMPARE(QCoreApplication::translate("Tfrm_main_tivar", "Berechnen"), QStringLiteral("Berechnen"));

    // A language no other test speaks, so that no other test program finds the file.
    QTemporaryDir quelle;
    const QString ts = quelle.filePath(QStringLiteral("tivar_eo.ts"));
    QFile datei(ts);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                "<TS version=\"2.1\" language=\"eo\" sourcelanguage=\"de\"><context><name>Tfrm_main_tivar</name>"
                "<message><source>Berechnen</source><translation>Kalkuli</translation></message>"
                "</context><context><name>Basis</name>"
                "<message><source>Normalzeit</source><translation>Norma tempo</translation></message>"
                "</context></TS>\n");
    datei.close();
    const QDir ordner(QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
    QVERIFY(ordner.mkpath(QStringLiteral(".")));
    const QString qm = ordner.filePath(QStringLiteral("tivar_eo.qm"));
    QProcess lrelease;
    lrelease.start(QStringLiteral(TIVAR_LRELEASE), {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
    QVERIFY(lrelease.waitForFinished(60000));
    QCOMPARE(lrelease.exitCode(), 0);

    QLocale::setDefault(QLocale(QLocale::Esperanto));
    const bool geladen = app->LadeUebersetzung();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QFile::remove(qm);
    QDir().rmdir(ordner.path());
    QVERIFY(geladen);
    QCOMPARE(QCoreApplication::translate("Tfrm_main_tivar", "Berechnen"), QStringLiteral("Kalkuli"));
    QCOMPARE(QCoreApplication::translate("Tfrm_main_tivar", "Stunden"), QStringLiteral("Stunden"));
    // The layers without Qt get theirs through their hook; what the file
    // does not translate stays as written.
    QCOMPARE(QString::fromUtf8(ZeitartName(Zeitart::Normalzeit)), QStringLiteral("Norma tempo"));
    QCOMPARE(QString::fromUtf8(ZeitartName(Zeitart::Sommerzeit)), QStringLiteral("Sommerzeit"));
}

int main(int argc, char* argv[])
{
    TAnwendung app(argc, argv);
    TstAnwendung t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_anwendung.moc"

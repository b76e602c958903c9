// The application object: errors that escape an event handler or a step
// with a sentence of its own, the styles carried as resources, and the
// language of the texts.
#include "anwendung.h"
#include "einstellungen.h"
#include "fehler.h"
#include "meldung.h"
#include "schutz.h"
#include "sprache.h"
#include "zahlformat.h"
#include "zone.h"

#include <QEvent>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QWidget>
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

// A window whose child sends a signal while the window is taken apart, as a
// combo box that loses the focus does: QWidget's destructor deletes the
// children after the window's own destructor has run. The handler only
// counts, so that the row without TrenneHandler shows the fault safely.
class Abbaufenster : public QWidget {
public:
    Abbaufenster(bool trennt, int& gerufen) : trennt_(trennt)
    {
        auto* kind = new QObject(this);
        connect(kind, &QObject::destroyed, this, [&gerufen] { ++gerufen; });
        connect(this, &QObject::objectNameChanged, this, [&gerufen] { ++gerufen; });
    }
    ~Abbaufenster() override
    {
        if (trennt_) TrenneHandler(this);
        setObjectName(QStringLiteral("im Abbau"));
    }

private:
    bool trennt_;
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
    void spracheDerEinstellungen_data();
    void spracheDerEinstellungen();
    void keinHandlerImAbbau_data();
    void keinHandlerImAbbau();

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

void TstAnwendung::spracheDerEinstellungen_data()
{
    QTest::addColumn<QVariant>("gespeichert");
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("berechnen");
    QTest::addColumn<QString>("abbrechen");
    QTest::addColumn<QString>("normalzeit");
    QTest::addColumn<char>("dezimal");
    const QString de[] = {"&Berechnen", "Abbrechen", "Normalzeit"};
    const QString en[] = {"&Calculate", "Cancel", "standard time"};
    QTest::newRow("keine Wahl") << QVariant() << "de" << de[0] << de[1] << de[2] << ',';
    QTest::newRow("en") << QVariant("en") << "en" << en[0] << en[1] << en[2] << '.';
    QTest::newRow("zurück zu de") << QVariant("de") << "de" << de[0] << de[1] << de[2] << ',';
    QTest::newRow("von Hand, mit Leerraum") << QVariant(" EN\n") << "en" << en[0] << en[1] << en[2] << '.';
    QTest::newRow("unbekannt") << QVariant("fr") << "de" << de[0] << de[1] << de[2] << ',';
}

// The settings choose the language, whatever language the desktop speaks
// (this test runs under an English one, whose numbers are German): the program's texts, those of the
// layers without Qt and Qt's own buttons. Each row follows the one before in
// the same run, as a later start would, so a language can be left again.
void TstAnwendung::spracheDerEinstellungen()
{
    QFETCH(QVariant, gespeichert);
    QFETCH(QString, sprache);
    Einstellungen einstellungen;
    if (gespeichert.isValid())
        einstellungen.setValue(QLatin1String(Sprache::kSchluessel), gespeichert);
    else
        einstellungen.remove(QLatin1String(Sprache::kSchluessel));
    einstellungen.sync();
    TAnwendung::Instanz()->LadeSprache();
    QCOMPARE(Sprache::Aktuell(), sprache);
    QTEST(QCoreApplication::translate("Tfrm_main_tivar", "&Berechnen"), "berechnen");
    QTEST(QCoreApplication::translate("QPlatformTheme", "Cancel"), "abbrechen");
    QTEST(QString::fromUtf8(ZeitartName(Zeitart::Normalzeit)), "normalzeit");
    QTEST(BenutzerFormat().DecimalSeparator, "dezimal");
}

// No handler of a window runs while it is destroyed, neither for a signal
// of its own nor for one of a child deleted after its destructor.
void TstAnwendung::keinHandlerImAbbau_data()
{
    QTest::addColumn<bool>("trennt");
    QTest::addColumn<int>("gerufen");
    QTest::newRow("ohne TrenneHandler: der Fehler") << false << 2;
    QTest::newRow("mit TrenneHandler") << true << 0;
}

void TstAnwendung::keinHandlerImAbbau()
{
    QFETCH(bool, trennt);
    int gerufen = 0;
    delete new Abbaufenster(trennt, gerufen);
    QTEST(gerufen, "gerufen");
}

int main(int argc, char* argv[])
{
    TAnwendung app(argc, argv);
    TstAnwendung t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_anwendung.moc"

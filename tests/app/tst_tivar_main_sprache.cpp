// The language of the windows: German on every start, on an English desktop
// too (this test runs under LANG=en_US.UTF-8), until English is chosen in
// the settings; then the same windows speak English, Qt's buttons and the
// help included. The choice is offered in the application menu and the info
// dialog, and an English desktop is told once where.
#include "alle_fenster.h"
#include "anwendung.h"
#include "fensterprobe.h"
#include "hauptfenster.h"
#include "hilfe.h"
#include "kennung.h"
#include "meldung.h"
#include "modell.h"
#include "ort_tabelle.h"
#include "sprache.h"
#include "sprachwahl.h"
#include "texte.h"
#include "tivar_main.h"

#include <QActionGroup>
#include <QFile>
#include <QMenu>
#include <QtTest>

#include <memory>

namespace {

const QString kSchluessel = QString::fromLatin1(Sprache::kSchluessel);

// What the choice of the language adds to the windows, beside the texts
// they had before it.
bool GehoertZurSprachwahl(const QObject* o)
{
    const QString n = o->objectName();
    return n == QLatin1String("mnu_sprache") || n == QLatin1String("lbl_sprache") || n == QLatin1String("cmb_sprache")
           || n == QLatin1String("lbl_sprachhinweis");
}

// The texts of all windows after a calculation for 21 June 2000.
QStringList AlleTexte(Tfrm_main_tivar& w, const std::function<bool(const QObject*)>& auslassen = {})
{
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return {};
    w.SetzeDatum(QDate(2000, 6, 21));
    Element<QPushButton>(&w, "btn_berechne")->click();
    QStringList alle;
    for (const char* name :
         {"frm_main_tivar", "dlg_ort", "dlg_position", "dlg_jahr", "dlg_info", "dlg_ortsuche", "dlg_tag"}) {
        std::unique_ptr<QWidget> eigenes;
        alle << SichtbareTexte(Fenster(w, QString::fromLatin1(name), eigenes), auslassen);
    }
    return alle;
}

QStringList Fixture(const char* name)
{
    QFile f(QStringLiteral(TIVAR_TEST_DATA "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

class TstTivarMainSprache : public Fensterprobe {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void deutschWieImmer();
    void englischGewaehlt();
    void allesUebersetzt();
    void wahlImMenue();
    void wahlImInfo();
    void hinweisEinmal();
    void hilfeDerSprache();

private:
    void Starte(const QString& sprache = {});
};

// The window comes only once the language is loaded (Starte).
void TstTivarMainSprache::init()
{
    Einstellungen().clear();
    rec = std::make_unique<Meldungen::Recorder>();
}

void TstTivarMainSprache::cleanup()
{
    ende();
    Sprache::Lade(QString::fromLatin1(Sprache::kDeutsch));
}

// A start as the program's: the language of the settings, then the window.
void TstTivarMainSprache::Starte(const QString& sprache)
{
    if (!sprache.isEmpty()) Einstellungen().setValue(kSchluessel, sprache);
    TAnwendung::Instanz()->LadeSprache();
    neuesFenster();
}

// Without a choice every window shows the texts it showed before there was
// a language to choose, byte for byte (tests/data/texte_deutsch.txt was
// written by the program of then, under the same English desktop).
void TstTivarMainSprache::deutschWieImmer()
{
    QCOMPARE(QLocale::system().language(), QLocale::English);
    Starte();
    QCOMPARE(Sprache::Aktuell(), QStringLiteral("de"));
    const QStringList vorher = Fixture("texte_deutsch.txt");
    QVERIFY(vorher.size() > 400);
    const QStringList jetzt = AlleTexte(*w, GehoertZurSprachwahl);
    // Where the texts should change on purpose: the file anew.
    if (const QString neu = qEnvironmentVariable("TIVAR_TEXTE_SCHREIBEN"); !neu.isEmpty()) {
        QFile f(neu);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(jetzt.join(QLatin1Char('\n')).toUtf8() + "\n");
    }
    for (const QString& zeile : jetzt) QVERIFY2(vorher.contains(zeile), qPrintable("neu: " + zeile));
    for (const QString& zeile : vorher) QVERIFY2(jetzt.contains(zeile), qPrintable("fehlt: " + zeile));
    QCOMPARE(jetzt, vorher);
}

// English chosen: the captions, results, the date's month and order, the
// model's name and Qt's own buttons are English.
void TstTivarMainSprache::englischGewaehlt()
{
    Starte(QStringLiteral("en"));
    QCOMPARE(Sprache::Aktuell(), QStringLiteral("en"));
    const Hauptfenster ui(w.get());
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->SetzeDatum(QDate(2000, 6, 21));
    ui.trb_zone->setValue(2);
    Element<QPushButton>(w.get(), "btn_berechne")->click();
    QCOMPARE(Element<QPushButton>(w.get(), "btn_berechne")->text(), QStringLiteral("&Calculate"));
    QCOMPARE(ui.lbl_aufgang->text(), QStringLiteral("Sunrise"));
    QCOMPARE(ui.edt_aufgang->text(), QStringLiteral("5:34"));
    QCOMPARE(Element<QAction>(w.get(), "act_ort")->text(), QStringLiteral("&Places…"));
    QCOMPARE(Element<QAction>(w.get(), "kurz_standort")->text(), QStringLiteral("Places…"));
    QCOMPARE(Element<QLabel>(w.get(), "lbl_Nord")->text(), QStringLiteral("North"));
    QCOMPARE(ui.dtp_tivar->findChild<QLineEdit*>()->text(), QStringLiteral("21 June 2000"));
    // Typed as it shows, or in digits as before.
    for (const auto& [getippt, datum] : {std::pair{QStringLiteral("1 May 2024"), QDate(2024, 5, 1)},
                                         std::pair{QStringLiteral("2024-05-02"), QDate(2024, 5, 2)},
                                         std::pair{QStringLiteral("3.5.2024"), QDate(2024, 5, 3)}}) {
        ui.dtp_tivar->setFocus(Qt::TabFocusReason);
        QVERIFY(ui.dtp_tivar->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), getippt);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(ui.dtp_tivar->date(), datum);
    }
    QVERIFY(rec->meldungen.isEmpty());
    QCOMPARE(Element<QLabel>(w.get(), "lbl_modell")->text().left(14), QStringLiteral("Model: compact"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // The layers without Qt speak it too.
    QCOMPARE(QCoreApplication::translate("Basis", "Normalzeit"), QStringLiteral("standard time"));
    // A zone of the user's own is a fixed clock, said in English; as is the
    // compact model far north.
    ui.trb_zone->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ui.trb_zone, Qt::Key_Right);
    QCOMPARE(ui.lbl_zonenhinweis->text(), QStringLiteral("Clock: UTC+3 all year, without summer time"));
    QCOMPARE(QString::fromUtf8(ModellHinweis(Modell::kompakt, 85.0)),
             QStringLiteral("The compact model is not meant for latitudes above 80°; choose “Precise”."));
}

// No text of any window stays German with English chosen: each differs from
// its German counterpart, but for names, numbers and words both languages
// share.
void TstTivarMainSprache::allesUebersetzt()
{
    // Said on the first start alone, in both languages.
    const auto ohneHinweis = [](const QObject* o) { return o->objectName() == QLatin1String("lbl_sprachhinweis"); };
    Starte();
    const QStringList deutsch = AlleTexte(*w, ohneHinweis);
    w.reset();
    Starte(QStringLiteral("en"));
    const QStringList englisch = AlleTexte(*w, ohneHinweis);
    QCOMPARE(englisch.size(), deutsch.size());
    // Names, numbers, times, keys and the words English shares with German.
    static const QSet<QString> gemeinsam{"Position", "Region", "Zone", "Name", "OK", "min", "Bern", "Tivar",
                                         "Deutsch", "English", "Sprache", "Language", "V", "a", "href", "https",
                                         "velmarik", "example", "F"};
    static const QRegularExpression wort(QStringLiteral("\\p{L}+"));
    for (const QString& zeile : englisch) {
        if (!deutsch.contains(zeile)) continue;
        const QString text = zeile.section(QLatin1Char('\t'), 2);
        for (auto treffer = wort.globalMatch(text); treffer.hasNext();) {
            const QString w = treffer.next().captured();
            QVERIFY2(gemeinsam.contains(w), qPrintable("unübersetzt: " + zeile));
        }
    }
}

// The application menu's entry stores the choice for the next start, says so
// in both languages, and is checked at the language chosen.
void TstTivarMainSprache::wahlImMenue()
{
    Starte();
    // A menu is a window of its own.
    auto* menue = w->findChild<QMenu*>(QStringLiteral("mnu_sprache"));
    QVERIFY(menue);
    QCOMPARE(menue->title(), QStringLiteral("&Sprache / Language"));
    auto* deutsch = Element<QAction>(menue, "act_sprache_de");
    auto* englisch = Element<QAction>(menue, "act_sprache_en");
    QCOMPARE(deutsch->text(), QStringLiteral("Deutsch"));
    QCOMPARE(englisch->text(), QStringLiteral("English"));
    QVERIFY(deutsch->isChecked() && !englisch->isChecked());

    englisch->trigger();
    QCOMPARE(Einstellungen().value(kSchluessel).toString(), QStringLiteral("en"));
    QVERIFY(englisch->isChecked() && !deutsch->isChecked());
    QCOMPARE(rec->meldungen.size(), 1);
    QCOMPARE(rec->meldungen[0].text, QStringLiteral("Tivar spricht ab dem nächsten Start English.\n"
                                                    "From the next start, Tivar speaks English."));
    // The window keeps its language until the next start.
    QCOMPARE(Element<QPushButton>(w.get(), "btn_berechne")->text(), QStringLiteral("&Berechnen"));
    englisch->trigger();
    QCOMPARE(rec->meldungen.size(), 1);  // chosen already: nothing to say

    // The next start speaks it, and the menu shows it chosen.
    w.reset();
    Starte();
    QCOMPARE(Element<QPushButton>(w.get(), "btn_berechne")->text(), QStringLiteral("&Calculate"));
    QVERIFY(w->findChild<QAction*>(QStringLiteral("act_sprache_en"))->isChecked());
    const qsizetype vorher = rec->meldungen.size();
    w->findChild<QAction*>(QStringLiteral("act_sprache_de"))->trigger();
    QCOMPARE(Einstellungen().value(kSchluessel).toString(), QStringLiteral("de"));
    QCOMPARE(rec->meldungen.size(), vorher + 1);
    QCOMPARE(rec->meldungen.last().text, QStringLiteral("Tivar spricht ab dem nächsten Start Deutsch.\n"
                                                       "From the next start, Tivar speaks German."));
}

// The info dialog offers the same choice, by the keyboard too.
void TstTivarMainSprache::wahlImInfo()
{
    Starte();
    Tdlg_info dlg(w.get());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* box = Element<QComboBox>(&dlg, "cmb_sprache");
    QCOMPARE(box->currentText(), QStringLiteral("Deutsch"));
    QTest::keyClick(&dlg, Qt::Key_S, Qt::AltModifier);
    QVERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(Einstellungen().value(kSchluessel).toString(), QStringLiteral("en"));
    QCOMPARE(rec->meldungen.size(), 1);
    QCOMPARE(rec->meldungen[0].titel, QStringLiteral("Sprache / Language"));
}

// An English desktop without a choice is told once, in both languages, where
// the choice is; a German desktop, or one with a choice, never.
void TstTivarMainSprache::hinweisEinmal()
{
    Starte();
    const auto* hinweis = w->findChild<QLabel*>(QStringLiteral("lbl_sprachhinweis"));
    QVERIFY(hinweis);
    QVERIFY(hinweis->text().contains(QStringLiteral("Sprache / Language")));
    QVERIFY(hinweis->text().contains(QStringLiteral("Programmmenü")));
    QVERIFY(hinweis->text().contains(QStringLiteral("program menu")));
    w.reset();
    Starte();
    QVERIFY(!w->findChild<QLabel*>(QStringLiteral("lbl_sprachhinweis")));

    Einstellungen().clear();
    QStatusBar deutscheLeiste;
    Sprachwahl::ZeigeHinweis(&deutscheLeiste, QLocale::German);
    QVERIFY(!deutscheLeiste.findChild<QLabel*>(QStringLiteral("lbl_sprachhinweis")));
    Einstellungen().setValue(kSchluessel, QStringLiteral("de"));
    QStatusBar gewaehlt;
    Sprachwahl::ZeigeHinweis(&gewaehlt, QLocale::English);
    QVERIFY(!gewaehlt.findChild<QLabel*>(QStringLiteral("lbl_sprachhinweis")));
}

// F1 opens the help file of the language, at the same topic.
void TstTivarMainSprache::hilfeDerSprache()
{
    for (const QString& sprache : {QStringLiteral("de"), QStringLiteral("en")}) {
        Starte(sprache);
        HilfeRecorder hilfe;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::keyClick(w.get(), Qt::Key_F1);
        QCOMPARE(hilfe.starts.size(), 1);
        const QStringList argumente = hilfe.starts[0].argumente;
        QCOMPARE(argumente.mid(0, 2), (QStringList{QStringLiteral("-mapid"), QStringLiteral("100")}));
        const QString datei = sprache == QLatin1String("de") ? QStringLiteral("tivar_hilfe.html")
                                                             : QStringLiteral("tivar_hilfe_en.html");
        QCOMPARE(QFileInfo(argumente.last()).fileName(), datei);
        QVERIFY(QFileInfo::exists(argumente.last()));
        SchliesseHilfe();
        w.reset();
    }
}

int main(int argc, char* argv[])
{
    TAnwendung app(argc, argv);
    Kennung::Setze();
    TstTivarMainSprache t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_tivar_main_sprache.moc"

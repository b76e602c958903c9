// The city search dialog, driven by the keyboard as a user would: the list
// fills as he types, without Enter, and follows the arrow keys; Enter chooses.
#include "ortsuche_dlg.h"
#include "quelle_probe.h"
#include "suche_bedienen.h"

#include "fehler.h"
#include "hilfe.h"
#include "meldung.h"
#include "region.h"
#include "zahlformat.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWarten = kSucheWarten;

// The rows of the list as the user reads them, one text per column.
QList<QStringList> Zeilen(const Tdlg_ortsuche& dlg)
{
    const auto* liste = dlg.findChild<QTreeWidget*>(QStringLiteral("lst_treffer"));
    QList<QStringList> zeilen;
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        QStringList texte;
        const QTreeWidgetItem* z = liste->topLevelItem(i);
        for (int s = 0; s < liste->columnCount(); ++s) texte << z->text(s);
        zeilen << texte;
    }
    return zeilen;
}

bool IstHinweiszeile(const Tdlg_ortsuche& dlg)
{
    const auto* liste = dlg.findChild<QTreeWidget*>(QStringLiteral("lst_treffer"));
    return liste->topLevelItemCount() == 1 && liste->topLevelItem(0)->flags() == Qt::NoItemFlags;
}

QLineEdit* Feld(Tdlg_ortsuche& dlg) { return Suchfeld(dlg); }

QTreeWidget* Liste(Tdlg_ortsuche& dlg) { return dlg.findChild<QTreeWidget*>(QStringLiteral("lst_treffer")); }

// Two cities for "Aa", the larger first.
QuelleProbe ZweiStaedte()
{
    QuelleProbe probe;
    probe.antworten[QStringLiteral("Aa")] = {Probestadt(QStringLiteral("Aarau"), 21000),
                                            Probestadt(QStringLiteral("Aarberg"), 4700)};
    return probe;
}

}  // namespace

class TstOrtsucheDlg : public QObject {
    Q_OBJECT
private slots:
    void init();
    void tastatur();
    void hinzufuegen();
    void ohneAuswahl_data();
    void ohneAuswahl();
    void einTreffer_data();
    void einTreffer();
    void gesperrteKnoepfe();
    void spalten();
    void keinTreffer();
    void zuKurz();
    void unbekannteRegion_data();
    void unbekannteRegion();
    void tippenWaehrendDerSuche();
    void datenbankFehlt();
    void hilfe();

private:
    std::unique_ptr<Meldungen::Recorder> recorder;
};

void TstOrtsucheDlg::init()
{
    recorder = std::make_unique<Meldungen::Recorder>();
    SetzeBenutzerFormat(FormatSettings{});
}

// Type "Mün", arrow down, Enter: München is chosen and the dialog closes.
void TstOrtsucheDlg::tastatur()
{
    Tdlg_ortsuche dlg;
    QSignalSpy gewaehlt(&dlg, &Tdlg_ortsuche::StadtGewaehlt);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QVERIFY(Feld(dlg)->hasFocus());
    QVERIFY(Tippe(dlg, QStringLiteral("Mün")));
    QVERIFY(!dlg.Treffer().isEmpty());
    QCOMPARE(Zeilen(dlg).front(),
             (QStringList{"München", "Bayern", "Deutschland", "48.14", "11.58", "Europe/Berlin"}));
    QCOMPARE(dlg.Treffer().front().Anzeige(), QStringLiteral("München, Bayern, Deutschland"));
    QTest::keyClick(Feld(dlg), Qt::Key_Down);
    QTest::keyClick(Feld(dlg), Qt::Key_Return);
    QCOMPARE(gewaehlt.count(), 1);
    QCOMPARE(gewaehlt[0][0].value<Stadt>(), dlg.Treffer().front());
    QVERIFY(dlg.Gewaehlt());
    QCOMPARE(dlg.Gewaehlt()->region, QStringLiteral("Europe/Berlin"));
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!dlg.isVisible());
    QVERIFY(recorder->meldungen.isEmpty());
}

// Down twice and the button's mnemonic: the second city is handed on to be
// added, and the dialog stays open for more.
void TstOrtsucheDlg::hinzufuegen()
{
    Tdlg_ortsuche dlg;
    QSignalSpy hinzu(&dlg, &Tdlg_ortsuche::StadtHinzufuegen);
    QSignalSpy gewaehlt(&dlg, &Tdlg_ortsuche::StadtGewaehlt);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QVERIFY(Tippe(dlg, QStringLiteral("Frankfurt")));
    QVERIFY(dlg.Treffer().size() >= 2);
    QTest::keyClick(Feld(dlg), Qt::Key_Down);
    QTest::keyClick(Feld(dlg), Qt::Key_Down);
    // A mnemonic presses its button the way a click looks: a moment later.
    QTest::keyClick(Feld(dlg), Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(hinzu.count(), 1);
    QCOMPARE(hinzu[0][0].value<Stadt>(), dlg.Treffer()[1]);
    QCOMPARE(hinzu[0][0].value<Stadt>().Anzeige(), QStringLiteral("Frankfurt (Oder), Brandenburg, Deutschland"));
    QVERIFY(dlg.isVisible());
    QCOMPARE(gewaehlt.count(), 0);
    QVERIFY(!dlg.Gewaehlt());
}

// Cities listed and none chosen: Alt+W, Alt+H and Enter neither type into
// the field nor choose; the line under the list says how to choose. A click
// on the second city, and the same key takes that one.
void TstOrtsucheDlg::ohneAuswahl_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("mit");
    QTest::addColumn<bool>("waehlt");  // else hands on to be added
    QTest::newRow("Alt+W") << int(Qt::Key_W) << int(Qt::AltModifier) << true;
    QTest::newRow("Alt+H") << int(Qt::Key_H) << int(Qt::AltModifier) << false;
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
}

void TstOrtsucheDlg::ohneAuswahl()
{
    QFETCH(int, taste);
    QFETCH(int, mit);
    QFETCH(bool, waehlt);
    const QuelleProbe probe = ZweiStaedte();
    Tdlg_ortsuche dlg(nullptr, probe.Quelle());
    QSignalSpy gewaehlt(&dlg, &Tdlg_ortsuche::StadtGewaehlt);
    QSignalSpy hinzu(&dlg, &Tdlg_ortsuche::StadtHinzufuegen);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QVERIFY(Tippe(dlg, QStringLiteral("Aa")));
    QCOMPARE(dlg.Treffer().size(), 2);
    QVERIFY(!Liste(dlg)->currentItem());
    QTest::keyClick(Feld(dlg), Qt::Key(taste), Qt::KeyboardModifiers(mit));
    QCOMPARE(dlg.Eingabe(), QStringLiteral("Aa"));
    QCOMPARE(gewaehlt.count() + hinzu.count(), 0);
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("lbl_zustand"))->text(),
             QStringLiteral("Erst eine Stadt der Liste wählen: mit Pfeil nach unten oder der Maus."));

    QTreeWidget* liste = Liste(dlg);
    const QRect zeile = liste->visualItemRect(liste->topLevelItem(1));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, zeile.center());
    QCOMPARE(liste->currentItem(), liste->topLevelItem(1));
    QTest::keyClick(liste, Qt::Key(taste), Qt::KeyboardModifiers(mit));
    QSignalSpy& spion = waehlt ? gewaehlt : hinzu;
    QTRY_COMPARE(spion.count(), 1);
    QCOMPARE(spion[0][0].value<Stadt>().name, QStringLiteral("Aarberg"));
    QCOMPARE(dlg.isVisible(), !waehlt);
    QCOMPARE(dlg.Eingabe(), QStringLiteral("Aa"));
}

// A single city is the one meant: Enter chooses it, Alt+H hands it on,
// without going down into the list first.
void TstOrtsucheDlg::einTreffer_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("mit");
    QTest::addColumn<bool>("waehlt");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("Alt+W") << int(Qt::Key_W) << int(Qt::AltModifier) << true;
    QTest::newRow("Alt+H") << int(Qt::Key_H) << int(Qt::AltModifier) << false;
}

void TstOrtsucheDlg::einTreffer()
{
    QFETCH(int, taste);
    QFETCH(int, mit);
    QFETCH(bool, waehlt);
    QuelleProbe probe;
    probe.antworten[QStringLiteral("Zu")] = {Probestadt(QStringLiteral("Zug"), 30000)};
    Tdlg_ortsuche dlg(nullptr, probe.Quelle());
    QSignalSpy gewaehlt(&dlg, &Tdlg_ortsuche::StadtGewaehlt);
    QSignalSpy hinzu(&dlg, &Tdlg_ortsuche::StadtHinzufuegen);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QVERIFY(Tippe(dlg, QStringLiteral("Zu")));
    QTest::keyClick(Feld(dlg), Qt::Key(taste), Qt::KeyboardModifiers(mit));
    QSignalSpy& spion = waehlt ? gewaehlt : hinzu;
    QTRY_COMPARE(spion.count(), 1);
    QCOMPARE(spion[0][0].value<Stadt>(), dlg.Treffer().front());
    QCOMPARE(gewaehlt.count() + hinzu.count(), 1);
    QCOMPARE(dlg.Gewaehlt().has_value(), waehlt);
    QCOMPARE(dlg.isVisible(), !waehlt);
    QCOMPARE(dlg.Eingabe(), QStringLiteral("Zu"));
}

// Under the program's style a button that cannot be pressed is drawn
// otherwise than when it can: the same button, before and after a city is
// chosen.
void TstOrtsucheDlg::gesperrteKnoepfe()
{
    QFile stil(QStringLiteral(TIVAR_STIL));
    QVERIFY(stil.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(stil.readAll()));
    const QuelleProbe probe = ZweiStaedte();
    Tdlg_ortsuche dlg(nullptr, probe.Quelle());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QVERIFY(Tippe(dlg, QStringLiteral("Aa")));
    QList<QImage> gesperrt, frei;
    const QStringList namen{"btn_waehlen", "btn_hinzufuegen"};
    for (const QString& name : namen) {
        auto* knopf = dlg.findChild<QPushButton*>(name);
        QVERIFY(!knopf->isEnabled());
        gesperrt << knopf->grab().toImage();
    }
    QTest::keyClick(Feld(dlg), Qt::Key_Down);
    for (const QString& name : namen) {
        auto* knopf = dlg.findChild<QPushButton*>(name);
        QVERIFY(knopf->isEnabled());
        frei << knopf->grab().toImage();
    }
    qApp->setStyleSheet(QString());
    for (int i = 0; i < namen.size(); ++i) QVERIFY2(gesperrt[i] != frei[i], qPrintable(namen[i]));
}

// Name, state, country, coordinates with the user's separator, region; the
// most populous first, whatever order the source gives.
void TstOrtsucheDlg::spalten()
{
    SetzeBenutzerFormat(FormatSettings{','});
    QuelleProbe probe;
    Stadt klein = Probestadt(QStringLiteral("Aarau"), 21000);
    Stadt gross = Probestadt(QStringLiteral("Aarberg"), 4700000, QStringLiteral("Asia/Kolkata"));
    gross.breite = -33.87;
    gross.laenge = -151.2;
    gross.gebiet.clear();
    probe.antworten[QStringLiteral("Aa")] = {klein, gross};
    Tdlg_ortsuche dlg(nullptr, probe.Quelle());
    dlg.show();
    QVERIFY(Tippe(dlg, QStringLiteral("Aa")));
    QCOMPARE(Zeilen(dlg), (QList<QStringList>{{"Aarberg", "", "Probeland", "-33,87", "-151,20", "Asia/Kolkata"},
                                              {"Aarau", "Gebiet von Aarau", "Probeland", "47,50", "8,25",
                                               "Europe/Zurich"}}));
}

// A text nothing matches: the list says so, and Enter chooses nothing.
void TstOrtsucheDlg::keinTreffer()
{
    Tdlg_ortsuche dlg;
    QSignalSpy gewaehlt(&dlg, &Tdlg_ortsuche::StadtGewaehlt);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QVERIFY(Tippe(dlg, QStringLiteral("Xqzvw")));
    QVERIFY(dlg.Treffer().isEmpty());
    QVERIFY(IstHinweiszeile(dlg));
    QCOMPARE(Zeilen(dlg).front().front(), QStringLiteral("Keine Stadt gefunden."));
    QTest::keyClick(Feld(dlg), Qt::Key_Down);
    QTest::keyClick(Feld(dlg), Qt::Key_Return);
    QCOMPARE(gewaehlt.count(), 0);
    QVERIFY(dlg.isVisible());
    QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("btn_waehlen"))->isEnabled());
}

// One letter is no search; the second one is.
void TstOrtsucheDlg::zuKurz()
{
    QuelleProbe probe;
    probe.antworten[QStringLiteral("Zu")] = {Probestadt(QStringLiteral("Zug"), 30000)};
    Tdlg_ortsuche dlg(nullptr, probe.Quelle());
    dlg.show();
    QVERIFY(Tippe(dlg, QStringLiteral(" Z")));
    QVERIFY(IstHinweiszeile(dlg));
    QCOMPARE(Zeilen(dlg).front().front(), QStringLiteral("Bitte mindestens zwei Buchstaben eingeben."));
    QVERIFY(Tippe(dlg, QStringLiteral("u")));
    QCOMPARE(Zeilen(dlg).size(), 1);
    QCOMPARE(Zeilen(dlg).front().front(), QStringLiteral("Zug"));
    QCOMPARE(*probe.gefragt, QStringList{"Zu"});
}

// A city whose region the system does not know is refused with the places
// editor's message, whether chosen or to be added.
void TstOrtsucheDlg::unbekannteRegion_data()
{
    QTest::addColumn<bool>("mitAlt");  // Alt+H adds; else Enter chooses
    QTest::newRow("waehlen") << false;
    QTest::newRow("hinzufuegen") << true;
}

void TstOrtsucheDlg::unbekannteRegion()
{
    QFETCH(bool, mitAlt);
    QuelleProbe probe;
    probe.antworten[QStringLiteral("Ol")] = {Probestadt(QStringLiteral("Olympus"), 1, QStringLiteral("Mars/Olympus_Mons"))};
    Tdlg_ortsuche dlg(nullptr, probe.Quelle());
    QSignalSpy gewaehlt(&dlg, &Tdlg_ortsuche::StadtGewaehlt);
    QSignalSpy hinzu(&dlg, &Tdlg_ortsuche::StadtHinzufuegen);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QVERIFY(Tippe(dlg, QStringLiteral("Ol")));
    QTest::keyClick(Feld(dlg), Qt::Key_Down);
    if (mitAlt) QTest::keyClick(Feld(dlg), Qt::Key_H, Qt::AltModifier);
    else QTest::keyClick(Feld(dlg), Qt::Key_Return);
    QTRY_COMPARE(recorder->meldungen.size(), 1);
    QCOMPARE(recorder->meldungen.front().art, Meldung::Art::Fehler);
    QCOMPARE(recorder->meldungen.front().text,
             UnbekannteRegionText(QStringLiteral("Mars/Olympus_Mons"), QStringLiteral("Olympus")) +
                 QStringLiteral(". Die Stadt wurde nicht übernommen."));
    QCOMPARE(gewaehlt.count() + hinzu.count(), 0);
    QVERIFY(dlg.isVisible());
    QVERIFY(!dlg.Gewaehlt());
}

// While a query waits in its worker, the window takes the next keys; only
// the text typed last is searched after it.
void TstOrtsucheDlg::tippenWaehrendDerSuche()
{
    Schleuse schleuse;
    Tdlg_ortsuche dlg(nullptr, schleuse.Quelle());
    dlg.show();
    Tasten(Feld(dlg), QStringLiteral("Be"));
    QVERIFY(schleuse.Gefragt());
    Tasten(Feld(dlg), QStringLiteral("rn"));
    QCOMPARE(dlg.Eingabe(), QStringLiteral("Bern"));
    QVERIFY(dlg.Treffer().isEmpty());
    QSignalSpy gezeigt(&dlg, &Tdlg_ortsuche::TrefferGezeigt);
    schleuse.frei->release(2);
    QVERIFY(gezeigt.wait(kWarten));
    QCOMPARE(gezeigt.count(), 1);
    QCOMPARE(dlg.Treffer().front().name, QStringLiteral("Bern"));
    QCOMPARE(*schleuse.texte, (QStringList{"Be", "Bern"}));
}

// A database that cannot be searched: its reason stands in the list, and
// nothing can be chosen.
void TstOrtsucheDlg::datenbankFehlt()
{
    Tdlg_ortsuche dlg(nullptr, [](const QString&) -> Staedte { throw Exception("Die Städtedatenbank fehlt"); });
    dlg.show();
    QVERIFY(Tippe(dlg, QStringLiteral("Bern")));
    QVERIFY(IstHinweiszeile(dlg));
    QCOMPARE(Zeilen(dlg).front().front(), QStringLiteral("Die Städtedatenbank fehlt"));
    QVERIFY(dlg.Treffer().isEmpty());
    QVERIFY(!dlg.findChild<QPushButton*>(QStringLiteral("btn_waehlen"))->isEnabled());
}

// F1 in the field or in the list opens the help at the search's topic.
void TstOrtsucheDlg::hilfe()
{
    HilfeRecorder hilfe;
    SetzeHilfeHandler(ZeigeHilfeThema);
    InstalliereHilfeTaste();
    QuelleProbe probe;
    probe.antworten[QStringLiteral("Zu")] = {Probestadt(QStringLiteral("Zug"), 30000)};
    Tdlg_ortsuche dlg(nullptr, probe.Quelle());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QVERIFY(Tippe(dlg, QStringLiteral("Zu")));
    QTest::keyClick(Feld(dlg), Qt::Key_F1);
    auto* liste = dlg.findChild<QTreeWidget*>(QStringLiteral("lst_treffer"));
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_F1);
    SetzeHilfeHandler(nullptr);
    QCOMPARE(hilfe.starts.size(), 2);
    for (const HilfeRecorder::Start& start : hilfe.starts)
        QCOMPARE(start.argumente.mid(0, 2), (QStringList{"-mapid", QString::number(HilfeThema::kOrtsuche)}));
    QVERIFY(dlg.isVisible());
}

QTEST_MAIN(TstOrtsucheDlg)
#include "tst_ortsuche_dlg.moc"

// The keyboard: every command of the main window has a key of its own (or a
// mnemonic), shown in the ribbon's tooltips and in the application menu; the
// ribbon's tabs have keys; F1 asks for help in every window.
#include "alle_fenster.h"
#include "fensterprobe.h"
#include "hauptfenster.h"
#include "hilfe.h"
#include "im_dialog.h"
#include "kennung.h"
#include "meldung.h"
#include "ort_tabelle.h"
#include "sprache.h"
#include "tivar_main.h"

#include <QAction>
#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QShortcut>
#include <QTranslator>
#include <QMenu>
#include <QTabBar>
#include <QtTest>

#include <memory>

namespace {

// The commands of the window, held together by acm_tivar.
QList<QAction*> Befehle(const QWidget* w) { return Element<QObject>(w, "acm_tivar")->findChildren<QAction*>(); }

}  // namespace

class TstTasten : public Fensterprobe {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void befehlTasten_data();
    void befehlTasten();
    void tastenGezeigt();
    void tastenEindeutig();
    void reiterTasten();
    void hilfeUeberall_data();
    void hilfeUeberall();
    void buchstabenEindeutig_data();
    void buchstabenEindeutig();
    void buchstabenEindeutigEnglisch_data();
    void buchstabenEindeutigEnglisch();
    void tastenListen();

private:
    void zeige();
};

void TstTasten::init()
{
    beginne();
}

void TstTasten::cleanup() { ende(); }

void TstTasten::zeige()
{
    QVERIFY(aktiv());
}

void TstTasten::befehlTasten_data()
{
    QTest::addColumn<QKeySequence>("taste");
    QTest::addColumn<QString>("dialog");   // the modal dialog the key opens; empty: none
    QTest::addColumn<QString>("befehl");  // the command whose work the key does

    QTest::newRow("F5") << QKeySequence(Qt::Key_F5) << "" << "act_calc";
    QTest::newRow("Strg+O") << QKeySequence(QStringLiteral("Ctrl+O")) << "dlg_ort" << "act_ort";
    QTest::newRow("Strg+P") << QKeySequence(QStringLiteral("Ctrl+P")) << "dlg_position" << "act_pos";
    QTest::newRow("Strg+J") << QKeySequence(QStringLiteral("Ctrl+J")) << "dlg_jahr" << "act_jahr";
    QTest::newRow("Strg+I") << QKeySequence(QStringLiteral("Ctrl+I")) << "dlg_info" << "act_inf";
    QTest::newRow("Strg+G") << QKeySequence(QStringLiteral("Ctrl+G")) << "" << "act_genau";
    QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << "" << "act_help";
    QTest::newRow("Strg+Q") << QKeySequence(QStringLiteral("Ctrl+Q")) << "" << "act_close";
}

// The key, pressed in a field of the window, does what its command does.
void TstTasten::befehlTasten()
{
    QFETCH(QKeySequence, taste);
    QFETCH(QString, dialog);
    QFETCH(QString, befehl);
    zeige();
    HilfeRecorder hilfe;
    QAction* a = Element<QAction>(w.get(), qPrintable(befehl));
    QSignalSpy ausgeloest(a, &QAction::triggered);
    ui(w).edt_nord->setFocus();

    if (dialog.isEmpty()) {
        QTest::keySequence(QApplication::focusWidget(), taste);
    } else {
        QVERIFY(ImModalenDialog<QDialog>(
            w.get(), [&] { QTest::keySequence(QApplication::focusWidget(), taste); },
            [&](QDialog* d) {
                QCOMPARE(d->objectName(), dialog);
                d->reject();
            }));
    }
    QCOMPARE(ausgeloest.size(), befehl == "act_help" ? 0 : 1);

    // What each command shows of its work.
    if (befehl == "act_calc") QVERIFY(!ui(w).edt_aufgang->text().isEmpty());
    if (befehl == "act_genau") {
        QVERIFY(ui(w).act_genau->isChecked());
        QCOMPARE(ui(w).lbl_modell->text(), QStringLiteral("Modell: genau"));
    }
    // F1 asks for the help of the control with the focus, which is the
    // window's topic here, as "Hilfe" opens it.
    if (befehl == "act_help") {
        QCOMPARE(hilfe.starts.size(), 1);
        QCOMPARE(hilfe.starts[0].argumente.mid(0, 2), QStringList({"-mapid", "100"}));
    }
    if (befehl == "act_close") QVERIFY(!w->isVisible());
    QVERIFY(rec->meldungen.isEmpty());
}

// Each ribbon button names its command's key in its tooltip, the
// application menu beside the entry; the status bar's hint is unchanged.
void TstTasten::tastenGezeigt()
{
    for (TRibbonKnopf* k : ui(w).rib_tivar->findChildren<TRibbonKnopf*>()) {
        const QKeySequence taste = k->Action()->shortcut();
        QVERIFY2(!taste.isEmpty(), qPrintable(k->objectName()));
        const QString name = taste.toString(QKeySequence::NativeText);
        QCOMPARE(k->toolTip(), k->Action()->toolTip() + " (" + name + ")");
        QVERIFY(!k->statusTip().contains(name));
    }
    // The quick access copies show the key of the command they copy.
    QCOMPARE(ui(w).kurz_rechnen->shortcut(), ui(w).act_calc->shortcut());
    QCOMPARE(ui(w).kurz_standort->shortcut(), ui(w).act_ort->shortcut());

    // Every command is in the application menu, which shows its key.
    QList<QAction*> imMenue;
    const std::function<void(const QMenu*)> sammle = [&](const QMenu* m) {
        for (QAction* a : m->actions()) {
            if (a->menu()) sammle(a->menu());
            else if (!a->isSeparator()) imMenue << a;
        }
    };
    sammle(ui(w).rib_tivar->ApplicationMenu());
    for (QAction* a : Befehle(w.get())) {
        if (a->objectName().startsWith(QLatin1String("kurz_"))) continue;
        QVERIFY2(imMenue.contains(a), qPrintable(a->objectName()));
    }
}

// No key runs two commands, and every command has a key (the copies share
// their original's).
void TstTasten::tastenEindeutig()
{
    QMap<QString, QString> vergeben;
    for (QAction* a : Befehle(w.get())) {
        const QKeySequence taste = a->shortcut();
        QVERIFY2(!taste.isEmpty(), qPrintable(a->objectName()));
        // A copy's key is only shown: it cannot run anything of its own.
        if (a->objectName().startsWith(QLatin1String("kurz_"))) {
            QCOMPARE(a->shortcutContext(), Qt::WidgetShortcut);
            QVERIFY(a->associatedObjects().size() <= 0 || !a->associatedObjects().contains(w.get()));
            continue;
        }
        const QString text = taste.toString(QKeySequence::PortableText);
        QVERIFY2(!vergeben.contains(text), qPrintable(text + ": " + vergeben.value(text) + ", " + a->objectName()));
        vergeben[text] = a->objectName();
    }
    // The description's mnemonic of "&Berechnen" stays the button's.
    QCOMPARE(ui(w).btn_berechne->text(), QStringLiteral("&Berechnen"));
    QVERIFY(!vergeben.contains(QStringLiteral("Alt+B")));
}

// Alt+E shows the tab "Bearbeiten", Alt+H "Hilfe"; their tooltips say so.
void TstTasten::reiterTasten()
{
    zeige();
    TRibbon* r = ui(w).rib_tivar;
    auto* reiter = r->findChild<QTabBar*>();
    QVERIFY(reiter);
    const struct {
        const char* taste;
        int tab;
    } faelle[] = {{"Alt+E", 0}, {"Alt+H", 1}, {"Alt+E", 0}};
    const QString ost = ui(w).edt_ost->text();
    for (const auto& f : faelle) {
        ui(w).edt_ost->setFocus();
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(QString::fromLatin1(f.taste)));
        QCOMPARE(r->ActiveTab(), f.tab);
        QVERIFY(reiter->tabToolTip(f.tab).endsWith(
            "(" + QKeySequence(QString::fromLatin1(f.taste)).toString(QKeySequence::NativeText) + ")"));
    }
    // Nothing typed into the field that had the focus.
    QCOMPARE(ui(w).edt_ost->text(), ost);
}

void TstTasten::hilfeUeberall_data() { FensterZeilen("thema", 100, 3, 105, 106, 100, 108, 110); }

// F1 on every control that can have the focus asks for help, each window's
// topic (or a closer one its control names).
void TstTasten::hilfeUeberall()
{
    QFETCH(QString, fenster);
    QFETCH(int, thema);
    QList<int> anfragen;
    SetzeHilfeHandler([&](int k) { anfragen << k; });
    InstalliereHilfeTaste();

    std::unique_ptr<QWidget> eigenes;
    QWidget* f = Fenster(*w, fenster, eigenes);
    QVERIFY(f);
    QCOMPARE(GefundenerHilfeKontext(f), thema);
    f->show();
    QApplication::setActiveWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(f));

    int gefragt = 0;
    for (QWidget* s : f->findChildren<QWidget*>()) {
        if (s->window() != f || !s->isVisible() || !s->isEnabled() || s->focusPolicy() == Qt::NoFocus ||
            s->focusProxy())
            continue;
        s->setFocus();
        if (QApplication::focusWidget() != s) continue;
        anfragen.clear();
        QTest::keyClick(s, Qt::Key_F1);
        QVERIFY2(anfragen.size() == 1 && anfragen[0] != 0,
                 qPrintable(s->objectName() + " " + s->metaObject()->className()));
        ++gefragt;
    }
    QVERIFY(gefragt >= 2);
    f->hide();
    SetzeHilfeHandler({});
}

// Within a window each underlined letter (Alt and the letter) belongs to one
// button or labelled control: a letter two of them share only moves the
// focus between them. The ribbon's buttons, which show no letter, aside.
static void PruefeBuchstaben(Tfrm_main_tivar& w, const QString& fenster, int mindestens)
{
    std::unique_ptr<QWidget> eigenes;
    QWidget* f = Fenster(w, fenster, eigenes);
    QVERIFY(f);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));

    QMap<QString, QStringList> vergeben;
    for (QWidget* s : f->findChildren<QWidget*>()) {
        if (s->window() != f || !s->isVisible() || qobject_cast<TRibbonKnopf*>(s)) continue;
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(s)) text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(s); l && l->buddy()) text = l->text();
        const QKeySequence buchstabe = QKeySequence::mnemonic(text);
        if (!buchstabe.isEmpty()) vergeben[buchstabe.toString(QKeySequence::PortableText)] << s->objectName();
    }
    QVERIFY2(vergeben.size() >= mindestens, qPrintable(fenster + ": " + QString::number(vergeben.size())));
    for (auto i = vergeben.cbegin(); i != vergeben.cend(); ++i)
        QVERIFY2(i.value().size() == 1, qPrintable(fenster + ": " + i.key() + ": " + i.value().join(QStringLiteral(", "))));
    f->hide();
}

void TstTasten::buchstabenEindeutig_data() { FensterZeilen("mindestens", 1, 4, 4, 2, 0, 3, 7); }

void TstTasten::buchstabenEindeutig()
{
    QFETCH(QString, fenster);
    QFETCH(int, mindestens);
    PruefeBuchstaben(*w, fenster, mindestens);
}

// The same in English: the translation chose letters of its own.
void TstTasten::buchstabenEindeutigEnglisch_data() { buchstabenEindeutig_data(); }

void TstTasten::buchstabenEindeutigEnglisch()
{
    QFETCH(QString, fenster);
    QFETCH(int, mindestens);
    QVERIFY(Sprache::Lade(QStringLiteral("en")));
    w = std::make_unique<Tfrm_main_tivar>(orte);
    PruefeBuchstaben(*w, fenster, mindestens);
    QVERIFY(Sprache::Lade(QStringLiteral("de")));
}

// The help page names every key of the window as the desktop names it in
// German ("Strg+O"), the README as Qt writes it ("Ctrl+O").
void TstTasten::tastenListen()
{
    QTranslator qtTexte;
    QVERIFY(qtTexte.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&qtTexte);
    QFile hilfe(QStringLiteral(TIVAR_HILFE_QUELLE)), readme(QStringLiteral(TIVAR_README));
    QVERIFY(hilfe.open(QIODevice::ReadOnly) && readme.open(QIODevice::ReadOnly));
    const QString hilfeText = QString::fromUtf8(hilfe.readAll()), readmeText = QString::fromUtf8(readme.readAll());

    QList<QKeySequence> tasten;
    for (QAction* a : Befehle(w.get())) tasten << a->shortcut();
    for (const QShortcut* k : ui(w).rib_tivar->findChildren<QShortcut*>()) tasten << k->key();
    QVERIFY(tasten.size() >= 12);
    for (const QKeySequence& t : tasten) {
        const QString deutsch = t.toString(QKeySequence::NativeText);
        QVERIFY2(deutsch.startsWith(QLatin1String("Strg")) || !deutsch.startsWith(QLatin1String("Ctrl")), qPrintable(deutsch));
        QVERIFY2(hilfeText.contains(deutsch), qPrintable(deutsch));
        QVERIFY2(readmeText.contains(t.toString(QKeySequence::PortableText)), qPrintable(deutsch));
    }
    QCoreApplication::removeTranslator(&qtTexte);
}

QTEST_MAIN(TstTasten)
#include "tst_tasten.moc"

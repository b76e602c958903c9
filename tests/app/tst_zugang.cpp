// Screen readers: what QAccessible tells of every control that can take the
// focus, in every window, and of the ribbon's buttons, which cannot.
#include "alle_fenster.h"
#include "fensterprobe.h"
#include "hauptfenster.h"
#include "kennung.h"
#include "meldung.h"
#include "ort_tabelle.h"
#include "tivar_main.h"

#include <QAccessible>
#include <QApplication>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

QString Name(QObject* o)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(QAccessible::Name).trimmed() : QString();
}

// The controls a user reaches with Tab or a click: those that take the focus
// themselves (an editable box's line edit passes it on to the box).
QList<QWidget*> Haltestellen(QWidget* fenster)
{
    QList<QWidget*> liste;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->window() == fenster && w->isVisible() && w->focusPolicy() != Qt::NoFocus && !w->focusProxy())
            liste << w;
    }
    return liste;
}

QString Beschreibe(const QWidget* w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}

}  // namespace

class TstZugang : public Fensterprobe {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void jederHaltBenannt_data();
    void jederHaltBenannt();
    void felderNachIhrerBeschriftung();
    void ortsauswahlNachBeschriftung();
    void ribbonKnoepfeBenannt();

private:
};

void TstZugang::init()
{
    beginne();
    w->show();
    QApplication::setActiveWindow(w.get());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void TstZugang::cleanup() { ende(); }

// "mindestens": the controls that must be among them.
void TstZugang::jederHaltBenannt_data() { FensterZeilen("mindestens", 16, 4, 24, 6, 1, 5, 9); }

// Every control that can take the focus has a name for a screen reader.
void TstZugang::jederHaltBenannt()
{
    QFETCH(QString, fenster);
    QFETCH(int, mindestens);
    std::unique_ptr<QWidget> eigenes;
    QWidget* f = Fenster(*w, fenster, eigenes);
    QVERIFY(f);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));

    const QList<QWidget*> halte = Haltestellen(f);
    QVERIFY2(halte.size() >= mindestens, qPrintable(QString::number(halte.size())));
    QStringList ohneNamen;
    for (QWidget* h : halte)
        if (Name(h).isEmpty()) ohneNamen << Beschreibe(h);
    QVERIFY2(ohneNamen.isEmpty(), qPrintable(ohneNamen.join(QStringLiteral(", "))));
    f->hide();
}

// A field with a label is named by the label's text, whatever it shows.
void TstZugang::felderNachIhrerBeschriftung()
{
    const struct {
        const char* fenster;
        const char* beschriftung;
        const char* feld;
    } paare[] = {
        {"frm_main_tivar", "lbl_datum", "dtp_tivar"},      {"frm_main_tivar", "lbl_zone", "edt_zone"},
        {"frm_main_tivar", "lbl_Nord", "edt_nord"},        {"frm_main_tivar", "lbl_osten", "edt_ost"},
        {"frm_main_tivar", "lbl_stunde", "trb_zone"},      {"frm_main_tivar", "lbl_aufgang", "edt_aufgang"},
        {"frm_main_tivar", "lbl_abend", "edt_zeit_ende"},  {"frm_main_tivar", "Label2", "edt_astro_ende"},
        {"dlg_position", "lbl_name", "edt_name"},          {"dlg_position", "lbl_zone", "edt_zone"},
        {"dlg_position", "lbl_region", "edt_region"},
    };
    ui(w).btn_berechne->click();
    QVERIFY(!ui(w).edt_aufgang->text().isEmpty());
    for (const auto& p : paare) {
        QWidget* f = QString::fromLatin1(p.fenster) == "dlg_position" ? static_cast<QWidget*>(&w->Umrechner()) : w.get();
        const QString text = Element<QLabel>(f, p.beschriftung)->text().remove(QLatin1Char('&'));
        QCOMPARE(Name(Element<QWidget>(f, p.feld)), text);
    }
    // The converter's fields without a label of their own: row, column and part.
    QCOMPARE(Name(Element<QWidget>(&w->Umrechner(), "edt_3SecOst")),
             QStringLiteral("Grad Minuten Sekunden, Osten: Sekunden"));
    QCOMPARE(Name(Element<QWidget>(&w->Umrechner(), "edt_DezNord")), QStringLiteral("Grad, Norden"));
}

// The place box is announced by its label; the place is its value.
void TstZugang::ortsauswahlNachBeschriftung()
{
    QComboBox* ort = ui(w).cmb_ort;
    QVERIFY(!ort->currentText().isEmpty());
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(ort);
    QVERIFY(i);
    QCOMPARE(i->role(), QAccessible::ComboBox);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Ort"));
    QCOMPARE(i->text(QAccessible::Value), ort->currentText());
    // Typed text is the value too.
    ort->lineEdit()->setText(QStringLiteral("Zür"));
    QCOMPARE(i->text(QAccessible::Value), QStringLiteral("Zür"));
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Ort"));
    // Its list opens through the screen reader's command.
    QVERIFY(i->actionInterface());
    QVERIFY(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
}

// Every ribbon and quick access button is named by its command's caption,
// the picture-only ones too; the application and help buttons by their role.
void TstZugang::ribbonKnoepfeBenannt()
{
    const QList<TRibbonKnopf*> knoepfe = ui(w).rib_tivar->findChildren<TRibbonKnopf*>();
    QVERIFY(knoepfe.size() >= 9);
    for (TRibbonKnopf* k : knoepfe)
        QCOMPARE(Name(k), k->Action()->text().remove(QLatin1Char('&')));
    QCOMPARE(Name(ui(w).rib_tivar->ApplicationButton()), QStringLiteral("Programm"));
    QCOMPARE(Name(ui(w).rib_tivar->HelpButton()), QStringLiteral("Hilfe"));
    QCOMPARE(Name(Element<QWidget>(&w->OrtEditor(), "btn_plus")), QStringLiteral("Ort plus"));
}

QTEST_MAIN(TstZugang)
#include "tst_zugang.moc"

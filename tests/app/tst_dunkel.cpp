// A dark desktop: the program's windows under a dark system palette (the
// colours of KDE's Breeze Dark), with the program's style applied as at
// start. Every text a window shows must stand out from what is behind it by
// a contrast of at least 4.5:1, measured on grabs of the window: each text is
// grabbed once as shown and once taken away, and the pixels that differ are
// the text's, each compared with the background under it.
#include "alle_fenster.h"
#include "anwendung.h"
#include "datum.h"
#include "fensterprobe.h"
#include "hauptfenster.h"
#include "kennung.h"
#include "meldung.h"
#include "ort_tabelle.h"
#include "ortstag.h"
#include "tivar_main.h"
#include "uhr.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// KDE's Breeze Dark, as a dark desktop hands it to Qt.
QPalette DunklePalette()
{
    const QColor fenster(49, 54, 59), ansicht(35, 38, 41), text(252, 252, 252), grau(161, 169, 177);
    QPalette p;
    p.setColor(QPalette::Window, fenster);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, ansicht);
    p.setColor(QPalette::AlternateBase, fenster);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, fenster);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(QPalette::HighlightedText, text);
    p.setColor(QPalette::ToolTipBase, fenster);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, grau);
    p.setColor(QPalette::Link, QColor(29, 153, 243));
    for (const auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rolle, grau);
    return p;
}

// The relative luminance of a colour (sRGB), as the contrast ratio of the
// Web Content Accessibility Guidelines takes it.
double Leuchtdichte(QRgb farbe)
{
    const auto kanal = [](int wert) {
        const double c = wert / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(farbe)) + 0.7152 * kanal(qGreen(farbe)) + 0.0722 * kanal(qBlue(farbe));
}

double Kontrast(QRgb a, QRgb b)
{
    const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// One text of a window: where it stands, and how to show it or take it away.
struct Text {
    QString was;
    QWidget* widget;
    QRect bereich;  // in the widget
    std::function<void(bool)> zeige;
};

// How a text stands out: among the pixels a grab with the text and one
// without it differ in, the strongest contrast (the cores of the letters),
// the two colours there, and how many pixels reach 4.5:1.
struct Messung {
    double kontrast = 0;
    QRgb schrift = 0, grund = 0;
    int pixel = 0;
};

Messung Miss(QWidget* fenster, const Text& t)
{
    const QRect r(t.widget->mapTo(fenster, t.bereich.topLeft()), t.bereich.size());
    t.zeige(true);
    const QImage mit = fenster->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    t.zeige(false);
    const QImage ohne = fenster->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    t.zeige(true);
    Messung m;
    for (int y = 0; y < mit.height(); ++y) {
        for (int x = 0; x < mit.width(); ++x) {
            const QRgb a = mit.pixel(x, y), b = ohne.pixel(x, y);
            if (a == b) continue;
            const double k = Kontrast(a, b);
            if (k >= 4.5) ++m.pixel;
            if (k > m.kontrast) m = Messung{k, a, b, m.pixel};
        }
    }
    return m;
}

// Every text the window shows in its controls: labels, fields (an empty one
// with a sample), captions of buttons (their pictures put away while
// measuring), a group's title, tabs, the cells and headings of tables.
QList<Text> Texte(QWidget* fenster)
{
    const QString probe = QStringLiteral("Probe 8:88");
    QList<Text> liste;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->window() != fenster || !w->isVisible() || !w->isEnabled() || w->width() < 4) continue;
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                        : w->objectName();
        const QRect innen = w->rect();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!l->pixmap().isNull()) continue;
            const QString alt = l->text().isEmpty() ? probe : l->text();
            liste << Text{name, w, innen, [l, alt](bool an) { l->setText(an ? alt : QString()); }};
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                continue;
            const QString alt = e->text().isEmpty() ? probe : e->text();
            e->setPlaceholderText(QString());
            liste << Text{name, w, innen, [e, alt](bool an) { e->setText(an ? alt : QString()); }};
        } else if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable()) {
            const QString alt = c->currentText().isEmpty() ? probe : c->currentText();
            liste << Text{name, w, innen, [c, alt](bool an) { c->lineEdit()->setText(an ? alt : QString()); }};
        } else if (auto* d = qobject_cast<QDateEdit*>(w)) {
            const QDate alt = d->date();
            liste << Text{name, w, innen, [d, alt](bool an) { d->setDate(an ? alt : alt.addDays(100)); }};
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty()) continue;
            // Measured without its picture, whose colours are no text.
            b->setIcon(QIcon());
            const QString alt = b->text();
            liste << Text{name, w, innen, [b, alt](bool an) { b->setText(an ? alt : QString()); }};
        } else if (auto* leiste = qobject_cast<QStatusBar*>(w)) {
            // A hint shown there, over the status bar's own labels.
            liste << Text{name + "/Hinweis", w, innen, [leiste, probe](bool an) {
                              if (an)
                                  leiste->showMessage(probe);
                              else
                                  leiste->clearMessage();
                          }};
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            const QString alt = g->title();
            const QRect titel(0, 0, g->width(), g->fontMetrics().height() + 4);
            liste << Text{name, w, titel, [g, alt](bool an) { g->setTitle(an ? alt : QString()); }};
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                const QString alt = t->tabText(i);
                liste << Text{name + "/" + alt, w, t->tabRect(i), [t, i, alt](bool an) { t->setTabText(i, an ? alt : QString()); }};
            }
        } else if (auto* h = qobject_cast<QHeaderView*>(w)) {
            for (int i = 0; i < h->count() && i < 6; ++i) {
                const QString alt = h->model()->headerData(i, h->orientation()).toString();
                const QRect abschnitt(h->sectionViewportPosition(i), 0, h->sectionSize(i), h->height());
                if (alt.isEmpty() || !h->viewport()->rect().intersects(abschnitt)) continue;
                QAbstractItemModel* m = h->model();
                const auto richtung = h->orientation();
                liste << Text{name + "/" + alt, h->viewport(), abschnitt.intersected(h->viewport()->rect()),
                              [m, i, richtung, alt](bool an) { m->setHeaderData(i, richtung, an ? alt : QString()); }};
            }
        } else if (auto* v = qobject_cast<QTableView*>(w)) {
            QAbstractItemModel* m = v->model();
            for (int zeile = 0; zeile < m->rowCount() && zeile < 3; ++zeile) {
                for (int spalte = 0; spalte < m->columnCount(); ++spalte) {
                    const QModelIndex i = m->index(zeile, spalte);
                    const QString alt = m->data(i).toString();
                    const QRect zelle = v->visualRect(i).intersected(v->viewport()->rect());
                    if (alt.trimmed().isEmpty() || zelle.isEmpty()) continue;
                    liste << Text{QStringLiteral("%1/%2,%3").arg(name).arg(zeile).arg(spalte), v->viewport(), zelle,
                                  [m, i, alt](bool an) { m->setData(i, an ? alt : QString()); }};
                }
            }
        }
    }
    return liste;
}

}  // namespace

class TstDunkel : public Fensterprobe {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void lesbar_data();
    void lesbar();

private:
};

void TstDunkel::initTestCase()
{
    // The desktop's palette first, then the program's style, as at start.
    QApplication::setPalette(DunklePalette());
    QVERIFY(TAnwendung::Instanz()->TrySetStyle(QStringLiteral("Luna")));
}

void TstDunkel::init()
{
    beginne();
    QVERIFY(sichtbar());
    w->SetzeDatum(QDate(2000, 6, 21));
    ui(w).btn_berechne->click();
}

void TstDunkel::cleanup() { ende(); }

// "mindestens": the texts that must be among those measured.
void TstDunkel::lesbar_data() { FensterZeilen("mindestens", 30, 8, 25, 5, 4, 5, 30); }

void TstDunkel::lesbar()
{
    QFETCH(QString, fenster);
    QFETCH(int, mindestens);
    // Every kind of text on show: two places in the editor, a year in the
    // year view; in the day view a day of polar night, whose missing golden
    // hours head the table of lengths, with its present moment.
    w->OrtEditor().Tabelle().SetzeOrte(
        {{"Bern", "46,95", "7,45", "1", "Europe/Zurich"}, {"Sydney", "-33,87", "151,21", "10"}});
    std::unique_ptr<QWidget> eigenes;
    QWidget* f = Fenster(*w, fenster, eigenes);
    if (auto* jahr = qobject_cast<Tdlg_jahr*>(f))
        jahr->Setze(Ort{Rechenort(46.95, 7.45), Uhr::Fest(60)}, EncodeDate(2000, 6, 21));
    if (auto* tag = qobject_cast<Tdlg_tag*>(f)) {
        const double tag21 = EncodeDate(2000, 12, 21);
        tag->SetzeJetzt([tag21] { return tag21 + 11.0 / 24.0; });
        tag->Setze(Ort{Rechenort(70.0, 20.0), Uhr::Fest(60)}, tag21);
    }
    QVERIFY(f);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));

    // The main window with each tab of its ribbon in front.
    const int ansichten = f == w.get() ? ui(w).rib_tivar->TabCount() : 1;
    for (int ansicht = 0; ansicht < ansichten; ++ansicht) {
        if (f == w.get()) ui(w).rib_tivar->SetActiveTab(ansicht);
        const QList<Text> texte = Texte(f);
        QVERIFY2(texte.size() >= mindestens, qPrintable(QString::number(texte.size())));
        QStringList schwach;
        for (const Text& t : texte) {
            const Messung m = Miss(f, t);
            // A few pixels at least: the letters, not a stray edge.
            if (m.kontrast < 4.5 || m.pixel < 3)
                schwach << QStringLiteral("%1 %2:1 (%3 auf %4, %5 px)")
                               .arg(t.was)
                               .arg(m.kontrast, 0, 'f', 1)
                               .arg(QColor(m.schrift).name(), QColor(m.grund).name())
                               .arg(m.pixel);
        }
        QVERIFY2(schwach.isEmpty(), qPrintable(schwach.join(QStringLiteral(", "))));
    }
    f->hide();
}

int main(int argc, char* argv[])
{
    TAnwendung app(argc, argv);
    Q_INIT_RESOURCE(tivar);
    TstDunkel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dunkel.moc"

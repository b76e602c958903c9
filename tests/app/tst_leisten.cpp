// The main window's bars at the sizes users give it: the status bar's parts
// take the width their texts need and are cut only where the bar has no
// room left, none is drawn over another, and a control's hint gives way to
// what the window says about the result; the ribbon shows every command's
// caption whole at the window's default size, in German and in English.
#include "anwendung.h"
#include "fensterprobe.h"
#include "hauptfenster.h"
#include "kennung.h"
#include "ribbon.h"
#include "sprache.h"
#include "steuerelemente.h"
#include "tivar_main.h"
#include "zahlformat.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Trondheim in June: the sun stays above -6°, so the status bar gives a long reason.
const QList<Standort> kOrte = {{"Bern", "46,95", "7,45", "1"}, {"Trondheim", "63,43", "10,39", "1"}};

// What the label draws of its text at its present width, cut in the way
// labels of the status bar are cut.
QString Gezeichnet(const QLabel* l)
{
    return l->fontMetrics().elidedText(l->text(), Qt::ElideRight, l->contentsRect().width() - 2 * l->margin());
}

// The width the label needs to show its text whole.
int Bedarf(const QLabel* l) { return l->sizeHint().width(); }

QList<QLabel*> SichtbareZeilen(const QStatusBar* bar)
{
    QList<QLabel*> zeilen;
    for (QLabel* l : bar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->isVisible() && !l->text().isEmpty()) zeilen << l;
    return zeilen;
}

// Nothing of the bar's own lines lies where a control's hint is written:
// from the bar's left end to its permanent part on the right.
bool NichtsUnterDemHinweis(const QStatusBar* bar, const QWidget* rechterTeil)
{
    if (bar->currentMessage().isEmpty()) return true;
    for (QLabel* l : SichtbareZeilen(bar))
        if (l->x() < rechterTeil->x()) return false;
    return true;
}

// A tool button's caption as the style draws it: whole where its width
// fits the room beside or under the picture, else cut in the middle. That
// room is the button's width less what the button asks for beyond its text.
QString Gezeichnet(const QToolButton* k)
{
    const QFontMetrics fm = k->fontMetrics();
    const int text = fm.horizontalAdvance(k->text());
    const int bild = k->toolButtonStyle() == Qt::ToolButtonTextUnderIcon ? k->iconSize().width() : 0;
    const int raum = k->width() - (k->sizeHint().width() - std::max(text, bild));
    return text <= raum ? k->text() : fm.elidedText(k->text(), Qt::ElideMiddle, raum);
}

}  // namespace

class TstLeisten : public Fensterprobe {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void statusleisteBreiten_data();
    void statusleisteBreiten();
    void hinweisWeichtDemErgebnis();
    void ribbonBeiStandardgroesse_data();
    void ribbonBeiStandardgroesse();

private:
    void zeige();
    QString bild(const QString& name) const { return ordner_.filePath(name + QStringLiteral(".png")); }
    QTemporaryDir ordner_;
};

void TstLeisten::initTestCase()
{
    Kennung::Setze();
    QVERIFY(TAnwendung::Instanz()->TrySetStyle(QStringLiteral("Luna")));
    SetzeBenutzerFormat(FormatSettings{','});
    QVERIFY(ordner_.isValid());
    // Kept on request, so that the grabbed bars can be looked at after a run.
    if (qEnvironmentVariableIsSet("TIVAR_BILDER_BEHALTEN")) {
        ordner_.setAutoRemove(false);
        qInfo("Bilder in %s", qPrintable(ordner_.path()));
    }
}

void TstLeisten::init()
{
    beginne();
}

void TstLeisten::cleanup()
{
    ende();
    Sprache::Lade(QString::fromLatin1(Sprache::kDeutsch));
}

void TstLeisten::zeige()
{
    w->resize(600, 500);
    QVERIFY(aktiv());
    QTRY_COMPARE(ui(w).cmb_ort->currentText(), QStringLiteral("Bern"));
    orte.SetzeOrte(kOrte);
    w->OrteGeaendert();
    QCOMPARE(ui(w).cmb_ort->count(), kOrte.size());
}

void TstLeisten::statusleisteBreiten_data()
{
    QTest::addColumn<int>("breite");
    QTest::newRow("600") << 600;
    QTest::newRow("1000") << 1000;
    QTest::newRow("1580") << 1580;
}

// Trondheim computed for midsummer, then the date changed: the bar says
// why times are missing, for which inputs the shown times are, and the
// model. Each part is cut only when the parts together need more than the
// bar has, and then none keeps more than it needs; no two overlap.
void TstLeisten::statusleisteBreiten()
{
    QFETCH(int, breite);
    zeige();
    // The mouse rests on the latitude field, whose hint shows meanwhile.
    QTest::mouseMove(ui(w).edt_nord);
    QTRY_COMPARE(ui(w).stb_tivar->currentMessage(), ui(w).edt_nord->statusTip());
    w->ZeigeOrt(QStringLiteral("Trondheim"));
    w->SetzeDatum(QDate(2026, 6, 21));
    QTest::keyClick(w.get(), Qt::Key_F5);
    QVERIFY2(ui(w).lbl_lage->text().startsWith(QStringLiteral("Helle Nacht: Die Sonne sinkt")),
             qPrintable(ui(w).lbl_lage->text()));
    w->SetzeDatum(QDate(2026, 6, 22));
    w->resize(breite, 500);
    QCoreApplication::processEvents();
    QStatusBar* bar = ui(w).stb_tivar;
    QCOMPARE(bar->width(), breite);
    QVERIFY(bar->grab().save(bild(QStringLiteral("statusleiste_%1").arg(breite))));
    QCOMPARE(bar->currentMessage(), QString());

    const QList<QLabel*> zeilen = SichtbareZeilen(bar);
    QVERIFY(zeilen.size() >= 3);
    int bedarf = 0;
    QStringList gekuerzt;
    for (const QLabel* l : zeilen) {
        bedarf += Bedarf(l);
        if (Gezeichnet(l) != l->text()) gekuerzt << l->objectName();
    }
    // The bar's own margins, the gaps between its parts and the size grip.
    const int rahmen = 40;
    if (bedarf + rahmen <= breite) QVERIFY2(gekuerzt.isEmpty(), qPrintable(gekuerzt.join(QLatin1Char(' '))));
    if (!gekuerzt.isEmpty()) {
        for (const QLabel* l : zeilen)
            QVERIFY2(l->width() <= Bedarf(l) + 2, qPrintable(l->objectName() + ": " + QString::number(l->width())));
    }
    // The widest bar has room for every part.
    if (breite >= 1580) QVERIFY(bedarf + rahmen <= breite);

    const QList<QWidget*> teile = [&] {
        QList<QWidget*> t;
        for (QWidget* k : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (k->isVisible()) t << k;
        return t;
    }();
    for (int i = 0; i < teile.size(); ++i)
        for (int j = i + 1; j < teile.size(); ++j)
            QVERIFY2(!teile[i]->geometry().intersects(teile[j]->geometry()),
                     qPrintable(teile[i]->objectName() + " / " + teile[j]->objectName()));
}

// Nord changed after a calculation, then a place chosen from the list with
// the mouse: the place box's hint, shown while the mouse is on it, gives
// way to the bar's note for which place the shown times are, and does not
// come back while the mouse stays there; at no time are the hint and a
// part of the bar drawn over each other.
void TstLeisten::hinweisWeichtDemErgebnis()
{
    zeige();
    QStatusBar* bar = ui(w).stb_tivar;
    const auto nichtsUnterDemHinweis = [&] { return NichtsUnterDemHinweis(bar, ui(w).lbl_modell); };
    w->SetzeDatum(QDate(2026, 6, 21));
    QTest::keyClick(w.get(), Qt::Key_F5);
    QVERIFY(!ui(w).edt_aufgang->text().isEmpty());
    QTest::mouseClick(ui(w).edt_nord, Qt::LeftButton);
    ui(w).edt_nord->selectAll();
    QTest::keyClicks(ui(w).edt_nord, QStringLiteral("47"));

    QComboBox* box = ui(w).cmb_ort;
    QTest::mouseMove(box);
    QTRY_COMPARE(bar->currentMessage(), box->statusTip());
    QVERIFY(nichtsUnterDemHinweis());

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 8, box->height() / 2));
    QAbstractItemView* liste = box->view();
    QTRY_VERIFY(liste->isVisible());
    const QRect zeile = liste->visualRect(liste->model()->index(1, 0));
    QTest::mouseMove(liste->viewport(), zeile.center());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zeile.center());
    QTRY_VERIFY(!liste->isVisible());
    QCOMPARE(box->currentText(), QStringLiteral("Trondheim"));
    QCOMPARE(ui(w).edt_nord->text(), QStringLiteral("63,43"));

    // The mouse is back on the place box.
    QTest::mouseMove(box);
    QCoreApplication::processEvents();
    QCOMPARE(bar->currentMessage(), QString());
    const auto* stand = Element<QLabel>(w.get(), "lbl_stand");
    QVERIFY(stand->isVisible());
    QVERIFY2(stand->text().contains(QStringLiteral("Bern")), qPrintable(stand->text()));
    QVERIFY(nichtsUnterDemHinweis());
    QVERIFY(bar->grab().save(bild(QStringLiteral("statusleiste_nach_wahl"))));

    // Another control's hint is shown as before, and the bar's parts make room for it.
    QTest::mouseMove(ui(w).btn_berechne);
    QTRY_COMPARE(bar->currentMessage(), ui(w).btn_berechne->statusTip());
    QVERIFY(nichtsUnterDemHinweis());
    QTest::mouseMove(box);
    QTRY_COMPARE(bar->currentMessage(), box->statusTip());
    QVERIFY(nichtsUnterDemHinweis());
}

void TstLeisten::ribbonBeiStandardgroesse_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::newRow("Deutsch") << "de";
    QTest::newRow("Englisch") << "en";
}

// At 600 × 500 each tab of the ribbon shows every caption whole: each
// command's button and each group's title.
void TstLeisten::ribbonBeiStandardgroesse()
{
    QFETCH(QString, sprache);
    QVERIFY(Sprache::Lade(sprache));
    neuesFenster();
    zeige();
    QCOMPARE(w->size(), QSize(600, 500));
    TRibbon* ribbon = ui(w).rib_tivar;
    int knoepfe = 0;
    for (int tab = 0; tab < ribbon->TabCount(); ++tab) {
        ribbon->SetActiveTab(tab);
        QCoreApplication::processEvents();
        QVERIFY(ribbon->grab().save(bild(QStringLiteral("ribbon_%1_%2").arg(sprache).arg(tab))));
        for (TRibbonGruppe* g : ribbon->Groups(tab)) {
            QVERIFY(g->isVisible());
            auto* titel = g->findChild<QLabel*>(QStringLiteral("gruppenTitel"));
            QCOMPARE(Gezeichnet(titel), titel->text());
            for (TRibbonKnopf* k : g->Knoepfe()) {
                QVERIFY(!k->text().isEmpty());
                QVERIFY(k->isVisible());
                QCOMPARE(Gezeichnet(k), k->text());
                QVERIFY2(g->rect().contains(k->geometry()), qPrintable(k->text()));
                ++knoepfe;
            }
        }
    }
    QVERIFY(knoepfe >= 11);
}

// The program's application with its style, as users see the bars.
int main(int argc, char* argv[])
{
    TAnwendung app(argc, argv);
    Q_INIT_RESOURCE(tivar);
    TstLeisten test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_leisten.moc"

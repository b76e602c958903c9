/*
 * Tests the position dialog Tdlg_position, which converts a latitude and longitude between decimal
 * degrees, degrees and minutes (GM), and degrees, minutes and seconds (GMS) through its buttons.
 * Table-driven rows press one button and check every one of the twelve fields and any error
 * message, and further tests chain buttons into round trips. Other tests check the hover
 * highlighting on screen grabs, the tab order, that field texts survive repeated exec calls, and
 * the F1 and help routing. initTestCase sets a comma as the user's decimal separator, and every
 * expected text such as "46,9500" depends on that.
 */
#include "element.h"
#include "flaeche.h"
#include "hilfe.h"
#include "meldung.h"
#include "ort_datei.h"
#include "position_dlg.h"
#include "zahlformat.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The twelve line edits: two decimal, four GM and six GMS. umrechnen fills and checks all of them,
// and hover samples the centre of each.
const QStringList kFelder{"edt_DezNord", "edt_DezOst",   "edt_StdNord",  "edt_MinNord",
                          "edt_StdOst",  "edt_MinOst",   "edt_3StdNord", "edt_3MinNord",
                          "edt_3SecNord", "edt_3StdOst", "edt_3MinOst",  "edt_3SecOst"};
// The seven Flaeche bars whose brush and pen hover inspects, and whose on-screen centres it
// compares.
const QStringList kBalken{"shp_grad_oben", "shp_grad_unten", "shp_gms_oben", "shp_gms_unten",
                          "shp_oben",      "shp_mitte",      "shp_unten"};

// The result is dereferenced without a check, so every name passed here must exist in the dialog.
QLineEdit* feld(Tdlg_position& d, const QString& name) { return d.findChild<QLineEdit*>(name); }

// "name=text" pairs
QMap<QString, QString> paare(const QStringList& liste)
{
    QMap<QString, QString> m;
    for (const QString& p : liste) {
        // The split is at the first '=', so "edt_DezOst=" gives an empty value, which is how the
        // rows ask for an empty field. Without an '=', left(-1) and mid(0) both return the whole
        // string.
        const int gleich = p.indexOf('=');
        // If a name appears twice, the later pair overwrites the earlier one.
        m[p.left(gleich)] = p.mid(gleich + 1);
    }
    return m;
}

// The colour the dialog shows in the middle of a control, on a grab of it.
QColor mitte(const QImage& bild, const QWidget* w)
{
    // d.grab() yields an image in the dialog's coordinates, so the widget's centre is mapped into
    // its window before the pixel is read.
    return bild.pixelColor(w->mapTo(w->window(), w->rect().center()));
}

// The style sheet path comes from the TIVAR_STIL macro. An unreadable file yields an empty string,
// which hover rejects with its QVERIFY.
QString Stil()
{
    QFile f(QStringLiteral(TIVAR_STIL));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

// Each xxx_data slot supplies the rows for the slot of the same name. Qt runs the slots in the
// order they are declared.
class TstPositionDlg : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void umrechnen_data();
    void umrechnen();
    void ergebnisZurueck();
    void rundUmMitVorzeichen_data();
    void rundUmMitVorzeichen();
    void hover_data();
    void hover();
    void tabFolge();
    void feldTexteBleibenFlagNicht();
    void hilfe();
};

// A comma as the separator makes results appear as "-3,4700", and all expected texts below are
// written that way.
void TstPositionDlg::initTestCase() { SetzeBenutzerFormat(FormatSettings{','}); }

// Columns: the button's object name, the field texts to type, the field texts expected after the
// click, and the single expected error text, or "" for none.
void TstPositionDlg::umrechnen_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QStringList>("eingaben");
    QTest::addColumn<QStringList>("ergebnisse");  // every field not named here must keep its text
    QTest::addColumn<QString>("fehler");

    // Every error text in these rows ends with this sentence.
    const QString satz = ". Es ist ein Fehler in der Berechnung aufgetreten.";
    // An empty field is named, by its column and its part.
    const auto leer = [&](const QString& feld) { return feld + " ist leer" + satz; };

    // 46°57'0" gives 46 + 57/60 = 46.95, written with four decimals as "46,9500"; likewise 7°27'
    // gives 7.45.
    QTest::newRow("GMS zu Grad") << "btn_gms2g"
                                 << QStringList{"edt_3StdNord=46", "edt_3MinNord=57", "edt_3SecNord=0",
                                                "edt_3StdOst=7", "edt_3MinOst=27", "edt_3SecOst=0"}
                                 << QStringList{"edt_DezNord=46,9500", "edt_DezOst=7,4500"} << "";
    // The sign on the degrees applies to the whole value: -3°28'12" gives -(3 + 28/60 + 12/3600) =
    // -3.47.
    QTest::newRow("GMS zu Grad, Süden und Westen")
        << "btn_gms2g"
        << QStringList{"edt_3StdNord=-46", "edt_3MinNord=57", "edt_3SecNord=0", "edt_3StdOst=-3", "edt_3MinOst=28",
                       "edt_3SecOst=12"}
        << QStringList{"edt_DezNord=-46,9500", "edt_DezOst=-3,4700"} << "";
    // Nothing is written unless both axes convert.
    QTest::newRow("GMS zu Grad, Sekunden Ost leer")
        << "btn_gms2g"
        << QStringList{"edt_3StdNord=46", "edt_3MinNord=57", "edt_3SecNord=0", "edt_3StdOst=7", "edt_3MinOst=27",
                       "edt_3SecOst="}
        << QStringList{} << leer("Osten (Sekunden)");
    // -3.47 gives 3 degrees, then 0.47·60 = 28.2, so 28 whole minutes, then 0.2·60 = 12 seconds.
    // The minus goes on the degrees, and only the seconds get four decimals.
    QTest::newRow("Grad zu GMS") << "g2gms" << QStringList{"edt_DezNord=-3,47", "edt_DezOst=-33"}
                                 << QStringList{"edt_3StdNord=-3", "edt_3MinNord=28", "edt_3SecNord=12,0000",
                                                "edt_3StdOst=-33", "edt_3MinOst=0", "edt_3SecOst=0,0000"}
                                 << "";
    // The latitude is written before the longitude is read.
    QTest::newRow("Grad zu GMS, Ost keine Zahl")
        << "g2gms" << QStringList{"edt_DezNord=46,95", "edt_DezOst=abc"}
        << QStringList{"edt_3StdNord=46", "edt_3MinNord=57", "edt_3SecNord=0,0000"}
        << "'abc' ist kein gültiger Gleitkommawert" + satz;
    // Only the first empty field, north, is reported, and exactly one message appears.
    QTest::newRow("Grad zu GMS, beide leer") << "g2gms" << QStringList{"edt_DezNord=", "edt_DezOst="}
                                             << QStringList{} << leer("Norden");
    // A point is read as well as a comma, as in the main window; results
    // are written with the user's separator.
    QTest::newRow("Grad zu GMS, Punkt und Komma")
        << "g2gms" << QStringList{"edt_DezNord=46.95", "edt_DezOst=7,45"}
        << QStringList{"edt_3StdNord=46", "edt_3MinNord=57", "edt_3SecNord=0,0000", "edt_3StdOst=7",
                       "edt_3MinOst=27", "edt_3SecOst=0,0000"}
        << "";
    // Points are read in both the minutes and the degrees fields, and the output still uses
    // commas.
    QTest::newRow("GM zu Grad, Punkt") << "btn_dez2Grad"
                                       << QStringList{"edt_StdNord=-3", "edt_MinNord=28.2", "edt_StdOst=46",
                                                      "edt_MinOst=57.0"}
                                       << QStringList{"edt_DezNord=-3,4700", "edt_DezOst=46,9500"} << "";
    // A point used as a thousands separator is rejected. The latitude fails first, so no field
    // changes.
    QTest::newRow("Grad zu GMS, Tausender mit Punkt")
        << "g2gms" << QStringList{"edt_DezNord=1.234,5", "edt_DezOst=7"} << QStringList{}
        << "'1.234,5' ist kein gültiger Gleitkommawert" + satz;
    // 46.95 gives 46 degrees and 0.95·60 = 57 minutes, written as "57,0000".
    QTest::newRow("Grad zu GM") << "btn_grad2dez" << QStringList{"edt_DezNord=46,95", "edt_DezOst=-3,47"}
                                << QStringList{"edt_StdNord=46", "edt_MinNord=57,0000", "edt_StdOst=-3",
                                               "edt_MinOst=28,2000"}
                                << "";
    // Unlike GMS to degrees, this button writes the north result (15.5 gives 15° 30') before it
    // fails on the east value.
    QTest::newRow("Grad zu GM, Ost keine Zahl")
        << "btn_grad2dez" << QStringList{"edt_DezNord=15,5", "edt_DezOst=x"}
        << QStringList{"edt_StdNord=15", "edt_MinNord=30,0000"} << "'x' ist kein gültiger Gleitkommawert" + satz;
    QTest::newRow("GM zu Grad") << "btn_dez2Grad"
                                << QStringList{"edt_StdNord=-3", "edt_MinNord=28,2", "edt_StdOst=46",
                                               "edt_MinOst=57"}
                                << QStringList{"edt_DezNord=-3,4700", "edt_DezOst=46,9500"} << "";
    // North, 0 + 30/60 = 0.5, is written before the empty east degrees stop the conversion.
    QTest::newRow("GM zu Grad, Ost leer")
        << "btn_dez2Grad" << QStringList{"edt_StdNord=0", "edt_MinNord=30", "edt_StdOst=", "edt_MinOst=1"}
        << QStringList{"edt_DezNord=0,5000"} << leer("Osten (Grad)");
    // The degrees pass through as text: they are not read as a number.
    QTest::newRow("GMS zu GM") << "btn_gms2gm"
                               << QStringList{"edt_3StdNord=046", "edt_3MinNord=57", "edt_3SecNord=30",
                                              "edt_3StdOst=abc", "edt_3MinOst=28", "edt_3SecOst=12"}
                               << QStringList{"edt_StdNord=046", "edt_MinNord=57,5000", "edt_StdOst=abc",
                                              "edt_MinOst=28,2000"}
                               << "";
    // 57.5 minutes splits into 57 minutes and 0.5·60 = 30 seconds.
    QTest::newRow("GM zu GMS") << "btn_gm2gms"
                               << QStringList{"edt_StdNord=46", "edt_MinNord=57,5", "edt_StdOst=-3",
                                              "edt_MinOst=28,2"}
                               << QStringList{"edt_3StdNord=46", "edt_3MinNord=57", "edt_3SecNord=30,0000",
                                              "edt_3StdOst=-3", "edt_3MinOst=28", "edt_3SecOst=12,0000"}
                               << "";
    // West or south by less than a degree keeps its sign in the degrees as "-0".
    QTest::newRow("Grad zu GMS, unter einem Grad westlich")
        << "g2gms" << QStringList{"edt_DezNord=51,5074", "edt_DezOst=-0,1275"}
        << QStringList{"edt_3StdNord=51", "edt_3MinNord=30", "edt_3SecNord=26,6400", "edt_3StdOst=-0",
                       "edt_3MinOst=7", "edt_3SecOst=39,0000"}
        << "";
    // 51 + 30/60 + 26.64/3600 = 51.5074, and -0°7'39" gives -(7/60 + 39/3600) = -0.1275. The sign
    // is taken from the "-0" text.
    QTest::newRow("GMS zu Grad, London") << "btn_gms2g"
                                         << QStringList{"edt_3StdNord=51", "edt_3MinNord=30", "edt_3SecNord=26,64",
                                                        "edt_3StdOst=-0", "edt_3MinOst=7", "edt_3SecOst=39"}
                                         << QStringList{"edt_DezNord=51,5074", "edt_DezOst=-0,1275"} << "";
    // -0.5 keeps its sign as "-0" degrees with 30 minutes, while +0.5 gives a plain "0".
    QTest::newRow("Grad zu GM, unter einem Grad südlich")
        << "btn_grad2dez" << QStringList{"edt_DezNord=-0,5", "edt_DezOst=0,5"}
        << QStringList{"edt_StdNord=-0", "edt_MinNord=30,0000", "edt_StdOst=0", "edt_MinOst=30,0000"} << "";
    // "-0" still makes the value negative: 7.65/60 = 0.1275, so the east result is -0.1275.
    QTest::newRow("GM zu Grad, minus Null")
        << "btn_dez2Grad" << QStringList{"edt_StdNord=-0", "edt_MinNord=30", "edt_StdOst=-0", "edt_MinOst=7,65"}
        << QStringList{"edt_DezNord=-0,5000", "edt_DezOst=-0,1275"} << "";
    // 7.65 minutes splits into 7 minutes and 0.65·60 = 39 seconds, and "-0" is copied through
    // unchanged.
    QTest::newRow("GM zu GMS, minus Null bleibt")
        << "btn_gm2gms" << QStringList{"edt_StdNord=-0", "edt_MinNord=30", "edt_StdOst=-0", "edt_MinOst=7,65"}
        << QStringList{"edt_3StdNord=-0", "edt_3MinNord=30", "edt_3SecNord=0,0000", "edt_3StdOst=-0",
                       "edt_3MinOst=7", "edt_3SecOst=39,0000"}
        << "";
    // The north GMS fields are written before the empty east minutes raise the error.
    QTest::newRow("GM zu GMS, Minuten Ost leer")
        << "btn_gm2gms" << QStringList{"edt_StdNord=46", "edt_MinNord=57,5", "edt_StdOst=7", "edt_MinOst="}
        << QStringList{"edt_3StdNord=46", "edt_3MinNord=57", "edt_3SecNord=30,0000"} << leer("Osten (Minuten)");
}

// Presses one button on a dialog with all twelve fields prefilled, then compares every field and
// the messages recorded by rec.
void TstPositionDlg::umrechnen()
{
    QFETCH(QString, knopf);
    QFETCH(QStringList, eingaben);
    QFETCH(QStringList, ergebnisse);
    QFETCH(QString, fehler);

    Meldungen::Recorder rec;
    Tdlg_position d;
    QMap<QString, QString> erwartet;
    // Each field starts as "alt <name>", so any field the button writes without being listed in
    // ergebnisse fails the comparison.
    for (const QString& f : kFelder) erwartet[f] = "alt " + f;  // shows every unwanted write
    const auto ein = paare(eingaben);
    // The typed inputs replace the "alt" texts before the fields are filled.
    for (auto it = ein.begin(); it != ein.end(); ++it) erwartet[it.key()] = it.value();
    for (const QString& f : kFelder) feld(d, f)->setText(erwartet[f]);
    const auto aus = paare(ergebnisse);
    // Expected results are merged only after the fields are set, so a result overrides its field's
    // input in erwartet alone.
    for (auto it = aus.begin(); it != aus.end(); ++it) erwartet[it.key()] = it.value();

    QTest::mouseClick(d.findChild<QPushButton*>(knopf), Qt::LeftButton);

    for (const QString& f : kFelder) QCOMPARE(feld(d, f)->text(), erwartet[f]);
    // An error row expects exactly one message, never more.
    QCOMPARE(rec.texte(), fehler.isEmpty() ? QStringList{} : QStringList{fehler});
    // The first message must carry the title "Fehler".
    if (!fehler.isEmpty()) QCOMPARE(rec.meldungen[0].titel, QString("Fehler"));
}

// A decimal result is written in the user's format and so reads back.
void TstPositionDlg::ergebnisZurueck()
{
    Meldungen::Recorder rec;
    Tdlg_position d;
    // GMS texts in the form the dialog writes them, so the check at the end can expect them
    // unchanged.
    const QStringList gms{"-3", "28", "12,0000", "46", "57", "0,0000"};
    QList<QLineEdit*> felder{Element<QLineEdit>(&d, "edt_3StdNord"), Element<QLineEdit>(&d, "edt_3MinNord"), Element<QLineEdit>(&d, "edt_3SecNord"),
                             Element<QLineEdit>(&d, "edt_3StdOst"),  Element<QLineEdit>(&d, "edt_3MinOst"),  Element<QLineEdit>(&d, "edt_3SecOst")};
    for (int i = 0; i < felder.size(); ++i) felder[i]->setText(gms[i]);
    // The GMS fields give -3.47 north.
    Element<QPushButton>(&d, "btn_gms2g")->click();
    QCOMPARE(Element<QLineEdit>(&d, "edt_DezNord")->text(), QString("-3,4700"));
    for (QLineEdit* e : felder) e->clear();
    // The fields are cleared first, so the decimals written by gms2g must read back and rebuild
    // exactly the original GMS texts.
    Element<QPushButton>(&d, "g2gms")->click();
    for (int i = 0; i < felder.size(); ++i) QCOMPARE(felder[i]->text(), gms[i]);
    Element<QPushButton>(&d, "btn_grad2dez")->click();
    Element<QLineEdit>(&d, "edt_DezNord")->clear();
    // The decimal north is cleared, so dez2Grad must rebuild it from the GM fields that grad2dez
    // just wrote.
    Element<QPushButton>(&d, "btn_dez2Grad")->click();
    QCOMPARE(Element<QLineEdit>(&d, "edt_DezNord")->text(), QString("-3,4700"));
    QVERIFY(rec.meldungen.isEmpty());
}

// Mostly values of less than one degree with a minus sign, where only "-0" can carry the sign,
// plus one plain positive position.
void TstPositionDlg::rundUmMitVorzeichen_data()
{
    QTest::addColumn<QString>("nord");
    QTest::addColumn<QString>("ost");

    QTest::newRow("London") << "51,5074" << "-0,1275";
    QTest::newRow("Golf von Guinea") << "-0,5000" << "-0,9999";
    QTest::newRow("Quito") << "-0,1807" << "-78,4678";
    QTest::newRow("Bern") << "46,9500" << "7,4500";
}

// A position taken through every notation by the buttons, each on what the
// one before wrote, comes back to the decimal fields as it was typed: the
// way round GMS, the way round GM, and across from GMS to GM and back.
void TstPositionDlg::rundUmMitVorzeichen()
{
    QFETCH(QString, nord);
    QFETCH(QString, ost);
    Meldungen::Recorder rec;
    Tdlg_position d;
    auto* dezNord = Element<QLineEdit>(&d, "edt_DezNord");
    auto* dezOst = Element<QLineEdit>(&d, "edt_DezOst");

    // Each path starts from the decimal fields and ends by writing them again. Paths three and
    // four also cross between GMS and GM in between.
    const QList<QStringList> wege{
        {"g2gms", "btn_gms2g"},
        {"btn_grad2dez", "btn_dez2Grad"},
        {"g2gms", "btn_gms2gm", "btn_dez2Grad"},
        {"btn_grad2dez", "btn_gm2gms", "btn_gms2g"},
    };
    for (const QStringList& weg : wege) {
        // Reset at the start of every path, because the previous path wrote these fields.
        dezNord->setText(nord);
        dezOst->setText(ost);
        for (int i = 0; i < weg.size(); ++i) {
            QTest::mouseClick(d.findChild<QPushButton*>(weg[i]), Qt::LeftButton);
            // Emptied after the first step: the last step must write them
            // anew from the other notation.
            if (i == 0) {
                dezNord->clear();
                dezOst->clear();
            }
        }
        QCOMPARE(dezNord->text(), nord);
        QCOMPARE(dezOst->text(), ost);
    }
    // No step of any path may raise a message.
    QVERIFY(rec.meldungen.isEmpty());
}

// Columns: the button, the bars expected to light, the fields the button reads, and whether the
// style sheet is applied.
void TstPositionDlg::hover_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QStringList>("balken");
    QTest::addColumn<QStringList>("felder");
    QTest::addColumn<bool>("stil");  // with the program's style sheet, as it runs
    const QStringList gms{"edt_3StdNord", "edt_3MinNord", "edt_3SecNord", "edt_3StdOst", "edt_3MinOst", "edt_3SecOst"};
    const QStringList gm{"edt_StdNord", "edt_MinNord", "edt_StdOst", "edt_MinOst"};
    const QStringList dez{"edt_DezNord", "edt_DezOst"};
    QTest::newRow("GMS zu Grad") << "btn_gms2g" << QStringList{"shp_grad_oben", "shp_grad_unten"} << gms << true;
    QTest::newRow("Grad zu GMS") << "g2gms" << QStringList{"shp_gms_oben", "shp_gms_unten"} << dez << true;
    QTest::newRow("GMS zu GM") << "btn_gms2gm" << QStringList{"shp_mitte"} << gms << true;
    QTest::newRow("GM zu GMS") << "btn_gm2gms" << QStringList{"shp_unten"} << gm << true;
    QTest::newRow("Grad zu GM") << "btn_grad2dez" << QStringList{"shp_mitte"} << dez << true;
    QTest::newRow("GM zu Grad") << "btn_dez2Grad" << QStringList{"shp_oben"} << gm << true;
    // The same highlight must show on screen when no style sheet is set.
    QTest::newRow("GMS zu Grad, ohne Stil") << "btn_gms2g" << QStringList{"shp_grad_oben", "shp_grad_unten"} << gms
                                            << false;
}

// The mouse over a conversion button lights the fields it reads and the bar
// towards the row it writes, on the screen: checked on a grab of the dialog.
void TstPositionDlg::hover()
{
    QFETCH(QString, knopf);
    QFETCH(QStringList, balken);
    QFETCH(QStringList, felder);
    QFETCH(bool, stil);
    // Read for every row, so even the row without a style sheet fails if the file cannot be read.
    const QString luna = Stil();
    QVERIFY(!luna.isEmpty());
    // The sheet applies to the whole application, so it is cleared again at the end of the slot.
    qApp->setStyleSheet(stil ? luna : QString());
    Tdlg_position d;
    d.show();
    // The grabs below need the dialog to be shown and painted.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto* b = d.findChild<QPushButton*>(knopf);
    // The pointer is parked at the dialog's corner so that no button is hovered at rest.
    QTest::mouseMove(&d, QPoint(2, 2));

    // At rest: every brush is the default; only shp_oben's pen is, the others are black.
    for (const QString& s : kBalken) {
        auto* f = d.findChild<Flaeche*>(s);
        // brush() and pen() return QColor here; an invalid QColor means the default.
        QVERIFY(!f->brush().isValid());
        QCOMPARE(f->pen(), s == "shp_oben" ? QColor() : QColor(Qt::black));
    }
    const QImage vorher = d.grab().toImage();
    QMap<QString, QColor> ruhe;
    for (const QString& n : kFelder + kBalken) ruhe[n] = mitte(vorher, d.findChild<QWidget*>(n));
    // The lit colour must differ from the rest colour, or the later pixel comparisons would prove
    // nothing.
    QVERIFY(ruhe.value("edt_DezNord") != Farben::HotLight());

    // mouseMove with no position moves the pointer to the centre of the button.
    QTest::mouseMove(b);
    QVERIFY(b->underMouse());
    for (const QString& s : kBalken) {
        auto* f = d.findChild<Flaeche*>(s);
        if (balken.contains(s)) {
            QCOMPARE(f->brush(), Farben::HotLight());
            // Lit bars take HotLight as brush and pen, except shp_grad_oben, whose pen is
            // Highlight.
            QCOMPARE(f->pen(), s == "shp_grad_oben" ? Farben::Highlight() : Farben::HotLight());
        } else {
            QVERIFY2(!f->brush().isValid(), qPrintable(s));
        }
    }
    const QImage hell = d.grab().toImage();
    for (const QString& n : kFelder + kBalken) {
        const bool leuchtet = felder.contains(n) || balken.contains(n);
        // On screen, the read fields and lit bars show HotLight at their centres, and every other
        // control keeps its colour from rest.
        QCOMPARE(mitte(hell, d.findChild<QWidget*>(n)), leuchtet ? Farben::HotLight() : ruhe.value(n));
    }

    QTest::mouseMove(&d, QPoint(2, 2));
    QVERIFY(!b->underMouse());
    for (const QString& s : balken) {
        auto* f = d.findChild<Flaeche*>(s);
        QVERIFY(!f->brush().isValid());
        QVERIFY2(!f->pen().isValid(), qPrintable(s));  // not back to black
    }
    const QImage nachher = d.grab().toImage();
    // The centre pixels match the rest grab even though the pens are now invalid rather than
    // black.
    for (const QString& n : kFelder + kBalken) QCOMPARE(mitte(nachher, d.findChild<QWidget*>(n)), ruhe.value(n));
    qApp->setStyleSheet(QString());
}

// Walks the focus chain from edt_DezNord and collects the widgets that Tab can reach, then
// compares them with the expected order.
void TstPositionDlg::tabFolge()
{
    Tdlg_position d;
    d.show();
    const QStringList erwartet = kFelder + QStringList{"btn_close", "btn_gms2g", "g2gms", "btn_gms2gm",
                                                       "btn_gm2gms", "btn_grad2dez", "btn_dez2Grad",
                                                       "btn_uebernemen", "edt_region", "edt_name", "btn_suchen", "edt_zone", "btn_hilfe"};
    QStringList folge;
    QWidget* w = Element<QLineEdit>(&d, "edt_DezNord");
    do {
        // NoFocus and ClickFocus widgets lack the TabFocus bit and are skipped.
        if (w->focusPolicy() & Qt::TabFocus) folge << w->objectName();
        w = w->nextInFocusChain();
    } while (w != Element<QLineEdit>(&d, "edt_DezNord") && folge.size() <= erwartet.size());
    QCOMPARE(folge, erwartet);
    QCOMPARE(Element<QLineEdit>(&d, "edt_zone")->maxLength(), 3);
}

// The dialog lives on: its fields keep their texts from one opening to the
// next, while the take-over flag starts false at every opening.
void TstPositionDlg::feldTexteBleibenFlagNicht()
{
    Meldungen::Recorder boxen;
    QTemporaryDir daten;
    const QString ordner = daten.path();
    // A location file with one entry is written into the temporary folder that the dialog is then
    // given.
    SchreibeOrtDatei(OrtDateiPfad(ordner), {{"Thun", "46.76", "7.63", "1"}});
    Tdlg_position d;
    d.SetzeDatenOrdner([ordner] { return ordner; });
    for (int i = 0; i < 2; ++i) {
        // A zero timer runs once exec's event loop has started. Clicking btn_close inside it ends
        // that exec, so each pass opens the dialog and closes it again.
        QTimer::singleShot(0, &d, [&d, i] {
            // Checked at each opening, including the second one after the take-over, so the flag
            // must be false again.
            QVERIFY(!d.PositionAufgenommen());
            if (i == 0) {
                QTest::keyClicks(Element<QLineEdit>(&d, "edt_DezNord"), "46,95");
                Element<QLineEdit>(&d, "edt_DezOst")->setText("7,45");
                Element<QLineEdit>(&d, "edt_name")->setText("Bern");
                Element<QLineEdit>(&d, "edt_zone")->setText("1");
                // Taking over the position sets the flag during this opening.
                Element<QPushButton>(&d, "btn_uebernemen")->click();
                QVERIFY(d.PositionAufgenommen());
            }
            Element<QPushButton>(&d, "btn_close")->click();
        });
        d.exec();
    }
    // After the second opening, the texts from the first are still in place.
    QCOMPARE(Element<QLineEdit>(&d, "edt_DezNord")->text(), QString("46,95"));
    QCOMPARE(Element<QLineEdit>(&d, "edt_name")->text(), QString("Bern"));
    QCOMPARE(d.windowTitle(), QString("Position rechnen"));
}

// The help button and F1 anywhere in the dialog ask for topic 105.
void TstPositionDlg::hilfe()
{
    QList<int> anfragen;
    // The handler records each topic requested, so the test can count the requests.
    SetzeHilfeHandler([&](int k) { anfragen << k; });
    InstalliereHilfeTaste();
    Tdlg_position d;
    d.show();
    QTest::keyClick(Element<QLineEdit>(&d, "edt_DezNord"), Qt::Key_F1);
    QTest::keyClick(Element<QPushButton>(&d, "btn_gms2g"), Qt::Key_F1);
    QTest::keyClick(Element<QLineEdit>(&d, "edt_region"), Qt::Key_F1);
    // F1 from a line edit, a button and the region field each produce one request.
    QCOMPARE(anfragen, (QList<int>{105, 105, 105}));
    QTest::mouseClick(Element<QPushButton>(&d, "btn_hilfe"), Qt::LeftButton);
    QTest::keyClick(Element<QPushButton>(&d, "btn_hilfe"), Qt::Key_F1);
    // The help click and F1 on the help button add one request each, five in all.
    QCOMPARE(anfragen, (QList<int>{105, 105, 105, 105, 105}));
    // Cleared so that the lambda holding a reference to the local list cannot be called after the
    // list goes out of scope.
    SetzeHilfeHandler({});
}

// Creates the application object that the widget tests need and runs the slots.
QTEST_MAIN(TstPositionDlg)
#include "tst_position_dlg.moc"

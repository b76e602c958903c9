/*
 * Holds the frame every chart view shares: the charts widget with its legend, the readout line and
 * the button row, all children of the dialog. A view builds its parts through OrdneDiagramme,
 * ZeigeMitLegende, BaueKnoepfe and NeueAblesezeile; ZeigeMitLegende needs OrdneDiagramme and
 * ZeigeAblesung needs NeueAblesezeile first, since `legende` and `ablesezeile` stay null until
 * then. The picture and CSV buttons ask `dateiWahl` for a path, then Bild or CsvText supplies the
 * content that SchreibeBild or SchreibeText writes inside Geschuetzt. Bild grabs the charts widget
 * and MitTexten lays the heading above it and the table below it on one pixmap.
 */
#include "diagrammdialog.h"

#include "diagrammteile.h"
#include "hilfe.h"
#include "hinweis.h"
#include "legende.h"
#include "schutz.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kRand = 12;         // px around the texts
constexpr int kSpaltenabstand = 18;  // px between the table's columns

// A font no larger than `schrift` in which every line fits `breite` (words
// wrapped); a long name of a place is made smaller, never cut.
QFont PassendeSchrift(QFont schrift, const QStringList& zeilen, int breite)
{
    // A line counts as too wide only when one unbreakable word exceeds `breite`: the tall
    // rectangle lets wrapping take any number of lines, so only width can fail.
    const auto passt = [&] {
        const QFontMetrics m(schrift);
        for (const QString& z : zeilen)
            if (m.boundingRect(QRect(0, 0, breite, 100000), Qt::TextWordWrap, z).width() > breite) return false;
        return true;
    };
    while (!passt() && schrift.pointSizeF() > 5.0) schrift.setPointSizeF(schrift.pointSizeF() * 0.9);
    // The loop shrinks by a tenth per step (12 pt, 10.8, 9.72, …) and stops at or below 5 pt, so a
    // single very long word can still leave the returned font too wide.
    return schrift;
}

}  // namespace

QPixmap MitTexten(const QPixmap& diagramme, const Diagrammdialog::Bildtexte& texte, const QFont& schrift,
                  const QPalette& farben)
{
    // With neither heading nor table the grabbed pixmap is returned unchanged, so the charts keep
    // their own size.
    if (texte.kopf.isEmpty() && texte.tabelle.isEmpty()) return diagramme;
    // Logical pixels: the whole layout below is computed independent of the device pixel ratio,
    // which is only applied when the pixmap is allocated.
    const QSize diagramm = diagramme.deviceIndependentSize().toSize();
    QFont fett = schrift;
    fett.setBold(true);
    QFont titel = fett;
    titel.setPointSizeF(schrift.pointSizeF() * 1.4);

    // The table's columns as wide as their widest text.
    QList<int> spalten;
    // The head row is measured in bold because it is drawn bold; a row with more cells than
    // earlier rows adds columns starting at width 0.
    for (qsizetype r = 0; r < texte.tabelle.size(); ++r) {
        const QFontMetrics m(r == 0 ? fett : schrift);
        for (qsizetype c = 0; c < texte.tabelle[r].size(); ++c) {
            if (spalten.size() <= c) spalten << 0;
            spalten[c] = std::max(spalten[c], m.horizontalAdvance(texte.tabelle[r][c]));
        }
    }
    int tabellenBreite = 0;
    // Each column adds its gap, so the total carries one trailing gap: columns 40 and 60 give
    // 40+18+60+18 = 136, and the rule under the head subtracts that last gap again.
    for (const int b : spalten) tabellenBreite += b + kSpaltenabstand;
    // The picture is as wide as the charts unless the table plus margins is wider: charts 800 and
    // table 136 give 800.
    const int breite = std::max(diagramm.width(), tabellenBreite + 2 * kRand);
    const int textBreite = breite - 2 * kRand;
    // Only the first heading line uses the title font; with an empty heading `mid` gives no lines
    // and the font comes back unchanged.
    titel = PassendeSchrift(titel, texte.kopf.mid(0, 1), textBreite);
    // All further heading lines share one font, shrunk until the widest of them fits, so they stay
    // the same size.
    const QFont zeilenSchrift = PassendeSchrift(schrift, texte.kopf.mid(1), textBreite);

    // The heading's lines wrapped to the width.
    QList<QPair<QFont, QRect>> kopf;
    int hoehe = kRand;
    for (qsizetype i = 0; i < texte.kopf.size(); ++i) {
        const QFont& f = i == 0 ? titel : zeilenSchrift;
        const QRect r = QFontMetrics(f).boundingRect(QRect(0, 0, textBreite, 100000), Qt::TextWordWrap, texte.kopf[i]);
        kopf.append({f, QRect(kRand, hoehe, textBreite, r.height())});
        // Only the title is followed by half a margin; the other lines follow each other directly.
        hoehe += r.height() + (i == 0 ? kRand / 2 : 0);
    }
    const int diagrammOben = hoehe + kRand / 2;
    hoehe = diagrammOben + diagramm.height() + kRand;
    const int zeilenHoehe = QFontMetrics(schrift).height() + 4;
    const int tabelleOben = hoehe;
    // Every table row takes the font's height plus 4 px, whatever its cells hold.
    hoehe += static_cast<int>(texte.tabelle.size()) * zeilenHoehe + kRand;

    const qreal dpr = diagramme.devicePixelRatio();
    // Allocated in device pixels and marked with the same ratio as the grab, so drawing in logical
    // coordinates keeps the charts as sharp as on screen.
    QPixmap bild(QSize(breite, hoehe) * dpr);
    bild.setDevicePixelRatio(dpr);
    bild.fill(farben.color(QPalette::Base));
    QPainter maler(&bild);
    maler.setPen(farben.color(QPalette::Text));
    for (qsizetype i = 0; i < kopf.size(); ++i) {
        maler.setFont(kopf[i].first);
        maler.drawText(kopf[i].second, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, texte.kopf[i]);
    }
    // The charts are centred when the table makes the picture wider than they are.
    maler.drawPixmap(QPoint((breite - diagramm.width()) / 2, diagrammOben), diagramme);
    for (qsizetype r = 0; r < texte.tabelle.size(); ++r) {
        maler.setFont(r == 0 ? fett : schrift);
        int x = kRand;
        const int y = tabelleOben + static_cast<int>(r) * zeilenHoehe;
        for (qsizetype c = 0; c < texte.tabelle[r].size(); ++c) {
            // Columns beyond the length of `rechtsbuendig` are left-aligned.
            const bool rechts = c < texte.rechtsbuendig.size() && texte.rechtsbuendig[c];
            maler.drawText(QRect(x, y, spalten[c], zeilenHoehe), (rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                           texte.tabelle[r][c]);
            x += spalten[c] + kSpaltenabstand;
        }
        // The rule under the head row ends at the last column's right edge, without the trailing
        // gap.
        if (r == 0) maler.drawLine(kRand, y + zeilenHoehe - 1, kRand + tabellenBreite - kSpaltenabstand, y + zeilenHoehe - 1);
    }
    return bild;
}

// The desktop's save dialog is the default; SetzeDateiWahl replaces it. The charts widget exists
// from here on, so Diagramme() is valid before OrdneDiagramme.
Diagrammdialog::Diagrammdialog(QWidget* parent, int thema)
    : QDialog(parent), hilfeThema(thema), dateiWahl(SpeicherDialog)
{
    setSizeGripEnabled(true);
    diagramme = new QWidget(this);
    SetzeHilfeKontext(this, hilfeThema);
}

void Diagrammdialog::OrdneDiagramme(QChartView* oben, QChartView* unten, const char* legendenName)
{
    // The legend is a child of the charts widget, so Bild's grab includes it.
    legende = new Legende(diagramme);
    legende->setObjectName(QLatin1String(legendenName));
    auto* spalte = new QVBoxLayout(diagramme);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    // Stretch 3 to 1 splits the spare height between the charts; the legend, with no stretch,
    // keeps the height it asks for by height for width.
    spalte->addWidget(oben, 3);
    spalte->addWidget(legende);
    spalte->addWidget(unten, 1);
}

void Diagrammdialog::ZeigeMitLegende(QChartView* ansicht, QChart* diagramm)
{
    // Ersetze deletes the chart the view showed before.
    Diagramm::Ersetze(ansicht, diagramm);
    // The entries the chart's legend would show, before it is hidden.
    legende->Zeige(diagramm);
    diagramm->legend()->hide();
}

QHBoxLayout* Diagrammdialog::BaueKnoepfe(const Knopftexte& texte, const QList<QWidget*>& zusatz)
{
    btn_bild = new QPushButton(texte.bild, this);
    btn_csv = new QPushButton(texte.csv, this);
    btn_hilfe = new QPushButton(tr("&Hilfe"), this);
    btn_schliessen = new QPushButton(tr("S&chließen"), this);
    SetzeHinweis(btn_bild, texte.bildHinweis);
    SetzeHinweis(btn_csv, texte.csvHinweis);
    SetzeHinweis(btn_hilfe, texte.hilfeHinweis);
    SetzeHinweis(btn_schliessen, tr("Schließen|Dialog schließen"));
    // Enter anywhere in the dialog closes it.
    btn_schliessen->setDefault(true);
    btn_bild->setObjectName(QStringLiteral("btn_bild"));
    btn_csv->setObjectName(QStringLiteral("btn_csv"));
    btn_hilfe->setObjectName(QStringLiteral("btn_hilfe"));
    btn_schliessen->setObjectName(QStringLiteral("btn_schliessen"));
    connect(btn_bild, &QPushButton::clicked, this, Bewacht(this, &Diagrammdialog::btn_bildClick));
    connect(btn_csv, &QPushButton::clicked, this, Bewacht(this, &Diagrammdialog::btn_csvClick));
    connect(btn_hilfe, &QPushButton::clicked, this, Bewacht(this, &Diagrammdialog::btn_hilfeClick));
    // Close accepts the dialog directly.
    connect(btn_schliessen, &QPushButton::clicked, this, &QDialog::accept);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btn_bild);
    knoepfe->addWidget(btn_csv);
    for (QWidget* w : zusatz) knoepfe->addWidget(w);
    knoepfe->addStretch(1);
    knoepfe->addWidget(btn_hilfe);
    knoepfe->addWidget(btn_schliessen);
    // The keyboard goes through the row as it shows, the view's widgets
    // made before the buttons included.
    QWidget* vorher = btn_bild;
    // Widgets that take no focus are skipped and `vorher` stays at the last one that does: with
    // `zusatz` a label and a combo box the chain runs picture, CSV, combo box, help, close.
    for (QWidget* w : QList<QWidget*>{btn_csv} + zusatz + QList<QWidget*>{btn_hilfe, btn_schliessen}) {
        if (w->focusPolicy() == Qt::NoFocus) continue;
        setTabOrder(vorher, w);
        vorher = w;
    }
    return knoepfe;
}

QLabel* Diagrammdialog::NeueAblesezeile(const char* name)
{
    ablesezeile = new QLabel(this);
    ablesezeile->setObjectName(QLatin1String(name));
    ablesezeile->setWordWrap(true);
    return ablesezeile;
}

void Diagrammdialog::ZeigeAblesung(const QString& text, const QString& ersatz)
{
    // The line shows `ersatz` for an empty text, but the signal carries the empty text itself.
    ablesezeile->setText(text.isEmpty() ? ersatz : text);
    emit Statustext(text);
}

QString Diagrammdialog::Vorschlag(const QString& endung) const
{
    // A view named "tag" is offered "tag.png" or "tag.csv" in the home folder.
    return QDir::home().filePath(Dateiname() + QLatin1Char('.') + endung);
}

// The dialog's own font and palette render the texts, so the picture matches the view's look.
QPixmap Diagrammdialog::Bild() const { return MitTexten(diagramme->grab(), BildTexte(), font(), palette()); }

bool Diagrammdialog::SpeichereBild(const QString& pfad)
{
    // The picture is built before the guarded write; Geschuetzt's result is what the caller gets.
    const QPixmap bild = Bild();
    return Geschuetzt(Fehlersatz::kGeschrieben, this, [&] { SchreibeBild(pfad, bild); });
}

bool Diagrammdialog::SpeichereCsv(const QString& pfad)
{
    const std::string text = CsvText();
    return Geschuetzt(Fehlersatz::kGeschrieben, this, [&] { SchreibeText(pfad, text); });
}

void Diagrammdialog::btn_bildClick()
{
    const QString pfad =
        dateiWahl(this, tr("Als Bild speichern"), Vorschlag(QStringLiteral("png")), tr("PNG-Bilder (*.png)"));
    // An empty path means the dialog was cancelled; nothing is written.
    if (!pfad.isEmpty()) SpeichereBild(pfad);
}

void Diagrammdialog::btn_csvClick()
{
    const QString pfad =
        dateiWahl(this, tr("Als CSV speichern"), Vorschlag(QStringLiteral("csv")), tr("CSV-Dateien (*.csv)"));
    if (!pfad.isEmpty()) SpeichereCsv(pfad);
}

void Diagrammdialog::btn_hilfeClick() { FordereHilfeAn(hilfeThema); }

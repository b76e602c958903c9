/*
 * Dialog of the year view: Setze computes a year of day results for a place and model, builds both
 * charts from them and shows the chosen day's line of times below them. A filter on both chart
 * viewports maps the mouse to a day and passes that day's line as the reading while the pointer is
 * over a plot, and only the chosen day's line again once it leaves. The same rows also feed the
 * CSV text, and the year number the file name.
 */
#include "hilfe.h"
#include "jahr_dlg.h"

#include "bericht.h"
#include "datum.h"
#include "diagrammteile.h"
#include "jahr_baender.h"
#include "jahr_diagramm.h"
#include "lage.h"
#include "schutz.h"
#include "tagwahl.h"
#include "zahlformat.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace {

QString Zahl(double wert)
{
    // The sign is dropped because Titel shows it as S or W; two decimals with the user's separator
    // turn 47.3769 into 47.38, or 47,38.
    QString t = QString::number(std::abs(wert), 'f', 2);
    return t.replace(QLatin1Char('.'), QLatin1Char(BenutzerFormat().DecimalSeparator));
}

QString ZeitFeld(const Tagesergebnis& tag, Ergebnis e)
{
    // A time Uhrzeit cannot give shows as a dash.
    const std::optional<std::string> zeit = Uhrzeit(tag.Wert(e));
    return zeit ? QString::fromStdString(*zeit) : QStringLiteral("–");
}

// "Polartag" from "Polartag: Die Sonne ...".
QString Stichwort(const char* grund)
{
    const QString text = QString::fromUtf8(grund);
    // Without a colon indexOf gives -1, and left(-1) returns the whole text.
    return text.left(text.indexOf(QLatin1Char(':')));
}

}  // namespace

Tdlg_jahr::Tdlg_jahr(QWidget* parent) : Diagrammdialog(parent, HilfeThema::kJahresverlauf)
{
    setWindowTitle(tr("Jahresverlauf"));

    chv_jahr = Diagramm::NeueAnsicht(Diagramme());
    chv_tageslaenge = Diagramm::NeueAnsicht(Diagramme());
    // Below the year chart and part of a saved picture.
    OrdneDiagramme(chv_jahr, chv_tageslaenge, "lgd_jahr");
    // These filters let eventFilter follow the mouse over both plots.
    chv_jahr->viewport()->installEventFilter(this);
    chv_tageslaenge->viewport()->installEventFilter(this);
    chv_jahr->setObjectName(QStringLiteral("chv_jahr"));
    chv_tageslaenge->setObjectName(QStringLiteral("chv_tageslaenge"));
    chv_jahr->setAccessibleName(tr("Diagramm der Sonnenzeiten"));
    chv_tageslaenge->setAccessibleName(tr("Diagramm der Tageslänge"));

    lbl_tag = NeueAblesezeile("lbl_tag");
    QHBoxLayout* knoepfe =
        BaueKnoepfe({tr("Als Bild speichern..."), tr("Als CSV speichern..."),
                     tr("Als Bild speichern|Das Diagramm als PNG-Bild speichern"),
                     tr("Als CSV speichern|Die Zeiten aller Tage des Jahres als CSV-Datei speichern"),
                     tr("Hilfe|Hilfe zum Jahresverlauf anzeigen")});

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(Diagramme(), 1);
    haupt->addWidget(lbl_tag);
    haupt->addLayout(knoepfe);
    // The view covers most of the main window, status bar included: the day
    // under the mouse is read out in its own line, which must stay on the screen.
    const QSize platz = screen()->availableGeometry().size() - QSize(40, 80);
    // On an available area of 1366 by 728 this gives 960 by 648.
    resize(QSize(960, 720).boundedTo(platz));
}

void Tdlg_jahr::Setze(const Ort& neuerOrt, double datum, Modell rechenmodell)
{
    ort = neuerOrt;
    modell = rechenmodell;
    jahrZahl = DecodeDate(datum).jahr;
    jahr = BerechneJahr(ort, jahrZahl, modell);
    // front() needs BerechneJahr to have returned at least one row; floor drops the time of day,
    // so a date 10.7 days after the first row's gives index 10.
    gewaehlt = static_cast<int>(std::floor(datum) - jahr.front().datum);
    // The charts take gewaehlt for their day line, so it must be set before they are built;
    // ZeigeTag then fills the reading line.
    BaueDiagramme();
    ZeigeTag(gewaehlt);
}

void Tdlg_jahr::Setze(const TagWahl& wahl) { Setze(wahl.Gewaehlt().ort, wahl.Datum(), wahl.GewaehltesModell()); }

QChart* Tdlg_jahr::Diagramm() const { return chv_jahr->chart(); }

QChart* Tdlg_jahr::TageslaengeDiagramm() const { return chv_tageslaenge->chart(); }

QString Tdlg_jahr::Titel() const
{
    // A region's clock changes in the year; its name stands for it.
    const int zone = ort.uhr.Am(jahr.front().datum).minuten / 60;
    // The zone number is used only for a clock without a region name; it comes from the offset on
    // the year's first day, divided by 60 with truncation, so 330 minutes gives +5 and -210 gives
    // -3, and 0 prints without a sign.
    const QString uhr = !ort.uhr.Name().empty()
                            ? QString::fromStdString(ort.uhr.Name())
                            : tr("Zone %1").arg(zone > 0 ? QStringLiteral("+%1").arg(zone) : QString::number(zone));
    const double breite = ort.lage.breiteGrad, laenge = ort.lage.laengeGrad;
    return tr("Sonnenzeiten %1 · %2° %3, %4° %5 · %6 · Modell %7")
        .arg(jahrZahl)
        .arg(Zahl(breite), breite < 0 ? tr("S", "Süden") : tr("N", "Norden"))
        .arg(Zahl(laenge), laenge < 0 ? tr("W", "Westen") : tr("O", "Osten"))
        .arg(uhr, QString::fromUtf8(ModellName(modell)));
}

void Tdlg_jahr::BaueDiagramme()
{
    // Titel reads ort, jahr, jahrZahl and modell, so Setze must have set them first.
    ZeigeMitLegende(chv_jahr, BaueJahrDiagramm(jahr, gewaehlt, Titel()));
    Diagramm::Ersetze(chv_tageslaenge, BaueTageslaengeDiagramm(jahr, gewaehlt));
}

QString Tdlg_jahr::TagText(const Tagesergebnis& tag)
{
    const Kalendertag k = DecodeDate(tag.datum);
    const auto von = [&tag](Ergebnis beginn, Ergebnis ende) {
        return tr("%1 bis %2").arg(ZeitFeld(tag, beginn), ZeitFeld(tag, ende));
    };
    QString text = tr("%1.%2.%3:  Aufgang %4  Untergang %5  Tageslänge %6  ·  Dämmerung %7  "
                      "Morgen %8  Abend %9  ·  Astronomisch %10")
                       .arg(k.tag, 2, 10, QLatin1Char('0'))
                       .arg(k.monat, 2, 10, QLatin1Char('0'))
                       .arg(k.jahr)
                       .arg(ZeitFeld(tag, Ergebnis::Aufgang), ZeitFeld(tag, Ergebnis::Untergang),
                            ZeitFeld(tag, Ergebnis::Tageslaenge),
                            von(Ergebnis::DaemmerungBeginn, Ergebnis::DaemmerungEnde),
                            ZeitFeld(tag, Ergebnis::Morgen), ZeitFeld(tag, Ergebnis::Abend),
                            von(Ergebnis::AstroBeginn, Ergebnis::AstroEnde));
    // A day of the nine alone has nothing more to tell.
    const int hoehen = tag.umfang == Umfang::Alle ? HoeheAnzahlErweitert : HoeheAnzahl;
    // Only such a day carries noon, nautical, golden and blue hour times, so only then are they
    // appended.
    if (tag.umfang == Umfang::Alle)
        text += tr("  ·  Mittag %1  ·  Nautisch %2  ·  Goldene Stunde %3 und %4  ·  Blaue Stunde %5 und %6")
                    .arg(ZeitFeld(tag, Ergebnis::Mittag), von(Ergebnis::NautischBeginn, Ergebnis::NautischEnde),
                         von(Ergebnis::GoldMorgenBeginn, Ergebnis::GoldMorgenEnde),
                         von(Ergebnis::GoldAbendBeginn, Ergebnis::GoldAbendEnde),
                         von(Ergebnis::BlauMorgenBeginn, Ergebnis::BlauMorgenEnde),
                         von(Ergebnis::BlauAbendBeginn, Ergebnis::BlauAbendEnde));
    QStringList gruende;
    for (int h = 0; h < hoehen; ++h) {
        const Lage l = tag.GetLage(HoeheNr(h));
        // Each height the sun does not cross normally adds its keyword, such as Polartag, to the
        // bracketed list at the end.
        if (l != Lage::normal) gruende << Stichwort(LageGrund(HoeheNr(h), l));
    }
    if (!gruende.isEmpty()) text += QStringLiteral("  (%1)").arg(gruende.join(QStringLiteral(", ")));
    return text;
}

// With a region the line also tells the day's offset, which changes in the year.
QString Tdlg_jahr::TagZeile(int index) const
{
    const Tagesergebnis& tag = jahr[static_cast<size_t>(index)];
    const QString text = TagText(tag);
    if (ort.uhr.Name().empty()) return text;
    return text + QStringLiteral("  ·  ") + QString::fromStdString(UtcVersatzText(tag.versatz.minuten));
}

void Tdlg_jahr::ZeigeTag(int index)
{
    // An index outside the year, -1 included, leaves the line as it is.
    if (index < 0 || index >= static_cast<int>(jahr.size())) return;
    lbl_tag->setText(TagZeile(index));
}

bool Tdlg_jahr::eventFilter(QObject* watched, QEvent* event)
{
    const bool jahrAnsicht = watched == chv_jahr->viewport();
    // Events of any other watched object go straight to the base class.
    if (!jahrAnsicht && watched != chv_tageslaenge->viewport()) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove && !jahr.empty()) {
        QChartView* ansicht = jahrAnsicht ? chv_jahr : chv_tageslaenge;
        QChart* d = ansicht->chart();
        // The position goes from viewport to scene to chart coordinates before mapToValue turns it
        // into a day's x value.
        const QPointF imDiagramm = d->mapFromScene(ansicht->mapToScene(static_cast<QMouseEvent*>(event)->position().toPoint()));
        const int index = d->plotArea().contains(imDiagramm)
                              ? TagAusX(d->mapToValue(imDiagramm).x(), static_cast<int>(jahr.size()))
                              : -1;
        // Only a change of day updates the reading, so moving within one day's strip does nothing;
        // -1 stands for outside the plot.
        if (index != zuletztGezeigt) {
            zuletztGezeigt = index;
            // Off the plot the hovered text is empty; the chosen day's line is passed along each
            // time.
            ZeigeAblesung(index >= 0 ? TagZeile(index) : QString(), TagZeile(gewaehlt));
        }
    } else if (event->type() == QEvent::Leave && zuletztGezeigt >= 0) {
        zuletztGezeigt = -1;
        ZeigeAblesung(QString(), TagZeile(gewaehlt));
    }
    // Every event, handled or not, still goes on to the base class.
    return QDialog::eventFilter(watched, event);
}

// The year 2025 gives jahresverlauf_2025.
QString Tdlg_jahr::Dateiname() const { return QStringLiteral("jahresverlauf_%1").arg(jahrZahl); }

// Writes the same rows the charts show, with the place's clock passed along.
std::string Tdlg_jahr::CsvText() const { return Csv(jahr, false, &ort.uhr); }

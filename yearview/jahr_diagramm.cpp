/*
 * Builds the two charts of the year view from the day rows. Both share a month category axis and
 * an hour axis, take their points from BaenderAus, get a faint grid overlay and mark the chosen
 * day with a dashed vertical line. Series are added in drawing order, so later ones lie on top:
 * night, the bands from astronomical twilight in to day, the grid, then the sunrise, sunset and
 * noon lines. Hinzufuegen, Linie, Flaeche and the colours come from the shared chart parts.
 */
#include "jahr_diagramm.h"

#include "datum.h"
#include "diagrammteile.h"
#include "jahr_baender.h"
#include "sprache.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

// QT_TRANSLATE_NOOP only marks these abbreviations for translation; they are translated where
// used, through JahrDiagramm::tr.
const char* const kMonatsnamen[12] = {
    QT_TRANSLATE_NOOP("JahrDiagramm", "Jan"), QT_TRANSLATE_NOOP("JahrDiagramm", "Feb"),
    QT_TRANSLATE_NOOP("JahrDiagramm", "Mär"), QT_TRANSLATE_NOOP("JahrDiagramm", "Apr"),
    QT_TRANSLATE_NOOP("JahrDiagramm", "Mai"), QT_TRANSLATE_NOOP("JahrDiagramm", "Jun"),
    QT_TRANSLATE_NOOP("JahrDiagramm", "Jul"), QT_TRANSLATE_NOOP("JahrDiagramm", "Aug"),
    QT_TRANSLATE_NOOP("JahrDiagramm", "Sep"), QT_TRANSLATE_NOOP("JahrDiagramm", "Okt"),
    QT_TRANSLATE_NOOP("JahrDiagramm", "Nov"), QT_TRANSLATE_NOOP("JahrDiagramm", "Dez")};

namespace {

// The context of the charts' texts for translation.
struct JahrDiagramm {
    Q_DECLARE_TR_FUNCTIONS(JahrDiagramm)
};

using namespace Diagramm;

// The first and last day are drawn in the middle of their span; held out to
// the edges they leave no sliver of night at either end of the year.
QList<QPointF> BisZumRand(QList<QPointF> punkte, int tage)
{
    if (punkte.isEmpty()) return punkte;
    // Only a piece that begins on the first day or ends on the last is stretched; a sunrise piece
    // cut short by polar days keeps its end where its days end.
    if (punkte.first().x() == TagX(0)) punkte.prepend(QPointF(0.0, punkte.first().y()));
    if (punkte.last().x() == TagX(tage - 1)) punkte.append(QPointF(static_cast<double>(tage), punkte.last().y()));
    return punkte;
}

QCategoryAxis* MonatsAchse(const std::vector<Tagesergebnis>& jahr)
{
    // Each label sits centred over its month, whose span ends after its last day: with rows
    // starting on 1 January, January's last row has index 30 and its border is appended at 31.
    auto* achse = new QCategoryAxis;
    achse->setStartValue(0.0);
    achse->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    for (size_t i = 0; i < jahr.size(); ++i) {
        const bool letzterDesMonats =
            i + 1 == jahr.size() || DecodeDate(jahr[i + 1].datum).monat != DecodeDate(jahr[i].datum).monat;
        if (letzterDesMonats)
            achse->append(JahrDiagramm::tr(kMonatsnamen[DecodeDate(jahr[i].datum).monat - 1]), static_cast<double>(i + 1));
    }
    achse->setRange(0.0, static_cast<double>(jahr.size()));
    achse->setGridLineColor(kRaster);
    return achse;
}

QLineSeries* TagesLinie(int gewaehlt, const QString& name)
{
    const double x = TagX(gewaehlt);
    // Spans the whole hour axis from 0 to 24 at the centre of the chosen day.
    auto* s = Linie({QPointF(x, 0.0), QPointF(x, 24.0)});
    s->setName(name);
    QPen stift(kGewaehlt, 2.0, Qt::DashLine);
    s->setPen(stift);
    return s;
}

void Stuecke(QChart* diagramm, const QList<QList<QPointF>>& stuecke, int tage, const QString& name,
             const QColor& farbe, QAbstractAxis* x, QAbstractAxis* y, Qt::PenStyle art = Qt::SolidLine)
{
    for (int i = 0; i < stuecke.size(); ++i) {
        // Each piece becomes its own series, so the line breaks between runs of days; only the
        // first piece passes true as Hinzufuegen's last argument.
        QLineSeries* s = Linie(BisZumRand(stuecke[i], tage));
        s->setName(name);
        s->setPen(QPen(farbe, 2.0, art));
        Hinzufuegen(diagramm, s, x, y, i == 0);
    }
}

// The axes' own grid lies beneath the opaque bands; this one is drawn over
// them, faintly: one zigzag series for the month borders, one for the hours,
// whose connecting strokes run just outside the plot area, where they are cut off.
void Raster(QChart* diagramm, const std::vector<Tagesergebnis>& jahr, double stundenSchritt, QAbstractAxis* x,
            QAbstractAxis* y)
{
    const QPen stift(QColor(255, 255, 255, 55), 1.0);
    QList<QPointF> monate;
    bool oben = false;
    // Each month border is a vertical stroke from -1 to 25 or back, alternating, so a stroke from
    // the border at 31 up to 25 joins the next one at 59 along y = 25, above the 0..24 range.
    for (size_t i = 1; i < jahr.size(); ++i) {
        if (DecodeDate(jahr[i].datum).monat == DecodeDate(jahr[i - 1].datum).monat) continue;
        const double grenze = static_cast<double>(i);
        monate << QPointF(grenze, oben ? 25.0 : -1.0) << QPointF(grenze, oben ? -1.0 : 25.0);
        oben = !oben;
    }
    QList<QPointF> stunden;
    const double ende = static_cast<double>(jahr.size());
    bool rechts = false;
    // With a step of 3 the hours 3, 6 up to 21 each get a horizontal stroke reaching one day past
    // either end of the year; 0 and 24 are left to the plot's frame.
    for (double h = stundenSchritt; h < 24.0; h += stundenSchritt) {
        stunden << QPointF(rechts ? ende + 1.0 : -1.0, h) << QPointF(rechts ? -1.0 : ende + 1.0, h);
        rechts = !rechts;
    }
    for (const auto& punkte : {monate, stunden}) {
        QLineSeries* s = Linie(punkte);
        s->setObjectName(QStringLiteral("raster"));
        s->setPen(stift);
        Hinzufuegen(diagramm, s, x, y, false);
    }
}

QString DatumText(double datum)
{
    const Kalendertag k = DecodeDate(datum);
    return Sprache::KurzerDatumstext(QDate(k.jahr, k.monat, k.tag));
}

}  // namespace

QChart* BaueJahrDiagramm(const std::vector<Tagesergebnis>& jahr, int gewaehlt, const QString& titel)
{
    QChart* d = NeuesDiagramm();
    d->setTitle(titel);
    QFont f = d->titleFont();
    f.setBold(true);
    d->setTitleFont(f);
    auto* x = MonatsAchse(jahr);
    auto* y = StundenAchse(JahrDiagramm::tr("Uhrzeit"), 9);
    d->addAxis(x, Qt::AlignBottom);
    d->addAxis(y, Qt::AlignLeft);

    const JahrBaender b = BaenderAus(jahr);
    const int tage = static_cast<int>(jahr.size());
    const double ende = static_cast<double>(tage);
    // Each band is an area between its lower and upper edge, both held out to the chart's edges.
    auto band = [&](const QString& name, const Band& werte, const QColor& farbe) {
        Hinzufuegen(d, Flaeche(name, BisZumRand(werte.unten, tage), BisZumRand(werte.oben, tage), farbe), x, y);
    };
    // Night fills 0 to 24 over the whole year; the bands drawn after it leave it showing only
    // where the sun is below -18°.
    Hinzufuegen(d,
                Flaeche(JahrDiagramm::tr("Nacht"), {QPointF(0, 0), QPointF(ende, 0)},
                        {QPointF(0, 24), QPointF(ende, 24)}, kNacht),
                x, y);
    band(JahrDiagramm::tr("Astronomische Dämmerung"), b.astronomisch, kAstronomisch);
    band(JahrDiagramm::tr("Nautische Dämmerung"), b.nautisch, kNautisch);
    band(JahrDiagramm::tr("Bürgerliche Dämmerung"), b.buergerlich, kBuergerlich);
    band(JahrDiagramm::tr("Tag"), b.tag, kTag);
    // Added after the bands, which would otherwise cover it, and before the lines, which stay
    // above it.
    Raster(d, jahr, 3.0, x, y);
    Stuecke(d, b.aufgang, tage, JahrDiagramm::tr("Sonnenaufgang"), kAufgang, x, y);
    Stuecke(d, b.untergang, tage, JahrDiagramm::tr("Sonnenuntergang"), kUntergang, x, y);
    // Dotted: noon divides the day, it bounds no band.
    Stuecke(d, {b.mittag}, tage, JahrDiagramm::tr("Mittag"), kMittag, x, y, Qt::DotLine);
    // A negative or out-of-range gewaehlt draws no day line.
    if (gewaehlt >= 0 && gewaehlt < static_cast<int>(jahr.size()))
        Hinzufuegen(d,
                    TagesLinie(gewaehlt, JahrDiagramm::tr("Gewähltes Datum %1")
                                             .arg(DatumText(jahr[static_cast<size_t>(gewaehlt)].datum))),
                    x, y);

    d->legend()->setAlignment(Qt::AlignBottom);
    return d;
}

QChart* BaueTageslaengeDiagramm(const std::vector<Tagesergebnis>& jahr, int gewaehlt)
{
    QChart* d = NeuesDiagramm();
    auto* x = MonatsAchse(jahr);
    auto* y = StundenAchse(JahrDiagramm::tr("Tageslänge"), 5);
    d->addAxis(x, Qt::AlignBottom);
    d->addAxis(y, Qt::AlignLeft);

    // The area from zero up to the length curve takes the day colour over a night-coloured plot
    // background, so everything above the curve reads as night.
    const QList<QPointF> laenge = BisZumRand(BaenderAus(jahr).tageslaenge, static_cast<int>(jahr.size()));
    QList<QPointF> null;
    // The baseline repeats the curve's x values, including the points held out to the edges, so
    // both boundaries of the area match point for point.
    for (const QPointF& p : laenge) null << QPointF(p.x(), 0.0);
    Hinzufuegen(d, Flaeche(JahrDiagramm::tr("Tageslänge"), null, laenge, kTag), x, y);
    Raster(d, jahr, 6.0, x, y);
    QLineSeries* kurve = Linie(laenge);
    kurve->setName(JahrDiagramm::tr("Tageslänge"));
    kurve->setPen(QPen(kAufgang, 2.0));
    Hinzufuegen(d, kurve, x, y);
    if (gewaehlt >= 0 && gewaehlt < static_cast<int>(jahr.size()))
        Hinzufuegen(d, TagesLinie(gewaehlt, QString()), x, y);
    d->setPlotAreaBackgroundBrush(kNacht);
    d->setPlotAreaBackgroundVisible(true);
    d->legend()->hide();
    return d;
}

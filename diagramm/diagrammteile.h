// The colours of the sky and the pieces the year and the day charts are
// built of, so that both views look alike: night, the twilights and day
// from dark to light, lines, bands and the hour axis.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

class QAbstractAxis;
class QAbstractSeries;
class QAreaSeries;
class QChart;
class QChartView;
class QLineSeries;
class QObject;
class QValueAxis;
class QWidget;

namespace Diagramm {

// Darkest to lightest, as the sky goes from night to day.
inline const QColor kNacht(0x1c, 0x25, 0x41);
inline const QColor kAstronomisch(0x3d, 0x52, 0x80);
inline const QColor kNautisch(0x5e, 0x78, 0xa8);
inline const QColor kBuergerlich(0x86, 0xa3, 0xcf);
inline const QColor kTag(0xff, 0xeb, 0xa6);
// The golden and the blue hour cross the bands above (the golden hour runs
// from civil twilight into the day): laid over them, the band beneath shows through.
inline const QColor kGoldeneStunde(0xf0, 0x9a, 0x1a, 150);
inline const QColor kBlaueStunde(0x24, 0x4c, 0xd6, 150);
inline const QColor kAufgang(0xe6, 0x7e, 0x22);
inline const QColor kUntergang(0xc0, 0x39, 0x2b);
inline const QColor kMittag(0x2e, 0x8b, 0x57);
inline const QColor kGewaehlt(0x10, 0x10, 0x10);
// The grid over the bands, faint on dark and light ones alike.
inline const QColor kRaster(255, 255, 255, 70);

QLineSeries* Linie(const QList<QPointF>& punkte, QObject* eltern = nullptr);
// A band between two lines, without a border: a band the sun never enters
// shrinks to a line that must not show.
QAreaSeries* Flaeche(const QString& name, const QList<QPointF>& unten, const QList<QPointF>& oben, const QColor& farbe);
// Adds the series to the chart on both axes; a series left out of the
// legend field has its marker hidden.
void Hinzufuegen(QChart* diagramm, QAbstractSeries* s, QAbstractAxis* x, QAbstractAxis* y, bool imLegendenfeld = true);
QChart* NeuesDiagramm();
// A view that draws smoothly and follows the mouse.
QChartView* NeueAnsicht(QWidget* eltern);
// A frame in the highlight colour around the view's edge while the view has
// the keyboard focus, so that a user who reaches a chart with Tab sees
// where the arrow keys go. It is gone whenever the focus is elsewhere, as
// when a button saves the charts as a picture.
void ZeigeFokus(QChartView* ansicht);
// Puts the chart into the view in place of the one it showed, which goes:
// the view releases but does not delete a chart it gives up.
void Ersetze(QChartView* ansicht, QChart* neu);
// 0:00 to 24:00 with the given number of ticks.
QValueAxis* StundenAchse(const QString& titel, int ticks);

}  // namespace Diagramm

#include "diagrammteile.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

namespace Diagramm {

QLineSeries* Linie(const QList<QPointF>& punkte, QObject* eltern)
{
    auto* s = new QLineSeries(eltern);
    s->replace(punkte);
    return s;
}

QAreaSeries* Flaeche(const QString& name, const QList<QPointF>& unten, const QList<QPointF>& oben, const QColor& farbe)
{
    auto* s = new QAreaSeries;
    s->setName(name);
    s->setUpperSeries(Linie(oben, s));
    s->setLowerSeries(Linie(unten, s));
    s->setColor(farbe);
    s->setPen(Qt::NoPen);
    return s;
}

void Hinzufuegen(QChart* diagramm, QAbstractSeries* s, QAbstractAxis* x, QAbstractAxis* y, bool imLegendenfeld)
{
    diagramm->addSeries(s);
    s->attachAxis(x);
    s->attachAxis(y);
    if (!imLegendenfeld)
        for (QLegendMarker* m : diagramm->legend()->markers(s)) m->setVisible(false);
}

QChart* NeuesDiagramm()
{
    auto* d = new QChart;
    d->setBackgroundRoundness(0);
    d->setMargins(QMargins(6, 6, 12, 6));
    return d;
}

QChartView* NeueAnsicht(QWidget* eltern)
{
    auto* v = new QChartView(eltern);
    v->setRenderHint(QPainter::Antialiasing);
    v->setMouseTracking(true);
    v->viewport()->setMouseTracking(true);
    return v;
}

void Ersetze(QChartView* ansicht, QChart* neu)
{
    QChart* alt = ansicht->chart();
    ansicht->setChart(neu);
    delete alt;
}

QValueAxis* StundenAchse(const QString& titel, int ticks)
{
    auto* achse = new QValueAxis;
    achse->setRange(0.0, 24.0);
    achse->setTickCount(ticks);
    achse->setLabelFormat(QStringLiteral("%d:00"));
    achse->setTitleText(titel);
    achse->setGridLineColor(kRaster);
    return achse;
}

}  // namespace Diagramm

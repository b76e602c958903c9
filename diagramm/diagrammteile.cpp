/*
 * Builds the pieces both chart views are assembled from. Series, axes and charts made here have no
 * parent until a chart takes them, except the two lines of a band, which are children of their
 * area series. FokusRahmen is an overlay child of a chart view that follows the view's focus and
 * size through an event filter on the view, and goes with the view when it is deleted.
 */
#include "diagrammteile.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

namespace {

class FokusRahmen : public QWidget {
public:
    explicit FokusRahmen(QWidget* ansicht) : QWidget(ansicht)
    {
        setObjectName(QStringLiteral("fokusRahmen"));
        // The frame lets the mouse through, so the chart below still gets hover and clicks.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        ansicht->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* ansicht = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
            setGeometry(ansicht->rect());
            // Raised so that it lies over the view's viewport.
            raise();
            show();
            break;
        case QEvent::FocusOut:
            hide();
            break;
        case QEvent::Resize:
            setGeometry(ansicht->rect());
            break;
        default:
            break;
        }
        // The events still reach the view: the frame only watches.
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::Highlight), kBreite));
        // The pen is centred on the path, so insetting by half its width keeps the whole 2 px
        // stroke inside the widget.
        p.drawRect(QRectF(rect()).adjusted(kBreite / 2.0, kBreite / 2.0, -kBreite / 2.0, -kBreite / 2.0));
    }

private:
    static constexpr int kBreite = 2;  // pixels: seen at a glance, and off the chart's plot area
};

}  // namespace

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

void ZeigeFokus(QChartView* ansicht) { new FokusRahmen(ansicht); }

void Ersetze(QChartView* ansicht, QChart* neu)
{
    QChart* alt = ansicht->chart();
    ansicht->setChart(neu);
    // Deleted only after setChart, so the view never holds a deleted chart.
    delete alt;
}

QValueAxis* StundenAchse(const QString& titel, int ticks)
{
    auto* achse = new QValueAxis;
    achse->setRange(0.0, 24.0);
    achse->setTickCount(ticks);
    // Whole-number values fill %d, so 5 ticks label 0:00, 6:00, 12:00, 18:00 and 24:00.
    achse->setLabelFormat(QStringLiteral("%d:00"));
    achse->setTitleText(titel);
    achse->setGridLineColor(kRaster);
    return achse;
}

}  // namespace Diagramm

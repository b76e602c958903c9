#include "steuerelemente.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

TZonenRegler::TZonenRegler(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setSingleStep(1);
    setPageStep(2);
}

void TZonenRegler::SetSelection(int anfang, int ende)
{
    selAnfang_ = anfang;
    selEnde_ = ende;
    update();
}

void TZonenRegler::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    if (selEnde_ > selAnfang_) {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        const QRect rinne = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
        const QRect griff = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
        const int spanne = rinne.width() - griff.width();
        const auto x = [&](int wert) {
            return rinne.x() + griff.width() / 2 +
                   QStyle::sliderPositionFromValue(minimum(), maximum(), wert, spanne, opt.upsideDown);
        };
        // Beneath the groove, between it and the ticks: a line over the marked
        // range with a small triangle at each end.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor farbe = palette().color(QPalette::Highlight).darker(120);
        const qreal oben = rinne.bottom() + 1.5;
        p.setPen(QPen(farbe, 1.5));
        p.drawLine(QPointF(x(selAnfang_), oben + 3), QPointF(x(selEnde_), oben + 3));
        p.setPen(Qt::NoPen);
        p.setBrush(farbe);
        for (int wert : {selAnfang_, selEnde_}) {
            const qreal mx = x(wert);
            const QPointF dreieck[] = {{mx, oben}, {mx - 3.5, oben + 4.5}, {mx + 3.5, oben + 4.5}};
            p.drawPolygon(dreieck, 3);
        }
    }
}

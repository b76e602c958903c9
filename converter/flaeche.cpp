/*
 * Farben gives fixed hot-tracking colours and the palette's highlight. Flaeche paints a filled
 * rectangle with a one-pixel outline; where its brush or pen colour is invalid, it falls back on
 * the palette's Midlight fill and Mid outline.
 */
#include "flaeche.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace Farben {
QColor HotLight() { return QColor(0, 102, 204); }
QColor HotLightText() { return QColor(Qt::white); }
QColor Highlight() { return QApplication::palette().color(QPalette::Highlight); }
QColor Default() { return QColor(); }
}  // namespace Farben

Flaeche::Flaeche(QWidget* parent) : QWidget(parent) {}

void Flaeche::setBrush(const QColor& farbe)
{
    brush_ = farbe;
    update();
}

void Flaeche::setPen(const QColor& farbe)
{
    pen_ = farbe;
    update();
}

void Flaeche::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor fuellung = brush_.isValid() ? brush_ : palette().color(QPalette::Midlight);
    const QColor rand = pen_.isValid() ? pen_ : palette().color(QPalette::Mid);
    p.setPen(QPen(rand, 1));
    p.setBrush(fuellung);
    // Taking one pixel off the right and bottom keeps the whole outline inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

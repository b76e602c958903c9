/*
 * Rebuilds the legend on each call to Zeige: it empties the grid, then walks the chart's legend
 * markers in order, and for each visible one adds a swatch with its label as one widget. Area
 * series go in row 0 and all other series in row 1. Muster draws each swatch from the series
 * itself.
 */
#include "jahr_legende.h"

#include <QAreaSeries>
#include <QChart>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kMusterBreite = 22;
constexpr int kMusterHoehe = 12;

// A filled square for a band, a stroke in the line's pen for a line.
QPixmap Muster(QAbstractSeries* reihe)
{
    QPixmap bild(kMusterBreite, kMusterHoehe);
    // A new pixmap's content is undefined, so it is cleared first; the line swatch paints only a
    // thin stroke and leaves the rest showing through.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    if (auto* band = qobject_cast<QAreaSeries*>(reihe)) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.setBrush(band->color());
        // The square spans x 5 to 16 of the 22-pixel-wide swatch, 11 by 11 pixels with its
        // outline.
        p.drawRect(QRect(5, 0, kMusterHoehe - 1, kMusterHoehe - 1));
    } else if (auto* linie = qobject_cast<QLineSeries*>(reihe)) {
        p.setPen(linie->pen());
        p.drawLine(QPointF(1, kMusterHoehe / 2.0), QPointF(kMusterBreite - 1, kMusterHoehe / 2.0));
    }
    return bild;
}

}  // namespace

JahrLegende::JahrLegende(QWidget* parent) : QWidget(parent), raster_(new QGridLayout)
{
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(8, 2, 8, 6);
    zeile->addStretch(1);
    zeile->addLayout(raster_);
    zeile->addStretch(1);
    raster_->setHorizontalSpacing(18);
    raster_->setVerticalSpacing(2);
}

void JahrLegende::Zeige(QChart* diagramm)
{
    // takeAt(0) returns null once the grid is empty. Deleting each item's widget removes the old
    // pairs, which would otherwise stay on as children of this widget.
    while (QLayoutItem* alt = raster_->takeAt(0)) {
        delete alt->widget();
        delete alt;
    }
    // Next free column of each row, index 0 for bands and 1 for lines; each entry advances only
    // its own row's counter.
    int spalte[2] = {0, 0};
    for (QLegendMarker* m : diagramm->legend()->markers()) {
        if (!m->isVisible()) continue;
        const int reihe = qobject_cast<QAreaSeries*>(m->series()) ? 0 : 1;
        auto* eintrag = new QLabel(this);
        eintrag->setObjectName(QStringLiteral("legende"));
        eintrag->setText(m->label());
        auto* muster = new QLabel(this);
        muster->setPixmap(Muster(m->series()));
        auto* paar = new QWidget(this);
        auto* box = new QHBoxLayout(paar);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(4);
        box->addWidget(muster);
        box->addWidget(eintrag);
        raster_->addWidget(paar, reihe, spalte[reihe]++, Qt::AlignLeft);
    }
}

// The legend of the year chart as widgets of their own: the bands in one
// row, the lines in the next, every label whole. The chart's own legend keeps
// to one row and cuts its labels short when the view is not wide enough.
#pragma once

#include <QWidget>

class QChart;
class QGridLayout;

class JahrLegende : public QWidget {
    Q_OBJECT
public:
    explicit JahrLegende(QWidget* parent = nullptr);

    // Shows the entries the chart's legend has visible, in its order.
    void Zeige(QChart* diagramm);

private:
    QGridLayout* raster_;
};

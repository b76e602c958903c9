// The legend of a chart as widgets of their own: the bands first, the
// lines after them, every label whole. The chart's own legend keeps to one
// row and cuts its labels short when the view is not wide enough; this one
// goes on in a further row instead.
#pragma once

#include <QList>
#include <QWidget>

class QChart;

class Legende : public QWidget {
    Q_OBJECT
public:
    explicit Legende(QWidget* parent = nullptr);

    // Shows the entries the chart's legend has visible, in its order.
    void Zeige(QChart* diagramm);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the entries into rows of the given width, centred, and gives the
    // height they take; with setzen false only measures.
    int Ordne(int breite, bool setzen) const;
    int EinzeiligeBreite() const;

    QList<QWidget*> gruppen_[2];  // bands, lines
};

// A shape: a filled rectangle with a brush and a pen (outline) colour. An
// invalid colour stands for the shape's resting colour, which follows the
// palette.
#pragma once

#include <QColor>
#include <QWidget>

namespace Farben {
QColor HotLight();   // hot-tracked items: a clear blue
QColor HotLightText();  // text on a hot-tracked background
QColor Highlight();  // selected items: the palette's highlight
QColor Default();    // the control's own resting colour (invalid QColor)
}  // namespace Farben

class Flaeche : public QWidget {
    Q_OBJECT
public:
    explicit Flaeche(QWidget* parent = nullptr);

    QColor brush() const { return brush_; }
    QColor pen() const { return pen_; }
    void setBrush(const QColor& farbe);
    void setPen(const QColor& farbe);

    QSize sizeHint() const override { return {9, 9}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brush_ = Farben::Default();
    QColor pen_ = Qt::black;
};

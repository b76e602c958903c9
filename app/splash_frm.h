// The splash window, shown from the start of the program until the main
// window is first shown.
#pragma once

#include <QFrame>
#include <QWidget>

class QLabel;

// The picture's frame: an outer and an inner lowered bevel, 2 pixels each.
class TBevelPanel : public QFrame {
public:
    explicit TBevelPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Tfrm_splash : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_splash(QWidget* parent = nullptr);

    // Shows the window and paints it at once, before the long start-up work
    // that follows keeps the event loop from doing so.
    void ZeigeSofort();

    TBevelPanel* pan_splash;
    QLabel* img_splash;
};

extern Tfrm_splash* frm_splash;

// The time zone slider: whole hours with a tick per hour and a marked range
// drawn along the groove.
#pragma once

#include <QSlider>

class TZonenRegler : public QSlider {
    Q_OBJECT
public:
    explicit TZonenRegler(QWidget* parent = nullptr);

    void SetSelection(int anfang, int ende);
    int SelStart() const { return selAnfang_; }
    int SelEnd() const { return selEnde_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int selAnfang_ = 0;
    int selEnde_ = 0;
};

// Controls of the main window that behave a little differently from Qt's own.
#pragma once

#include <QDateEdit>
#include <QSlider>

// The time zone slider: whole hours with a tick per hour and a marked range
// drawn along the groove.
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

// The date picker. Tab leaves it for the next control, as everywhere else in
// the window; the arrow keys move between day, month and year.
class TDatumsWahl : public QDateEdit {
    Q_OBJECT
public:
    using QDateEdit::QDateEdit;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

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

// The date picker. A date is typed as German users write it, "1.5.2024" or
// "01.05.2024": the first digit starts a new date at the day, a dot goes on
// to the next part (and is skipped where a full part already did), and the
// long form ("1. Mai 2024") is shown again once the field is left or Enter
// pressed. Tab leaves the field for the next control, as everywhere else in
// the window; the arrow keys move between day, month and year.
class TDatumsWahl : public QDateEdit {
    Q_OBJECT
public:
    explicit TDatumsWahl(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BeendeEingabe();

    QString anzeige_;           // the format shown outside typing; empty while not typing
    bool teilVoll_ = false;     // the last digit filled a part and moved on
};

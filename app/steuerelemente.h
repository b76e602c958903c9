// Controls of the main window that behave a little differently from Qt's own.
#pragma once

#include <QDateEdit>
#include <QLabel>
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
// "01.05.2024", or in the ISO form "2024-05-01": the first digit starts the
// typing, and the field shows what is typed until it is left, Enter is
// pressed or a calculation asks for the date. Then the text becomes the
// date, shown again in the long form ("1. Mai 2024"); a text that is no
// valid date is refused with a hint and the date stays what it was. Tab
// leaves the field for the next control, as everywhere else in the window;
// while nothing is typed the arrow keys move between day, month and year.
class TDatumsWahl : public QDateEdit {
    Q_OBJECT
public:
    explicit TDatumsWahl(QWidget* parent = nullptr);

    // Takes what is typed, as leaving the field does. False when the text
    // was refused; true when it became the date or nothing was typed.
    bool BeendeEingabe();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    QValidator::State validate(QString& text, int& pos) const override;

private:
    void BeginneEingabe();
    void BeendeTippen();
    void ZeigeDatum();

    bool tippt_ = false;  // the field shows typed text rather than the date
};

// A line of the status bar: it asks for the width of its text, but takes
// less where the bar has no more, so that a long sentence cannot widen the
// window. A text that does not fit ends in "…", and its tooltip shows it
// whole. What the window writes into a line is news: a control's hint shown
// in the bar gives way to it, rather than being drawn over it or hiding it.
class TStatusText : public QLabel {
    Q_OBJECT
public:
    explicit TStatusText(QWidget* parent = nullptr);

    // QLabel's, and the hint in the bar gives way to a new text.
    void setText(const QString& text);
    // QWidget's, and the hint gives way to a line that comes into view.
    void setVisible(bool sichtbar) override;
    QSize minimumSizeHint() const override;
    // The text as it is drawn at the present width.
    QString Sichtbar() const;
    // What the tooltip shows: the whole text where it is cut, else the tooltip set.
    QString Tipp() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ZeigeImBalken();
};

#include "steuerelemente.h"

#include "datum.h"
#include "hinweis.h"
#include "meldung.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

#include <algorithm>
#include <optional>

TZonenRegler::TZonenRegler(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setSingleStep(1);
    setPageStep(2);
}

void TZonenRegler::SetSelection(int anfang, int ende)
{
    selAnfang_ = anfang;
    selEnde_ = ende;
    update();
}

void TZonenRegler::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    if (selEnde_ > selAnfang_) {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        const QRect rinne = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
        const QRect griff = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
        const int spanne = rinne.width() - griff.width();
        const auto x = [&](int wert) {
            return rinne.x() + griff.width() / 2 +
                   QStyle::sliderPositionFromValue(minimum(), maximum(), wert, spanne, opt.upsideDown);
        };
        // Beneath the groove, between it and the ticks: a line over the marked
        // range with a small triangle at each end.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor farbe = palette().color(QPalette::Highlight).darker(120);
        const qreal oben = rinne.bottom() + 1.5;
        p.setPen(QPen(farbe, 1.5));
        p.drawLine(QPointF(x(selAnfang_), oben + 3), QPointF(x(selEnde_), oben + 3));
        p.setPen(Qt::NoPen);
        p.setBrush(farbe);
        for (int wert : {selAnfang_, selEnde_}) {
            const qreal mx = x(wert);
            const QPointF dreieck[] = {{mx, oben}, {mx - 3.5, oben + 4.5}, {mx + 3.5, oben + 4.5}};
            p.drawPolygon(dreieck, 3);
        }
    }
}

TDatumsWahl::TDatumsWahl(QWidget* parent) : QDateEdit(parent) {}

bool TDatumsWahl::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(event);
        const bool tab = taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab;
        if (tab && !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool vor = taste->key() == Qt::Key_Tab && !(taste->modifiers() & Qt::ShiftModifier);
            QWidget::focusNextPrevChild(vor);
            return true;
        }
    }
    return QDateEdit::event(event);
}

// While typing, the keys go to the text itself, past the date editor's
// sections, so that any form can be typed and is read only at the end.
void TDatumsWahl::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool zeichen = !text.isEmpty() && text.at(0).isPrint() &&
                         !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (!tippt_) {
        if (zeichen && text.at(0).isDigit()) {
            BeginneEingabe();
            QAbstractSpinBox::keyPressEvent(event);
        } else if (text != QLatin1String(".")) {
            QDateEdit::keyPressEvent(event);
        }
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A refused text is not calculated with: Enter goes no further.
        if (BeendeEingabe())
            QDateEdit::keyPressEvent(event);
        else
            event->accept();
        return;
    case Qt::Key_Escape:
        BeendeTippen();
        ZeigeDatum();
        event->accept();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        QAbstractSpinBox::keyPressEvent(event);
        return;
    default:
        if (zeichen) {
            QAbstractSpinBox::keyPressEvent(event);
            return;
        }
        // Up, Down and the like step the date that was typed.
        BeendeEingabe();
        QDateEdit::keyPressEvent(event);
    }
}

void TDatumsWahl::focusOutEvent(QFocusEvent* event)
{
    // Another window or a context menu only lends the focus for a while.
    const bool geliehen =
        event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (tippt_ && geliehen) {
        QWidget::focusOutEvent(event);
        return;
    }
    BeendeEingabe();
    QDateEdit::focusOutEvent(event);
}

void TDatumsWahl::mousePressEvent(QMouseEvent* event)
{
    BeendeEingabe();
    QDateEdit::mousePressEvent(event);
}

void TDatumsWahl::wheelEvent(QWheelEvent* event)
{
    BeendeEingabe();
    QDateEdit::wheelEvent(event);
}

// Typed text is read at the end, by its own rule; until then it is
// neither a date nor wrong.
QValidator::State TDatumsWahl::validate(QString& text, int& pos) const
{
    if (tippt_) return QValidator::Intermediate;
    return QDateEdit::validate(text, pos);
}

// The date editor follows every change of its text and cursor to keep its
// sections; while the user types, it hears nothing of them.
void TDatumsWahl::BeginneEingabe()
{
    tippt_ = true;
    lineEdit()->blockSignals(true);
    lineEdit()->clear();
}

void TDatumsWahl::BeendeTippen()
{
    tippt_ = false;
    lineEdit()->blockSignals(false);
}

bool TDatumsWahl::BeendeEingabe()
{
    if (!tippt_) return true;
    const QString getippt = lineEdit()->text().trimmed();
    BeendeTippen();
    const std::optional<Kalendertag> k = LiesDatumstext(getippt.toStdString());
    // What the field shows can be typed back, its month name included
    // ("1. Mai 2024", "1 May 2024").
    const QDate tag = k ? QDate(k->jahr, k->monat, k->tag) : locale().toDate(getippt, displayFormat());
    const bool gueltig = tag.isValid() && tag >= minimumDate() && tag <= maximumDate();
    if (gueltig) setDate(tag);
    ZeigeDatum();
    // Typed and then wiped out: nothing was meant.
    if (gueltig || getippt.isEmpty()) return true;
    Meldungen::Fehler(tr("„%1“ ist kein gültiges Datum. Das Datum bleibt %2; getippt wird es als 1.5.2024 "
                         "oder 2024-05-01.")
                          .arg(getippt, text()),
                      this);
    return false;
}

void TDatumsWahl::ZeigeDatum() { lineEdit()->setText(locale().toString(date(), displayFormat())); }

TStatusText::TStatusText(QWidget* parent) : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TStatusText::setText(const QString& text)
{
    if (text == QLabel::text()) return;
    QLabel::setText(text);
    ZeigeImBalken();
}

void TStatusText::setVisible(bool sichtbar)
{
    QLabel::setVisible(sichtbar);
    if (sichtbar) ZeigeImBalken();
}

// A line the window has hidden is no news; a line the bar hides only while
// it shows a hint is, and so is one that has just been shown.
void TStatusText::ZeigeImBalken()
{
    auto* bar = qobject_cast<QStatusBar*>(parentWidget());
    if (!bar || text().isEmpty()) return;
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide)) return;
    HinweisWeicht(bar);
}

QSize TStatusText::minimumSizeHint() const { return QSize(0, QLabel::minimumSizeHint().height()); }

QString TStatusText::Sichtbar() const
{
    const int platz = contentsRect().width() - 2 * margin() - std::max(indent(), 0);
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(platz, 0));
}

QString TStatusText::Tipp() const { return Sichtbar() != text() ? text() : toolTip(); }

void TStatusText::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawFrame(&p);
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&p, r, QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(),
                          Sichtbar(), foregroundRole());
}

bool TStatusText::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && Sichtbar() != text()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

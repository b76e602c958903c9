#include "steuerelemente.h"

#include "schutz.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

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

namespace {
// The numeric form a date is typed in; its parts follow the long form's order.
const char* const kEingabeFormat = "d.M.yyyy";
}  // namespace

TDatumsWahl::TDatumsWahl(QWidget* parent) : QDateEdit(parent)
{
    connect(this, &QAbstractSpinBox::editingFinished, this, Bewacht(this, &TDatumsWahl::BeendeEingabe));
}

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

void TDatumsWahl::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool ziffer = text.size() == 1 && text.at(0).isDigit();
    const bool punkt = text == QLatin1String(".");
    if ((ziffer || punkt) && anzeige_.isEmpty()) {
        // Month names cannot be typed as numbers: while typing, the field
        // shows the numeric form, starting at the day.
        anzeige_ = displayFormat();
        setDisplayFormat(QString::fromLatin1(kEingabeFormat));
        setSelectedSection(DaySection);
        teilVoll_ = false;
        if (punkt) return;
    }
    if (punkt && teilVoll_) {
        teilVoll_ = false;
        return;
    }
    const Section vorher = currentSection();
    QDateEdit::keyPressEvent(event);
    teilVoll_ = ziffer && currentSection() != vorher;
}

void TDatumsWahl::BeendeEingabe()
{
    if (anzeige_.isEmpty()) return;
    const QString anzeige = anzeige_;
    anzeige_.clear();
    setDisplayFormat(anzeige);
}

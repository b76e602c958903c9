#include "hinweis.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QWidget>

QString KurzerHinweis(const QString& hinweis)
{
    const int bar = hinweis.indexOf(QLatin1Char('|'));
    return bar < 0 ? hinweis : hinweis.left(bar);
}

QString LangerHinweis(const QString& hinweis)
{
    const int bar = hinweis.indexOf(QLatin1Char('|'));
    return bar < 0 ? hinweis : hinweis.mid(bar + 1);
}

void SetzeHinweis(QWidget* w, const QString& hinweis)
{
    w->setToolTip(KurzerHinweis(hinweis));
    w->setStatusTip(LangerHinweis(hinweis));
}

void SetzeHinweis(QAction* a, const QString& hinweis)
{
    a->setToolTip(KurzerHinweis(hinweis));
    a->setStatusTip(LangerHinweis(hinweis));
}

QString MitTaste(const QString& tipp, const QKeySequence& taste)
{
    if (taste.isEmpty()) return tipp;
    return QStringLiteral("%1 (%2)").arg(tipp.trimmed(), taste.toString(QKeySequence::NativeText));
}

namespace {

// Qt stops a status tip at the first window; dialogs have no status bar of
// their own, so every tip is taken to the main window's bar here. A tip goes
// when the window it came from is hidden: a closed dialog leaves none behind.
class StatusTippFilter : public QObject {
public:
    explicit StatusTippFilter(QStatusBar* bar) : QObject(bar), bar_(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::StatusTip && bar_ && watched->isWidgetType()) {
            const QString tipp = static_cast<QStatusTipEvent*>(event)->tip();
            bar_->showMessage(tipp);
            quelle_ = tipp.isEmpty() ? nullptr : static_cast<QWidget*>(watched)->window();
            return true;
        }
        if (event->type() == QEvent::Hide && quelle_ && watched == quelle_) {
            quelle_ = nullptr;
            if (bar_) bar_->clearMessage();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QStatusBar> bar_;
    QPointer<QWidget> quelle_;  // the window the shown tip came from
};

}  // namespace

void LeiteStatusTippsUm(QStatusBar* bar) { qApp->installEventFilter(new StatusTippFilter(bar)); }

#include "hinweis.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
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

namespace {

// Qt stops a status tip at the first window; dialogs have no status bar of
// their own, so every tip is taken to the main window's bar here.
class StatusTippFilter : public QObject {
public:
    explicit StatusTippFilter(QStatusBar* bar) : QObject(bar), bar_(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::StatusTip && bar_ && watched->isWidgetType()) {
            bar_->showMessage(static_cast<QStatusTipEvent*>(event)->tip());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QStatusBar> bar_;
};

}  // namespace

void LeiteStatusTippsUm(QStatusBar* bar) { qApp->installEventFilter(new StatusTippFilter(bar)); }

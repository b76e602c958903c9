#include "hinweis.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QWidget>

#include <algorithm>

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

// A list or menu a control has opened; Qt takes the mouse from the control
// while it opens it, before it counts as the active popup.
bool ListeOffen()
{
    const QList<QWidget*> fenster = QApplication::topLevelWidgets();
    return std::any_of(fenster.begin(), fenster.end(),
                       [](const QWidget* w) { return w->isVisible() && w->windowType() == Qt::Popup; });
}

// Qt stops a status tip at the first window; dialogs have no status bar of
// their own, so every tip is taken to the main window's bar here. A tip goes
// when the window it came from is hidden: a closed dialog leaves none behind.
// A tip that gave way to the window's own lines stays away while the mouse
// stays on its control, also when the mouse comes back onto the control from
// a list the control opened.
class StatusTippFilter : public QObject {
public:
    explicit StatusTippFilter(QStatusBar* bar) : QObject(bar), bar_(bar) {}

    void Weiche()
    {
        if (!bar_ || unterMaus_.isEmpty()) return;
        gewichen_ = unterMaus_;
        bar_->clearMessage();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::StatusTip && bar_ && watched->isWidgetType()) {
            const QString tipp = static_cast<QStatusTipEvent*>(event)->tip();
            // The mouse leaves a control for the list it opened, not for good.
            const bool inDieListe = tipp.isEmpty() && ListeOffen();
            if (!inDieListe) unterMaus_ = tipp;
            if (tipp.isEmpty() && !inDieListe) gewichen_.clear();
            if (!tipp.isEmpty() && tipp == gewichen_) return true;
            gewichen_.clear();
            bar_->showMessage(tipp);
            quelle_ = tipp.isEmpty() ? nullptr : static_cast<QWidget*>(watched)->window();
            return true;
        }
        if (event->type() == QEvent::Hide && quelle_ && watched == quelle_) {
            quelle_ = nullptr;
            unterMaus_.clear();
            if (bar_) bar_->clearMessage();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QStatusBar> bar_;
    QPointer<QWidget> quelle_;  // the window the shown tip came from
    QString unterMaus_;         // the tip of the control the mouse is on
    QString gewichen_;          // the tip that gave way, until the mouse leaves its control
};

}  // namespace

void LeiteStatusTippsUm(QStatusBar* bar) { qApp->installEventFilter(new StatusTippFilter(bar)); }

void HinweisWeicht(QStatusBar* bar)
{
    for (QObject* kind : bar->children()) {
        if (auto* filter = dynamic_cast<StatusTippFilter*>(kind)) {
            filter->Weiche();
            return;
        }
    }
    bar->clearMessage();
}

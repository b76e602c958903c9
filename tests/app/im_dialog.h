#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `ausloesen`, which opens a modal dialog of type D and stays in its
// event loop, and calls `pruefe` with that dialog once it is the active
// modal widget; `pruefe` closes it. True when the dialog was seen.
template <typename D>
bool ImModalenDialog(QObject* kontext, const std::function<void()>& ausloesen, const std::function<void(D*)>& pruefe)
{
    bool gesehen = false;
    QTimer warte;
    warte.setInterval(10);
    QObject::connect(&warte, &QTimer::timeout, kontext, [&] {
        auto* dlg = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dlg) return;
        warte.stop();
        gesehen = true;
        pruefe(dlg);
    });
    warte.start();
    // Should the dialog never close, the test must not hang.
    QTimer::singleShot(20000, kontext, [] {
        if (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
    ausloesen();
    warte.stop();
    return gesehen;
}

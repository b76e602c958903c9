// Reaches a control of a window as a test needs it: by its object name, the
// name the window's layout gives it. A window's controls are its own; a
// test that cannot drive a control through the window's functions, the
// keyboard or the mouse finds it this way.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <type_traits>

// The control named `name` that belongs to `fenster` itself, not to one of
// the dialogs the window owns (they may use the same names). A control that
// is not there is a fault of the test: it stops the test program.
template <typename T>
T* Element(const QObject* fenster, const char* name)
{
    const QString gesucht = QString::fromLatin1(name);
    for (T* e : fenster->findChildren<T*>(gesucht)) {
        if constexpr (std::is_base_of_v<QWidget, T>) {
            if (fenster->isWidgetType() && e->window() != static_cast<const QWidget*>(fenster)) continue;
        }
        return e;
    }
    qFatal("Kein Element '%s' vom Typ %s in '%s'", name, T::staticMetaObject.className(),
           qPrintable(fenster->objectName()));
}

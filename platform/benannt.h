// Every control carries the name its window gives it, so that the window's
// code, its tests and style sheets find it by that name.
#pragma once

#include <QLabel>
#include <QLatin1String>
#include <QString>

template <typename W>
W* Benannt(W* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

inline QLabel* Beschriftung(QWidget* parent, const char* name, const QString& text)
{
    return Benannt(new QLabel(text, parent), name);
}

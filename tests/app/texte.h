// Every text a window shows or says, a line each, to compare one window's
// texts with another's: captions, titles, hints, status tips, the names a
// screen reader reads, the entries of its boxes and the headers of its
// tables, for the window and each of its objects. A line is the path of
// object names (class names where there is none), the property and the text;
// the lines are sorted, so that only the texts count, not the order in which
// the objects were made.
#pragma once

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QMetaProperty>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <functional>

inline QString Pfad(const QObject* o, const QObject* fenster)
{
    QStringList teile;
    for (; o && o != fenster->parent(); o = o->parent())
        teile.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
    return teile.join(QLatin1Char('/'));
}

// `auslassen`: objects whose texts are not compared (by object name).
inline QStringList SichtbareTexte(const QWidget* fenster,
                                  const std::function<bool(const QObject*)>& auslassen = {})
{
    static const char* const kEigenschaften[] = {"text", "title", "windowTitle", "toolTip", "statusTip",
                                                 "whatsThis", "accessibleName", "accessibleDescription",
                                                 "placeholderText", "iconText"};
    QStringList zeilen;
    const auto zeile = [&](const QObject* o, const QString& was, const QString& text) {
        if (!text.isEmpty()) zeilen << Pfad(o, fenster) + QLatin1Char('\t') + was + QLatin1Char('\t') + text;
    };
    QList<const QObject*> objekte{fenster};
    for (const QObject* o : fenster->findChildren<QObject*>()) objekte << o;
    for (const QObject* o : objekte) {
        bool weg = false;
        for (const QObject* p = o; p && !weg; p = p->parent()) weg = auslassen && auslassen(p);
        if (weg) continue;
        const QMetaObject* meta = o->metaObject();
        for (const char* name : kEigenschaften) {
            const int i = meta->indexOfProperty(name);
            if (i >= 0 && meta->property(i).typeId() == QMetaType::QString)
                zeile(o, QLatin1String(name), meta->property(i).read(o).toString());
        }
        if (const auto* a = qobject_cast<const QAction*>(o))
            zeile(o, QStringLiteral("shortcut"), a->shortcut().toString(QKeySequence::NativeText));
        if (const auto* c = qobject_cast<const QComboBox*>(o))
            for (int k = 0; k < c->count(); ++k) zeile(o, QStringLiteral("eintrag"), c->itemText(k));
        if (const auto* t = qobject_cast<const QTabBar*>(o))
            for (int k = 0; k < t->count(); ++k) zeile(o, QStringLiteral("reiter"), t->tabText(k));
        if (const auto* h = qobject_cast<const QHeaderView*>(o); h && h->model())
            for (int k = 0; k < h->count(); ++k)
                zeile(o, QStringLiteral("kopf"), h->model()->headerData(k, h->orientation()).toString());
    }
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

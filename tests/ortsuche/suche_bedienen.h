// The city search dialog driven as a user drives it: keys into its field,
// and a wait until the list shows the answer to what was typed.
#pragma once

#include "ortsuche_dlg.h"

#include <QLineEdit>
#include <QTest>

// A bound for the search's worker, never a measured time.
inline constexpr int kSucheWarten = 20000;  // ms

inline QLineEdit* Suchfeld(Tdlg_ortsuche& dlg) { return dlg.findChild<QLineEdit*>(QStringLiteral("edt_suche")); }

// Key presses as a keyboard gives them, umlauts included (QTest::keyClicks
// takes ASCII only).
inline void Tasten(QWidget* ziel, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, ziel, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

// Types into the field and waits until the list shows the answer to it.
inline bool Tippe(Tdlg_ortsuche& dlg, const QString& text)
{
    Tasten(Suchfeld(dlg), text);
    return QTest::qWaitFor([&] { return !dlg.SucheLaeuft(); }, kSucheWarten);
}

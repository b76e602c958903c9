// The city search dialog driven as a user drives it: keys into its field,
// and a wait until the list shows the answer to what was typed.
#pragma once

#include "app/im_dialog.h"
#include "ortsuche_dlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>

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

// Presses the key of a button that opens the search (a mnemonic, which
// presses its button a moment later) and runs `bedienen` in the search,
// which is closed afterwards if still open. True when a search was opened.
inline bool InDerSuche(QWidget* ziel, Qt::Key taste, Qt::KeyboardModifiers mit,
                       const std::function<void(Tdlg_ortsuche*)>& bedienen)
{
    bool gesehen = false;
    return ImModalenDialog<Tdlg_ortsuche>(
        ziel,
        [&] {
            QTest::keyClick(ziel, taste, mit);
            // Whether the search came at all is ImModalenDialog's to check.
            (void)QTest::qWaitFor(
                [&] { return gesehen && !qobject_cast<Tdlg_ortsuche*>(QApplication::activeModalWidget()); },
                kSucheWarten);
        },
        [&](Tdlg_ortsuche* suche) {
            gesehen = true;
            bedienen(suche);
            if (suche->isVisible()) suche->reject();
        });
}

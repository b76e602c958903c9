// Hints of the form "short|long": the short part is the tooltip, the long
// part is shown in the main window's status bar, for every window of the
// program (dialogs included).
#pragma once

#include <QString>

class QAction;
class QKeySequence;
class QObject;
class QStatusBar;
class QWidget;

QString KurzerHinweis(const QString& hinweis);  // the part before the first "|", or all of it
QString LangerHinweis(const QString& hinweis);  // the part after it, or all of it

void SetzeHinweis(QWidget* w, const QString& hinweis);
void SetzeHinweis(QAction* a, const QString& hinweis);

// A tooltip with the key that runs the same: "Berechnen (F5)"; the text
// alone for no key. The key is named as the desktop names it ("Strg+Q").
QString MitTaste(const QString& tipp, const QKeySequence& taste);

// Installs an application-wide filter that shows the status tip of any
// window of the program in this status bar.
void LeiteStatusTippsUm(QStatusBar* bar);

// The hint shown in the bar gives way to what the window writes into the bar
// itself: it goes, and it does not come back from the control it came from
// until the hint of another control was shown (the mouse resting on the
// control, or coming back onto it from the list the control opened, is no
// request to read it again).
void HinweisWeicht(QStatusBar* bar);

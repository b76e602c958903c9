// Where a window opens that was placed in an earlier session: the screens
// may have changed since (a monitor unplugged, another resolution), and the
// stored values may have been edited by hand.
#pragma once

#include <QList>
#include <QRect>

// The window's frame position and client size, brought onto the screens'
// usable areas (`bildschirme`, the primary one first):
// - a window whose title bar can still be grabbed on one of them stays
//   where it is, even partly off the screen, unless it is larger than that
//   screen: then it is made to fit and moved into it;
// - any other window is moved onto the primary screen, as close to its old
//   place as it fits, and made no larger than that screen.
// A window moved or made to fit keeps room for its title bar (30 pixels)
// above the client area, so that its frame ends on the screen too.
QRect AufBildschirm(const QRect& fenster, const QList<QRect>& bildschirme);

// The same with the screens the program sees now.
QRect AufBildschirm(const QRect& fenster);

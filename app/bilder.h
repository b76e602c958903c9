// The program's pictures: SVG files in the resource file app/bilder.qrc, so
// that they can be changed without touching the code and stay sharp at any
// size and on high-resolution screens.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// Command pictures, indexed as the commands use them: 0 places, 1 calculate,
// 2 quit, 3 help, 4 position, 5 info, 6 places (quick access), 7 calculate
// (quick access), 8 year view, 9 precise model. Where the freedesktop icon
// naming has a name for the command (quit, help, info), the desktop's icon
// theme is asked first and the program's own picture is the fallback.
constexpr int BildAnzahl = 10;
QIcon Befehlsbild(int nr);

// The window's icon, also shown by the ribbon's application button: the
// calculate picture of the quick access bar.
QIcon Programmsymbol();

// The splash and the info dialog's pictures, drawn for the given size in
// device-independent pixels at the screen's pixel ratio.
QPixmap Startbild(const QSize& groesse);
QPixmap Infobild(const QSize& groesse);

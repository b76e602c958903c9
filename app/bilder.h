// The program's pictures, drawn rather than stored: the command pictures, the program icon and the splash picture.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// Command pictures, indexed as the commands use them: 0 places, 1 calculate,
// 2 quit, 3 help, 4 position, 5 info, 6 places (quick access), 7 calculate
// (quick access), 8 year view. Each holds 16 x 16 and 32 x 32 pixmaps.
constexpr int BildAnzahl = 9;
QIcon Befehlsbild(int nr);

QIcon Programmsymbol();

// The splash picture in the given size.
QPixmap Startbild(const QSize& groesse);

// The program's pictures: SVG files in the resource file platform/bilder.qrc,
// so that they can be changed without touching the code and stay sharp at
// any size and on high-resolution screens. Where the freedesktop icon naming
// has a name for a picture, the desktop's icon theme is asked first and the
// program's own picture is the fallback.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The main window's command pictures, by the numbers the commands use.
namespace Bild {
enum : int {
    Orte,              // places
    Berechnen,         // calculate
    Beenden,           // quit (application-exit)
    Hilfe,             // help (help-contents)
    Position,          // the position converter
    Info,              // info (help-about)
    OrteSchnell,       // places, in the quick access bar
    BerechnenSchnell,  // calculate, in the quick access bar
    Jahr,              // the year view
    Genau,             // the precise model
    Automatisch,       // compute after every change
    Suche,             // finding a city (edit-find)
    Tag,               // the day view
    Heute,             // today's date
};
}  // namespace Bild
constexpr int BildAnzahl = Bild::Heute + 1;
QIcon Befehlsbild(int nr);  // an empty icon for a number out of range

// The places editor's toolbar pictures.
enum class EditorBild {
    Plus,    // add a place (list-add)
    Minus,   // remove a place (list-remove)
    Runter,  // move a place down (go-down)
    Hoch,    // move a place up (go-up)
    Suchen,  // add a city the search finds (edit-find)
};
QIcon Editorbild(EditorBild bild);

// The program's icon, for its windows and the ribbon's application button:
// the same picture the desktop shows for the program in its menu.
QIcon Programmsymbol();

// The splash and the info dialog's pictures, drawn for the given size in
// device-independent pixels at the screen's pixel ratio.
QPixmap Startbild(const QSize& groesse);
QPixmap Infobild(const QSize& groesse);

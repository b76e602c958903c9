// The start of the program: splash, style, application settings, the windows
// that live for the whole run, the event loop, and the last report when any
// of it fails.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class TAnwendung;

namespace Start {

// The windows the application owns for the whole run, in the order they were
// created; the first is the main window. They are destroyed in reverse order.
using Fenster = std::vector<std::unique_ptr<QWidget>>;
using Fabrik = std::function<void(Fenster&)>;

struct Optionen {
    bool splash = true;
};

// Runs the program; returns 0 after a normal end and -1 after a start-up
// failure, which it reports in an error box (GeschuetzterStart).
int Programm(TAnwendung& app, const Fabrik& erzeugeFenster, const Optionen& optionen = {});

// The program's own windows: the main window, then the places editor, which
// holds the places table from now on, and the position converter.
void ProgrammFenster(Fenster& fenster);

}  // namespace Start

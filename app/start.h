// The start of the program: splash, style, application settings, the windows
// that live for the whole run, the event loop, and the last report when any
// of it fails.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class OrtTabelle;
class TAnwendung;

namespace Start {

// What the application owns for the whole run. At the end the main window
// goes first, with the dialogs it owns, then the places list they showed.
struct Teile {
    std::unique_ptr<OrtTabelle> orte;
    std::unique_ptr<QWidget> hauptfenster;  // shown when the event loop starts
};
using Fabrik = std::function<void(Teile&)>;

struct Optionen {
    bool splash = true;
};

// Runs the program; returns 0 after a normal end and -1 after a start-up
// failure, which it reports in an error box (GeschuetzterStart).
int Programm(TAnwendung& app, const Fabrik& erzeugeFenster, const Optionen& optionen = {});

// The program put together: the places list, then the main window, which
// makes the places editor and the position converter; the access points
// frm_main_tivar, dlg_ort and dlg_position are set to them.
void ProgrammFenster(Teile& teile);

}  // namespace Start

// The main window's position command: shows the converter and takes a
// place it appended to the places file into the places table.
#pragma once

class OrtTabelle;
class Tdlg_position;

// Shows the dialog modally. Each take-over, when it happens, gives the table
// one more row, of its own, holding the place the take-over appended to the
// file (name, latitude, longitude, zone and region as written). What the
// fields hold when the dialog closes does not count. Returns whether a row
// was added; the caller then shows the list anew.
bool FuehrePositionAus(Tdlg_position& dialog, OrtTabelle& tabelle);

// The main window's position command: shows the converter and takes a
// place it appended to the places file into the places table.
#pragma once

class OrtTabelle;
class Tdlg_position;

// Shows the dialog modally. After a take-over the table gets one more row,
// of its own, holding the dialog's name, latitude, longitude, zone and
// region. Returns whether a row was added; the caller then shows the list anew.
bool FuehrePositionAus(Tdlg_position& dialog, OrtTabelle& tabelle);

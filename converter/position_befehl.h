// The main window's position command: shows the converter and takes a
// place it appended to the places file into the places table and the place box.
#pragma once

class OrtTabelle;
class QComboBox;
class Tdlg_position;

// Shows the dialog modally. After a take-over the table gets one more row,
// of its own, holding the dialog's name, latitude, longitude and zone, the box is
// refilled from the table's names and its first item selected, without a
// change signal: the main window's fields keep the place they showed.
// Returns whether a row was added.
bool FuehrePositionAus(Tdlg_position& dialog, OrtTabelle& tabelle, QComboBox* cmb);

// The main window's position command: shows the converter and takes a
// place it appended to the places file into the places table and the place box.
#pragma once

#include <QString>

class OrtTabelle;
class QComboBox;
class Tdlg_position;

// Shows the dialog modally. Each take-over, when it happens, gives the table
// one more row, of its own, holding the place the take-over appended to the
// file (name, latitude, longitude, zone and region as written), and the box
// is refilled from the table's names, without a change signal, selecting the
// place named `gewaehlt` (the one chosen before), else its first item. What
// the fields hold when the dialog closes does not count. Returns whether a
// row was added.
bool FuehrePositionAus(Tdlg_position& dialog, OrtTabelle& tabelle, QComboBox* cmb, const QString& gewaehlt = QString());

// The main window's position command: shows the converter and takes a
// place it appended to the places file into the places table and the place box.
#pragma once

#include <QString>

class OrtTabelle;
class QComboBox;
class Tdlg_position;

// Shows the dialog modally. After a take-over the table gets one more row,
// of its own, holding the dialog's name, latitude, longitude, zone and region, the
// box is refilled from the table's names, without a change signal, and
// selects the place named `gewaehlt` (the one chosen before), else its first item.
// Returns whether a row was added.
bool FuehrePositionAus(Tdlg_position& dialog, OrtTabelle& tabelle, QComboBox* cmb, const QString& gewaehlt = QString());

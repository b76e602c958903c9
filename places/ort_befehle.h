// The places steps of the main window's handlers: finding the data folder,
// loading the list at start, and taking over what the places editor and the
// converter left. They work on the places table; the window shows the result
// in its own controls. Each reports its own errors with its sentence,
// through the guard of platform/schutz.h.
#pragma once

#include <QString>

class OrtTabelle;
class QComboBox;
class Tdlg_ort;
struct Standort;

// The per-user data folder. When the system cannot tell it, the error box
// "... Pfad konnte nicht ermittelt werden." is shown and the temporary folder
// is returned instead.
QString ErmittleDatenOrdner();
QString DatenOrdnerAus(const QString& ermittelt);  // the same for a given lookup result

// Fills the table from the places file of the data folder, else of the
// working folder, else with the default place. An error is reported with
// ". Daten konnten nicht gelesen werden."; the table keeps what was read up
// to it. Returns false after an error.
bool LadeOrte(OrtTabelle& tabelle, const QString& datenOrdner);

// Replaces the box's items by column 0 of the table (item index = row) and
// selects `auswahl` (-1: nothing), all without a change signal; the text in
// an editable box's field stays as it was when nothing is selected. The
// window that owns the box calls it after its list changed.
void FuelleOrtAuswahl(QComboBox* cmb, const OrtTabelle& tabelle, int auswahl = -1);

// The row the place box selects after its list changed: the first one named
// `gewaehlt` (the place chosen before), else row 0.
int BehalteneZeile(const OrtTabelle& tabelle, const QString& gewaehlt);

// The position command's take-over of a place the converter appended to the
// file: the table grows to zeilenVorher + 1 rows and the place goes into the
// new row with OrtTabelle::NimmOrtAuf.
void NimmOrtAuf(OrtTabelle& tabelle, int zeilenVorher, const Standort& ort);

// After the places editor closed: on acceptance writes the table to the
// places file of the folder (keeping "standort.xml.bak"). A failed write is
// reported with ". Daten konnten nicht geschrieben werden.". Returns true
// when the file was written; the caller then shows the list anew.
bool UebernimmOrtEditor(int ergebnis, const OrtTabelle& tabelle, const QString& datenOrdner);

// Shows the editor modally and then does the above.
bool ZeigeOrtEditor(Tdlg_ort& dialog, const QString& datenOrdner);

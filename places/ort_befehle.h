// The places steps of the main window's handlers: finding the data folder,
// loading the list at start, choosing a place, and taking over what the
// places editor left. Each reports its own errors with its sentence, through
// the guard of platform/schutz.h.
#pragma once

#include <QString>

class OrtTabelle;
class QComboBox;
class QLineEdit;
class QSlider;
class Tdlg_ort;
struct Standort;
struct OrtWahl;

// The per-user data folder. When the system cannot tell it, the error box
// "... Pfad konnte nicht ermittelt werden." is shown and the temporary folder
// is returned instead.
QString ErmittleDatenOrdner();
QString DatenOrdnerAus(const QString& ermittelt);  // the same for a given lookup result

// Fills the table from the places file of the data folder, else of the
// working folder, else with the default place. An error is reported with
// ". Daten konnten nicht gelesen werden."; the table keeps what was read up
// to it. The place box, when given, is refilled in every case, with nothing
// selected. Returns false after an error.
bool LadeOrte(OrtTabelle& tabelle, const QString& datenOrdner, QComboBox* cmb = nullptr);

// Replaces the box's items by column 0 of the table (item index = row) and
// selects `auswahl` (-1: nothing), all without a change signal; the text in
// an editable box's field stays as it was when nothing is selected.
void FuelleOrtAuswahl(QComboBox* cmb, const OrtTabelle& tabelle, int auswahl = -1);

// The row the place box selects after its list changed: the first one named
// `gewaehlt` (the place chosen before), else row 0.
int BehalteneZeile(const OrtTabelle& tabelle, const QString& gewaehlt);

// The position command's take-over of a place the converter appended to the
// file: the table grows to zeilenVorher + 1 rows, the place goes into the new
// row with OrtTabelle::NimmOrtAuf, and the place box is refilled with the
// place chosen before selected (see BehalteneZeile).
void NimmOrtAuf(OrtTabelle& tabelle, int zeilenVorher, const Standort& ort, QComboBox* cmb,
                const QString& gewaehlt = QString());

// Shows a chosen place in the main window's fields. The slider keeps the
// zone within its range; its own change signal reports a new position.
void ZeigeOrt(const OrtWahl& wahl, QLineEdit* nord, QLineEdit* ost, QSlider* zone);

// After the places editor closed: on acceptance writes the table to the
// places file of the folder (keeping "standort.xml.bak"), refills the place
// box selecting the place chosen before (see BehalteneZeile) and shows that
// row in the fields. A failed write is reported with ". Daten konnten nicht
// geschrieben werden." and leaves box and fields alone. Returns true when the
// file was written.
bool UebernimmOrtEditor(int ergebnis, const OrtTabelle& tabelle, const QString& datenOrdner, QComboBox* cmb,
                        QLineEdit* nord, QLineEdit* ost, QSlider* zone, const QString& gewaehlt = QString());

// Shows the editor modally and then does the above.
bool ZeigeOrtEditor(Tdlg_ort& dialog, const QString& datenOrdner, QComboBox* cmb, QLineEdit* nord, QLineEdit* ost,
                    QSlider* zone, const QString& gewaehlt = QString());

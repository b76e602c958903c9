// The places file "standort.xml": document element Orte, one element ort
// per place with the attribute name and the children Nord, ost and zone, in
// list order. Every failure throws Exception with a German message; the
// callers add their own sentence when they report it. Writes go through a
// lock file and never replace a file that another program changed since
// this one last read or wrote it (see OrtDateiStand).
#pragma once

#include "fehler.h"
#include "ort_stand.h"
#include "ort_xml.h"
#include "standort.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class OrtTabelle;

extern const char* const kOrtDateiName;  // "standort.xml"

// The per-user data folder (~/.local/share/velmarik/tivar, following
// XDG_DATA_HOME); empty when the system cannot tell.
QString LokalerDatenOrdner();
// The same, or the temporary folder when it is unknown; for callers that
// cannot show a message box.
QString DatenOrdnerOhneMeldung();
QString OrtDateiPfad(const QString& ordner);  // ordner + "/standort.xml"
QString ArbeitsOrtDateiPfad();                // the working folder's standort.xml
// Whether anything stands at the path: a file, or something else (a folder,
// a named pipe, a link that leads nowhere, a folder on the way that cannot be
// searched), which reading it then names.
bool OrtDateiVorhanden(const QString& pfad);

// The places file was changed by another program since this one last read
// or wrote it; nothing was written.
class EOrtDateiGeaendert : public Exception {
public:
    explicit EOrtDateiGeaendert(const QString& pfad);
};

// The file at the path was not read as places (not XML, not a places file,
// read only in part) and the user did not agree to replace it
// (OrtDateiStand::ErlaubeErsetzen); nothing was written.
class EOrtDateiNichtGelesen : public Exception {
public:
    explicit EOrtDateiNichtGelesen(const QString& pfad);
};

// Reads a places file as far as it goes; throws only for what stops the
// file as a whole (see LeseOrtXml).
OrtLesung LeseOrtDateiSoweit(const QString& pfad);
// All places of a file; throws at the first place that cannot be read.
QList<Standort> LeseOrtDatei(const QString& pfad);

// The table after a reading: as many rows as the file has places (at least
// one), each place taken in with OrtTabelle::NimmOrtAuf, the one whose
// reading failed as far as it was read, the rows after it empty.
void FuelleAusLesung(OrtTabelle& tabelle, const OrtLesung& lesung);

enum class OrtQuelle { DatenOrdner, ArbeitsOrdner, Standard };
extern const Standort kStandardOrt;  // "Bern", "46.95", "7.45", "1", "Europe/Zurich"

// The load of the program's places: the file in the data folder, else the
// one in the working folder, else the default place; it replaces what the
// table held. A file that exists but cannot be read completely throws after
// the table took what was read; the next source is not tried then, nor when
// anything else stands at the path (see OrtDateiVorhanden). The data
// folder's file stays as it is; the message tells under which name it will
// be kept when it is first replaced. `stand` learns what was read.
OrtQuelle FuelleOrte(OrtTabelle& tabelle, const QString& datenOrdner,
                     OrtDateiStand& stand = OrtDateiStand::Programm());

// The part of FuelleOrte for a file that is there: reads the places file the
// editor's save replaces into the table and lets `stand` know.
void LadeOrtDatei(OrtTabelle& tabelle, const QString& pfad, OrtDateiStand& stand = OrtDateiStand::Programm());

// Writes one ort per place, in order, replacing the file through a temporary
// file; the folder is created when it is missing. No lock, no check: for a
// new file and for tests.
void SchreibeOrtDatei(const QString& pfad, const QList<Standort>& orte);

// The places editor's save: writes the table's rows to the file under the
// lock. Refuses with EOrtDateiGeaendert when the file changed since `stand`
// last saw it, with EOrtDateiNichtGelesen when the file was not read as
// places and the user did not agree to replace it, and with an Exception
// naming what stands at the path when that is no regular file. Before the
// file is first replaced in this run, its content is kept as
// "standort.xml.bak" with the file's permissions; a file that could not be
// read completely is kept once more as "standort.xml.defekt". A symbolic link
// is written through only to a file read as places (and only where the user
// may write it); a link to another file is itself replaced.
void SpeichereOrte(const QString& pfad, const OrtTabelle& tabelle, OrtDateiStand& stand = OrtDateiStand::Programm());

// Appends one ort as the last child of Orte of an existing file, under the
// lock, so that two programs appending at once both keep their place.
// `stand` follows when the file was as it last saw it; otherwise the list
// must be read anew to show the file.
void HaengeOrtAn(const QString& pfad, const Standort& ort, OrtDateiStand& stand = OrtDateiStand::Programm());

// Creates the places file at `pfad` holding `orte`, under the lock, where
// nothing stands yet (the folder too, when it is missing); the file is put in
// place whole or not at all. False, with nothing written, when something
// stands there by the time the lock is had: the caller appends then.
bool LegeOrtDateiAn(const QString& pfad, const QList<Standort>& orte, OrtDateiStand& stand = OrtDateiStand::Programm());

// Where a file that could not be read completely is kept: pfad + ".defekt",
// or ".defekt.2" and so on when that already holds another text.
QString DefektPfad(const QString& pfad, const QByteArray& inhalt);

// The list the program loads (data folder, then working folder, then the
// default place), for a reader that never saves it: a file that cannot be
// read completely throws with what is wrong, and nothing is kept aside.
QList<Standort> OrteZumAnsehen(const QString& datenOrdner);

// The place of that name in the list the program loads (data folder, then
// working folder, then the default place): an exact match first, else one
// that differs only in case; blanks around either name do not count. Throws
// when a file exists but cannot be read.
std::optional<Standort> SucheOrt(const QString& name, const QString& datenOrdner);
// The row of a name by that rule ("zürich" finds "Zürich"); -1 for none.
int OrtsnamenZeile(const QStringList& namen, const QString& name);

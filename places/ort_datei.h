// The places file "standort.xml": document element Orte, one element ort
// per place with the attribute name and the children Nord, ost and zone, in
// list order. Every failure throws Exception with a German message; the
// callers add their own sentence when they report it.
#pragma once

#include "standort.h"

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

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
bool OrtDateiVorhanden(const QString& pfad);  // a file, not a folder or a pipe

// A places file as read from disk. The fields of a place are read one at a
// time and checked only when asked for, so that a caller can put every value
// into the table before the next one is read.
class OrtDokument {
public:
    // Throws when the file cannot be read, is not well-formed XML, carries a
    // DOCTYPE, or has no document element Orte.
    static OrtDokument Lade(const QString& pfad);
    static OrtDokument AusText(const QByteArray& text, const QString& quelle);

    int Anzahl() const;  // every child node of Orte counts as a place
    // spalte 0: the attribute name; 1 to 3: the text of the first, second
    // and third child node, by position and not by name.
    QString Feld(int ort, int spalte) const;
    Standort Ort(int ort) const;

    QDomDocument& Dokument() { return dok_; }
    QDomElement& Orte() { return orte_; }

private:
    OrtDokument() = default;
    QDomNode knoten(int ort) const;

    QString quelle_;
    QDomDocument dok_;
    QDomElement orte_;
    QList<QDomNode> kinder_;
};

QList<Standort> LeseOrtDatei(const QString& pfad);

// Sets the row count from the file, then adds the places field by field with
// SpalteAnfuegen. What was added before an error stays in the table.
void FuelleAusDatei(OrtTabelle& tabelle, const QString& pfad);

enum class OrtQuelle { DatenOrdner, ArbeitsOrdner, Standard };
extern const Standort kStandardOrt;  // "Bern", "46.95", "7.45", "1"

// The load of the program's places: the file in the data folder, else the
// one in the working folder, else the default place. A file that exists
// but cannot be read throws; the next place is not tried then.
OrtQuelle FuelleOrte(OrtTabelle& tabelle, const QString& datenOrdner);

// Writes one ort per row, in row order, replacing the file through a
// temporary file; the folder is created when it is missing.
void SchreibeOrtDatei(const QString& pfad, const QList<Standort>& orte);
// As SchreibeOrtDatei, keeping the file's previous content as
// "standort.xml.bak" beside it first.
void SpeichereOrte(const QString& pfad, const OrtTabelle& tabelle);

// Appends one ort as the last child of Orte of an existing file.
void HaengeOrtAn(const QString& pfad, const Standort& ort);

// The place of that name in the list the program loads (data folder, then
// working folder, then the default place): an exact match first, else one
// that differs only in case. Throws when a file exists but cannot be read.
std::optional<Standort> SucheOrt(const QString& name, const QString& datenOrdner);

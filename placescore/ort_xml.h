// The XML of the places file, read and written in one pass over its text:
// document element Orte, one child per place with the attribute name, the
// optional attribute zeitzone (the region) and the three fields Nord, ost and
// zone taken by position. Works on bytes; reading and writing the file itself
// is ort_datei's.
#pragma once

#include "standort.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Beyond these a text is no places file, and it is refused before anything
// is built from it: a places file is three element levels deep, and 100,000
// places take about 8 MB. The writers hold to the same size, so that every
// file the program writes is one it reads.
inline constexpr qint64 kOrtDateiGroesseMax = 32 * 1024 * 1024;
inline constexpr int kOrtDateiTiefeMax = 32;
// The fewest bytes a written place takes: <ort name=""><Nord/><ost/><zone/></ort>.
// More entries in Orte than this many fit into the size limit (860,369)
// would make a list that cannot be saved again; such a text is refused
// before its rows are made.
inline constexpr int kOrtBytesMin = 39;
inline constexpr int kOrtAnzahlMax = static_cast<int>((kOrtDateiGroesseMax - 13) / kOrtBytesMin);
// A place needs two attributes (name, zeitzone); a tag with more than this
// many is refused before the parser, which takes time growing with the
// square of their number, gets to it.
inline constexpr int kOrtAttributeMax = 16;
// The longest name, region, latitude, longitude or zone text, in characters
// (UTF-16 code units): room for the longest names of places there are
// (Bangkok's full name has 168 letters); longer ones are refused when read
// and when written.
inline constexpr int kOrtTextLaengeMax = 256;

// A places file as far as it could be read.
struct OrtLesung {
    int anzahl = 0;            // child nodes of Orte; every one counts as a place
    QList<Standort> orte;      // the places read, in file order
    int felderDesLetzten = Standort::kFelder;  // fields read of the last of orte
    QString fehler;            // why the reading stopped early; empty when it did not
    bool Vollstaendig() const { return fehler.isEmpty(); }
};

// Reads the places in file order: the attribute name, then the text of the
// first, second and third child node. A place whose values cannot be read
// (a text longer than kOrtTextLaengeMax or holding a character XML does not
// allow included) ends the reading there: orte then ends with what was read
// of that place, and fehler tells why. What stops the text as a whole
// throws Exception, with nothing read: a text that is not well-formed XML, a
// document type declaration, no document element Orte, or a text beyond the
// limits above. `quelle` names the file in the messages.
OrtLesung LeseOrtXml(const QByteArray& inhalt, const QString& quelle);

// A place as the file holds it: the blanks that only mark empty fields in
// the places table are empty again, and a region of blanks is none.
Standort Dateiform(const Standort& ort);

// The places file for a list, each place in its Dateiform: no declaration, no
// whitespace between the elements, UTF-8; the attribute zeitzone only for a
// place with a region, so that a list without regions is written as before
// there were any. The text is read back before it is handed out; it must
// give the same places. Throws Exception for a text that XML cannot hold or
// that is too long (see the limits above), and when the text would not read
// back to the same places.
QByteArray SchreibeOrtXml(const QList<Standort>& orte);

// The text of a places file with one more place at the end of Orte. Every
// thing else stays, comments and declaration included, but the text is
// written anew in UTF-8, whatever encoding the old one declared. Throws as
// LeseOrtXml does for a text that is no places file, with its reason for a
// text that reads only in part (the new place would stand behind the
// broken one, where no reader sees it), and as SchreibeOrtXml
// does when the new text would be too large or would not read back to the
// old one's places and the new one.
QByteArray OrtXmlMitNeuemOrt(const QByteArray& inhalt, const QString& quelle, const Standort& ort);

// The limit check of LeseOrtXml, for a caller that can refuse a file by its
// size before reading it.
void PruefeOrtDateiGroesse(qint64 groesse, const QString& quelle);

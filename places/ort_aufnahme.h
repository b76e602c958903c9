// A place from outside the editor joins the places file and the list: the
// converter's take-over and a city the search found take the same steps,
// with the same checks for a file another program changed.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;
struct Standort;

// Appends `ort` to the places file at `pfad`. The file must be there: else
// the box with the text `ohneDatei` and the caption "Datei ist nicht
// vorhanden" says so. A file another program changed since this one read it
// is appended to only when the user agrees (PruefeVorDemAnhaengen); a failed
// append is reported with ". Daten konnten nicht geschrieben werden.". True
// when the place is in the file; the caller then takes it into the list.
bool HaengeOrtEin(const QString& pfad, const Standort& ort, const QString& ohneDatei, QWidget* dialog);

// The first of the names that is `name`, without regard to case and to
// blanks around either; -1 when none is. A city is not added to a list that
// has its name already.
int NamensStelle(const QStringList& namen, const QString& name);
// The same for the names of the places file at `pfad`, as far as it can be
// read; false for a file that cannot be read at all.
bool NameInDatei(const QString& pfad, const QString& name);

// Says over `dialog` that a place of that name is in the list already and
// was not added again.
void MeldeSchonInDerListe(const QString& name, QWidget* dialog);
// "'Genf' steht jetzt in der Ortsliste.": what the search says after a city
// was added.
QString StehtInDerListeText(const QString& name);

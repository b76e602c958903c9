// A place from outside the editor joins the places file and the list: the
// converter's take-over and a city the search found take the same steps,
// with the same checks for a file another program changed.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class Tdlg_ortsuche;
struct Stadt;
struct Standort;

// Appends `ort` to the places file at `pfad`. The file must be there: else
// the box with the text `ohneDatei` and the caption "Datei ist nicht
// vorhanden" says so. A file another program changed since this one read it
// is appended to only when the user agrees (PruefeVorDemAnhaengen); a failed
// append is reported with ". Daten konnten nicht geschrieben werden.". True
// when the place is in the file; the caller then takes it into the list.
bool HaengeOrtEin(const QString& pfad, const Standort& ort, const QString& ohneDatei, QWidget* dialog);

// What became of a place taken in: whether it is in the list now, and the
// places file that was made for it where there was none.
struct Aufnahme {
    bool aufgenommen = false;
    QString neueDatei;  // empty: the file was there, or nothing was written
};

// The city search's way into the places file: as HaengeOrtEin, but where no
// file is there yet (a fresh install, before the editor ever saved) one is
// made, holding `davor` (the places the program shows) and then `ort`.
Aufnahme NimmInOrtDatei(const QString& pfad, const Standort& ort, const QList<Standort>& davor, QWidget* dialog);

// The sentence that says a places file was made for a place taken in.
QString NeueOrtDateiText(const QString& pfad);

// The first of the names that is `name`, without regard to case and to
// blanks around either; -1 when none is. A city is not added to a list that
// has its name already.
int NamensStelle(const QStringList& namen, const QString& name);
// The names of the places file at `pfad`, as far as it can be read; none
// for a file that cannot be read at all.
QStringList NamenInDatei(const QString& pfad);

// "Zur Ortsliste hinzufügen" of a city of the search, the same wherever the
// search was opened (the main window, the places editor, the converter): the
// city becomes a stored place (StadtAlsOrt). Where one of `namen` is its
// name already, `vorhanden` is told that row first, the search's box says
// so and nothing is added. Else `nimm` takes the place in and tells what
// became of it: where it was taken in, the search says "'Genf' steht jetzt
// in der Ortsliste." and names a places file made for it (nothing: it could
// not, or said so in words of its own).
void NimmStadtInDieListe(const Stadt& stadt, const QStringList& namen, Tdlg_ortsuche& suche,
                         const std::function<Aufnahme(const Standort&)>& nimm,
                         const std::function<void(int zeile)>& vorhanden = {});

// The language of the program's texts. They are written in German, and
// German is what every start speaks until the user chooses another language
// in the settings ([oberflaeche] sprache): the desktop's language does not
// choose it, since a user who never asked would find the program changed.
// The translations are built into the program (":/uebersetzung").
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

class QSettings;

namespace Sprache {

inline constexpr char kDeutsch[] = "de";
inline constexpr char kEnglisch[] = "en";
inline constexpr char kSchluessel[] = "oberflaeche/sprache";

// The codes of the languages there are texts for, German first.
QStringList Alle();
bool Bekannt(const QString& code);
// A language's own name ("Deutsch", "English"), the same in every language.
QString Eigenname(const QString& code);

// The language the settings choose: a known code stored under kSchluessel,
// else German (an unknown code too: a newer version may know more).
QString Gewaehlt(const QSettings& einstellungen);
// Whether the settings hold a choice at all.
bool IstGewaehlt(const QSettings& einstellungen);
void Waehle(QSettings& einstellungen, const QString& code);

// The program's texts in `code` from here on: for tr() where an application
// object is there (and Qt's own texts in that language), and for the layers
// without Qt through their hook. German needs no file. False for a code not
// known or a translation that cannot be loaded; the texts stay as they were.
bool Lade(const QString& code);
// The language loaded ("de" before any).
QString Aktuell();

// The language loaded in Qt's terms: month names and the order of a date.
QLocale Gebietsschema();
// The format of a date in full as that language writes it ("21. Juni
// 2000", "21 June 2000"), for QDate::toString and a date field.
QString Datumsformat();
// A date in digits as that language writes it ("21.06.2000", "2000-06-21").
QString KurzerDatumstext(const QDate& datum);
// The decimal separator of the numbers shown; 0 where the language leaves
// it to the desktop (German, as it always has).
char Dezimalzeichen();

}  // namespace Sprache

/*
 * Words the system's error numbers as German phrases. SystemFehlerText looks the number up in
 * kTexte and falls back to a numbered text. SystemFehlerSatz starts a sentence, taking the wording
 * from kSaetze where it has one and otherwise capitalizing the phrase. Several numbers share one
 * phrase, and the entries under #ifdef exist only where the platform defines that number.
 */
#include "systemfehler.h"

#include "text.h"

#include <cerrno>
#include <cctype>

namespace {

struct Text {
    int nummer;
    const char* text;
};

// The table is searched front to back, so where two names share a value the first entry's phrase
// is used.
const Text kTexte[] = {
    {EACCES, QT_TRANSLATE_NOOP("Basis", "keine Berechtigung")},
    {EPERM, QT_TRANSLATE_NOOP("Basis", "keine Berechtigung")},
    {ENOENT, QT_TRANSLATE_NOOP("Basis", "die Datei oder der Ordner ist nicht vorhanden")},
    {ENOSPC, QT_TRANSLATE_NOOP("Basis", "kein Platz mehr auf dem Datenträger")},
    {EROFS, QT_TRANSLATE_NOOP("Basis", "der Datenträger ist schreibgeschützt")},
    {EISDIR, QT_TRANSLATE_NOOP("Basis", "das ist ein Ordner")},
    {ENOTDIR, QT_TRANSLATE_NOOP("Basis", "ein Teil des Pfades ist kein Ordner")},
    {EFBIG, QT_TRANSLATE_NOOP("Basis", "die Datei würde zu groß")},
    {EIO, QT_TRANSLATE_NOOP("Basis", "Ein- oder Ausgabefehler des Datenträgers")},
    {EPIPE, QT_TRANSLATE_NOOP("Basis", "der Empfänger hat die Verbindung geschlossen")},
    {EMFILE, QT_TRANSLATE_NOOP("Basis", "zu viele offene Dateien")},
    {ENFILE, QT_TRANSLATE_NOOP("Basis", "zu viele offene Dateien im System")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("Basis", "der Pfad ist zu lang")},
    {EBUSY, QT_TRANSLATE_NOOP("Basis", "die Datei ist belegt")},
    {ENOMEM, QT_TRANSLATE_NOOP("Basis", "nicht genug Arbeitsspeicher")},
    {EEXIST, QT_TRANSLATE_NOOP("Basis", "die Datei ist schon vorhanden")},
    {ENXIO, QT_TRANSLATE_NOOP("Basis", "das Gerät ist nicht vorhanden")},
    {ENODEV, QT_TRANSLATE_NOOP("Basis", "das Gerät ist nicht vorhanden")},
    {EBADF, QT_TRANSLATE_NOOP("Basis", "die Datei ist nicht geöffnet")},
    {EINVAL, QT_TRANSLATE_NOOP("Basis", "ungültiger Aufruf")},
    {EAGAIN, QT_TRANSLATE_NOOP("Basis", "die Datei ist vorübergehend nicht verfügbar")},
#ifdef ELOOP
    {ELOOP, QT_TRANSLATE_NOOP("Basis", "zu viele symbolische Verweise im Pfad")},
#endif
#ifdef EDQUOT
    {EDQUOT, QT_TRANSLATE_NOOP("Basis", "das Speicherkontingent ist erschöpft")},
#endif
#ifdef ETXTBSY
    {ETXTBSY, QT_TRANSLATE_NOOP("Basis", "die Datei ist belegt")},
#endif
#ifdef ECONNRESET
    {ECONNRESET, QT_TRANSLATE_NOOP("Basis", "der Empfänger hat die Verbindung geschlossen")},
#endif
};

// Where the phrase turned into a sentence would not read as one.
const Text kSaetze[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("Basis", "Auf dem Datenträger ist kein Platz mehr")},
};

}  // namespace

std::string SystemFehlerText(int fehlernummer)
{
    for (const Text& t : kTexte)
        if (t.nummer == fehlernummer) return BasisText(t.text);
    // An unlisted number such as 9999 is shown as that number in place of %1.
    return Satz(BasisText(QT_TRANSLATE_NOOP("Basis", "Systemfehler Nr. %1")), {std::to_string(fehlernummer)});
}

std::string SystemFehlerSatz(int fehlernummer)
{
    // kSaetze is checked first, so ENOSPC reads "Auf dem Datenträger ist kein Platz mehr" rather
    // than the capitalized phrase.
    for (const Text& t : kSaetze)
        if (t.nummer == fehlernummer) return BasisText(t.text);
    // Each phrase begins with a letter of ASCII, in German as in English.
    std::string satz = SystemFehlerText(fehlernummer);
    // Only the first byte is raised, turning "keine Berechtigung" into "Keine Berechtigung"; the
    // check keeps an empty text from being indexed.
    if (!satz.empty()) satz[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(satz[0])));
    return satz;
}

#include "systemfehler.h"

#include <cerrno>

namespace {

struct Text {
    int nummer;
    const char* text;
};

const Text kTexte[] = {
    {EACCES, "keine Berechtigung"},
    {EPERM, "keine Berechtigung"},
    {ENOENT, "die Datei oder der Ordner ist nicht vorhanden"},
    {ENOSPC, "kein Platz mehr auf dem Datenträger"},
    {EROFS, "der Datenträger ist schreibgeschützt"},
    {EISDIR, "das ist ein Ordner"},
    {ENOTDIR, "ein Teil des Pfades ist kein Ordner"},
    {EFBIG, "die Datei würde zu groß"},
    {EIO, "Ein- oder Ausgabefehler des Datenträgers"},
    {EPIPE, "der Empfänger hat die Verbindung geschlossen"},
    {EMFILE, "zu viele offene Dateien"},
    {ENFILE, "zu viele offene Dateien im System"},
    {ENAMETOOLONG, "der Pfad ist zu lang"},
    {EBUSY, "die Datei ist belegt"},
    {ENOMEM, "nicht genug Arbeitsspeicher"},
    {EEXIST, "die Datei ist schon vorhanden"},
    {ENXIO, "das Gerät ist nicht vorhanden"},
    {ENODEV, "das Gerät ist nicht vorhanden"},
    {EBADF, "die Datei ist nicht geöffnet"},
    {EINVAL, "ungültiger Aufruf"},
    {EAGAIN, "die Datei ist vorübergehend nicht verfügbar"},
#ifdef ELOOP
    {ELOOP, "zu viele symbolische Verweise im Pfad"},
#endif
#ifdef EDQUOT
    {EDQUOT, "das Speicherkontingent ist erschöpft"},
#endif
#ifdef ETXTBSY
    {ETXTBSY, "die Datei ist belegt"},
#endif
#ifdef ECONNRESET
    {ECONNRESET, "der Empfänger hat die Verbindung geschlossen"},
#endif
};

}  // namespace

std::string SystemFehlerText(int fehlernummer)
{
    for (const Text& t : kTexte)
        if (t.nummer == fehlernummer) return t.text;
    return "Systemfehler Nr. " + std::to_string(fehlernummer);
}


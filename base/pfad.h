// What stands at a path in the file system, told without opening it: a
// named pipe opened for reading would wait for a writer for ever, and a
// symbolic link may lead nowhere, in a circle or to a device.
#pragma once

#include <string>

enum class Pfadart {
    Nichts,            // nothing at the path, and no link
    Datei,             // a regular file
    Ordner,
    Pipe,              // a named pipe (FIFO)
    Geraet,            // a character or block device
    Socket,
    Sonstiges,         // another kind the system knows
    VerweisInsLeere,   // a symbolic link to nothing
    Verweisschleife,   // symbolic links that lead in a circle
    Unzugaenglich,     // a folder on the way cannot be searched
    KeinOrdner,        // a part of the path before the last is no folder
    Fehler,            // the system refused to tell, for another reason
};

struct Pfadbefund {
    Pfadart art = Pfadart::Nichts;
    bool verweis = false;   // the path is a symbolic link; art is what it leads to
    std::string ziel;       // the text of that link
    std::string ordner;     // Unzugaenglich: the folder that cannot be searched, when known
    int fehlernummer = 0;   // Fehler: the system's error number
};

Pfadbefund UntersuchePfad(const std::string& pfad);

// Why the path holds no regular file, as a German phrase to stand in the
// brackets of "Die Datei '…' kann nicht gelesen werden (…)"; empty for
// Nichts and Datei.
std::string PfadProblem(const Pfadbefund& befund);

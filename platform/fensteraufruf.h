// The command line of a program that opens a window (tivar, tivar-hilfe),
// checked before QApplication is made: an option nobody knows is refused with
// one sentence, and a missing display is named instead of ending in Qt's
// plugin error. QtCore only, and no application object is needed.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace Fensteraufruf {

inline constexpr int kStarten = 0;
inline constexpr int kKeineAnzeige = 1;   // documented on the manual pages
inline constexpr int kFalscherAufruf = 2;

// What a program takes beside --help, --version and Qt's own options.
struct Regeln {
    QString programm;                // as it names itself in a message
    QStringList optionenMitWert;     // its own options that take a value, without dash: "mapid"
    int argumente = 0;               // how many plain arguments it takes at most
};

// The verdict: kStarten with no sentence, or the exit code and its sentence.
struct Befund {
    int code = kStarten;
    QString satz;
};

// argumente without the program's name.
Befund Pruefe(const QStringList& argumente, const Regeln& regeln, const QProcessEnvironment& umgebung);

// Pruefe on the process's own command line and environment: the sentence
// goes to standard error, and the exit code comes back when no window may start.
std::optional<int> PruefeStart(int argc, const char* const argv[], const Regeln& regeln);

}  // namespace Fensteraufruf

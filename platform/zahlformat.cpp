/*
 * Keeps one process-wide FormatSettings, filled with the system decimal separator on first use;
 * readers get it by reference and SetzeBenutzerFormat overwrites it.
 */
#include "zahlformat.h"

#include <QLocale>

namespace {
FormatSettings& aktuell()
{
    static FormatSettings fs = [] {
        FormatSettings f;
        f.DecimalSeparator = SystemDezimalzeichen();
        return f;
    }();
    return fs;
}
}  // namespace

char SystemDezimalzeichen()
{
    const QString punkt = QLocale::system().decimalPoint();
    // An empty or non-Latin-1 separator falls back to a point.
    const char zeichen = punkt.isEmpty() ? '.' : punkt.at(0).toLatin1();
    return zeichen == 0 ? '.' : zeichen;
}

const FormatSettings& BenutzerFormat() { return aktuell(); }

void SetzeBenutzerFormat(const FormatSettings& fs) { aktuell() = fs; }

FormatSettings EingabeFormat()
{
    FormatSettings fs = BenutzerFormat();
    fs.AnySeparator = true;
    return fs;
}

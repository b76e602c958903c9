#include "zahlformat.h"

#include <QLocale>

namespace {
FormatSettings& aktuell()
{
    static FormatSettings fs = [] {
        FormatSettings f;
        const QString punkt = QLocale::system().decimalPoint();
        f.DecimalSeparator = punkt.isEmpty() ? '.' : punkt.at(0).toLatin1();
        if (f.DecimalSeparator == 0) f.DecimalSeparator = '.';
        return f;
    }();
    return fs;
}
}  // namespace

const FormatSettings& BenutzerFormat() { return aktuell(); }

void SetzeBenutzerFormat(const FormatSettings& fs) { aktuell() = fs; }

FormatSettings EingabeFormat()
{
    FormatSettings fs = BenutzerFormat();
    fs.AnySeparator = true;
    return fs;
}

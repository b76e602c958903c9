#include "fensteraufruf.h"

#include <QCoreApplication>

#include <cstdio>

namespace Fensteraufruf {
namespace {

// Beside --help and --version, the options QApplication takes from the
// command line itself (qt6options(7)), with one dash or two as Qt takes them.
// -display, -geometry, -title, -icon, -name and -visual are the X11 ones.
const QStringList kSchalter =
    QStringLiteral("help h version reverse widgetcount testability nograb dograb sync").split(QLatin1Char(' '));
const QStringList kQtMitWert = QStringLiteral(
    "platform platformpluginpath platformtheme plugin qwindowgeometry qwindowicon qwindowtitle session style "
    "stylesheet qmljsdebugger display geometry title icon name visual").split(QLatin1Char(' '));
// Options that choose the display themselves; Qt reports on its own when
// the one chosen cannot be reached.
const QStringList kWaehltAnzeige = {QStringLiteral("platform"), QStringLiteral("display")};

// The context of the sentences for a translation.
class Satz {
    Q_DECLARE_TR_FUNCTIONS(Fensteraufruf)
};

Befund Abbruch(int code, const Regeln& regeln, const QString& satz)
{
    return {code, regeln.programm + QStringLiteral(": ") + satz};
}

// An option as typed, without its dashes and a value after "=".
struct Option {
    QString name;
    bool mitGleich = false;
};

Option Zerlege(const QString& wort)
{
    QString rest = wort.mid(wort.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype gleich = rest.indexOf(QLatin1Char('='));
    return {gleich < 0 ? rest : rest.left(gleich), gleich >= 0};
}

bool AnzeigeDa(const QProcessEnvironment& umgebung, bool aufKommandozeile)
{
    if (aufKommandozeile) return true;
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!umgebung.value(QString::fromLatin1(name)).isEmpty()) return true;
    return false;
}

}  // namespace

Befund Pruefe(const QStringList& argumente, const Regeln& regeln, const QProcessEnvironment& umgebung)
{
    int einfache = 0;
    bool anzeigeGewaehlt = false;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& wort = argumente[i];
        if (!wort.startsWith(QLatin1Char('-')) || wort.size() == 1) {
            if (++einfache > regeln.argumente)
                return Abbruch(kFalscherAufruf, regeln,
                               Satz::tr("Das Argument '%1' gehört zu keiner Option.").arg(wort));
            continue;
        }
        const Option option = Zerlege(wort);
        const QString getippt = wort.section(QLatin1Char('='), 0, 0);
        if (kSchalter.contains(option.name)) {
            if (!option.mitGleich) continue;
            return Abbruch(kFalscherAufruf, regeln, Satz::tr("Die Option %1 nimmt keinen Wert.").arg(getippt));
        }
        if (!kQtMitWert.contains(option.name) && !regeln.optionenMitWert.contains(option.name))
            return Abbruch(kFalscherAufruf, regeln,
                           Satz::tr("Die Option %1 gibt es nicht; --help zeigt alle Optionen.").arg(getippt));
        if (!option.mitGleich && ++i == argumente.size())
            return Abbruch(kFalscherAufruf, regeln, Satz::tr("Bei der Option %1 fehlt der Wert.").arg(getippt));
        anzeigeGewaehlt = anzeigeGewaehlt || kWaehltAnzeige.contains(option.name);
    }
    if (AnzeigeDa(umgebung, anzeigeGewaehlt)) return {};
    return Abbruch(kKeineAnzeige, regeln,
                   Satz::tr("Es gibt keine grafische Anzeige für das Fenster (weder DISPLAY noch "
                            "WAYLAND_DISPLAY ist gesetzt)."));
}

std::optional<int> PruefeStart(int argc, const char* const argv[], const Regeln& regeln)
{
    QStringList argumente;
    for (int i = 1; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
    const Befund befund = Pruefe(argumente, regeln, QProcessEnvironment::systemEnvironment());
    if (befund.code == kStarten) return std::nullopt;
    std::fprintf(stderr, "%s\n", befund.satz.toLocal8Bit().constData());
    return befund.code;
}

}  // namespace Fensteraufruf

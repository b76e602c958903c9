// Program entry of Tivar.
#include "anwendung.h"
#include "auskunft.h"
#include "fensteraufruf.h"
#include "kennung.h"
#include "start.h"

namespace {
const char* const kGebrauch =
    "Aufruf: tivar [--help] [--version]\n"
    "\n"
    "Berechnet für ein Datum, einen Ort und eine Zeitzone Sonnenaufgang, Sonnenuntergang,\n"
    "Tageslänge sowie bürgerliche und astronomische Dämmerung und zeigt sie in einem\n"
    "Fenster. Die Orte stehen in standort.xml im Datenordner (~/.local/share/velmarik/tivar).\n"
    "Für Skripte gibt es tivar-cli.\n"
    "\n"
    "Optionen:\n"
    "  --help       diese Hilfe\n"
    "  --version    Name und Version\n";
}  // namespace

int main(int argc, char* argv[])
{
    // Answered on the terminal, before a window or a display is needed.
    if (const auto code = BeantworteAuskunft(argc, argv, "tivar", kGebrauch)) return *code;
    // Refused before Qt takes the command line: Qt would pass over an unknown
    // option in silence and end without a display in its plugin error.
    if (const auto code = Fensteraufruf::PruefeStart(argc, argv, {QStringLiteral("tivar"), {}, 0})) return *code;
    // Before anything asks for a settings or data path.
    Kennung::Setze();
    TAnwendung app(argc, argv);
    return Start::Programm(app, Start::ProgrammFenster);
}

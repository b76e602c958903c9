// tivar-hilfe: the help viewer of Tivar.
//   tivar-hilfe -mapid <topic> <help file>
#include "auskunft.h"
#include "fensteraufruf.h"
#include "hilfe_fenster.h"
#include "hilfedatei.h"
#include "kennung.h"
#include "sprache.h"

#include <QApplication>

namespace {
// The text that BeantworteAuskunft prints for --help.
const char* const kGebrauch =
    "Aufruf: tivar-hilfe [-mapid THEMA] [DATEI]\n"
    "\n"
    "Zeigt die Hilfe von Tivar. Tivar startet dieses Programm selbst, wenn F1 oder\n"
    "ein Hilfe-Knopf gedrückt wird; ein neuer Aufruf schließt das vorige Fenster.\n"
    "\n"
    "Optionen:\n"
    "  -mapid THEMA   zeigt das Thema mit dieser Nummer: 100 Programm und Hauptfenster,\n"
    "                 3 Standorte bearbeiten, 104 Liste der Orte, 105 Position rechnen,\n"
    "                 106 Jahresverlauf\n"
    "  DATEI          die Hilfedatei (Vorgabe: tivar_hilfe.html neben tivar-hilfe,\n"
    "                 sonst ../share/tivar/tivar_hilfe.html)\n"
    "  --help         diese Hilfe\n"
    "  --version      Name und Version\n";
}  // namespace

int main(int argc, char* argv[])
{
    // --help and --version are answered before any QApplication exists. A returned code ends the
    // program with it.
    if (const auto code = BeantworteAuskunft(argc, argv, "tivar-hilfe", kGebrauch)) return *code;
    const Fensteraufruf::Regeln regeln{QStringLiteral("tivar-hilfe"), {QStringLiteral("mapid")}, 1};
    // PruefeStart checks the arguments against these rules. A returned code ends the program
    // before any window opens.
    if (const auto code = Fensteraufruf::PruefeStart(argc, argv, regeln)) return *code;
    QApplication app(argc, argv);
    Kennung::Setze("tivar-hilfe");
    // The language is loaded only once the QApplication exists.
    Sprache::Lade(Sprache::Gewaehlt(Einstellungen()));

    // mid(1) drops the program's own name. From the rest, the topic is read after "-mapid" and the
    // first argument without a dash is taken as the file.
    HilfeAufruf aufruf = LeseHilfeAufruf(app.arguments().mid(1));
    // With no file given, HilfeDateiPfad supplies the default path.
    if (aufruf.datei.isEmpty()) aufruf.datei = HilfeDateiPfad();

    HilfeFenster fenster;
    fenster.Oeffne(aufruf.datei, aufruf.thema);
    fenster.show();
    return app.exec();
}

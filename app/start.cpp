#include "start.h"

#include "anwendung.h"
#include "fehler.h"
#include "meldung.h"
#include "ort_dlg.h"
#include "position_dlg.h"
#include "splash_frm.h"
#include "tivar_main.h"

#include <QString>

static void LadeRessourcen() { Q_INIT_RESOURCE(tivar); }

namespace Start {

const char* const kNichtGestartet = ". Programm kann nicht gestartet werden.";
const char* const kSchwererFehler = "Im Programm Tivar ist ein Fehler aufgetreten.";
const char* const kWirdBeendet = ". Es ist ein schwerer Ausnahmefehler aufgetreten. Programm wird beendet.";

namespace {

void EntferneSplash()
{
    delete frm_splash;
    frm_splash = nullptr;
}

int Scheitern(const QString& text)
{
    // The splash stays on top of everything; it would hide the box.
    EntferneSplash();
    Meldungen::Fehler(text);
    return -1;
}

int Lauf(TAnwendung& app, const Fabrik& erzeugeFenster, const Optionen& optionen, Fenster& fenster)
{
    LadeRessourcen();
    app.LadeDeutscheTexte();
    if (optionen.splash) {
        frm_splash = new Tfrm_splash;
        frm_splash->ZeigeSofort();
    }
    app.TrySetStyle(QStringLiteral("Luna"));
    app.SetTitle(QStringLiteral("Tivar"));
    app.SetHelpFile(QStringLiteral("tivar.chm"));
    erzeugeFenster(fenster);
    if (!fenster.empty()) fenster.front()->show();
    app.exec();
    EntferneSplash();
    return 0;
}

}  // namespace

void ProgrammFenster(Fenster& fenster)
{
    frm_main_tivar = new Tfrm_main_tivar;
    fenster.emplace_back(frm_main_tivar);
    dlg_ort = new Tdlg_ort(frm_main_tivar);
    fenster.emplace_back(dlg_ort);
    dlg_position = new Tdlg_position(frm_main_tivar);
    dlg_position->SetzeDatenOrdner([] { return frm_main_tivar->DatenOrdner(); });
    fenster.emplace_back(dlg_position);
}

int Programm(TAnwendung& app, const Fabrik& erzeugeFenster, const Optionen& optionen)
{
    Fenster fenster;
    int ergebnis = 0;
    try {
        ergebnis = Lauf(app, erzeugeFenster, optionen, fenster);
    } catch (const Exception& e) {
        ergebnis = Scheitern(QString::fromStdString(e.Message()) + QString::fromUtf8(kNichtGestartet));
    } catch (...) {
        // Anything that is not one of the program's own errors gets a fixed
        // message of its own.
        ergebnis = Scheitern(QString::fromUtf8(kSchwererFehler) + QString::fromUtf8(kWirdBeendet));
    }
    while (!fenster.empty()) fenster.pop_back();
    return ergebnis;
}

}  // namespace Start

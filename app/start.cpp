#include "start.h"

#include "anwendung.h"
#include "ort_dlg.h"
#include "position_dlg.h"
#include "schutz.h"
#include "splash_frm.h"
#include "tivar_main.h"

#include <QString>

static void LadeRessourcen() { Q_INIT_RESOURCE(tivar); }

namespace Start {

namespace {

void EntferneSplash()
{
    delete frm_splash;
    frm_splash = nullptr;
}

// The splash goes at the end of the run, and before a failure is reported:
// it stays on top of everything and would hide the box.
struct SplashBisZumEnde {
    SplashBisZumEnde() = default;
    SplashBisZumEnde(const SplashBisZumEnde&) = delete;
    SplashBisZumEnde& operator=(const SplashBisZumEnde&) = delete;
    ~SplashBisZumEnde() { EntferneSplash(); }
};

void Lauf(TAnwendung& app, const Fabrik& erzeugeFenster, const Optionen& optionen, Fenster& fenster)
{
    const SplashBisZumEnde splash;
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
    const bool gelaufen = GeschuetzterStart([&] { Lauf(app, erzeugeFenster, optionen, fenster); });
    while (!fenster.empty()) fenster.pop_back();
    return gelaufen ? 0 : -1;
}

}  // namespace Start

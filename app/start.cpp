/*
 * Runs the program inside GeschuetzterStart: resources, language, an optional splash, style and
 * title, then the factory builds the windows and the event loop runs. A guard removes the splash
 * whenever Lauf ends, by return or by exception. Afterwards the main window is released before the
 * places list it refers to.
 */
#include "start.h"

#include "anwendung.h"
#include "ort_dlg.h"
#include "ort_tabelle.h"
#include "position_dlg.h"
#include "schutz.h"
#include "splash_frm.h"
#include "tivar_main.h"

#include <QString>

// Kept outside any namespace, since Q_INIT_RESOURCE cannot be used inside one.
static void LadeRessourcen() { Q_INIT_RESOURCE(tivar); }

namespace Start {

namespace {

void EntferneSplash()
{
    delete frm_splash;
    // Null again, so FormShow and a later removal find no splash.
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

void Lauf(TAnwendung& app, const Fabrik& erzeugeFenster, const Optionen& optionen, Teile& teile)
{
    // Declared first, so the splash goes after exec returns or when any step throws.
    const SplashBisZumEnde splash;
    LadeRessourcen();
    app.LadeSprache();
    if (optionen.splash) {
        frm_splash = new Tfrm_splash;
        frm_splash->ZeigeSofort();
    }
    app.TrySetStyle(QStringLiteral("Luna"));
    app.SetTitle(QStringLiteral("Tivar"));
    erzeugeFenster(teile);
    if (teile.hauptfenster) teile.hauptfenster->show();
    app.exec();
}

}  // namespace

void ProgrammFenster(Teile& teile)
{
    teile.orte = std::make_unique<OrtTabelle>();
    auto* haupt = new Tfrm_main_tivar(*teile.orte);
    teile.hauptfenster.reset(haupt);
    frm_main_tivar = haupt;
    dlg_ort = &haupt->OrtEditor();
    dlg_position = &haupt->Umrechner();
}

int Programm(TAnwendung& app, const Fabrik& erzeugeFenster, const Optionen& optionen)
{
    Teile teile;
    const bool gelaufen = GeschuetzterStart([&] { Lauf(app, erzeugeFenster, optionen, teile); });
    // The window holds the list by reference, so it must go first.
    teile.hauptfenster.reset();
    teile.orte.reset();
    return gelaufen ? 0 : -1;
}

}  // namespace Start

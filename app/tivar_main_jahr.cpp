// The year view as a command of the main window.
#include "tivar_main.h"

#include "bilder.h"
#include "jahr_dlg.h"
#include "ribbon.h"

#include <QAction>

void Tfrm_main_tivar::ErzeugeAuswertung(int tab)
{
    act_jahr = ErzeugeBefehl("act_jahr", QT_TR_NOOP("&Jahresverlauf..."), Bild::Jahr,
                             QT_TR_NOOP("Jahresverlauf| Sonnenzeiten über das ganze Jahr zeigen"),
                             &Tfrm_main_tivar::act_jahrExecute);
    grp_auswertung = rib_tivar->AddGroup(tab, QStringLiteral("grp_auswertung"), tr("Auswertung"));
    grp_auswertung->AddSmall(act_jahr);
}

// The year of the chosen date at the place the fields show, in the clock
// shown (the chosen place's region or the zone), by the chosen model: the
// same inputs a calculation takes.
void Tfrm_main_tivar::act_jahrExecute(QObject*)
{
    if (!UebernimmEingaben()) return;

    Tdlg_jahr dlg(this);
    dlg.setObjectName(QStringLiteral("dlg_jahr"));
    dlg.Setze(*tagWahl_);
    dlg.exec();
}

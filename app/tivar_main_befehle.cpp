// The main window's commands and the ribbon, application menu and quick
// access bar that offer them.
#include "tivar_main.h"

#include "benannt.h"
#include "bilder.h"
#include "hinweis.h"
#include "ribbon.h"
#include "schutz.h"

#include <QAction>
#include <QMenu>

QAction* Tfrm_main_tivar::ErzeugeBefehl(const char* name, const char* caption, int bild, const char* hinweis,
                                        Handler handler)
{
    auto* a = Benannt(new QAction(tr(caption), acm_tivar), name);
    a->setIcon(iml_tivar.value(bild));
    SetzeHinweis(a, tr(hinweis));
    connect(a, &QAction::triggered, this, [this, a, handler] { Geschuetzt([&] { (this->*handler)(a); }); });
    return a;
}

void Tfrm_main_tivar::ErzeugeBefehle()
{
    struct Befehl {
        QAction* Tfrm_main_tivar::*action;
        const char* name;
        const char* caption;
        int bild;  // Bild::
        const char* hinweis;
        Handler handler;
    };
    static const Befehl kBefehle[] = {
        {&Tfrm_main_tivar::act_close, "act_close", QT_TR_NOOP("&Beenden"), Bild::Beenden,
         QT_TR_NOOP("Beenden| Programm beenden"), &Tfrm_main_tivar::act_endeExecute},
        {&Tfrm_main_tivar::act_calc, "act_calc", QT_TR_NOOP("&Berechnen"), Bild::Berechnen,
         QT_TR_NOOP("Berechnen| Berechne die Zeiten"), &Tfrm_main_tivar::act_rechneExecute},
        {&Tfrm_main_tivar::act_ort, "act_ort", QT_TR_NOOP("&Standorte..."), Bild::Orte,
         QT_TR_NOOP("Orte bearbeiten| Standorte bearbeiten"), &Tfrm_main_tivar::act_standortExecute},
        {&Tfrm_main_tivar::act_pos, "act_pos", QT_TR_NOOP("&Position..."), Bild::Position,
         QT_TR_NOOP("Position| Positionen berechnen"), &Tfrm_main_tivar::act_positionExecute},
        {&Tfrm_main_tivar::act_help, "act_help", QT_TR_NOOP("&Hilfe"), Bild::Hilfe,
         QT_TR_NOOP("Hilfe| Hilfedatei zeigen"), &Tfrm_main_tivar::act_hilfeExecute},
        {&Tfrm_main_tivar::act_inf, "act_inf", QT_TR_NOOP("&Info..."), Bild::Info,
         QT_TR_NOOP("Info| Information über das Programm"), &Tfrm_main_tivar::act_infoExecute},
        {&Tfrm_main_tivar::kurz_standort, "kurz_standort", QT_TR_NOOP("Standorte..."), Bild::OrteSchnell,
         QT_TR_NOOP("Orte bearbeiten| Standorte bearbeiten"), &Tfrm_main_tivar::kurz_standortExecute},
        {&Tfrm_main_tivar::kurz_rechnen, "kurz_rechnen", QT_TR_NOOP("Berechnen"), Bild::BerechnenSchnell,
         QT_TR_NOOP("Berechnen| Berechne die Zeiten"), &Tfrm_main_tivar::kurz_rechnenExecute},
        {&Tfrm_main_tivar::act_heute, "act_heute", QT_TR_NOOP("&Heute"), Bild::Heute,
         QT_TR_NOOP("Heute| Das heutige Datum am Ort einstellen und berechnen"), &Tfrm_main_tivar::act_heuteExecute},
        {&Tfrm_main_tivar::act_tag, "act_tag", QT_TR_NOOP("&Tagesverlauf..."), Bild::Tag,
         QT_TR_NOOP("Tagesverlauf| Sonnenstand und Ereignisse über den Tag zeigen"), &Tfrm_main_tivar::act_tagExecute},
    };
    for (int i = 0; i < BildAnzahl; ++i) iml_tivar << Befehlsbild(i);
    acm_tivar = new QObject(this);
    acm_tivar->setObjectName(QStringLiteral("acm_tivar"));
    for (const Befehl& b : kBefehle)
        this->*(b.action) = ErzeugeBefehl(b.name, b.caption, b.bild, b.hinweis, b.handler);
}

void Tfrm_main_tivar::ErzeugeRibbon()
{
    rib_tivar = new TRibbon(this);
    rib_tivar->setObjectName(QStringLiteral("rib_tivar"));
    rib_tivar->SetCaption(tr("Programm Tivar"));
    SetzeHinweis(rib_tivar, tr("Hilfe|Hilfe aufrufen"));
    SetzeHinweis(rib_tivar->HelpButton(), tr("Hilfe|Hilfe aufrufen"));
    connect(rib_tivar, &TRibbon::HelpButtonClick, this,
            [this] { Geschuetzt([&] { rib_tivarHelpButtonClick(rib_tivar); }); });

    const int bearbeiten = rib_tivar->AddTab(tr("&Bearbeiten"));
    grp_rechnen = rib_tivar->AddGroup(bearbeiten, QStringLiteral("grp_rechnen"), tr("Rechnen"));
    grp_rechnen->AddLarge(act_calc);
    ErzeugeModellwahl();
    SetzeHinweis(grp_rechnen, tr("Programm|Programmbedienung"));
    grp_fuktion = rib_tivar->AddGroup(bearbeiten, QStringLiteral("grp_fuktion"), tr("Funktionen"));
    grp_fuktion->AddSmall(act_ort);
    grp_fuktion->AddSmall(act_pos);
    SetzeHinweis(grp_fuktion, tr("Funktion|Funktionen aufrufen"));
    ErzeugeAuswertung(bearbeiten);
    ErzeugeTagesbefehle();

    const int hilfe = rib_tivar->AddTab(tr("&Hilfe"));
    grp_hilfe = rib_tivar->AddGroup(hilfe, QStringLiteral("grp_hilfe"), tr("Hilfe"));
    grp_hilfe->AddSmall(act_help);
    grp_hilfe->AddSmall(act_inf);
    SetzeHinweis(grp_hilfe, tr("Hilfe|Hilfe aufrufen"));
    rib_tivar->SetActiveTab(hilfe);

    rib_tivar->ApplicationButton()->setIcon(windowIcon());
    rib_tivar->ApplicationButton()->setToolTip(tr("Programm"));
    QMenu* menue = rib_tivar->ApplicationMenu();
    // "&Beenden" keeps its B; each entry of a menu has a letter of its own.
    QMenu* eintrag = menue->addMenu(tr("B&earbeiten"));
    eintrag->addActions({act_calc, act_ort, act_pos});
    menue->addSeparator();
    menue->addAction(act_close);

    rib_tivar->AddQuickAccess(kurz_rechnen);
    rib_tivar->AddQuickAccess(kurz_standort);

    setMenuWidget(rib_tivar);
}

// The main window's commands and the ribbon, application menu and quick
// access bar that offer them.
#include "tivar_main.h"

#include "benannt.h"
#include "bilder.h"
#include "hinweis.h"
#include "ribbon.h"
#include "schutz.h"
#include "sprachwahl.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <iterator>

namespace {

// The commands' keys, beside the mnemonics of their captions; the ribbon's
// tooltips and the application menu show them. A key that is only shown
// belongs to a command another row's key already runs (the quick access
// copies), or is answered elsewhere (F1 asks for the help of the control
// that has the focus; in the application menu it runs "Hilfe").
struct Taste {
    const char* befehl;
    const char* folge;  // portable text, as QKeySequence reads it
    bool nurGezeigt = false;
};
const Taste kTasten[] = {
    {"act_close", "Ctrl+Q"},
    {"act_calc", "F5"},
    {"kurz_rechnen", "F5", true},
    {"act_genau", "Ctrl+G"},
    {"act_auto", "Ctrl+R"},
    {"act_ort", "Ctrl+O"},
    {"kurz_standort", "Ctrl+O", true},
    {"act_pos", "Ctrl+P"},
    {"act_suche", "Ctrl+F"},
    {"act_heute", "Ctrl+D"},
    {"act_tag", "Ctrl+T"},
    {"act_jahr", "Ctrl+J"},
    {"act_help", "F1", true},
    {"act_inf", "Ctrl+I"},
};

// The ribbon's tabs: the key shows the tab.
const char* const kTabTasten[] = {"Alt+E", "Alt+H"};

}  // namespace

QAction* Tfrm_main_tivar::ErzeugeBefehl(const char* name, const char* caption, int bild, const char* hinweis,
                                        Handler handler)
{
    auto* a = Benannt(new QAction(tr(caption), acm_tivar), name);
    a->setIcon(iml_tivar.value(bild));
    SetzeHinweis(a, tr(hinweis));
    for (const Taste& t : kTasten) {
        if (qstrcmp(t.befehl, name) != 0) continue;
        a->setShortcut(QKeySequence(QString::fromLatin1(t.folge)));
        // A shown key answers only where the command is a menu entry; a
        // real one anywhere in the window, which needs the command on it.
        a->setShortcutContext(t.nurGezeigt ? Qt::WidgetShortcut : Qt::WindowShortcut);
        if (!t.nurGezeigt) addAction(a);
    }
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
        {&Tfrm_main_tivar::act_suche, "act_suche", QT_TR_NOOP("&Ort suchen…"), Bild::Suche,
         QT_TR_NOOP("Ort suchen| Eine Stadt nach ihrem Namen suchen und zeigen"), &Tfrm_main_tivar::act_sucheExecute},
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
    ErzeugeAutomatik();
    SetzeHinweis(grp_rechnen, tr("Programm|Programmbedienung"));
    grp_fuktion = rib_tivar->AddGroup(bearbeiten, QStringLiteral("grp_fuktion"), tr("Funktionen"));
    grp_fuktion->AddSmall(act_ort);
    grp_fuktion->AddSmall(act_pos);
    grp_fuktion->AddSmall(act_suche);
    SetzeHinweis(grp_fuktion, tr("Funktion|Funktionen aufrufen"));
    ErzeugeAuswertung(bearbeiten);
    ErzeugeTagesbefehle();

    const int hilfe = rib_tivar->AddTab(tr("&Hilfe"));
    grp_hilfe = rib_tivar->AddGroup(hilfe, QStringLiteral("grp_hilfe"), tr("Hilfe"));
    grp_hilfe->AddSmall(act_help);
    grp_hilfe->AddSmall(act_inf);
    SetzeHinweis(grp_hilfe, tr("Hilfe|Hilfe aufrufen"));
    rib_tivar->SetActiveTab(hilfe);
    for (int tab = 0; tab < rib_tivar->TabCount() && tab < int(std::size(kTabTasten)); ++tab)
        rib_tivar->SetTabKey(tab, QKeySequence(QString::fromLatin1(kTabTasten[tab])));

    rib_tivar->ApplicationButton()->setIcon(windowIcon());
    rib_tivar->ApplicationButton()->setToolTip(tr("Programm"));
    QMenu* menue = rib_tivar->ApplicationMenu();
    // "&Beenden" keeps its B; each entry of a menu has a letter of its own.
    // Every command of the ribbon is in the menu too, with its key: the
    // first three as they always were, then the others of their tab.
    const auto befehleDes = [this](int tab) {
        QList<QAction*> liste;
        for (const TRibbonGruppe* g : rib_tivar->Groups(tab))
            for (const TRibbonKnopf* k : g->Knoepfe()) liste << k->Action();
        return liste;
    };
    QMenu* eintrag = menue->addMenu(tr("B&earbeiten"));
    eintrag->addActions({act_calc, act_ort, act_pos});
    eintrag->addSeparator();
    for (QAction* a : befehleDes(bearbeiten))
        if (!eintrag->actions().contains(a)) eintrag->addAction(a);
    menue->addMenu(tr("&Hilfe"))->addActions(befehleDes(hilfe));
    menue->addMenu(Sprachwahl::Menue(menue));
    menue->addSeparator();
    menue->addAction(act_close);

    rib_tivar->AddQuickAccess(kurz_rechnen);
    rib_tivar->AddQuickAccess(kurz_standort);

    setMenuWidget(rib_tivar);
}

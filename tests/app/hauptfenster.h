// The main window's controls as its tests reach them: by the names the
// window's layout gives them (element.h). The window keeps them private;
// what a test cannot do through the window's functions, the keyboard or the
// mouse, it does on these.
#pragma once

#include "element.h"
#include "ribbon.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>

struct Hauptfenster {
    explicit Hauptfenster(const QWidget* w)
        : rib_tivar(Element<TRibbon>(w, "rib_tivar")),
          grp_rechnen(Element<TRibbonGruppe>(w, "grp_rechnen")),
          grp_fuktion(Element<TRibbonGruppe>(w, "grp_fuktion")),
          grp_auswertung(Element<TRibbonGruppe>(w, "grp_auswertung")),
          grp_hilfe(Element<TRibbonGruppe>(w, "grp_hilfe")),
          trb_zone(Element<QSlider>(w, "trb_zone")),
          dtp_tivar(Element<QDateEdit>(w, "dtp_tivar")),
          edt_zone(Element<QLineEdit>(w, "edt_zone")),
          lbl_region(Element<QLabel>(w, "lbl_region")),
          cmb_ort(Element<QComboBox>(w, "cmb_ort")),
          edt_nord(Element<QLineEdit>(w, "edt_nord")),
          edt_ost(Element<QLineEdit>(w, "edt_ost")),
          lbl_aufgang(Element<QLabel>(w, "lbl_aufgang")),
          edt_aufgang(Element<QLineEdit>(w, "edt_aufgang")),
          edt_untergang(Element<QLineEdit>(w, "edt_untergang")),
          edt_tag(Element<QLineEdit>(w, "edt_tag")),
          edt_dam_an(Element<QLineEdit>(w, "edt_dam_an")),
          edt_dam_aus(Element<QLineEdit>(w, "edt_dam_aus")),
          edt_zeit_anfang(Element<QLineEdit>(w, "edt_zeit_anfang")),
          edt_zeit_ende(Element<QLineEdit>(w, "edt_zeit_ende")),
          edt_astro_begin(Element<QLineEdit>(w, "edt_astro_begin")),
          edt_astro_ende(Element<QLineEdit>(w, "edt_astro_ende")),
          btn_berechne(Element<QPushButton>(w, "btn_berechne")),
          stb_tivar(Element<QStatusBar>(w, "stb_tivar")),
          lbl_lage(Element<QLabel>(w, "lbl_lage")),
          lbl_zonenhinweis(Element<QLabel>(w, "lbl_zonenhinweis")),
          lbl_modell(Element<QLabel>(w, "lbl_modell")),
          act_close(Element<QAction>(w, "act_close")),
          act_calc(Element<QAction>(w, "act_calc")),
          act_ort(Element<QAction>(w, "act_ort")),
          act_pos(Element<QAction>(w, "act_pos")),
          act_help(Element<QAction>(w, "act_help")),
          act_inf(Element<QAction>(w, "act_inf")),
          act_jahr(Element<QAction>(w, "act_jahr")),
          act_genau(Element<QAction>(w, "act_genau")),
          act_tag(Element<QAction>(w, "act_tag")),
          act_heute(Element<QAction>(w, "act_heute")),
          kurz_standort(Element<QAction>(w, "kurz_standort")),
          kurz_rechnen(Element<QAction>(w, "kurz_rechnen"))
    {
    }

    TRibbon* rib_tivar;
    TRibbonGruppe* grp_rechnen;
    TRibbonGruppe* grp_fuktion;
    TRibbonGruppe* grp_auswertung;
    TRibbonGruppe* grp_hilfe;
    QSlider* trb_zone;
    QDateEdit* dtp_tivar;
    QLineEdit* edt_zone;
    QLabel* lbl_region;
    QComboBox* cmb_ort;
    QLineEdit* edt_nord;
    QLineEdit* edt_ost;
    QLabel* lbl_aufgang;
    QLineEdit* edt_aufgang;
    QLineEdit* edt_untergang;
    QLineEdit* edt_tag;
    QLineEdit* edt_dam_an;
    QLineEdit* edt_dam_aus;
    QLineEdit* edt_zeit_anfang;
    QLineEdit* edt_zeit_ende;
    QLineEdit* edt_astro_begin;
    QLineEdit* edt_astro_ende;
    QPushButton* btn_berechne;
    QStatusBar* stb_tivar;
    QLabel* lbl_lage;
    QLabel* lbl_zonenhinweis;
    QLabel* lbl_modell;
    QAction* act_close;
    QAction* act_calc;
    QAction* act_ort;
    QAction* act_pos;
    QAction* act_help;
    QAction* act_inf;
    QAction* act_jahr;
    QAction* act_genau;
    QAction* act_tag;
    QAction* act_heute;
    QAction* kurz_standort;
    QAction* kurz_rechnen;

    // The nine result fields, in the order of Ergebnis.
    QList<QLineEdit*> ergebnisFelder() const
    {
        return {edt_aufgang,   edt_untergang, edt_tag,         edt_dam_an,    edt_dam_aus,
                edt_zeit_anfang, edt_zeit_ende, edt_astro_begin, edt_astro_ende};
    }
};

// The controls of a window held by a raw or a smart pointer.
template <typename P>
Hauptfenster ui(const P& w)
{
    return Hauptfenster(&*w);
}

// The zone slider set to whole hours as dragging its handle does: a zone of
// the user's own.
inline void ZieheRegler(QSlider* regler, int stunden) { regler->setSliderPosition(stunden); }

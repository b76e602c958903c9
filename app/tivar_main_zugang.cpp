// What a screen reader announces for the main window's controls: each field
// by the label above or beside it, the place box by its label rather than by
// the place it shows, and the ribbon's buttons without a caption by what
// they do.
#include "tivar_main.h"

#include "ribbon.h"
#include "steuerelemente.h"
#include "zugang.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

void Tfrm_main_tivar::SetzeZugang()
{
    InstalliereZugang();
    const struct {
        QLabel* beschriftung;
        QWidget* feld;
    } paare[] = {
        {lbl_stunde, trb_zone},         {lbl_datum, dtp_tivar},       {lbl_zone, edt_zone},
        {lbl_ort, cmb_ort},             {lbl_Nord, edt_nord},         {lbl_osten, edt_ost},
        {lbl_aufgang, edt_aufgang},     {lbl_untergang, edt_untergang}, {lbl_tag, edt_tag},
        {lbl_anfang, edt_dam_an},       {lbl_ende, edt_dam_aus},      {lbl_morgen, edt_zeit_anfang},
        {lbl_abend, edt_zeit_ende},     {lbl_astro_start, edt_astro_begin}, {Label2, edt_astro_ende},
    };
    for (const auto& p : paare) p.beschriftung->setBuddy(p.feld);
    // The place box's own line edit is no stop of its own; should a reader
    // ask it, it has the box's name.
    cmb_ort->lineEdit()->setAccessibleName(lbl_ort->text());
    rib_tivar->ApplicationButton()->setAccessibleName(tr("Programm"));
    rib_tivar->HelpButton()->setAccessibleName(tr("Hilfe"));
}

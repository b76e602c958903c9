#include "position_befehl.h"

#include "ort_befehle.h"
#include "ort_tabelle.h"
#include "position_dlg.h"

#include <QLineEdit>

bool FuehrePositionAus(Tdlg_position& dialog, OrtTabelle& tabelle, QComboBox* cmb)
{
    const int n = tabelle.RowCount();
    dialog.exec();
    if (!dialog.PositionAufgenommen) return false;
    tabelle.SetRowCount(n + 1);
    tabelle.SpalteAnfuegen(OrtTabelle::SpalteName, dialog.edt_name->text());
    tabelle.SpalteAnfuegen(OrtTabelle::SpalteNord, dialog.edt_DezNord->text());
    tabelle.SpalteAnfuegen(OrtTabelle::SpalteOst, dialog.edt_DezOst->text());
    tabelle.SpalteAnfuegen(OrtTabelle::SpalteZone, dialog.edt_zone->text());
    FuelleOrtAuswahl(cmb, tabelle, 0);
    return true;
}

#include "position_befehl.h"

#include "ort_befehle.h"
#include "ort_tabelle.h"
#include "position_dlg.h"
#include "standort.h"

bool FuehrePositionAus(Tdlg_position& dialog, OrtTabelle& tabelle)
{
    const int n = tabelle.rowCount();
    dialog.exec();
    if (!dialog.PositionAufgenommen()) return false;
    NimmOrtAuf(tabelle, n, dialog.NeuerOrt());
    return true;
}

#include "position_befehl.h"

#include "ort_befehle.h"
#include "ort_tabelle.h"
#include "position_dlg.h"
#include "standort.h"

#include <QLineEdit>

bool FuehrePositionAus(Tdlg_position& dialog, OrtTabelle& tabelle, QComboBox* cmb, const QString& gewaehlt)
{
    const int n = tabelle.rowCount();
    dialog.exec();
    if (!dialog.PositionAufgenommen) return false;
    NimmOrtAuf(tabelle, n, dialog.NeuerOrt(), cmb, gewaehlt);
    return true;
}

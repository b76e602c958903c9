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
    NimmOrtAuf(tabelle, n, {dialog.edt_name->text(), dialog.edt_DezNord->text(), dialog.edt_DezOst->text(),
                            dialog.edt_zone->text()},
               cmb, gewaehlt);
    return true;
}

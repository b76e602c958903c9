#include "position_befehl.h"

#include "ort_befehle.h"
#include "ort_tabelle.h"
#include "position_dlg.h"
#include "standort.h"

bool FuehrePositionAus(Tdlg_position& dialog, OrtTabelle& tabelle)
{
    bool aufgenommen = false;
    // Each take-over joins the list when it happens, with what it wrote.
    const QMetaObject::Connection verbindung =
        QObject::connect(&dialog, &Tdlg_position::OrtAufgenommen, &dialog, [&](const Standort& ort) {
            NimmOrtAuf(tabelle, tabelle.rowCount(), ort);
            aufgenommen = true;
        });
    dialog.exec();
    QObject::disconnect(verbindung);
    return aufgenommen;
}

// The main window's handlers for places: the data folder, the load at start,
// choosing a place and the places editor command.
#include "ort_abgleich.h"
#include "ort_befehle.h"
#include "ort_dlg.h"
#include "ort_wahl.h"
#include "rechne_tivar.h"
#include "steuerelemente.h"
#include "tivar_main.h"

#include <QComboBox>
#include <QLineEdit>

QString Tfrm_main_tivar::DatenOrdner() { return ErmittleDatenOrdner(); }

void Tfrm_main_tivar::FormActivate(QObject*)
{
    if (!dlg_ort) return;
    const QString ordner = DatenOrdner();
    LadeOrte(dlg_ort->Tabelle(), ordner, cmb_ort);
    // From now on the place box follows the file when another program changes it.
    if (!cmb_ort->findChild<OrtNachfuehrung*>()) new OrtNachfuehrung(dlg_ort->Tabelle(), cmb_ort, ordner);
}

void Tfrm_main_tivar::cmb_ortChange(QObject* Sender)
{
    if (!dlg_ort) return;
    // Typing the beginning of a name chooses that place, as the box's
    // completion offers it; a text that begins no name chooses nothing.
    int index = cmb_ort->currentIndex();
    if (Sender == cmb_ort->lineEdit()) {
        const QString text = cmb_ort->lineEdit()->text();
        index = text.isEmpty() ? -1 : cmb_ort->findText(text, Qt::MatchStartsWith);
    }
    const auto wahl = WaehleOrt(dlg_ort->Tabelle(), index);
    if (!wahl) return;
    ZeigeOrt(*wahl, edt_nord, edt_ost, trb_zone);
    if (rechner) {
        rechner->SetBreite(wahl->breite);
        rechner->SetLaenge(wahl->laenge);
    }
}

void Tfrm_main_tivar::act_standortExecute(QObject*)
{
    if (!dlg_ort) return;
    const QString ordner = DatenOrdner();
    // The fields show the first place afterwards; like a typed coordinate it
    // reaches the calculator when a field is left or the place is chosen.
    ZeigeOrtEditor(*dlg_ort, ordner, cmb_ort, edt_nord, edt_ost, trb_zone);
}

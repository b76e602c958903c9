#include "ort_wahl.h"

#include "ort_tabelle.h"
#include "zahlen.h"

std::optional<OrtWahl> WaehleOrt(const OrtTabelle& tabelle, int index)
{
    if (index < 0 || index >= tabelle.rowCount()) return std::nullopt;
    OrtWahl w;
    w.nord = tabelle.Zelle(OrtTabelle::SpalteNord, index);
    w.ost = tabelle.Zelle(OrtTabelle::SpalteOst, index);
    w.zone = StrToIntDef(tabelle.Zelle(OrtTabelle::SpalteZone, index).toStdString(), 0);
    w.breite = StrToFloatDefAnySeparator(w.nord.toStdString(), kStandardBreite);
    w.laenge = StrToFloatDefAnySeparator(w.ost.toStdString(), kStandardLaenge);
    return w;
}

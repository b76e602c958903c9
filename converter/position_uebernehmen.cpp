// Taking the converter's position over as a new place of the places file.
#include "meldung.h"
#include "ort_aufnahme.h"
#include "ort_datei.h"
#include "position_dlg.h"
#include "region.h"
#include "schutz.h"
#include "zone_region.h"

#include <QDate>
#include <QLineEdit>

void Tdlg_position::btn_uebernemenClick() { UebernimmPosition(false); }

void Tdlg_position::UebernimmPosition(bool dateiAnlegen)
{
    Geschuetzt([this, dateiAnlegen] {
        // A text of blanks counts as given and is written as it stands.
        for (const QLineEdit* e : {edt_name, edt_zone, edt_DezNord, edt_DezOst}) {
            if (e->text().isEmpty()) {
                Meldungen::Fehler(
                    tr("Um einen Ort in die Ortsliste aufzunehmen, müssen alle Angaben vorhanden sein."), this);
                return;
            }
        }
        // The region may stay empty; a name the system does not know is no region.
        const QString region = edt_region->text().trimmed();
        if (!region.isEmpty() && !RegionBekannt(region)) {
            Meldungen::Fehler(UnbekannteRegionText(region) + tr(". Die Position wurde nicht übernommen."),
                              this);
            return;
        }
        // A zone far from the region's clock is most likely a slip.
        if (const auto w = PruefeZoneZurRegion(NeuerOrt(), QDate::currentDate().year())) {
            if (!Meldungen::Frage(ZonenWiderspruchFrage({*w}), tr("Zone und Region"), tr("&Übernehmen"),
                                  tr("&Zurück"), this)) {
                edt_zone->setFocus();
                return;
            }
        }
        const QString ordner = datenOrdner ? datenOrdner() : QString();
        const QString pfad = OrtDateiPfad(ordner);
        const Standort ort = NeuerOrt();
        Aufnahme aufnahme;
        if (dateiAnlegen && !OrtDateiVorhanden(pfad))
            aufnahme = NimmInOrtDatei(pfad, ort, OrteZumAnsehen(ordner), this);
        else
            aufnahme.aufgenommen = HaengeOrtEin(pfad, ort, tr("Position kann nicht übernommen werden"), this);
        if (!aufnahme.aufgenommen) return;
        // Only a place that is in the file is taken into the list, and as it
        // was written, whatever the fields hold later.
        positionAufgenommen_ = true;
        emit OrtAufgenommen(ort);
        QString text = tr("Position wurde erfolgreich in die Liste aufgenommen");
        if (!aufnahme.neueDatei.isEmpty()) text += QStringLiteral(". ") + NeueOrtDateiText(aufnahme.neueDatei);
        Meldungen::Box(text, tr("Position eintragen"), this);
    });
}

Standort Tdlg_position::NeuerOrt() const
{
    return {edt_name->text(), edt_DezNord->text(), edt_DezOst->text(), edt_zone->text(), edt_region->text().trimmed()};
}

// The converter's "Suchen...": a city of the search fills the fields, its
// position in all three notations, as the conversions write them.
#include "ort_aufnahme.h"
#include "ort_datei.h"
#include "ortsuche_dlg.h"
#include "position_dlg.h"
#include "schutz.h"
#include "zahlformat.h"

#include <QLineEdit>

namespace {

// Every digit the database holds, with the user's decimal separator, as the
// conversions write their results.
QString Grad(double grad)
{
    QString text = Gradtext(grad);
    text.replace(QLatin1Char('.'), QLatin1Char(BenutzerFormat().DecimalSeparator));
    return text;
}

}  // namespace

// "Wählen" fills the fields; "Zur Ortsliste hinzufügen" fills them and takes
// the place over at once, as "Uebernehmen" would, unless the places file has
// a place of that name already.
void Tdlg_position::btn_suchenClick()
{
    Tdlg_ortsuche suche(this, stadtquelle_);
    connect(&suche, &Tdlg_ortsuche::StadtGewaehlt, this,
            [this](const Stadt& stadt) { Geschuetzt([&] { FuelleAusStadt(stadt); }); });
    // The take-over says in its own box whether the place is in the list;
    // as everywhere in the search, a missing places file is made for it.
    const auto uebernimm = [this](const Standort&) {
        UebernimmPosition(true);
        return Aufnahme{};
    };
    connect(&suche, &Tdlg_ortsuche::StadtHinzufuegen, this, [this, &suche, uebernimm](const Stadt& stadt) {
        Geschuetzt([&] {
            FuelleAusStadt(stadt);
            const QString pfad = OrtDateiPfad(datenOrdner ? datenOrdner() : QString());
            NimmStadtInDieListe(stadt, NamenInDatei(pfad), suche, uebernimm);
        });
    });
    suche.exec();
}

void Tdlg_position::FuelleAusStadt(const Stadt& stadt)
{
    const Standort ort = StadtAlsOrt(stadt);
    edt_name->setText(ort.name);
    edt_zone->setText(ort.zone);
    edt_region->setText(ort.region);
    edt_DezNord->setText(Grad(stadt.breite));
    edt_DezOst->setText(Grad(stadt.laenge));
    g2gmsClick();
    btn_grad2dezClick();
}

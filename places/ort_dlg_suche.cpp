// The places editor's "Suchen…": a city of the search becomes a new row of
// the table, with the texts "Zur Ortsliste hinzufügen" gives it elsewhere.
#include "ort_aufnahme.h"
#include "ort_befehle.h"
#include "ort_dlg.h"
#include "ort_tabelle.h"
#include "ortsuche_dlg.h"
#include "schutz.h"

#include <QTableView>

void Tdlg_ort::btn_suchenClick()
{
    // A cell being edited keeps what was typed before rows are added.
    beendeBearbeitung(true);
    Tdlg_ortsuche suche(this, stadtquelle_);
    // Both ways of taking a city add it: "Wählen" closes the search after
    // it, "Zur Ortsliste hinzufügen" leaves it open for more.
    const auto nimm = [this, &suche](const Stadt& stadt) { Geschuetzt([&] { NimmStadtAuf(stadt, suche); }); };
    connect(&suche, &Tdlg_ortsuche::StadtGewaehlt, this, nimm);
    connect(&suche, &Tdlg_ortsuche::StadtHinzufuegen, this, nimm);
    suche.exec();
    stg_ort->setFocus();
}

// A name the table has already is not added again: its row is shown instead.
void Tdlg_ort::NimmStadtAuf(const Stadt& stadt, Tdlg_ortsuche& suche)
{
    const auto nimm = [this](const Standort& ort) {
        const int neu = tabelle_->rowCount();
        ::NimmOrtAuf(*tabelle_, neu, ort);
        setzeAktuelleZeile(neu);
        stg_ort->scrollTo(stg_ort->currentIndex());
        return Aufnahme{true, {}};
    };
    NimmStadtInDieListe(stadt, tabelle_->Namen(), suche, nimm, [this](int zeile) { setzeAktuelleZeile(zeile); });
}

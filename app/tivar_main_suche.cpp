// The main window's city search: the command "Ort suchen…", a chosen city
// shown in the fields with its times, and a city added to the places list
// through the take-in of the converter's take-over.
#include "tivar_main.h"

#include "ort_aufnahme.h"
#include "ort_befehle.h"
#include "ort_datei.h"
#include "ort_dlg.h"
#include "ort_tabelle.h"
#include "ort_wahl.h"
#include "ortsuche_dlg.h"
#include "position_dlg.h"
#include "schutz.h"

#include <QComboBox>
#include <QSignalBlocker>

void Tfrm_main_tivar::SetzeStadtquelle(Stadtquelle quelle)
{
    stadtquelle_ = quelle;
    ortEditor_->SetzeStadtquelle(quelle);
    umrechner_->SetzeStadtquelle(std::move(quelle));
}

void Tfrm_main_tivar::act_sucheExecute(QObject*) { SucheStadt(QString()); }

bool Tfrm_main_tivar::SucheStadt(const QString& text)
{
    Tdlg_ortsuche suche(this, stadtquelle_);
    connect(&suche, &Tdlg_ortsuche::StadtGewaehlt, this,
            [this](const Stadt& stadt) { Geschuetzt([&] { ZeigeStadt(stadt); }); });
    connect(&suche, &Tdlg_ortsuche::StadtHinzufuegen, this,
            [this, &suche](const Stadt& stadt) { Geschuetzt([&] { NimmStadtAuf(stadt, suche); }); });
    if (!text.isEmpty()) suche.SetzeEingabe(text);
    return suche.exec() == QDialog::Accepted && suche.Gewaehlt();
}

// A city that is in the list with the very values it would get there is
// chosen as that place; any other is shown by the same rule as a place.
void Tfrm_main_tivar::ZeigeStadt(const Stadt& stadt)
{
    const Standort ort = StadtAlsOrt(stadt);
    const int zeile = static_cast<int>(orte_.Orte().indexOf(ort));
    if (zeile >= 0) {
        {
            const QSignalBlocker still(cmb_ort);
            cmb_ort->setCurrentIndex(zeile);
        }
        UebernimmOrt(zeile);
    } else {
        {
            const QSignalBlocker still(cmb_ort);
            cmb_ort->setCurrentIndex(-1);
            cmb_ort->setEditText(ort.name);
        }
        const OrtWahl wahl = ::WaehleOrt(ort);
        if (tagWahl_->WaehleStadt(stadt)) tagWahl_->WaehleOrt(WahlortMitVorgaben(wahl, Ortsquelle::stadt));
        UebernimmWahl(wahl);
        gewaehlterOrt_ = ort.name;
        emit OrtGewaehlt(gewaehlterOrt_);
    }
    act_rechneExecute(this);
}

// The box gets the new place and keeps showing what it showed; the city the
// fields show becomes the list's place when it is the one added.
void Tfrm_main_tivar::NimmStadtAuf(const Stadt& stadt, Tdlg_ortsuche& suche)
{
    const auto nimm = [this, &suche](const Standort& ort) {
        // The list the box shows goes into a file that is made for the city.
        const Aufnahme aufnahme = NimmInOrtDatei(OrtDateiPfad(DatenOrdner()), ort, orte_.Orte(), &suche);
        if (!aufnahme.aufgenommen) return aufnahme;
        const int neu = orte_.rowCount();
        NimmOrtAuf(orte_, neu, ort);
        const bool dieseStadt = StadtGezeigt() && gewaehlterOrt_ == ort.name;
        FuelleOrtAuswahl(dieseStadt ? neu : cmb_ort->currentIndex());
        if (dieseStadt) UebernimmOrt(neu);
        return aufnahme;
    };
    NimmStadtInDieListe(stadt, orte_.Namen(), suche, nimm);
}

bool Tfrm_main_tivar::StadtGezeigt() const
{
    const QString text = cmb_ort->currentText();
    return cmb_ort->currentIndex() < 0 && !gewaehlterOrt_.isEmpty() &&
           (text == gewaehlterOrt_ || text == EigeneKoordinaten(gewaehlterOrt_));
}

// The day of the sun in the main window: the command "Heute", which sets
// the date to today on the place's clock and computes; the day view as a
// command; and where the sun stands now, in the status bar's model notice
// while the shown day is today, moving on each minute.
#include "tivar_main.h"

#include "datum.h"
#include "gegenwart.h"
#include "rechne_tivar.h"
#include "ribbon.h"
#include "schutz.h"
#include "tag_dlg.h"

#include <QAction>
#include <QDate>
#include <QKeySequence>

#include <cmath>

namespace {

// The clock's date at a moment.
double DatumAm(const Uhr& uhr, double moment) { return std::floor(moment + uhr.Bei(moment).minuten / 1440.0); }

}  // namespace

void Tfrm_main_tivar::ErzeugeTagesbefehle()
{
    grp_rechnen->AddSmall(act_heute);
    grp_auswertung->AddSmall(act_tag);

    gegenwart_ = new Gegenwart(this);
    gegenwart_->setObjectName(QStringLiteral("gegenwart"));
    const auto zeige = [this] {
        const std::optional<Tagesergebnis> tag = GezeigterTag();
        ZeigeModell(tag ? tag->modell : modell_);
    };
    connect(gegenwart_, &Gegenwart::Minute, this, [zeige] { Geschuetzt(zeige); });
    connect(this, &Tfrm_main_tivar::GezeigterTagGeaendert, this, [zeige] { Geschuetzt(zeige); });
}

void Tfrm_main_tivar::SetzeJetzt(std::function<double()> quelle)
{
    gegenwart_->SetzeQuelle(std::move(quelle));
    gegenwart_->Weiter();
}

QString Tfrm_main_tivar::SonneJetzt() const
{
    const std::optional<Tagesergebnis> tag = GezeigterTag();
    if (!gegenwart_ || !tag) return QString();
    const Ort& ort = tagWahl_->OrtDesTages().ort;
    const double jetzt = gegenwart_->Jetzt();
    if (DatumAm(ort.uhr, jetzt) != std::floor(tag->datum)) return QString();
    return Tdlg_tag::SonnenText(SonnenstandAm(ort.lage, jetzt));
}

// Today is the date the place's clock shows now: the chosen place's region
// or the zone field's hours, as a calculation takes them.
void Tfrm_main_tivar::act_heuteExecute(QObject* Sender)
{
    const Kalendertag heute = DecodeDate(DatumAm(GezeigteUhr(), gegenwart_->Jetzt()));
    SetzeDatum(QDate(heute.jahr, heute.monat, heute.tag));
    act_rechneExecute(Sender);
}

// The day of the chosen date at the place the fields show, on the clock
// shown, by the chosen model: the same inputs a calculation takes.
void Tfrm_main_tivar::act_tagExecute(QObject*)
{
    if (!UebernimmEingaben()) return;

    Tdlg_tag dlg(this);
    dlg.setObjectName(QStringLiteral("dlg_tag"));
    dlg.SetzeJetzt(gegenwart_->QuelleDerZeit());
    dlg.Setze(*tagWahl_);
    dlg.exec();
}

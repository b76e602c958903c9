// The main window's handlers for places: the data folder, the load at start,
// choosing a place, and the places editor and position commands, after
// which the box, the fields and the calculator show the same place.
#include "kennung.h"
#include "ort_abgleich.h"
#include "ort_befehle.h"
#include "ort_datei.h"
#include "ort_dlg.h"
#include "ort_regel.h"
#include "ort_tabelle.h"
#include "ort_wahl.h"
#include "position_befehl.h"
#include "rechne_tivar.h"
#include "schutz.h"
#include "steuerelemente.h"
#include "tivar_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {
const char* const kOrtSchluessel = "ort/name";
}

QString Tfrm_main_tivar::DatenOrdner() { return ErmittleDatenOrdner(); }

// After the load, the place chosen when the program last ended, else the
// first one, so that the fields never stay empty while there are places.
void Tfrm_main_tivar::FormActivate(QObject*)
{
    const QString ordner = DatenOrdner();
    LadeOrte(orte_, ordner);
    FuelleOrtAuswahl(-1);
    WaehleOrt(GemerkterOrt());
    // With a place chosen, it has computed already.
    if (cmb_ort->count() == 0) RechneAutomatisch();
    // From now on the place box follows the file when another program changes
    // it, keeping the place it shows; the fields and the calculator follow,
    // and the first place is chosen when that one is gone.
    if (!findChild<OrtNachfuehrung*>()) {
        auto* nachfuehrung = new OrtNachfuehrung(orte_, this, ordner);
        connect(nachfuehrung, &OrtNachfuehrung::Nachgefuehrt, this, [this] { Geschuetzt([&] { OrteGeaendert(); }); });
    }
}

void Tfrm_main_tivar::OrteGeaendert()
{
    // The box still holds the names of before.
    const QString gezeigt = cmb_ort->currentIndex() >= 0 ? cmb_ort->itemText(cmb_ort->currentIndex())
                            : StadtGezeigt()             ? gewaehlterOrt_
                                                         : QString();
    const int zeile = gezeigt.isEmpty() ? -1 : orte_.Namen().indexOf(gezeigt);
    // A city of the search stays shown until the list has a place of its name.
    if (zeile < 0 && StadtGezeigt()) {
        FuelleOrtAuswahl(-1);
        return;
    }
    FuelleOrtAuswahl(zeile);
    if (cmb_ort->currentIndex() >= 0)
        UebernimmOrt(cmb_ort->currentIndex());
    else
        WaehleOrt(QString());
}

void Tfrm_main_tivar::FuelleOrtAuswahl(int auswahl) { ::FuelleOrtAuswahl(cmb_ort, orte_, auswahl); }

void Tfrm_main_tivar::ZeigeOrt(const QString& name) { WaehleOrt(name); }

void Tfrm_main_tivar::cmb_ortChange(QObject* Sender)
{
    // Typing the beginning of a name chooses that place, as the box's
    // completion offers it; a text that begins no name chooses nothing.
    int index = cmb_ort->currentIndex();
    unbekannterOrt_.clear();
    if (Sender == cmb_ort->lineEdit()) {
        const QString text = cmb_ort->lineEdit()->text();
        index = text.isEmpty() ? -1 : cmb_ort->findText(text, Qt::MatchStartsWith);
    }
    UebernimmOrt(index);
}

void Tfrm_main_tivar::cmb_ortEnter(QObject*)
{
    const QString text = cmb_ort->currentText().trimmed();
    const int gezeigt = cmb_ort->currentIndex();
    int zeile = OrtsnamenZeile(orte_.Namen(), text);
    // The beginning of the name typing chose.
    const bool anfang =
        !text.isEmpty() && gezeigt >= 0 && cmb_ort->itemText(gezeigt).startsWith(text, Qt::CaseInsensitive);
    if (zeile < 0 && anfang) zeile = gezeigt;
    if (zeile >= 0) {
        {
            const QSignalBlocker still(cmb_ort);
            cmb_ort->setCurrentIndex(zeile);
            cmb_ort->setEditText(cmb_ort->itemText(zeile));
        }
        UebernimmOrt(zeile);
        act_rechneExecute(cmb_ort);
        return;
    }
    // The place shown, as the box names it: Enter computes, as in any field.
    if (text.isEmpty() || text == EigeneKoordinaten(gewaehlterOrt_) || StadtGezeigt()) {
        act_rechneExecute(cmb_ort);
        return;
    }
    // No stored place: the city search may know it. Else the box names the
    // place the fields still show, and the status bar says why.
    if (SucheStadt(text)) return;
    {
        const QSignalBlocker still(cmb_ort);
        cmb_ort->setEditText(gezeigt >= 0 ? cmb_ort->itemText(gezeigt) : gewaehlterOrt_);
    }
    ZeigeOrtsnamen();
    unbekannterOrt_ = text;
    ZeigeEingabehinweise();
}

QString Tfrm_main_tivar::EigeneKoordinaten(const QString& name) const
{
    return tr("%1 (eigene Koordinaten)").arg(name);
}

void Tfrm_main_tivar::ZeigeOrtsnamen()
{
    const Wahlort& w = tagWahl_->Gewaehlt();
    if (w.name.isEmpty() || w.name != gewaehlterOrt_) return;
    const QString text = w.eigeneKoordinaten ? EigeneKoordinaten(w.name) : w.name;
    if (cmb_ort->currentText() == text) return;
    const QSignalBlocker still(cmb_ort);
    cmb_ort->setEditText(text);
}

void Tfrm_main_tivar::UebernimmOrt(int index)
{
    const auto wahl = ::WaehleOrt(orte_, index);
    if (!wahl) return;
    if (tagWahl_->WaehleZeile(orte_, index)) tagWahl_->WaehleOrt(WahlortMitVorgaben(*wahl, Ortsquelle::liste));
    UebernimmWahl(*wahl);
    gewaehlterOrt_ = cmb_ort->itemText(index);
    emit OrtGewaehlt(gewaehlterOrt_);
    RechneAutomatisch();
}

void Tfrm_main_tivar::UebernimmWahl(const OrtWahl& wahl)
{
    paarHinweis_.clear();
    unbekannterOrt_.clear();
    edt_nord->setText(wahl.nord);
    edt_ost->setText(wahl.ost);
    SetzeUhr(wahl.uhr, wahl.hinweis);
    // A chosen place is taken as it is: no warning near the poles, and a
    // value out of range is said in the status bar by the calculation
    // rather than by a box.
    gewarnteBreite_.reset();
    if (std::abs(wahl.breite) >= 60.0) gewarnteBreite_ = wahl.breite;
    gewarnteLaenge_.reset();
    if (!(std::abs(wahl.laenge) <= kLaengeGrenze)) gewarnteLaenge_ = wahl.laenge;
    if (rechner) {
        rechner->SetBreite(wahl.breite);
        rechner->SetLaenge(wahl.laenge);
    }
}

Wahlort Tfrm_main_tivar::WahlortMitVorgaben(const OrtWahl& wahl, Ortsquelle quelle)
{
    return Wahlort{Ort{Rechenort(wahl.breite, wahl.laenge), wahl.uhr}, wahl.name, quelle};
}

void Tfrm_main_tivar::WaehleOrt(const QString& name)
{
    if (cmb_ort->count() == 0) return;
    const int index = std::max(0, cmb_ort->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    {
        const QSignalBlocker still(cmb_ort);
        cmb_ort->setCurrentIndex(index);
    }
    UebernimmOrt(index);
}

QString Tfrm_main_tivar::GemerkterOrt() const { return Einstellungen().value(QLatin1String(kOrtSchluessel)).toString(); }

void Tfrm_main_tivar::MerkeOrt() const
{
    if (gewaehlterOrt_.isNull()) return;
    Einstellungen().setValue(QLatin1String(kOrtSchluessel), gewaehlterOrt_);
}

// After OK the box keeps the place chosen before, when it is still in the
// list, else the first; fields and calculator follow it. A city of the
// search stays shown, as after any change of the list.
void Tfrm_main_tivar::act_standortExecute(QObject*)
{
    if (!ZeigeOrtEditor(*ortEditor_, DatenOrdner())) return;
    OrteGeaendert();
}

// A place taken over into the list joins it; the chosen place stays chosen.
void Tfrm_main_tivar::act_positionExecute(QObject*)
{
    if (!FuehrePositionAus(*umrechner_, orte_)) return;
    OrteGeaendert();
}

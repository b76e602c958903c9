// The main window's clock: the chosen place's region, whose offset follows
// the date shown, or the whole-hour zone of the slider and the zone field.
#include "tivar_main.h"

#include "region.h"
#include "steuerelemente.h"
#include "zahlen.h"

#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <climits>

namespace {

// The slider stays at the nearest hour it has for an offset it cannot show
// (+5:30, +13, +14); the zone field shows the offset itself.
void StelleRegler(TZonenRegler* regler, int minuten)
{
    const QSignalBlocker still(regler);
    regler->setValue(NaechsteStunde(minuten));
}

}  // namespace

void Tfrm_main_tivar::SetzeUhr(const Uhr& uhr, const QString& hinweis)
{
    region_ = QString::fromStdString(uhr.Name());
    zonenHinweis_ = hinweis;
    ZeigeEingabehinweise();
    if (!region_.isEmpty()) {
        ZeigeRegion();
        return;
    }
    const int minuten = uhr.Am(GezeigtesDatum()).minuten;
    StelleRegler(trb_zone, minuten);
    edt_zone->setText(QString::fromStdString(ZonenfeldText(minuten)));
    lbl_region->clear();
}

void Tfrm_main_tivar::ZeigeRegion()
{
    if (region_.isEmpty()) return;
    const std::optional<Uhr> uhr = UhrDerRegion(region_);
    if (!uhr) return;
    const Versatz versatz = uhr->Am(GezeigtesDatum());
    StelleRegler(trb_zone, versatz.minuten);
    edt_zone->setText(QString::fromStdString(ZonenfeldText(versatz.minuten)));
    lbl_region->setText(QString::fromStdString(uhr->Beschreibung(versatz)));
}

Uhr Tfrm_main_tivar::GezeigteUhr() const
{
    if (!region_.isEmpty())
        if (const std::optional<Uhr> uhr = UhrDerRegion(region_)) return *uhr;
    // The zone field holds what the slider or a place put there; a count of
    // hours beyond 32 bits of minutes is no clock and computes nothing.
    return Uhr::Fest(static_cast<int>(std::clamp<long long>(GezeigteZone() * 60LL, INT_MIN, INT_MAX)));
}

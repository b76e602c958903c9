#include "ortstag.h"

#include "ereignis.h"

#include <cmath>

namespace {

// The day a clock's date stands for. Where the clock runs so far ahead of
// the sun or behind it that noon would fall outside the clock's day, it is
// the solar day before or after, with the clock's hours counted from its own
// midnight.
struct Solartag {
    double datum;
    int versatzMinuten;
};

Solartag SolartagDerUhr(double laengeGrad, double datum, int versatzMinuten)
{
    // Noon of the clock without the equation of time, which never moves it
    // by more than a quarter of an hour.
    const double tage = std::floor((12.0 - laengeGrad / 15.0 + versatzMinuten / 60.0) / 24.0);
    // A longitude or offset of no place on Earth is left to the model.
    if (tage == 0.0 || !(std::fabs(tage) <= 2.0)) return {datum, versatzMinuten};
    return {datum - tage, versatzMinuten - static_cast<int>(tage) * 24 * 60};
}

// The moment of a clock reading of the solar day: its hours count from
// midnight of the date on universal time, shifted by the offset.
Moment MomentVon(const Solartag& tag, double stunden)
{
    return std::floor(tag.datum) + (stunden - tag.versatzMinuten / 60.0) / 24.0;
}

// Each moment of the day on the clock's offset of that very moment. The
// day's events all lie within twelve hours of its clock's day either way;
// where the offset does not change in that time, nothing moves.
void LiesMomenteAb(const Uhr& uhr, const Solartag& solar, Tagesergebnis& tag)
{
    tag.eigeneUhr = 0;
    if (uhr.Gleichbleibend(MomentVon(solar, -12.0), MomentVon(solar, 36.0))) return;
    for (int i = 0; i < tag.Anzahl(); ++i) {
        const Ergebnis e = ErgebnisNr(i);
        double& wert = tag.werte[static_cast<size_t>(i)];
        if (!IstZeitpunkt(e) || std::isnan(wert)) continue;
        const Versatz dann = uhr.Bei(MomentVon(solar, wert));
        if (dann.minuten == tag.versatz.minuten) continue;
        wert += (dann.minuten - tag.versatz.minuten) / 60.0;
        tag.ablesung[static_cast<size_t>(i)] = dann;
        tag.eigeneUhr |= 1u << i;
    }
}

}  // namespace

bool BerechneTagAm(const Ort& ort, double datum, Modell modell, Umfang umfang, Tagesergebnis& tag)
{
    const Versatz mittag = ort.uhr.Am(datum);
    const Tagesbestand bestand = ort.uhr.Bestand(datum);
    if (bestand != Tagesbestand::einmal) {
        tag = Tagesergebnis();
        tag.datum = datum;
        tag.modell = modell;
        tag.umfang = umfang;
        tag.versatz = mittag;
        tag.bestand = bestand;
        return true;
    }
    // Only a region's clock has a date of its own; a fixed offset keeps the
    // model's day of old.
    const Solartag solar = ort.uhr.Name().empty() ? Solartag{datum, mittag.minuten}
                                                  : SolartagDerUhr(ort.lage.laengeGrad, datum, mittag.minuten);
    if (!BerechneTag(modell, ort.lage, solar.datum, solar.versatzMinuten, umfang, tag)) return false;
    tag.datum = datum;
    tag.versatz = mittag;
    tag.bestand = Tagesbestand::einmal;
    LiesMomenteAb(ort.uhr, solar, tag);
    return true;
}

#include "modell.h"

#include "kreis.h"
#include "modell_genau.h"
#include "modell_kompakt.h"

#include <cmath>

namespace {

// Every model has the one signature; a model missing from this build has none.
Modellfunktion FunktionVon(Modell modell)
{
    switch (modell) {
    case Modell::kompakt: return BerechneKompakt;
    case Modell::genau: return BerechneGenau;
    }
    return nullptr;
}

}  // namespace

Rechenort::Rechenort(double breiteGrad, double laengeGrad) noexcept
    : breiteGrad(breiteGrad),
      laengeGrad(laengeGrad),
      breite(kRad * breiteGrad),
      sinBreite(std::sin(breite)),
      cosBreite(std::cos(breite))
{
}

Ortstag LokalerTag(double laengeGrad, double datum, int versatzMinuten)
{
    // Noon of the clock without the equation of time, which never moves it
    // by more than a quarter of an hour.
    const double tage = std::floor((12.0 - laengeGrad / 15.0 + versatzMinuten / 60.0) / 24.0);
    // A longitude or offset of no place on Earth is left to the model.
    if (tage == 0.0 || !(std::fabs(tage) <= 2.0)) return {datum, versatzMinuten};
    return {datum - tage, versatzMinuten - static_cast<int>(tage) * 24 * 60};
}

bool BerechneTag(Modell modell, const Rechenort& ort, double datum, int versatzMinuten, Umfang umfang,
                 Tagesergebnis& tag)
{
    const Modellfunktion funktion = FunktionVon(modell);
    return funktion && funktion(ort, datum, versatzMinuten, umfang, tag);
}

bool BerechneTagDerUhr(Modell modell, const Rechenort& ort, double datum, int versatzMinuten, Umfang umfang,
                       Tagesergebnis& tag)
{
    const Ortstag lokal = LokalerTag(ort.laengeGrad, datum, versatzMinuten);
    if (!BerechneTag(modell, ort, lokal.datum, lokal.versatzMinuten, umfang, tag)) return false;
    tag.datum = datum;
    return true;
}

const char* ModellWort(Modell modell)
{
    switch (modell) {
    case Modell::kompakt: return "kompakt";
    case Modell::genau: return "genau";
    }
    return "";
}

std::optional<Modell> ModellAusWort(std::string_view wort)
{
    for (Modell m : {Modell::kompakt, Modell::genau})
        if (wort == ModellWort(m)) return m;
    return std::nullopt;
}

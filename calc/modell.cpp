/*
 * Sends a day's computation to the model the caller picks and gives each model its words: the
 * machine word, the name in the user's language, and the warning for high latitudes. Rechenort
 * takes the latitude's sine and cosine once, for every day computed at that place.
 */
#include "modell.h"

#include "kreis.h"
#include "modell_genau.h"
#include "modell_kompakt.h"
#include "rechentext.h"
#include "text.h"

#include <cmath>

namespace {

// Every model has the one signature; a model missing from this build has none.
Modellfunktion FunktionVon(Modell modell)
{
    switch (modell) {
    case Modell::kompakt: return BerechneKompakt;
    case Modell::genau: return BerechneGenau;
    }
    // A value outside the enum gives no function, so BerechneTag returns false for it.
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

bool BerechneTag(Modell modell, const Rechenort& ort, double datum, int versatzMinuten, Umfang umfang,
                 Tagesergebnis& tag)
{
    const Modellfunktion funktion = FunktionVon(modell);
    // With no function the result is false and tag is left untouched; otherwise the model's own
    // result is returned.
    return funktion && funktion(ort, datum, versatzMinuten, umfang, tag);
}

const char* ModellWort(Modell modell)
{
    switch (modell) {
    case Modell::kompakt: return "kompakt";
    case Modell::genau: return "genau";
    }
    return "";
}

const char* ModellName(Modell modell)
{
    switch (modell) {
    case Modell::kompakt: return RechenText(QT_TRANSLATE_NOOP("Rechnung", "kompakt"));
    case Modell::genau: return RechenText(QT_TRANSLATE_NOOP("Rechnung", "genau"));
    }
    return "";
}

std::optional<Modell> ModellAusWort(std::string_view wort)
{
    // Matching is exact and case-sensitive against the words ModellWort writes, so an unknown word
    // gives nullopt.
    for (Modell m : {Modell::kompakt, Modell::genau})
        if (wort == ModellWort(m)) return m;
    return std::nullopt;
}

const char* ModellHinweis(Modell modell, double breiteGrad)
{
    // The negated comparison also gives an empty hint for a NaN latitude; exactly 80° gets none
    // either.
    if (modell != Modell::kompakt || !(std::abs(breiteGrad) > kKompaktBreiteGrenze)) return "";
    return RechenText(
        QT_TRANSLATE_NOOP("Rechnung", "Das kompakte Modell ist über 80° Breite nicht gedacht; wähle „Genau“."));
}

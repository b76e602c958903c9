#include "jahr.h"

#include "datum.h"

std::vector<Tagesergebnis> BerechneJahr(double breite, double laenge, int versatzMinuten, int jahr, Modell modell)
{
    const double erster = EncodeDate(jahr, 1, 1);
    const int tage = static_cast<int>(EncodeDate(jahr, 12, 31) - erster) + 1;
    const Rechenort ort(breite, laenge);

    std::vector<Tagesergebnis> jahresverlauf(static_cast<size_t>(tage));
    for (int i = 0; i < tage; ++i) {
        Tagesergebnis& tag = jahresverlauf[static_cast<size_t>(i)];
        tag.datum = erster + i;
        tag.modell = modell;
        // A day the model cannot compute stays without times.
        BerechneTag(modell, ort, tag.datum, versatzMinuten, Umfang::Alle, tag);
    }
    return jahresverlauf;
}

#include "jahr.h"

#include "datum.h"

#include <stdexcept>

namespace {

template <typename VersatzAm, typename Rechne>
std::vector<Tagesergebnis> rechneJahr(double breite, double laenge, int jahr, Modell modell, VersatzAm versatzAm,
                                      Rechne rechne)
{
    const double erster = EncodeDate(jahr, 1, 1);
    const int tage = TageImJahr(jahr);
    const Rechenort ort(breite, laenge);

    std::vector<Tagesergebnis> jahresverlauf(static_cast<size_t>(tage));
    for (int i = 0; i < tage; ++i) {
        Tagesergebnis& tag = jahresverlauf[static_cast<size_t>(i)];
        tag.datum = erster + i;
        tag.modell = modell;
        // A day the model cannot compute stays without times.
        rechne(modell, ort, tag.datum, versatzAm(i), Umfang::Alle, tag);
    }
    return jahresverlauf;
}

}  // namespace

int TageImJahr(int jahr) { return static_cast<int>(EncodeDate(jahr, 12, 31) - EncodeDate(jahr, 1, 1)) + 1; }

std::vector<Tagesergebnis> BerechneJahr(double breite, double laenge, int versatzMinuten, int jahr, Modell modell)
{
    return rechneJahr(breite, laenge, jahr, modell, [versatzMinuten](int) { return versatzMinuten; }, BerechneTag);
}

std::vector<Tagesergebnis> BerechneJahr(double breite, double laenge, const std::vector<int>& versatzJeTag, int jahr,
                                        Modell modell)
{
    if (versatzJeTag.size() != static_cast<size_t>(TageImJahr(jahr)))
        throw std::invalid_argument("BerechneJahr: one offset per day of the year");
    return rechneJahr(
        breite, laenge, jahr, modell, [&versatzJeTag](int i) { return versatzJeTag[static_cast<size_t>(i)]; },
        BerechneTagDerUhr);
}

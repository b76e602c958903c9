#include "jahr.h"

#include "datum.h"

std::vector<Jahrestag> BerechneJahr(double breite, double laenge, int zone, int jahr)
{
    const double erster = EncodeDate(jahr, 1, 1);
    const int tage = static_cast<int>(EncodeDate(jahr, 12, 31) - erster) + 1;

    TRechner rechner;
    rechner.SetBreite(breite);
    rechner.SetLaenge(laenge);

    std::vector<Jahrestag> jahresverlauf(static_cast<size_t>(tage));
    for (int i = 0; i < tage; ++i) {
        Jahrestag& tag = jahresverlauf[static_cast<size_t>(i)];
        tag.datum = erster + i;
        rechner.Berechne(tag.datum, zone);
        for (int e = 0; e < ErgebnisAnzahl; ++e) tag.werte[static_cast<size_t>(e)] = rechner.Wert(ErgebnisNr(e));
        for (int h = 0; h < HoeheAnzahl; ++h) tag.lagen[static_cast<size_t>(h)] = rechner.GetLage(HoeheNr(h));
    }
    return jahresverlauf;
}

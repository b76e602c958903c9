#include "lage.h"

#include "rechne_tivar.h"

Hoehe HoeheNr(int i) { return static_cast<Hoehe>(i); }

Lage LageAusArgument(double argument)
{
    if (argument < -1.0) return Lage::immer_darueber;
    if (argument > 1.0) return Lage::immer_darunter;
    return Lage::normal;
}

const char* LageWort(Lage l)
{
    switch (l) {
    case Lage::normal: return "normal";
    case Lage::immer_darueber: return "immer_darueber";
    case Lage::immer_darunter: return "immer_darunter";
    }
    return "";
}

const char* HoeheWort(Hoehe h)
{
    switch (h) {
    case Hoehe::Sonne: return "sonne";
    case Hoehe::Buergerlich: return "buergerlich";
    case Hoehe::Astronomisch: return "astronomisch";
    }
    return "";
}

const char* LageGrund(Hoehe h, Lage l)
{
    if (l == Lage::normal) return "";
    const bool darueber = l == Lage::immer_darueber;
    switch (h) {
    case Hoehe::Sonne:
        return darueber ? "Polartag: Die Sonne geht an diesem Tag nicht unter."
                        : "Polarnacht: Die Sonne geht an diesem Tag nicht auf.";
    case Hoehe::Buergerlich:
        return darueber ? "Helle Nacht: Die Sonne sinkt an diesem Tag nicht 6° unter den Horizont."
                        : "Keine bürgerliche Dämmerung: Die Sonne steigt an diesem Tag nicht bis 6° unter den Horizont.";
    case Hoehe::Astronomisch:
        return darueber ? "Keine astronomische Nacht: Die Sonne sinkt an diesem Tag nicht 18° unter den Horizont."
                        : "Keine astronomische Dämmerung: Die Sonne steigt an diesem Tag nicht bis 18° unter den Horizont.";
    }
    return "";
}

Hoehe ErgebnisHoehe(const TRechner& r, Ergebnis e)
{
    switch (e) {
    case Ergebnis::Aufgang:
    case Ergebnis::Untergang:
    case Ergebnis::Tageslaenge:
        return Hoehe::Sonne;
    case Ergebnis::DaemmerungBeginn:
    case Ergebnis::DaemmerungEnde:
        return Hoehe::Buergerlich;
    case Ergebnis::Morgen:
    case Ergebnis::Abend:
        if (r.GetLage(Hoehe::Sonne) == Lage::normal && r.GetLage(Hoehe::Buergerlich) != Lage::normal)
            return Hoehe::Buergerlich;
        return Hoehe::Sonne;
    case Ergebnis::AstroBeginn:
    case Ergebnis::AstroEnde:
        return Hoehe::Astronomisch;
    }
    return Hoehe::Sonne;
}

Lage ErgebnisLage(const TRechner& r, Ergebnis e) { return r.GetLage(ErgebnisHoehe(r, e)); }

const char* ErgebnisGrund(const TRechner& r, Ergebnis e)
{
    const Hoehe h = ErgebnisHoehe(r, e);
    return LageGrund(h, r.GetLage(h));
}

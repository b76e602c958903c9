#include "lage.h"

Hoehe HoeheNr(int i) { return static_cast<Hoehe>(i); }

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
    case Hoehe::Nautisch: return "nautisch";
    case Hoehe::Gold: return "gold";
    case Hoehe::GoldBlau: return "gold_blau";
    case Hoehe::Blau: return "blau";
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
    case Hoehe::Nautisch:
        return darueber ? "Keine nautische Nacht: Die Sonne sinkt an diesem Tag nicht 12° unter den Horizont."
                        : "Keine nautische Dämmerung: Die Sonne steigt an diesem Tag nicht bis 12° unter den Horizont.";
    case Hoehe::Gold:
        return darueber ? "Hohe Sonne: Die Sonne sinkt an diesem Tag nicht bis 6° über den Horizont."
                        : "Tiefe Sonne: Die Sonne steigt an diesem Tag nicht 6° über den Horizont.";
    case Hoehe::GoldBlau:
        return darueber ? "Keine blaue Stunde: Die Sonne sinkt an diesem Tag nicht 4° unter den Horizont."
                        : "Keine goldene Stunde: Die Sonne steigt an diesem Tag nicht bis 4° unter den Horizont.";
    case Hoehe::Blau:
        return darueber ? "Blaue Nacht: Die Sonne sinkt an diesem Tag nicht 8° unter den Horizont."
                        : "Keine blaue Stunde: Die Sonne steigt an diesem Tag nicht bis 8° unter den Horizont.";
    }
    return "";
}

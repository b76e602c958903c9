/*
 * Gives the words and German sentences for altitudes and for how the sun lies to them.
 */
#include "lage.h"

#include "ereignis.h"
#include "rechentext.h"
#include "text.h"

// Takes i as the position in the enum, so 0 to HoeheAnzahlErweitert - 1 follow its order.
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

const char* HoeheWort(Hoehe h) { return HoehenangabeVon(h).wort; }

const char* LageGrund(Hoehe h, Lage l)
{
    if (l == Lage::normal) return "";
    const Hoehenangabe& a = HoehenangabeVon(h);
    // The sentence comes from the altitude's own Hoehenangabe, one for each side.
    return RechenText(l == Lage::immer_darueber ? a.darueber : a.darunter);
}

const char* RechenText(const char* text) { return Uebersetzt("Rechnung", text); }

#include "tagesergebnis.h"

#include "ereignis.h"
#include "rechentext.h"

#include <utility>

Ergebnis ErgebnisNr(int i) { return static_cast<Ergebnis>(i); }

const char* ErgebnisName(Ergebnis e) { return RechenText(EreignisVon(e).bezeichnung); }

// A length of time depends on the altitudes of both its ends; the first of
// them the sun did not cross explains it, sunrise before twilight.
Hoehe ErgebnisHoehe(const Tagesergebnis& tag, Ergebnis e)
{
    const Ereignisangabe& a = EreignisVon(e);
    if (a.art != Ereignisart::Dauer) return a.hoehe;
    Hoehe erste = EreignisVon(a.von).hoehe, zweite = EreignisVon(a.bis).hoehe;
    if (zweite < erste) std::swap(erste, zweite);
    return tag.GetLage(erste) == Lage::normal && tag.GetLage(zweite) != Lage::normal ? zweite : erste;
}

Lage ErgebnisLage(const Tagesergebnis& tag, Ergebnis e)
{
    // The meridian passage happens every day, whatever the sun's height.
    if (EreignisVon(e).art == Ereignisart::Mittag) return Lage::normal;
    return tag.GetLage(ErgebnisHoehe(tag, e));
}

const char* ErgebnisGrund(const Tagesergebnis& tag, Ergebnis e)
{
    return LageGrund(ErgebnisHoehe(tag, e), ErgebnisLage(tag, e));
}

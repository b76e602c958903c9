#include "rechne_tivar.h"

#include "fehler.h"
#include "ortstag.h"
#include "zeittext.h"

#include <climits>

TRechner::TRechner()
{
    // Before the first computation the results read as the members do.
    tag.werte.fill(0.0);
}

void TRechner::SetBreite(double grad) { ort = Rechenort(grad, ort.laengeGrad); }

void TRechner::SetLaenge(double grad) { ort = Rechenort(ort.breiteGrad, grad); }

int TRechner::Berechne(double datum, int zone)
{
    // The clock counts its offset in minutes; a zone beyond that range has
    // no clock to show.
    if (zone > INT_MAX / 60 || zone < INT_MIN / 60) return -1;
    Tagesergebnis neu;
    if (!BerechneTagAm(Ort{ort, Uhr::Fest(zone * 60)}, datum, Modell::kompakt, Umfang::Alle, neu)) return -1;
    Uebernimm(neu);
    // One report for each of the three altitudes the sun misses, in their
    // order; an error the report raises is swallowed like any other.
    try {
        if (domainFehler)
            for (const Hoehe h : {Hoehe::Sonne, Hoehe::Buergerlich, Hoehe::Astronomisch})
                if (tag.GetLage(h) != Lage::normal) domainFehler("acos: DOMAIN error");
    } catch (...) {
        return -1;
    }
    return 0;
}

void TRechner::Uebernimm(const Tagesergebnis& neu)
{
    tag = neu;
    aufgang = tag.Wert(Ergebnis::Aufgang);
    untergang = tag.Wert(Ergebnis::Untergang);
    tageslaenge = tag.Wert(Ergebnis::Tageslaenge);
    daemmerung_beginn = tag.Wert(Ergebnis::DaemmerungBeginn);
    daemmerung_ende = tag.Wert(Ergebnis::DaemmerungEnde);
    morgen = tag.Wert(Ergebnis::Morgen);
    abend = tag.Wert(Ergebnis::Abend);
    astro_beginn = tag.Wert(Ergebnis::AstroBeginn);
    astro_ende = tag.Wert(Ergebnis::AstroEnde);
}

std::string TRechner::ZeitText(double stunden)
{
    Uhrtext text;
    if (!SchreibeZeitText(stunden, text)) throw EInvalidOp();
    return std::string(text.Text());
}

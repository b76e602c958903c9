#include "rechne_tivar.h"

#include "fehler.h"
#include "kreis.h"
#include "modell_kompakt.h"
#include "zeittext.h"

#include <climits>

TRechner::TRechner() : pi(kPi), pi2(kPi2), rad(pi / 180.0), bezugsdatum(kBezugsdatum)
{
    // Before the first computation the results read as the members do.
    tag.werte.fill(0.0);
}

void TRechner::SetBreite(double grad)
{
    breite = rad * grad;
    ort = Rechenort(grad, ort.laengeGrad);
}

void TRechner::SetLaenge(double grad)
{
    laenge = grad;
    ort = Rechenort(ort.breiteGrad, grad);
}

int TRechner::Berechne(double datum, int zone)
{
    // The models take the offset in minutes; a zone beyond that range has
    // no clock to show.
    if (zone > INT_MAX / 60 || zone < INT_MIN / 60) return -1;
    return BerechneVersatz(datum, zone * 60);
}

int TRechner::BerechneVersatz(double datum, int versatzMinuten)
{
    KompaktZwischenwerte zw;
    Tagesergebnis neu;
    if (!BerechneKompakt(ort, datum, versatzMinuten, Umfang::Alle, neu, zw)) return -1;
    tage = zw.tage;
    deklination = zw.deklination;
    rektaszension = zw.rektaszension;
    rektaszension_mittel = zw.rektaszension_mittel;
    zeitdifferenz = zw.zeitdifferenz;
    zeitgleichung = zw.zeitgleichung;
    Uebernimm(neu);
    // One report for each of the three altitudes the sun misses, in their
    // order; an error the report raises is swallowed like any other.
    try {
        if (domainFehler)
            for (int h = 0; h < HoeheAnzahl; ++h)
                if (tag.GetLage(HoeheNr(h)) != Lage::normal) domainFehler("acos: DOMAIN error");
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

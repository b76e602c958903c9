#include "tagesergebnis.h"

Ergebnis ErgebnisNr(int i) { return static_cast<Ergebnis>(i); }

const char* ErgebnisName(Ergebnis e)
{
    switch (e) {
    case Ergebnis::Aufgang: return "Sonnenaufgang";
    case Ergebnis::Untergang: return "Sonnenuntergang";
    case Ergebnis::Tageslaenge: return "Tageslänge";
    case Ergebnis::DaemmerungBeginn: return "Dämmerungsbeginn";
    case Ergebnis::DaemmerungEnde: return "Dämmerungsende";
    case Ergebnis::Morgen: return "Morgen";
    case Ergebnis::Abend: return "Abend";
    case Ergebnis::AstroBeginn: return "Astronomischer Aufgang";
    case Ergebnis::AstroEnde: return "Astronomischer Untergang";
    case Ergebnis::Mittag: return "Mittag";
    case Ergebnis::NautischBeginn: return "Nautischer Dämmerungsbeginn";
    case Ergebnis::NautischEnde: return "Nautisches Dämmerungsende";
    case Ergebnis::GoldMorgenBeginn: return "Goldene Stunde morgens von";
    case Ergebnis::GoldMorgenEnde: return "Goldene Stunde morgens bis";
    case Ergebnis::GoldAbendBeginn: return "Goldene Stunde abends von";
    case Ergebnis::GoldAbendEnde: return "Goldene Stunde abends bis";
    case Ergebnis::BlauMorgenBeginn: return "Blaue Stunde morgens von";
    case Ergebnis::BlauMorgenEnde: return "Blaue Stunde morgens bis";
    case Ergebnis::BlauAbendBeginn: return "Blaue Stunde abends von";
    case Ergebnis::BlauAbendEnde: return "Blaue Stunde abends bis";
    }
    return "";
}

Hoehe ErgebnisHoehe(const Tagesergebnis& tag, Ergebnis e)
{
    switch (e) {
    case Ergebnis::Aufgang:
    case Ergebnis::Untergang:
    case Ergebnis::Tageslaenge:
    case Ergebnis::Mittag:
        return Hoehe::Sonne;
    case Ergebnis::DaemmerungBeginn:
    case Ergebnis::DaemmerungEnde:
        return Hoehe::Buergerlich;
    case Ergebnis::Morgen:
    case Ergebnis::Abend:
        if (tag.GetLage(Hoehe::Sonne) == Lage::normal && tag.GetLage(Hoehe::Buergerlich) != Lage::normal)
            return Hoehe::Buergerlich;
        return Hoehe::Sonne;
    case Ergebnis::AstroBeginn:
    case Ergebnis::AstroEnde:
        return Hoehe::Astronomisch;
    case Ergebnis::NautischBeginn:
    case Ergebnis::NautischEnde:
        return Hoehe::Nautisch;
    case Ergebnis::GoldMorgenEnde:
    case Ergebnis::GoldAbendBeginn:
        return Hoehe::Gold;
    case Ergebnis::GoldMorgenBeginn:
    case Ergebnis::GoldAbendEnde:
    case Ergebnis::BlauMorgenEnde:
    case Ergebnis::BlauAbendBeginn:
        return Hoehe::GoldBlau;
    case Ergebnis::BlauMorgenBeginn:
    case Ergebnis::BlauAbendEnde:
        return Hoehe::Blau;
    }
    return Hoehe::Sonne;
}

Lage ErgebnisLage(const Tagesergebnis& tag, Ergebnis e)
{
    // The meridian passage happens every day, whatever the sun's height.
    if (e == Ergebnis::Mittag) return Lage::normal;
    return tag.GetLage(ErgebnisHoehe(tag, e));
}

const char* ErgebnisGrund(const Tagesergebnis& tag, Ergebnis e)
{
    return LageGrund(ErgebnisHoehe(tag, e), ErgebnisLage(tag, e));
}

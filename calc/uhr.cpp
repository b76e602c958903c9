#include "uhr.h"

#include "datum.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long long kSekundenJeTag = 86400;
// Days from 30 December 1899 (date value 0) to 1 January 1970.
constexpr double kUnixTag = 25569.0;

int JahrDesTages(long long tage) { return KalendertagSeit1970(tage).jahr; }

long long Abrunden(long long a, long long b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

int JahrDerSekunde(long long sekunde) { return JahrDesTages(Abrunden(sekunde, kSekundenJeTag)); }

long long JahresbeginnSekunde(int jahr) { return TageSeit1970(jahr, 1, 1) * kSekundenJeTag; }

// Midnight at the start of a date (the date value's day) as if it were
// universal time, in seconds since 1970.
long long MitternachtSekunde(double datum)
{
    return static_cast<long long>(std::floor(datum) - kUnixTag) * kSekundenJeTag;
}

long long SekundeVon(Moment moment) { return static_cast<long long>(std::floor((moment - kUnixTag) * kSekundenJeTag)); }

}  // namespace

Uhr Uhr::Fest(int minuten)
{
    Uhr uhr;
    uhr.minuten_ = minuten;
    return uhr;
}

Uhr Uhr::Region(std::string name, Regeln regeln)
{
    Uhr uhr;
    uhr.regeln_ = std::make_shared<Regelwerk>();
    uhr.regeln_->name = std::move(name);
    uhr.regeln_->regeln = std::move(regeln);
    return uhr;
}

const std::string& Uhr::Name() const
{
    static const std::string kKeiner;
    return regeln_ ? regeln_->name : kKeiner;
}

const Uhr::Jahr& Uhr::JahrVon(int jahr) const
{
    const auto gefunden = regeln_->jahre.find(jahr);
    if (gefunden != regeln_->jahre.end()) return gefunden->second;
    Jahr j;
    j.abschnitte = regeln_->regeln(jahr);
    // Rules that give nothing for a year keep the clock where it was.
    if (j.abschnitte.empty()) j.abschnitte.push_back({JahresbeginnSekunde(jahr), 0});
    std::sort(j.abschnitte.begin(), j.abschnitte.end(),
              [](const Uhrabschnitt& a, const Uhrabschnitt& b) { return a.ab < b.ab; });
    for (const Uhrabschnitt& a : j.abschnitte) j.wechsel = j.wechsel || a.minuten != j.abschnitte.front().minuten;
    return regeln_->jahre.emplace(jahr, std::move(j)).first->second;
}

Uhr::Treffer Uhr::Suche(long long sekunde) const
{
    const int jahr = JahrDerSekunde(sekunde);
    const Jahr& j = JahrVon(jahr);
    auto nach = std::upper_bound(j.abschnitte.begin(), j.abschnitte.end(), sekunde,
                                 [](long long s, const Uhrabschnitt& a) { return s < a.ab; });
    // Before the first stretch of the year only where the rules gave it a
    // later start than the year's: it was in force all the same.
    const Uhrabschnitt& in = nach == j.abschnitte.begin() ? *nach : *(nach - 1);
    // A stretch found ends with the year, so that the year's own facts stay right.
    const long long bis = nach == j.abschnitte.end() ? JahresbeginnSekunde(jahr + 1) : nach->ab;
    return {in.minuten, std::max(in.ab, JahresbeginnSekunde(jahr)), bis, jahr, j.wechsel};
}

int Uhr::MinutenBei(long long sekunde) const
{
    Regelwerk& r = *regeln_;
    if (sekunde >= r.letzter.ab && sekunde < r.letzter.bis) return r.letzter.versatz.minuten;
    const Treffer t = Suche(sekunde);
    const Zeitart art = t.wechsel ? ArtBei(sekunde, t.minuten) : Zeitart::Normalzeit;
    r.letzter = {{t.minuten, art, t.wechsel}, t.ab, t.bis, t.jahr};
    return t.minuten;
}

// What people call a clock's time: summer time is the clock ahead of its
// winter, wherever tzdata's daylight-saving flag points (Ireland's law makes
// the summer's UTC+1 its standard time and marks the winter as the
// exception). The winter is the one around the solstice of the hemisphere
// whose summer the clock moves for: a clock that is ahead in December keeps
// the southern summer. A moment's offset ahead of both winters around it is
// Sommerzeit; behind both, Sonderzeit (Casablanca's Ramadan weeks: the clock
// goes back from its UTC+1 of winter and summer alike); else Normalzeit.
Zeitart Uhr::ArtBei(long long sekunde, int minuten) const
{
    const int jahr = JahrDerSekunde(sekunde);
    const auto mittag = [](int j, int monat) { return (TageSeit1970(j, monat, 21) * kSekundenJeTag) + 43200; };
    const auto roh = [this](long long s) { return Suche(s).minuten; };
    const bool sueden = roh(mittag(jahr, 12)) > roh(mittag(jahr, 6));
    const int wintermonat = sueden ? 6 : 12;
    const int vorher = sekunde < mittag(jahr, wintermonat) ? jahr - 1 : jahr;
    const int a = roh(mittag(vorher, wintermonat)), b = roh(mittag(vorher + 1, wintermonat));
    if (minuten > std::max(a, b)) return Zeitart::Sommerzeit;
    if (minuten < std::min(a, b)) return Zeitart::Sonderzeit;
    return Zeitart::Normalzeit;
}

Versatz Uhr::Bei(Moment moment) const
{
    if (!regeln_) return {minuten_, Zeitart::Normalzeit, false};
    MinutenBei(SekundeVon(moment));
    return regeln_->letzter.versatz;
}

bool Uhr::Gleichbleibend(Moment von, Moment bis) const
{
    if (!regeln_) return true;
    const long long ende = SekundeVon(bis);
    MinutenBei(SekundeVon(von));
    return ende < regeln_->letzter.bis;
}

Versatz Uhr::Am(double datum) const
{
    if (!regeln_) return {minuten_, Zeitart::Normalzeit, false};
    // Noon on the clock is universal noon less the offset that holds then.
    const long long mittag = MitternachtSekunde(datum) + kSekundenJeTag / 2;
    int minuten = MinutenBei(mittag);
    for (int schritt = 0; schritt < 2; ++schritt) {
        const int dann = MinutenBei(mittag - minuten * 60LL);
        if (dann == minuten) break;
        minuten = dann;
    }
    Versatz v = regeln_->letzter.versatz;
    // Whether the clock changes in the year of its date, which its noon may
    // leave on a clock far from universal time.
    const int jahr = JahrDesTages(Abrunden(mittag, kSekundenJeTag));
    if (jahr != regeln_->letzter.jahr) v.wechselImJahr = JahrVon(jahr).wechsel;
    return v;
}

Tagesbestand Uhr::Bestand(double datum) const
{
    if (!regeln_) return Tagesbestand::einmal;
    const long long anfang = MitternachtSekunde(datum), ende = anfang + kSekundenJeTag;
    // Each change of the clock within fifteen hours of the day either way
    // (no offset reaches further): one that jumps forward over the whole day
    // leaves it out, one that goes back over it gives it twice.
    const long long spanne = 15 * 3600;
    MinutenBei(anfang - spanne);
    if (ende + spanne < regeln_->letzter.bis) return Tagesbestand::einmal;
    int vorher = regeln_->letzter.versatz.minuten;
    for (int jahr = JahrDerSekunde(anfang - spanne); jahr <= JahrDerSekunde(ende + spanne); ++jahr) {
        for (const Uhrabschnitt& a : JahrVon(jahr).abschnitte) {
            if (a.ab <= anfang - spanne || a.ab > ende + spanne) continue;
            const long long vor = a.ab + vorher * 60LL, nach = a.ab + a.minuten * 60LL;
            if (vor <= anfang && ende <= nach) return Tagesbestand::keinmal;
            if (nach <= anfang && ende <= vor) return Tagesbestand::zweimal;
            vorher = a.minuten;
        }
    }
    return Tagesbestand::einmal;
}

std::string Uhr::Beschreibung(const Versatz& versatz) const
{
    if (!regeln_) return UtcVersatzText(versatz.minuten);
    std::string text = regeln_->name;
    if (versatz.wechselImJahr) text += std::string(" · ") + ZeitartName(versatz.art);
    return text + " · " + UtcVersatzText(versatz.minuten);
}

// tivar-cli's command line: the input is split into arguments at each zero
// byte. Every call is carried out or refused with one German sentence
// (Aufruffehler, or Ortslistenfehler for a stored place); what is carried
// out stays within the ranges the options promise. Both lookups tivar-cli
// hands over are given, so that every option can be reached.
#include "aufruf.h"
#include "datum.h"
#include "region.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Falsch(const char* was)
{
    std::fprintf(stderr, "Aufruf: %s\n", was);
    std::abort();
}

// A small places list: Bern, a place with unusable values, one with a
// region, and a name whose list cannot be read.
std::optional<Standort> Suche(const std::string& name)
{
    if (name == "Bern") return Standort{"Bern", "46.95", "7.45", "1"};
    if (name == "Kaputt") return Standort{"Kaputt", "Nord", "1e999", "2,5", "Mars/Olymp"};
    if (name == "Kolkata") return Standort{"Kolkata", " 22,57 ", "88.36", "x", "Asia/Kolkata"};
    if (name == "Fehler") throw Ortslistenfehler("Die Ortsliste kann nicht gelesen werden.");
    return std::nullopt;
}

// A small city database for --city, as tivar-cli asks it: a city with its
// region, one whose region the system does not know, none for the rest.
std::optional<Standort> SucheStadt(const std::string& name)
{
    if (name == "Zürich") return Standort{"Zürich, Kanton Zürich, Schweiz", "47.36667", "8.55", "1", "Europe/Zurich"};
    if (name == "Atlantis") return Standort{"Atlantis, Ozean", "31", "-24", "-1", "Atlantis/Hafen"};
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    std::vector<std::string> argumente(1);
    for (std::size_t i = 0; i < groesse; ++i) {
        if (daten[i] == 0)
            argumente.emplace_back();
        else
            argumente.back() += static_cast<char>(daten[i]);
    }
    const double heute = EncodeDate(2024, 6, 21);
    Auftrag a;
    try {
        a = LeseAufruf(argumente, heute, Suche, SucheStadt);
    } catch (const Aufruffehler& e) {
        if (std::string(e.what()).empty()) Falsch("Aufruffehler ohne Satz");
        return 0;
    } catch (const Ortslistenfehler& e) {
        if (std::string(e.what()).empty()) Falsch("Ortslistenfehler ohne Satz");
        return 0;
    }
    if (a.hilfe || a.version || a.ortsnamen || a.zonennamen) return 0;
    if (!(std::fabs(a.breite) <= 90) || !(std::fabs(a.laenge) <= 180)) Falsch("Koordinate außerhalb");
    if (!(a.von <= a.bis)) Falsch("--to vor --date");
    if (!a.uhr.Name().empty() && !RegionBekannt(QString::fromStdString(a.uhr.Name()))) Falsch("unbekannte Region");
    return 0;
}

// The command line of tivar-cli. Reading happens in two steps: the arguments
// are first gathered by name (checked against the option table), then each
// value is interpreted. A new option is one row in the table and one step in
// the interpretation. A place name fills in latitude, longitude and zone (or
// region) where the call does not give them itself.
#pragma once

#include "bericht.h"
#include "fehler.h"
#include "standort.h"
#include "tagesergebnis.h"
#include "uhr.h"
#include "zone.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Auftrag {
    bool hilfe = false;
    bool version = false;
    bool ortsnamen = false;  // list the names of the stored places
    bool zonennamen = false; // list the names of the regions the system knows
    double breite = 0;   // degrees, north positive
    double laenge = 0;   // degrees, east positive
    // The clock of the times: --zone's whole hours, --tz's region, a stored
    // place's region or zone; UTC without any.
    Uhr uhr = Uhr::Fest(0);
    double von = 0;      // first day, date value
    double bis = 0;      // last day, date value, not before von
    Berichtsformat format = Berichtsformat::Text;
    bool erweitert = false;  // CSV and text also give noon, nautical twilight, golden and blue hour
    Modell modell = Modell::kompakt;
    std::string suchtext;  // --search: list the cities matching it instead of computing
    std::string stadt;     // --city: the city as shown, "Zürich, Kanton Zürich, Schweiz"
    // --position: where the sun stands at a reading of the clock (hours of
    // each date), or at the present moment (positionJetzt); with --step a
    // row every so many minutes from then to the end of the day.
    std::optional<double> position;
    bool positionJetzt = false;
    int schritt = 0;  // minutes; 0: the one moment
};

// A command line that cannot be carried out; the message is one sentence
// in the language of the run that names the option.
class Aufruffehler : public Exception {
public:
    using Exception::Exception;
};

// A places list that cannot be read, or a stored place whose values cannot
// be used; the call itself is fine. One sentence in the language of the run.
class Ortslistenfehler : public Exception {
public:
    using Exception::Exception;
};

// Finds a stored place by name; nothing when there is none of that name.
// Throws Ortslistenfehler when the list cannot be read.
using OrtSuche = std::function<std::optional<Standort>(const std::string& name)>;

// argumente without the program name; heute is the date value of today.
// suche is asked only when the call names a place, stadtsuche only when it
// names a city (--city; the place it gives is named as the city is shown).
// Blanks before and after a value do not count, in every option and in the
// stored values of a place.
Auftrag LeseAufruf(const std::vector<std::string>& argumente, double heute, const OrtSuche& suche = {},
                   const OrtSuche& stadtsuche = {});

// The value of --language or its German name --sprache ("--language en",
// "--sprache=en", blanks around it dropped), looked for before the rest of the call is read, so that every
// message about the call can be given in that language; nothing without
// one. Whether there are texts for it is checked with the rest of the call.
std::optional<std::string> SpracheImAufruf(const std::vector<std::string>& argumente);

// --help's text.
std::string Gebrauch();

// The texts of tivar-cli a user reads, as written here in German, in the
// language loaded for the run (base/text.h); context "Aufruf".
const char* AufrufText(const char* text);
// A sentence of those texts with its values put in for %1 to %9 (Satz).
std::string AufrufSatz(const char* muster, std::initializer_list<std::string_view> werte);

// The command line of tivar-cli. Reading happens in two steps: the arguments
// are first gathered by name (checked against the option table), then each
// value is interpreted. A new option is one row in the table and one step in
// the interpretation (a place name, for instance, would fill in latitude,
// longitude and zone before they are required).
#pragma once

#include "bericht.h"

#include <stdexcept>
#include <string>
#include <vector>

struct Auftrag {
    bool hilfe = false;
    double breite = 0;   // degrees, north positive
    double laenge = 0;   // degrees, east positive
    int zone = 0;        // hours added to universal time
    double von = 0;      // first day, date value
    double bis = 0;      // last day, date value, not before von
    Berichtsformat format = Berichtsformat::Text;
};

// A command line that cannot be carried out; the message is one German
// sentence that names the option.
class Aufruffehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// argumente without the program name; heute is the date value of today.
Auftrag LeseAufruf(const std::vector<std::string>& argumente, double heute);

std::string Gebrauch();

// --search and --city: the system's city database for scripts.
#pragma once

#include "aufruf.h"

#include <optional>
#include <string>

// The city lookup of --city: the first match of the name in the order of
// --search (BesteStadt) as a place whose name is the city as shown, "Zürich,
// Kanton Zürich, Schweiz", with its region; nothing when no city matches.
// Where several match, a line on standard error says how many and which
// one was taken.
std::optional<Standort> SucheStadt(const std::string& name);

// --search: the matches, the most populous first, as lines "Zürich, Kanton
// Zürich, Schweiz, 47.37, 8.55, Europe/Zurich" or as a JSON array. Returns
// 0, or 1 after a sentence on stderr when nothing matches. Throws
// Aufruffehler for a text too short to search and for CSV.
int ZeigeStaedte(const std::string& text, Berichtsformat format);

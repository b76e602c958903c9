// --search and --city: the system's city database for scripts.
#pragma once

#include "aufruf.h"

#include <optional>
#include <string>

// The city lookup of --city: the best match of the name (the most populous
// of the cities of exactly that name, else of all matches) as a place whose
// name is the city as shown, "Zürich, Kanton Zürich, Schweiz", with its
// region; nothing when no city matches.
std::optional<Standort> SucheStadt(const std::string& name);

// --search: the matches, the most populous first, as lines "Zürich, Kanton
// Zürich, Schweiz, 47.37, 8.55, Europe/Zurich" or as a JSON array. Returns
// 0, or 1 after a sentence on stderr when nothing matches. Throws
// Aufruffehler for a text too short to search and for CSV.
int ZeigeStaedte(const std::string& text, Berichtsformat format);

// --place looks in the places list of the program itself, so that a place
// saved in the places editor is found by name from a script.
#pragma once

#include "aufruf.h"

#include <string>
#include <vector>

// The OrtSuche of tivar-cli: the data folder's standort.xml, else the working
// folder's, else the default place, as the program loads them.
std::optional<Standort> SucheGespeichertenOrt(const std::string& name);

// The names of the places in that list, in list order (for the shell's
// completion of --place). Throws Ortslistenfehler when it cannot be read.
std::vector<std::string> GespeicherteOrtNamen();

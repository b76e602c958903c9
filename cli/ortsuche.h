// --place looks in the places list of the program itself, so that a place
// saved in the places editor is found by name from a script.
#pragma once

#include "aufruf.h"

// The OrtSuche of tivar-cli: the data folder's standort.xml, else the working
// folder's, else the default place, as the program loads them.
std::optional<Standort> SucheGespeichertenOrt(const std::string& name);

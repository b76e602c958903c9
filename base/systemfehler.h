// German texts for the operating system's error numbers (errno), so that no
// English system message reaches the user.
#pragma once

#include <string>

// A short German phrase such as "keine Berechtigung" or "kein Platz mehr auf
// dem Datenträger", to be put into a sentence; "Systemfehler Nr. N" for a
// number without a text of its own.
std::string SystemFehlerText(int fehlernummer);

// The same as a sentence of its own, without the full stop, for a message
// that names the reason after the file: "Auf dem Datenträger ist kein Platz
// mehr", "Keine Berechtigung".
std::string SystemFehlerSatz(int fehlernummer);

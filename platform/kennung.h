// Who the program is to the desktop: the organisation and application names
// from which its settings file (~/.config/velmarik/tivar.conf) and its data
// folder (~/.local/share/velmarik/tivar) follow. They stand here once.
#pragma once

#include "einstellungen.h"

namespace Kennung {

inline constexpr const char* kFirma = "velmarik";
inline constexpr const char* kProgramm = "tivar";

// Gives the application object these names, before anything asks for a
// settings or data path. A program of its own (the help viewer) passes its
// own name; the organisation stays the same.
void Setze(const char* programm = kProgramm);

}  // namespace Kennung

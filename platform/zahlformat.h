// The user's number settings (the decimal separator), taken from the system
// locale once at start; tests may set them.
#pragma once

#include "zahlen.h"

const FormatSettings& BenutzerFormat();
void SetzeBenutzerFormat(const FormatSettings& fs);

// The user's number settings (the decimal separator), taken from the system
// locale once at start; tests may set them.
#pragma once

#include "zahlen.h"

const FormatSettings& BenutzerFormat();
void SetzeBenutzerFormat(const FormatSettings& fs);

// The decimal separator of the system locale.
char SystemDezimalzeichen();

// The user's settings for reading typed numbers: a point or a comma is the
// decimal separator; numbers are written with the user's one.
FormatSettings EingabeFormat();

// The time zone code of Qt and ICU uses the wide vector registers of the
// processor and may return with their upper halves in use. On Intel
// processors every later SSE instruction of the solar models then pays a
// transition penalty, which made each day's calculation after the first
// region lookup six to eleven times slower for the rest of the process (AMD
// processors do not pay it). Every function that calls into that code clears
// the state on its way out.
#pragma once

// Clears the upper halves of the vector registers where the processor has
// them (AVX); nothing elsewhere.
void VerlasseFremdenCode();

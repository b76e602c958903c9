// The one road from a place and a date to the day: where the place is, the
// clock its times are read on, and the solar model. Every front end takes
// its days from here.
#pragma once

#include "modell.h"
#include "tagesergebnis.h"
#include "uhr.h"

// A place as its day is computed: its coordinates and its clock.
struct Ort {
    Rechenort lage;
    Uhr uhr;
};

// The day of a date on the place's clock, by the model, with everything
// the extent asks for. The day is named by the clock's offset at its noon
// (tag.versatz); a moment that falls on the other side of a change of the
// clock is read on the offset in force at that moment (tag.Ablesung). A date
// the clock never shows, or shows twice, comes back without times
// (tag.bestand). A fixed offset computes the model's day of that date, as the
// program always has (a zone far from the sun's own time gives times such as
// 30:22); a region's clock shows the times of its own date, also where it
// runs a day ahead of the sun or behind it (Kiritimati, UTC+14 at 157° west:
// sunrise 6:22). Returns false, tag left as it was, for a date the model
// cannot compute.
bool BerechneTagAm(const Ort& ort, double datum, Modell modell, Umfang umfang, Tagesergebnis& tag);

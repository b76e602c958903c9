// The precise solar model: the sun's apparent place from a truncated
// planetary theory, taken at the moment of each event, the standard
// altitudes of the sun's centre, and times rounded to the nearest minute as
// almanacs print them.
#pragma once

#include "modell.h"

// A Modellfunktion. The date is the calendar day the date value falls on; its
// events are those around the sun's transit nearest to 12:00 local mean time.
// An altitude is normal when the sun crosses it both in the morning and in the
// evening; when it crosses on one side only (the sun just grazes it around
// midnight, which the other side's lower culmination misses), it counts as
// staying above it, and the crossing that exists keeps its time.
bool BerechneGenau(const Rechenort& ort, double datum, int versatzMinuten, Umfang umfang, Tagesergebnis& tag) noexcept;

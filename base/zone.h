// The time zone as the program stores and computes it: whole hours added to
// universal time. One type and one range for every front end.
#pragma once

using Zone = int;

// The zones in use on Earth run from twelve hours behind universal time to
// fourteen hours ahead of it. A control may show less (the main window's
// slider stops at +12); a value outside this range is never a zone.
inline constexpr Zone kZoneMin = -12;
inline constexpr Zone kZoneMax = 14;

constexpr bool ZoneImBereich(long long stunden) { return stunden >= kZoneMin && stunden <= kZoneMax; }

// The time zone as the program stores and computes it: whole hours added to
// universal time. One type and one range for every front end.
#pragma once

#include <string>

using Zone = int;

// The zones in use on Earth run from twelve hours behind universal time to
// fourteen hours ahead of it. A control may show less (the main window's
// slider stops at +12); a value outside this range is never a zone.
inline constexpr Zone kZoneMin = -12;
inline constexpr Zone kZoneMax = 14;

constexpr bool ZoneImBereich(long long stunden) { return stunden >= kZoneMin && stunden <= kZoneMax; }

// A clock's offset in minutes added to universal time, for the regions whose
// offset has half or quarter hours (+5:30, +5:45, -3:30). The same range as
// the zones.
inline constexpr int kVersatzMin = kZoneMin * 60;
inline constexpr int kVersatzMax = kZoneMax * 60;

// "+02:00", "+05:30", "-03:30", "+00:00": the offset as ISO 8601 writes it.
std::string IsoVersatzText(int minuten);

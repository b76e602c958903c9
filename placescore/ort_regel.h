// The one rule by which a stored place is read into what the program
// computes with: its coordinates and its clock. Each stored value is either
// usable as it stands or has a flaw, which is named; the window and tivar-cli
// decide from that what to do (the window puts in a default and says so,
// tivar-cli refuses unless an option gives the value).
#pragma once

#include "ortstag.h"
#include "standort.h"
#include "uhr.h"
#include "zone.h"

#include <QString>

#include <optional>
#include <variant>

enum class Mangel {
    keiner,
    leer,        // nothing but white space is stored
    keineZahl,   // a coordinate that is no number, a zone that is no whole number
    ausserhalb,  // a number outside its range
    unbekannt,   // a region the system's time zone database does not know
};

// One stored value as read.
template <typename T>
struct Angabe {
    std::optional<T> wert;  // the value read, also one outside its range
    QString text;           // as stored, without white space (line ends too) around it
    Mangel mangel = Mangel::keiner;

    bool Brauchbar() const { return mangel == Mangel::keiner && wert.has_value(); }
};

struct OrtAngaben {
    QString name;
    // Degrees as koordinate.h reads them ("46.95", "46,95", "46°57′N").
    Angabe<double> breite;  // -90 to 90
    Angabe<double> laenge;  // -180 to 180
    Angabe<Zone> zone;      // whole hours, kZoneMin to kZoneMax
    // The region's clock; an empty text without a flaw: the place has none
    // and keeps its zone.
    Angabe<Uhr> region;

    // The clock the place's times are read on where the stored values give
    // one: its region's where it has one, else its zone's. Nothing where the
    // one that counts cannot be used.
    std::optional<Uhr> UhrDesOrtes() const;
};

OrtAngaben LiesOrtAngaben(const Standort& ort);

// What keeps a stored place from being computed as it stands: the first
// value that cannot be used, in the order latitude, longitude, clock.
struct OrtMangel {
    enum class Wert { breite, laenge, zone, region };
    Wert wert = Wert::breite;
    Mangel mangel = Mangel::keiner;
    QString text;  // as stored, without white space around it
};

// Values that stand in for the stored ones (tivar-cli's --lat, --lon, --tz
// and --zone); a stored value they replace need not be usable.
struct OrtVorgaben {
    std::optional<double> breite;
    std::optional<double> laenge;
    std::optional<Uhr> uhr;
};

// A stored place as its day is computed, or what is wrong with it: the one
// rule the main window's owner of the day and tivar-cli share. The clock is
// the region's where one is stored, else the zone's.
std::variant<Ort, OrtMangel> RechenortDesOrtes(const OrtAngaben& angaben, const OrtVorgaben& vorgaben = {});
std::variant<Ort, OrtMangel> RechenortDesOrtes(const Standort& ort);

// The ranges, for the messages that name them.
inline constexpr double kBreiteGrenze = 90.0;
inline constexpr double kLaengeGrenze = 180.0;

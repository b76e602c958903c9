// One stored place: four free texts and the place's time zone region, in the
// order of the places table's columns. Nothing here checks or converts them.
#pragma once

#include "fehler.h"

#include <QString>

struct Standort {
    // Name, north, east, zone and region: the columns 0 to 4 of the places
    // table. The file holds the first four in this order (attribute name,
    // then Nord, ost and zone) and the region as the attribute zeitzone.
    static constexpr int kFelder = 5;

    QString name;
    QString nord;
    QString ost;
    QString zone;
    // An IANA name such as "Europe/Zurich", the attribute zeitzone of the
    // file's ort; empty for a place that has none and keeps its zone.
    QString region{};  // "{}": a place given by its four texts alone has none
    // The fields among name, north, east and zone (bit i: field i) that
    // hold " " only because they were empty when the place came into the
    // places table, which marks every cell of such a place as filled (see
    // OrtTabelle::NimmOrtAuf). The file gets them back empty; a blank typed
    // by the user is no such mark. Not compared: the texts are the place.
    quint8 fuellBlanks = 0;

    bool FuellBlank(int feld) const { return (fuellBlanks >> feld) & 1u; }

    // The field at a position from 0 to 4; any other throws EListError.
    const QString& Text(int feld) const { return const_cast<Standort*>(this)->Text(feld); }
    QString& Text(int feld)
    {
        switch (feld) {
        case 0: return name;
        case 1: return nord;
        case 2: return ost;
        case 3: return zone;
        case 4: return region;
        }
        throw EListError(feld);
    }

    friend bool operator==(const Standort& a, const Standort& b)
    {
        return a.name == b.name && a.nord == b.nord && a.ost == b.ost && a.zone == b.zone && a.region == b.region;
    }
    friend bool operator!=(const Standort& a, const Standort& b) { return !(a == b); }
};
// Lists of places grow by moving memory, not by copying each text.
Q_DECLARE_TYPEINFO(Standort, Q_RELOCATABLE_TYPE);

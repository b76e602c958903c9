// One stored place: four free texts, in the order of the places table's
// columns and of the places file. Nothing here checks or converts them.
#pragma once

#include "fehler.h"

#include <QString>

struct Standort {
    // Name, north, east and zone: the columns 0 to 3 of the places table and
    // the order of the file (attribute name, then Nord, ost and zone).
    static constexpr int kFelder = 4;

    QString name;
    QString nord;
    QString ost;
    QString zone;

    // The field at a position from 0 to 3; any other throws EListError.
    const QString& Text(int feld) const { return const_cast<Standort*>(this)->Text(feld); }
    QString& Text(int feld)
    {
        switch (feld) {
        case 0: return name;
        case 1: return nord;
        case 2: return ost;
        case 3: return zone;
        }
        throw EListError(feld);
    }

    friend bool operator==(const Standort& a, const Standort& b)
    {
        return a.name == b.name && a.nord == b.nord && a.ost == b.ost && a.zone == b.zone;
    }
    friend bool operator!=(const Standort& a, const Standort& b) { return !(a == b); }
};
// Lists of places grow by moving memory, not by copying each text.
Q_DECLARE_TYPEINFO(Standort, Q_RELOCATABLE_TYPE);

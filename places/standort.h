// One stored place: four free texts, in the order of the places table's
// columns and of the places file. Nothing here checks or converts them.
#pragma once

#include <QString>

struct Standort {
    QString name;
    QString nord;
    QString ost;
    QString zone;

    friend bool operator==(const Standort& a, const Standort& b)
    {
        return a.name == b.name && a.nord == b.nord && a.ost == b.ost && a.zone == b.zone;
    }
    friend bool operator!=(const Standort& a, const Standort& b) { return !(a == b); }
};

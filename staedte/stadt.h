// A city of the system's city database: what a search shows of it and what
// a place made from it takes over.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

struct Stadt {
    QString name;    // "Zürich", in the language of the names (see StadtnamenSprache)
    QString gebiet;  // the state, canton or province: "Kanton Zürich"; may be empty
    QString land;    // the country: "Schweiz"
    double breite = 0;  // degrees, north positive
    double laenge = 0;  // degrees, east positive
    quint32 einwohner = 0;
    QString region;  // the IANA time zone region: "Europe/Zurich"

    // "Zürich, Kanton Zürich, Schweiz": name, state and country, the empty
    // ones left out, so that two cities of one name tell apart.
    QString Anzeige() const;

    friend bool operator==(const Stadt& a, const Stadt& b)
    {
        return a.name == b.name && a.gebiet == b.gebiet && a.land == b.land && a.breite == b.breite &&
               a.laenge == b.laenge && a.einwohner == b.einwohner && a.region == b.region;
    }
};
Q_DECLARE_TYPEINFO(Stadt, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Stadt)

using Staedte = QList<Stadt>;

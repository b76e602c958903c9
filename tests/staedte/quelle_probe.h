// A city source for tests: answers from a fixed table and notes every text it
// was asked, so that a test sees which queries a search made.
#pragma once

#include "stadtsuche.h"

#include <QMap>
#include <QStringList>

#include <memory>

struct QuelleProbe {
    QMap<QString, Staedte> antworten;
    std::shared_ptr<QStringList> gefragt = std::make_shared<QStringList>();

    // The source to hand over; it keeps the notes alive on its own.
    Stadtquelle Quelle() const
    {
        return [antworten = antworten, gefragt = gefragt](const QString& text) {
            gefragt->append(text);
            return antworten.value(text);
        };
    }
};

inline Stadt Probestadt(const QString& name, quint32 einwohner, const QString& region = QStringLiteral("Europe/Zurich"))
{
    Stadt s;
    s.name = name;
    s.gebiet = QStringLiteral("Gebiet von ") + name;
    s.land = QStringLiteral("Probeland");
    s.breite = 47.5;
    s.laenge = 8.25;
    s.einwohner = einwohner;
    s.region = region;
    return s;
}

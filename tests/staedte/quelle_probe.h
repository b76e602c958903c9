// City sources for tests: one answers from a fixed table, one only when the
// test lets it; both note every text they were asked, so that a test sees
// which queries a search made.
#pragma once

#include "stadtsuche.h"

#include <QMap>
#include <QSemaphore>
#include <QStringList>
#include <QTest>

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

inline Stadt Probestadt(const QString& name, quint32 einwohner, const QString& region = QStringLiteral("Europe/Zurich"));

// A source that answers each query (with one city of the text's name) only
// after a release of `frei`, as a slow database would.
struct Schleuse {
    std::shared_ptr<QSemaphore> frei = std::make_shared<QSemaphore>();
    std::shared_ptr<QSemaphore> gefragt = std::make_shared<QSemaphore>();
    std::shared_ptr<QStringList> texte = std::make_shared<QStringList>();

    // Waits for the next query, the event loop running meanwhile: the end of
    // the query before it is reported through it.
    bool Gefragt() const { return QTest::qWaitFor([this] { return gefragt->tryAcquire(); }, 20000); }

    Stadtquelle Quelle() const
    {
        return [frei = frei, gefragt = gefragt, texte = texte](const QString& text) {
            texte->append(text);
            gefragt->release();
            frei->acquire();
            return Staedte{Probestadt(text, 1000)};
        };
    }
};

inline Stadt Probestadt(const QString& name, quint32 einwohner, const QString& region)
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

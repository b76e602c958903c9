// A city search that runs beside the window: one query of the database takes
// a noticeable part of a second, so it runs in a worker thread and the
// window goes on taking keys. While one runs, only the latest text waits for
// its turn; the texts typed in between are never searched.
#pragma once

#include "stadtsuche.h"

#include <QFutureWatcher>
#include <QObject>

class Suchlauf : public QObject {
    Q_OBJECT
public:
    // Decides the language of the names (StadtnamenSprache) before any worker starts.
    explicit Suchlauf(Stadtquelle quelle = DatenbankAbfrage, QObject* parent = nullptr);
    ~Suchlauf() override;

    // Searches what the user typed (SucheStaedte). A text too short is
    // answered at once, without a query; the same text as the last one needs
    // no new query (its answer stands or is coming).
    void Suche(const QString& eingabe);
    // The text searched for last (Suchtext of the input).
    const QString& Gesucht() const { return gesucht_; }
    bool Laeuft() const { return laeuft_; }

signals:
    // The matches of the latest text; a result for an older text is dropped.
    void Gefunden(const QString& suchtext, const Staedte& treffer);
    // The database could not be searched: one German sentence.
    void Fehlgeschlagen(const QString& suchtext, const QString& meldung);

private:
    struct Antwort {
        QString suchtext;
        Staedte treffer;
        QString fehler;
    };
    void Starte(const QString& suchtext);
    void Fertig();

    Stadtquelle quelle_;
    QFutureWatcher<Antwort> waechter_;
    QString gesucht_;       // the latest text asked for
    bool laeuft_ = false;   // a query is in the worker
    bool beantwortet_ = false;  // gesucht_ has had its answer
};

// The present moment for the windows that show it, and a signal when a new
// minute of it begins. Where the moment comes from can be put in place, so
// that a test decides what "now" is and when a minute has passed.
#pragma once

#include <QObject>

#include <functional>

class QTimer;

class Gegenwart : public QObject {
    Q_OBJECT
public:
    // Returns the present moment: days since 30 December 1899, 0:00
    // universal time, the fraction being the time of day.
    using Quelle = std::function<double()>;

    // Asks the system clock until another source is put in place.
    explicit Gegenwart(QObject* parent = nullptr);

    void SetzeQuelle(Quelle quelle);
    const Quelle& QuelleDerZeit() const { return quelle_; }
    double Jetzt() const { return quelle_(); }

    // Time went on: Minute() is emitted. The timer calls it at the start of
    // each minute of the system clock; a test with a source of its own calls
    // it after moving its time on.
    void Weiter();

signals:
    void Minute();

private:
    void StelleWecker();

    Quelle quelle_;
    QTimer* wecker_;
};

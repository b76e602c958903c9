#include "schutz.h"

#include "meldung.h"

namespace Fehlerbericht {

const char* const kSatz = ". Es ist ein Fehler in der Berechnung aufgetreten.";

namespace {
Handler& handler()
{
    static Handler h;
    return h;
}
}  // namespace

void Setze(Handler h) { handler() = std::move(h); }

void Standard(const QString& meldung) { Meldungen::Fehler(meldung + QString::fromUtf8(kSatz)); }

void Melde(const QString& meldung)
{
    if (handler())
        handler()(meldung);
    else
        Standard(meldung);
}

void Melde(const std::exception& e) { Melde(QString::fromUtf8(e.what())); }

void MeldeUnbekannt() { Melde(QStringLiteral("Unbekannter Fehler")); }

}  // namespace Fehlerbericht

#include "schutz.h"

#include "meldung.h"

namespace Fehlerbericht {

namespace {

const char* const kUnbekannt = "Unbekannter Fehler";

Handler& handler()
{
    static Handler h;
    return h;
}

// The message of the error being handled.
QString aktuelleMeldung()
{
    try {
        throw;
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QString::fromUtf8(kUnbekannt);
    }
}

}  // namespace

void Setze(Handler h) { handler() = std::move(h); }

void Standard(const QString& meldung) { Zeige(meldung, Fehlersatz::kBerechnung); }

void Melde(const QString& meldung)
{
    if (handler())
        handler()(meldung);
    else
        Standard(meldung);
}

void Melde(const std::exception& e) { Melde(QString::fromUtf8(e.what())); }

void MeldeUnbekannt() { Melde(QString::fromUtf8(kUnbekannt)); }

void Zeige(const QString& meldung, const char* satz, QWidget* fenster)
{
    Meldungen::Fehler(meldung + QString::fromUtf8(satz), fenster);
}

void ZeigeAktuellen(const char* satz, QWidget* fenster) { Zeige(aktuelleMeldung(), satz, fenster); }

}  // namespace Fehlerbericht

#include "schutz.h"

#include "meldung.h"

namespace Fehlerbericht {

namespace {

const char* const kUnbekannt = QT_TRANSLATE_NOOP("Fehlerbericht", "Unbekannter Fehler");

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
        return QCoreApplication::translate("Fehlerbericht", kUnbekannt);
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

void MeldeUnbekannt() { Melde(QCoreApplication::translate("Fehlerbericht", kUnbekannt)); }

void Zeige(const QString& meldung, const char* satz, QWidget* fenster)
{
    Meldungen::Fehler(meldung + QCoreApplication::translate("Fehlersatz", satz), fenster);
}

void ZeigeAktuellen(const char* satz, QWidget* fenster) { Zeige(aktuelleMeldung(), satz, fenster); }

}  // namespace Fehlerbericht

#include "schutz.h"

#include "fehler.h"
#include "meldung.h"

#include <QCoreApplication>
#include <QObject>

#include <new>

namespace Fehlerbericht {

namespace {


Handler& handler()
{
    static Handler h;
    return h;
}

// The message of the error being handled. The program's own errors carry a
// sentence in the user's language; an error of the libraries does not, so it
// gets one, with the library's words in brackets for whoever reports it.
QString aktuelleMeldung()
{
    try {
        throw;
    } catch (const Exception& e) {
        return QString::fromStdString(e.Message());
    } catch (const std::bad_alloc&) {
        return QCoreApplication::translate("Fehlerbericht", "Der Arbeitsspeicher reicht nicht");
    } catch (const std::exception& e) {
        return QCoreApplication::translate("Fehlerbericht", "Unerwarteter Fehler (%1)").arg(QString::fromUtf8(e.what()));
    } catch (...) {
        return QCoreApplication::translate("Fehlerbericht", "Unbekannter Fehler");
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

void MeldeAktuellen() { Melde(aktuelleMeldung()); }

void Zeige(const QString& meldung, const char* satz, QWidget* fenster)
{
    Meldungen::Fehler(meldung + QString::fromUtf8(satz), fenster);
}

void ZeigeAktuellen(const char* satz, QWidget* fenster) { Zeige(aktuelleMeldung(), satz, fenster); }

}  // namespace Fehlerbericht

void TrenneHandler(QObject* fenster)
{
    QObject::disconnect(fenster, nullptr, fenster, nullptr);
    for (QObject* kind : fenster->findChildren<QObject*>()) QObject::disconnect(kind, nullptr, fenster, nullptr);
}

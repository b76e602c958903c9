#include "ortsuche.h"

#include "fehler.h"
#include "kennung.h"
#include "ort_datei.h"

std::optional<Standort> SucheGespeichertenOrt(const std::string& name)
{
    // QStandardPaths builds the data folder from these names; without them
    // the folder would not be the program's.
    Kennung::Setze();
    try {
        return SucheOrt(QString::fromLocal8Bit(name.c_str()), DatenOrdnerOhneMeldung());
    } catch (const Exception& e) {
        throw Ortslistenfehler(AufrufSatz(
            QT_TRANSLATE_NOOP("Aufruf", "Die Ortsliste für --place kann nicht gelesen werden: %1."), {e.Message()}));
    }
}

std::vector<std::string> GespeicherteOrtNamen()
{
    Kennung::Setze();
    QList<Standort> orte;
    // tivar-cli never saves the list: the places editor's promise to keep a
    // broken file aside before it first saves is not its to give.
    try {
        orte = OrteZumAnsehen(DatenOrdnerOhneMeldung());
    } catch (const Exception& e) {
        throw Ortslistenfehler(
            AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Die Ortsliste für --list-places kann nicht gelesen werden: %1."),
                       {e.Message()}));
    }
    std::vector<std::string> namen;
    for (const Standort& ort : orte) namen.push_back(ort.name.toStdString());
    return namen;
}

#include "ort_aufnahme.h"

#include "ort_abgleich.h"
#include "ort_datei.h"
#include "meldung.h"
#include "schutz.h"
#include "standort.h"

#include <QCoreApplication>

namespace {

// The context of this unit's texts for translation.
struct OrtAufnahme {
    Q_DECLARE_TR_FUNCTIONS(OrtAufnahme)
};

}  // namespace

bool HaengeOrtEin(const QString& pfad, const Standort& ort, const QString& ohneDatei, QWidget* dialog)
{
    if (!OrtDateiVorhanden(pfad)) {
        Meldungen::Box(ohneDatei, OrtAufnahme::tr("Datei ist nicht vorhanden"), dialog);
        return false;
    }
    // Another program may have changed the file since it was read; the
    // append itself keeps whatever the file holds.
    if (!PruefeVorDemAnhaengen(pfad, dialog)) return false;
    return Geschuetzt(Fehlersatz::kGeschrieben, dialog, [&] { HaengeOrtAn(pfad, ort); });
}

int NamensStelle(const QStringList& namen, const QString& name)
{
    const QString gesucht = name.trimmed();
    for (int i = 0; i < namen.size(); ++i)
        if (namen[i].trimmed().compare(gesucht, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool NameInDatei(const QString& pfad, const QString& name)
{
    QStringList namen;
    try {
        for (const Standort& ort : LeseOrtDateiSoweit(pfad).orte) namen << ort.name;
    } catch (const Exception&) {
        return false;
    }
    return NamensStelle(namen, name) >= 0;
}

void MeldeSchonInDerListe(const QString& name, QWidget* dialog)
{
    Meldungen::Box(OrtAufnahme::tr("Der Ort '%1' steht schon in der Ortsliste; er wurde nicht noch einmal "
                                   "aufgenommen.")
                       .arg(name.trimmed()),
                   OrtAufnahme::tr("Zur Ortsliste hinzufügen"), dialog);
}

QString StehtInDerListeText(const QString& name)
{
    return OrtAufnahme::tr("'%1' steht jetzt in der Ortsliste.").arg(name.trimmed());
}

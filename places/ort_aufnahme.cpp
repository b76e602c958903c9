#include "ort_aufnahme.h"

#include "ort_abgleich.h"
#include "ort_datei.h"
#include "meldung.h"
#include "ortsuche_dlg.h"
#include "schutz.h"
#include "stadtsuche.h"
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

QStringList NamenInDatei(const QString& pfad)
{
    QStringList namen;
    try {
        for (const Standort& ort : LeseOrtDateiSoweit(pfad).orte) namen << ort.name;
    } catch (const Exception&) {
        return {};
    }
    return namen;
}

void NimmStadtInDieListe(const Stadt& stadt, const QStringList& namen, Tdlg_ortsuche& suche,
                         const std::function<bool(const Standort&)>& nimm, const std::function<void(int)>& vorhanden)
{
    const Standort ort = StadtAlsOrt(stadt);
    if (const int zeile = NamensStelle(namen, ort.name); zeile >= 0) {
        if (vorhanden) vorhanden(zeile);
        Meldungen::Box(OrtAufnahme::tr("Der Ort '%1' steht schon in der Ortsliste; er wurde nicht noch einmal "
                                       "aufgenommen.")
                           .arg(ort.name.trimmed()),
                       OrtAufnahme::tr("Zur Ortsliste hinzufügen"), &suche);
        return;
    }
    if (nimm(ort)) suche.MeldeZustand(OrtAufnahme::tr("'%1' steht jetzt in der Ortsliste.").arg(ort.name.trimmed()));
}

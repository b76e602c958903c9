/*
 * Brings a place from outside the editor into the places file. HaengeOrtEin appends to a file that
 * is already there, after the check for a file changed by another program. NimmInOrtDatei first
 * tries to create a missing file holding `davor` and the place, and falls back to the append when
 * none was made. NimmStadtInDieListe turns a city into a place, refuses a name the list already
 * has (found by NamensStelle, whose names NamenInDatei can supply), then calls the caller's `nimm`
 * and reports the outcome in the search dialog.
 */
#include "ort_aufnahme.h"

#include "ort_abgleich.h"
#include "ort_datei.h"
#include "meldung.h"
#include "ortsuche_dlg.h"
#include "schutz.h"
#include "stadtsuche.h"
#include "standort.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The context of this unit's texts for translation.
struct OrtAufnahme {
    Q_DECLARE_TR_FUNCTIONS(OrtAufnahme)
};

}  // namespace

QString NeueOrtDateiText(const QString& pfad)
{
    return OrtAufnahme::tr("Die Ortsliste war noch nicht gespeichert; sie steht jetzt in der neuen Datei '%1'.")
        .arg(QDir::toNativeSeparators(pfad));
}

bool HaengeOrtEin(const QString& pfad, const Standort& ort, const QString& ohneDatei, QWidget* dialog)
{
    // A missing file is only reported here, never created; making one is left to NimmInOrtDatei.
    if (!OrtDateiVorhanden(pfad)) {
        Meldungen::Box(ohneDatei, OrtAufnahme::tr("Datei ist nicht vorhanden"), dialog);
        return false;
    }
    // Another program may have changed the file since it was read; the
    // append itself keeps whatever the file holds.
    if (!PruefeVorDemAnhaengen(pfad, dialog)) return false;
    return Geschuetzt(Fehlersatz::kGeschrieben, dialog, [&] { HaengeOrtAn(pfad, ort); });
}

Aufnahme NimmInOrtDatei(const QString& pfad, const Standort& ort, const QList<Standort>& davor, QWidget* dialog)
{
    if (!OrtDateiVorhanden(pfad)) {
        bool angelegt = false;
        // Geschuetzt gives false after an error it reported, and then nothing is taken in;
        // `angelegt` stays false when no file was made.
        if (!Geschuetzt(Fehlersatz::kGeschrieben, dialog, [&] { angelegt = LegeOrtDateiAn(pfad, davor + QList{ort}); }))
            return {};
        // Only this path fills neueDatei, so the search can name the new file.
        if (angelegt) return {true, pfad};
    }
    // There, or made by another program meanwhile: the place is appended.
    return {HaengeOrtEin(pfad, ort, OrtAufnahme::tr("Die Stadt kann nicht übernommen werden"), dialog), {}};
}

int NamensStelle(const QStringList& namen, const QString& name)
{
    const QString gesucht = name.trimmed();
    // Both sides are trimmed and compared without case: with namen {" Genf ", "Bern"}, the name
    // "genf" gives 0.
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
        // Any read error yields no names at all, so the duplicate check then finds nothing.
        return {};
    }
    return namen;
}

void NimmStadtInDieListe(const Stadt& stadt, const QStringList& namen, Tdlg_ortsuche& suche,
                         const std::function<Aufnahme(const Standort&)>& nimm, const std::function<void(int)>& vorhanden)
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
    const Aufnahme aufnahme = nimm(ort);
    // Nothing is reported on failure here; the steps inside `nimm` have already said why.
    if (!aufnahme.aufgenommen) return;
    QString zustand = OrtAufnahme::tr("'%1' steht jetzt in der Ortsliste.").arg(ort.name.trimmed());
    if (!aufnahme.neueDatei.isEmpty())
        zustand += QLatin1Char(' ') + NeueOrtDateiText(aufnahme.neueDatei);
    suche.MeldeZustand(zustand);
}

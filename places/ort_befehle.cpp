/*
 * Wraps each places step the main window needs in Geschuetzt with its error sentence, so a thrown
 * error becomes a box and the step returns false. Loading, saving and the editor's check all go
 * through the places file of the data folder.
 */
#include "ort_befehle.h"

#include "fehler.h"
#include "ort_abgleich.h"
#include "ort_datei.h"
#include "ort_dlg.h"
#include "ort_tabelle.h"
#include "schutz.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QSignalBlocker>

QString DatenOrdnerAus(const QString& ermittelt)
{
    // The temporary folder stays the result unless the lookup succeeded; an empty lookup throws,
    // and Geschuetzt shows it.
    QString ordner = QDir::tempPath();
    Geschuetzt(Fehlersatz::kPfad, nullptr, [&] {
        if (ermittelt.isEmpty()) throw Exception(
            QCoreApplication::translate("OrtBefehle", "Der Ordner für die Anwendungsdaten ist unbekannt").toStdString());
        ordner = ermittelt;
    });
    return ordner;
}

QString ErmittleDatenOrdner() { return DatenOrdnerAus(LokalerDatenOrdner()); }

bool LadeOrte(OrtTabelle& tabelle, const QString& datenOrdner)
{
    return Geschuetzt(Fehlersatz::kGelesen, nullptr, [&] { FuelleOrte(tabelle, datenOrdner); });
}

void FuelleOrtAuswahl(QComboBox* cmb, const OrtTabelle& tabelle, int auswahl)
{
    // The blocker keeps clear, addItems and setCurrentIndex from sending change signals.
    const QSignalBlocker still(cmb);
    // The typed text is kept before clear() empties the field, so it can be put back.
    const QString eingabe = cmb->currentText();
    cmb->clear();
    cmb->addItems(tabelle.Namen());
    cmb->setCurrentIndex(auswahl);
    if (auswahl < 0 && cmb->isEditable()) cmb->setEditText(eingabe);
}

int BehalteneZeile(const OrtTabelle& tabelle, const QString& gewaehlt)
{
    // A null name means nothing was chosen before; an empty but non-null name is still searched
    // for.
    if (gewaehlt.isNull()) return 0;
    const int zeile = tabelle.Namen().indexOf(gewaehlt);
    return zeile < 0 ? 0 : zeile;
}

void NimmOrtAuf(OrtTabelle& tabelle, int zeilenVorher, const Standort& ort)
{
    // The row must exist before NimmOrtAuf writes into it.
    tabelle.SetRowCount(zeilenVorher + 1);
    tabelle.NimmOrtAuf(zeilenVorher, ort);
}

bool UebernimmOrtEditor(int ergebnis, const OrtTabelle& tabelle, const QString& datenOrdner)
{
    if (ergebnis != QDialog::Accepted) return false;
    return Geschuetzt(Fehlersatz::kGeschrieben, nullptr, [&] { SpeichereOrte(OrtDateiPfad(datenOrdner), tabelle); });
}

bool ZeigeOrtEditor(Tdlg_ort& dialog, const QString& datenOrdner)
{
    // Another program may have changed the file since it was read.
    dialog.vorDemOk = [&] { return PruefeVorDemSpeichern(dialog.Tabelle(), OrtDateiPfad(datenOrdner), &dialog); };
    const int ergebnis = dialog.exec();
    dialog.vorDemOk = nullptr;
    return UebernimmOrtEditor(ergebnis, dialog.Tabelle(), datenOrdner);
}

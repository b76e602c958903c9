#include "ort_befehle.h"

#include "fehler.h"
#include "meldung.h"
#include "ort_abgleich.h"
#include "ort_datei.h"
#include "ort_dlg.h"
#include "ort_tabelle.h"
#include "ort_wahl.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

#include <exception>

namespace {

// Runs a file step; an error becomes the error box with the caller's sentence.
template <typename F>
bool gemeldet(const char* satz, F&& schritt)
{
    try {
        schritt();
        return true;
    } catch (const std::exception& e) {
        Meldungen::Fehler(QString::fromStdString(e.what()) + QString::fromUtf8(satz));
    }
    return false;
}

}  // namespace

QString DatenOrdnerAus(const QString& ermittelt)
{
    if (!ermittelt.isEmpty()) return ermittelt;
    Meldungen::Fehler(QStringLiteral("Der Ordner für die Anwendungsdaten ist unbekannt. Pfad konnte nicht ermittelt werden."));
    return QDir::tempPath();
}

QString ErmittleDatenOrdner() { return DatenOrdnerAus(LokalerDatenOrdner()); }

bool LadeOrte(OrtTabelle& tabelle, const QString& datenOrdner, QComboBox* cmb)
{
    const bool gelesen = gemeldet(". Daten konnten nicht gelesen werden.", [&] { FuelleOrte(tabelle, datenOrdner); });
    if (cmb) FuelleOrtAuswahl(cmb, tabelle);
    return gelesen;
}

void FuelleOrtAuswahl(QComboBox* cmb, const OrtTabelle& tabelle, int auswahl)
{
    const QSignalBlocker still(cmb);
    const QString eingabe = cmb->currentText();
    cmb->clear();
    cmb->addItems(tabelle.Namen());
    cmb->setCurrentIndex(auswahl);
    if (auswahl < 0 && cmb->isEditable()) cmb->setEditText(eingabe);
}

int BehalteneZeile(const OrtTabelle& tabelle, const QString& gewaehlt)
{
    if (gewaehlt.isNull()) return 0;
    const int zeile = tabelle.Namen().indexOf(gewaehlt);
    return zeile < 0 ? 0 : zeile;
}

void NimmOrtAuf(OrtTabelle& tabelle, int zeilenVorher, const Standort& ort, QComboBox* cmb, const QString& gewaehlt)
{
    tabelle.SetRowCount(zeilenVorher + 1);
    tabelle.NimmOrtAuf(zeilenVorher, ort);
    FuelleOrtAuswahl(cmb, tabelle, BehalteneZeile(tabelle, gewaehlt));
}

void ZeigeOrt(const OrtWahl& wahl, QLineEdit* nord, QLineEdit* ost, QSlider* zone)
{
    nord->setText(wahl.nord);
    ost->setText(wahl.ost);
    zone->setValue(wahl.zone);
}

bool UebernimmOrtEditor(int ergebnis, const OrtTabelle& tabelle, const QString& datenOrdner, QComboBox* cmb,
                        QLineEdit* nord, QLineEdit* ost, QSlider* zone, const QString& gewaehlt)
{
    if (ergebnis != QDialog::Accepted) return false;
    return gemeldet(". Daten konnten nicht geschrieben werden.", [&] {
        SpeichereOrte(OrtDateiPfad(datenOrdner), tabelle);
        const int zeile = BehalteneZeile(tabelle, gewaehlt);
        FuelleOrtAuswahl(cmb, tabelle, zeile);
        ZeigeOrt(*WaehleOrt(tabelle, zeile), nord, ost, zone);
    });
}

bool ZeigeOrtEditor(Tdlg_ort& dialog, const QString& datenOrdner, QComboBox* cmb, QLineEdit* nord, QLineEdit* ost,
                    QSlider* zone, const QString& gewaehlt)
{
    // Another program may have changed the file since it was read.
    dialog.vorDemOk = [&] { return PruefeVorDemSpeichern(dialog.Tabelle(), OrtDateiPfad(datenOrdner), &dialog); };
    const int ergebnis = dialog.exec();
    dialog.vorDemOk = nullptr;
    return UebernimmOrtEditor(ergebnis, dialog.Tabelle(), datenOrdner, cmb, nord, ost, zone, gewaehlt);
}

// The position converter: a latitude and a longitude in decimal degrees,
// degrees with decimal minutes (GM) and degrees, minutes and seconds (GMS),
// six buttons converting both axes from one notation into another, and the
// take-over of the position as a new place of the places file.
#pragma once

#include "rechne_tivar.h"
#include "stadtsuche.h"
#include "standort.h"

#include <QDialog>

#include <functional>
#include <memory>

class Flaeche;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Tdlg_position : public QDialog {
    Q_OBJECT
public:
    explicit Tdlg_position(QWidget* parent = nullptr);
    ~Tdlg_position() override;

    // The folder of the places file; the main window passes its DatenOrdner.
    void SetzeDatenOrdner(std::function<QString()> ordner) { datenOrdner = std::move(ordner); }

    // Whether the last opening took a place over into the places file; false
    // whenever the dialog is opened.
    bool PositionAufgenommen() const { return positionAufgenommen_; }
    // The place a take-over appends: name, latitude, longitude and zone as
    // typed, the region without blanks around it.
    Standort NeuerOrt() const;

    // Where "Suchen..." finds its cities; the system's database unless set.
    void SetzeStadtquelle(Stadtquelle quelle) { stadtquelle_ = std::move(quelle); }
    // Fills name, zone, region and the position in all three notations
    // from a city (position_suche.cpp).
    void FuelleAusStadt(const Stadt& stadt);

signals:
    // A take-over appended this place to the places file: sent at once,
    // with the texts written, for each take-over of an opening.
    void OrtAufgenommen(const Standort& ort);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void btn_gms2gClick();
    void g2gmsClick();
    void btn_gms2gmClick();
    void btn_gm2gmsClick();
    void btn_grad2dezClick();
    void btn_dez2GradClick();
    void btn_uebernemenClick();
    void btn_suchenClick();

    void btn_gms2gMouseEnter();
    void btn_gms2gMouseLeave();
    void g2gmsMouseEnter();
    void g2gmsMouseLeave();
    void btn_gms2gmMouseEnter();
    void btn_gms2gmMouseLeave();
    void btn_gm2gmsMouseEnter();
    void btn_gm2gmsMouseLeave();
    void btn_grad2dezMouseEnter();
    void btn_grad2dezMouseLeave();
    void btn_dez2GradMouseEnter();
    void btn_dez2GradMouseLeave();

private:
    void FormCreate();
    void FormDestroy();
    void ErzeugeSteuerelemente();
    void Anordnen();
    void SetzeHinweise();
    void SetzeTabFolge();
    void BenenneFelder();
    void Verbinden();
    // The take-over of "Uebernehmen"; `dateiAnlegen`: a missing places file
    // is made (the city search's "Zur Ortsliste hinzufügen") instead of refused.
    void UebernimmPosition(bool dateiAnlegen);

    std::function<QString()> datenOrdner;
    Stadtquelle stadtquelle_ = DatenbankAbfrage;
    bool positionAufgenommen_ = false;

    // The calculator of the angle conversions.
    std::unique_ptr<TRechner> rechner;

    // Controls, named as the dialog's layout names them (also as object names).
    QLabel* lbl_nord;
    QLabel* lbl_ost;
    QLabel* lbl_dezimal;
    QLabel* lbl_StdMin;
    QLabel* lbl_StdMinSec;
    QGroupBox* grb_position;
    QPushButton* btn_uebernemen;
    QLabel* lbl_name;
    QLineEdit* edt_name;
    QPushButton* btn_suchen;  // beside the name: fills the fields from the city search
    QLabel* lbl_zone;
    QLineEdit* edt_zone;
    QLabel* lbl_region;
    QLineEdit* edt_region;  // the new place's region, empty to start with
    QLineEdit* edt_DezNord;
    QLineEdit* edt_DezOst;
    QLineEdit* edt_StdNord;
    QLineEdit* edt_MinNord;
    QLineEdit* edt_StdOst;
    QLineEdit* edt_MinOst;
    QLineEdit* edt_3StdNord;
    QLineEdit* edt_3MinNord;
    QLineEdit* edt_3SecNord;
    QLineEdit* edt_3StdOst;
    QLineEdit* edt_3MinOst;
    QLineEdit* edt_3SecOst;
    QPushButton* btn_gms2g;
    QPushButton* g2gms;
    QPushButton* btn_dez2Grad;
    QPushButton* btn_grad2dez;
    QPushButton* btn_gms2gm;
    QPushButton* btn_gm2gms;
    Flaeche* shp_grad_oben;
    Flaeche* shp_grad_unten;
    Flaeche* shp_gms_oben;
    Flaeche* shp_gms_unten;
    Flaeche* shp_oben;
    Flaeche* shp_mitte;
    Flaeche* shp_unten;
    QPushButton* btn_close;
    QPushButton* btn_hilfe;
};

// The position converter of the running program (its main window's).
extern Tdlg_position* dlg_position;

// The places editor: the table of all places, edited in place, with commands
// to add, remove and move rows. It shows and edits the places list it is
// given, the program's one list; "&Abbrechen" puts the list back as it was
// when the dialog was opened.
#pragma once

#include "stadtsuche.h"
#include "standort.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <optional>

class OrtTabelle;
class QHeaderView;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolBar;
class QToolButton;
class Tdlg_ortsuche;

class Tdlg_ort : public QDialog {
    Q_OBJECT
public:
    // `tabelle` must outlive the dialog.
    explicit Tdlg_ort(OrtTabelle& tabelle, QWidget* parent = nullptr);
    ~Tdlg_ort() override;

    OrtTabelle& Tabelle() { return *tabelle_; }
    const OrtTabelle& Tabelle() const { return *tabelle_; }

    // Asked before OK closes the dialog; false keeps it open.
    std::function<bool()> vorDemOk;

    // Where "Suchen..." finds its cities; the system's database unless set.
    void SetzeStadtquelle(Stadtquelle quelle) { stadtquelle_ = std::move(quelle); }

public slots:
    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void hdc_ortResize();
    void hdc_ortSectionResize();
    void btn_plusClick();
    void btn_minusClick();
    void btn_untenClick();
    void btn_obenClick();
    void stg_ortClick();
    void btn_hilfeClick();
    // Delete on the table: the chosen cells become empty.
    void leereZellen();
    // "Suchen...": the city search; each city chosen or handed on to be
    // added becomes a new row (ort_dlg_suche.cpp).
    void btn_suchenClick();
    void NimmStadtAuf(const Stadt& stadt, Tdlg_ortsuche& suche);

    void baueWerkzeugleiste();
    void baueTabelle();
    void baueKnoepfe();
    void baueTasten();
    int aktuelleZeile() const;
    void setzeAktuelleZeile(int zeile);
    void beendeBearbeitung(bool uebernehmen);
    // Every region of the table is one the system knows (blanks around it
    // are dropped); otherwise the error box names the first that is not,
    // the table shows its cell, and false keeps the dialog open.
    bool pruefeRegionen();
    // Every coordinate of a row with something in it is a number within its
    // range; otherwise the user is told which are not and what the program
    // then computes with, and may save all the same. False (the user goes
    // back) keeps the dialog open on the first such cell.
    bool pruefeKoordinaten();
    // Rows typed or changed in this opening whose zone and region disagree
    // are put to the user; false (the dialog stays open on the first such
    // zone) unless the user saves them anyway.
    bool pruefeZonen();
    void passeSpaltenAn();

    // Controls, named as the dialog's layout names them (also as object names).
    QToolBar* tlb_ort = nullptr;
    QToolButton* btn_plus = nullptr;
    QToolButton* btn_minus = nullptr;
    QToolButton* btn_unten = nullptr;
    QToolButton* btn_oben = nullptr;
    QToolButton* btn_suchen = nullptr;
    QHeaderView* hdc_ort = nullptr;
    QTableView* stg_ort = nullptr;
    QPushButton* btn_ok = nullptr;
    QPushButton* btn_cancel = nullptr;
    QPushButton* btn_hilfe = nullptr;

    OrtTabelle* tabelle_;
    QStandardItemModel* kopf_;
    std::optional<QList<Standort>> beimOeffnen_;
    Stadtquelle stadtquelle_ = DatenbankAbfrage;
};

// The places editor of the running program (its main window's).
extern Tdlg_ort* dlg_ort;

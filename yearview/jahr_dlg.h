// The year view: sunrise, sunset, noon and the twilights of every day of a
// year at one place as coloured bands over the clock hours, with the day
// length below; saved as a picture or as CSV. Either solar model computes it.
#pragma once

#include "diagrammdialog.h"
#include "jahr.h"

#include <vector>

class QChart;
class QChartView;
class QLabel;
class TagWahl;

class Tdlg_jahr : public Diagrammdialog {
    Q_OBJECT
public:
    explicit Tdlg_jahr(QWidget* parent = nullptr);

    // The place and the chosen date (a date value); the year of that date is
    // shown, computed by the given model on the place's clock: a whole-hour
    // zone, or a region, whose times jump where summer time begins and ends.
    void Setze(const Ort& ort, double datum, Modell modell = Modell::kompakt);
    // The same of the place, date and model a window has chosen.
    void Setze(const TagWahl& wahl);

    const std::vector<Tagesergebnis>& Jahresverlauf() const { return jahr; }
    QChart* Diagramm() const;
    QChart* TageslaengeDiagramm() const;
    int Jahr() const { return jahrZahl; }
    int GewaehlterTag() const { return gewaehlt; }  // index of the chosen date in the year

    // The readout line: the date, its clock texts and why any are missing.
    static QString TagText(const Tagesergebnis& tag);

    // Its Statustext is the day under the mouse, as the readout line shows it.

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The rows the command-line calculator writes, so that both give the
    // same file; with a region each row ends in the offset of its day.
    std::string CsvText() const override;
    QString Dateiname() const override;

private:
    void BaueDiagramme();
    // The readout line without the mouse on a day: the chosen day.
    void ZeigeTag(int index);
    QString Titel() const;
    QString TagZeile(int index) const;

    QChartView* chv_jahr = nullptr;
    QChartView* chv_tageslaenge = nullptr;
    QLabel* lbl_tag = nullptr;

    std::vector<Tagesergebnis> jahr;
    Ort ort{Rechenort(0.0, 0.0), Uhr::Fest(0)};
    Modell modell = Modell::kompakt;
    int jahrZahl = 2000;
    int gewaehlt = 0;
    int zuletztGezeigt = -1;
};

// The year view: sunrise, sunset, noon and the twilights of every day of a
// year at one place as coloured bands over the clock hours, with the day
// length below; saved as a picture or as CSV. Either solar model computes it.
#pragma once

#include "ausgabedatei.h"
#include "jahr.h"

#include <QDialog>

#include <functional>
#include <vector>

class JahrLegende;
class QChart;
class QChartView;
class QLabel;
class QPushButton;
class TagWahl;

class Tdlg_jahr : public QDialog {
    Q_OBJECT
public:
    // Tests put their own in place of the file dialog.
    using DateiWahl = ::DateiWahl;

    explicit Tdlg_jahr(QWidget* parent = nullptr);

    // The place and the chosen date (a date value); the year of that date is
    // shown, computed by the given model on the place's clock: a whole-hour
    // zone, or a region, whose times jump where summer time begins and ends.
    void Setze(const Ort& ort, double datum, Modell modell = Modell::kompakt);
    // The same of the place, date and model a window has chosen.
    void Setze(const TagWahl& wahl);

    void SetzeDateiWahl(DateiWahl wahl) { dateiWahl = std::move(wahl); }

    // Save without asking; a failure is reported and gives false.
    bool SpeichereBild(const QString& pfad);
    bool SpeichereCsv(const QString& pfad);

    const std::vector<Tagesergebnis>& Jahresverlauf() const { return jahr; }
    QChart* Diagramm() const;
    QChart* TageslaengeDiagramm() const;
    int Jahr() const { return jahrZahl; }
    int GewaehlterTag() const { return gewaehlt; }  // index of the chosen date in the year

    // The readout line: the date, its clock texts and why any are missing.
    static QString TagText(const Tagesergebnis& tag);

signals:
    // The day under the mouse; empty when the mouse leaves the charts. The
    // same text goes to the status bar as a status tip.
    void Statustext(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void btn_bildClick();
    void btn_csvClick();
    void btn_hilfeClick();

private:
    void BaueDiagramme();
    void ZeigeTag(int index);
    void ZeigeStatus(const QString& text);
    QString Titel() const;
    QString TagZeile(int index) const;
    QString Vorschlag(const QString& endung) const;

    QChartView* chv_jahr = nullptr;
    QChartView* chv_tageslaenge = nullptr;
    QWidget* diagramme = nullptr;  // both charts and the legend, the part saved as a picture
    JahrLegende* legende = nullptr;
    QLabel* lbl_tag = nullptr;
    QPushButton* btn_bild = nullptr;
    QPushButton* btn_csv = nullptr;
    QPushButton* btn_hilfe = nullptr;
    QPushButton* btn_schliessen = nullptr;

    DateiWahl dateiWahl;
    std::vector<Tagesergebnis> jahr;
    Ort ort{Rechenort(0.0, 0.0), Uhr::Fest(0)};
    Modell modell = Modell::kompakt;
    int jahrZahl = 2000;
    int gewaehlt = 0;
    int zuletztGezeigt = -1;
};

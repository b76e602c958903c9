// The day view: where the sun stands through one day at a place, on the
// place's clock. Its altitude over the hours, with night, the twilights, the
// blue and the golden hour and day as bands behind the curve and the day's
// events on it; its azimuth below; the day's twenty results in time order
// with the sun's altitude and direction at each, and the lengths of the
// golden and blue hours and the twilights, with the reasons for those the
// day lacks. When the day is today on the place's clock: the present moment
// and the next event, moving on each minute. The moment under the mouse (or
// the arrow keys) is read out with the shadow of a stick. Saved as a picture
// or, at a step of minutes, as CSV.
//
// The times are those of the chosen model; the positions come from the
// precise model's sun whatever the model.
#pragma once

#include "diagrammdialog.h"
#include "tageskurve.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class Gegenwart;
class QChart;
class QChartView;
class QLabel;
class QSpinBox;
class QTableWidget;
class TagWahl;

class Tdlg_tag : public Diagrammdialog {
    Q_OBJECT
public:
    explicit Tdlg_tag(QWidget* parent = nullptr);

    // The place, the date (the day of the place's clock) and the model of
    // the times.
    void Setze(const Ort& ort, double datum, Modell modell = Modell::kompakt);
    // The same of the place, date and model a window has chosen; the view
    // then goes on by itself (at midnight), the window's choice stays.
    void Setze(const TagWahl& wahl);
    // Where the present moment comes from (days since 30 December 1899 in
    // universal time); the system clock until set. The view follows at once.
    void SetzeJetzt(std::function<double()> quelle);

    double Datum() const { return datum_; }
    const Tagesergebnis& Tag() const { return tag_; }
    const std::vector<Kurvenpunkt>& Kurve() const { return kurve_; }
    QChart* HoehenDiagramm() const;
    QChart* AzimutDiagramm() const;
    // Whether the day shown is today on the place's clock.
    bool ZeigtHeute() const { return heute_; }

    // "Sonne 23° über dem Horizont, Azimut 214° SW": whole degrees, the
    // altitude with refraction, as the eye sees the sun.
    static QString SonnenText(const Sonnenstand& stand);
    // The readout of a moment: its clock time, the altitude with and without
    // refraction, the azimuth, and the shadow of a stick 1 m high.
    static QString StandText(double stunden, const Sonnenstand& stand);
    // "Sonnenuntergang in 1 h 12 min", "Goldene Stunde abends von 20:41, in
    // 2 h 53 min"; `uhrzeit`: the event's clock time, in hours.
    static QString RestText(Ergebnis e, double minuten, double uhrzeit);

    // Its Statustext is the moment under the mouse.

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A row for every step the dialog's step field shows: the rows tivar-cli
    // writes with --position 0:00 --schritt N.
    std::string CsvText() const override;
    QString Dateiname() const override;
    Bildtexte BildTexte() const override;

private:
    void Rechne();
    void BaueDiagramme();
    void FuelleEreignisse();  // tag_dlg_tabellen.cpp
    void FuelleLaengen();     // tag_dlg_tabellen.cpp
    // The day before (0) or after (1), computed when first asked for; nullptr
    // where the model cannot compute it.
    const Tagesergebnis* Nachbar(int i);
    void ZeigeFehlende();     // tag_dlg_tabellen.cpp
    // A minute has passed: the present moves on; at midnight the view
    // showing today goes on to the next day.
    void Takt();
    void ZeigeJetzt();
    std::optional<Kurvenpunkt> JetztPunkt() const;
    QString NaechstesText(double jetzt);
    // The clock's date at a moment.
    double DatumAm(double moment) const;
    // The moment under the mouse or the keys: a line in both charts and the readout.
    void ZeigeZeiger(std::optional<double> stunden);
    std::optional<Kurvenpunkt> PunktBei(double stunden) const;
    bool TasteImDiagramm(int taste, Qt::KeyboardModifiers mod);
    QString Titel() const;
    // The chosen place's name; empty for typed coordinates.
    QString OrtsName() const;
    void PasseTitel();

    QChartView* chv_hoehe = nullptr;
    QChartView* chv_azimut = nullptr;
    QTableWidget* tbl_ereignisse = nullptr;
    QTableWidget* tbl_laengen = nullptr;
    QLabel* lbl_ereignisse = nullptr;
    QLabel* lbl_laengen = nullptr;
    QLabel* lbl_fehlend = nullptr;
    QLabel* lbl_jetzt = nullptr;
    QLabel* lbl_stand = nullptr;
    QLabel* lbl_schritt = nullptr;
    QSpinBox* spn_schritt = nullptr;

    Gegenwart* gegenwart = nullptr;
    TagWahl* tagWahl_ = nullptr;  // the view's own owner of its place, model, day and the days around it
    const Ort& GezeigterOrt() const;
    double datum_ = 0;
    Tagesergebnis tag_;
    std::array<Sonnenstand, ErgebnisAnzahlErweitert> staende_{};
    std::vector<Kurvenpunkt> kurve_;
    // The day before and after, whose times may fall into this one (an
    // evening's twilight ending after midnight) or follow its last.
    std::array<std::optional<Tagesergebnis>, 2> nachbarn_;
    bool heute_ = false;
    std::optional<double> zeiger_;  // the clock hour under the mouse or the keys
};

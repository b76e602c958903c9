// The two charts of the day view, built from the day's course: the sun's
// altitude over the clock's hours with night, the twilights, the blue and
// the golden hour and day as bands behind it, the day's events on the curve
// and noon's altitude labelled; below it the sun's azimuth over the same
// hours. Both carry a line for the present moment and one for the moment
// under the mouse, moved without building the chart anew.
#pragma once

#include "tageskurve.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class QChart;

// What the charts are built of; the references must outlive the call.
struct Tagesbild {
    const std::vector<Kurvenpunkt>& kurve;  // the clock's day at one-minute steps
    const Tagesergebnis& tag;               // the times of the chosen model
    const std::array<Sonnenstand, ErgebnisAnzahlErweitert>& staende;  // the sun at each time
    std::optional<Kurvenpunkt> jetzt;  // the present moment, where the day is today
};

// The object names of the marks a chart carries.
inline constexpr const char* kJetztLinie = "jetzt";
inline constexpr const char* kJetztPunkt = "jetzt_punkt";
inline constexpr const char* kZeiger = "zeiger";

QChart* BaueHoehenDiagramm(const Tagesbild& bild, const QString& titel);
QChart* BaueAzimutDiagramm(const Tagesbild& bild);

// Puts the chart's vertical line of that name at the clock hour, or takes
// it away; a point of that name onto the altitude.
void SetzeLinie(QChart* diagramm, const char* name, std::optional<double> stunden);
void SetzePunkt(QChart* diagramm, const char* name, std::optional<double> stunden, double hoehe);

// The label at noon: "Mittag 13:31 · 66,5° mit Refraktion", the altitude as
// the eye sees it, as tivar-cli and the status bar give it (the point itself
// sits on the curve of geometric altitudes).
QString MittagText(const Tagesergebnis& tag, const Sonnenstand& mittag);
// Degrees with the user's decimal separator: "-0,8°", "54,3°".
QString GradText(double grad, int stellen = 1);

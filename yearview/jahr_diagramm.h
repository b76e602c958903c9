// The two charts of the year view, built from the year rows.
#pragma once

#include "jahr.h"

#include <QString>

#include <vector>

class QChart;

extern const char* const kMonatsnamen[12];  // "Jan" ... "Dez"

// Night, astronomical, nautical and civil twilight and day as bands over the
// clock hours, sunrise, sunset and noon as lines, the chosen day as a vertical line.
QChart* BaueJahrDiagramm(const std::vector<Tagesergebnis>& jahr, int gewaehlt, const QString& titel);
// The day length over the year, with the chosen day marked.
QChart* BaueTageslaengeDiagramm(const std::vector<Tagesergebnis>& jahr, int gewaehlt);

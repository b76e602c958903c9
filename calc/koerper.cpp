/*
 * Turns an altitude seen from the place into the geocentric sine the search compares with.
 */
#include "koerper.h"

#include <cmath>

double Sonne::ZielSinus(double hoeheGrad)
{
    const double h = hoeheGrad * kRad;
    return std::sin(h + kSonnenparallaxe * std::cos(h));
}

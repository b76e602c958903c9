// Bringing two edits of the same places list together: this window's and
// the one another program saved to the file meanwhile.
#pragma once

#include "standort.h"

#include <QList>

struct Mischung {
    QList<Standort> orte;
    int ueberschneidungen = 0;  // stretches of the list that both sides changed
};

// basis: the list as both sides last had it; unsere: as this window edited
// it; deren: as the file holds it now. A stretch of the list that only one
// side changed takes that side's version. Where both changed the same
// stretch differently, the file's version comes first and this window's
// places of that stretch that the file lacks follow it, so that neither
// side loses a place; the user sorts them out in the editor.
Mischung MischeOrte(const QList<Standort>& basis, const QList<Standort>& unsere, const QList<Standort>& deren);

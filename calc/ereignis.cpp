#include "ereignis.h"

#include "koerper.h"
#include "text.h"

namespace {

// The compact model's altitudes are those of its first versions; the precise
// model's for sunrise and sunset is the sun's horizon rule (koerper.h;
// Meeus, Astronomical Algorithms, ch. 15; Explanatory Supplement to the
// Astronomical Almanac). The twilights at -6, -12, -18 degrees and the golden
// and blue hour's edges at +6, -4, -8 degrees are conventions about the
// sun's centre.
const Hoehenangabe kHoehen[HoeheAnzahlErweitert] = {
    {Hoehe::Sonne, -0.8, Sonne::kHorizontGrad, "sonne",
     QT_TRANSLATE_NOOP("Rechnung", "Polartag: Die Sonne geht an diesem Tag nicht unter."),
     QT_TRANSLATE_NOOP("Rechnung", "Polarnacht: Die Sonne geht an diesem Tag nicht auf.")},
    {Hoehe::Buergerlich, -6.0, -6.0, "buergerlich",
     QT_TRANSLATE_NOOP("Rechnung", "Helle Nacht: Die Sonne sinkt an diesem Tag nicht 6° unter den Horizont."),
     QT_TRANSLATE_NOOP("Rechnung",
                       "Keine bürgerliche Dämmerung: Die Sonne steigt an diesem Tag nicht bis 6° unter den Horizont.")},
    {Hoehe::Astronomisch, -18.0, -18.0, "astronomisch",
     QT_TRANSLATE_NOOP("Rechnung",
                       "Keine astronomische Nacht: Die Sonne sinkt an diesem Tag nicht 18° unter den Horizont."),
     QT_TRANSLATE_NOOP("Rechnung", "Keine astronomische Dämmerung: Die Sonne steigt an diesem Tag nicht bis 18° "
                                   "unter den Horizont.")},
    {Hoehe::Nautisch, -12.0, -12.0, "nautisch",
     QT_TRANSLATE_NOOP("Rechnung", "Keine nautische Nacht: Die Sonne sinkt an diesem Tag nicht 12° unter den Horizont."),
     QT_TRANSLATE_NOOP("Rechnung",
                       "Keine nautische Dämmerung: Die Sonne steigt an diesem Tag nicht bis 12° unter den Horizont.")},
    {Hoehe::Gold, 6.0, 6.0, "gold",
     QT_TRANSLATE_NOOP("Rechnung", "Hohe Sonne: Die Sonne sinkt an diesem Tag nicht bis 6° über den Horizont."),
     QT_TRANSLATE_NOOP("Rechnung", "Tiefe Sonne: Die Sonne steigt an diesem Tag nicht 6° über den Horizont.")},
    {Hoehe::GoldBlau, -4.0, -4.0, "gold_blau",
     QT_TRANSLATE_NOOP("Rechnung", "Keine blaue Stunde: Die Sonne sinkt an diesem Tag nicht 4° unter den Horizont."),
     QT_TRANSLATE_NOOP("Rechnung",
                       "Keine goldene Stunde: Die Sonne steigt an diesem Tag nicht bis 4° unter den Horizont.")},
    {Hoehe::Blau, -8.0, -8.0, "blau",
     QT_TRANSLATE_NOOP("Rechnung", "Blaue Nacht: Die Sonne sinkt an diesem Tag nicht 8° unter den Horizont."),
     QT_TRANSLATE_NOOP("Rechnung",
                       "Keine blaue Stunde: Die Sonne steigt an diesem Tag nicht bis 8° unter den Horizont.")},
};

}  // namespace

const Hoehenangabe& HoehenangabeVon(Hoehe h) { return kHoehen[static_cast<int>(h)]; }


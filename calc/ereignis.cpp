#include "ereignis.h"

#include "text.h"

namespace {

// The compact model's altitudes are those of its first versions; the precise
// model's -0.833 (-50') for sunrise and sunset is the upper rim (16'
// semi-diameter) on the horizon, lifted by the mean refraction there (34');
// Meeus, Astronomical Algorithms, ch. 15; Explanatory Supplement to the
// Astronomical Almanac. The twilights at -6, -12, -18 degrees and the golden
// and blue hour's edges at +6, -4, -8 degrees are conventions about the
// sun's centre.
const Hoehenangabe kHoehen[HoeheAnzahlErweitert] = {
    {Hoehe::Sonne, -0.8, -0.833, "sonne",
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

using E = Ergebnis;
using A = Ereignisart;
using H = Hoehe;
constexpr const char* kGold = "goldene_stunde";
constexpr const char* kBlau = "blaue_stunde";

// The golden hour lies between -4° and +6°, the blue hour between -8° and -4°.
const Ereignisangabe kEreignisse[ErgebnisAnzahlErweitert] = {
    {E::Aufgang, A::Steigt, H::Sonne, E::Aufgang, E::Aufgang, nullptr, "aufgang",
     QT_TRANSLATE_NOOP("Rechnung", "Sonnenaufgang")},
    {E::Untergang, A::Sinkt, H::Sonne, E::Untergang, E::Untergang, nullptr, "untergang",
     QT_TRANSLATE_NOOP("Rechnung", "Sonnenuntergang")},
    {E::Tageslaenge, A::Dauer, H::Sonne, E::Aufgang, E::Untergang, nullptr, "tageslaenge",
     QT_TRANSLATE_NOOP("Rechnung", "Tageslänge")},
    {E::DaemmerungBeginn, A::Steigt, H::Buergerlich, E::DaemmerungBeginn, E::DaemmerungBeginn, nullptr,
     "daemmerung_beginn", QT_TRANSLATE_NOOP("Rechnung", "Dämmerungsbeginn")},
    {E::DaemmerungEnde, A::Sinkt, H::Buergerlich, E::DaemmerungEnde, E::DaemmerungEnde, nullptr, "daemmerung_ende",
     QT_TRANSLATE_NOOP("Rechnung", "Dämmerungsende")},
    {E::Morgen, A::Dauer, H::Buergerlich, E::DaemmerungBeginn, E::Aufgang, nullptr, "morgen",
     QT_TRANSLATE_NOOP("Rechnung", "Morgen")},
    {E::Abend, A::Dauer, H::Sonne, E::Untergang, E::DaemmerungEnde, nullptr, "abend",
     QT_TRANSLATE_NOOP("Rechnung", "Abend")},
    {E::AstroBeginn, A::Steigt, H::Astronomisch, E::AstroBeginn, E::AstroBeginn, nullptr, "astro_beginn",
     QT_TRANSLATE_NOOP("Rechnung", "Astronomischer Aufgang")},
    {E::AstroEnde, A::Sinkt, H::Astronomisch, E::AstroEnde, E::AstroEnde, nullptr, "astro_ende",
     QT_TRANSLATE_NOOP("Rechnung", "Astronomischer Untergang")},
    {E::Mittag, A::Mittag, H::Sonne, E::Mittag, E::Mittag, nullptr, "mittag", QT_TRANSLATE_NOOP("Rechnung", "Mittag")},
    {E::NautischBeginn, A::Steigt, H::Nautisch, E::NautischBeginn, E::NautischBeginn, nullptr, "nautisch_beginn",
     QT_TRANSLATE_NOOP("Rechnung", "Nautischer Dämmerungsbeginn")},
    {E::NautischEnde, A::Sinkt, H::Nautisch, E::NautischEnde, E::NautischEnde, nullptr, "nautisch_ende",
     QT_TRANSLATE_NOOP("Rechnung", "Nautisches Dämmerungsende")},
    {E::GoldMorgenBeginn, A::Steigt, H::GoldBlau, E::GoldMorgenBeginn, E::GoldMorgenBeginn, kGold, "morgen_beginn",
     QT_TRANSLATE_NOOP("Rechnung", "Goldene Stunde morgens von")},
    {E::GoldMorgenEnde, A::Steigt, H::Gold, E::GoldMorgenEnde, E::GoldMorgenEnde, kGold, "morgen_ende",
     QT_TRANSLATE_NOOP("Rechnung", "Goldene Stunde morgens bis")},
    {E::GoldAbendBeginn, A::Sinkt, H::Gold, E::GoldAbendBeginn, E::GoldAbendBeginn, kGold, "abend_beginn",
     QT_TRANSLATE_NOOP("Rechnung", "Goldene Stunde abends von")},
    {E::GoldAbendEnde, A::Sinkt, H::GoldBlau, E::GoldAbendEnde, E::GoldAbendEnde, kGold, "abend_ende",
     QT_TRANSLATE_NOOP("Rechnung", "Goldene Stunde abends bis")},
    {E::BlauMorgenBeginn, A::Steigt, H::Blau, E::BlauMorgenBeginn, E::BlauMorgenBeginn, kBlau, "morgen_beginn",
     QT_TRANSLATE_NOOP("Rechnung", "Blaue Stunde morgens von")},
    {E::BlauMorgenEnde, A::Steigt, H::GoldBlau, E::BlauMorgenEnde, E::BlauMorgenEnde, kBlau, "morgen_ende",
     QT_TRANSLATE_NOOP("Rechnung", "Blaue Stunde morgens bis")},
    {E::BlauAbendBeginn, A::Sinkt, H::GoldBlau, E::BlauAbendBeginn, E::BlauAbendBeginn, kBlau, "abend_beginn",
     QT_TRANSLATE_NOOP("Rechnung", "Blaue Stunde abends von")},
    {E::BlauAbendEnde, A::Sinkt, H::Blau, E::BlauAbendEnde, E::BlauAbendEnde, kBlau, "abend_ende",
     QT_TRANSLATE_NOOP("Rechnung", "Blaue Stunde abends bis")},
};

}  // namespace

const Hoehenangabe& HoehenangabeVon(Hoehe h) { return kHoehen[static_cast<int>(h)]; }

const Ereignisangabe& EreignisVon(Ergebnis e) { return kEreignisse[static_cast<int>(e)]; }

// Every event of a day and every altitude of the sun named once: the models
// compute the crossings of the altitudes, and the tables below say which
// result each crossing is, what it is called in CSV, JSON and German, and
// which altitude explains it when it is missing. A new event is one row here.
#pragma once

#include "lage.h"
#include "tagesergebnis.h"

#include <cstddef>
#include <limits>

// One altitude of the sun's centre, in the order of Hoehe.
struct Hoehenangabe {
    Hoehe hoehe;
    double kompaktGrad;  // the compact model's altitude, degrees (sunrise: the visible rim with refraction)
    double genauGrad;    // the precise model's, degrees, seen from the place without refraction
    const char* wort;    // "sonne", "buergerlich", ...: the key of JSON's "lage"
    const char* darueber;  // why its times are missing when the sun stays above it all day
    const char* darunter;  // ... and when it stays below it
};
const Hoehenangabe& HoehenangabeVon(Hoehe h);

// How a result comes from the crossings.
enum class Ereignisart {
    Steigt,  // the morning crossing of its altitude: the sun rises through it
    Sinkt,   // the evening crossing: the sun sinks through it
    Mittag,  // the sun's meridian passage
    Dauer,   // the time from the result `von` to the result `bis`
};

struct Ereignisangabe {
    Ergebnis ergebnis;
    Ereignisart art;
    Hoehe hoehe;  // the altitude crossed; for a Dauer the one of `von`, for noon Hoehe::Sonne
    Ergebnis von, bis;  // a Dauer's ends; for the others the result itself
    const char* gruppe;  // JSON: the object the key stands in ("goldene_stunde"); nullptr: the day itself
    const char* name;    // JSON key within it; CSV joins gruppe and name with '_'
    const char* bezeichnung;  // the German label of the text form, "Sonnenaufgang"
};
// The row of a result; the rows stand in the order of Ergebnis.
const Ereignisangabe& EreignisVon(Ergebnis e);

// Whether the result is a moment of the day (not a length of time).
inline bool IstZeitpunkt(Ergebnis e) { return EreignisVon(e).art != Ereignisart::Dauer; }

// The crossings one model found on one day, in the model's own unit (the
// compact model counts clock hours, the precise one clock minutes): for each
// altitude the morning and evening crossing, NaN where there is none.
struct Durchgaenge {
    double morgen[HoeheAnzahlErweitert];
    double abend[HoeheAnzahlErweitert];
    double mittag;
};

// Fills the day's results from the crossings by the table: `stunden` turns a
// value or a difference of the model's unit into hours. Umfang::Neun fills
// the first nine and leaves the others NaN.
template <typename Stunden>
void SetzeErgebnisse(const Durchgaenge& d, Umfang umfang, Stunden stunden, Tagesergebnis& tag)
{
    const auto roh = [&d](const Ereignisangabe& a) {
        const int h = static_cast<int>(a.hoehe);
        switch (a.art) {
        case Ereignisart::Steigt: return d.morgen[h];
        case Ereignisart::Sinkt: return d.abend[h];
        case Ereignisart::Mittag: return d.mittag;
        case Ereignisart::Dauer: break;
        }
        return 0.0;
    };
    const int anzahl = umfang == Umfang::Alle ? ErgebnisAnzahlErweitert : ErgebnisAnzahl;
    for (int i = 0; i < ErgebnisAnzahlErweitert; ++i) {
        const Ereignisangabe& a = EreignisVon(ErgebnisNr(i));
        double wert = std::numeric_limits<double>::quiet_NaN();
        if (i < anzahl)
            wert = a.art == Ereignisart::Dauer ? stunden(roh(EreignisVon(a.bis)) - roh(EreignisVon(a.von)))
                                               : stunden(roh(a));
        tag.werte[static_cast<size_t>(i)] = wert;
    }
}

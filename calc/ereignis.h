// Every event of a day and every altitude of the sun named once: the models
// compute the crossings of the altitudes, and the tables below say which
// result each crossing is, what it is called in CSV, JSON and German, and
// which altitude explains it when it is missing. A new event is one row here.
#pragma once

#include "lage.h"
#include "tagesergebnis.h"

#include <array>
#include <cstddef>
#include <limits>
#include <utility>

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
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(kontext, text) text
#endif

// The rows, in the order of Ergebnis.
// The golden hour lies between -4° and +6°, the blue hour between -8° and -4°.
inline constexpr Ereignisangabe kEreignisse[ErgebnisAnzahlErweitert] = {
    {Ergebnis::Aufgang, Ereignisart::Steigt, Hoehe::Sonne, Ergebnis::Aufgang, Ergebnis::Aufgang, nullptr, "aufgang",
     QT_TRANSLATE_NOOP("Rechnung", "Sonnenaufgang")},
    {Ergebnis::Untergang, Ereignisart::Sinkt, Hoehe::Sonne, Ergebnis::Untergang, Ergebnis::Untergang, nullptr, "untergang",
     QT_TRANSLATE_NOOP("Rechnung", "Sonnenuntergang")},
    {Ergebnis::Tageslaenge, Ereignisart::Dauer, Hoehe::Sonne, Ergebnis::Aufgang, Ergebnis::Untergang, nullptr, "tageslaenge",
     QT_TRANSLATE_NOOP("Rechnung", "Tageslänge")},
    {Ergebnis::DaemmerungBeginn, Ereignisart::Steigt, Hoehe::Buergerlich, Ergebnis::DaemmerungBeginn, Ergebnis::DaemmerungBeginn, nullptr,
     "daemmerung_beginn", QT_TRANSLATE_NOOP("Rechnung", "Dämmerungsbeginn")},
    {Ergebnis::DaemmerungEnde, Ereignisart::Sinkt, Hoehe::Buergerlich, Ergebnis::DaemmerungEnde, Ergebnis::DaemmerungEnde, nullptr, "daemmerung_ende",
     QT_TRANSLATE_NOOP("Rechnung", "Dämmerungsende")},
    {Ergebnis::Morgen, Ereignisart::Dauer, Hoehe::Buergerlich, Ergebnis::DaemmerungBeginn, Ergebnis::Aufgang, nullptr, "morgen",
     QT_TRANSLATE_NOOP("Rechnung", "Morgen")},
    {Ergebnis::Abend, Ereignisart::Dauer, Hoehe::Sonne, Ergebnis::Untergang, Ergebnis::DaemmerungEnde, nullptr, "abend",
     QT_TRANSLATE_NOOP("Rechnung", "Abend")},
    {Ergebnis::AstroBeginn, Ereignisart::Steigt, Hoehe::Astronomisch, Ergebnis::AstroBeginn, Ergebnis::AstroBeginn, nullptr, "astro_beginn",
     QT_TRANSLATE_NOOP("Rechnung", "Astronomischer Aufgang")},
    {Ergebnis::AstroEnde, Ereignisart::Sinkt, Hoehe::Astronomisch, Ergebnis::AstroEnde, Ergebnis::AstroEnde, nullptr, "astro_ende",
     QT_TRANSLATE_NOOP("Rechnung", "Astronomischer Untergang")},
    {Ergebnis::Mittag, Ereignisart::Mittag, Hoehe::Sonne, Ergebnis::Mittag, Ergebnis::Mittag, nullptr, "mittag", QT_TRANSLATE_NOOP("Rechnung", "Mittag")},
    {Ergebnis::NautischBeginn, Ereignisart::Steigt, Hoehe::Nautisch, Ergebnis::NautischBeginn, Ergebnis::NautischBeginn, nullptr, "nautisch_beginn",
     QT_TRANSLATE_NOOP("Rechnung", "Nautischer Dämmerungsbeginn")},
    {Ergebnis::NautischEnde, Ereignisart::Sinkt, Hoehe::Nautisch, Ergebnis::NautischEnde, Ergebnis::NautischEnde, nullptr, "nautisch_ende",
     QT_TRANSLATE_NOOP("Rechnung", "Nautisches Dämmerungsende")},
    {Ergebnis::GoldMorgenBeginn, Ereignisart::Steigt, Hoehe::GoldBlau, Ergebnis::GoldMorgenBeginn, Ergebnis::GoldMorgenBeginn, "goldene_stunde", "morgen_beginn",
     QT_TRANSLATE_NOOP("Rechnung", "Goldene Stunde morgens von")},
    {Ergebnis::GoldMorgenEnde, Ereignisart::Steigt, Hoehe::Gold, Ergebnis::GoldMorgenEnde, Ergebnis::GoldMorgenEnde, "goldene_stunde", "morgen_ende",
     QT_TRANSLATE_NOOP("Rechnung", "Goldene Stunde morgens bis")},
    {Ergebnis::GoldAbendBeginn, Ereignisart::Sinkt, Hoehe::Gold, Ergebnis::GoldAbendBeginn, Ergebnis::GoldAbendBeginn, "goldene_stunde", "abend_beginn",
     QT_TRANSLATE_NOOP("Rechnung", "Goldene Stunde abends von")},
    {Ergebnis::GoldAbendEnde, Ereignisart::Sinkt, Hoehe::GoldBlau, Ergebnis::GoldAbendEnde, Ergebnis::GoldAbendEnde, "goldene_stunde", "abend_ende",
     QT_TRANSLATE_NOOP("Rechnung", "Goldene Stunde abends bis")},
    {Ergebnis::BlauMorgenBeginn, Ereignisart::Steigt, Hoehe::Blau, Ergebnis::BlauMorgenBeginn, Ergebnis::BlauMorgenBeginn, "blaue_stunde", "morgen_beginn",
     QT_TRANSLATE_NOOP("Rechnung", "Blaue Stunde morgens von")},
    {Ergebnis::BlauMorgenEnde, Ereignisart::Steigt, Hoehe::GoldBlau, Ergebnis::BlauMorgenEnde, Ergebnis::BlauMorgenEnde, "blaue_stunde", "morgen_ende",
     QT_TRANSLATE_NOOP("Rechnung", "Blaue Stunde morgens bis")},
    {Ergebnis::BlauAbendBeginn, Ereignisart::Sinkt, Hoehe::GoldBlau, Ergebnis::BlauAbendBeginn, Ergebnis::BlauAbendBeginn, "blaue_stunde", "abend_beginn",
     QT_TRANSLATE_NOOP("Rechnung", "Blaue Stunde abends von")},
    {Ergebnis::BlauAbendEnde, Ereignisart::Sinkt, Hoehe::Blau, Ergebnis::BlauAbendEnde, Ergebnis::BlauAbendEnde, "blaue_stunde", "abend_ende",
     QT_TRANSLATE_NOOP("Rechnung", "Blaue Stunde abends bis")},
};


// The row of a result.
constexpr const Ereignisangabe& EreignisVon(Ergebnis e) { return kEreignisse[static_cast<int>(e)]; }

// Whether the result is a moment of the day (not a length of time).
constexpr bool IstZeitpunkt(Ergebnis e) { return EreignisVon(e).art != Ereignisart::Dauer; }

// The crossings one model found on one day, in the model's own unit (the
// compact model counts clock hours, the precise one clock minutes): for each
// altitude the morning and evening crossing, NaN where there is none, and the
// meridian passage.
struct Durchgaenge {
    static constexpr int kAbend = HoeheAnzahlErweitert;
    static constexpr int kMittag = 2 * HoeheAnzahlErweitert;
    double wert[kMittag + 1];

    double& Morgen(int hoehe) { return wert[hoehe]; }
    double& Abend(int hoehe) { return wert[kAbend + hoehe]; }
    double& Mittag() { return wert[kMittag]; }
};

// Where each result's value stands among the crossings: a moment at `von`, a
// length of time from `von` to `bis`; taken from the table once, at compile time.
struct Ergebnisquelle {
    int von;
    int bis;  // -1 for a moment
};
constexpr int QuelleDesZeitpunkts(const Ereignisangabe& a)
{
    const int h = static_cast<int>(a.hoehe);
    return a.art == Ereignisart::Steigt ? h : a.art == Ereignisart::Sinkt ? Durchgaenge::kAbend + h : Durchgaenge::kMittag;
}
constexpr std::array<Ergebnisquelle, ErgebnisAnzahlErweitert> Ergebnisquellen()
{
    std::array<Ergebnisquelle, ErgebnisAnzahlErweitert> q{};
    for (int i = 0; i < ErgebnisAnzahlErweitert; ++i) {
        const Ereignisangabe& a = kEreignisse[i];
        q[static_cast<size_t>(i)] = a.art == Ereignisart::Dauer
                                        ? Ergebnisquelle{QuelleDesZeitpunkts(EreignisVon(a.von)), QuelleDesZeitpunkts(EreignisVon(a.bis))}
                                        : Ergebnisquelle{QuelleDesZeitpunkts(a), -1};
    }
    return q;
}
inline constexpr std::array<Ergebnisquelle, ErgebnisAnzahlErweitert> kErgebnisquellen = Ergebnisquellen();

// The results of Umfang::Daemmerung come from its altitudes alone, so that a
// model asked for it need find no other crossing.
constexpr bool DaemmerungAusIhrenHoehen()
{
    for (int i = 0; i < ErgebnisAnzahl; ++i)
        for (const int q : {kErgebnisquellen[static_cast<size_t>(i)].von, kErgebnisquellen[static_cast<size_t>(i)].bis})
            if (q >= 0 && q != Durchgaenge::kMittag && q % Durchgaenge::kAbend >= HoeheAnzahl) return false;
    return true;
}
static_assert(DaemmerungAusIhrenHoehen(), "the twilight's results need no further altitude");

namespace ereignis_detail {

// One result from its source; the indices are constants, so that the
// compiler writes each result as the models once did by hand.
template <size_t I, typename Stunden>
inline void Setze(const Durchgaenge& d, Stunden& stunden, Tagesergebnis& tag)
{
    constexpr Ergebnisquelle q = kErgebnisquellen[I];
    if constexpr (q.bis < 0)
        tag.werte[I] = stunden(d.wert[q.von]);
    else
        tag.werte[I] = stunden(d.wert[q.bis] - d.wert[q.von]);
}

template <typename Stunden, size_t... I>
inline void SetzeAlle(const Durchgaenge& d, Stunden& stunden, Tagesergebnis& tag, std::index_sequence<I...>)
{
    (Setze<I>(d, stunden, tag), ...);
}

template <size_t Von, size_t... I>
constexpr std::index_sequence<(Von + I)...> Verschoben(std::index_sequence<I...>)
{
    return {};
}

}  // namespace ereignis_detail

// Fills the day's results from the crossings by the table: `stunden` turns a
// value or a difference of the model's unit into hours. Umfang::Daemmerung fills
// its results, from its altitudes alone, and leaves the others NaN.
template <typename Stunden>
void SetzeErgebnisse(const Durchgaenge& d, Umfang umfang, Stunden stunden, Tagesergebnis& tag)
{
    using namespace ereignis_detail;
    SetzeAlle(d, stunden, tag, std::make_index_sequence<ErgebnisAnzahl>());
    constexpr auto weitere = Verschoben<ErgebnisAnzahl>(std::make_index_sequence<ErgebnisAnzahlErweitert - ErgebnisAnzahl>());
    if (umfang == Umfang::Alle)
        SetzeAlle(d, stunden, tag, weitere);
    else
        for (int i = ErgebnisAnzahl; i < ErgebnisAnzahlErweitert; ++i)
            tag.werte[static_cast<size_t>(i)] = std::numeric_limits<double>::quiet_NaN();
}

/*
 * Turns a Tagesergebnis into CSV rows, JSON objects and labelled text blocks, taking clock texts
 * from Tagestexte and the sun's azimuths and noon altitude from Sonnenstand. A day that was not
 * shown exactly once gets empty CSV fields; on a named clock it gets a short JSON object or a
 * single text sentence. Berichtschreiber streams days through these functions, counting them in
 * tage so that the CSV header and the JSON opening bracket come with the first day and Ende closes
 * what is still open. Text and CSV give sun positions only when extended, JSON whenever a place is
 * given.
 */
#include "bericht.h"

#include "datum.h"
#include "ereignis.h"
#include "sonnenstand.h"
#include "text.h"
#include "winkel.h"
#include "zahlen.h"
#include "zeittext.h"
#include "zone.h"

#include <cmath>
#include <iterator>

namespace {

// How a result is named outside: JSON puts the golden and the blue hour's
// four times into an object of their own; CSV joins the names with '_'.
struct Schluessel {
    const char* gruppe;  // nullptr: a key of the day itself
    const char* name;
};

Schluessel SchluesselVon(Ergebnis e)
{
    const Ereignisangabe& a = EreignisVon(e);
    return {a.gruppe, a.name};
}

// The first ErgebnisAnzahl results, or all ErgebnisAnzahlErweitert; ErgebnisNr walks them in this
// order.
int Spalten(bool erweitert) { return erweitert ? ErgebnisAnzahlErweitert : ErgebnisAnzahl; }

// Where the sun stands at three times of the day: its azimuths at sunrise
// and sunset, its altitude (with refraction) at noon.
struct Standangabe {
    Ergebnis ergebnis;
    bool azimut;  // else the altitude
    const char* schluessel;  // CSV and JSON
    const char* bezeichnung;  // text
};
const Standangabe kStaende[] = {
    {Ergebnis::Aufgang, true, "azimut_aufgang", QT_TRANSLATE_NOOP("Bericht", "Azimut Sonnenaufgang")},
    {Ergebnis::Untergang, true, "azimut_untergang", QT_TRANSLATE_NOOP("Bericht", "Azimut Sonnenuntergang")},
    {Ergebnis::Mittag, false, "hoehe_mittag", QT_TRANSLATE_NOOP("Bericht", "Höhe Mittag mit Refraktion")},
};

// The value of a row of kStaende; NaN where the day lacks the time.
double StandWert(const std::array<Sonnenstand, ErgebnisAnzahlErweitert>& staende, const Standangabe& a)
{
    // The Ergebnis's enum value is its index into the array, which has a slot for every extended
    // result.
    const Sonnenstand& s = staende[static_cast<size_t>(a.ergebnis)];
    return a.azimut ? s.azimut : s.hoehe;
}

std::array<Sonnenstand, ErgebnisAnzahlErweitert> StaendeVon(const Rechenort& lage, const Tagesergebnis& tag)
{
    std::array<Sonnenstand, ErgebnisAnzahlErweitert> staende;
    StaendeDerErgebnisse(lage, tag, staende);
    return staende;
}

Tagestexte TexteVon(const Tagesergebnis& tag)
{
    Tagestexte texte;
    SchreibeTexte(tag, texte);
    return texte;
}

}  // namespace

std::optional<std::string> Uhrzeit(double stunden)
{
    Uhrtext text;
    // SchreibeZeitText refuses values with no clock text, such as NaN.
    if (!SchreibeZeitText(stunden, text)) return std::nullopt;
    return std::string(text.Text());
}

std::string Spaltenname(Ergebnis e)
{
    const Schluessel s = SchluesselVon(e);
    // A grouped key joins group and name, e.g. group goldene_stunde and name morgen_beginn give
    // goldene_stunde_morgen_beginn.
    return s.gruppe ? std::string(s.gruppe) + "_" + s.name : std::string(s.name);
}

// A clock with an empty name counts as a fixed offset and is not named.
const Uhr* Genannt(const Uhr* uhr) { return uhr && !uhr->Name().empty() ? uhr : nullptr; }

std::string OhneTagSatz(double datum, Tagesbestand bestand, const Uhr& uhr)
{
    // Only keinmal reads as skipped; any other state passed here reads as shown twice.
    const char* muster = bestand == Tagesbestand::keinmal
                             ? QT_TRANSLATE_NOOP("Bericht", "Den %1 gibt es auf der Uhr von %2 nicht: Sie sprang über "
                                                            "den ganzen Tag hinweg.")
                             : QT_TRANSLATE_NOOP("Bericht", "Den %1 gibt es auf der Uhr von %2 zweimal: Sie ging über "
                                                            "den ganzen Tag zurück.");
    return Satz(BerichtText(muster), {IsoDatum(datum), uhr.Name()});
}

namespace {

// Why a date has no times on a clock, one sentence.
std::string OhneTag(const Tagesergebnis& tag, const Uhr& uhr) { return OhneTagSatz(tag.datum, tag.bestand, uhr); }

}  // namespace

std::string AndereUhrText(const Versatz& moment, const Versatz& tag)
{
    // Of the same kind only the offset tells the moment apart; of another kind, the kind's name
    // does.
    return moment.art != tag.art ? ZeitartName(moment.art) : UtcVersatzText(moment.minuten);
}

std::string UhrZeile(const Uhr& uhr, const Versatz& versatz, const std::string& ortsname)
{
    const std::string kopf = ortsname.empty() ? std::string(BerichtText(QT_TRANSLATE_NOOP("Bericht", "Zeitzone"))) + " "
                                              : ortsname + " · ";
    return kopf + uhr.Beschreibung(versatz);
}

const char* BerichtText(const char* text) { return Uebersetzt("Bericht", text); }

std::string GradZahl(double grad)
{
    // A fixed point keeps numbers free of a decimal comma, which would split a CSV field.
    static const FormatSettings punkt{'.'};
    return std::isfinite(grad) ? Winkel(grad).Dezimal(3, punkt) : std::string();
}

std::string CsvKopf(bool erweitert, const Uhr* uhr, bool staende)
{
    std::string zeile = "datum";
    for (int i = 0; i < Spalten(erweitert); ++i) zeile += "," + Spaltenname(ErgebnisNr(i));
    // The offset column sits between the times and the positions, so the time columns keep their
    // places.
    if (Genannt(uhr)) zeile += ",utc_offset";
    if (staende)
        for (const Standangabe& a : kStaende) zeile += std::string(",") + a.schluessel;
    return zeile;
}

// Clock texts hold only digits, '-' and ':', so neither CSV nor JSON needs
// quoting rules beyond the JSON string quotes.
std::string CsvZeile(const Tagesergebnis& tag, bool erweitert, const Uhr* uhr, const Rechenort* lage)
{
    uhr = Genannt(uhr);
    std::string zeile = IsoDatum(tag.datum);
    // Counted only with a place, matching the header's staende flag.
    const int staende = lage ? static_cast<int>(std::size(kStaende)) : 0;
    if (tag.bestand != Tagesbestand::einmal)
        return zeile + std::string(static_cast<size_t>(Spalten(erweitert) + (uhr ? 1 : 0) + staende), ',');
    const Tagestexte texte = TexteVon(tag);
    // Only a size hint for a usual row.
    zeile.reserve(erweitert ? 200 : 80);
    for (int i = 0; i < Spalten(erweitert); ++i) {
        zeile += ',';
        zeile += texte.Text(ErgebnisNr(i)).Text();
    }
    if (uhr) zeile += "," + IsoVersatzText(tag.versatz.minuten);
    if (lage) {
        const auto stand = StaendeVon(*lage, tag);
        for (const Standangabe& a : kStaende) zeile += "," + GradZahl(StandWert(stand, a));
    }
    return zeile;
}

std::string JsonObjekt(const Tagesergebnis& tag, const Uhr* uhr, const Rechenort* lage)
{
    uhr = Genannt(uhr);
    std::string objekt = "{\"datum\": \"" + IsoDatum(tag.datum) + "\"";
    // Without a named clock, the full object is written whatever the day's state.
    if (uhr && tag.bestand != Tagesbestand::einmal)
        return objekt + ", \"zeitzone\": \"" + uhr->Name() + "\", \"" +
               (tag.bestand == Tagesbestand::keinmal ? "gibt_es_nicht" : "gibt_es_zweimal") + "\": true}";
    const Tagestexte texte = TexteVon(tag);
    if (uhr) {
        objekt += ", \"utc_offset\": \"" + IsoVersatzText(tag.versatz.minuten) + "\"";
        objekt += ", \"zeitzone\": \"" + uhr->Name() + "\"";
    }
    const char* gruppe = nullptr;  // the object of the golden or blue hour being written
    // JSON always lists every extended result, whatever erweitert says.
    for (int i = 0; i < ErgebnisAnzahlErweitert; ++i) {
        const Ergebnis e = ErgebnisNr(i);
        const Schluessel s = SchluesselVon(e);
        // Leaving a group closes its brace and entering one opens it, e.g. goldene_stunde opens at
        // its first key and closes when blaue_stunde begins.
        if (s.gruppe != gruppe) {
            if (gruppe) objekt += "}";
            if (s.gruppe) objekt += std::string(", \"") + s.gruppe + "\": {";
        }
        // The first key in a group follows the brace directly, without a comma.
        const bool ersterDerGruppe = s.gruppe && s.gruppe != gruppe;
        gruppe = s.gruppe;
        objekt += std::string(ersterDerGruppe ? "\"" : ", \"") + s.name + "\": ";
        const Uhrtext& zeit = texte.Text(e);
        objekt += zeit.Vorhanden() ? "\"" + std::string(zeit.Text()) + "\"" : std::string("null");
    }
    // Closes a group the last result left open.
    if (gruppe) objekt += "}";
    objekt += ", \"lage\": {";
    // One key per altitude, holding the word for how the day stands at it.
    for (int h = 0; h < HoeheAnzahl; ++h) {
        objekt += std::string(h > 0 ? ", \"" : "\"") + HoeheWort(HoeheNr(h)) + "\": \"";
        objekt += std::string(LageWort(tag.GetLage(HoeheNr(h)))) + "\"";
    }
    objekt += "}";
    if (uhr && tag.eigeneUhr) {
        objekt += ", \"utc_offset_ereignis\": {";
        const char* trenner = "\"";
        // Only the results the day holds are checked; the first entry gets no leading comma.
        for (int i = 0; i < tag.Anzahl(); ++i) {
            const Ergebnis e = ErgebnisNr(i);
            if (!tag.HatEigeneUhr(e)) continue;
            objekt += trenner + Spaltenname(e) + "\": \"" + IsoVersatzText(tag.Ablesung(e).minuten) + "\"";
            trenner = ", \"";
        }
        objekt += "}";
    }
    if (lage) {
        const auto stand = StaendeVon(*lage, tag);
        for (const Standangabe& a : kStaende) {
            const std::string zahl = GradZahl(StandWert(stand, a));
            // A missing time's NaN becomes null, not an empty string.
            objekt += std::string(", \"") + a.schluessel + "\": " + (zahl.empty() ? std::string("null") : zahl);
        }
    }
    return objekt + "}";
}

std::string TextBlock(const Tagesergebnis& tag, bool erweitert, const Uhr* uhr, const std::string& ortsname,
                      const Rechenort* lage)
{
    uhr = Genannt(uhr);
    // A date the named clock did not show once replaces the whole block with its sentence.
    if (uhr && tag.bestand != Tagesbestand::einmal) return OhneTag(tag, *uhr) + "\n";
    const Tagestexte texte = TexteVon(tag);
    std::string block;
    if (uhr) block += UhrZeile(*uhr, tag.versatz, ortsname) + "\n";
    for (int i = 0; i < Spalten(erweitert); ++i) {
        const Ergebnis e = ErgebnisNr(i);
        const Uhrtext& zeit = texte.Text(e);
        block += ErgebnisName(e);
        block += ' ';
        if (zeit.Vorhanden()) {
            block += zeit.Text();
            // A moment read on another offset than the day's names that offset or kind in
            // brackets.
            if (uhr && tag.HatEigeneUhr(e)) block += " (" + AndereUhrText(tag.Ablesung(e), tag.versatz) + ")";
        } else {
            block += kKeineUhrzeit;
            const char* grund = ErgebnisGrund(tag, e);
            // An empty reason adds no brackets.
            if (*grund) block += std::string(" (") + grund + ")";
        }
        block += '\n';
    }
    if (lage) {
        // Text shows two decimals, one fewer than CSV and JSON, still with a point.
        static const FormatSettings punkt{'.'};
        const auto stand = StaendeVon(*lage, tag);
        for (const Standangabe& a : kStaende) {
            const double wert = StandWert(stand, a);
            block += std::string(BerichtText(a.bezeichnung)) + ' ';
            if (!std::isfinite(wert))
                block += "--";
            else
                block += Winkel(wert).Dezimal(2, punkt) + "°" +
                         (a.azimut ? std::string(" ") + HimmelsrichtungText(wert) : "");
            block += '\n';
        }
    }
    return block;
}

std::string Csv(const std::vector<Tagesergebnis>& tage, bool erweitert, const Uhr* uhr)
{
    std::string text = CsvKopf(erweitert, uhr) + "\n";
    // Rows get no place, so no position columns, matching CsvKopf's default.
    for (const auto& tag : tage) text += CsvZeile(tag, erweitert, uhr) + "\n";
    return text;
}

Umfang BenoetigterUmfang(Berichtsformat format, bool erweitert)
{
    // JSON lists every result, so it needs all of them even when not extended.
    return erweitert || format == Berichtsformat::Json ? Umfang::Alle : Umfang::Daemmerung;
}

Berichtschreiber::Berichtschreiber(std::ostream& out, Berichtsformat format, bool datumZeilen, bool erweitert,
                                   const Uhr* uhr, std::string ortsname, const Rechenort* lage)
    : out(out), format(format), datumZeilen(datumZeilen), erweitert(erweitert), uhr(uhr), ortsname(std::move(ortsname)),
      lage(lage)
{
}

void Berichtschreiber::Tag(const Tagesergebnis& tag)
{
    switch (format) {
    case Berichtsformat::Text:
        if (datumZeilen)
            out << (tage > 0 ? "\n" : "") << BerichtText(QT_TRANSLATE_NOOP("Bericht", "Datum")) << ' '
                << IsoDatum(tag.datum) << "\n";
        out << TextBlock(tag, erweitert, uhr, ortsname, StandLage());
        break;
    case Berichtsformat::Csv:
        // The header goes out once, before the first row.
        if (tage == 0) out << CsvKopf(erweitert, uhr, StandLage()) << "\n";
        out << CsvZeile(tag, erweitert, uhr, StandLage()) << "\n";
        break;
    case Berichtsformat::Json:
        // JSON takes the place whether extended or not; each object after the first is preceded by
        // a comma.
        out << (tage == 0 ? "[\n  " : ",\n  ") << JsonObjekt(tag, uhr, lage);
        break;
    }
    ++tage;
}

void Berichtschreiber::Ende()
{
    if (format == Berichtsformat::Csv && tage == 0) out << CsvKopf(erweitert, uhr, StandLage()) << "\n";
    // No days give an empty array; otherwise the array closes after the last object.
    if (format == Berichtsformat::Json) out << (tage == 0 ? "[]\n" : "\n]\n");
    // Flushes so that a run cut short after Ende loses nothing buffered.
    out.flush();
}

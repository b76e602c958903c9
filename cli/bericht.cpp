/*
 * Turns one computed day into the report forms. BerechneTag asks TRechner for every Ergebnis and
 * Hoehe, and Uhrzeit turns each hour value into clock text; CsvZeile, JsonObjekt and TextBlock
 * then format the stored Tageswerte. Berichtschreiber streams a run of days and counts them in
 * tage: the first day gets the CSV header or the opening bracket, and Ende can close the report or
 * fill an empty one.
 */
#include "bericht.h"

#include "datum.h"
#include "fehler.h"
#include "lage.h"

#include <cmath>

Tageswerte BerechneTag(TRechner& rechner, double datum, int zone)
{
    Tageswerte tag;
    tag.datum = datum;
    // When Berechne returns nonzero, the day keeps only its date: every time stays empty and every
    // Lage stays normal, so it is written without times.
    if (rechner.Berechne(datum, zone) != 0) return tag;
    for (int i = 0; i < ErgebnisAnzahl; ++i) {
        const Ergebnis e = ErgebnisNr(i);
        tag.zeiten[static_cast<size_t>(i)] = Uhrzeit(rechner.Wert(e));
        tag.gruende[static_cast<size_t>(i)] = ErgebnisGrund(rechner, e);
    }
    for (int h = 0; h < HoeheAnzahl; ++h) tag.lagen[static_cast<size_t>(h)] = rechner.GetLage(HoeheNr(h));
    return tag;
}

std::optional<std::string> Uhrzeit(double stunden)
{
    // The usual missing time costs no exception: a year at a northern place
    // has many of them.
    if (std::isnan(stunden)) return std::nullopt;
    try {
        return TRechner::ZeitText(stunden);
    } catch (const EInvalidOp&) {
        return std::nullopt;
    }
}

const char* Spaltenname(Ergebnis e)
{
    switch (e) {
    case Ergebnis::Aufgang: return "aufgang";
    case Ergebnis::Untergang: return "untergang";
    case Ergebnis::Tageslaenge: return "tageslaenge";
    case Ergebnis::DaemmerungBeginn: return "daemmerung_beginn";
    case Ergebnis::DaemmerungEnde: return "daemmerung_ende";
    case Ergebnis::Morgen: return "morgen";
    case Ergebnis::Abend: return "abend";
    case Ergebnis::AstroBeginn: return "astro_beginn";
    case Ergebnis::AstroEnde: return "astro_ende";
    }
    // Reached only for a value outside the named enumerators; that column then has an empty name.
    return "";
}

std::string CsvKopf()
{
    std::string zeile = "datum";
    for (int i = 0; i < ErgebnisAnzahl; ++i) zeile += std::string(",") + Spaltenname(ErgebnisNr(i));
    return zeile;
}

// Clock texts hold only digits, '-' and ':', so neither CSV nor JSON needs
// quoting rules beyond the JSON string quotes.
std::string CsvZeile(const Tageswerte& tag)
{
    std::string zeile = IsoDatum(tag.datum);
    zeile.reserve(80);
    for (const auto& zeit : tag.zeiten) {
        zeile += ',';
        if (zeit) zeile += *zeit;
    }
    return zeile;
}

std::string JsonObjekt(const Tageswerte& tag)
{
    std::string objekt = "{\"datum\": \"" + IsoDatum(tag.datum) + "\"";
    for (int i = 0; i < ErgebnisAnzahl; ++i) {
        const auto& zeit = tag.zeiten[static_cast<size_t>(i)];
        objekt += std::string(", \"") + Spaltenname(ErgebnisNr(i)) + "\": ";
        objekt += zeit ? "\"" + *zeit + "\"" : std::string("null");
    }
    objekt += ", \"lage\": {";
    for (int h = 0; h < HoeheAnzahl; ++h) {
        objekt += std::string(h > 0 ? ", \"" : "\"") + HoeheWort(HoeheNr(h)) + "\": \"";
        objekt += std::string(LageWort(tag.lagen[static_cast<size_t>(h)])) + "\"";
    }
    return objekt + "}}";
}

std::string TextBlock(const Tageswerte& tag)
{
    std::string block;
    for (int i = 0; i < ErgebnisAnzahl; ++i) {
        const auto& zeit = tag.zeiten[static_cast<size_t>(i)];
        block += std::string(ErgebnisName(ErgebnisNr(i))) + " " + zeit.value_or(kKeineUhrzeit);
        const char* grund = tag.gruende[static_cast<size_t>(i)];
        // A reason is shown only for a missing time, and only when it is a nonempty text.
        if (!zeit && grund && *grund) block += std::string(" (") + grund + ")";
        block += "\n";
    }
    return block;
}

std::string Csv(const std::vector<Tageswerte>& tage)
{
    std::string text = CsvKopf() + "\n";
    for (const auto& tag : tage) text += CsvZeile(tag) + "\n";
    return text;
}

Berichtschreiber::Berichtschreiber(std::ostream& out, Berichtsformat format, bool datumZeilen)
    : out(out), format(format), datumZeilen(datumZeilen)
{
}

void Berichtschreiber::Tag(const Tageswerte& tag)
{
    switch (format) {
    case Berichtsformat::Text:
        // No blank line comes before the first block; from the second day on, one separates the
        // blocks.
        if (datumZeilen) out << (tage > 0 ? "\n" : "") << "Datum " << IsoDatum(tag.datum) << "\n";
        out << TextBlock(tag);
        break;
    case Berichtsformat::Csv:
        if (tage == 0) out << CsvKopf() << "\n";
        out << CsvZeile(tag) << "\n";
        break;
    case Berichtsformat::Json:
        // The first object opens the array and each later one is preceded by a comma; the closing
        // bracket comes only from Ende.
        out << (tage == 0 ? "[\n  " : ",\n  ") << JsonObjekt(tag);
        break;
    }
    ++tage;
}

void Berichtschreiber::Ende()
{
    // With no day written, CSV still gets its header line and JSON the empty array "[]". Otherwise
    // only the JSON array's last line break and bracket remain to be written.
    if (format == Berichtsformat::Csv && tage == 0) out << CsvKopf() << "\n";
    if (format == Berichtsformat::Json) out << (tage == 0 ? "[]\n" : "\n]\n");
    out.flush();
}

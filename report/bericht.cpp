#include "bericht.h"

#include "datum.h"
#include "zeittext.h"
#include "zone.h"

#include <stdexcept>

namespace {

// How a result is named outside: JSON puts the golden and the blue hour's
// four times into an object of their own; CSV joins the names with '_'.
struct Schluessel {
    const char* gruppe;  // nullptr: a key of the day itself
    const char* name;
};

Schluessel SchluesselVon(Ergebnis e)
{
    switch (e) {
    case Ergebnis::Aufgang: return {nullptr, "aufgang"};
    case Ergebnis::Untergang: return {nullptr, "untergang"};
    case Ergebnis::Tageslaenge: return {nullptr, "tageslaenge"};
    case Ergebnis::DaemmerungBeginn: return {nullptr, "daemmerung_beginn"};
    case Ergebnis::DaemmerungEnde: return {nullptr, "daemmerung_ende"};
    case Ergebnis::Morgen: return {nullptr, "morgen"};
    case Ergebnis::Abend: return {nullptr, "abend"};
    case Ergebnis::AstroBeginn: return {nullptr, "astro_beginn"};
    case Ergebnis::AstroEnde: return {nullptr, "astro_ende"};
    case Ergebnis::Mittag: return {nullptr, "mittag"};
    case Ergebnis::NautischBeginn: return {nullptr, "nautisch_beginn"};
    case Ergebnis::NautischEnde: return {nullptr, "nautisch_ende"};
    case Ergebnis::GoldMorgenBeginn: return {"goldene_stunde", "morgen_beginn"};
    case Ergebnis::GoldMorgenEnde: return {"goldene_stunde", "morgen_ende"};
    case Ergebnis::GoldAbendBeginn: return {"goldene_stunde", "abend_beginn"};
    case Ergebnis::GoldAbendEnde: return {"goldene_stunde", "abend_ende"};
    case Ergebnis::BlauMorgenBeginn: return {"blaue_stunde", "morgen_beginn"};
    case Ergebnis::BlauMorgenEnde: return {"blaue_stunde", "morgen_ende"};
    case Ergebnis::BlauAbendBeginn: return {"blaue_stunde", "abend_beginn"};
    case Ergebnis::BlauAbendEnde: return {"blaue_stunde", "abend_ende"};
    }
    return {nullptr, ""};
}

int Spalten(bool erweitert) { return erweitert ? ErgebnisAnzahlErweitert : ErgebnisAnzahl; }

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
    if (!SchreibeZeitText(stunden, text)) return std::nullopt;
    return std::string(text.Text());
}

std::string Spaltenname(Ergebnis e)
{
    const Schluessel s = SchluesselVon(e);
    return s.gruppe ? std::string(s.gruppe) + "_" + s.name : std::string(s.name);
}

std::string CsvKopf(bool erweitert, bool mitVersatz)
{
    std::string zeile = "datum";
    for (int i = 0; i < Spalten(erweitert); ++i) zeile += "," + Spaltenname(ErgebnisNr(i));
    if (mitVersatz) zeile += ",utc_offset";
    return zeile;
}

// Clock texts hold only digits, '-' and ':', so neither CSV nor JSON needs
// quoting rules beyond the JSON string quotes.
std::string CsvZeile(const Tagesergebnis& tag, bool erweitert, const Uhrangabe* uhr)
{
    const Tagestexte texte = TexteVon(tag);
    std::string zeile = IsoDatum(tag.datum);
    zeile.reserve(erweitert ? 200 : 80);
    for (int i = 0; i < Spalten(erweitert); ++i) {
        zeile += ',';
        zeile += texte.Text(ErgebnisNr(i)).Text();
    }
    if (uhr) zeile += "," + IsoVersatzText(uhr->versatzMinuten);
    return zeile;
}

std::string JsonObjekt(const Tagesergebnis& tag, const Uhrangabe* uhr)
{
    const Tagestexte texte = TexteVon(tag);
    std::string objekt = "{\"datum\": \"" + IsoDatum(tag.datum) + "\"";
    if (uhr) {
        objekt += ", \"utc_offset\": \"" + IsoVersatzText(uhr->versatzMinuten) + "\"";
        if (!uhr->region.empty()) objekt += ", \"zeitzone\": \"" + uhr->region + "\"";
    }
    const char* gruppe = nullptr;  // the object of the golden or blue hour being written
    for (int i = 0; i < ErgebnisAnzahlErweitert; ++i) {
        const Ergebnis e = ErgebnisNr(i);
        const Schluessel s = SchluesselVon(e);
        if (s.gruppe != gruppe) {
            if (gruppe) objekt += "}";
            if (s.gruppe) objekt += std::string(", \"") + s.gruppe + "\": {";
        }
        const bool ersterDerGruppe = s.gruppe && s.gruppe != gruppe;
        gruppe = s.gruppe;
        objekt += std::string(ersterDerGruppe ? "\"" : ", \"") + s.name + "\": ";
        const Uhrtext& zeit = texte.Text(e);
        objekt += zeit.Vorhanden() ? "\"" + std::string(zeit.Text()) + "\"" : std::string("null");
    }
    if (gruppe) objekt += "}";
    objekt += ", \"lage\": {";
    for (int h = 0; h < HoeheAnzahl; ++h) {
        objekt += std::string(h > 0 ? ", \"" : "\"") + HoeheWort(HoeheNr(h)) + "\": \"";
        objekt += std::string(LageWort(tag.GetLage(HoeheNr(h)))) + "\"";
    }
    return objekt + "}}";
}

std::string TextBlock(const Tagesergebnis& tag, bool erweitert, const Uhrangabe* uhr)
{
    const Tagestexte texte = TexteVon(tag);
    std::string block;
    if (uhr) block += (uhr->ort.empty() ? std::string("Zeitzone ") : uhr->ort + " · ") + uhr->beschreibung + "\n";
    for (int i = 0; i < Spalten(erweitert); ++i) {
        const Ergebnis e = ErgebnisNr(i);
        const Uhrtext& zeit = texte.Text(e);
        block += ErgebnisName(e);
        block += ' ';
        if (zeit.Vorhanden()) {
            block += zeit.Text();
        } else {
            block += kKeineUhrzeit;
            const char* grund = ErgebnisGrund(tag, e);
            if (*grund) block += std::string(" (") + grund + ")";
        }
        block += '\n';
    }
    return block;
}

std::string Csv(const std::vector<Tagesergebnis>& tage, bool erweitert)
{
    std::string text = CsvKopf(erweitert) + "\n";
    for (const auto& tag : tage) text += CsvZeile(tag, erweitert) + "\n";
    return text;
}

std::string Csv(const std::vector<Tagesergebnis>& tage, const std::vector<Uhrangabe>& uhren, bool erweitert)
{
    if (uhren.size() != tage.size()) throw std::invalid_argument("one Uhrangabe per day");
    std::string text = CsvKopf(erweitert, true) + "\n";
    for (size_t i = 0; i < tage.size(); ++i) text += CsvZeile(tage[i], erweitert, &uhren[i]) + "\n";
    return text;
}

Umfang BenoetigterUmfang(Berichtsformat format, bool erweitert)
{
    return erweitert || format == Berichtsformat::Json ? Umfang::Alle : Umfang::Neun;
}

Berichtschreiber::Berichtschreiber(std::ostream& out, Berichtsformat format, bool datumZeilen, bool erweitert,
                                   bool mitUhr)
    : out(out), format(format), datumZeilen(datumZeilen), erweitert(erweitert), mitUhr(mitUhr)
{
}

void Berichtschreiber::Tag(const Tagesergebnis& tag, const Uhrangabe* uhr)
{
    switch (format) {
    case Berichtsformat::Text:
        if (datumZeilen) out << (tage > 0 ? "\n" : "") << "Datum " << IsoDatum(tag.datum) << "\n";
        out << TextBlock(tag, erweitert, uhr);
        break;
    case Berichtsformat::Csv:
        if (tage == 0) out << CsvKopf(erweitert, mitUhr) << "\n";
        out << CsvZeile(tag, erweitert, uhr) << "\n";
        break;
    case Berichtsformat::Json:
        out << (tage == 0 ? "[\n  " : ",\n  ") << JsonObjekt(tag, uhr);
        break;
    }
    ++tage;
}

void Berichtschreiber::Ende()
{
    if (format == Berichtsformat::Csv && tage == 0) out << CsvKopf(erweitert, mitUhr) << "\n";
    if (format == Berichtsformat::Json) out << (tage == 0 ? "[]\n" : "\n]\n");
    out.flush();
}

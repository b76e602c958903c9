/*
 * Serves --city and --search from the city database. Both ask SucheStaedte for matches: SucheStadt
 * takes the first of them as a place, and ZeigeStaedte prints all of them, either as lines from
 * Zeile or as a JSON array of JsonObjekt. LageText gives the latitude, longitude and region part
 * they share, and Melde carries the notes to standard error.
 */
#include "stadtoptionen.h"

#include "meldung.h"
#include "stadtsuche.h"
#include "zahlen.h"

#include <iostream>

namespace {

// "\"" and "\\" escaped, control characters as \u00XX.
std::string JsonText(const QString& text)
{
    std::string aus = "\"";
    for (const char c : text.toStdString()) {
        if (c == '"' || c == '\\') {
            aus += '\\';
            aus += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char kZiffern[] = "0123456789abcdef";
            aus += "\\u00";
            aus += kZiffern[(c >> 4) & 0xF];
            aus += kZiffern[c & 0xF];
        } else {
            aus += c;
        }
    }
    return aus + "\"";
}

std::string JsonObjekt(const Stadt& s)
{
    return "{\"name\": " + JsonText(s.name) + ", \"gebiet\": " + JsonText(s.gebiet) + ", \"land\": " +
           JsonText(s.land) + ", \"breite\": " + Gradtext(s.breite).toStdString() +
           ", \"laenge\": " + Gradtext(s.laenge).toStdString() + ", \"einwohner\": " + IntToStr(s.einwohner) +
           ", \"zeitzone\": " + JsonText(s.region) + "}";
}

// "47.37, 8.55, Europe/Zurich"
std::string LageText(const Stadt& s)
{
    const FormatSettings punkt;
    return FormatFloat("0.00", s.breite, punkt) + ", " + FormatFloat("0.00", s.laenge, punkt) + ", " +
           s.region.toStdString();
}

std::string Zeile(const Stadt& s) { return s.Anzeige().toStdString() + ", " + LageText(s); }

}  // namespace

std::optional<Standort> SucheStadt(const std::string& name)
{
    // The order of --search, so that its first line is the city computed.
    const Staedte treffer = SucheStaedte(QString::fromStdString(name));
    // No match: nothing is returned and no note is written.
    if (treffer.isEmpty()) return std::nullopt;
    const Stadt& stadt = treffer.front();
    // Only with more than one match does a note name the count and the city taken; for example, 3
    // matches give "…: 3 Städte passen, genommen: …".
    if (treffer.size() > 1)
        Melde(AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "%1: %2 Städte passen, genommen: %3 (%4); alle zeigt --search."),
                         {QString::fromStdString(name).simplified().toStdString(), IntToStr(treffer.size()),
                          stadt.Anzeige().toStdString(), LageText(stadt)}));
    Standort ort = StadtAlsOrt(stadt);
    ort.name = stadt.Anzeige();
    return ort;
}

int ZeigeStaedte(const std::string& text, Berichtsformat format)
{
    // CSV is refused before the search text is checked or searched, so this call error comes
    // first.
    if (format == Berichtsformat::Csv)
        throw Aufruffehler(AufrufText(QT_TRANSLATE_NOOP(
            "Aufruf",
            "Die Option --search gibt Text oder JSON aus, kein CSV; bitte --format text oder json angeben.")));
    // A text too short for Suchtext is an Aufruffehler, not the return value 1 that means no city
    // matched.
    if (Suchtext(QString::fromStdString(text)).isEmpty())
        throw Aufruffehler(AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Der Suchtext '%1' bei --search ist zu kurz; die "
                                                                  "Suche braucht mindestens %2 Zeichen."),
                                      {text, IntToStr(kMindestZeichen)}));
    const Staedte treffer = SucheStaedte(QString::fromStdString(text));
    if (treffer.isEmpty()) {
        Melde(AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Keine Stadt der Städtedatenbank passt zu '%1'."), {text}));
        return 1;
    }
    if (format == Berichtsformat::Json) {
        for (qsizetype i = 0; i < treffer.size(); ++i) std::cout << (i == 0 ? "[\n  " : ",\n  ") << JsonObjekt(treffer[i]);
        std::cout << "\n]\n";
    } else {
        for (const Stadt& s : treffer) std::cout << Zeile(s) << "\n";
    }
    // Returns 1 when the stream is in a failed state after flushing.
    return std::cout.flush() ? 0 : 1;
}

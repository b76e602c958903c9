/*
 * Turns a date's Kurvenpunkt readings into CSV rows, JSON objects or text sentences, and
 * Standschreiber streams them one day at a time. A point whose moment is NaN is a reading the
 * clock skips, and each format writes only its date and reading. With a named clock, CSV gains a
 * utc_offset column, JSON gains the offset and zone name, and text gains a line naming the clock.
 * Standschreiber counts the days it has written in tage and the JSON objects in zeilen. Tag writes
 * the CSV header only on the first day and opens the JSON array with its first object, so Ende
 * must follow the last Tag once to close the array or to write the header of an empty run.
 */
#include "standbericht.h"

#include "datum.h"
#include "text.h"
#include "winkel.h"
#include "zahlen.h"
#include "zone.h"

#include <cmath>
#include <cstdio>

namespace {

// A NaN moment marks a reading the clock jumps over on that date.
bool Vorhanden(const Kurvenpunkt& p) { return !std::isnan(p.moment); }

std::string Zwei(double grad)
{
    // A point as the decimal separator, whatever the user's number format is.
    static const FormatSettings punkt{'.'};
    return Winkel(grad).Dezimal(2, punkt);
}

}  // namespace

std::string UhrzeitMitSekunden(double stunden)
{
    // Rounding to whole seconds first keeps 13.9999999 h as 50400 s and so "14:00", not
    // "13:59:59".
    const long long sekunden = std::llround(stunden * 3600.0);
    // The sign comes off before splitting, so the parts stay non-negative and the minus is written
    // once: -1.5 h is -5400 s, which prints "-1:30".
    const long long betrag = sekunden < 0 ? -sekunden : sekunden;
    char text[40];
    // Hours are not taken modulo 24, so 25 h prints "25:00".
    const long long s = betrag % 60, m = betrag / 60 % 60, h = betrag / 3600;
    if (s != 0)
        std::snprintf(text, sizeof text, "%s%lld:%02lld:%02lld", sekunden < 0 ? "-" : "", h, m, s);
    else
        std::snprintf(text, sizeof text, "%s%lld:%02lld", sekunden < 0 ? "-" : "", h, m);
    return text;
}

std::string StandCsvKopf(const Uhr* uhr)
{
    return std::string("datum,zeit,hoehe,hoehe_geometrisch,azimut,richtung") + (Genannt(uhr) ? ",utc_offset" : "");
}

std::string StandCsvZeile(double datum, const Kurvenpunkt& p, const Uhr* uhr)
{
    std::string zeile = IsoDatum(datum) + "," + UhrzeitMitSekunden(p.stunden);
    // Empty fields keep the column count: four for hoehe to richtung, five with utc_offset.
    if (!Vorhanden(p)) return zeile + (Genannt(uhr) ? ",,,,," : ",,,,");
    zeile += "," + GradZahl(p.stand.hoehe) + "," + GradZahl(p.stand.hoeheGeometrisch) + "," + GradZahl(p.stand.azimut) +
             "," + Himmelsrichtung(p.stand.azimut);
    if (Genannt(uhr)) zeile += "," + IsoVersatzText(p.versatz.minuten);
    return zeile;
}

std::string StandCsv(double datum, const std::vector<Kurvenpunkt>& punkte, const Uhr* uhr)
{
    std::string text = StandCsvKopf(uhr) + "\n";
    for (const Kurvenpunkt& p : punkte) text += StandCsvZeile(datum, p, uhr) + "\n";
    return text;
}

std::string StandJsonObjekt(double datum, const Kurvenpunkt& p, const Uhr* uhr)
{
    // uhr becomes Genannt's result, so every later test of uhr follows the same rule as
    // Genannt(uhr) in the CSV functions.
    uhr = Genannt(uhr);
    std::string objekt = "{\"datum\": \"" + IsoDatum(datum) + "\", \"zeit\": \"" + UhrzeitMitSekunden(p.stunden) + "\"";
    // A skipped reading keeps the zone's name but has no offset, so it is marked with
    // gibt_es_nicht instead.
    if (!Vorhanden(p))
        return objekt + (uhr ? ", \"zeitzone\": \"" + uhr->Name() + "\"" : std::string()) + ", \"gibt_es_nicht\": true}";
    if (uhr)
        objekt += ", \"utc_offset\": \"" + IsoVersatzText(p.versatz.minuten) + "\", \"zeitzone\": \"" + uhr->Name() + "\"";
    objekt += ", \"hoehe\": " + GradZahl(p.stand.hoehe) + ", \"hoehe_geometrisch\": " + GradZahl(p.stand.hoeheGeometrisch) +
              ", \"azimut\": " + GradZahl(p.stand.azimut) + ", \"richtung\": \"" + Himmelsrichtung(p.stand.azimut) + "\"}";
    return objekt;
}

std::string StandTextZeile(double datum, const Kurvenpunkt& p, const Uhr* uhr)
{
    uhr = Genannt(uhr);
    const std::string zeit = UhrzeitMitSekunden(p.stunden);
    // Without a clock, the sentence names UTC.
    if (!Vorhanden(p))
        return Satz(BerichtText(QT_TRANSLATE_NOOP("Bericht", "%1 gibt es an diesem Tag auf der Uhr von %2 nicht.")),
                    {zeit, uhr ? uhr->Name() : std::string("UTC")});
    std::string zeile = zeit;
    if (uhr) {
        const Versatz tag = uhr->Am(datum);
        // On a changeover date a point's offset can differ from the date's own (Am), and then the
        // other offset is named after the reading.
        if (p.versatz.minuten != tag.minuten) zeile += " (" + AndereUhrText(p.versatz, tag) + ")";
    }
    return zeile + " " +
           Satz(BerichtText(QT_TRANSLATE_NOOP("Bericht", "Höhe %1° (ohne Refraktion %2°), Azimut %3° %4")),
                {Zwei(p.stand.hoehe), Zwei(p.stand.hoeheGeometrisch), Zwei(p.stand.azimut),
                 HimmelsrichtungText(p.stand.azimut)});
}

Standschreiber::Standschreiber(std::ostream& out, Berichtsformat format, bool datumZeilen, const Uhr* uhr,
                               std::string ortsname)
    : out(out), format(format), datumZeilen(datumZeilen), uhr(uhr), ortsname(std::move(ortsname))
{
}

void Standschreiber::Tag(double datum, const std::vector<Kurvenpunkt>& punkte)
{
    switch (format) {
    case Berichtsformat::Text:
        if (datumZeilen)
            out << (tage > 0 ? "\n" : "") << BerichtText(QT_TRANSLATE_NOOP("Bericht", "Datum")) << ' ' << IsoDatum(datum)
                << "\n";
        // A date the clock jumped over whole has no clock to name and no
        // reading: one sentence says so, as for the day's times.
        if (Genannt(uhr) && uhr->Bestand(datum) == Tagesbestand::keinmal) {
            out << OhneTagSatz(datum, Tagesbestand::keinmal, *uhr) << "\n";
            // The clock line and the points are skipped, but tage still counts this date after the
            // switch.
            break;
        }
        if (Genannt(uhr)) out << UhrZeile(*uhr, uhr->Am(datum), ortsname) << "\n";
        for (const Kurvenpunkt& p : punkte) out << StandTextZeile(datum, p, uhr) << "\n";
        break;
    case Berichtsformat::Csv:
        // The header is written once, before the first date's rows.
        if (tage == 0) out << StandCsvKopf(uhr) << "\n";
        for (const Kurvenpunkt& p : punkte) out << StandCsvZeile(datum, p, uhr) << "\n";
        break;
    case Berichtsformat::Json:
        // zeilen counts objects across all dates: the first one opens the array and each later one
        // starts with a comma. A date without points writes nothing.
        for (const Kurvenpunkt& p : punkte) out << (zeilen++ == 0 ? "[\n  " : ",\n  ") << StandJsonObjekt(datum, p, uhr);
        break;
    }
    ++tage;
}

void Standschreiber::Ende()
{
    // A CSV run with no dates still gets its header, and a JSON run with no objects writes "[]".
    if (format == Berichtsformat::Csv && tage == 0) out << StandCsvKopf(uhr) << "\n";
    if (format == Berichtsformat::Json) out << (zeilen == 0 ? "[]\n" : "\n]\n");
    out.flush();
}

/*
 * Turns tivar-cli's arguments into an Auftrag and writes the --help text. LeseAufruf first scans
 * the raw arguments for --help, --version and the list switches, which end the reading after only
 * the language is checked. Otherwise Sammle collects the arguments into Rohwerte keyed by each
 * option's English name, and the Lese functions read them in a fixed order: the search, the dates,
 * the choices, --position, then the city or stored place with the coordinates and the clock. A
 * wrong call throws Aufruffehler; an unusable value of a stored place or city throws
 * Ortslistenfehler. The kOptionen table serves FindeOption, LeseWahlen and Gebrauch alike.
 */
#include "aufruf.h"

#include "datum.h"
#include "koordinate.h"
#include "modell.h"
#include "ort_regel.h"
#include "region.h"
#include "sprache.h"
#include "text.h"
#include "zahlen.h"

#include <algorithm>
#include <map>

namespace {

// An option whose value is one of the words of its placeholder
// ("text|csv|json"): puts the word's meaning into the order, false for a word
// it does not know. Such an option needs nothing but its row.
using Wahl = bool (*)(Auftrag& auftrag, const std::string& wort);

// The three words are compared exactly, so "TEXT" or "Csv" returns false and LeseWahlen reports
// the word with the allowed ones.
bool WaehleFormat(Auftrag& auftrag, const std::string& wort)
{
    if (wort == "text") auftrag.format = Berichtsformat::Text;
    else if (wort == "csv") auftrag.format = Berichtsformat::Csv;
    else if (wort == "json") auftrag.format = Berichtsformat::Json;
    else return false;
    return true;
}

bool WaehleModell(Auftrag& auftrag, const std::string& wort)
{
    // ModellAusWort decides which words name a model; for any other word the order keeps its model
    // and false is returned.
    const auto modell = ModellAusWort(wort);
    if (modell) auftrag.modell = *modell;
    return modell.has_value();
}

// The language was loaded before the call was read (SpracheImAufruf); here
// only a word there are no texts for is refused with the rest of the call.
bool WaehleSprache(Auftrag&, const std::string& wort) { return Sprache::Bekannt(QString::fromStdString(wort)); }

// The languages there are texts for, as the words of --language: "de|en".
const std::string kSprachen = Sprache::Alle().join(QLatin1Char('|')).toStdString();

// One row per option; its name is both what FindeOption matches and the key under which Sammle
// stores the value.
struct Option {
    // The English name with its leading "--", as typed and as the usage table shows it.
    const char* name;
    // Placeholder of the value in the usage, translated, or the words of a
    // choice as they are typed; nullptr: a switch.
    const char* wert;
    const char* hilfe;  // %1 and %2: the range of --zone
    const char* nomen = nullptr;  // of a choice, for its message: "Das Format"
    // Only the rows of a choice have one; all other options are read by their own Lese function
    // below.
    Wahl wahl = nullptr;
};

// One pointer shared by the table row, the German alias, LeseSuche and SpracheRoh, so that all of
// them name the same option.
const char* const kSpracheOption = "--language";

// The order here is the order of the --help table and of LeseWahlen's checks: with "--format xml
// --model grob", only the format is reported, as its row comes first. kSprachen is defined above,
// so it is initialised first and its c_str() is already valid for the --language row.
const Option kOptionen[] = {
    {"--lat", QT_TRANSLATE_NOOP("Aufruf", "GRAD"),
     QT_TRANSLATE_NOOP("Aufruf", "Breite in Grad, Nord positiv, -90 bis 90")},
    {"--lon", QT_TRANSLATE_NOOP("Aufruf", "GRAD"),
     QT_TRANSLATE_NOOP("Aufruf", "Länge in Grad, Ost positiv, -180 bis 180")},
    {"--place", QT_TRANSLATE_NOOP("Aufruf", "NAME"),
     QT_TRANSLATE_NOOP("Aufruf", "gespeicherter Ort: Breite, Länge, Zone und Zeitzone aus der Ortsliste")},
    {"--city", QT_TRANSLATE_NOOP("Aufruf", "NAME"),
     QT_TRANSLATE_NOOP("Aufruf", "Stadt der Städtedatenbank: Breite, Länge und Zeitzone, siehe unten")},
    {"--zone", QT_TRANSLATE_NOOP("Aufruf", "STUNDEN"),
     QT_TRANSLATE_NOOP("Aufruf", "Zeitzone in ganzen Stunden zu UTC, von %1 bis %2 (Vorgabe 0)")},
    {"--tz", QT_TRANSLATE_NOOP("Aufruf", "REGION"),
     QT_TRANSLATE_NOOP("Aufruf", "Zeitzone als Region wie Europe/Zurich, mit Sommerzeit, siehe unten")},
    {"--date", QT_TRANSLATE_NOOP("Aufruf", "JJJJ-MM-TT"),
     QT_TRANSLATE_NOOP("Aufruf", "erster Tag, auch TT.MM.JJJJ (Vorgabe heute)")},
    {"--to", QT_TRANSLATE_NOOP("Aufruf", "JJJJ-MM-TT"),
     QT_TRANSLATE_NOOP("Aufruf", "letzter Tag einer Reihe, eine Zeile oder ein Block je Tag")},
    {"--format", "text|csv|json", QT_TRANSLATE_NOOP("Aufruf", "Ausgabeform (Vorgabe text)"),
     QT_TRANSLATE_NOOP("Aufruf", "Das Format"), WaehleFormat},
    {"--extended", nullptr, QT_TRANSLATE_NOOP("Aufruf", "auch Mittag, nautische Dämmerung, goldene und blaue Stunde")},
    {"--model", "kompakt|genau", QT_TRANSLATE_NOOP("Aufruf", "Sonnenmodell (Vorgabe kompakt), siehe unten"),
     QT_TRANSLATE_NOOP("Aufruf", "Das Modell"), WaehleModell},
    {"--position", QT_TRANSLATE_NOOP("Aufruf", "ZEIT"),
     QT_TRANSLATE_NOOP("Aufruf", "Höhe und Azimut der Sonne zur Uhrzeit HH:MM[:SS] oder jetzt, siehe unten")},
    {"--step", QT_TRANSLATE_NOOP("Aufruf", "MINUTEN"),
     QT_TRANSLATE_NOOP("Aufruf", "mit --position: eine Zeile je so viele Minuten bis zum Ende des Tages")},
    {"--search", QT_TRANSLATE_NOOP("Aufruf", "TEXT"),
     QT_TRANSLATE_NOOP("Aufruf", "die Städte, die zum Text passen, eine je Zeile (Text oder JSON)")},
    {"--list-places", nullptr, QT_TRANSLATE_NOOP("Aufruf", "die Namen der gespeicherten Orte, einer je Zeile")},
    {"--list-zones", nullptr, QT_TRANSLATE_NOOP("Aufruf", "die Zeitzonen, die das System kennt, eine je Zeile")},
    {kSpracheOption, kSprachen.c_str(),
     QT_TRANSLATE_NOOP("Aufruf", "Sprache der Meldungen, der Hilfe und der Textausgabe, siehe unten"),
     QT_TRANSLATE_NOOP("Aufruf", "Die Sprache"), WaehleSprache},
    {"--help", nullptr, QT_TRANSLATE_NOOP("Aufruf", "diese Hilfe")},
    {"--version", nullptr, QT_TRANSLATE_NOOP("Aufruf", "Name und Version")},
};

// The German names the first versions gave these options; they mean the
// same, so that no script breaks. --help names each in a line of its own.
struct DeutscherName {
    // The name as a user may type it, matched exactly.
    const char* name;
    // The English name of the row it stands for; FindeOption looks that row up.
    const char* option;
};
// FindeOption maps these before its search, and Gebrauch lists them after the table of options.
const DeutscherName kDeutscheNamen[] = {
    {"--erweitert", "--extended"},
    {"--modell", "--model"},
    {"--schritt", "--step"},
    {"--sprache", kSpracheOption},
};

// Whole numbers for the messages, such as the bounds of --lat or --zone.
std::string Zahl(long long zahl) { return IntToStr(zahl); }

// The option a name means, by its name or its German one.
const Option* FindeOption(const std::string& name)
{
    // Starts as the typed name and is replaced when it is a German alias: "--schritt" becomes
    // "--step" and then finds that row; an English name passes unchanged.
    std::string gemeint = name;
    for (const DeutscherName& d : kDeutscheNamen)
        if (name == d.name) gemeint = d.option;
    for (const Option& o : kOptionen)
        if (gemeint == o.name) return &o;
    // Nothing for any other name, "-h" among them; LeseAufruf handles "-h" before Sammle is
    // reached.
    return nullptr;
}

// An option's value text ("" for a switch) and its name as the user typed
// it, which the messages name.
struct Rohwert {
    std::string wert;
    // May differ from the map key: "--sprache" is stored under "--language", and the messages
    // repeat "--sprache" as the user wrote it.
    std::string geschrieben;
};
// The options given, by the name of their row.
using Rohwerte = std::map<std::string, Rohwert>;

// The name as typed of an option given, or its name when it is not given.
std::string Geschrieben(const Rohwerte& roh, const std::string& name)
{
    const auto it = roh.find(name);
    // For "--sprache de" this gives "--sprache"; an option not given is named by the name passed
    // in.
    return it == roh.end() ? name : it->second.geschrieben;
}

// Strips spaces and tabs at both ends only; a value of blanks alone becomes "", which the Lese
// functions treat as a missing value ("--place ' '" is told that the name is missing).
std::string OhneBlanks(const std::string& text)
{
    const auto anfang = text.find_first_not_of(" \t");
    if (anfang == std::string::npos) return {};
    // anfang found a non-blank character, so find_last_not_of finds one too and the length is at
    // least one.
    return text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
}

// --language or --sprache with its value, as Sammle would take it; nothing
// without one.
std::optional<Rohwert> SpracheRoh(const std::vector<std::string>& argumente)
{
    // Matches by row, not by text, so "--language", "--sprache" and their "=value" forms are all
    // found.
    const Option* const sprache = FindeOption(kSpracheOption);
    for (size_t i = 0; i < argumente.size(); ++i) {
        const std::string& arg = argumente[i];
        // Without '=' gleich is npos, and substr then takes the whole argument as the name.
        const auto gleich = arg.find('=');
        const std::string name = arg.substr(0, gleich);
        if (FindeOption(name) != sprache) continue;
        // Unlike Sammle this never throws: a --language without a value is skipped and the search
        // goes on, and the first one with a value wins.
        if (gleich != std::string::npos) return Rohwert{OhneBlanks(arg.substr(gleich + 1)), name};
        // As Sammle takes a value: never one that starts with "--".
        if (i + 1 < argumente.size() && argumente[i + 1].rfind("--", 0) != 0)
            return Rohwert{OhneBlanks(argumente[i + 1]), name};
    }
    // Nothing where no language option has a value; the language then comes from elsewhere.
    return std::nullopt;
}


void Merke(Rohwerte& roh, const Option& option, const std::string& name, const std::string& wert)
{
    // Keyed by the row's name, so both names of one option collide: "--step 5 --schritt 10" fails
    // on the second and names "--schritt" in the message. The value is trimmed before it is
    // stored.
    if (!roh.emplace(option.name, Rohwert{OhneBlanks(wert), name}).second)
        throw Aufruffehler(AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Die Option %1 ist mehrfach angegeben."), {name}));
}

// Accepts "--name value" and "--name=value". A value may start with a single
// minus (a western longitude), never with "--".
Rohwerte Sammle(const std::vector<std::string>& argumente)
{
    // Every argument must either start with "--" or be consumed as the value of the option before
    // it.
    Rohwerte roh;
    for (size_t i = 0; i < argumente.size(); ++i) {
        const std::string& arg = argumente[i];
        // A bare word is refused, such as a second value after "--lat 46 47" or "-h" outside the
        // early check.
        if (arg.rfind("--", 0) != 0)
            throw Aufruffehler(
                AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Das Argument '%1' gehört zu keiner Option."), {arg}));
        const auto gleich = arg.find('=');
        const std::string name = arg.substr(0, gleich);
        // A German alias is found here as well, through FindeOption.
        const Option* option = FindeOption(name);
        if (!option)
            throw Aufruffehler(AufrufSatz(
                QT_TRANSLATE_NOOP("Aufruf", "Die Option %1 gibt es nicht; --help zeigt alle Optionen."), {name}));
        // A switch: "--extended=1" is refused, and the switch is stored with an empty value so
        // that roh.count shows it was given.
        if (!option->wert) {
            if (gleich != std::string::npos)
                throw Aufruffehler(AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Die Option %1 nimmt keinen Wert."), {name}));
            Merke(roh, *option, name, "");
        } else if (gleich != std::string::npos) {
            // "--lon=-7.5": everything after the first '=' is the value; it may be empty
            // ("--place="), which the option's own reader then refuses.
            Merke(roh, *option, name, arg.substr(gleich + 1));
        } else if (i + 1 < argumente.size() && argumente[i + 1].rfind("--", 0) != 0) {
            // ++i consumes the value, so the loop does not read it again as an option.
            Merke(roh, *option, name, argumente[++i]);
        } else {
            throw Aufruffehler(AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Bei der Option %1 fehlt der Wert."), {name}));
        }
    }
    return roh;
}

// The name given with --place and the texts stored for it; nothing without
// --place.
std::optional<Standort> LeseOrt(const Rohwerte& roh, const OrtSuche& suche)
{
    // Looked up under the English name, so "--place" typed any way that FindeOption knows lands
    // here.
    const auto it = roh.find("--place");
    if (it == roh.end()) return std::nullopt;
    const std::string& name = it->second.wert;
    if (name.empty())
        throw Aufruffehler(AufrufText(QT_TRANSLATE_NOOP("Aufruf", "Bei der Option --place fehlt der Name des Ortes.")));
    // Without a lookup function every --place name ends in the message that the place is not in
    // the list.
    auto ort = suche ? suche(name) : std::nullopt;
    if (!ort)
        throw Aufruffehler(AufrufSatz(
            QT_TRANSLATE_NOOP("Aufruf", "Den Ort '%1' bei --place gibt es in der Ortsliste nicht."), {name}));
    // The stored texts are returned unread; LeseOrt's second form turns them into numbers and a
    // clock.
    return ort;
}

// --city: the best match of the city database, a place whose values the
// options given as well replace, as with --place. A region the system does
// not know is refused with the places editor's message unless --tz or
// --zone stands for it.
std::optional<Standort> LeseStadt(const Rohwerte& roh, const OrtSuche& stadtsuche)
{
    const auto it = roh.find("--city");
    if (it == roh.end()) return std::nullopt;
    // --place with --city is refused whichever of them comes first.
    if (roh.count("--place"))
        throw Aufruffehler(AufrufText(QT_TRANSLATE_NOOP(
            "Aufruf", "Die Optionen --place und --city schließen einander aus; bitte nur eine angeben.")));
    const std::string& name = it->second.wert;
    if (name.empty())
        throw Aufruffehler(AufrufText(QT_TRANSLATE_NOOP("Aufruf", "Bei der Option --city fehlt der Name der Stadt.")));
    // A caller that accepts --city must pass a city lookup; a missing one is the program's error,
    // not the user's, hence logic_error rather than a message.
    if (!stadtsuche) throw std::logic_error("no city lookup for --city");
    // The best match the lookup gives for the name; how matches are ranked is left to stadtsuche.
    auto stadt = stadtsuche(name);
    if (!stadt)
        throw Aufruffehler(AufrufSatz(
            QT_TRANSLATE_NOOP("Aufruf", "Eine Stadt '%1' bei --city gibt es in der Städtedatenbank nicht."), {name}));
    // The city's region is checked only when neither --tz nor --zone is given, since either of
    // them takes its place in LeseOrt.
    if (!roh.count("--tz") && !roh.count("--zone") && !RegionBekannt(stadt->region))
        throw Ortslistenfehler(
            AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "%1; --tz oder --zone kann die Zeitzone angeben."),
                       {UnbekannteRegionText(stadt->region, stadt->name).toStdString()}));
    return stadt;
}

// --search lists cities; of the other options only --format and --language
// mean something with it. False without --search.
bool LeseSuche(const Rohwerte& roh, Auftrag& auftrag)
{
    const auto it = roh.find("--search");
    if (it == roh.end()) return false;
    // Any other option given refuses the call, under the name the user typed: "--search Bern --lat
    // 1" names --lat. This check comes before the check of an empty search text.
    for (const auto& [name, wert] : roh)
        if (name != "--search" && name != "--format" && name != kSpracheOption)
            throw Aufruffehler(AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Die Option %1 passt nicht zu --search; "
                                                                      "dazu gehören nur --format und %2."),
                                          {wert.geschrieben, Geschrieben(roh, kSpracheOption)}));
    if (it->second.wert.empty())
        throw Aufruffehler(AufrufText(QT_TRANSLATE_NOOP("Aufruf", "Bei der Option --search fehlt der Suchtext.")));
    // Only the search text and, through LeseWahlen, the format and language are read; no date or
    // place is needed for a search.
    auftrag.suchtext = it->second.wert;
    return true;
}

// soll: what the value is not, "keine ganze Zahl von -12 bis 14".
[[noreturn]] void MeldeGespeichert(const OrtAngaben& ort, const OrtMangel& mangel, const char* feld,
                                   const std::string& soll, const std::string& option)
{
    // Builds the message from the place's name, the translated column name, the stored text, what
    // that text is not and the option that could give the value.
    throw Ortslistenfehler(AufrufSatz(
        QT_TRANSLATE_NOOP("Aufruf", "Der Ort '%1' bei --place hat als %2 '%3' gespeichert, das ist %4; %5 kann den "
                                    "Wert angeben."),
        {ort.name.toStdString(), AufrufText(feld), mangel.text.toStdString(), soll, option}));
}

// "keine ganze Zahl von -12 bis 14" and the like.
std::string KeineZahl(const char* muster, long long von, long long bis)
{
    // The muster's %1 and %2 take the two bounds, so one pattern serves every range.
    return AufrufSatz(muster, {Zahl(von), Zahl(bis)});
}

// Describes --lat or --lon for LeseGrad and MeldeMangel, so that both check and report against the
// same bound.
struct Grad {
    const char* option;
    Achse achse;
    const char* fehlt;  // the message when neither the option nor a place gives it
    const char* feld;   // the column of the places list: "Nord", "Ost"
    // The absolute bound: a value must lie from -grenze to +grenze, both included.
    double grenze;
};

// Latitude: a missing --lat is an error unless a stored place or city is given.
const Grad kBreite{"--lat",
                   Achse::Breite,
                   QT_TRANSLATE_NOOP("Aufruf", "Die Option --lat mit der Breite in Grad fehlt (oder --place mit einem "
                                               "gespeicherten Ort)."),
                   QT_TRANSLATE_NOOP("Aufruf", "Nord"),
                   kBreiteGrenze};
const Grad kLaenge{"--lon",
                   Achse::Laenge,
                   QT_TRANSLATE_NOOP("Aufruf", "Die Option --lon mit der Länge in Grad fehlt (oder --place mit einem "
                                               "gespeicherten Ort)."),
                   QT_TRANSLATE_NOOP("Aufruf", "Ost"),
                   kLaengeGrenze};

// The option's value; nothing without the option, where a stored place may
// give it.
std::optional<double> LeseGrad(const Rohwerte& roh, const Grad& g, bool ortDa)
{
    // Cast only for the message, where IntToStr shows "90" rather than a decimal fraction.
    const auto grenze = static_cast<long long>(g.grenze);
    const auto it = roh.find(g.option);
    if (it == roh.end()) {
        // ortDa is true for a stored place or a city, which may give the value; without either the
        // option is required.
        if (!ortDa) throw Aufruffehler(AufrufText(g.fehlt));
        return std::nullopt;
    }
    const std::string& text = it->second.wert;
    // LiesKoordinate takes the forms the help names (decimal point or comma, degrees with minutes
    // and seconds, a compass letter), according to the axis.
    const auto wert = LiesKoordinate(text, g.achse);
    if (!wert)
        throw Aufruffehler(
            AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Der Wert '%1' bei %2 ist keine Zahl."), {text, g.option}));
    // Inclusive: "--lat 90" is accepted, "--lat 90.5" is refused with the range "-90" to "90".
    if (*wert < -g.grenze || *wert > g.grenze)
        throw Aufruffehler(
            AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Der Wert '%1' bei %2 liegt nicht zwischen %3 und %4."),
                       {text, g.option, Zahl(-grenze), Zahl(grenze)}));
    return *wert;
}

std::string KeineZone()
{
    // The range comes from kZoneMin and kZoneMax, which also fill %1 and %2 in --zone's help line.
    return KeineZahl(QT_TRANSLATE_NOOP("Aufruf", "keine ganze Zahl von %1 bis %2"), kZoneMin, kZoneMax);
}

// The clock of the call: --tz's region or --zone's hours; nothing without
// either, where a stored place may give it.
std::optional<Uhr> LeseUhr(const Rohwerte& roh)
{
    const auto tz = roh.find("--tz");
    const auto zone = roh.find("--zone");
    if (tz != roh.end()) {
        // With --tz given, --zone as well is refused even when both would mean the same offset.
        if (zone != roh.end())
            throw Aufruffehler(AufrufText(QT_TRANSLATE_NOOP(
                "Aufruf", "Die Optionen --zone und --tz schließen einander aus; bitte nur eine angeben.")));
        if (tz->second.wert.empty())
            throw Aufruffehler(
                AufrufText(QT_TRANSLATE_NOOP("Aufruf", "Bei der Option --tz fehlt der Name der Zeitzone.")));
        // Nothing for a name the system does not know, which gives the message with example names.
        const std::optional<Uhr> uhr = UhrDerRegion(QString::fromStdString(tz->second.wert));
        if (!uhr)
            throw Aufruffehler(AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Die Zeitzone '%1' bei --tz ist unbekannt; "
                                                                      "gültig sind Namen wie Europe/Zurich oder "
                                                                      "Asia/Kolkata."),
                                          {tz->second.wert}));
        return *uhr;
    }
    if (zone != roh.end()) {
        // ParseInt must give a whole number, so "2.5" is refused, and ZoneImBereich then checks
        // the range.
        const auto stunden = ParseInt(zone->second.wert);
        if (!stunden || !ZoneImBereich(*stunden))
            throw Aufruffehler(AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Der Wert '%1' bei --zone ist %2."),
                                          {zone->second.wert, KeineZone()}));
        // Hours become minutes: "--zone -5" gives a fixed clock of -300 minutes.
        return Uhr::Fest(*stunden * 60);
    }
    // Nothing without either option; LeseOrt then takes the stored clock or UTC+0.
    return std::nullopt;
}

// A stored value the calculation cannot use is the list's fault, not the
// call's: the program would silently put in a default, a script must not.
[[noreturn]] void MeldeMangel(const OrtAngaben& ort, const OrtMangel& mangel)
{
    // Builds "keine Zahl von -90 bis 90" or the same for longitude from the bound in kBreite or
    // kLaenge.
    const auto grad = [](const Grad& g) {
        const auto grenze = static_cast<long long>(g.grenze);
        return KeineZahl(QT_TRANSLATE_NOOP("Aufruf", "keine Zahl von %1 bis %2"), -grenze, grenze);
    };
    // Each case calls a [[noreturn]] function, so no case runs into the next; the zone case leaves
    // the switch for the call after it.
    switch (mangel.wert) {
    case OrtMangel::Wert::breite: MeldeGespeichert(ort, mangel, kBreite.feld, grad(kBreite), kBreite.option);
    case OrtMangel::Wert::laenge: MeldeGespeichert(ort, mangel, kLaenge.feld, grad(kLaenge), kLaenge.option);
    case OrtMangel::Wert::region:
        MeldeGespeichert(ort, mangel, QT_TRANSLATE_NOOP("Aufruf", "Zeitzone"),
                         AufrufText(QT_TRANSLATE_NOOP("Aufruf", "keine Zeitzone, die das System kennt")),
                         AufrufText(QT_TRANSLATE_NOOP("Aufruf", "--tz oder --zone")));
    case OrtMangel::Wert::zone: break;
    }
    // Reached only for the zone, and reports an integer range with --zone as the option that can
    // give the value.
    MeldeGespeichert(ort, mangel, QT_TRANSLATE_NOOP("Aufruf", "Zone"), KeineZone(), "--zone");
}

// Each option's own value wins over the stored one; the place's other
// values come by the one rule of a stored place.
void LeseOrt(const Rohwerte& roh, const std::optional<Standort>& gespeichert, Auftrag& auftrag)
{
    // Throws for a missing --lat only where no place was found; with one, a missing option stays
    // empty for the stored value to fill.
    const std::optional<double> breite = LeseGrad(roh, kBreite, gespeichert.has_value());
    const std::optional<double> laenge = LeseGrad(roh, kLaenge, gespeichert.has_value());
    // Read before any stored value, so a wrong --tz or --zone is reported even when a place would
    // give the clock.
    const std::optional<Uhr> uhr = LeseUhr(roh);
    if (!gespeichert) {
        // Both are set here, as LeseGrad threw without a place had either been missing.
        auftrag.breite = *breite;
        auftrag.laenge = *laenge;
        // Without --tz or --zone and without a place, the clock is UTC+0.
        auftrag.uhr = uhr.value_or(Uhr::Fest(0));
        return;
    }
    const OrtAngaben angaben = LiesOrtAngaben(*gespeichert);
    // RechenortDesOrtes puts the options given over the stored values and gives an OrtMangel for a
    // stored value it cannot use.
    const auto ort = RechenortDesOrtes(angaben, {breite, laenge, uhr});
    // MeldeMangel throws, so past this line the variant holds an Ort.
    if (const auto* mangel = std::get_if<OrtMangel>(&ort)) MeldeMangel(angaben, *mangel);
    const Ort& o = std::get<Ort>(ort);
    auftrag.breite = o.lage.breiteGrad;
    auftrag.laenge = o.lage.laengeGrad;
    auftrag.uhr = o.uhr;
}

// As the window's date field takes a typed date: 2026-12-24 or 24.12.2026.
double LeseDatum(const Rohwerte& roh, const std::string& name, double vorgabe)
{
    const auto it = roh.find(name);
    // vorgabe is today for --date, and --date's day for --to.
    if (it == roh.end()) return vorgabe;
    const std::string& t = it->second.wert;
    // LiesDatumsform checks only the shape of the text; whether such a day exists comes next.
    const std::optional<Kalendertag> k = LiesDatumsform(t);
    if (!k)
        throw Aufruffehler(AufrufSatz(
            QT_TRANSLATE_NOOP("Aufruf", "Der Wert '%1' bei %2 ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ."),
            {t, name}));
    // "2023-02-29" has the right form but no such day, and gets its own message.
    if (!IsValidDate(k->jahr, k->monat, k->tag))
        throw Aufruffehler(AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Den Tag '%1' bei %2 gibt es nicht."), {t, name}));
    return EncodeDate(k->jahr, k->monat, k->tag);
}

// H:MM, HH:MM, H:MM:SS or HH:MM:SS from 0:00 to 24:00, in hours; nothing
// for another text.
std::optional<double> Uhrzeit(const std::string& t)
{
    // True only for an index inside the text that holds a decimal digit, so reading past the end
    // is harmless.
    const auto ziffer = [&t](size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    // Two digits at i, or -1.
    const auto zwei = [&](size_t i) { return ziffer(i) && ziffer(i + 1) ? (t[i] - '0') * 10 + (t[i + 1] - '0') : -1; };
    const size_t doppelpunkt = t.find(':');
    // The colon must be the second or third character: "7:30" and "07:30" pass, ":30" and "123:00"
    // are refused.
    if (doppelpunkt == std::string::npos || doppelpunkt == 0 || doppelpunkt > 2) return std::nullopt;
    int stunde = 0;
    // Only digits may stand before the colon; "+7:30" or " 7:30" are refused.
    for (size_t i = 0; i < doppelpunkt; ++i) {
        if (!ziffer(i)) return std::nullopt;
        stunde = stunde * 10 + (t[i] - '0');
    }
    // The text after the colon must be exactly "MM" or "MM:SS": "7:3" or "7:300" is refused.
    const size_t rest = t.size() - doppelpunkt - 1;  // "MM" or "MM:SS"
    if (rest != 2 && rest != 5) return std::nullopt;
    const int minute = zwei(doppelpunkt + 1);
    // For "MM:SS" the third character after the colon must be ':', otherwise -1 refuses the text;
    // without seconds they count as 0.
    const int sekunde = rest == 5 ? (t[doppelpunkt + 3] == ':' ? zwei(doppelpunkt + 4) : -1) : 0;
    // zwei gives -1 for a non-digit, so one test catches both a wrong character and a value above
    // 59.
    if (minute < 0 || minute > 59 || sekunde < 0 || sekunde > 59) return std::nullopt;
    const double stunden = stunde + minute / 60.0 + sekunde / 3600.0;
    // 24:00 itself is allowed; "24:30", "24:00:01" and "25:00" are over 24 hours and refused.
    if (stunden > 24.0) return std::nullopt;
    return stunden;
}

// --position and --step. The present moment has its own date, that of the
// chosen clock: --date and --to do not go with it.
void LesePosition(const Rohwerte& roh, Auftrag& auftrag)
{
    const auto position = roh.find("--position");
    const auto schritt = roh.find("--step");
    if (position == roh.end()) {
        // --step without --position is refused, named as typed, so "--schritt" stays "--schritt"
        // in the message.
        if (schritt != roh.end())
            throw Aufruffehler(AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Die Option %1 gehört zu --position."),
                                          {schritt->second.geschrieben}));
        return;
    }
    // --extended is refused with --position, named as typed.
    if (roh.count("--extended"))
        throw Aufruffehler(AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Die Option %1 passt nicht zu --position."),
                                      {Geschrieben(roh, "--extended")}));
    // Only the exact word "jetzt" means the present; any other text must be a clock time.
    if (position->second.wert == "jetzt") {
        // Both date options are refused with "jetzt", since the date then comes from the present
        // moment on the chosen clock.
        for (const char* datum : {"--date", "--to"})
            if (roh.count(datum))
                throw Aufruffehler(AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Die Option %1 passt nicht zu --position "
                                                                          "jetzt; es gilt der heutige Tag der "
                                                                          "gewählten Uhr."),
                                              {datum}));
        auftrag.positionJetzt = true;
    } else {
        // Hours of the day from 0 to 24, such as 12.5 for "12:30"; nothing for another text, which
        // is refused below.
        auftrag.position = Uhrzeit(position->second.wert);
        if (!auftrag.position)
            throw Aufruffehler(AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Der Wert '%1' bei --position ist keine "
                                                                      "Uhrzeit von 0:00 bis 24:00 der Form HH:MM "
                                                                      "oder HH:MM:SS und nicht jetzt."),
                                          {position->second.wert}));
    }
    if (schritt != roh.end()) {
        const auto minuten = ParseInt(schritt->second.wert);
        // From 1 to 1440 minutes, a whole number; "0" or "15.5" is refused with the range.
        if (!minuten || *minuten < 1 || *minuten > 1440)
            throw Aufruffehler(
                AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Der Wert '%1' bei %2 ist %3."),
                           {schritt->second.wert, schritt->second.geschrieben,
                            KeineZahl(QT_TRANSLATE_NOOP("Aufruf", "keine ganze Zahl von %1 bis %2"), 1, 1440)}));
        auftrag.schritt = *minuten;
    }
}

// "text|csv|json" as "text, csv und json".
std::string Aufzaehlung(const std::string& woerter)
{
    std::string text;
    size_t anfang = 0;
    // Each word before a '|' is appended with ", " between; anfang then stands at the last word.
    for (size_t ende; (ende = woerter.find('|', anfang)) != std::string::npos; anfang = ende + 1)
        text += (text.empty() ? "" : ", ") + woerter.substr(anfang, ende - anfang);
    // "text|csv|json" becomes "text, csv und json" and "de|en" becomes "de und en"; text without a
    // '|' is returned as it is.
    return text.empty() ? woerter
                        : AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "%1 und %2"), {text, woerter.substr(anfang)});
}

[[noreturn]] void MeldeWahl(const Option& o, const Rohwert& gegeben)
{
    // Serves LeseWahlen and PruefeSprache: the option's noun, the word given, the name as typed
    // and the words it allows.
    throw Aufruffehler(AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "%1 '%2' bei %3 gibt es nicht; möglich sind %4."),
                                  {AufrufText(o.nomen), gegeben.wert, gegeben.geschrieben, Aufzaehlung(o.wert)}));
}

void LeseWahlen(const Rohwerte& roh, Auftrag& auftrag)
{
    // Table order, so the first wrong choice in kOptionen is the one reported.
    for (const Option& o : kOptionen) {
        // Rows without a choice function, and choices not given, are skipped.
        const auto it = o.wahl ? roh.find(o.name) : roh.end();
        // The choice function writes the order itself; WaehleSprache only checks the word.
        if (it != roh.end() && !o.wahl(auftrag, it->second.wert)) MeldeWahl(o, it->second);
    }
}

// --help, --version and the lists need no valid rest of the call, but a
// language without texts is refused with them as with any other call: they
// would be given in a language the call did not ask for.
void PruefeSprache(const std::vector<std::string>& argumente)
{
    // Reads --language from the raw arguments, since Sammle is not run on this path.
    const std::optional<Rohwert> sprache = SpracheRoh(argumente);
    // The --language row exists, so FindeOption cannot give nullptr here.
    if (sprache && !Sprache::Bekannt(QString::fromStdString(sprache->wert)))
        MeldeWahl(*FindeOption(kSpracheOption), *sprache);
}

}  // namespace

// heute is the default day of --date; suche looks up stored places and stadtsuche cities. Returns
// the order or throws Aufruffehler or Ortslistenfehler.
Auftrag LeseAufruf(const std::vector<std::string>& argumente, double heute, const OrtSuche& suche,
                   const OrtSuche& stadtsuche)
{
    Auftrag auftrag;
    // Asking for help, the version or the names needs no valid rest.
    for (const std::string& arg : argumente) {
        // Raw arguments are scanned, so "--help" or "-h" anywhere wins, even where it would be
        // taken as another option's value.
        auftrag.hilfe = auftrag.hilfe || arg == "--help" || arg == "-h";
        auftrag.version = auftrag.version || arg == "--version";
        auftrag.ortsnamen = auftrag.ortsnamen || arg == "--list-places";
        auftrag.zonennamen = auftrag.zonennamen || arg == "--list-zones";
    }
    // Sammle does not run here, so an error elsewhere in the call ("--lat abc") is not reported
    // with --help; only an unknown language is.
    if (auftrag.hilfe || auftrag.version || auftrag.ortsnamen || auftrag.zonennamen) {
        PruefeSprache(argumente);
        return auftrag;
    }

    // From here every argument must fit an option, and each option may be given once.
    const Rohwerte roh = Sammle(argumente);
    // A search needs no dates or place; only its format and language choices are read.
    if (LeseSuche(roh, auftrag)) {
        LeseWahlen(roh, auftrag);
        return auftrag;
    }
    // The dates and the choices are checked first, so that a wrong call is
    // told as such before the places list is read.
    auftrag.von = LeseDatum(roh, "--date", heute);
    // Without --to the series is the one day of --date.
    auftrag.bis = LeseDatum(roh, "--to", auftrag.von);
    // Compares date values; an equal day is allowed and gives a single day.
    if (auftrag.bis < auftrag.von)
        throw Aufruffehler(
            AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "Der Tag bei --to (%1) liegt vor dem bei --date (%2)."),
                       {IsoDatum(auftrag.bis), IsoDatum(auftrag.von)}));
    LeseWahlen(roh, auftrag);
    // After the choices, so a wrong --format is reported before a wrong --position.
    LesePosition(roh, auftrag);
    auftrag.erweitert = roh.count("--extended") > 0;
    // The city is looked up after the other checks, so a wrong call is reported before the
    // database is searched.
    const std::optional<Standort> stadt = LeseStadt(roh, stadtsuche);
    if (stadt) auftrag.stadt = stadt->name.toStdString();
    // A city stands in for a stored place; LeseStadt has already refused --place together with
    // --city, so the list is only read without --city.
    const std::optional<Standort> gespeichert = stadt ? stadt : LeseOrt(roh, suche);
    // Options given override the city's or place's values here, and the clock and coordinates are
    // set.
    LeseOrt(roh, gespeichert, auftrag);
    return auftrag;
}

namespace {

// --help: the ways to call, what the program does, the options' table and
// then one paragraph after another, each a text of its own to translate.
const char* const kAufrufe = QT_TRANSLATE_NOOP(
    "Aufruf", "Aufruf: tivar-cli (--lat GRAD --lon GRAD | --place NAME | --city NAME)\n"
              "                  [--zone STUNDEN | --tz REGION] [--date JJJJ-MM-TT] [--to JJJJ-MM-TT]\n"
              "                  [--format text|csv|json] [--extended] [--model kompakt|genau]\n"
              "                  [--position ZEIT [--step MINUTEN]] [--language de|en]\n"
              "        tivar-cli --search TEXT [--format text|json] [--language de|en]\n"
              "        tivar-cli (--list-places | --list-zones | --help | --version) [--language de|en]\n");

// Printed after the usage lines; one text to translate, with its own line breaks.
const char* const kBeschreibung =
    QT_TRANSLATE_NOOP("Aufruf", "Berechnet Sonnenaufgang, Sonnenuntergang, Tageslänge, bürgerliche und\n"
                                "astronomische Dämmerung für einen Ort und einen Tag oder eine Reihe von Tagen.\n"
                                "Zahlen dürfen Punkt oder Komma tragen; --lat und --lon auch Grad, Minuten,\n"
                                "Sekunden und die Himmelsrichtung, wie Karten sie zeigen (46°57'N, \"7° 27' O\",\n"
                                "W 3.47; S und W zählen negativ). Eine Zeit, die es an dem Tag nicht gibt\n"
                                "(die Sonne erreicht die Höhe nicht), steht als --:-- mit dem Grund im Text, als\n"
                                "leeres Feld in CSV und als null in JSON; das JSON-Objekt \"lage\" sagt für jede\n"
                                "Höhe (sonne, buergerlich, astronomisch): normal, immer_darueber oder immer_darunter.\n"
                                "JSON nennt stets auch mittag, nautisch_beginn, nautisch_ende und die Objekte\n"
                                "goldene_stunde und blaue_stunde (morgen_beginn, morgen_ende, abend_beginn,\n"
                                "abend_ende); Text und CSV hängen sie mit --extended hinten an, ebenso\n"
                                "azimut_aufgang, azimut_untergang und hoehe_mittag (Grad; die Höhe mit\n"
                                "Refraktion, wo das Auge die Sonne sieht), die JSON am Ende jedes Tages nennt.\n");

// Each paragraph is a separate text to translate; Gebrauch prints them in this order, each after a
// blank line.
const char* const kAbsaetze[] = {
    QT_TRANSLATE_NOOP("Aufruf", "--model kompakt rechnet mit dem kompakten Modell der bisherigen Versionen: ein\n"
                                "Sonnenstand je Tag, Sonnenaufgang bei -0,8°, Minuten abgeschnitten. --model genau\n"
                                "nimmt den Sonnenstand im Augenblick jedes Ereignisses, die Standardhöhen (-0,833°\n"
                                "für Auf- und Untergang) und rundet auf die nächste Minute, wie Jahrbücher es tun.\n"
                                "Das kompakte Modell liegt meist ein bis zwei Minuten neben den genauen Zeiten, bis\n"
                                "60° Breite bis zu einer halben Stunde an Tagen, an denen die Sonne eine Höhe nur\n"
                                "streift; nahe den Polen Stunden, und dort nennt es Dämmerungen, die es an dem Tag\n"
                                "nicht gibt. Über 80° Breite ist es nicht gedacht, und ein Satz auf der\n"
                                "Standardfehlerausgabe sagt es; die Ausgabe selbst bleibt, wie sie ist.\n"),
    QT_TRANSLATE_NOOP("Aufruf", "Ein Datum gilt von 0001-01-01 bis 9999-12-31, im gregorianischen Kalender auch\n"
                                "vor dessen Einführung 1582 (proleptisch). Die Zeiten des genauen Modells sind vom\n"
                                "Jahr 1 bis 6000 auf eine Minute genau, bis 9999 auf etwa fünf Minuten. An einem Pol\n"
                                "(--lat 90 oder -90) nennt --lon den Meridian, dessen Mittag den Tag bestimmt.\n"),
    QT_TRANSLATE_NOOP("Aufruf", "--position ZEIT nennt statt der Zeiten den Stand der Sonne zur Uhrzeit ZEIT\n"
                                "(HH:MM oder HH:MM:SS der gewählten Uhr) an jedem Tag von --date bis --to, oder\n"
                                "mit jetzt im Augenblick des Aufrufs: Höhe und Azimut in Grad mit Himmelsrichtung.\n"
                                "hoehe ist die Höhe mit Refraktion (wo das Auge die Sonne sieht),\n"
                                "hoehe_geometrisch die ohne; CSV: datum, zeit, hoehe, hoehe_geometrisch, azimut,\n"
                                "richtung. Mit --step MINUTEN folgt von ZEIT an je Schritt eine Zeile bis 24:00,\n"
                                "etwa für Solaranlagen oder Schatten. Der Stand kommt immer aus der Sonne des\n"
                                "genauen Modells. Eine Uhrzeit, die die Uhr an dem Tag überspringt, bleibt leer;\n"
                                "einen Tag, den sie ganz übersprungen hat, nennt der Text in einem Satz. Die\n"
                                "Schritte gehen in der Zeit, nicht auf der Uhr: Über eine Zeitumstellung hinweg\n"
                                "fehlen Uhrzeiten (vor: 1:30, 3:00) oder kommen zweimal vor (zurück: 2:30, 2:00),\n"
                                "jede mit ihrem utc_offset.\n"),
    QT_TRANSLATE_NOOP("Aufruf", "--tz nimmt die Zeitzone als Region, einen Namen der Zeitzonendatenbank des\n"
                                "Systems wie Europe/Zurich, Asia/Kolkata oder America/St_Johns. Jeder Tag hat dann\n"
                                "den Versatz zu UTC, der an ihm um 12 Uhr Ortszeit gilt, mit Sommerzeit und mit\n"
                                "halben oder Viertelstunden. Die Ausgabe nennt ihn: JSON mit utc_offset und\n"
                                "zeitzone, CSV mit der Spalte utc_offset nach den Zeiten (mit --extended folgen\n"
                                "ihr azimut_aufgang, azimut_untergang und hoehe_mittag, sonst ist sie die letzte),\n"
                                "Text mit der Zeile Zeitzone.\n"
                                "Eine Zeit jenseits einer Zeitumstellung steht so da, wie die Uhr sie in diesem\n"
                                "Augenblick zeigte; der Text nennt dahinter ihre Zeit, JSON ihren Versatz im\n"
                                "Objekt utc_offset_ereignis. Einen Tag, den die Uhr übersprungen hat (Apia,\n"
                                "30.12.2011), nennt der Text in einem Satz, CSV mit leeren Feldern, JSON mit\n"
                                "gibt_es_nicht.\n"),
    QT_TRANSLATE_NOOP("Aufruf", "--place sucht den Ort in derselben Ortsliste, die das Programm lädt: standort.xml\n"
                                "im Datenordner ($XDG_DATA_HOME/velmarik/tivar, ohne XDG_DATA_HOME\n"
                                "~/.local/share/velmarik/tivar), sonst im Arbeitsordner, sonst der Ort Bern\n"
                                "(46.95, 7.45, Zone 1, Zeitzone Europe/Zurich). Der Name gilt genau, sonst ohne\n"
                                "Unterschied von Groß- und Kleinbuchstaben. Hat der Ort eine Zeitzone gespeichert,\n"
                                "gilt sie wie bei --tz.\n"
                                "Mit --place angegebene --lat, --lon, --zone oder --tz gehen den gespeicherten\n"
                                "Werten vor. Ein gespeicherter Wert, der keine Zahl ist (bei der Zone keine ganze\n"
                                "Zahl, bei der Zeitzone keine, die das System kennt), ist ein Fehler, es sei denn,\n"
                                "eine Option gibt ihn an.\n"),
    QT_TRANSLATE_NOOP("Aufruf", "Die Suche mit --search geht durch die Städtedatenbank des Systems (libgeonames,\n"
                                "etwa 24 000 Städte) nach Namen, deren Wörter mit denen des Textes beginnen, ab\n"
                                "zwei Zeichen, ohne Unterschied von Groß- und Kleinbuchstaben; ü darf auch ue\n"
                                "heißen. Je Stadt eine Zeile: Name, Gebiet, Land, Breite, Länge, Zeitzone;\n"
                                "zuerst die Städte, deren Name der Text ist oder mit ihm als ganzem Wort\n"
                                "beginnt, dann die übrigen, jeweils die größte zuerst; mit --format json eine\n"
                                "Liste von Objekten (name, gebiet, land, breite, laenge, einwohner, zeitzone).\n"
                                "Passt keine Stadt, ist der Rückgabewert 1. Mit --city rechnet das Programm\n"
                                "für die erste Stadt, die --search zeigt, mit ihrer Zeitzone wie bei --tz; die\n"
                                "erste Zeile des Textes nennt sie. Passen mehrere, sagt eine Zeile auf stderr,\n"
                                "wie viele und welche genommen ist. Mit --city angegebene --lat, --lon, --zone\n"
                                "oder --tz gehen ihren Werten vor.\n"),
    QT_TRANSLATE_NOOP("Aufruf", "--language wählt die Sprache der Meldungen, dieser Hilfe und der Bezeichnungen im\n"
                                "Text: de (Deutsch) oder en (Englisch). Ohne --language gilt die Sprache, die im\n"
                                "Programm gewählt ist (sprache in der Gruppe [oberflaeche] von tivar.conf in\n"
                                "$XDG_CONFIG_HOME/velmarik, ohne XDG_CONFIG_HOME ~/.config/velmarik), sonst\n"
                                "Deutsch, welche Sprache das System auch spricht. CSV und JSON sind in jeder\n"
                                "Sprache dieselben, Wort für Wort.\n"),
    QT_TRANSLATE_NOOP(
        "Aufruf", "Beispiele:\n"
                  "  tivar-cli --lat 46.95 --lon 7.45 --zone 2 --date 2000-06-21\n"
                  "  tivar-cli --lat 46,95 --lon 7,45 --zone 1 --date 2024-01-01 --to 2024-12-31 --format csv\n"
                  "  tivar-cli --place Bern --zone 2 --date 2000-06-21\n"
                  "  tivar-cli --lat 46.95 --lon 7.45 --tz Europe/Zurich --date 2024-03-30 --to 2024-04-01\n"
                  "  tivar-cli --lat 46.95 --lon 7.45 --tz Europe/Zurich --date 2024-06-21 --position 12:00\n"
                  "  tivar-cli --lat 46.95 --lon 7.45 --tz Europe/Zurich --position 0:00 --step 15 --format csv\n"
                  "  tivar-cli --search Zür\n"
                  "  tivar-cli --city Zürich --date 2024-06-21\n"
                  "  tivar-cli --language en --lat 46.95 --lon 7.45 --zone 2 --date 2000-06-21\n"),
    QT_TRANSLATE_NOOP("Aufruf", "Meldungen stehen auf der Standardfehlerausgabe. Was sie aus dem Aufruf, der\n"
                                "Ortsliste oder der Städtedatenbank wiedergeben, zeigen sie so, dass es das\n"
                                "Terminal nicht steuern kann: jedes Byte eines Steuerzeichens (U+0000 bis U+001F,\n"
                                "U+007F bis U+009F) und jedes Byte, das kein UTF-8 ist, als \\xHH (Escape als\n"
                                "\\x1b), einen Backslash als \\\\.\n"),
    QT_TRANSLATE_NOOP("Aufruf", "Rückgabewert: 0 bei Erfolg; 1, wenn die Ortsliste nicht gelesen werden kann, der\n"
                                "Ort unbrauchbare Werte hat, die Stadt eine Zeitzone, die das System nicht kennt,\n"
                                "oder --search nichts findet; 2 bei einem fehlerhaften Aufruf, auch bei einem\n"
                                "unbekannten Ort oder einer unbekannten Stadt; 3, wenn die Ausgabe nicht\n"
                                "geschrieben werden kann (Datenträger voll). Schließt der Empfänger einer Pipe\n"
                                "sie vorher (tivar-cli ... | head -1), endet das Programm still mit 0.\n"),
};

}  // namespace

// Read before LeseAufruf so the texts can be loaded first; the word is trimmed but not checked,
// which PruefeSprache or WaehleSprache does later.
std::optional<std::string> SpracheImAufruf(const std::vector<std::string>& argumente)
{
    const std::optional<Rohwert> sprache = SpracheRoh(argumente);
    if (!sprache) return std::nullopt;
    return sprache->wert;
}

std::string Gebrauch()
{
    // The usage, the description and the heading of the table, each translated on its own.
    std::string text = std::string(AufrufText(kAufrufe)) + "\n" + AufrufText(kBeschreibung) + "\n" +
                       AufrufText(QT_TRANSLATE_NOOP("Aufruf", "Optionen:")) + "\n";
    // A row of the table: the name with the value's placeholder, the text
    // beside it from the 29th column.
    const auto zeile = [](const char* name, const Option& o, const std::string& hilfe) {
        // The words of a choice are typed as they stand, in every language.
        const char* wert = o.wert && !o.wahl ? AufrufText(o.wert) : o.wert;
        // The left column, such as "  --lat GRAD" or "  --format text|csv|json".
        std::string links = std::string("  ") + name + (wert ? std::string(" ") + wert : "");
        // Padded to 28 characters, or two spaces more than its own length, so a long left column
        // is never joined to its help text.
        links.resize(std::max<size_t>(links.size() + 2, 28), ' ');
        return links + hilfe + "\n";
    };
    // Every help text goes through AufrufSatz with the zone's bounds, which fill --zone's %1 and
    // %2.
    for (const Option& o : kOptionen) text += zeile(o.name, o, AufrufSatz(o.hilfe, {Zahl(kZoneMin), Zahl(kZoneMax)}));
    text += std::string("\n") +
            AufrufText(QT_TRANSLATE_NOOP("Aufruf", "Die deutschen Namen früherer Versionen gelten weiter:")) + "\n";
    // A German name gets the row of the option it stands for, so its placeholder is that option's,
    // with "wie --step" and the like as help.
    for (const DeutscherName& d : kDeutscheNamen)
        text += zeile(d.name, *FindeOption(d.option), AufrufSatz(QT_TRANSLATE_NOOP("Aufruf", "wie %1"), {d.option}));
    // The paragraphs end the text, after the table of German names.
    for (const char* absatz : kAbsaetze) text += std::string("\n") + AufrufText(absatz);
    return text;
}

// Every message and help text passes through here, in the "Aufruf" context their QT_TRANSLATE_NOOP
// marks use.
const char* AufrufText(const char* text) { return Uebersetzt("Aufruf", text); }

// The pattern is translated first and its %1, %2 … are filled afterwards, so a translation can put
// the values in another order.
std::string AufrufSatz(const char* muster, std::initializer_list<std::string_view> werte)
{
    return Satz(AufrufText(muster), werte);
}

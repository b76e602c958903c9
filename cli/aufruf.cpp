#include "aufruf.h"

#include "datum.h"
#include "koordinate.h"
#include "modell.h"
#include "ort_regel.h"
#include "region.h"
#include "zahlen.h"

#include <algorithm>
#include <map>

namespace {

// An option whose value is one of the words of its placeholder
// ("text|csv|json"): puts the word's meaning into the order, false for a word
// it does not know. Such an option needs nothing but its row.
using Wahl = bool (*)(Auftrag& auftrag, const std::string& wort);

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
    const auto modell = ModellAusWort(wort);
    if (modell) auftrag.modell = *modell;
    return modell.has_value();
}

struct Option {
    const char* name;
    const char* wert;  // placeholder of the value in the usage; nullptr: a switch
    std::string hilfe;
    const char* nomen = nullptr;  // of a choice, for its message: "Das Format"
    Wahl wahl = nullptr;
};

const std::string kZonenBereich = "von " + IntToStr(kZoneMin) + " bis " + IntToStr(kZoneMax);

const Option kOptionen[] = {
    {"--lat", "GRAD", "Breite in Grad, Nord positiv, -90 bis 90"},
    {"--lon", "GRAD", "Länge in Grad, Ost positiv, -180 bis 180"},
    {"--place", "NAME", "gespeicherter Ort: Breite, Länge, Zone und Zeitzone aus der Ortsliste"},
    {"--city", "NAME", "Stadt der Städtedatenbank: Breite, Länge und Zeitzone, siehe unten"},
    {"--zone", "STUNDEN", "Zeitzone in ganzen Stunden zu UTC, " + kZonenBereich + " (Vorgabe 0)"},
    {"--tz", "REGION", "Zeitzone als Region wie Europe/Zurich, mit Sommerzeit, siehe unten"},
    {"--date", "JJJJ-MM-TT", "erster Tag (Vorgabe heute)"},
    {"--to", "JJJJ-MM-TT", "letzter Tag einer Reihe, eine Zeile oder ein Block je Tag"},
    {"--format", "text|csv|json", "Ausgabeform (Vorgabe text)", "Das Format", WaehleFormat},
    {"--erweitert", nullptr, "auch Mittag, nautische Dämmerung, goldene und blaue Stunde"},
    {"--modell", "kompakt|genau", "Sonnenmodell (Vorgabe kompakt), siehe unten", "Das Modell", WaehleModell},
    {"--position", "ZEIT", "Höhe und Azimut der Sonne zur Uhrzeit HH:MM[:SS] oder jetzt, siehe unten"},
    {"--schritt", "MINUTEN", "mit --position: eine Zeile je so viele Minuten bis zum Ende des Tages"},
    {"--search", "TEXT", "die Städte, die zum Text passen, eine je Zeile (Text oder JSON)"},
    {"--list-places", nullptr, "die Namen der gespeicherten Orte, einer je Zeile"},
    {"--list-zones", nullptr, "die Zeitzonen, die das System kennt, eine je Zeile"},
    {"--help", nullptr, "diese Hilfe"},
    {"--version", nullptr, "Name und Version"},
};

const Option* FindeOption(const std::string& name)
{
    for (const Option& o : kOptionen)
        if (name == o.name) return &o;
    return nullptr;
}

// The options by name with their value texts ("" for a switch).
using Rohwerte = std::map<std::string, std::string>;

std::string OhneBlanks(const std::string& text)
{
    const auto anfang = text.find_first_not_of(" \t");
    if (anfang == std::string::npos) return {};
    return text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
}


void Merke(Rohwerte& roh, const std::string& name, const std::string& wert)
{
    if (!roh.emplace(name, OhneBlanks(wert)).second) throw Aufruffehler("Die Option " + name + " ist mehrfach angegeben.");
}

// Accepts "--name value" and "--name=value". A value may start with a single
// minus (a western longitude), never with "--".
Rohwerte Sammle(const std::vector<std::string>& argumente)
{
    Rohwerte roh;
    for (size_t i = 0; i < argumente.size(); ++i) {
        const std::string& arg = argumente[i];
        if (arg.rfind("--", 0) != 0) throw Aufruffehler("Das Argument '" + arg + "' gehört zu keiner Option.");
        const auto gleich = arg.find('=');
        const std::string name = arg.substr(0, gleich);
        const Option* option = FindeOption(name);
        if (!option) throw Aufruffehler("Die Option " + name + " gibt es nicht; --help zeigt alle Optionen.");
        if (!option->wert) {
            if (gleich != std::string::npos) throw Aufruffehler("Die Option " + name + " nimmt keinen Wert.");
            Merke(roh, name, "");
        } else if (gleich != std::string::npos) {
            Merke(roh, name, arg.substr(gleich + 1));
        } else if (i + 1 < argumente.size() && argumente[i + 1].rfind("--", 0) != 0) {
            Merke(roh, name, argumente[++i]);
        } else {
            throw Aufruffehler("Bei der Option " + name + " fehlt der Wert.");
        }
    }
    return roh;
}

// The name given with --place and the texts stored for it; nothing without
// --place.
std::optional<Standort> LeseOrt(const Rohwerte& roh, const OrtSuche& suche)
{
    const auto it = roh.find("--place");
    if (it == roh.end()) return std::nullopt;
    const std::string& name = it->second;
    if (name.empty()) throw Aufruffehler("Bei der Option --place fehlt der Name des Ortes.");
    auto ort = suche ? suche(name) : std::nullopt;
    if (!ort) throw Aufruffehler("Den Ort '" + name + "' bei --place gibt es in der Ortsliste nicht.");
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
    if (roh.count("--place"))
        throw Aufruffehler("Die Optionen --place und --city schließen einander aus; bitte nur eine angeben.");
    const std::string& name = it->second;
    if (name.empty()) throw Aufruffehler("Bei der Option --city fehlt der Name der Stadt.");
    if (!stadtsuche) throw std::logic_error("no city lookup for --city");
    auto stadt = stadtsuche(name);
    if (!stadt) throw Aufruffehler("Eine Stadt '" + name + "' bei --city gibt es in der Städtedatenbank nicht.");
    if (!roh.count("--tz") && !roh.count("--zone") && !RegionBekannt(stadt->region))
        throw Ortslistenfehler(UnbekannteRegionText(stadt->region, stadt->name).toStdString() +
                               "; --tz oder --zone kann die Zeitzone angeben.");
    return stadt;
}

// --search lists cities; of the other options only --format means something
// with it. False without --search.
bool LeseSuche(const Rohwerte& roh, Auftrag& auftrag)
{
    const auto it = roh.find("--search");
    if (it == roh.end()) return false;
    for (const auto& [name, wert] : roh)
        if (name != "--search" && name != "--format")
            throw Aufruffehler("Die Option " + name + " passt nicht zu --search; dazu gehört nur --format.");
    if (it->second.empty()) throw Aufruffehler("Bei der Option --search fehlt der Suchtext.");
    auftrag.suchtext = it->second;
    return true;
}

std::string Grenzen(long long grenze) { return "-" + IntToStr(grenze) + " bis " + IntToStr(grenze); }

// A stored value the calculation cannot use is the list's fault, not the
// call's: the program would silently put in a default, a script must not.
template <typename T>
void PruefeGespeichert(const OrtAngaben& ort, const Angabe<T>& angabe, const char* feld, const std::string& soll,
                       const std::string& option)
{
    if (angabe.Brauchbar()) return;
    throw Ortslistenfehler("Der Ort '" + ort.name.toStdString() + "' bei --place hat als " + feld + " '" +
                           angabe.text.toStdString() + "' gespeichert, das ist " + soll + "; " + option +
                           " kann den Wert angeben.");
}

struct Grad {
    const char* option;
    Achse achse;
    const char* was;     // "Breite", "Länge"
    const char* feld;    // the column of the places list: "Nord", "Ost"
    Angabe<double> OrtAngaben::*gespeichert;
    double grenze;
};

const Grad kBreite{"--lat", Achse::Breite, "Breite", "Nord", &OrtAngaben::breite, kBreiteGrenze};
const Grad kLaenge{"--lon", Achse::Laenge, "Länge", "Ost", &OrtAngaben::laenge, kLaengeGrenze};

// The option's own value wins over the stored one.
double LeseGrad(const Rohwerte& roh, const Grad& g, const std::optional<OrtAngaben>& ort)
{
    const std::string grenzen = Grenzen(static_cast<long long>(g.grenze));
    const auto it = roh.find(g.option);
    if (it != roh.end()) {
        const auto wert = LiesKoordinate(it->second, g.achse);
        if (!wert) throw Aufruffehler("Der Wert '" + it->second + "' bei " + g.option + " ist keine Zahl.");
        if (*wert < -g.grenze || *wert > g.grenze)
            throw Aufruffehler("Der Wert '" + it->second + "' bei " + g.option + " liegt nicht zwischen " +
                               IntToStr(static_cast<long long>(-g.grenze)) + " und " +
                               IntToStr(static_cast<long long>(g.grenze)) + ".");
        return *wert;
    }
    if (!ort)
        throw Aufruffehler(std::string("Die Option ") + g.option + " mit der " + g.was +
                           " in Grad fehlt (oder --place mit einem gespeicherten Ort).");
    const Angabe<double>& gespeichert = (*ort).*g.gespeichert;
    PruefeGespeichert(*ort, gespeichert, g.feld, "keine Zahl von " + grenzen, g.option);
    return *gespeichert.wert;
}

// The clock of the call: --tz's region or --zone's hours, else the stored
// place's region or zone (its zone need not be usable where it has a
// region), else UTC.
Uhr LeseUhr(const Rohwerte& roh, const std::optional<OrtAngaben>& ort)
{
    const auto tz = roh.find("--tz");
    const auto zone = roh.find("--zone");
    if (tz != roh.end()) {
        if (zone != roh.end())
            throw Aufruffehler("Die Optionen --zone und --tz schließen einander aus; bitte nur eine angeben.");
        if (tz->second.empty()) throw Aufruffehler("Bei der Option --tz fehlt der Name der Zeitzone.");
        const std::optional<Uhr> uhr = UhrDerRegion(QString::fromStdString(tz->second));
        if (!uhr)
            throw Aufruffehler("Die Zeitzone '" + tz->second +
                               "' bei --tz ist unbekannt; gültig sind Namen wie Europe/Zurich oder Asia/Kolkata.");
        return *uhr;
    }
    if (zone != roh.end()) {
        const auto stunden = ParseInt(zone->second);
        if (!stunden || !ZoneImBereich(*stunden))
            throw Aufruffehler("Der Wert '" + zone->second + "' bei --zone ist keine ganze Zahl " + kZonenBereich + ".");
        return Uhr::Fest(*stunden * 60);
    }
    if (!ort) return Uhr::Fest(0);
    if (!ort->region.text.isEmpty()) {
        PruefeGespeichert(*ort, ort->region, "Zeitzone", "keine Zeitzone, die das System kennt", "--tz oder --zone");
        return *ort->region.wert;
    }
    PruefeGespeichert(*ort, ort->zone, "Zone", "keine ganze Zahl " + kZonenBereich, "--zone");
    return Uhr::Fest(*ort->zone.wert * 60);
}

double LeseDatum(const Rohwerte& roh, const std::string& name, double vorgabe)
{
    const auto it = roh.find(name);
    if (it == roh.end()) return vorgabe;
    const std::string& t = it->second;
    bool form = t.size() == 10;
    for (size_t i = 0; form && i < t.size(); ++i) form = (i == 4 || i == 7) ? t[i] == '-' : (t[i] >= '0' && t[i] <= '9');
    if (!form) throw Aufruffehler("Der Wert '" + t + "' bei " + name + " ist kein Datum der Form JJJJ-MM-TT.");
    const int jahr = std::stoi(t.substr(0, 4)), monat = std::stoi(t.substr(5, 2)), tag = std::stoi(t.substr(8, 2));
    if (!IsValidDate(jahr, monat, tag)) throw Aufruffehler("Den Tag '" + t + "' bei " + name + " gibt es nicht.");
    return EncodeDate(jahr, monat, tag);
}

// H:MM, HH:MM, H:MM:SS or HH:MM:SS from 0:00 to 24:00, in hours; nothing
// for another text.
std::optional<double> Uhrzeit(const std::string& t)
{
    const auto ziffer = [&t](size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    // Two digits at i, or -1.
    const auto zwei = [&](size_t i) { return ziffer(i) && ziffer(i + 1) ? (t[i] - '0') * 10 + (t[i + 1] - '0') : -1; };
    const size_t doppelpunkt = t.find(':');
    if (doppelpunkt == std::string::npos || doppelpunkt == 0 || doppelpunkt > 2) return std::nullopt;
    int stunde = 0;
    for (size_t i = 0; i < doppelpunkt; ++i) {
        if (!ziffer(i)) return std::nullopt;
        stunde = stunde * 10 + (t[i] - '0');
    }
    const size_t rest = t.size() - doppelpunkt - 1;  // "MM" or "MM:SS"
    if (rest != 2 && rest != 5) return std::nullopt;
    const int minute = zwei(doppelpunkt + 1);
    const int sekunde = rest == 5 ? (t[doppelpunkt + 3] == ':' ? zwei(doppelpunkt + 4) : -1) : 0;
    if (minute < 0 || minute > 59 || sekunde < 0 || sekunde > 59) return std::nullopt;
    const double stunden = stunde + minute / 60.0 + sekunde / 3600.0;
    if (stunden > 24.0) return std::nullopt;
    return stunden;
}

// --position and --schritt. The present moment has its own date, that of
// the chosen clock: --date and --to do not go with it.
void LesePosition(const Rohwerte& roh, Auftrag& auftrag)
{
    const auto position = roh.find("--position");
    const auto schritt = roh.find("--schritt");
    if (position == roh.end()) {
        if (schritt != roh.end()) throw Aufruffehler("Die Option --schritt gehört zu --position.");
        return;
    }
    if (roh.count("--erweitert")) throw Aufruffehler("Die Option --erweitert passt nicht zu --position.");
    if (position->second == "jetzt") {
        for (const char* datum : {"--date", "--to"})
            if (roh.count(datum))
                throw Aufruffehler(std::string("Die Option ") + datum +
                                   " passt nicht zu --position jetzt; es gilt der heutige Tag der gewählten Uhr.");
        auftrag.positionJetzt = true;
    } else {
        auftrag.position = Uhrzeit(position->second);
        if (!auftrag.position)
            throw Aufruffehler("Der Wert '" + position->second +
                               "' bei --position ist keine Uhrzeit von 0:00 bis 24:00 der Form HH:MM oder HH:MM:SS "
                               "und nicht jetzt.");
    }
    if (schritt != roh.end()) {
        const auto minuten = ParseInt(schritt->second);
        if (!minuten || *minuten < 1 || *minuten > 1440)
            throw Aufruffehler("Der Wert '" + schritt->second + "' bei --schritt ist keine ganze Zahl von 1 bis 1440.");
        auftrag.schritt = *minuten;
    }
}

// "text|csv|json" as "text, csv und json".
std::string Aufzaehlung(const std::string& woerter)
{
    std::string text;
    size_t anfang = 0;
    for (size_t ende; (ende = woerter.find('|', anfang)) != std::string::npos; anfang = ende + 1)
        text += (text.empty() ? "" : ", ") + woerter.substr(anfang, ende - anfang);
    return text.empty() ? woerter : text + " und " + woerter.substr(anfang);
}

void LeseWahlen(const Rohwerte& roh, Auftrag& auftrag)
{
    for (const Option& o : kOptionen) {
        const auto it = o.wahl ? roh.find(o.name) : roh.end();
        if (it == roh.end() || o.wahl(auftrag, it->second)) continue;
        throw Aufruffehler(std::string(o.nomen) + " '" + it->second + "' bei " + o.name + " gibt es nicht; möglich sind " +
                           Aufzaehlung(o.wert) + ".");
    }
}

}  // namespace

Auftrag LeseAufruf(const std::vector<std::string>& argumente, double heute, const OrtSuche& suche,
                   const OrtSuche& stadtsuche)
{
    Auftrag auftrag;
    // Asking for help, the version or the names needs no valid rest.
    for (const std::string& arg : argumente)
        if (arg == "--help" || arg == "-h") {
            auftrag.hilfe = true;
            return auftrag;
        }
    for (const std::string& arg : argumente) {
        auftrag.version = auftrag.version || arg == "--version";
        auftrag.ortsnamen = auftrag.ortsnamen || arg == "--list-places";
        auftrag.zonennamen = auftrag.zonennamen || arg == "--list-zones";
    }
    if (auftrag.version || auftrag.ortsnamen || auftrag.zonennamen) return auftrag;

    const Rohwerte roh = Sammle(argumente);
    if (LeseSuche(roh, auftrag)) {
        LeseWahlen(roh, auftrag);
        return auftrag;
    }
    // The dates and the choices are checked first, so that a wrong call is
    // told as such before the places list is read.
    auftrag.von = LeseDatum(roh, "--date", heute);
    auftrag.bis = LeseDatum(roh, "--to", auftrag.von);
    if (auftrag.bis < auftrag.von)
        throw Aufruffehler("Der Tag bei --to (" + IsoDatum(auftrag.bis) + ") liegt vor dem bei --date (" +
                           IsoDatum(auftrag.von) + ").");
    LeseWahlen(roh, auftrag);
    LesePosition(roh, auftrag);
    auftrag.erweitert = roh.count("--erweitert") > 0;
    const std::optional<Standort> stadt = LeseStadt(roh, stadtsuche);
    if (stadt) auftrag.stadt = stadt->name.toStdString();
    const std::optional<Standort> gespeichert = stadt ? stadt : LeseOrt(roh, suche);
    const std::optional<OrtAngaben> ort =
        gespeichert ? std::optional<OrtAngaben>(LiesOrtAngaben(*gespeichert)) : std::nullopt;
    auftrag.breite = LeseGrad(roh, kBreite, ort);
    auftrag.laenge = LeseGrad(roh, kLaenge, ort);
    auftrag.uhr = LeseUhr(roh, ort);
    return auftrag;
}

std::string Gebrauch()
{
    std::string text =
        "Aufruf: tivar-cli (--lat GRAD --lon GRAD | --place NAME | --city NAME)\n"
        "                  [--zone STUNDEN | --tz REGION] [--date JJJJ-MM-TT] [--to JJJJ-MM-TT]\n"
        "                  [--format text|csv|json] [--erweitert] [--modell kompakt|genau]\n"
        "                  [--position ZEIT [--schritt MINUTEN]]\n"
        "        tivar-cli --search TEXT [--format text|json]\n"
        "        tivar-cli --list-places | --list-zones | --help | --version\n"
        "\n"
        "Berechnet Sonnenaufgang, Sonnenuntergang, Tageslänge, bürgerliche und\n"
        "astronomische Dämmerung für einen Ort und einen Tag oder eine Reihe von Tagen.\n"
        "Zahlen dürfen Punkt oder Komma tragen; --lat und --lon auch Grad, Minuten,\n"
        "Sekunden und die Himmelsrichtung, wie Karten sie zeigen (46°57'N, \"7° 27' O\",\n"
        "W 3.47; S und W zählen negativ). Eine Zeit, die es an dem Tag nicht gibt\n"
        "(die Sonne erreicht die Höhe nicht), steht als --:-- mit dem Grund im Text, als\n"
        "leeres Feld in CSV und als null in JSON; das JSON-Objekt \"lage\" sagt für jede\n"
        "Höhe (sonne, buergerlich, astronomisch): normal, immer_darueber oder immer_darunter.\n"
        "JSON nennt stets auch mittag, nautisch_beginn, nautisch_ende und die Objekte\n"
        "goldene_stunde und blaue_stunde (morgen_beginn, morgen_ende, abend_beginn,\n"
        "abend_ende); Text und CSV hängen sie mit --erweitert hinten an, ebenso\n"
        "azimut_aufgang, azimut_untergang und hoehe_mittag (Grad), die JSON am Ende\n"
        "jedes Tages nennt.\n"
        "\n"
        "Optionen:\n";
    for (const Option& o : kOptionen) {
        std::string links = std::string("  ") + o.name + (o.wert ? std::string(" ") + o.wert : "");
        links.resize(std::max<size_t>(links.size() + 2, 28), ' ');
        text += links + o.hilfe + "\n";
    }
    text +=
        "\n"
        "--modell kompakt rechnet mit dem kompakten Modell der bisherigen Versionen: ein\n"
        "Sonnenstand je Tag, Sonnenaufgang bei -0,8°, Minuten abgeschnitten. --modell genau\n"
        "nimmt den Sonnenstand im Augenblick jedes Ereignisses, die Standardhöhen (-0,833°\n"
        "für Auf- und Untergang) und rundet auf die nächste Minute, wie Jahrbücher es tun.\n"
        "\n"
        "Ein Datum gilt von 0001-01-01 bis 9999-12-31, im gregorianischen Kalender auch\n"
        "vor dessen Einführung 1582 (proleptisch). Die Zeiten des genauen Modells sind vom\n"
        "Jahr 1 bis 6000 auf eine Minute genau, bis 9999 auf etwa fünf Minuten. An einem Pol\n"
        "(--lat 90 oder -90) nennt --lon den Meridian, dessen Mittag den Tag bestimmt.\n"
        "\n"
        "--position ZEIT nennt statt der Zeiten den Stand der Sonne zur Uhrzeit ZEIT\n"
        "(HH:MM oder HH:MM:SS der gewählten Uhr) an jedem Tag von --date bis --to, oder\n"
        "mit jetzt im Augenblick des Aufrufs: Höhe und Azimut in Grad mit Himmelsrichtung.\n"
        "hoehe ist die Höhe mit Refraktion (wo das Auge die Sonne sieht),\n"
        "hoehe_geometrisch die ohne; CSV: datum, zeit, hoehe, hoehe_geometrisch, azimut,\n"
        "richtung. Mit --schritt MINUTEN folgt von ZEIT an je Schritt eine Zeile bis 24:00,\n"
        "etwa für Solaranlagen oder Schatten. Der Stand kommt immer aus der Sonne des\n"
        "genauen Modells. Eine Uhrzeit, die die Uhr an dem Tag überspringt, bleibt leer.\n"
        "\n"
        "--tz nimmt die Zeitzone als Region, einen Namen der Zeitzonendatenbank des\n"
        "Systems wie Europe/Zurich, Asia/Kolkata oder America/St_Johns. Jeder Tag hat dann\n"
        "den Versatz zu UTC, der an ihm um 12 Uhr Ortszeit gilt, mit Sommerzeit und mit\n"
        "halben oder Viertelstunden. Die Ausgabe nennt ihn: JSON mit utc_offset und\n"
        "zeitzone, CSV mit der letzten Spalte utc_offset, Text mit der Zeile Zeitzone.\n"
        "Eine Zeit jenseits einer Zeitumstellung steht so da, wie die Uhr sie in diesem\n"
        "Augenblick zeigte; der Text nennt dahinter ihre Zeit, JSON ihren Versatz im\n"
        "Objekt utc_offset_ereignis. Einen Tag, den die Uhr übersprungen hat (Apia,\n"
        "30.12.2011), nennt der Text in einem Satz, CSV mit leeren Feldern, JSON mit\n"
        "gibt_es_nicht.\n"
        "\n"
        "--place sucht den Ort in derselben Ortsliste, die das Programm lädt: standort.xml\n"
        "im Datenordner ($XDG_DATA_HOME/velmarik/tivar, ohne XDG_DATA_HOME\n"
        "~/.local/share/velmarik/tivar), sonst im Arbeitsordner, sonst der Ort Bern\n"
        "(46.95, 7.45, Zone 1). Der Name gilt genau, sonst ohne Unterschied von Groß- und\n"
        "Kleinbuchstaben. Hat der Ort eine Zeitzone gespeichert, gilt sie wie bei --tz.\n"
        "Mit --place angegebene --lat, --lon, --zone oder --tz gehen den gespeicherten\n"
        "Werten vor. Ein gespeicherter Wert, der keine Zahl ist (bei der Zone keine ganze\n"
        "Zahl, bei der Zeitzone keine, die das System kennt), ist ein Fehler, es sei denn,\n"
        "eine Option gibt ihn an.\n"
        "\n"
        "Die Suche mit --search geht durch die Städtedatenbank des Systems (libgeonames,\n"
        "etwa 24 000 Städte) nach Namen, deren Wörter mit denen des Textes beginnen, ab\n"
        "zwei Zeichen, ohne Unterschied von Groß- und Kleinbuchstaben; ü darf auch ue\n"
        "heißen. Je Stadt eine Zeile: Name, Gebiet, Land, Breite, Länge, Zeitzone, die\n"
        "größte zuerst; mit --format json eine Liste von Objekten (name, gebiet, land,\n"
        "breite, laenge, einwohner, zeitzone). Passt keine Stadt, ist der Rückgabewert 1.\n"
        "Mit --city rechnet das Programm für die Stadt, die der Name meint: die größte\n"
        "der Städte genau dieses Namens, sonst die größte aller Treffer, mit ihrer\n"
        "Zeitzone wie bei --tz; die erste Zeile des Textes nennt sie. Mit --city\n"
        "angegebene --lat, --lon, --zone oder --tz gehen ihren Werten vor.\n"
        "\n"
        "Beispiele:\n"
        "  tivar-cli --lat 46.95 --lon 7.45 --zone 2 --date 2000-06-21\n"
        "  tivar-cli --lat 46,95 --lon 7,45 --zone 1 --date 2024-01-01 --to 2024-12-31 --format csv\n"
        "  tivar-cli --place Bern --zone 2 --date 2000-06-21\n"
        "  tivar-cli --lat 46.95 --lon 7.45 --tz Europe/Zurich --date 2024-03-30 --to 2024-04-01\n"
        "  tivar-cli --lat 46.95 --lon 7.45 --tz Europe/Zurich --date 2024-06-21 --position 12:00\n"
        "  tivar-cli --lat 46.95 --lon 7.45 --tz Europe/Zurich --position 0:00 --schritt 15 --format csv\n"
        "  tivar-cli --search Zür\n"
        "  tivar-cli --city Zürich --date 2024-06-21\n"
        "\n"
        "Rückgabewert: 0 bei Erfolg; 1, wenn die Ortsliste nicht gelesen werden kann, der\n"
        "Ort unbrauchbare Werte hat, die Stadt eine Zeitzone, die das System nicht kennt,\n"
        "oder --search nichts findet; 2 bei einem fehlerhaften Aufruf, auch bei einem\n"
        "unbekannten Ort oder einer unbekannten Stadt; 3, wenn die Ausgabe nicht\n"
        "geschrieben werden kann (Datenträger voll, Empfänger einer Pipe beendet).\n";
    return text;
}

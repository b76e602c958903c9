#include "aufruf.h"

#include "datum.h"
#include "zahlen.h"

#include <algorithm>
#include <map>

namespace {

struct Option {
    const char* name;
    const char* wert;  // placeholder of the value in the usage; nullptr: a switch
    const char* hilfe;
};

const Option kOptionen[] = {
    {"--lat", "GRAD", "Breite in Grad, Nord positiv, -90 bis 90 (Pflicht)"},
    {"--lon", "GRAD", "Länge in Grad, Ost positiv, -180 bis 180 (Pflicht)"},
    {"--zone", "STUNDEN", "Zeitzone in ganzen Stunden zu UTC, -12 bis 14 (Vorgabe 0)"},
    {"--date", "JJJJ-MM-TT", "erster Tag (Vorgabe heute)"},
    {"--to", "JJJJ-MM-TT", "letzter Tag einer Reihe, eine Zeile oder ein Block je Tag"},
    {"--format", "text|csv|json", "Ausgabeform (Vorgabe text)"},
    {"--help", nullptr, "diese Hilfe"},
};

const Option* FindeOption(const std::string& name)
{
    for (const Option& o : kOptionen)
        if (name == o.name) return &o;
    return nullptr;
}

// The options by name with their value texts ("" for a switch).
using Rohwerte = std::map<std::string, std::string>;

void Merke(Rohwerte& roh, const std::string& name, const std::string& wert)
{
    if (!roh.emplace(name, wert).second) throw Aufruffehler("Die Option " + name + " ist mehrfach angegeben.");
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

double LeseGrad(const Rohwerte& roh, const std::string& name, const char* was, double grenze)
{
    const auto it = roh.find(name);
    if (it == roh.end()) throw Aufruffehler("Die Option " + name + " mit der " + was + " in Grad fehlt.");
    const auto wert = ParseFloatAnySeparator(it->second);
    if (!wert) throw Aufruffehler("Der Wert '" + it->second + "' bei " + name + " ist keine Zahl.");
    if (*wert < -grenze || *wert > grenze) {
        const std::string g = IntToStr(static_cast<long long>(grenze));
        throw Aufruffehler("Der Wert '" + it->second + "' bei " + name + " liegt nicht zwischen -" + g + " und " + g + ".");
    }
    return *wert;
}

int LeseZone(const Rohwerte& roh)
{
    const auto it = roh.find("--zone");
    if (it == roh.end()) return 0;
    const auto zone = ParseInt(it->second);
    if (!zone || *zone < -12 || *zone > 14)
        throw Aufruffehler("Der Wert '" + it->second + "' bei --zone ist keine ganze Zahl von -12 bis 14.");
    return *zone;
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

Berichtsformat LeseFormat(const Rohwerte& roh)
{
    const auto it = roh.find("--format");
    if (it == roh.end() || it->second == "text") return Berichtsformat::Text;
    if (it->second == "csv") return Berichtsformat::Csv;
    if (it->second == "json") return Berichtsformat::Json;
    throw Aufruffehler("Das Format '" + it->second + "' bei --format gibt es nicht; möglich sind text, csv und json.");
}

}  // namespace

Auftrag LeseAufruf(const std::vector<std::string>& argumente, double heute)
{
    Auftrag auftrag;
    // Asking for help needs no valid rest.
    for (const std::string& arg : argumente)
        if (arg == "--help" || arg == "-h") {
            auftrag.hilfe = true;
            return auftrag;
        }

    const Rohwerte roh = Sammle(argumente);
    auftrag.breite = LeseGrad(roh, "--lat", "Breite", 90);
    auftrag.laenge = LeseGrad(roh, "--lon", "Länge", 180);
    auftrag.zone = LeseZone(roh);
    auftrag.von = LeseDatum(roh, "--date", heute);
    auftrag.bis = LeseDatum(roh, "--to", auftrag.von);
    if (auftrag.bis < auftrag.von)
        throw Aufruffehler("Der Tag bei --to (" + IsoDatum(auftrag.bis) + ") liegt vor dem bei --date (" +
                           IsoDatum(auftrag.von) + ").");
    auftrag.format = LeseFormat(roh);
    return auftrag;
}

std::string Gebrauch()
{
    std::string text =
        "Aufruf: tivar-cli --lat GRAD --lon GRAD [--zone STUNDEN] [--date JJJJ-MM-TT]\n"
        "                  [--to JJJJ-MM-TT] [--format text|csv|json]\n"
        "\n"
        "Berechnet Sonnenaufgang, Sonnenuntergang, Tageslänge, bürgerliche und\n"
        "astronomische Dämmerung für einen Ort und einen Tag oder eine Reihe von Tagen.\n"
        "Zahlen dürfen Punkt oder Komma tragen. Eine Zeit, die es an dem Tag nicht gibt\n"
        "(die Sonne erreicht die Höhe nicht), steht als --:-- mit dem Grund im Text, als\n"
        "leeres Feld in CSV und als null in JSON; das JSON-Objekt \"lage\" sagt für jede\n"
        "Höhe (sonne, buergerlich, astronomisch): normal, immer_darueber oder immer_darunter.\n"
        "\n"
        "Optionen:\n";
    for (const Option& o : kOptionen) {
        std::string links = std::string("  ") + o.name + (o.wert ? std::string(" ") + o.wert : "");
        links.resize(std::max<size_t>(links.size() + 2, 28), ' ');
        text += links + o.hilfe + "\n";
    }
    text +=
        "\n"
        "Beispiele:\n"
        "  tivar-cli --lat 46.95 --lon 7.45 --zone 2 --date 2000-06-21\n"
        "  tivar-cli --lat 46,95 --lon 7,45 --zone 1 --date 2024-01-01 --to 2024-12-31 --format csv\n"
        "\n"
        "Rückgabewert: 0 bei Erfolg, 2 bei einem fehlerhaften Aufruf.\n";
    return text;
}

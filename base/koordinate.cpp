#include "koordinate.h"

#include "winkel.h"
#include "zahlen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The text as code points; nothing for a text that is no UTF-8.
std::optional<std::u32string> Zeichen(const std::string& text)
{
    std::u32string z;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int folge = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (folge < 0 || (folge > 0 && i + static_cast<size_t>(folge) >= text.size())) return std::nullopt;
        char32_t c = folge == 0 ? b : folge == 1 ? (b & 0x1F) : folge == 2 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k <= folge; ++k) {
            const auto f = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((f >> 6) != 0x2) return std::nullopt;
            c = (c << 6) | (f & 0x3F);
        }
        z += c;
        i += static_cast<size_t>(folge) + 1;
    }
    return z;
}

bool Blank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\u2009' || c == U'\u202F'; }
bool Ziffer(char32_t c) { return c >= U'0' && c <= U'9'; }
bool Trenner(char32_t c) { return c == U'.' || c == U','; }
bool Gradzeichen(char32_t c) { return c == U'°' || c == U'º' || c == U'˚'; }
bool Minutenzeichen(char32_t c) { return c == U'\'' || c == U'′' || c == U'’' || c == U'´'; }
bool Sekundenzeichen(char32_t c) { return c == U'"' || c == U'″' || c == U'”'; }

// The hemisphere a letter names on the axis: +1, -1, or 0 for none.
int Halbkugel(char32_t c, Achse achse)
{
    if (achse == Achse::Breite) {
        if (c == U'N' || c == U'n') return 1;
        if (c == U'S' || c == U's') return -1;
        return 0;
    }
    if (c == U'E' || c == U'e' || c == U'O' || c == U'o') return 1;
    if (c == U'W' || c == U'w') return -1;
    return 0;
}

enum Marke { keine, grad, minuten, sekunden };

struct Teil {
    double wert = 0;
    bool ganz = true;  // no decimals, no exponent
    Marke marke = keine;
};

class Leser {
public:
    explicit Leser(std::u32string z) : z_(std::move(z)) {}

    bool Ende() const { return i_ >= z_.size(); }
    char32_t Jetzt() const { return Ende() ? U'\0' : z_[i_]; }
    char32_t Danach(size_t k) const { return i_ + k < z_.size() ? z_[i_ + k] : U'\0'; }
    void Weiter(size_t k = 1) { i_ += k; }
    void UeberspringeBlanks()
    {
        while (!Ende() && Blank(Jetzt())) ++i_;
    }

    // Digits with at most one separator, and an exponent where one follows
    // directly; nothing where no digit stands.
    std::optional<Teil> Zahl()
    {
        std::string text;
        Teil t;
        int ziffern = 0;
        bool trenner = false;
        for (; !Ende(); Weiter()) {
            if (Ziffer(Jetzt())) {
                ++ziffern;
            } else if (Trenner(Jetzt()) && !trenner) {
                trenner = true;
                t.ganz = false;
            } else {
                break;
            }
            text += static_cast<char>(Jetzt());
        }
        if (ziffern == 0) return std::nullopt;
        // "7E" is seven degrees east; "7e2" is seven hundred.
        const bool e = Jetzt() == U'e' || Jetzt() == U'E';
        const bool vorzeichen = Danach(1) == U'+' || Danach(1) == U'-';
        if (e && (Ziffer(Danach(1)) || (vorzeichen && Ziffer(Danach(2))))) {
            text += 'e';
            Weiter();
            do {
                text += static_cast<char>(Jetzt());
                Weiter();
            } while (Ziffer(Jetzt()));
            t.ganz = false;
        }
        const std::optional<double> wert = ParseFloatAnySeparator(text);
        if (!wert) return std::nullopt;
        t.wert = *wert;
        return t;
    }

    Marke Zeichenmarke()
    {
        const char32_t c = Jetzt();
        if (Gradzeichen(c)) {
            Weiter();
            return grad;
        }
        if (Sekundenzeichen(c)) {
            Weiter();
            return sekunden;
        }
        if (Minutenzeichen(c)) {
            Weiter();
            // Two minute marks are the seconds' mark.
            if (Minutenzeichen(Jetzt())) {
                Weiter();
                return sekunden;
            }
            return minuten;
        }
        return keine;
    }

private:
    std::u32string z_;
    size_t i_ = 0;
};

}  // namespace

std::optional<double> LiesKoordinate(const std::string& text, Achse achse)
{
    const std::optional<std::u32string> zeichen = Zeichen(text);
    if (!zeichen) return std::nullopt;
    Leser l(*zeichen);

    l.UeberspringeBlanks();
    int buchstabe = Halbkugel(l.Jetzt(), achse);
    if (buchstabe != 0) {
        l.Weiter();
        l.UeberspringeBlanks();
    }
    int vorzeichen = 0;
    if (l.Jetzt() == U'+') vorzeichen = 1;
    if (l.Jetzt() == U'-' || l.Jetzt() == U'−') vorzeichen = -1;
    if (vorzeichen != 0) {
        l.Weiter();
        l.UeberspringeBlanks();
    }

    std::vector<Teil> teile;
    // Every part so far without its mark: "46 57 25", as the converter
    // writes degrees, minutes and seconds.
    bool nurZahlen = true;
    while (teile.size() < 3) {
        std::optional<Teil> t = l.Zahl();
        if (!t) break;
        l.UeberspringeBlanks();
        t->marke = l.Zeichenmarke();
        const Marke vorige = teile.empty() ? keine : teile.back().marke;
        // An unmarked number is the part after the one before it.
        const bool ohneMarke = t->marke == keine;
        // Marks on every part or on none, the last one's aside ("46 57′" is neither).
        if (!ohneMarke && nurZahlen && !teile.empty()) return std::nullopt;
        nurZahlen = nurZahlen && ohneMarke;
        if (ohneMarke && vorige == sekunden) return std::nullopt;
        if (ohneMarke) t->marke = static_cast<Marke>(vorige + 1);
        if (t->marke <= vorige) return std::nullopt;
        teile.push_back(*t);
        l.UeberspringeBlanks();
        if (ohneMarke && !nurZahlen) break;
    }
    if (teile.empty() || teile.front().marke != grad) return std::nullopt;
    // Two plain numbers may as well be a latitude and a longitude ("46 7");
    // three are degrees, minutes and seconds.
    if (nurZahlen && teile.size() == 2) return std::nullopt;

    if (buchstabe == 0) {
        buchstabe = Halbkugel(l.Jetzt(), achse);
        if (buchstabe != 0) {
            l.Weiter();
            l.UeberspringeBlanks();
        }
    }
    if (!l.Ende()) return std::nullopt;
    if (vorzeichen != 0 && buchstabe != 0 && vorzeichen != buchstabe) return std::nullopt;

    GradMinutenSekunden gms{0.0, 0.0, 0.0};
    for (size_t k = 0; k < teile.size(); ++k) {
        const Teil& t = teile[k];
        if (k + 1 < teile.size() && !t.ganz) return std::nullopt;
        if (t.marke != grad && !(t.wert < 60.0)) return std::nullopt;
        (t.marke == grad ? gms.grad : t.marke == minuten ? gms.minuten : gms.sekunden) = t.wert;
    }
    // The hemisphere is the sign of the degrees, "-0" for south or west of less than a degree.
    if (vorzeichen < 0 || buchstabe < 0) gms.grad = -gms.grad;
    const double grad = Winkel::Aus(gms).Grad();
    if (!std::isfinite(grad)) return std::nullopt;
    return grad;
}

namespace {

std::string OhneBlanks(const std::string& text)
{
    const size_t a = text.find_first_not_of(" \t");
    if (a == std::string::npos) return std::string();
    return text.substr(a, text.find_last_not_of(" \t") - a + 1);
}

}  // namespace

std::optional<Koordinatenpaar> LiesKoordinatenpaar(const std::string& text)
{
    // A semicolon always parts the two; a comma only where it is no decimal
    // comma: the text's only comma, with a blank after it or a decimal point
    // on either side ("1.234,5" is a number with a thousands point, never a
    // pair). "46,9, 7,4" stays unread: which comma parts them is a guess.
    size_t trenner = std::string::npos;
    const auto anzahl = [&text](char c) { return std::count(text.begin(), text.end(), c); };
    if (anzahl(';') == 1) {
        trenner = text.find(';');
    } else if (anzahl(';') == 0 && anzahl(',') == 1) {
        const size_t komma = text.find(',');
        const bool blankDanach = komma + 1 < text.size() && (text[komma + 1] == ' ' || text[komma + 1] == '\t');
        const bool punkte = text.find('.') < komma && text.find('.', komma) != std::string::npos;
        if (blankDanach || punkte) trenner = komma;
    }
    if (trenner == std::string::npos) return std::nullopt;
    Koordinatenpaar paar;
    paar.breiteText = OhneBlanks(text.substr(0, trenner));
    paar.laengeText = OhneBlanks(text.substr(trenner + 1));
    const std::optional<double> breite = LiesKoordinate(paar.breiteText, Achse::Breite);
    const std::optional<double> laenge = LiesKoordinate(paar.laengeText, Achse::Laenge);
    if (!breite || !laenge) return std::nullopt;
    paar.breite = *breite;
    paar.laenge = *laenge;
    return paar;
}

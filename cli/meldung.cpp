#include "meldung.h"

#include <iostream>

namespace {

// The length of the UTF-8 sequence at the start of text, or 0 where none
// begins there (a stray continuation byte, an overlong form, a surrogate,
// beyond U+10FFFF, cut short).
size_t Utf8Laenge(std::string_view text)
{
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char erstes = byte(0);
    if (erstes < 0x80) return 1;
    size_t laenge = 0;
    // The range of the second byte, which rules out overlong forms and
    // surrogates; the further bytes are 0x80 to 0xBF.
    unsigned char von = 0x80, bis = 0xBF;
    if (erstes >= 0xC2 && erstes <= 0xDF) laenge = 2;
    else if (erstes >= 0xE0 && erstes <= 0xEF) laenge = 3;
    else if (erstes >= 0xF0 && erstes <= 0xF4) laenge = 4;
    else return 0;
    if (erstes == 0xE0) von = 0xA0;
    if (erstes == 0xED) bis = 0x9F;
    if (erstes == 0xF0) von = 0x90;
    if (erstes == 0xF4) bis = 0x8F;
    if (text.size() < laenge || byte(1) < von || byte(1) > bis) return 0;
    for (size_t i = 2; i < laenge; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return laenge;
}

bool IstSteuerzeichen(std::string_view zeichen)
{
    const auto erstes = static_cast<unsigned char>(zeichen[0]);
    if (zeichen.size() == 1) return erstes < 0x20 || erstes == 0x7F;
    // U+0080 to U+009F: 0xC2 0x80 to 0xC2 0x9F.
    return zeichen.size() == 2 && erstes == 0xC2 && static_cast<unsigned char>(zeichen[1]) <= 0x9F;
}

void SchreibeBytes(std::string& aus, std::string_view bytes)
{
    static const char kZiffern[] = "0123456789abcdef";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        aus += "\\x";
        aus += kZiffern[b >> 4];
        aus += kZiffern[b & 0xF];
    }
}

}  // namespace

std::string Entschaerft(std::string_view text)
{
    std::string aus;
    aus.reserve(text.size());
    while (!text.empty()) {
        const size_t laenge = Utf8Laenge(text);
        const std::string_view zeichen = text.substr(0, laenge == 0 ? 1 : laenge);
        if (laenge == 0 || IstSteuerzeichen(zeichen))
            SchreibeBytes(aus, zeichen);
        else if (zeichen == "\\")
            aus += "\\\\";
        else
            aus += zeichen;
        text.remove_prefix(zeichen.size());
    }
    return aus;
}

void Melde(std::string_view satz) { std::cerr << "tivar-cli: " << Entschaerft(satz) << "\n"; }

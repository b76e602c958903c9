// The texts a user sees, as written here in German, and the one hook a
// translation is put in front of them through. The layers without Qt mark
// each text with QT_TRANSLATE_NOOP so that Qt's lupdate finds it, and fetch
// it through their layer's text function (BasisText, RechenText,
// BerichtText); the program installs a translator that asks Qt's
// translation files, so a new language needs no change here.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(kontext, text) text
#endif

// Returns the translation of text in kontext, or nullptr for none. What it
// returns must live as long as the program.
using Uebersetzer = const char* (*)(const char* kontext, const char* text);
void SetzeUebersetzer(Uebersetzer uebersetzer);

// The text in the user's language: its translation where one is installed
// and knows it, else the text itself.
const char* Uebersetzt(const char* kontext, const char* text);

// The texts of this layer ("Basis").
const char* BasisText(const char* text);

// A sentence from its pattern: %1 to %9 replaced by the values in their
// order, so that a translation may put them where its language wants them.
std::string Satz(std::string_view muster, std::initializer_list<std::string_view> werte);

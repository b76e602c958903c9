// The help file and its topics, as the program asks for them and the help
// viewer shows them. QtCore only: the viewer is a program of its own and
// needs none of the program's windows.
#pragma once

#include "sprache.h"

#include <QString>

// The topics of the help file, by the number the viewer is started with
// ("-mapid N") and the anchor "themaN" of its section.
namespace HilfeThema {
inline constexpr int kProgramm = 100;       // the program and the main window
inline constexpr int kOrtEditor = 3;        // editing the places
inline constexpr int kOrtListe = 104;       // the list of places in the editor
inline constexpr int kPosition = 105;       // the position converter
inline constexpr int kJahresverlauf = 106;  // the year view
inline constexpr int kOrtsuche = 108;       // finding a city by its name
inline constexpr int kTagesverlauf = 110;   // the day view
}  // namespace HilfeThema

// The help file of a language beside the running program, else in
// ../share/tivar/ of an installed layout; the German one where that language
// has none, and the one beside the program when there is neither.
QString HilfeDateiPfad(const QString& sprache = Sprache::Aktuell());

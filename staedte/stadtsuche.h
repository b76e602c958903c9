// Finding a city by its name in the system's offline city database
// (libgeonames: some 24,000 cities of the GeoNames gazetteer with state,
// country, coordinates, population and time zone region). Nothing here holds
// a city list of its own.
#pragma once

#include "stadt.h"
#include "standort.h"

#include <QString>

#include <functional>
#include <optional>

// The cities a text matches, in the order the database ranks them. The real
// source is the database (DatenbankAbfrage); tests put a fixed list in.
using Stadtquelle = std::function<Staedte(const QString& suchtext)>;

// The database's own answer to a search text, without the rules below.
Staedte DatenbankAbfrage(const QString& suchtext);

// A search needs this many letters; fewer give no search at all.
inline constexpr int kMindestZeichen = 2;

// The language of the names: German where the program runs under a German
// locale or the system has `deutsch` generated, else English (the names the
// database holds). The database translates them through gettext, which
// follows the process's locale; so this is decided once, before the first
// search, in the thread that owns the program's locale (later calls change
// nothing). True when the names are German.
bool StadtnamenSprache(const char* deutsch = "de_DE.UTF-8");

// The text a search is made with: composed characters (a "u" with a
// separate diaeresis counts as "ü"), runs of blanks as one, none before and
// after; empty when fewer than kMindestZeichen characters are left.
QString Suchtext(const QString& eingabe);

// The matches of what the user typed: first those whose name is the text
// or begins with it as whole words, then the others, each part the most
// populous first (ties in the database's order); without regard to case,
// accents and ae/oe/ue. Where the text as typed matches nothing, it is tried
// again with umlauts and accents as plain letters ("Zürich" as "Zurich") and
// then with ae, oe and ue as a, o and u ("Zuerich" as "Zurich"), so that the
// English names are found that way too. Empty for a text too short.
Staedte SucheStaedte(const QString& eingabe, const Stadtquelle& quelle = DatenbankAbfrage);

// The city a name means: the first of the matches, in the order above;
// nothing when none matches.
std::optional<Stadt> BesteStadt(const QString& name, const Stadtquelle& quelle = DatenbankAbfrage);

// Why a city cannot become a place: its region is one the system's time
// zone database does not know (the message the places editor gives, naming
// the city, without a full stop). Empty when it can.
QString StadtAblehnung(const Stadt& stadt);

// A latitude or longitude with a point and every digit the database holds:
// "47.36667", "8.55", "-121.895".
QString Gradtext(double grad);

// The city as a stored place: its name, latitude and longitude as Gradtext,
// the whole hour
// nearest to its region's standard offset as zone (for readers that know no
// region; empty for a region the system does not know), and its region.
Standort StadtAlsOrt(const Stadt& stadt);

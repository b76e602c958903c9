// A latitude or longitude as people type it or copy it from a map, a
// web page or a GPS device: "46.95", "46,95", "69.65° N", "N 46° 57′",
// "46°57'25.3\"N", "W 3° 28,2'", "−33.87".
#pragma once

#include <optional>
#include <string>

enum class Achse {
    Breite,  // north positive; N and S name the hemisphere
    Laenge,  // east positive; E or O (Ost) and W name it
};

// The degrees a UTF-8 text stands for, south and west negative; nothing for
// a text that is no coordinate of that axis. Read are:
// - blanks around and between the parts (also no-break and thin spaces);
// - one letter of the axis' hemispheres, before or after the number, in
//   either case; a sign (+, - or −) besides it must agree with it;
// - degrees, optionally with minutes and seconds, each part with its mark:
//   ° (or º, ˚), ′ (or ', ’, ´), ″ (or ", ”, two minute marks); the last
//   part may go without its mark, and only the last may have decimals;
//   degrees, minutes and seconds may also all go without marks, parted by
//   blanks ("46 57 25"), but not two numbers alone ("46 7" may be a pair);
//   minutes and seconds stay below 60;
// - a point or a comma as the decimal separator; a plain number may have an
//   exponent ("1e2"), as the program has always read coordinates.
// No range is checked here: the caller knows what it does with 200°.
std::optional<double> LiesKoordinate(const std::string& text, Achse achse);

// A latitude and a longitude in one text, in this order, as maps copy them:
// "46.94809, 7.44744", "46,94809; 7,44744", "46°56′53″N, 7°26′51″E". Each
// half is read as above (its text without blanks around it kept here);
// nothing when the text is no such pair or which comma parts it is unsure
// ("46,9, 7,4"), and for a single coordinate ("46,9").
struct Koordinatenpaar {
    double breite = 0.0;
    double laenge = 0.0;
    std::string breiteText;
    std::string laengeText;
};
std::optional<Koordinatenpaar> LiesKoordinatenpaar(const std::string& text);

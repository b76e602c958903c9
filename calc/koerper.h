// A body of the sky as the precise event search (lauf_genau.h) sees it: its
// apparent place over a day, and the rule that turns an altitude of its
// centre seen from the place into what the search compares with. The search
// is written once for any body; the sun is the first, the moon will be the
// second, with its own course and rule and its own day value beside the
// sun's Tagesergebnis.
//
// A body is a type with
// - Lauf: its apparent place over about one and a half days around a middle
//   time, x counting days from it: Rektaszension(x), SinDeklination(x),
//   CosDeklination(x) with their rates and second derivatives, and the
//   apparent sidereal time Sternzeit(x) with the rate kSternTag (Sonnenlauf
//   is the model);
// - static Lauf LaufUm(double utMitte): that course around a moment, UT days
//   since J2000.0;
// - static double ZielSinus(double hoeheGrad): its altitude rule, the sine of
//   the altitude its centre has seen from the earth's centre when it stands
//   hoeheGrad degrees high seen from the place;
// - static constexpr double kHorizontGrad: the altitude of its centre seen
//   from the place, without refraction, at which it rises and sets for the eye.
#pragma once

#include "sonnenort.h"

struct Sonne {
    using Lauf = Sonnenlauf;

    static Lauf LaufUm(double utMitte) { return Sonnenlauf(utMitte); }

    // Seen from the place, the sun stands lower by its parallax times the
    // cosine of its altitude; its distance changes that by too little to count.
    static double ZielSinus(double hoeheGrad);

    // The upper rim (16' semi-diameter) on the horizon, lifted by the mean
    // refraction there (34'): -50', a fixed altitude, since the sun's
    // semi-diameter hardly changes (Meeus, Astronomical Algorithms, ch. 15).
    // The moon's will follow its distance.
    static constexpr double kHorizontGrad = -0.833;
};

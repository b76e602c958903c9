// The precise model's events of one day at one place, for a body of the sky
// (koerper.h): its transit and, for any altitude of its centre, the moment it
// rises through it in the morning and sinks through it in the evening, each
// found by iteration on its apparent altitude seen from the place, with its
// place at that very moment.
#pragma once

#include "koerper.h"
#include "lage.h"

// Both crossings of one altitude: morgen the sun rising through it, abend
// the sun sinking through it. Times count days from the middle time of the
// day's Sonnenlauf; NaN where the sun does not cross on that side, the
// side's Lage then telling whether it stays above or below. Near the poles
// a crossing may lie on the other side of the transit (see HoeheAmPol in
// lauf_genau.cpp).
struct Durchgang {
    double morgen;
    double abend;
    Lage lageMorgen;
    Lage lageAbend;
};

template <typename Koerper>
class Hoehensuche {
public:
    using Lauf = typename Koerper::Lauf;

    // tag: UT days since J2000.0 at 0:00 of the date. The day is the one
    // around the transit nearest to 12:00 local mean time of that date.
    Hoehensuche(double sinBreite, double cosBreite, double laengeGrad, double tag);

    // Days from 0:00 UT of the date to a time of this day.
    double SeitMitternacht(double x) const { return mitteSeitMitternacht_ + x; }

    double Mittag() const { return mittag_; }
    // The crossings of the altitude whose ZielSinus is given. nachbar: the
    // crossings of a nearby altitude (a few degrees away), where the search
    // for each side starts instead of at the transit, which saves a pass.
    Durchgang Hoehe(double zielSinus, const Durchgang* nachbar = nullptr) const;

    // hoeheGrad: altitude of the body's centre seen from the place, degrees,
    // without refraction. Returns the sine of the altitude its centre then
    // has seen from the earth's centre, which is what Hoehe takes: the
    // body's altitude rule.
    static double ZielSinus(double hoeheGrad) { return Koerper::ZielSinus(hoeheGrad); }

private:
    struct Bogen {
        double bogen;         // half day arc, radians
        double sinBogen;
        double argumentRate;  // of the arc's cosine, per day
    };
    Bogen BogenAm(double x, double zielSinus) const;
    double Schritt(double x, const Bogen& b, int seite) const;
    double Seite(double zielSinus, int seite, double x, double grob) const;
    double Stundenwinkel(double x) const;  // since the transit, continuous

    // Near the poles (see Polnah in lauf_genau.cpp): the crossings found on
    // the altitude itself, between the turning points of its course.
    void TeileDenTag();
    Durchgang HoeheAmPol(double zielSinus) const;
    double SinHoehe(double x) const;      // of the body's centre, from the earth's centre
    double SinHoeheRate(double x) const;  // per day
    double SinHoeheBeschl(double x) const;
    double Nullstelle(double zielSinus, double links, double rechts) const;

    double sinBreite_;
    double cosBreite_;
    double mitteSeitMitternacht_;
    Lauf lauf_;
    double mittag_;
    double alphaMittag_;
    double halberTag_;   // transit to lower culmination, days
    double sinHoch_;     // sine of the altitude at the transit
    double sinTief_[2];  // at the lower culmination before and after it

    // Near the poles: the day from one lower culmination to the next, cut
    // where the altitude turns, so that each piece rises or sinks throughout.
    static constexpr int kStueckeMax = 3;
    bool polnah_ = false;
    int stuecke_ = 0;
    double grenze_[kStueckeMax + 1] = {};
    double sinGrenze_[kStueckeMax + 1] = {};
};

// The sun's day, the precise model's.
using GenauerTag = Hoehensuche<Sonne>;
extern template class Hoehensuche<Sonne>;

// The owner of the shown day: the place a window shows (its coordinates and
// clock, its name, and where it came from: a row of the places list, a city
// of the search, or coordinates typed into the fields), the date, the model,
// and the day computed for them. The windows choose through it and read the
// day from it; it is the only place where a window's day is computed, and it
// says when that day changed.
#pragma once

#include "ort_regel.h"
#include "ortstag.h"
#include "tagesergebnis.h"

#include <QObject>
#include <QString>

#include <optional>

class OrtTabelle;
struct Stadt;
struct Standort;

// Where the shown place came from.
enum class Ortsquelle {
    felder,  // coordinates and a clock typed into the fields
    liste,   // a row of the places list
    stadt,   // a city of the search
};

struct Wahlort {
    Ort ort{Rechenort(0.0, 0.0), Uhr::Fest(0)};
    QString name;  // the place's or the city's name; empty for typed coordinates
    Ortsquelle quelle = Ortsquelle::felder;
    // The named place on its own clock at coordinates typed in place of its
    // own: "Bern (eigene Koordinaten)".
    bool eigeneKoordinaten = false;
};

class TagWahl : public QObject {
    Q_OBJECT
public:
    explicit TagWahl(QObject* parent = nullptr);

    // The place of row `zeile` of the list, or of a city, by the one rule of
    // a stored place (ort_regel.h). What keeps it from being computed as
    // stored comes back, and the chosen place stays as it was.
    std::optional<OrtMangel> WaehleZeile(const OrtTabelle& orte, int zeile);
    std::optional<OrtMangel> WaehleStadt(const Stadt& stadt);
    // A place as the caller has it, with its name and origin.
    void WaehleOrt(const Wahlort& ort);
    // The coordinates and clock the fields show: the chosen place keeps its
    // name, origin and clock while the clock is its own, with coordinates of
    // their own where they are not its very values; on another clock they
    // are a place of their own, typed.
    void NimmFelder(const Ort& ort);
    void SetzeDatum(double datum);
    void SetzeModell(Modell modell);

    const Wahlort& Gewaehlt() const { return gewaehlt_; }
    double Datum() const { return datum_; }
    Modell GewaehltesModell() const { return modell_; }

    // Computes the day of the chosen place, date and model; false, and no
    // day, for a date the model cannot compute. Says so either way.
    bool Rechne();
    // No day any more; says so.
    void Vergiss();

    // The day last computed; also one the clock never showed (its
    // `bestand`). Nothing before a calculation and after Vergiss.
    const std::optional<Tagesergebnis>& Tag() const { return tag_; }
    // The place of that day, which the choice may have left since.
    const Wahlort& OrtDesTages() const { return tagOrt_; }
    // Another date at the place and by the model of the choice (the days
    // around the one shown); nothing for a date the model cannot compute.
    std::optional<Tagesergebnis> TagAm(double datum) const;

signals:
    // Rechne or Vergiss: the day is another one, or none.
    void TagGeaendert();

private:
    Wahlort gewaehlt_;
    Ort stamm_{Rechenort(0.0, 0.0), Uhr::Fest(0)};  // the chosen place with its own coordinates
    double datum_ = 0.0;
    Modell modell_ = Modell::kompakt;
    std::optional<Tagesergebnis> tag_;
    Wahlort tagOrt_;
};

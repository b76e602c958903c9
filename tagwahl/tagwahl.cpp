/*
 * Keeps the chosen place and computes its day: a list row or city becomes a computable place, or
 * its defect comes back and the choice stays. WaehleOrt sets the choice and stamm_, its own
 * coordinates, which NimmFelder compares field values against. Rechne computes the day from the
 * choice, date and model set before, keeps the place it used and signals.
 */
#include "tagwahl.h"

#include "ort_tabelle.h"
#include "stadtsuche.h"

#include <variant>

namespace {

// Two clocks are the same when both are the same region, or both the same
// fixed offset.
bool GleicheUhr(const Uhr& a, const Uhr& b)
{
    if (a.Name() != b.Name()) return false;
    // Named clocks match by name alone; unnamed clocks also need the same offset at moment 0.
    return !a.Name().empty() || a.Am(0.0).minuten == b.Am(0.0).minuten;
}

bool GleicherOrt(const Ort& a, const Ort& b)
{
    return a.lage.breiteGrad == b.lage.breiteGrad && a.lage.laengeGrad == b.lage.laengeGrad && GleicheUhr(a.uhr, b.uhr);
}

}  // namespace

TagWahl::TagWahl(QObject* parent) : QObject(parent) {}

std::optional<OrtMangel> TagWahl::WaehleZeile(const OrtTabelle& orte, int zeile)
{
    if (zeile < 0 || zeile >= orte.rowCount()) return std::nullopt;
    const Standort gespeichert = orte.Ort(zeile);
    const auto ort = RechenortDesOrtes(gespeichert);
    if (const auto* mangel = std::get_if<OrtMangel>(&ort)) return *mangel;
    WaehleOrt(Wahlort{std::get<Ort>(ort), gespeichert.name, Ortsquelle::liste});
    return std::nullopt;
}

std::optional<OrtMangel> TagWahl::WaehleStadt(const Stadt& stadt)
{
    const Standort gespeichert = StadtAlsOrt(stadt);
    const auto ort = RechenortDesOrtes(gespeichert);
    if (const auto* mangel = std::get_if<OrtMangel>(&ort)) return *mangel;
    WaehleOrt(Wahlort{std::get<Ort>(ort), gespeichert.name, Ortsquelle::stadt});
    return std::nullopt;
}

void TagWahl::WaehleOrt(const Wahlort& ort)
{
    gewaehlt_ = ort;
    stamm_ = ort.ort;
}

void TagWahl::NimmFelder(const Ort& ort)
{
    // Unchanged fields keep everything. Fields with no chosen name or on another clock become an
    // unnamed typed place. Otherwise the name stays, and eigeneKoordinaten marks coordinates that
    // differ from stamm_'s.
    if (GleicherOrt(ort, gewaehlt_.ort)) return;
    if (gewaehlt_.name.isEmpty() || !GleicheUhr(ort.uhr, stamm_.uhr)) {
        gewaehlt_ = Wahlort{ort, QString(), Ortsquelle::felder};
        return;
    }
    gewaehlt_.ort = ort;
    gewaehlt_.eigeneKoordinaten = !GleicherOrt(ort, stamm_);
}

void TagWahl::SetzeDatum(double datum) { datum_ = datum; }

void TagWahl::SetzeModell(Modell modell) { modell_ = modell; }

bool TagWahl::Rechne()
{
    tag_ = TagAm(datum_);
    // Copied even when the calculation fails.
    tagOrt_ = gewaehlt_;
    emit TagGeaendert();
    return tag_.has_value();
}

void TagWahl::Vergiss()
{
    tag_.reset();
    emit TagGeaendert();
}

std::optional<Tagesergebnis> TagWahl::TagAm(double datum) const
{
    Tagesergebnis tag;
    if (!BerechneTagAm(gewaehlt_.ort, datum, modell_, Umfang::Alle, tag)) return std::nullopt;
    return tag;
}

// The main window's calculation and its inputs: the zone slider, the
// coordinate fields and the command that fills the nine result fields with
// the day the chosen model computes.
#include "tivar_main.h"

#include "bericht.h"
#include "datum.h"
#include "koordinate.h"
#include "lage.h"
#include "meldung.h"
#include "ort_regel.h"
#include "ort_wahl.h"
#include "rechne_tivar.h"
#include "region.h"
#include "steuerelemente.h"
#include "zahlen.h"
#include "zahlformat.h"
#include "zeittext.h"

#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <climits>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

const char* const kWarnungPol =
    QT_TRANSLATE_NOOP("Tfrm_main_tivar", "Berechnungen über dem 60. Breitengrad sind möglicherweise falsch, da die "
                                         "Sonne nicht untergeht oder nicht aufgeht.");
const char* const kKeineBreite = QT_TRANSLATE_NOOP("Tfrm_main_tivar", "Nord muss zwischen -90 und 90 Grad liegen.");
const char* const kKeineLaenge = QT_TRANSLATE_NOOP("Tfrm_main_tivar", "Ost muss zwischen -180 und 180 Grad liegen.");

// Coordinates are copied from everywhere: a point or a comma, degrees with
// minutes and seconds, the hemisphere by its letter (koordinate.h).
double Koordinate(const QLineEdit* feld, Achse achse, double vorgabe)
{
    return LiesKoordinate(feld->text().toStdString(), achse).value_or(vorgabe);
}

// Why the day lacks times, in one line: the first reason in full, the
// further ones by their heading ("Polartag: Die Sonne geht an diesem Tag
// nicht unter. Keine astronomische Nacht."); empty on a day with every time.
QString TagesLage(const Tagesergebnis& tag)
{
    QStringList teile;
    for (int i = 0; i < HoeheAnzahl; ++i) {
        const Lage l = tag.GetLage(HoeheNr(i));
        if (l == Lage::normal) continue;
        const QString grund = QString::fromUtf8(LageGrund(HoeheNr(i), l));
        teile << (teile.isEmpty() ? grund : grund.left(grund.indexOf(QLatin1Char(':'))) + QLatin1Char('.'));
    }
    return teile.join(QLatin1Char(' '));
}

}  // namespace

// The day comes from its owner, whose signal fills the fields (ZeigeTag).
void Tfrm_main_tivar::act_rechneExecute(QObject*)
{
    // A region's offset is the one of the date shown, which the zone field
    // then shows too.
    ZeigeRegion();
    // Whatever way the calculation was started, it is for the place the
    // fields show, also when the focus is still in one of them.
    if (UebernimmEingaben())
        tagWahl_->Rechne();
    else if (rechner)
        tagWahl_->Vergiss();
}

// The calculator keeps the day as the members and getters it has always
// offered.
void Tfrm_main_tivar::ZeigeTag()
{
    const std::optional<Tagesergebnis>& tag = tagWahl_->Tag();
    if (!tag) {
        LeereErgebnisse();
        return;
    }
    if (rechner) rechner->Uebernimm(*tag);
    ZeigeErgebnisse(*tag);
}

std::optional<Tagesergebnis> Tfrm_main_tivar::GezeigterTag() const
{
    // The status bar names the model while the window is being built.
    if (!tagWahl_) return std::nullopt;
    const std::optional<Tagesergebnis>& tag = tagWahl_->Tag();
    if (!tag || tag->bestand != Tagesbestand::einmal) return std::nullopt;
    return tag;
}

namespace {

// The results the window shows, in the order of its fields (ErgebnisFelder).
constexpr Ergebnis kFeldErgebnisse[] = {
    Ergebnis::Aufgang,        Ergebnis::Untergang, Ergebnis::Tageslaenge, Ergebnis::DaemmerungBeginn,
    Ergebnis::DaemmerungEnde, Ergebnis::Morgen,    Ergebnis::Abend,       Ergebnis::AstroBeginn,
    Ergebnis::AstroEnde,
};

}  // namespace

QList<QLineEdit*> Tfrm_main_tivar::ErgebnisFelder() const
{
    return {edt_aufgang, edt_untergang,   edt_tag,         edt_dam_an,     edt_dam_aus,
            edt_zeit_anfang, edt_zeit_ende, edt_astro_begin, edt_astro_ende};
}

// A result that does not exist that day is shown as such, its tooltip says
// why, and the fields after it are still filled.
void Tfrm_main_tivar::ZeigeErgebnisse(const Tagesergebnis& tag)
{
    if (tag.bestand != Tagesbestand::einmal) {
        // A date the place's clock never shows has no times; the status bar says why.
        LeereErgebnisse();
        const Uhr& uhr = tagWahl_->OrtDesTages().ort.uhr;
        lbl_lage->setText(QString::fromStdString(TextBlock(tag, false, &uhr)).trimmed());
        ZeigeModell(tag.modell);
        return;
    }
    Tagestexte texte;
    SchreibeTexte(tag, texte);
    const QList<QLineEdit*> felder = ErgebnisFelder();
    for (int i = 0; i < felder.size(); ++i) {
        const Ergebnis e = kFeldErgebnisse[i];
        const Uhrtext& text = texte.Text(e);
        const std::string_view zeichen = text.Vorhanden() ? text.Text() : std::string_view(kKeineUhrzeit);
        felder[i]->setText(QString::fromLatin1(zeichen.data(), static_cast<qsizetype>(zeichen.size())));
        felder[i]->setToolTip(text.Vorhanden() ? QString() : QString::fromUtf8(ErgebnisGrund(tag, e)));
    }
    lbl_lage->setText(TagesLage(tag));
    ZeigeModell(tag.modell);
    MerkeErgebnisEingaben(QString::fromStdString(tagWahl_->OrtDesTages().ort.uhr.Beschreibung(tag.versatz)));
    emit GezeigterTagGeaendert();
}

void Tfrm_main_tivar::LeereErgebnisse()
{
    for (QLineEdit* f : ErgebnisFelder()) {
        f->clear();
        f->setToolTip(QString());
    }
    VergissErgebnisEingaben();
    emit GezeigterTagGeaendert();
}

int Tfrm_main_tivar::GezeigteZone() const { return StrToInt(edt_zone->text().toStdString()); }

QDate Tfrm_main_tivar::Datum() const { return dtp_tivar->date(); }

void Tfrm_main_tivar::SetzeDatum(const QDate& tag) { dtp_tivar->setDate(tag); }

double Tfrm_main_tivar::GezeigtesDatum() const
{
    const QDate tag = dtp_tivar->date();
    return EncodeDate(tag.year(), tag.month(), tag.day());
}

void Tfrm_main_tivar::trb_zoneChange(QObject*) { edt_zone->setText(QString::asprintf("%i", trb_zone->value())); }

// The slider moved by the user sets a whole-hour zone of the user's own: the
// chosen place's region, and what was said of its stored values, give way.
// A key or click at the end of the range moves nothing and changes nothing.
void Tfrm_main_tivar::trb_zoneVonHand(QObject*)
{
    if (trb_zone->sliderPosition() == trb_zone->value()) return;
    region_.clear();
    lbl_region->clear();
    zonenHinweis_.clear();
    ZeigeEingabehinweise();
}

// The clock and the date as the controls show them come first: a zone
// field that holds no whole number stops the calculation before a
// coordinate is taken.
bool Tfrm_main_tivar::UebernimmEingaben()
{
    const Uhr uhr = GezeigteUhr();
    const double datum = GezeigtesDatum();
    if (!rechner) return false;
    TeileKoordinatenpaar();
    const double laenge = Koordinate(edt_ost, Achse::Laenge, kStandardLaenge);
    NimmLaenge(laenge);
    const double breite = Koordinate(edt_nord, Achse::Breite, kStandardBreite);
    NimmBreite(breite);
    // Reported by a box once; the status bar keeps saying why nothing is computed.
    if (!(std::abs(breite) <= kBreiteGrenze)) {
        lbl_lage->setText(tr(kKeineBreite));
        return false;
    }
    if (!(std::abs(laenge) <= kLaengeGrenze)) {
        lbl_lage->setText(tr(kKeineLaenge));
        return false;
    }
    tagWahl_->NimmFelder(Ort{Rechenort(breite, laenge), uhr});
    tagWahl_->SetzeDatum(datum);
    tagWahl_->SetzeModell(modell_);
    ZeigeOrtsnamen();
    ZeigeEingabehinweise();
    return true;
}

void Tfrm_main_tivar::edt_nordExit(QObject*)
{
    if (TeileKoordinatenpaar()) NimmLaenge(Koordinate(edt_ost, Achse::Laenge, kStandardLaenge));
    NimmBreite(Koordinate(edt_nord, Achse::Breite, kStandardBreite));
}

// The warning near the poles comes once for a value; the latitude is used
// all the same, since the times are only less certain there. A latitude
// beyond the poles is none: it is reported, also once, and not used.
void Tfrm_main_tivar::NimmBreite(double v)
{
    if (std::abs(v) < 60.0) {
        gewarnteBreite_.reset();
    } else if (gewarnteBreite_ != v) {
        gewarnteBreite_ = v;
        if (std::abs(v) > kBreiteGrenze)
            Meldungen::Fehler(tr(kKeineBreite), this);
        else
            Meldungen::Warnung(tr(kWarnungPol), this, QPoint(x() - 60, y() + 150));
    }
    if (rechner && std::abs(v) <= kBreiteGrenze) rechner->SetBreite(v);
    ZeigeEingabehinweise();
}

void Tfrm_main_tivar::edt_ostExit(QObject*)
{
    if (TeileKoordinatenpaar()) NimmBreite(Koordinate(edt_nord, Achse::Breite, kStandardBreite));
    NimmLaenge(Koordinate(edt_ost, Achse::Laenge, kStandardLaenge));
}

// A longitude beyond the date line is none either, as for the latitude.
void Tfrm_main_tivar::NimmLaenge(double v)
{
    if (std::abs(v) <= kLaengeGrenze) {
        gewarnteLaenge_.reset();
        if (rechner) rechner->SetLaenge(v);
    } else if (gewarnteLaenge_ != v) {
        gewarnteLaenge_ = v;
        Meldungen::Fehler(tr(kKeineLaenge), this);
    }
    ZeigeEingabehinweise();
}

QString Tfrm_main_tivar::FeldHinweis(const QLineEdit* feld) const
{
    const bool nord = feld == edt_nord;
    const QString text = feld->text().trimmed();
    if (LiesKoordinate(text.toStdString(), nord ? Achse::Breite : Achse::Laenge)) return QString();
    if (LiesKoordinatenpaar(text.toStdString())) return QString();
    const QString name = nord ? tr("Nord") : tr("Ost");
    const QString zahl =
        QString::fromStdString(FormatFloat("0.0", nord ? kStandardBreite : kStandardLaenge, BenutzerFormat()));
    return text.isEmpty() ? tr("%1 ist leer – gerechnet mit %2").arg(name, zahl)
                          : tr("%1 „%2“ ist keine Zahl – gerechnet mit %3").arg(name, text, zahl);
}

QString Tfrm_main_tivar::KoordinatenHinweis() const
{
    QStringList teile;
    for (const QLineEdit* feld : {edt_nord, edt_ost}) {
        const QString hinweis = FeldHinweis(feld);
        if (!hinweis.isEmpty()) teile << hinweis;
    }
    return teile.join(QStringLiteral(". "));
}

// Maps copy a place as one text, latitude first: either field takes it as
// both coordinates.
bool Tfrm_main_tivar::TeileKoordinatenpaar()
{
    for (QLineEdit* feld : {edt_nord, edt_ost}) {
        const QString text = feld->text().trimmed();
        const std::optional<Koordinatenpaar> paar = LiesKoordinatenpaar(text.toStdString());
        if (!paar) continue;
        paarHinweis_ = tr("„%1“ als Nord und Ost übernommen").arg(text);
        edt_nord->setText(QString::fromStdString(paar->breiteText));
        edt_ost->setText(QString::fromStdString(paar->laengeText));
        return true;
    }
    return false;
}

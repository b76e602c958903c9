// Whether the shown times belong to the inputs: the status bar's notes on
// the inputs (a coordinate that is no number, a stored zone used otherwise),
// the note that says for which place, date and clock the shown times are
// while the inputs have changed since, and the check button "Automatisch",
// which computes after every change instead.
#include "tivar_main.h"

#include "benannt.h"
#include "bilder.h"
#include "kennung.h"
#include "koordinate.h"
#include "ort_wahl.h"
#include "ribbon.h"
#include "schutz.h"
#include "steuerelemente.h"
#include "zahlen.h"
#include "zahlformat.h"
#include "modell.h"
#include "zone.h"
#include "zone_region.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QStatusBar>
#include <QStyle>

namespace {

const char* const kAutomatikSchluessel = "rechnen/automatisch";
// The dynamic property of a coordinate field whose text is no number; the
// style sheet marks such a field.
const char* const kKeineZahl = "keineZahl";

// Degrees as the user writes them, without trailing zeros: "46,95".
QString Grad(double wert)
{
    QString text = QString::fromStdString(FormatFloat("0.0000", wert, BenutzerFormat()));
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char(BenutzerFormat().DecimalSeparator))) text.chop(1);
    return text;
}

}  // namespace

// What matters most comes first: the status bar may cut the line short.
void Tfrm_main_tivar::ZeigeEingabehinweise()
{
    const QString modell = QString::fromUtf8(ModellHinweis(modell_, JetzigeEingaben().breite));
    QString text;
    const QString teile[] = {KoordinatenHinweis(), paarHinweis_, OrtHinweis(), zonenHinweis_, modell, UhrHinweis()};
    for (const QString& teil : teile) {
        if (teil.isEmpty()) continue;
        if (!text.isEmpty()) text += text.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". ");
        text += teil;
    }
    lbl_zonenhinweis->setText(text);
    lbl_zonenhinweis->setToolTip(text);
}

QString Tfrm_main_tivar::OrtHinweis() const
{
    if (!unbekannterOrt_.isEmpty()) return tr("„%1“ ist kein gespeicherter Ort").arg(unbekannterOrt_);
    if (!tagWahl_ || !tagWahl_->Gewaehlt().eigeneKoordinaten) return QString();
    const Wahlort& w = tagWahl_->Gewaehlt();
    const QString ort = EigeneKoordinaten(w.name);
    // As the places editor questions a zone far from its place's region.
    if (w.ort.uhr.Name().empty() || LaengePasstZurRegion(w.ort.uhr, w.ort.lage.laengeGrad, Datum().year()))
        return ort;
    return tr("%1: Passt die Zeitzone %2 zu Ost %3? Ihre Uhr geht mehr als eine Stunde neben der Sonnenzeit dort")
        .arg(ort, QString::fromStdString(w.ort.uhr.Name()), Grad(w.ort.lage.laengeGrad));
}

// A clock without a region keeps its offset all year: said, because a
// place's own clock may well change in summer.
QString Tfrm_main_tivar::UhrHinweis() const
{
    if (!region_.isEmpty()) return QString();
    const std::optional<int> stunden = ParseInt(edt_zone->text().trimmed().toStdString());
    if (!stunden || *stunden < -24 || *stunden > 24) return QString();
    return tr("Uhr: %1 das ganze Jahr, ohne Sommerzeit").arg(QString::fromStdString(UtcVersatzText(*stunden * 60)));
}

// For as long as its text is no number (and no pair, which leaving the
// field parts), the field itself shows it, also to a screen reader.
void Tfrm_main_tivar::MarkiereKoordinatenfeld(QLineEdit* feld)
{
    const QString hinweis = FeldHinweis(feld);
    const bool keineZahl = !hinweis.isEmpty();
    feld->setAccessibleDescription(hinweis);
    if (feld->property(kKeineZahl).toBool() == keineZahl) return;
    feld->setProperty(kKeineZahl, keineZahl);
    // A style sheet looks at a dynamic property only when polished again.
    feld->style()->unpolish(feld);
    feld->style()->polish(feld);
}

// What a calculation now would take: the coordinates as read (a text that
// is no number as its default), the date, the clock and the model.
Tfrm_main_tivar::Eingaben Tfrm_main_tivar::JetzigeEingaben() const
{
    Eingaben e;
    e.breite = LiesKoordinate(edt_nord->text().toStdString(), Achse::Breite).value_or(kStandardBreite);
    e.laenge = LiesKoordinate(edt_ost->text().toStdString(), Achse::Laenge).value_or(kStandardLaenge);
    e.datum = dtp_tivar->date();
    e.uhr = region_ + QLatin1Char('|') + edt_zone->text();
    e.modell = modell_;
    return e;
}

// Called when the result fields were filled: what they belong to, in words
// for the note. A chosen place whose stored coordinates the fields still
// show is named; otherwise the coordinates are.
void Tfrm_main_tivar::MerkeErgebnisEingaben(const QString& uhr)
{
    Eingaben e = JetzigeEingaben();
    const auto wahl = ::WaehleOrt(orte_, cmb_ort->currentIndex());
    const bool ortGezeigt = wahl && cmb_ort->currentText() == wahl->name &&
                            edt_nord->text().trimmed() == wahl->nord && edt_ost->text().trimmed() == wahl->ost;
    const QString ort = ortGezeigt ? wahl->name : tr("Nord %1, Ost %2").arg(Grad(e.breite), Grad(e.laenge));
    e.beschreibung = tr("Die Zeiten gelten für %1 am %2 (%3).")
                         .arg(ort, dtp_tivar->locale().toString(e.datum, dtp_tivar->displayFormat()), uhr);
    ergebnisEingaben_ = e;
    PruefeStand();
}

void Tfrm_main_tivar::VergissErgebnisEingaben()
{
    ergebnisEingaben_.reset();
    PruefeStand();
}

void Tfrm_main_tivar::PruefeStand()
{
    const bool anders = ergebnisEingaben_ && !(JetzigeEingaben() == *ergebnisEingaben_);
    lbl_stand->setText(anders ? ergebnisEingaben_->beschreibung : QString());
    lbl_stand->setVisible(anders);
}

bool Tfrm_main_tivar::Eingaben::operator==(const Eingaben& b) const
{
    return breite == b.breite && laenge == b.laenge && datum == b.datum && uhr == b.uhr && modell == b.modell;
}

void Tfrm_main_tivar::ErzeugeAutomatik()
{
    act_auto = ErzeugeBefehl("act_auto", QT_TR_NOOP("&Automatisch"), Bild::Automatisch,
                             QT_TR_NOOP("Automatisch| Nach jeder Änderung von Ort, Datum, Zeitzone, Koordinaten "
                                        "oder Modell neu rechnen"),
                             &Tfrm_main_tivar::act_autoExecute);
    act_auto->setCheckable(true);
    grp_rechnen->AddSmall(act_auto);

    // Left of the other notes: it matters most while it is there.
    lbl_stand = Benannt(new TStatusText(stb_tivar), "lbl_stand");
    lbl_stand->setToolTip(tr("Ort, Datum, Zeitzone oder Modell wurden seither geändert; „Berechnen“ rechnet mit "
                             "den neuen Angaben."));
    stb_tivar->insertWidget(0, lbl_stand);
    lbl_stand->hide();

    for (QLineEdit* feld : {edt_nord, edt_ost}) {
        connect(feld, &QLineEdit::textChanged, this,
                [this, feld] { Geschuetzt([&] { MarkiereKoordinatenfeld(feld); }); });
        // The user's own typing ends what was said of a pair parted before.
        connect(feld, &QLineEdit::textEdited, this, [this] { paarHinweis_.clear(); });
    }
    connect(edt_zone, &QLineEdit::textChanged, this, [this] { Geschuetzt([&] { ZeigeEingabehinweise(); }); });

    const auto pruefe = [this] { Geschuetzt([&] { PruefeStand(); }); };
    connect(edt_nord, &QLineEdit::textChanged, this, pruefe);
    connect(edt_ost, &QLineEdit::textChanged, this, pruefe);
    connect(edt_zone, &QLineEdit::textChanged, this, pruefe);
    connect(dtp_tivar, &QDateEdit::dateChanged, this, pruefe);
}

void Tfrm_main_tivar::LiesAutomatik()
{
    automatisch_ = Einstellungen().value(QLatin1String(kAutomatikSchluessel), false).toBool();
    act_auto->setChecked(automatisch_);
}

// Stored at once, like the model; switched on, it computes for what the
// inputs show now.
void Tfrm_main_tivar::act_autoExecute(QObject*)
{
    automatisch_ = act_auto->isChecked();
    Einstellungen().setValue(QLatin1String(kAutomatikSchluessel), automatisch_);
    RechneAutomatisch();
}

void Tfrm_main_tivar::RechneAutomatisch()
{
    // A box shown by the calculation runs an event loop of its own.
    if (!automatisch_ || rechnetAutomatisch_) return;
    rechnetAutomatisch_ = true;
    try {
        act_rechneExecute(this);
    } catch (...) {
        rechnetAutomatisch_ = false;
        throw;
    }
    rechnetAutomatisch_ = false;
}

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

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QStatusBar>

namespace {

const char* const kAutomatikSchluessel = "rechnen/automatisch";

// Degrees as the user writes them, without trailing zeros: "46,95".
QString Grad(double wert)
{
    QString text = QString::fromStdString(FormatFloat("0.0000", wert, BenutzerFormat()));
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char(BenutzerFormat().DecimalSeparator))) text.chop(1);
    return text;
}

}  // namespace

void Tfrm_main_tivar::ZeigeEingabehinweise()
{
    QStringList teile;
    const QString koordinaten = KoordinatenHinweis();
    if (!koordinaten.isEmpty()) teile << koordinaten;
    if (!zonenHinweis_.isEmpty()) teile << zonenHinweis_;
    const QString text = teile.join(QStringLiteral(". "));
    lbl_zonenhinweis->setText(text);
    lbl_zonenhinweis->setToolTip(text);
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

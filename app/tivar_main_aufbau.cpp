// The main window's controls and their arrangement: rows and columns as the
// window has always had them, kept by layouts rather than pixel positions.
#include "tivar_main.h"

#include "benannt.h"
#include "bilder.h"
#include "hinweis.h"
#include "rechne_tivar.h"
#include "schutz.h"
#include "sprache.h"
#include "steuerelemente.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

QLineEdit* feld(QWidget* parent, const char* name, bool nurLesen)
{
    auto* e = Benannt(new QLineEdit(parent), name);
    e->setReadOnly(nurLesen);
    return e;
}

}  // namespace

void Tfrm_main_tivar::ErzeugeSteuerelemente()
{
    auto* client = Benannt(new QWidget(this), "client");
    setCentralWidget(client);

    lbl_stunde = Beschriftung(client, "lbl_stunde", tr("Stunden"));
    trb_zone = Benannt(new TZonenRegler(client), "trb_zone");
    trb_zone->setRange(-12, 12);
    trb_zone->setValue(0);
    trb_zone->SetSelection(-6, 6);
    SetzeHinweis(trb_zone, tr("Zeitzone|In welcher Zeitzone befindet sich der Standort"));
    lbl_minus = Beschriftung(client, "lbl_minus", QStringLiteral("-12"));
    lbl_name = Beschriftung(client, "lbl_name", QStringLiteral("0"));
    lbl_plus = Beschriftung(client, "lbl_plus", QStringLiteral("12"));

    lbl_datum = Beschriftung(client, "lbl_datum", tr("Datum"));
    dtp_tivar = Benannt(new TDatumsWahl(client), "dtp_tivar");
    // Month names and order are those of the program's language, whatever
    // language the desktop speaks.
    dtp_tivar->setLocale(Sprache::Gebietsschema());
    dtp_tivar->setDisplayFormat(Sprache::Datumsformat());
    dtp_tivar->setCalendarPopup(true);
    SetzeHinweis(dtp_tivar, tr("Datum| Wähle ein Datum"));
    lbl_zone = Beschriftung(client, "lbl_zone", tr("Zeitzone"));
    edt_zone = feld(client, "edt_zone", true);
    edt_zone->setText(QStringLiteral("0"));
    lbl_region = Beschriftung(client, "lbl_region", QString());

    lbl_ort = Beschriftung(client, "lbl_ort", tr("Ort"));
    cmb_ort = Benannt(new QComboBox(client), "cmb_ort");
    cmb_ort->setEditable(true);
    cmb_ort->setInsertPolicy(QComboBox::NoInsert);
    SetzeHinweis(cmb_ort, tr("Ort| Wähle einen Ort"));
    lbl_Nord = Beschriftung(client, "lbl_Nord", tr("Nord"));
    edt_nord = feld(client, "edt_nord", false);
    lbl_osten = Beschriftung(client, "lbl_osten", tr("Ost"));
    edt_ost = feld(client, "edt_ost", false);

    // The result captions are the labels every front end puts on the nine results.
    const auto ergebnisZeile = [client](QLabel*& lbl, const char* lblName, Ergebnis e, QLineEdit*& edt,
                                        const char* edtName) {
        lbl = Beschriftung(client, lblName, QString::fromUtf8(ErgebnisName(e)));
        edt = feld(client, edtName, true);
    };
    ergebnisZeile(lbl_aufgang, "lbl_aufgang", Ergebnis::Aufgang, edt_aufgang, "edt_aufgang");
    ergebnisZeile(lbl_untergang, "lbl_untergang", Ergebnis::Untergang, edt_untergang, "edt_untergang");
    ergebnisZeile(lbl_tag, "lbl_tag", Ergebnis::Tageslaenge, edt_tag, "edt_tag");
    ergebnisZeile(lbl_anfang, "lbl_anfang", Ergebnis::DaemmerungBeginn, edt_dam_an, "edt_dam_an");
    ergebnisZeile(lbl_ende, "lbl_ende", Ergebnis::DaemmerungEnde, edt_dam_aus, "edt_dam_aus");
    ergebnisZeile(lbl_morgen, "lbl_morgen", Ergebnis::Morgen, edt_zeit_anfang, "edt_zeit_anfang");
    ergebnisZeile(lbl_abend, "lbl_abend", Ergebnis::Abend, edt_zeit_ende, "edt_zeit_ende");
    ergebnisZeile(lbl_astro_start, "lbl_astro_start", Ergebnis::AstroBeginn, edt_astro_begin, "edt_astro_begin");
    ergebnisZeile(Label2, "Label2", Ergebnis::AstroEnde, edt_astro_ende, "edt_astro_ende");

    btn_berechne = Benannt(new QPushButton(tr("&Berechnen"), client), "btn_berechne");
    btn_berechne->setIcon(iml_tivar.value(Bild::Berechnen));
    SetzeHinweis(btn_berechne, tr("Berechnen| Berechne die Zeiten"));

    stb_tivar = Benannt(new QStatusBar(this), "stb_tivar");
    setStatusBar(stb_tivar);
    // Hints cover it while the mouse rests on a control.
    // Each line is as wide as its text, the bar's free room stays at its
    // end; a line is cut, ending in "…", only when the lines together need
    // more than the bar has, so that a long sentence cannot widen the window.
    lbl_zonenhinweis = Benannt(new TStatusText(stb_tivar), "lbl_zonenhinweis");
    stb_tivar->addWidget(lbl_zonenhinweis);
    lbl_lage = Benannt(new TStatusText(stb_tivar), "lbl_lage");
    stb_tivar->addWidget(lbl_lage);

    // The slider with its hour marks under its ends and its middle.
    auto* marken = new QHBoxLayout;
    marken->setContentsMargins(0, 0, 0, 0);
    marken->addWidget(lbl_minus);
    marken->addStretch(1);
    marken->addWidget(lbl_name);
    marken->addStretch(1);
    marken->addWidget(lbl_plus);
    auto* regler = new QGridLayout;
    regler->setHorizontalSpacing(8);
    regler->setVerticalSpacing(0);
    regler->addWidget(lbl_stunde, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    regler->addWidget(trb_zone, 0, 1);
    regler->addLayout(marken, 1, 1);
    regler->setColumnStretch(1, 1);

    // Four columns: two wide result columns, then two narrow ones.
    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(6);
    raster->setVerticalSpacing(1);
    raster->setColumnStretch(0, 2);
    raster->setColumnStretch(1, 2);
    raster->setColumnStretch(2, 1);
    raster->setColumnStretch(3, 1);
    int z = 0;
    raster->addWidget(lbl_datum, z, 0);
    raster->addWidget(lbl_region, z++, 1, 1, 3, Qt::AlignRight);
    raster->addWidget(dtp_tivar, z, 0, 1, 2);
    raster->addWidget(lbl_zone, z, 2, Qt::AlignRight);
    raster->addWidget(edt_zone, z++, 3);
    raster->setRowMinimumHeight(z++, 6);
    raster->addWidget(lbl_ort, z, 0);
    raster->addWidget(lbl_Nord, z, 2);
    raster->addWidget(lbl_osten, z++, 3);
    raster->addWidget(cmb_ort, z, 0, 1, 2);
    raster->addWidget(edt_nord, z, 2);
    raster->addWidget(edt_ost, z++, 3);
    raster->setRowMinimumHeight(z++, 14);
    raster->addWidget(lbl_aufgang, z, 0);
    raster->addWidget(lbl_untergang, z, 1);
    raster->addWidget(lbl_tag, z++, 2, 1, 2);
    raster->addWidget(edt_aufgang, z, 0);
    raster->addWidget(edt_untergang, z, 1);
    raster->addWidget(edt_tag, z++, 2, 1, 2);
    raster->setRowMinimumHeight(z++, 6);
    raster->addWidget(lbl_anfang, z, 0);
    raster->addWidget(lbl_ende, z, 1);
    raster->addWidget(lbl_morgen, z, 2);
    raster->addWidget(lbl_abend, z++, 3);
    raster->addWidget(edt_dam_an, z, 0);
    raster->addWidget(edt_dam_aus, z, 1);
    raster->addWidget(edt_zeit_anfang, z, 2);
    raster->addWidget(edt_zeit_ende, z++, 3);
    raster->setRowMinimumHeight(z++, 6);
    raster->addWidget(lbl_astro_start, z, 0);
    raster->addWidget(Label2, z++, 1);
    raster->addWidget(edt_astro_begin, z, 0);
    raster->addWidget(edt_astro_ende, z++, 1);
    raster->setRowMinimumHeight(z++, 12);
    raster->addWidget(btn_berechne, z++, 0, Qt::AlignLeft);

    auto* spalte = new QVBoxLayout(client);
    spalte->setContentsMargins(14, 8, 24, 6);
    spalte->setSpacing(2);
    spalte->addLayout(regler);
    spalte->addLayout(raster);
    spalte->addStretch(1);
}

void Tfrm_main_tivar::SetzeTabReihenfolge()
{
    const QList<QWidget*> reihe = {edt_aufgang, edt_untergang, dtp_tivar, edt_nord, edt_ost, btn_berechne,
                                   trb_zone, edt_zone, edt_tag, cmb_ort, edt_dam_an, edt_dam_aus,
                                   edt_zeit_anfang, edt_zeit_ende, edt_astro_begin, edt_astro_ende};
    for (int i = 1; i < reihe.size(); ++i) setTabOrder(reihe[i - 1], reihe[i]);
    // The results are read, not typed: Tab passes them by, from the place
    // box on to the date. A click still puts the cursor into one, to select
    // and copy a time, and screen readers still read them.
    for (QLineEdit* f : ErgebnisFelder()) f->setFocusPolicy(Qt::ClickFocus);
}

void Tfrm_main_tivar::VerbindeEreignisse()
{
    connect(trb_zone, &QSlider::valueChanged, this, [this] {
        Geschuetzt([&] {
            trb_zoneChange(trb_zone);
            RechneAutomatisch();
        });
    });
    // Emitted for the user's keys, clicks, drags and wheel turns, before the
    // slider takes the new position; the window's own settings of the slider
    // do not come here.
    connect(trb_zone, &QSlider::actionTriggered, this, [this] { Geschuetzt([&] { trb_zoneVonHand(trb_zone); }); });
    // A region's offset follows the date.
    connect(dtp_tivar, &QDateEdit::dateChanged, this, [this] {
        Geschuetzt([&] {
            ZeigeRegion();
            RechneAutomatisch();
        });
    });
    connect(btn_berechne, &QPushButton::clicked, this,
            [this] { Geschuetzt([&] { act_rechneExecute(btn_berechne); }); });
    // Only the user's own choices and typing count as a change of place.
    connect(cmb_ort, &QComboBox::activated, this, [this] { Geschuetzt([&] { cmb_ortChange(cmb_ort); }); });
    connect(cmb_ort->lineEdit(), &QLineEdit::textEdited, this,
            [this] { Geschuetzt([&] { cmb_ortChange(cmb_ort->lineEdit()); }); });
    edt_nord->installEventFilter(this);
    edt_ost->installEventFilter(this);
    cmb_ort->installEventFilter(this);
    centralWidget()->installEventFilter(this);
}

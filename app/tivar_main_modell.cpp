// The choice of the solar model: the ribbon's check button "Genau", kept in
// the settings, and the status bar's word for the model the shown times
// come from. The compact model stays the default for whoever never switches.
#include "tivar_main.h"

#include "bilder.h"
#include "kennung.h"
#include "modell.h"
#include "ribbon.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

namespace {

const char* const kModellSchluessel = "rechnen/modell";

}  // namespace

void Tfrm_main_tivar::ErzeugeModellwahl()
{
    act_genau = ErzeugeBefehl("act_genau", QT_TR_NOOP("&Genau"), Bild::Genau,
                              QT_TR_NOOP("Genau| Genaue Berechnung statt des kompakten Modells"),
                              &Tfrm_main_tivar::act_genauExecute);
    act_genau->setCheckable(true);
    grp_rechnen->AddSmall(act_genau);

    // Beside the hints, which cover only the status bar's left part.
    lbl_modell = new QLabel(stb_tivar);
    lbl_modell->setObjectName(QStringLiteral("lbl_modell"));
    lbl_modell->setToolTip(tr("Aus diesem Modell stammen die angezeigten Zeiten"));
    stb_tivar->addPermanentWidget(lbl_modell);
    ZeigeModell(modell_);
}

// An unknown word in the settings, written by hand or by a later version,
// leaves the default.
void Tfrm_main_tivar::LiesModell()
{
    const Einstellungen s;
    const QString wort = s.value(QLatin1String(kModellSchluessel)).toString();
    modell_ = ModellAusWort(wort.toStdString()).value_or(Modell::kompakt);
    act_genau->setChecked(modell_ == Modell::genau);
    ZeigeModell(modell_);
    ZeigeEingabehinweise();
}

// Stored at once, so that a second window started later opens with it.
// Times on the screen are computed anew, so that they and the status bar
// keep naming one model.
void Tfrm_main_tivar::act_genauExecute(QObject*)
{
    modell_ = act_genau->isChecked() ? Modell::genau : Modell::kompakt;
    Einstellungen()
        .setValue(QLatin1String(kModellSchluessel), QString::fromLatin1(ModellWort(modell_)));
    // Whether the model is meant for the latitude shown.
    ZeigeEingabehinweise();
    if (GezeigterTag() || automatisch_)
        act_rechneExecute(act_genau);
    else
        ZeigeModell(modell_);
}

// On the shown day's place and clock, when that day is today, the notice
// also tells where the sun stands now.
void Tfrm_main_tivar::ZeigeModell(Modell modell)
{
    const QString sonne = SonneJetzt();
    lbl_modell->setText(tr("Modell: %1").arg(QString::fromUtf8(ModellName(modell))) +
                        (sonne.isEmpty() ? QString() : QStringLiteral(" · ") + sonne));
}

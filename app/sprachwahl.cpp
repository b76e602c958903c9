/*
 * Offers the language choice as a menu of checkable actions and as a combo box. Both list
 * Sprache::Alle by each language's own name and mark the stored choice once, when they are made.
 * Waehle stores a new choice and announces it. ZeigeHinweis adds a one-time line to the status bar
 * and records in the settings that it was shown.
 */
#include "sprachwahl.h"

#include "benannt.h"
#include "einstellungen.h"
#include "meldung.h"
#include "schutz.h"
#include "sprache.h"
#include "steuerelemente.h"

#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QStatusBar>

namespace Sprachwahl {

namespace {

// The texts' context for translation.
struct Sprachwahl {
    // Gives the struct a tr() whose translation context is Sprachwahl.
    Q_DECLARE_TR_FUNCTIONS(Sprachwahl)
};

const char* const kHinweisGezeigt = "oberflaeche/sprachhinweis";

QString Gewaehlt() { return Sprache::Gewaehlt(Einstellungen()); }

}  // namespace

QMenu* Menue(QWidget* parent)
{
    auto* menue = Benannt(new QMenu(Sprachwahl::tr("&Sprache / Language"), parent), "mnu_sprache");
    // The action group is exclusive, so checking one language unchecks the previous one.
    auto* gruppe = new QActionGroup(menue);
    const QString gewaehlt = Gewaehlt();
    for (const QString& code : Sprache::Alle()) {
        QAction* a = menue->addAction(Sprache::Eigenname(code));
        a->setObjectName(QStringLiteral("act_sprache_") + code);
        a->setCheckable(true);
        a->setChecked(code == gewaehlt);
        gruppe->addAction(a);
        // code is captured by value, so each entry keeps its own language after the loop; with the
        // menu as context, the connection goes away with the menu.
        QObject::connect(a, &QAction::triggered, menue, [code, parent] { Geschuetzt([&] { Waehle(code, parent); }); });
    }
    return menue;
}

QComboBox* Auswahl(QWidget* parent)
{
    auto* box = Benannt(new QComboBox(parent), "cmb_sprache");
    for (const QString& code : Sprache::Alle()) box->addItem(Sprache::Eigenname(code), code);
    // If the stored language is not in the list, findData gives -1 and the box shows no selection.
    box->setCurrentIndex(box->findData(Gewaehlt()));
    // activated fires only on a choice made by the user, not on setCurrentIndex above, so building
    // the box stores nothing.
    QObject::connect(box, &QComboBox::activated, box, [box, parent] {
        Geschuetzt([&] { Waehle(box->currentData().toString(), parent); });
    });
    return box;
}

void Waehle(const QString& code, QWidget* parent)
{
    Einstellungen einstellungen;
    // An unknown code does nothing, and so does the code already stored. While IstGewaehlt is
    // false, any known code is stored and announced, whatever Gewaehlt returns.
    if (!Sprache::Bekannt(code) || (Sprache::IstGewaehlt(einstellungen) && Sprache::Gewaehlt(einstellungen) == code))
        return;
    Sprache::Waehle(einstellungen, code);
    // sync writes the setting out now rather than when the settings object is destroyed.
    einstellungen.sync();
    // Each line names the language in its own words: "Deutsch" in the
    // German one, "German" in the English one.
    Meldungen::Box(Sprachwahl::tr("Tivar spricht ab dem nächsten Start %1.\n"
                                  "From the next start, Tivar speaks %2.")
                       .arg(Sprache::Eigenname(code), QLocale::languageToString(QLocale(code).language())),
                   Sprachwahl::tr("Sprache / Language"), parent);
}

void ZeigeHinweis(QStatusBar* bar, QLocale::Language desktop)
{
    Einstellungen einstellungen;
    // The hint appears only on an English desktop, only while no language is stored, and only
    // once: the flag set at the end keeps it from coming back.
    if (desktop != QLocale::English || Sprache::IstGewaehlt(einstellungen)
        || einstellungen.value(QLatin1String(kHinweisGezeigt)).toBool())
        return;
    auto* zeile = Benannt(new TStatusText(bar), "lbl_sprachhinweis");
    zeile->setText(Sprachwahl::tr("Sprache / Language: Programmmenü / program menu, Alt+F"));
    // The other lines are empty before the first calculation: room to be read.
    bar->insertWidget(0, zeile, 100);
    einstellungen.setValue(QLatin1String(kHinweisGezeigt), true);
}

}  // namespace Sprachwahl

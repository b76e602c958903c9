/*
 * Builds the city search dialog and drives it. Each change of the field goes to Suchlauf. Its
 * Gefunden answer fills the list through ZeigeTreffer, and its failure shows the reason as a line
 * in the list. treffer_ holds the cities in the order of the list's rows, so the current row's
 * index picks the city. The two buttons are enabled only while a city row is current. Both Waehlen
 * and Hinzufuegen go through AnnehmbareStadt, which refuses a city that StadtAblehnung names a
 * reason for.
 */
#include "ortsuche_dlg.h"

#include "benannt.h"
#include "hilfe.h"
#include "hinweis.h"
#include "meldung.h"
#include "schutz.h"
#include "suchlauf.h"
#include "zahlformat.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The order must match the header labels in Aufbauen and the strings of each row in ZeigeTreffer.
enum Spalte { SpalteName, SpalteGebiet, SpalteLand, SpalteNord, SpalteOst, SpalteRegion, SpaltenAnzahl };

// Degrees with two decimals in the user's number format.
QString Grad(double wert) { return QString::fromStdString(FormatFloat("0.00", wert, BenutzerFormat())); }

}  // namespace

// The Suchlauf is a Qt child of the dialog and is deleted with it.
Tdlg_ortsuche::Tdlg_ortsuche(QWidget* parent, Stadtquelle quelle)
    : QDialog(parent), suchlauf_(new Suchlauf(std::move(quelle), this))
{
    setObjectName(QStringLiteral("dlg_ortsuche"));
    setWindowTitle(tr("Ort suchen"));
    // F1 anywhere in the dialog.
    SetzeHilfeKontext(this, HilfeThema::kOrtsuche);
    Aufbauen();
    SetzeHinweise();
    connect(edt_suche, &QLineEdit::textChanged, this, &Tdlg_ortsuche::EingabeGeaendert);
    connect(suchlauf_, &Suchlauf::Gefunden, this, &Tdlg_ortsuche::ZeigeTreffer);
    connect(suchlauf_, &Suchlauf::Fehlgeschlagen, this, [this](const QString&, const QString& meldung) {
        // The reason stands where the cities would.
        treffer_.clear();
        ZeigeHinweiszeile(meldung);
        lbl_zustand->clear();
        AuswahlGeaendert();
        emit TrefferGezeigt(0);
    });
    connect(lst_treffer, &QTreeWidget::currentItemChanged, this, &Tdlg_ortsuche::AuswahlGeaendert);
    // Each action on a city runs inside Geschuetzt, like the search in EingabeGeaendert.
    connect(lst_treffer, &QTreeWidget::itemDoubleClicked, this, [this] { Geschuetzt([this] { Waehlen(); }); });
    connect(btn_waehlen, &QPushButton::clicked, this, [this] { Geschuetzt([this] { Waehlen(); }); });
    connect(btn_hinzufuegen, &QPushButton::clicked, this, [this] { Geschuetzt([this] { Hinzufuegen(); }); });
    connect(btn_schliessen, &QPushButton::clicked, this, &QDialog::reject);
    // One search on the empty text, so the list and status start out as they would for any empty
    // field.
    EingabeGeaendert(QString());
}

Tdlg_ortsuche::~Tdlg_ortsuche() = default;

void Tdlg_ortsuche::Aufbauen()
{
    lbl_suche = Beschriftung(this, "lbl_suche", tr("&Stadt:"));
    edt_suche = Benannt(new QLineEdit(this), "edt_suche");
    edt_suche->setPlaceholderText(tr("Name der Stadt, etwa Zürich"));
    edt_suche->setClearButtonEnabled(true);
    // The "&S" mnemonic of the label moves the focus to the field.
    lbl_suche->setBuddy(edt_suche);
    // Up and down in the field move through the list, so that the hands
    // stay on the keys.
    edt_suche->installEventFilter(this);

    lst_treffer = Benannt(new QTreeWidget(this), "lst_treffer");
    lst_treffer->setColumnCount(SpaltenAnzahl);
    lst_treffer->setHeaderLabels({tr("Name"), tr("Gebiet"), tr("Land"), tr("Nord"), tr("Ost"), tr("Region")});
    lst_treffer->setRootIsDecorated(false);
    lst_treffer->setUniformRowHeights(true);
    lst_treffer->setSelectionMode(QAbstractItemView::SingleSelection);
    lst_treffer->setAccessibleName(tr("Gefundene Städte"));
    // The names share the room and are cut short where they must; the
    // numbers and the region are always shown whole.
    lst_treffer->header()->setStretchLastSection(false);
    for (const int spalte : {SpalteName, SpalteGebiet, SpalteLand})
        lst_treffer->header()->setSectionResizeMode(spalte, QHeaderView::Stretch);
    for (const int spalte : {SpalteNord, SpalteOst, SpalteRegion})
        lst_treffer->header()->setSectionResizeMode(spalte, QHeaderView::ResizeToContents);

    lbl_zustand = Beschriftung(this, "lbl_zustand", QString());
    // A long line (the path of a new places file) wraps instead of widening the dialog.
    lbl_zustand->setWordWrap(true);

    btn_hinzufuegen = Benannt(new QPushButton(tr("Zur Ortsliste &hinzufügen"), this), "btn_hinzufuegen");
    btn_waehlen = Benannt(new QPushButton(tr("&Wählen"), this), "btn_waehlen");
    // Enter in the dialog triggers Wählen; in the field, TasteOhneStadt first decides whether
    // Enter gets through.
    btn_waehlen->setDefault(true);
    btn_schliessen = Benannt(new QPushButton(tr("Schließen"), this), "btn_schliessen");
    // Both start disabled; AuswahlGeaendert enables them once a city is current.
    btn_hinzufuegen->setEnabled(false);
    btn_waehlen->setEnabled(false);

    auto* zeile = new QHBoxLayout;
    zeile->addWidget(lbl_suche);
    zeile->addWidget(edt_suche, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btn_hinzufuegen);
    knoepfe->addStretch(1);
    knoepfe->addWidget(btn_waehlen);
    knoepfe->addWidget(btn_schliessen);
    auto* aussen = new QVBoxLayout(this);
    aussen->addLayout(zeile);
    aussen->addWidget(lst_treffer, 1);
    aussen->addWidget(lbl_zustand);
    aussen->addLayout(knoepfe);
    resize(720, 380);

    setTabOrder(edt_suche, lst_treffer);
    setTabOrder(lst_treffer, btn_hinzufuegen);
    setTabOrder(btn_hinzufuegen, btn_waehlen);
    setTabOrder(btn_waehlen, btn_schliessen);
}

void Tdlg_ortsuche::SetzeHinweise()
{
    SetzeHinweis(edt_suche, tr("Stadt suchen|Den Namen einer Stadt eingeben; ab zwei Buchstaben erscheinen die "
                               "passenden Städte, die größte zuerst"));
    SetzeHinweis(lst_treffer, tr("Gefundene Städte|Mit den Pfeiltasten eine Stadt wählen, mit der Eingabetaste "
                                 "übernehmen"));
    SetzeHinweis(btn_waehlen, tr("Wählen|Die gewählte Stadt im Hauptfenster zeigen"));
    SetzeHinweis(btn_hinzufuegen, tr("Zur Ortsliste hinzufügen|Die gewählte Stadt als Ort in die Ortsliste "
                                     "aufnehmen"));
    SetzeHinweis(btn_schliessen, tr("Schließen|Dialog verlassen"));
}

QString Tdlg_ortsuche::Eingabe() const { return edt_suche->text(); }

void Tdlg_ortsuche::SetzeEingabe(const QString& text) { edt_suche->setText(text); }

bool Tdlg_ortsuche::SucheLaeuft() const { return suchlauf_->Laeuft(); }

void Tdlg_ortsuche::MeldeZustand(const QString& text) { lbl_zustand->setText(text); }

void Tdlg_ortsuche::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // With the old text selected, typing on reopening replaces the previous search.
    edt_suche->setFocus();
    edt_suche->selectAll();
}

bool Tdlg_ortsuche::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the search field are handled here; everything else takes the base
    // class's path.
    if (watched != edt_suche || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* taste = static_cast<QKeyEvent*>(event);
    // A key that TasteOhneStadt swallows never reaches the field or the list.
    if (TasteOhneStadt(*taste)) return true;
    switch (taste->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        // The first key down from the field lands on the first city.
        if (!lst_treffer->currentItem() && !treffer_.isEmpty())
            lst_treffer->setCurrentItem(lst_treffer->topLevelItem(0));
        else
            QCoreApplication::sendEvent(lst_treffer, event);
        // Returning true keeps the arrow keys from moving the cursor inside the field.
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

// The mnemonic of a disabled button reaches the field as a key press and
// would be typed as a letter; with cities listed and none chosen, it and
// Enter say how to choose one instead.
bool Tdlg_ortsuche::TasteOhneStadt(const QKeyEvent& taste)
{
    // Enter counts only with no modifier other than the keypad's, so Shift+Enter or Ctrl+Enter
    // pass through.
    const bool enter = (taste.key() == Qt::Key_Return || taste.key() == Qt::Key_Enter) &&
                       !(taste.modifiers() & ~Qt::KeypadModifier);
    // Alt with a letter, but not together with Ctrl, and only for a key that yields text.
    const bool mitAlt = (taste.modifiers() & Qt::AltModifier) && !(taste.modifiers() & Qt::ControlModifier) &&
                        !taste.text().isEmpty();
    if (!enter && !mitAlt) return false;
    // The pressed combination is compared with the mnemonic of each disabled button. For example,
    // Alt+H matches "Zur Ortsliste &hinzufügen" while that button is disabled.
    const QKeySequence folge(taste.keyCombination());
    bool knopf = false;
    for (const QPushButton* b : {btn_hinzufuegen, btn_waehlen})
        knopf = knopf || (!b->isEnabled() && QKeySequence::mnemonic(b->text()) == folge);
    // The advice appears only when cities are listed and none is current. After a hint line it
    // does not appear, and neither does it when a city is already chosen.
    if ((enter || knopf) && !treffer_.isEmpty() && !lst_treffer->currentItem())
        lbl_zustand->setText(tr("Erst eine Stadt der Liste wählen: mit Pfeil nach unten oder der Maus."));
    // Enter without a city to choose does nothing; Alt and a letter never
    // types the letter.
    return enter ? !btn_waehlen->isEnabled() : true;
}

void Tdlg_ortsuche::EingabeGeaendert(const QString& text)
{
    // "Suche läuft …" is shown only while a query is still out. An answer that came at once has
    // already set the status through ZeigeTreffer.
    Geschuetzt([&] {
        suchlauf_->Suche(text);
        if (suchlauf_->Laeuft()) lbl_zustand->setText(tr("Suche läuft …"));
    });
}

void Tdlg_ortsuche::ZeigeTreffer(const QString& suchtext, const Staedte& treffer)
{
    // treffer_ is replaced before the rows are built, so that row i and treffer_[i] always name
    // the same city.
    treffer_ = treffer;
    lst_treffer->clear();
    lbl_zustand->clear();
    // An empty search text means the typed text was too short to search.
    if (suchtext.isEmpty()) {
        ZeigeHinweiszeile(tr("Bitte mindestens zwei Buchstaben eingeben."));
    } else if (treffer.isEmpty()) {
        ZeigeHinweiszeile(tr("Keine Stadt gefunden."));
    } else {
        QList<QTreeWidgetItem*> zeilen;
        zeilen.reserve(treffer.size());
        for (const Stadt& s : treffer)
            zeilen << new QTreeWidgetItem(QStringList{s.name, s.gebiet, s.land, Grad(s.breite), Grad(s.laenge), s.region});
        lst_treffer->addTopLevelItems(zeilen);
        // A single city is the one meant: Enter and the buttons take it.
        if (zeilen.size() == 1) lst_treffer->setCurrentItem(zeilen.front());
        for (int i = 0; i < zeilen.size(); ++i) {
            zeilen[i]->setTextAlignment(SpalteNord, Qt::AlignRight | Qt::AlignVCenter);
            zeilen[i]->setTextAlignment(SpalteOst, Qt::AlignRight | Qt::AlignVCenter);
            // The whole name where the column cuts it short.
            for (const int spalte : {SpalteName, SpalteGebiet, SpalteLand})
                zeilen[i]->setToolTip(spalte, treffer[i].Anzeige());
        }
    }
    // This runs even when no currentItemChanged fired, for example when one hint line replaces
    // another and nothing was current before or after.
    AuswahlGeaendert();
    emit TrefferGezeigt(static_cast<int>(treffer.size()));
}

// A line that is no city: it spans the list and cannot be chosen.
void Tdlg_ortsuche::ZeigeHinweiszeile(const QString& text)
{
    lst_treffer->clear();
    auto* zeile = new QTreeWidgetItem(QStringList{text});
    // Without flags the line can be neither selected nor enabled.
    zeile->setFlags(Qt::NoItemFlags);
    lst_treffer->addTopLevelItem(zeile);
    // Spanning takes effect only once the item is in the tree, so this must follow
    // addTopLevelItem.
    zeile->setFirstColumnSpanned(true);
}

void Tdlg_ortsuche::AuswahlGeaendert()
{
    // A hint line may be current while treffer_ is empty; the empty check keeps the buttons
    // disabled then.
    const bool stadt = !treffer_.isEmpty() && lst_treffer->currentItem();
    btn_waehlen->setEnabled(stadt);
    btn_hinzufuegen->setEnabled(stadt);
}

std::optional<Stadt> Tdlg_ortsuche::AnnehmbareStadt()
{
    // With no current item the index is -1. The range check also catches any row that has no city
    // behind it.
    const int zeile = lst_treffer->indexOfTopLevelItem(lst_treffer->currentItem());
    if (zeile < 0 || zeile >= treffer_.size()) return std::nullopt;
    const Stadt& stadt = treffer_[zeile];
    const QString ablehnung = StadtAblehnung(stadt);
    // A non-empty reason from StadtAblehnung refuses the city. The reason is shown in an error
    // message, and nothing is emitted.
    if (!ablehnung.isEmpty()) {
        Meldungen::Fehler(ablehnung + tr(". Die Stadt wurde nicht übernommen."), this);
        return std::nullopt;
    }
    return stadt;
}

void Tdlg_ortsuche::Waehlen()
{
    const std::optional<Stadt> stadt = AnnehmbareStadt();
    if (!stadt) return;
    // gewaehlt_ is set before the signal and accept(), so Gewaehlt() already holds the city in
    // connected slots and after exec().
    gewaehlt_ = stadt;
    emit StadtGewaehlt(*stadt);
    accept();
}

void Tdlg_ortsuche::Hinzufuegen()
{
    // Unlike Waehlen, this neither sets gewaehlt_ nor closes the dialog.
    if (const std::optional<Stadt> stadt = AnnehmbareStadt()) emit StadtHinzufuegen(*stadt);
}

#include "ort_dlg.h"

#include "benannt.h"
#include "bilder.h"
#include "hilfe.h"
#include "hinweis.h"
#include "meldung.h"
#include "ort_regel.h"
#include "ort_tabelle.h"
#include "ort_wahl.h"
#include "region.h"
#include "schutz.h"
#include "zahlformat.h"
#include "zone_region.h"

#include <QAbstractItemDelegate>
#include <QCompleter>
#include <QDate>
#include <QLineEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

Tdlg_ort* dlg_ort = nullptr;

namespace {

// The places table; it tells how wide a column's texts need it to be, as
// the table itself would size the column.
class OrtRaster : public QTableView {
public:
    using QTableView::QTableView;
    using QTableView::sizeHintForColumn;
};

// A cell of the region column completes the names the system knows, found
// wherever the typed text stands in them ("Zurich" finds Europe/Zurich).
class RegionFeld : public QStyledItemDelegate {
public:
    explicit RegionFeld(QObject* parent) : QStyledItemDelegate(parent), namen_(BekannteRegionen()) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* zeile = qobject_cast<QLineEdit*>(editor)) {
            auto* vervollstaendigung = new QCompleter(namen_, zeile);
            vervollstaendigung->setCaseSensitivity(Qt::CaseInsensitive);
            vervollstaendigung->setFilterMode(Qt::MatchContains);
            zeile->setCompleter(vervollstaendigung);
        }
        return editor;
    }

private:
    QStringList namen_;
};

QToolButton* werkzeugKnopf(QWidget* parent, const char* name, EditorBild bild, const QString& hinweis)
{
    auto* b = Benannt(new QToolButton(parent), name);
    b->setIcon(Editorbild(bild));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    SetzeHinweis(b, hinweis);
    // A picture alone says nothing to a screen reader.
    b->setAccessibleName(KurzerHinweis(hinweis).trimmed());
    return b;
}

QPushButton* knopf(QWidget* parent, const char* name, const QString& text, const QString& hinweis)
{
    auto* b = Benannt(new QPushButton(text, parent), name);
    // At least the layout's size; wider where the font needs it for the
    // caption ("&Abbrechen" is cut off at 82 pixels under the Luna style).
    b->setMinimumSize(82, 25);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetzeHinweis(b, hinweis);
    return b;
}

}  // namespace

Tdlg_ort::Tdlg_ort(OrtTabelle& tabelle, QWidget* parent) : QDialog(parent), tabelle_(&tabelle)
{
    setObjectName(QStringLiteral("dlg_ort"));
    setWindowTitle(tr("Standorte bearbeiten"));
    SetzeHinweis(this, tr("Ort eingeben"));

    baueWerkzeugleiste();
    baueTabelle();
    baueKnoepfe();
    baueTasten();
    // Resizable: a long list wants a taller table.
    resize(548, 349);
    setMinimumSize(320, 200);
    setSizeGripEnabled(true);
    // F1 on the table or the help button opens the table's topic, elsewhere
    // in the dialog the editor's.
    SetzeHilfeKontext(this, HilfeThema::kOrtEditor);
    SetzeHilfeKontext(stg_ort, HilfeThema::kOrtListe);
    SetzeHilfeKontext(btn_hilfe, HilfeThema::kOrtListe);
}

Tdlg_ort::~Tdlg_ort()
{
    if (dlg_ort == this) dlg_ort = nullptr;
}

void Tdlg_ort::baueWerkzeugleiste()
{
    tlb_ort = new QToolBar(this);
    tlb_ort->setObjectName(QStringLiteral("tlb_ort"));
    tlb_ort->setMovable(false);
    tlb_ort->setIconSize(QSize(16, 16));
    tlb_ort->setFixedHeight(29);
    tlb_ort->setStyleSheet(QStringLiteral(
        "QToolBar#tlb_ort { border: none; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
        "stop:0 #fdfdfd, stop:1 #dfe3ea); }"));

    btn_plus = werkzeugKnopf(tlb_ort, "btn_plus", EditorBild::Plus, tr("Ort plus| Einen Ort anfügen"));
    btn_minus =
        werkzeugKnopf(tlb_ort, "btn_minus", EditorBild::Minus, tr("Ort minus| Einen Ort entfernen"));
    btn_unten = werkzeugKnopf(tlb_ort, "btn_unten", EditorBild::Runter,
                              tr("nach unten| Standort nach unten verschieben"));
    btn_oben = werkzeugKnopf(tlb_ort, "btn_oben", EditorBild::Hoch,
                             tr("nach oben| Standort nach oben verschieben"));
    tlb_ort->addWidget(btn_plus);
    tlb_ort->addWidget(btn_minus);
    tlb_ort->addSeparator()->setObjectName(QStringLiteral("ToolButton1"));
    tlb_ort->addWidget(btn_unten);
    tlb_ort->addWidget(btn_oben);
    tlb_ort->addSeparator();
    btn_suchen = werkzeugKnopf(tlb_ort, "btn_suchen", EditorBild::Suchen,
                               tr("Suchen| Eine Stadt suchen und als Ort anfügen"));
    btn_suchen->setText(tr("&Suchen…"));
    btn_suchen->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tlb_ort->addWidget(btn_suchen);

    connect(btn_plus, &QToolButton::clicked, this, Bewacht(this, &Tdlg_ort::btn_plusClick));
    connect(btn_minus, &QToolButton::clicked, this, Bewacht(this, &Tdlg_ort::btn_minusClick));
    connect(btn_unten, &QToolButton::clicked, this, Bewacht(this, &Tdlg_ort::btn_untenClick));
    connect(btn_oben, &QToolButton::clicked, this, Bewacht(this, &Tdlg_ort::btn_obenClick));
    connect(btn_suchen, &QToolButton::clicked, this, Bewacht(this, &Tdlg_ort::btn_suchenClick));
}

// The row commands' keys, shown in the buttons' tooltips. Delete empties
// the chosen cells and Ctrl+Delete removes the row only while the table
// itself has the focus: in a cell being edited they delete characters.
void Tdlg_ort::baueTasten()
{
    struct Taste {
        QKeySequence folge;
        QWidget* bereich;  // the table alone, or the whole dialog
        void (Tdlg_ort::*handler)();
        QToolButton* knopf;
    };
    const Taste tasten[] = {
        {QKeySequence(Qt::Key_Insert), this, &Tdlg_ort::btn_plusClick, btn_plus},
        {QKeySequence(Qt::CTRL | Qt::Key_Delete), stg_ort, &Tdlg_ort::btn_minusClick, btn_minus},
        {QKeySequence(Qt::CTRL | Qt::Key_Down), this, &Tdlg_ort::btn_untenClick, btn_unten},
        {QKeySequence(Qt::CTRL | Qt::Key_Up), this, &Tdlg_ort::btn_obenClick, btn_oben},
        {QKeySequence(Qt::Key_Delete), stg_ort, &Tdlg_ort::leereZellen, nullptr},
    };
    for (const Taste& t : tasten) {
        auto* kurz = new QShortcut(t.folge, t.bereich);
        kurz->setContext(t.bereich == this ? Qt::WindowShortcut : Qt::WidgetShortcut);
        const auto handler = t.handler;
        const QToolButton* knopf = t.knopf;
        // A move the button would refuse (first or last row) is refused here too.
        connect(kurz, &QShortcut::activated, this, [this, handler, knopf] {
            if (!knopf || knopf->isEnabled()) Geschuetzt([&] { (this->*handler)(); });
        });
        if (t.knopf) t.knopf->setToolTip(MitTaste(t.knopf->toolTip(), t.folge));
    }
}

void Tdlg_ort::baueTabelle()
{
    // The header control is a widget of its own above the table, as in the
    // layout of the dialog; the table's own header stays hidden and its
    // columns follow the sections.
    kopf_ = new QStandardItemModel(0, OrtTabelle::kSpalten, this);
    for (int c = 0; c < OrtTabelle::kSpalten; ++c)
        kopf_->setHorizontalHeaderItem(c, new QStandardItem(tabelle_->headerData(c, Qt::Horizontal).toString()));
    hdc_ort = new QHeaderView(Qt::Horizontal, this);
    hdc_ort->setObjectName(QStringLiteral("hdc_ort"));
    hdc_ort->setModel(kopf_);
    hdc_ort->setSectionsClickable(false);
    hdc_ort->setSectionsMovable(false);
    hdc_ort->setHighlightSections(false);
    hdc_ort->setStretchLastSection(false);
    hdc_ort->setSectionResizeMode(QHeaderView::Interactive);
    const int breiten[OrtTabelle::kSpalten] = {200, 60, 60, 50, 120};
    for (int c = 0; c < OrtTabelle::kSpalten; ++c) hdc_ort->resizeSection(c, breiten[c]);
    // As a scroll area the header would ask for room for scroll bars.
    hdc_ort->setFixedHeight(std::max(17, hdc_ort->sizeHint().height()));
    hdc_ort->installEventFilter(this);
    connect(hdc_ort, &QHeaderView::sectionResized, this, Bewacht(this, &Tdlg_ort::hdc_ortSectionResize));

    stg_ort = new OrtRaster(this);
    stg_ort->setObjectName(QStringLiteral("stg_ort"));
    stg_ort->setModel(tabelle_);
    stg_ort->setAccessibleName(tr("Liste der Orte"));
    stg_ort->horizontalHeader()->hide();
    stg_ort->verticalHeader()->hide();
    stg_ort->horizontalHeader()->setDefaultSectionSize(100);
    stg_ort->setShowGrid(true);
    stg_ort->setSelectionMode(QAbstractItemView::ContiguousSelection);
    stg_ort->setSelectionBehavior(QAbstractItemView::SelectItems);
    stg_ort->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                             QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    stg_ort->setTabKeyNavigation(true);
    stg_ort->setDragEnabled(true);
    stg_ort->setDragDropMode(QAbstractItemView::InternalMove);
    stg_ort->setDefaultDropAction(Qt::MoveAction);
    stg_ort->setDragDropOverwriteMode(false);
    stg_ort->setDropIndicatorShown(true);
    stg_ort->setItemDelegateForColumn(OrtTabelle::SpalteRegion, new RegionFeld(stg_ort));
    connect(stg_ort->horizontalScrollBar(), &QScrollBar::valueChanged, hdc_ort, &QHeaderView::setOffset);

    connect(stg_ort, &QTableView::clicked, this, Bewacht(this, &Tdlg_ort::stg_ortClick));
    connect(stg_ort->selectionModel(), &QItemSelectionModel::currentChanged, this,
            Bewacht(this, &Tdlg_ort::stg_ortClick));
    // Rows dragged, added, removed or loaded change what "last row" means.
    connect(tabelle_, &QAbstractItemModel::rowsMoved, this, Bewacht(this, &Tdlg_ort::stg_ortClick));
    connect(tabelle_, &QAbstractItemModel::rowsInserted, this, Bewacht(this, &Tdlg_ort::stg_ortClick));
    connect(tabelle_, &QAbstractItemModel::rowsRemoved, this, Bewacht(this, &Tdlg_ort::stg_ortClick));
    // New texts may need wider columns.
    connect(tabelle_, &QAbstractItemModel::dataChanged, this, Bewacht(this, &Tdlg_ort::passeSpaltenAn));
    connect(tabelle_, &QAbstractItemModel::modelReset, this, Bewacht(this, &Tdlg_ort::passeSpaltenAn));
    connect(tabelle_, &QAbstractItemModel::rowsInserted, this, Bewacht(this, &Tdlg_ort::passeSpaltenAn));
}

// Widens a header section, and so its column, until every text of the
// column and its heading are shown whole; never narrows what the user set.
void Tdlg_ort::passeSpaltenAn()
{
    if (!isVisible()) return;
    const auto* raster = static_cast<const OrtRaster*>(stg_ort);
    for (int c = 0; c < OrtTabelle::kSpalten; ++c) {
        const int breite = std::max(hdc_ort->sectionSizeHint(c), raster->sizeHintForColumn(c));
        // The section is one pixel wider than its column, for the grid line.
        if (hdc_ort->sectionSize(c) < breite + 1) hdc_ort->resizeSection(c, breite + 1);
    }
}

void Tdlg_ort::baueKnoepfe()
{
    btn_ok = knopf(this, "btn_ok", tr("&OK"), tr("Schliessen| Daten speichern und schliessen"));
    btn_cancel = knopf(this, "btn_cancel", tr("&Abbrechen"),
                       tr("Abbrechen|Daten verwerfen und schliessen"));
    btn_hilfe = knopf(this, "btn_hilfe", tr("&Hilfe"), tr("Hilfe|Hilfe zu Ort"));
    btn_ok->setDefault(true);
    connect(btn_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btn_hilfe, &QPushButton::clicked, this, Bewacht(this, &Tdlg_ort::btn_hilfeClick));

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setContentsMargins(77, 17, 0, 18);
    knoepfe->setSpacing(6);
    knoepfe->addWidget(btn_ok);
    knoepfe->addWidget(btn_cancel);
    knoepfe->addWidget(btn_hilfe);
    knoepfe->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tlb_ort);
    layout->addWidget(hdc_ort);
    layout->addWidget(stg_ort, 1);
    layout->addLayout(knoepfe);

    setTabOrder(stg_ort, btn_ok);
    setTabOrder(btn_ok, btn_cancel);
    setTabOrder(btn_cancel, btn_hilfe);
}

int Tdlg_ort::aktuelleZeile() const { return stg_ort->currentIndex().row(); }

void Tdlg_ort::setzeAktuelleZeile(int zeile)
{
    const QModelIndex alt = stg_ort->currentIndex();
    const QModelIndex neu = tabelle_->index(zeile, alt.isValid() ? alt.column() : 0);
    stg_ort->selectionModel()->setCurrentIndex(neu, QItemSelectionModel::ClearAndSelect);
    stg_ortClick();
}

void Tdlg_ort::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) Geschuetzt([this] { FormShow(); });
}

bool Tdlg_ort::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == hdc_ort && event->type() == QEvent::Resize) Geschuetzt([this] { hdc_ortResize(); });
    return QDialog::eventFilter(watched, event);
}

void Tdlg_ort::FormShow()
{
    beimOeffnen_ = tabelle_->Orte();
    const int zeile = aktuelleZeile();
    setzeAktuelleZeile(zeile < 0 ? 0 : std::min(zeile, tabelle_->rowCount() - 1));
    passeSpaltenAn();
    stg_ort->setFocus();
}

void Tdlg_ort::hdc_ortResize()
{
    for (int c = 0; c < OrtTabelle::kSpalten; ++c) stg_ort->setColumnWidth(c, hdc_ort->sectionSize(c) - 1);
}

void Tdlg_ort::hdc_ortSectionResize() { hdc_ortResize(); }

// The new row is the last; it is scrolled to, and its name cell is current
// and open for typing.
void Tdlg_ort::btn_plusClick()
{
    beendeBearbeitung(true);
    const int neu = tabelle_->rowCount();
    tabelle_->SetRowCount(neu + 1);
    // A new row has no region: one taken from the system would win over the
    // zone typed for a place elsewhere.
    const QModelIndex name = tabelle_->index(neu, OrtTabelle::SpalteName);
    stg_ort->selectionModel()->setCurrentIndex(name, QItemSelectionModel::ClearAndSelect);
    stg_ortClick();
    stg_ort->scrollTo(name);
    stg_ort->setFocus();
    stg_ort->edit(name);
}

void Tdlg_ort::btn_minusClick()
{
    beendeBearbeitung(true);
    const int zeile = aktuelleZeile();
    if (zeile < 0) return;
    tabelle_->EntferneZeile(zeile);
    setzeAktuelleZeile(std::min(zeile, tabelle_->rowCount() - 1));
}

void Tdlg_ort::btn_untenClick()
{
    beendeBearbeitung(true);
    const int zeile = aktuelleZeile();
    if (zeile < 0 || zeile + 1 >= tabelle_->rowCount()) return;
    tabelle_->TauscheZeilen(zeile, zeile + 1);
    setzeAktuelleZeile(zeile + 1);
}

void Tdlg_ort::btn_obenClick()
{
    beendeBearbeitung(true);
    const int zeile = aktuelleZeile();
    if (zeile < 1 || zeile >= tabelle_->rowCount()) return;
    tabelle_->TauscheZeilen(zeile, zeile - 1);
    setzeAktuelleZeile(zeile - 1);
}

void Tdlg_ort::leereZellen()
{
    for (const QModelIndex& i : stg_ort->selectionModel()->selectedIndexes())
        tabelle_->SetzeZelle(i.column(), i.row(), QString());
}

void Tdlg_ort::stg_ortClick()
{
    const int zeile = aktuelleZeile();
    btn_oben->setEnabled(zeile > 0);
    btn_unten->setEnabled(zeile >= 0 && zeile < tabelle_->rowCount() - 1);
}

void Tdlg_ort::btn_hilfeClick() { FordereHilfeAn(btn_hilfe); }

void Tdlg_ort::beendeBearbeitung(bool uebernehmen)
{
    const QModelIndex i = stg_ort->currentIndex();
    QWidget* editor = i.isValid() ? stg_ort->indexWidget(i) : nullptr;
    if (!editor) return;
    QAbstractItemDelegate* delegate = stg_ort->itemDelegateForIndex(i);
    if (uebernehmen) emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Every way of closing ends here (the buttons, Escape, the title bar), so
// the guard is here too; an error keeps the dialog open.
void Tdlg_ort::done(int ergebnis)
{
    Geschuetzt([&] {
        // A cell still being edited belongs to the result: kept on OK, dropped
        // on cancel, so that it cannot reach the restored table later.
        beendeBearbeitung(ergebnis == QDialog::Accepted);
        if (ergebnis == QDialog::Accepted && !pruefeRegionen()) return;
        if (ergebnis == QDialog::Accepted && !pruefeKoordinaten()) return;
        if (ergebnis == QDialog::Accepted && !pruefeZonen()) return;
        if (ergebnis == QDialog::Accepted && vorDemOk && !vorDemOk()) return;
        if (ergebnis != QDialog::Accepted && beimOeffnen_) tabelle_->SetzeOrte(*beimOeffnen_);
        beimOeffnen_.reset();
        QDialog::done(ergebnis);
    });
}

bool Tdlg_ort::pruefeRegionen()
{
    for (int zeile = 0; zeile < tabelle_->rowCount(); ++zeile) {
        const QString zelle = tabelle_->Zelle(OrtTabelle::SpalteRegion, zeile);
        const QString region = zelle.trimmed();
        if (region.isEmpty() || RegionBekannt(region)) {
            if (region != zelle) tabelle_->SetzeZelle(OrtTabelle::SpalteRegion, zeile, region);
            continue;
        }
        // The dialog stays open on the cell, so that the name can be put right.
        stg_ort->setCurrentIndex(tabelle_->index(zeile, OrtTabelle::SpalteRegion));
        stg_ort->setFocus();
        Meldungen::Fehler(UnbekannteRegionText(region, tabelle_->Zelle(OrtTabelle::SpalteName, zeile)) +
                              tr(". Die Ortsliste wurde nicht gespeichert."),
                          this);
        return false;
    }
    return true;
}

bool Tdlg_ort::pruefeKoordinaten()
{
    constexpr int kHoechstens = 8;  // named cells; the rest are counted
    QStringList zeilen;
    int weitere = 0;
    QModelIndex erste;
    for (int zeile = 0; zeile < tabelle_->rowCount(); ++zeile) {
        const Standort ort = tabelle_->Ort(zeile);
        const bool leer = ort.name.trimmed().isEmpty() && ort.nord.trimmed().isEmpty() &&
                          ort.ost.trimmed().isEmpty() && ort.zone.trimmed().isEmpty() && ort.region.trimmed().isEmpty();
        if (leer) continue;
        const OrtAngaben a = LiesOrtAngaben(ort);
        struct Koordinate {
            const Angabe<double>& angabe;
            int spalte;
            QString feld;
            double grenze;
        };
        const Koordinate koordinaten[] = {{a.breite, OrtTabelle::SpalteNord, tr("Nord"), kBreiteGrenze},
                                          {a.laenge, OrtTabelle::SpalteOst, tr("Ost"), kLaengeGrenze}};
        for (const Koordinate& k : koordinaten) {
            if (k.angabe.mangel == Mangel::keiner) continue;
            if (!erste.isValid()) erste = tabelle_->index(zeile, k.spalte);
            if (zeilen.size() == kHoechstens) {
                ++weitere;
                continue;
            }
            const QString wo = a.name.trimmed().isEmpty() ? tr("Zeile %1").arg(zeile + 1)
                                                         : tr("Zeile %1 „%2“").arg(zeile + 1).arg(a.name.trimmed());
            const QString was =
                k.angabe.mangel == Mangel::leer ? tr("%1 ist leer").arg(k.feld)
                : k.angabe.mangel == Mangel::ausserhalb
                    ? tr("%1 %2 liegt nicht zwischen %3 und %4").arg(k.feld, k.angabe.text).arg(-k.grenze).arg(k.grenze)
                    : tr("%1 „%2“ ist keine Zahl").arg(k.feld, k.angabe.text);
            zeilen << QStringLiteral("• %1: %2").arg(wo, was);
        }
    }
    if (!erste.isValid()) return true;
    if (weitere > 0) zeilen << tr("… und %n weitere", nullptr, weitere);
    const auto zahl = [](double v) { return QString::fromStdString(FormatFloat("0.0", v, BenutzerFormat())); };
    const QString text =
        tr("Mit diesen Koordinaten kann Tivar nicht rechnen; wo ein Text keine Zahl ist, nimmt das Hauptfenster "
           "%1 für Nord und %2 für Ost:")
            .arg(zahl(kStandardBreite), zahl(kStandardLaenge)) +
        QStringLiteral("\n\n") + zeilen.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
        tr("Mit „Speichern“ wird die Liste so gespeichert, mit „Zurück“ bleibt sie zum Berichtigen offen.");
    if (Meldungen::Frage(text, tr("Warnung"), tr("&Speichern"), tr("&Zurück"), this)) return true;
    // Back to the first named cell, so that it can be put right.
    stg_ort->setCurrentIndex(erste);
    stg_ort->setFocus();
    return false;
}

bool Tdlg_ort::pruefeZonen()
{
    // Only rows typed or changed since the dialog opened: a stored place the
    // user did not touch is not questioned each time.
    const int jahr = QDate::currentDate().year();
    QList<ZonenWiderspruch> faelle;
    int erste = -1;
    for (int zeile = 0; zeile < tabelle_->rowCount(); ++zeile) {
        const Standort ort = tabelle_->Ort(zeile);
        if (beimOeffnen_ && beimOeffnen_->contains(ort)) continue;
        if (const auto w = PruefeZoneZurRegion(ort, jahr)) {
            faelle << *w;
            if (erste < 0) erste = zeile;
        }
    }
    if (faelle.isEmpty()) return true;
    if (Meldungen::Frage(ZonenWiderspruchFrage(faelle), tr("Zone und Region"), tr("&Speichern"), tr("&Zurück"),
                         this))
        return true;
    // Back in the dialog on the first zone in question.
    stg_ort->setCurrentIndex(tabelle_->index(erste, OrtTabelle::SpalteZone));
    stg_ort->setFocus();
    return false;
}

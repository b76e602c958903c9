/*
 * Builds the position converter dialog in code. The constructor creates the controls, places them
 * all in one grid, sets hints, tab order and accessible names, connects the buttons and finally
 * creates the TRechner; the destructor frees it and clears the global dlg_position if that points
 * here. Hovering a conversion button reaches its enter or leave handler through eventFilter.
 * showEvent resets positionAufgenommen_ each time the program shows the dialog.
 */
#include "position_dlg.h"

#include "benannt.h"
#include "bilder.h"
#include "flaeche.h"
#include "hilfe.h"
#include "hinweis.h"
#include "region.h"
#include "schutz.h"

#include <QCompleter>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

// Global pointer to a dialog; the destructor resets it only when it points at the dialog being
// destroyed.
Tdlg_position* dlg_position = nullptr;

namespace {

// Widths are given for the dialog's original 8-point font, whose average
// character is 5 pixels wide, and follow the font in use.
int Breite(const QWidget* w, int pixel) { return qRound(pixel * w->fontMetrics().averageCharWidth() / 5.0); }

// Makes a named line edit of fixed width. For example, breite 121 at a font whose average
// character is 6 pixels gives qRound(121 * 6 / 5.0) = 145 pixels.
QLineEdit* Feld(QWidget* parent, const char* name, int breite)
{
    auto* e = Benannt(new QLineEdit(parent), name);
    e->setFixedWidth(Breite(e, breite));
    return e;
}

// The width is only a minimum, so a longer translated caption can still widen the button.
QPushButton* Knopf(QWidget* parent, const char* name, const QString& text, int breite = 75)
{
    auto* b = Benannt(new QPushButton(text, parent), name);
    b->setMinimumWidth(Breite(b, breite));
    // No button answers the Enter key of an edit: a conversion runs only when asked for.
    b->setAutoDefault(false);
    return b;
}

// A 9-pixel bar that stretches only along its direction. Across it, the height or width stays
// fixed at the same 9 that Flaeche's sizeHint gives.
Flaeche* Balken(QWidget* parent, const char* name, Qt::Orientation richtung)
{
    auto* f = Benannt(new Flaeche(parent), name);
    if (richtung == Qt::Horizontal) {
        f->setFixedHeight(9);
        f->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        f->setFixedWidth(9);
        f->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    return f;
}

QHBoxLayout* Reihe(std::initializer_list<QWidget*> widgets)
{
    auto* r = new QHBoxLayout;
    r->setSpacing(6);
    for (QWidget* w : widgets) r->addWidget(w);
    return r;
}

// Grid columns: row labels, the left button column (its middle part carries
// the upright bars), a gap for the bars, latitude, gap, longitude, gap, the
// right button column.
enum Spalte {
    // The order of the enumerators gives the grid's column index, starting at 0. Spans such as
    // S_RechtsBalken - S_Ost + 1 rely on this order.
    S_Zeile,
    S_LinksA,
    S_LinksBalken,
    S_LinksB,
    S_LinksLuecke,
    S_Nord,
    S_Mitte,
    S_Ost,
    S_RechtsLuecke,
    S_RechtsA,
    S_RechtsBalken,
    S_RechtsB,
};

// Row indexes of the grid from top to bottom. Z_Knopf1 to Z_Knopf4 are rows between the field rows
// that hold buttons.
enum ZeileNr {
    Z_Titel,
    Z_Uebernehmen,
    Z_Name,
    Z_Kopf,
    Z_Dezimal,
    Z_RahmenUnten,
    Z_Knopf1,
    Z_Knopf2,
    Z_GM,
    Z_Knopf3,
    Z_Knopf4,
    Z_GMS,
    Z_Luecke,
    Z_Unten,
};

}  // namespace

// The later steps all use the widgets that ErzeugeSteuerelemente creates, so it must run first.
Tdlg_position::Tdlg_position(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlg_position"));
    setWindowTitle(tr("Position rechnen"));
    setStatusTip(tr("Positionen Umrechnen"));
    ErzeugeSteuerelemente();
    Anordnen();
    SetzeHinweise();
    SetzeTabFolge();
    BenenneFelder();
    Verbinden();
    FormCreate();
}

Tdlg_position::~Tdlg_position()
{
    FormDestroy();
    if (dlg_position == this) dlg_position = nullptr;
}

// The dialog owns the calculator through unique_ptr, and it lives from construction to
// destruction.
void Tdlg_position::FormCreate() { rechner = std::make_unique<TRechner>(); }

void Tdlg_position::FormDestroy() { rechner.reset(); }

void Tdlg_position::ErzeugeSteuerelemente()
{
    grb_position = new QGroupBox(tr("Position"), this);
    grb_position->setObjectName(QStringLiteral("grb_position"));

    lbl_nord = Beschriftung(this, "lbl_nord", tr("Norden"));
    lbl_ost = Beschriftung(this, "lbl_ost", tr("Osten"));
    lbl_dezimal = Beschriftung(this, "lbl_dezimal", tr("Grad"));
    lbl_StdMin = Beschriftung(this, "lbl_StdMin", tr("Grad und Minuten"));
    lbl_StdMinSec = Beschriftung(this, "lbl_StdMinSec", tr("Grad Minuten Sekunden"));

    btn_uebernemen = Knopf(this, "btn_uebernemen", tr("&Übernehmen"), 131);
    btn_uebernemen->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    edt_name = Feld(this, "edt_name", 121);
    lbl_name = Beschriftung(this, "lbl_name", tr("Ortname"));
    lbl_name->setBuddy(edt_name);
    btn_suchen = Knopf(this, "btn_suchen", tr("&Suchen…"), 60);
    btn_suchen->setIcon(Befehlsbild(Bild::Suche));
    edt_zone = Feld(this, "edt_zone", 29);
    edt_zone->setMaxLength(3);
    lbl_zone = Beschriftung(this, "lbl_zone", tr("Zeitzone"));
    lbl_zone->setBuddy(edt_zone);
    edt_region = Feld(this, "edt_region", 121);
    lbl_region = Beschriftung(this, "lbl_region", tr("Region"));
    lbl_region->setBuddy(edt_region);
    // The names the system knows, found wherever the typed text stands in them.
    auto* regionen = new QCompleter(BekannteRegionen(), edt_region);
    // Case-insensitive substring matching lets a text such as "zur" offer Europe/Zurich.
    regionen->setCaseSensitivity(Qt::CaseInsensitive);
    regionen->setFilterMode(Qt::MatchContains);
    edt_region->setCompleter(regionen);
    // Empty to start with: the system's region would win over the zone typed
    // for a place elsewhere.

    edt_DezNord = Feld(this, "edt_DezNord", 121);
    edt_DezOst = Feld(this, "edt_DezOst", 121);
    edt_StdNord = Feld(this, "edt_StdNord", 60);
    edt_MinNord = Feld(this, "edt_MinNord", 60);
    edt_StdOst = Feld(this, "edt_StdOst", 60);
    edt_MinOst = Feld(this, "edt_MinOst", 60);
    edt_3StdNord = Feld(this, "edt_3StdNord", 50);
    edt_3MinNord = Feld(this, "edt_3MinNord", 50);
    edt_3SecNord = Feld(this, "edt_3SecNord", 50);
    edt_3StdOst = Feld(this, "edt_3StdOst", 50);
    edt_3MinOst = Feld(this, "edt_3MinOst", 50);
    edt_3SecOst = Feld(this, "edt_3SecOst", 50);

    btn_gms2g = Knopf(this, "btn_gms2g", tr("GMS zu Grad"));
    g2gms = Knopf(this, "g2gms", tr("Grad zu GMS"));
    btn_dez2Grad = Knopf(this, "btn_dez2Grad", tr("GM zu Grad"));
    btn_grad2dez = Knopf(this, "btn_grad2dez", tr("Grad zu GM"));
    btn_gms2gm = Knopf(this, "btn_gms2gm", tr("GMS zu GM"));
    btn_gm2gms = Knopf(this, "btn_gm2gms", tr("GM zu GMS"));

    shp_grad_oben = Balken(this, "shp_grad_oben", Qt::Horizontal);
    shp_grad_unten = Balken(this, "shp_grad_unten", Qt::Vertical);
    shp_gms_oben = Balken(this, "shp_gms_oben", Qt::Vertical);
    shp_gms_unten = Balken(this, "shp_gms_unten", Qt::Horizontal);
    shp_oben = Balken(this, "shp_oben", Qt::Horizontal);
    // Only shp_oben gets the invalid pen colour, so its outline follows the palette's Mid colour
    // while the other bars keep the black default pen.
    shp_oben->setPen(Farben::Default());
    shp_mitte = Balken(this, "shp_mitte", Qt::Horizontal);
    shp_unten = Balken(this, "shp_unten", Qt::Horizontal);

    btn_close = Knopf(this, "btn_close", tr("S&chließen"), 100);
    btn_close->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    btn_hilfe = Knopf(this, "btn_hilfe", tr("&Hilfe"), 100);
    btn_hilfe->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
}

void Tdlg_position::Anordnen()
{
    // The layout is created with the dialog as parent, so it becomes the dialog's own layout.
    auto* g = new QGridLayout(this);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(6);

    // The frame lies behind the controls it groups, which stay in the grid
    // of the whole dialog so that the decimal row lines up with the others.
    g->addWidget(grb_position, Z_Titel, S_LinksLuecke, Z_RahmenUnten - Z_Titel + 1,
                 S_RechtsLuecke - S_LinksLuecke + 1);
    // lower() puts the group box beneath its sibling controls in stacking order, so the fields
    // placed over its area stay visible and clickable.
    grb_position->lower();
    // The title row reserves one line of text height for the group box caption, and Z_RahmenUnten
    // reserves 4 pixels for its lower edge.
    g->setRowMinimumHeight(Z_Titel, fontMetrics().height());
    g->setRowMinimumHeight(Z_RahmenUnten, 4);
    g->setColumnMinimumWidth(S_LinksLuecke, 12);
    g->setColumnMinimumWidth(S_RechtsLuecke, 12);
    g->setColumnMinimumWidth(S_Mitte, 20);

    g->addWidget(btn_uebernemen, Z_Uebernehmen, S_Nord, Qt::AlignLeft);
    auto* region = Reihe({lbl_region, edt_region});
    region->addStretch();
    g->addLayout(region, Z_Uebernehmen, S_Ost);
    auto* name = Reihe({lbl_name, edt_name, btn_suchen});
    name->addStretch();
    g->addLayout(name, Z_Name, S_Nord);
    auto* zone = Reihe({lbl_zone, edt_zone});
    zone->addStretch();
    g->addLayout(zone, Z_Name, S_Ost);
    g->addWidget(lbl_nord, Z_Kopf, S_Nord);
    g->addWidget(lbl_ost, Z_Kopf, S_Ost);

    // A row's latitude fields start where the bar from the left buttons
    // ends; the bar towards the right buttons follows its longitude fields.
    auto nord = [g](ZeileNr z, std::initializer_list<QWidget*> felder) {
        auto* r = Reihe(felder);
        r->addStretch();
        g->addLayout(r, z, S_Nord);
    };
    // A longitude row spans S_Ost to S_RechtsBalken, 10 - 7 + 1 = 4 columns. The bar gets stretch
    // 1, so it fills the space up to the right buttons' bar column.
    auto ost = [g](ZeileNr z, std::initializer_list<QWidget*> felder, Flaeche* balken) {
        auto* r = Reihe(felder);
        r->addWidget(balken, 1, Qt::AlignVCenter);
        g->addLayout(r, z, S_Ost, 1, S_RechtsBalken - S_Ost + 1);
    };
    g->addWidget(lbl_dezimal, Z_Dezimal, S_Zeile);
    nord(Z_Dezimal, {edt_DezNord});
    ost(Z_Dezimal, {edt_DezOst}, shp_oben);
    g->addWidget(lbl_StdMin, Z_GM, S_Zeile);
    nord(Z_GM, {edt_StdNord, edt_MinNord});
    ost(Z_GM, {edt_StdOst, edt_MinOst}, shp_mitte);
    g->addWidget(lbl_StdMinSec, Z_GMS, S_Zeile);
    nord(Z_GMS, {edt_3StdNord, edt_3MinNord, edt_3SecNord});
    ost(Z_GMS, {edt_3StdOst, edt_3MinOst, edt_3SecOst}, shp_unten);

    // Each button spans 3 columns: its A column, its bar column and its B column. The left column
    // holds only btn_gms2g and g2gms; the right column holds the other four.
    g->addWidget(btn_gms2g, Z_Knopf2, S_LinksA, 1, 3);
    g->addWidget(g2gms, Z_GM, S_LinksA, 1, 3);
    g->addWidget(btn_dez2Grad, Z_Knopf1, S_RechtsA, 1, 3);
    g->addWidget(btn_grad2dez, Z_Knopf2, S_RechtsA, 1, 3);
    g->addWidget(btn_gms2gm, Z_Knopf3, S_RechtsA, 1, 3);
    g->addWidget(btn_gm2gms, Z_Knopf4, S_RechtsA, 1, 3);

    // Bars joining the button columns to the rows they write.
    g->addWidget(shp_grad_oben, Z_Dezimal, S_LinksBalken, 1, 3, Qt::AlignTop);
    // shp_grad_unten runs down the left bar column from Z_Dezimal (4) through Z_Knopf1 (6),
    // spanning 6 - 4 + 1 = 3 rows.
    g->addWidget(shp_grad_unten, Z_Dezimal, S_LinksBalken, Z_Knopf1 - Z_Dezimal + 1, 1, Qt::AlignLeft);
    // shp_gms_oben spans Z_Knopf3 to Z_GMS, 11 - 9 + 1 = 3 rows. shp_gms_unten, at the bottom of
    // the GMS row, carries it across the three left columns.
    g->addWidget(shp_gms_oben, Z_Knopf3, S_LinksBalken, Z_GMS - Z_Knopf3 + 1, 1, Qt::AlignLeft);
    g->addWidget(shp_gms_unten, Z_GMS, S_LinksBalken, 1, 3, Qt::AlignBottom);

    g->setRowMinimumHeight(Z_Luecke, 12);
    auto* unten = Reihe({btn_close, btn_hilfe});
    unten->insertStretch(0);
    unten->addStretch();
    // The close and help buttons span S_Nord through S_Ost, 7 - 5 + 1 = 3 columns, and are centred
    // by the stretches on both sides.
    g->addLayout(unten, Z_Unten, S_Nord, 1, S_Ost - S_Nord + 1);

    // SetFixedSize fixes the dialog at the layout's size hint. The user cannot resize it, but it
    // still follows changes of font or translation.
    g->setSizeConstraint(QLayout::SetFixedSize);
}

void Tdlg_position::SetzeHinweise()
{
    SetzeHinweis(btn_gms2g, tr("Grad Minuten Sekunden zu Grad umrechnen|Grad Minuten Sekunden zu Grad umrechnen"));
    SetzeHinweis(g2gms, tr("Grad in Grad Minuten Sekunden umrechnen|Grad in Grad Minuten Sekunden umrechnen"));
    SetzeHinweis(btn_gms2gm, tr("Grad Minuten Sekunden zu Grad und Minuten umrechnen|"
                                   "Grad Minuten Sekunden zu Grad und Minuten umrechnen"));
    SetzeHinweis(btn_gm2gms, tr("Grad und Minuten zu Grad Minuten Sekunden umrechnen|"
                                   "Grad und Minuten zu Grad Minuten Sekunden umrechnen"));
    SetzeHinweis(btn_grad2dez, tr("dezimal Grad zu Grad Minuten|dezimal Grad zu Grad und Minuten"));
    SetzeHinweis(btn_dez2Grad, tr("Grad Minuten zu dezimal Grad|Grad Minuten zu dezimal Grad"));
    SetzeHinweis(btn_uebernemen, tr("Übernehmen | Position in Liste der Orte aufnehmen"));
    SetzeHinweis(edt_name, tr("Ortname | Name des Ortes eingeben"));
    SetzeHinweis(btn_suchen, tr("Suchen | Eine Stadt suchen und ihre Angaben in die Felder übernehmen"));
    // The zone field has a hint for the status line but shows no tooltip.
    edt_zone->setStatusTip(LangerHinweis(tr("Zeitzone | Zeitzone eingeben")));
    SetzeHinweis(edt_region, tr("Region | Zeitzone als Region wie Europe/Zurich, mit Sommerzeit; "
                                "leer: es gilt die Zeitzone in ganzen Stunden"));
    SetzeHinweis(btn_close, tr("Schliessen|Dialog verlassen"));
    SetzeHinweis(btn_hilfe, tr("Hilfe|Hilfe zu Position"));
}

// A field of the three rows has no label of its own: a screen reader names
// it by its row, its column and its part ("Grad Minuten Sekunden, Osten:
// Sekunden"). The fields with a label of their own have it as buddy.
void Tdlg_position::BenenneFelder()
{
    const QString grad = tr("Grad"), minuten = tr("Minuten"), sekunden = tr("Sekunden");
    const struct {
        QLineEdit* feld;
        const QLabel* zeile;
        const QLabel* spalte;
        QString teil;  // empty: the row has one field per axis
    } felder[] = {
        {edt_DezNord, lbl_dezimal, lbl_nord, {}},          {edt_DezOst, lbl_dezimal, lbl_ost, {}},
        {edt_StdNord, lbl_StdMin, lbl_nord, grad},         {edt_MinNord, lbl_StdMin, lbl_nord, minuten},
        {edt_StdOst, lbl_StdMin, lbl_ost, grad},           {edt_MinOst, lbl_StdMin, lbl_ost, minuten},
        {edt_3StdNord, lbl_StdMinSec, lbl_nord, grad},     {edt_3MinNord, lbl_StdMinSec, lbl_nord, minuten},
        {edt_3SecNord, lbl_StdMinSec, lbl_nord, sekunden}, {edt_3StdOst, lbl_StdMinSec, lbl_ost, grad},
        {edt_3MinOst, lbl_StdMinSec, lbl_ost, minuten},    {edt_3SecOst, lbl_StdMinSec, lbl_ost, sekunden},
    };
    for (const auto& f : felder) {
        // For example, edt_3SecOst gets "Grad Minuten Sekunden, Osten: Sekunden" in German, while
        // the decimal fields get only "Grad, Norden" or "Grad, Osten".
        const QString achse = tr("%1, %2").arg(f.zeile->text(), f.spalte->text());
        f.feld->setAccessibleName(f.teil.isEmpty() ? achse : tr("%1: %2").arg(achse, f.teil));
    }
}

void Tdlg_position::SetzeTabFolge()
{
    // Tab goes through the field rows first, then to close and the conversion buttons, then to the
    // take-over, region, name, search and zone controls, and ends on help.
    const QList<QWidget*> folge{
        edt_DezNord,  edt_DezOst,   edt_StdNord,    edt_MinNord,  edt_StdOst, edt_MinOst,
        edt_3StdNord, edt_3MinNord, edt_3SecNord,   edt_3StdOst,  edt_3MinOst, edt_3SecOst,
        btn_close,    btn_gms2g,    g2gms,          btn_gms2gm,   btn_gm2gms, btn_grad2dez,
        btn_dez2Grad, btn_uebernemen, edt_region,   edt_name,     btn_suchen, edt_zone,   btn_hilfe,
    };
    // setTabOrder is called for each neighbouring pair, so the 25 widgets give 24 calls that chain
    // them in list order.
    for (int i = 1; i < folge.size(); ++i) setTabOrder(folge[i - 1], folge[i]);
}

void Tdlg_position::Verbinden()
{
    connect(btn_gms2g, &QPushButton::clicked, this, &Tdlg_position::btn_gms2gClick);
    connect(g2gms, &QPushButton::clicked, this, &Tdlg_position::g2gmsClick);
    connect(btn_gms2gm, &QPushButton::clicked, this, &Tdlg_position::btn_gms2gmClick);
    connect(btn_gm2gms, &QPushButton::clicked, this, &Tdlg_position::btn_gm2gmsClick);
    connect(btn_grad2dez, &QPushButton::clicked, this, &Tdlg_position::btn_grad2dezClick);
    connect(btn_dez2Grad, &QPushButton::clicked, this, &Tdlg_position::btn_dez2GradClick);
    connect(btn_uebernemen, &QPushButton::clicked, this, &Tdlg_position::btn_uebernemenClick);
    // Only the search handler is wrapped in Bewacht; the other slots are connected directly.
    connect(btn_suchen, &QPushButton::clicked, this, Bewacht(this, &Tdlg_position::btn_suchenClick));
    // Close rejects the dialog, so exec returns Rejected for this button just as it does for
    // Escape.
    connect(btn_close, &QPushButton::clicked, this, &QDialog::reject);

    // F1 anywhere in the dialog asks for its topic, as the help button does.
    SetzeHilfeKontext(this, HilfeThema::kPosition);
    SetzeHilfeKontext(btn_hilfe, HilfeThema::kPosition);
    VerbindeHilfeKnopf(btn_hilfe);

    // The filter is installed on exactly the buttons that eventFilter's table lists; a new hover
    // button needs an entry in both places.
    for (QPushButton* b : {btn_gms2g, g2gms, btn_gms2gm, btn_gm2gms, btn_grad2dez, btn_dez2Grad})
        b->installEventFilter(this);
}

void Tdlg_position::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, for example when the window is restored,
    // not from show or exec. So only a show by the program starts afresh with no place taken over.
    if (!event->spontaneous()) positionAufgenommen_ = false;
    QDialog::showEvent(event);
}

bool Tdlg_position::eventFilter(QObject* watched, QEvent* event)
{
    using Handler = void (Tdlg_position::*)();
    struct Hover {
        QObject* knopf;
        Handler enter;
        Handler leave;
    };
    // The table is built anew for each event from the member pointers, and maps each watched
    // button to its enter and leave handler.
    const Hover tabelle[] = {
        {btn_gms2g, &Tdlg_position::btn_gms2gMouseEnter, &Tdlg_position::btn_gms2gMouseLeave},
        {g2gms, &Tdlg_position::g2gmsMouseEnter, &Tdlg_position::g2gmsMouseLeave},
        {btn_gms2gm, &Tdlg_position::btn_gms2gmMouseEnter, &Tdlg_position::btn_gms2gmMouseLeave},
        {btn_gm2gms, &Tdlg_position::btn_gm2gmsMouseEnter, &Tdlg_position::btn_gm2gmsMouseLeave},
        {btn_grad2dez, &Tdlg_position::btn_grad2dezMouseEnter, &Tdlg_position::btn_grad2dezMouseLeave},
        {btn_dez2Grad, &Tdlg_position::btn_dez2GradMouseEnter, &Tdlg_position::btn_dez2GradMouseLeave},
    };
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        for (const Hover& h : tabelle) {
            if (h.knopf == watched) {
                // The handler chosen by the event type runs as a member pointer inside Geschuetzt;
                // the loop stops at the first matching button.
                Geschuetzt([&] { (this->*(event->type() == QEvent::Enter ? h.enter : h.leave))(); });
                break;
            }
        }
    }
    // After any handler runs, the base filter's answer decides whether the button still receives
    // the event.
    return QDialog::eventFilter(watched, event);
}

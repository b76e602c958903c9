/*
 * Implements the ribbon. TRibbon stacks three parts: a title row with the quick-access buttons; a
 * row with the application button, the tab bar and the help button; and a stacked widget with one
 * page per tab. Each page is a horizontal row of TRibbonGruppe frames, and each group lays
 * TRibbonKnopf buttons on a grid, large ones over two rows and small ones two to a column. A
 * TRibbonKnopf copies its QAction's state whenever the action changes, and triggers the action
 * when clicked. The tab bar, the page stack and tabCaptions_ keep the same indexes because AddTab
 * appends to all three together.
 */
#include "ribbon.h"

#include "hinweis.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// "&Standorte..." -> "Standorte...", "&&" -> "&".
QString OhneKuerzel(const QString& caption)
{
    // A single & is dropped and a doubled one is kept as one. For "a&&b&c" the loop keeps a, jumps
    // past the second & and keeps it, keeps b, drops the next & and keeps c, giving "a&bc". A
    // trailing & is dropped.
    QString t;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) t += caption.at(++i);
            continue;
        }
        t += caption.at(i);
    }
    return t;
}

}  // namespace

TRibbonKnopf::TRibbonKnopf(QAction* action, Art art, QWidget* parent)
    : QToolButton(parent), action_(action), art_(art)
{
    setObjectName(QStringLiteral("knopf_") + action->objectName());
    setAutoRaise(true);
    // The buttons take no focus, so clicking one leaves the keyboard focus where it was in the
    // window.
    setFocusPolicy(Qt::NoFocus);
    switch (art_) {
    // A large button puts its caption under a 32-pixel picture and grows in height to fill both
    // grid rows. A small one puts its caption beside a 16-pixel picture and grows in width to fill
    // its column.
    case Art::Gross:
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        setIconSize(QSize(32, 32));
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        break;
    case Art::Klein:
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        setIconSize(QSize(16, 16));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        break;
    case Art::NurBild:
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        setIconSize(QSize(16, 16));
        break;
    }
    // Clicking triggers the action; for a checkable action the trigger toggles it. The changed
    // signal then brings the button's checked state in line through Uebernehme. With the action as
    // context, the connection ends when the action is destroyed.
    connect(this, &QToolButton::clicked, action_, [this] { action_->trigger(); });
    connect(action_, &QAction::changed, this, &TRibbonKnopf::Uebernehme);
    // This first call makes the button match the action from the start, before any change signal
    // arrives.
    Uebernehme();
}

// QToolButton asks for a blank either side of its caption on top of the
// style's margins, which already keep the caption off the button's edge.
// Without them a tab's commands keep their captions whole at the window's
// default width.
QSize TRibbonKnopf::sizeHint() const
{
    // Only the room the two blanks add beyond the widest content is taken off. With a 32-pixel
    // picture, a caption 20 pixels wide and blanks of 8, max(28,32) - max(20,32) = 0, so nothing
    // changes. With a caption 50 pixels wide, max(58,32) - max(50,32) = 8 pixels are removed.
    QSize groesse = QToolButton::sizeHint();
    if (art_ == Art::NurBild) return groesse;
    const int text = fontMetrics().horizontalAdvance(QToolButton::text());
    const int blanks = 2 * fontMetrics().horizontalAdvance(QLatin1Char(' '));
    // Only a large button stacks the picture over the caption, so only there can the picture be
    // the wider of the two.
    const int bild = art_ == Art::Gross ? iconSize().width() : 0;
    groesse.rwidth() -= std::max(text + blanks, bild) - std::max(text, bild);
    return groesse;
}

void TRibbonKnopf::Uebernehme()
{
    // A picture-only button gets no text, but its accessible name is still set from the action's
    // caption.
    if (art_ != Art::NurBild) setText(OhneKuerzel(action_->text()));
    setAccessibleName(OhneKuerzel(action_->text()));
    setIcon(action_->icon());
    setToolTip(MitTaste(action_->toolTip(), action_->shortcut()));
    setStatusTip(action_->statusTip());
    setEnabled(action_->isEnabled());
    setVisible(action_->isVisible());
    // A check button shows its action's state; clicking it toggles the action.
    setCheckable(action_->isCheckable());
    setChecked(action_->isChecked());
}

TRibbonGruppe::TRibbonGruppe(const QString& caption, QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(2, 2, 2, 1);
    spalte->setSpacing(0);
    // The grid takes all the column's stretch, so the caption below keeps only its own height at
    // the bottom of the frame.
    raster_ = new QGridLayout;
    raster_->setSpacing(1);
    spalte->addLayout(raster_, 1);
    caption_ = new QLabel(caption, this);
    caption_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    caption_->setObjectName(QStringLiteral("gruppenTitel"));
    spalte->addWidget(caption_);
}

QString TRibbonGruppe::Caption() const { return caption_->text(); }

// A half-full column of small buttons is closed first, so the large button starts a fresh column;
// it then spans rows 0 and 1 and the column index moves on. For small then large, the small button
// is at (0,0) and the large one fills column 1.
TRibbonKnopf* TRibbonGruppe::AddLarge(QAction* action)
{
    if (kleineInSpalte_ > 0) {
        ++spalte_;
        kleineInSpalte_ = 0;
    }
    auto* k = new TRibbonKnopf(action, TRibbonKnopf::Art::Gross, this);
    raster_->addWidget(k, 0, spalte_++, 2, 1);
    knoepfe_ << k;
    return k;
}

// Small buttons fill the current column top first, then bottom, and after the second one the next
// column begins. Three small buttons land at row and column (0,0), (1,0) and (0,1).
TRibbonKnopf* TRibbonGruppe::AddSmall(QAction* action)
{
    auto* k = new TRibbonKnopf(action, TRibbonKnopf::Art::Klein, this);
    raster_->addWidget(k, kleineInSpalte_, spalte_);
    if (++kleineInSpalte_ == 2) {
        ++spalte_;
        kleineInSpalte_ = 0;
    }
    knoepfe_ << k;
    return k;
}

TRibbon::TRibbon(QWidget* parent) : QWidget(parent)
{
    // WA_StyledBackground lets a style sheet paint this plain QWidget's background.
    setAttribute(Qt::WA_StyledBackground);

    anwendungsMenue_ = new QMenu(this);
    anwendungsKnopf_ = new QToolButton(this);
    anwendungsKnopf_->setObjectName(QStringLiteral("anwendungsKnopf"));
    anwendungsKnopf_->setPopupMode(QToolButton::InstantPopup);
    anwendungsKnopf_->setMenu(anwendungsMenue_);
    anwendungsKnopf_->setIconSize(QSize(16, 16));
    anwendungsKnopf_->setFocusPolicy(Qt::NoFocus);
    // The menu's key tip.
    auto* tip = new QShortcut(QKeySequence(QStringLiteral("Alt+F")), this);
    // Alt+F anywhere in the ribbon's window opens the application menu as if its button had been
    // pressed.
    connect(tip, &QShortcut::activated, anwendungsKnopf_, &QToolButton::showMenu);

    schnellzugriff_ = new QHBoxLayout;
    schnellzugriff_->setSpacing(0);
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("ribbonTitel"));
    caption_->setAlignment(Qt::AlignCenter);

    tabs_ = new QTabBar(this);
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    tabs_->setFocusPolicy(Qt::NoFocus);
    seiten_ = new QStackedWidget(this);
    seiten_->setObjectName(QStringLiteral("ribbonSeiten"));
    // Selecting tab i shows page i; this holds because AddTab adds a tab and a page together.
    connect(tabs_, &QTabBar::currentChanged, seiten_, &QStackedWidget::setCurrentIndex);

    hilfeKnopf_ = new QToolButton(this);
    hilfeKnopf_->setObjectName(QStringLiteral("hilfeKnopf"));
    hilfeKnopf_->setText(QStringLiteral("?"));
    hilfeKnopf_->setAutoRaise(true);
    hilfeKnopf_->setFocusPolicy(Qt::NoFocus);
    connect(hilfeKnopf_, &QToolButton::clicked, this, &TRibbon::HelpButtonClick);

    auto* kopf = new QHBoxLayout;
    kopf->setContentsMargins(4, 2, 4, 0);
    kopf->addLayout(schnellzugriff_);
    kopf->addWidget(caption_, 1);
    auto* reiter = new QHBoxLayout;
    reiter->setContentsMargins(2, 0, 4, 0);
    reiter->setSpacing(2);
    reiter->addWidget(anwendungsKnopf_);
    reiter->addWidget(tabs_);
    reiter->addStretch(1);
    reiter->addWidget(hilfeKnopf_);
    auto* alles = new QVBoxLayout(this);
    alles->setContentsMargins(0, 0, 0, 0);
    alles->setSpacing(0);
    alles->addLayout(kopf);
    alles->addLayout(reiter);
    alles->addWidget(seiten_, 1);
}

void TRibbon::SetCaption(const QString& caption) { caption_->setText(caption); }

QString TRibbon::Caption() const { return caption_->text(); }

// Each page starts with a single stretch, and AddGroup inserts groups before it, so groups pack to
// the left and the stretch stays last. The caption is stored with its & marks for TabCaption and
// SetTabKey, while the tab itself shows it without them.
int TRibbon::AddTab(const QString& caption)
{
    auto* seite = new QWidget(seiten_);
    auto* zeile = new QHBoxLayout(seite);
    zeile->setContentsMargins(2, 3, 2, 3);
    zeile->setSpacing(2);
    zeile->addStretch(1);
    seiten_->addWidget(seite);
    tabCaptions_ << caption;
    return tabs_->addTab(OhneKuerzel(caption));
}

int TRibbon::TabCount() const { return tabs_->count(); }

void TRibbon::SetTabKey(int tab, const QKeySequence& taste)
{
    // Each call makes a new shortcut, so calling it twice for one tab leaves both keys active. For
    // an index with no stored caption, value() gives an empty caption for the tooltip.
    auto* kurz = new QShortcut(taste, this);
    connect(kurz, &QShortcut::activated, this, [this, tab] { SetActiveTab(tab); });
    tabs_->setTabToolTip(tab, MitTaste(OhneKuerzel(tabCaptions_.value(tab)), taste));
}

QString TRibbon::TabCaption(int tab) const { return tabCaptions_.value(tab); }

int TRibbon::ActiveTab() const { return tabs_->currentIndex(); }

void TRibbon::SetActiveTab(int tab) { tabs_->setCurrentIndex(tab); }

TRibbonGruppe* TRibbon::AddGroup(int tab, const QString& name, const QString& caption)
{
    // tab must name an existing page, whose layout is the QHBoxLayout made by AddTab. The group
    // goes just before the trailing stretch, so groups appear in the order they are added.
    QWidget* seite = seiten_->widget(tab);
    auto* gruppe = new TRibbonGruppe(caption, seite);
    gruppe->setObjectName(name);
    auto* zeile = static_cast<QHBoxLayout*>(seite->layout());
    zeile->insertWidget(zeile->count() - 1, gruppe);
    return gruppe;
}

QList<TRibbonGruppe*> TRibbon::Groups(int tab) const
{
    QList<TRibbonGruppe*> liste;
    // An unknown tab gives an empty list. The trailing stretch has no widget, and qobject_cast of
    // a null pointer is null, so it is skipped.
    if (QWidget* seite = seiten_->widget(tab)) {
        auto* zeile = seite->layout();
        for (int i = 0; i < zeile->count(); ++i)
            if (auto* g = qobject_cast<TRibbonGruppe*>(zeile->itemAt(i)->widget())) liste << g;
    }
    return liste;
}

TRibbonKnopf* TRibbon::AddQuickAccess(QAction* action)
{
    auto* k = new TRibbonKnopf(action, TRibbonKnopf::Art::NurBild, this);
    schnellzugriff_->addWidget(k);
    schnellKnoepfe_ << k;
    return k;
}

QList<QAction*> TRibbon::QuickAccess() const
{
    QList<QAction*> liste;
    // The actions come in the order their buttons were added.
    for (auto* k : schnellKnoepfe_) liste << k->Action();
    return liste;
}

// A small command ribbon: tabs of groups of tool buttons bound to actions,
// an application-menu button, a quick-access bar and a help button.
#pragma once

#include <QFrame>
#include <QList>
#include <QToolButton>
#include <QWidget>

class QAction;
class QGridLayout;
class QHBoxLayout;
class QKeySequence;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;

// A tool button that follows its action: caption, picture, hints (with the
// action's key), enabled, visible and checked state. The caption keeps its
// "..." and shows no mnemonic, since ribbon captions are not keyboard
// short-cuts of the window. A screen reader names it by its action's caption,
// also where it shows a picture alone.
class TRibbonKnopf : public QToolButton {
    Q_OBJECT
public:
    enum class Art { Gross, Klein, NurBild };
    TRibbonKnopf(QAction* action, Art art, QWidget* parent = nullptr);
    QAction* Action() const { return action_; }
    QSize sizeHint() const override;

private:
    void Uebernehme();
    QAction* action_;
    Art art_;
};

class TRibbonGruppe : public QFrame {
    Q_OBJECT
public:
    TRibbonGruppe(const QString& caption, QWidget* parent = nullptr);
    QString Caption() const;
    // A large button takes both rows; small buttons fill a column of two
    // rows before the next column starts.
    TRibbonKnopf* AddLarge(QAction* action);
    TRibbonKnopf* AddSmall(QAction* action);
    QList<TRibbonKnopf*> Knoepfe() const { return knoepfe_; }

private:
    QGridLayout* raster_;
    QLabel* caption_;
    QList<TRibbonKnopf*> knoepfe_;
    int spalte_ = 0;
    int kleineInSpalte_ = 0;
};

class TRibbon : public QWidget {
    Q_OBJECT
public:
    explicit TRibbon(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString Caption() const;

    int AddTab(const QString& caption);  // returns the tab's index
    int TabCount() const;
    QString TabCaption(int tab) const;  // as given, "&" included
    int ActiveTab() const;
    void SetActiveTab(int tab);
    // A key anywhere in the window that shows the tab; its tooltip names it.
    void SetTabKey(int tab, const QKeySequence& taste);

    TRibbonGruppe* AddGroup(int tab, const QString& name, const QString& caption);
    QList<TRibbonGruppe*> Groups(int tab) const;

    QToolButton* ApplicationButton() const { return anwendungsKnopf_; }
    QMenu* ApplicationMenu() const { return anwendungsMenue_; }

    TRibbonKnopf* AddQuickAccess(QAction* action);
    QList<QAction*> QuickAccess() const;

    QToolButton* HelpButton() const { return hilfeKnopf_; }

signals:
    void HelpButtonClick();

private:
    QToolButton* anwendungsKnopf_;
    QMenu* anwendungsMenue_;
    QHBoxLayout* schnellzugriff_;
    QList<TRibbonKnopf*> schnellKnoepfe_;
    QLabel* caption_;
    QTabBar* tabs_;
    QStackedWidget* seiten_;
    QToolButton* hilfeKnopf_;
    QStringList tabCaptions_;
};

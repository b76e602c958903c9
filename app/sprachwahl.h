// The choice of the language, offered in the application menu and in the
// info dialog. It is stored in the settings and applies from the next start:
// the windows are made with their texts once.
#pragma once

#include <QLocale>
#include <QString>

class QComboBox;
class QMenu;
class QStatusBar;
class QWidget;

namespace Sprachwahl {

// "&Sprache / Language": one entry per language, the chosen one checked.
// The caption is the same in every language, so that a user who does not
// read the present one still finds it.
QMenu* Menue(QWidget* parent);
// The same as a box of the languages' own names, the chosen one selected.
QComboBox* Auswahl(QWidget* parent);

// Stores `code` as the language of the next start and says so in both
// languages; nothing is said when it is the language chosen already.
void Waehle(const QString& code, QWidget* parent);

// On a desktop that speaks English and before any choice, says once, in
// both languages, where the choice is: a line at the front of `bar`.
void ZeigeHinweis(QStatusBar* bar, QLocale::Language desktop = QLocale::system().language());

}  // namespace Sprachwahl

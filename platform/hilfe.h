// Help for every window of the program. Widgets carry help numbers; F1 asks
// for the number of the focused widget or of its nearest enclosing widget in
// the same window, and a help button asks for its own. Every request with a
// number ends in the one handler the main window installs, which opens the
// help viewer at that topic. The viewer is the program's own small program
// "tivar-hilfe", started as a separate process; a new request replaces the
// viewer the program started before.
#pragma once

#include "hilfedatei.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QWidget;

// Help numbers on widgets; 0 means none.
void SetzeHilfeKontext(QWidget* w, int kontext);
int HilfeKontext(const QWidget* w);
// The number of w or of its nearest enclosing widget that has one; the search
// stops at w's window, so a dialog without numbers never gets its owner's.
int GefundenerHilfeKontext(const QWidget* w);

// The handler every request ends in; without one, requests start nothing.
using HilfeHandler = std::function<void(int kontext)>;
void SetzeHilfeHandler(HilfeHandler handler);
void FordereHilfeAn(int kontext);        // 0: nothing happens
void FordereHilfeAn(const QWidget* w);   // the number found for w
// F1 anywhere in the program asks for the focused widget's number.
void InstalliereHilfeTaste();
// A click on the button asks for the button's number.
void VerbindeHilfeKnopf(QAbstractButton* knopf);

// Where the viewer is: beside the running program, else on the search path.
// The help file: HilfeDateiPfad (hilfedatei.h).
QString HilfeBetrachterPfad();

// Closes the viewer started before (and waits until it has ended), then
// starts a new one at the topic: tivar-hilfe -mapid <thema> <help file>.
void ZeigeHilfeThema(int thema);
// Closes the viewer the program started, if it still runs.
void SchliesseHilfe();
bool HilfeLaeuft();

// While a recorder lives, viewers are recorded instead of started.
class HilfeRecorder {
public:
    struct Start {
        QString programm;
        QStringList argumente;
        bool offen = true;  // not closed since
    };

    HilfeRecorder();
    ~HilfeRecorder();
    HilfeRecorder(const HilfeRecorder&) = delete;
    HilfeRecorder& operator=(const HilfeRecorder&) = delete;

    QList<Start> starts;
    int schliessungen = 0;  // viewers closed
};

// The set-up the tests of the main window share: the settings cleared,
// message boxes recorded instead of shown, and a window on a places list
// that outlives it, as in the program (Fensterprobe); or the whole program
// as the start puts it together, on a places file (Programmprobe). A test
// class derives from one and calls beginne() in its init() and ende() in
// its cleanup().
#pragma once

#include "hauptfenster.h"
#include "kennung.h"
#include "meldung.h"
#include "ort_datei.h"
#include "ort_tabelle.h"
#include "start.h"
#include "tivar_main.h"

#include <QDir>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QStandardPaths>
#include <QStringList>
#include <QtTest>

#include <functional>
#include <memory>

class Fensterprobe : public QObject {
protected:
    // Settings cleared, the recorder in place, and a new window, not shown.
    void beginne()
    {
        Einstellungen().clear();
        rec = std::make_unique<Meldungen::Recorder>();
        neuesFenster();
    }
    // A window in place of the one before, with the settings that one left.
    void neuesFenster()
    {
        w.reset();
        w = std::make_unique<Tfrm_main_tivar>(orte);
    }
    void ende()
    {
        w.reset();
        rec.reset();
    }
    // Shown and on the screen; the places list is loaded once events run.
    bool sichtbar()
    {
        w->show();
        return QTest::qWaitForWindowExposed(w.get());
    }
    // Shown and the active window, as the user finds it.
    bool aktiv()
    {
        w->show();
        w->activateWindow();
        return QTest::qWaitForWindowActive(w.get());
    }
    // The texts of the nine result fields, in the order of Ergebnis.
    QStringList ergebnisse() const
    {
        QStringList t;
        for (const QLineEdit* f : ui(w).ergebnisFelder()) t << f->text();
        return t;
    }

    OrtTabelle orte;  // outlives the window, as in the program
    std::unique_ptr<Tfrm_main_tivar> w;
    std::unique_ptr<Meldungen::Recorder> rec;
};

class Programmprobe : public QObject {
protected:
    // Settings cleared, no data folder, the recorder in place; the places
    // file holds `orte` where there are any.
    void beginne(const QList<Standort>& orte = {})
    {
        Einstellungen().clear();
        const QString ordner = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QDir(ordner).removeRecursively();
        if (!orte.isEmpty()) SchreibeOrtDatei(ordner + QStringLiteral("/standort.xml"), orte);
        rec = std::make_unique<Meldungen::Recorder>();
    }
    // The windows as the program entry makes them, without the splash: the
    // main window shown and active. `vorher` sets on the window what the
    // test puts in place of the system's (a clock, a city list) before it
    // is shown.
    bool starte(const std::function<void()>& vorher = {})
    {
        Start::ProgrammFenster(teile);
        if (vorher) vorher();
        frm_main_tivar->show();
        frm_main_tivar->activateWindow();
        return QTest::qWaitForWindowActive(frm_main_tivar);
    }
    // As the program ends: the main window with its dialogs, then the places list.
    void beende()
    {
        teile.hauptfenster.reset();
        teile.orte.reset();
    }
    void ende()
    {
        beende();
        rec.reset();
    }

    Start::Teile teile;
    std::unique_ptr<Meldungen::Recorder> rec;
};

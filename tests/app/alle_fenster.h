// The program's windows, as the tests of the keyboard, screen readers and a
// dark desktop visit each of them: the main window and the dialogs it owns,
// and the dialogs made on demand, made here for the test as a child of the
// main window. Each test gives every window a row of its own.
#pragma once

#include "info_dlg.h"
#include "jahr_dlg.h"
#include "ort_dlg.h"
#include "ortsuche_dlg.h"
#include "position_dlg.h"
#include "tag_dlg.h"
#include "tivar_main.h"

#include <QString>
#include <QWidget>
#include <QtTest>

#include <memory>

// The rows: the window's test name, its object name and one number of the test's own.
inline void FensterZeilen(const char* spalte, int haupt, int standorte, int umrechner, int jahr, int info,
                          int ortsuche, int tag)
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<int>(spalte);
    QTest::newRow("Hauptfenster") << "frm_main_tivar" << haupt;
    QTest::newRow("Standorte") << "dlg_ort" << standorte;
    QTest::newRow("Umrechner") << "dlg_position" << umrechner;
    QTest::newRow("Jahresverlauf") << "dlg_jahr" << jahr;
    QTest::newRow("Info") << "dlg_info" << info;
    QTest::newRow("Ortsuche") << "dlg_ortsuche" << ortsuche;
    QTest::newRow("Tagesverlauf") << "dlg_tag" << tag;
}

// The window of that object name; one made for the test is held by `eigenes`.
inline QWidget* Fenster(Tfrm_main_tivar& w, const QString& name, std::unique_ptr<QWidget>& eigenes)
{
    if (name == QLatin1String("frm_main_tivar")) return &w;
    if (name == QLatin1String("dlg_ort")) return &w.OrtEditor();
    if (name == QLatin1String("dlg_position")) return &w.Umrechner();
    if (name == QLatin1String("dlg_jahr")) eigenes = std::make_unique<Tdlg_jahr>(&w);
    if (name == QLatin1String("dlg_info")) eigenes = std::make_unique<Tdlg_info>(&w);
    if (name == QLatin1String("dlg_ortsuche")) eigenes = std::make_unique<Tdlg_ortsuche>(&w);
    if (name == QLatin1String("dlg_tag")) eigenes = std::make_unique<Tdlg_tag>(&w);
    return eigenes.get();
}

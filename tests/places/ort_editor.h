// The places editor's controls as its tests reach them: by the names the
// dialog's layout gives them (element.h). The dialog keeps them private.
#pragma once

#include "element.h"
#include "ort_dlg.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

// Collects pointers to the places editor's controls, each looked up by object name once, in the
// constructor.
struct OrtEditorTeile {
    explicit OrtEditorTeile(const Tdlg_ort& d)
        : tlb_ort(Element<QToolBar>(&d, "tlb_ort")),
          btn_plus(Element<QToolButton>(&d, "btn_plus")),
          btn_minus(Element<QToolButton>(&d, "btn_minus")),
          btn_unten(Element<QToolButton>(&d, "btn_unten")),
          btn_oben(Element<QToolButton>(&d, "btn_oben")),
          hdc_ort(Element<QHeaderView>(&d, "hdc_ort")),
          stg_ort(Element<QTableView>(&d, "stg_ort")),
          btn_ok(Element<QPushButton>(&d, "btn_ok")),
          btn_cancel(Element<QPushButton>(&d, "btn_cancel")),
          btn_hilfe(Element<QPushButton>(&d, "btn_hilfe"))
    {
    }

    // These pointers reach into the dialog `d`, so use them only while that dialog lives.
    QToolBar* tlb_ort;
    QToolButton* btn_plus;
    QToolButton* btn_minus;
    QToolButton* btn_unten;
    QToolButton* btn_oben;
    QHeaderView* hdc_ort;
    QTableView* stg_ort;
    QPushButton* btn_ok;
    QPushButton* btn_cancel;
    QPushButton* btn_hilfe;
};

// Each call does a fresh lookup, so tests can call it whenever they need a control instead of
// keeping the pointers around.
inline OrtEditorTeile teile(const Tdlg_ort& d) { return OrtEditorTeile(d); }

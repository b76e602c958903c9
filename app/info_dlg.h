// The info dialog: the program's picture, name, version, what it does, its
// licence and that of the city data, a link to the maker's web site, and the
// choice of the language. A new one is made for every use.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class Tdlg_info : public QDialog {
    Q_OBJECT
public:
    explicit Tdlg_info(QWidget* parent = nullptr);

    // Shows a new dialog modally, centred on the parent.
    static void Zeige(QWidget* parent);

private:
    void link_lbl_infoLinkClick(const QString& link);

    // Controls, named as the dialog's layout names them (also as object names).
    QLabel* img_info;
    QLabel* lbl_name;
    QLabel* lbl_version;
    QLabel* lbl_beschreibung;
    QLabel* lbl_lizenz;
    QLabel* lbl_staedtedaten;
    QLabel* Label1;
    QLabel* link_lbl_info;
    QLabel* lbl_sprache;
    QComboBox* cmb_sprache;
    QPushButton* btn_ok;
};

extern const char* const kHerstellerAdresse;  // "https://velmarik.example/"

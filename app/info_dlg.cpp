/*
 * Builds the modal info dialog and places everything in one grid: a picture, labels for the name,
 * version, description and licences, a link label, the language box from Sprachwahl and an OK
 * button. Qt's own link opening is switched off, so an activated link goes through the dialog's
 * handler. The layout's fixed size constraint keeps the dialog at exactly the size its contents
 * need.
 */
#include "info_dlg.h"

#include "benannt.h"
#include "bilder.h"
#include "hilfe.h"
#include "hinweis.h"
#include "schutz.h"
#include "sprachwahl.h"
#include "tivar_version.h"
#include "verweis.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

const char* const kHerstellerAdresse = "https://velmarik.example/";

Tdlg_info::Tdlg_info(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlg_info"));
    setWindowTitle(tr("Info Tivar"));
    SetzeHilfeKontext(this, HilfeThema::kProgramm);

    // The picture label is fixed to the pixmap's size of 153 x 113, so the grid can neither
    // stretch nor squeeze it.
    img_info = Beschriftung(this, "img_info", QString());
    img_info->setPixmap(Infobild(QSize(153, 113)));
    img_info->setFixedSize(153, 113);
    lbl_name = Beschriftung(this, "lbl_name", QStringLiteral("Tivar"));
    QFont gross = lbl_name->font();
    gross.setPointSize(12);
    gross.setBold(true);
    lbl_name->setFont(gross);
    lbl_version = Beschriftung(this, "lbl_version", QStringLiteral("V") + QLatin1String(kTivarVersion));
    lbl_beschreibung =
        Beschriftung(this, "lbl_beschreibung", tr("Berechnet den Sonnenaufgang und den Sonnenuntergang."));
    // The licence Tivar is passed on under, and that of the cities its search
    // shows (GeoNames, through libgeonames), which asks to be credited.
    lbl_lizenz = Beschriftung(this, "lbl_lizenz", tr("Lizenz: GPL-3.0-or-later"));
    lbl_staedtedaten = Beschriftung(this, "lbl_staedtedaten", tr("Städtedaten: GeoNames, CC BY 4.0"));
    Label1 = Beschriftung(this, "Label1", tr("Weitere Informationen:"));
    const QString adresse = QString::fromLatin1(kHerstellerAdresse);
    // The address is HTML-escaped before it goes into the anchor, so characters such as & or
    // quotes cannot break the markup. It serves both as the link target and as the visible text.
    link_lbl_info = Beschriftung(this, "link_lbl_info",
                         QStringLiteral("<a href=\"%1\">%1</a>").arg(adresse.toHtmlEscaped()));
    link_lbl_info->setTextFormat(Qt::RichText);
    link_lbl_info->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With external opening off, each activation only emits linkActivated, and the lambda below
    // passes it to link_lbl_infoLinkClick inside Geschuetzt.
    link_lbl_info->setOpenExternalLinks(false);
    connect(link_lbl_info, &QLabel::linkActivated, this,
            [this](const QString& link) { Geschuetzt([&] { link_lbl_infoLinkClick(link); }); });

    lbl_sprache = Beschriftung(this, "lbl_sprache", tr("&Sprache / Language:"));
    cmb_sprache = Sprachwahl::Auswahl(this);
    // The buddy lets the label's mnemonic, Alt+S, move the focus to the language box.
    lbl_sprache->setBuddy(cmb_sprache);

    btn_ok = new QPushButton(tr("OK"), this);
    btn_ok->setObjectName(QStringLiteral("btn_ok"));
    btn_ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    btn_ok->setMinimumWidth(75);
    // As the default button it is pressed by Enter anywhere in the dialog.
    btn_ok->setDefault(true);
    SetzeHinweis(btn_ok, tr("Schliessen |Dialog schliessen"));
    connect(btn_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* g = new QGridLayout(this);
    g->setContentsMargins(16, 24, 16, 16);
    g->setHorizontalSpacing(23);
    // The picture spans rows 0 to 2 of the first column. Row 2's stretch takes any spare height,
    // so the name sits at the bottom of row 0 and the version at the top of row 1, together beside
    // the picture.
    g->addWidget(img_info, 0, 0, 3, 1);
    g->addWidget(lbl_name, 0, 1, Qt::AlignBottom);
    g->addWidget(lbl_version, 1, 1, Qt::AlignTop);
    g->setRowStretch(2, 1);
    // Rows 3, 5, 8, 11 and 13 hold no widget; they only set a minimum height and act as gaps
    // between the blocks of text.
    g->setRowMinimumHeight(3, 12);
    g->addWidget(lbl_beschreibung, 4, 0, 1, 2);
    g->setRowMinimumHeight(5, 12);
    g->addWidget(lbl_lizenz, 6, 0, 1, 2);
    g->addWidget(lbl_staedtedaten, 7, 0, 1, 2);
    g->setRowMinimumHeight(8, 12);
    g->addWidget(Label1, 9, 0, 1, 2);
    g->addWidget(link_lbl_info, 10, 0, 1, 2);
    g->setRowMinimumHeight(11, 12);
    auto* sprache = new QHBoxLayout;
    sprache->addWidget(lbl_sprache);
    sprache->addWidget(cmb_sprache);
    sprache->addStretch();
    g->addLayout(sprache, 12, 0, 1, 2);
    g->setRowMinimumHeight(13, 16);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(btn_ok);
    unten->addStretch();
    g->addLayout(unten, 14, 0, 1, 2);
    // SetFixedSize fixes the dialog at the layout's size hint, so the user cannot resize it.
    g->setSizeConstraint(QLayout::SetFixedSize);
}

void Tdlg_info::Zeige(QWidget* parent)
{
    // A dialog with a parent is centred on it by the toolkit.
    Tdlg_info dlg(parent);
    // exec blocks until the dialog is closed; then dlg goes out of scope and is destroyed with all
    // its children.
    dlg.exec();
}

void Tdlg_info::link_lbl_infoLinkClick(const QString& link) { OeffneVerweis(QUrl(link)); }

#include "diagrammdialog.h"

#include "diagrammteile.h"
#include "hilfe.h"
#include "hinweis.h"
#include "legende.h"
#include "schutz.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

Diagrammdialog::Diagrammdialog(QWidget* parent, int thema)
    : QDialog(parent), hilfeThema(thema), dateiWahl(SpeicherDialog)
{
    setSizeGripEnabled(true);
    diagramme = new QWidget(this);
    SetzeHilfeKontext(this, hilfeThema);
}

void Diagrammdialog::OrdneDiagramme(QChartView* oben, QChartView* unten, const char* legendenName)
{
    legende = new Legende(diagramme);
    legende->setObjectName(QLatin1String(legendenName));
    auto* spalte = new QVBoxLayout(diagramme);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(oben, 3);
    spalte->addWidget(legende);
    spalte->addWidget(unten, 1);
}

void Diagrammdialog::ZeigeMitLegende(QChartView* ansicht, QChart* diagramm)
{
    Diagramm::Ersetze(ansicht, diagramm);
    // The entries the chart's legend would show, before it is hidden.
    legende->Zeige(diagramm);
    diagramm->legend()->hide();
}

QHBoxLayout* Diagrammdialog::BaueKnoepfe(const Knopftexte& texte, const QList<QWidget*>& zusatz)
{
    btn_bild = new QPushButton(texte.bild, this);
    btn_csv = new QPushButton(texte.csv, this);
    btn_hilfe = new QPushButton(tr("&Hilfe"), this);
    btn_schliessen = new QPushButton(tr("S&chließen"), this);
    SetzeHinweis(btn_bild, texte.bildHinweis);
    SetzeHinweis(btn_csv, texte.csvHinweis);
    SetzeHinweis(btn_hilfe, texte.hilfeHinweis);
    SetzeHinweis(btn_schliessen, tr("Schließen|Dialog schließen"));
    btn_schliessen->setDefault(true);
    btn_bild->setObjectName(QStringLiteral("btn_bild"));
    btn_csv->setObjectName(QStringLiteral("btn_csv"));
    btn_hilfe->setObjectName(QStringLiteral("btn_hilfe"));
    btn_schliessen->setObjectName(QStringLiteral("btn_schliessen"));
    connect(btn_bild, &QPushButton::clicked, this, Bewacht(this, &Diagrammdialog::btn_bildClick));
    connect(btn_csv, &QPushButton::clicked, this, Bewacht(this, &Diagrammdialog::btn_csvClick));
    connect(btn_hilfe, &QPushButton::clicked, this, Bewacht(this, &Diagrammdialog::btn_hilfeClick));
    connect(btn_schliessen, &QPushButton::clicked, this, &QDialog::accept);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btn_bild);
    knoepfe->addWidget(btn_csv);
    for (QWidget* w : zusatz) knoepfe->addWidget(w);
    knoepfe->addStretch(1);
    knoepfe->addWidget(btn_hilfe);
    knoepfe->addWidget(btn_schliessen);
    // The keyboard goes through the row as it shows, the view's widgets
    // made before the buttons included.
    QWidget* vorher = btn_bild;
    for (QWidget* w : QList<QWidget*>{btn_csv} + zusatz + QList<QWidget*>{btn_hilfe, btn_schliessen}) {
        if (w->focusPolicy() == Qt::NoFocus) continue;
        setTabOrder(vorher, w);
        vorher = w;
    }
    return knoepfe;
}

QLabel* Diagrammdialog::NeueAblesezeile(const char* name)
{
    ablesezeile = new QLabel(this);
    ablesezeile->setObjectName(QLatin1String(name));
    ablesezeile->setWordWrap(true);
    return ablesezeile;
}

void Diagrammdialog::ZeigeAblesung(const QString& text, const QString& ersatz)
{
    ablesezeile->setText(text.isEmpty() ? ersatz : text);
    emit Statustext(text);
}

QString Diagrammdialog::Vorschlag(const QString& endung) const
{
    return QDir::home().filePath(Dateiname() + QLatin1Char('.') + endung);
}

bool Diagrammdialog::SpeichereBild(const QString& pfad)
{
    const QPixmap bild = diagramme->grab();
    return Geschuetzt(Fehlersatz::kGeschrieben, this, [&] { SchreibeBild(pfad, bild); });
}

bool Diagrammdialog::SpeichereCsv(const QString& pfad)
{
    const std::string text = CsvText();
    return Geschuetzt(Fehlersatz::kGeschrieben, this, [&] { SchreibeText(pfad, text); });
}

void Diagrammdialog::btn_bildClick()
{
    const QString pfad =
        dateiWahl(this, tr("Als Bild speichern"), Vorschlag(QStringLiteral("png")), tr("PNG-Bilder (*.png)"));
    if (!pfad.isEmpty()) SpeichereBild(pfad);
}

void Diagrammdialog::btn_csvClick()
{
    const QString pfad =
        dateiWahl(this, tr("Als CSV speichern"), Vorschlag(QStringLiteral("csv")), tr("CSV-Dateien (*.csv)"));
    if (!pfad.isEmpty()) SpeichereCsv(pfad);
}

void Diagrammdialog::btn_hilfeClick() { FordereHilfeAn(hilfeThema); }

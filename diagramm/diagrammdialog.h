// The frame of a chart view (the day view, the year view): the charts with
// their legend as the part saved as a picture, the row of buttons (picture,
// CSV, help, close), the saving of both files and the readout of what lies
// under the mouse. A view builds its charts and tables; the rest is here.
#pragma once

#include "ausgabedatei.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <string>

class Legende;
class QChart;
class QChartView;
class QHBoxLayout;
class QLabel;
class QFont;
class QPalette;
class QPixmap;
class QPushButton;

class Diagrammdialog : public QDialog {
    Q_OBJECT
public:
    // Tests put their own in place of the file dialog.
    using DateiWahl = ::DateiWahl;

    void SetzeDateiWahl(DateiWahl wahl) { dateiWahl = std::move(wahl); }

    // What the saved picture carries besides the charts, so that it can be
    // read on its own: lines above them, the first the heading, and a table
    // below them, its first row the head.
    struct Bildtexte {
        QStringList kopf;
        QList<QStringList> tabelle;
        QList<bool> rechtsbuendig;  // per column of the table
    };

    // The picture a save writes: the charts as shown, with the view's texts.
    QPixmap Bild() const;

    // Save without asking; a failure is reported and gives false.
    bool SpeichereBild(const QString& pfad);
    bool SpeichereCsv(const QString& pfad);

signals:
    // What lies under the mouse; empty when the mouse leaves the charts.
    void Statustext(const QString& text);

protected:
    // The view's own texts of the two save buttons (each view has its
    // mnemonics) and of the hints of those and the help button.
    struct Knopftexte {
        QString bild;
        QString csv;
        QString bildHinweis;
        QString csvHinweis;
        QString hilfeHinweis;
    };

    // `hilfeThema`: the topic of the help button and of F1 anywhere in the view.
    Diagrammdialog(QWidget* parent, int hilfeThema);

    // The part saved as a picture; the views' charts are its children.
    QWidget* Diagramme() const { return diagramme; }
    // The two charts one above the other, the upper one three times as
    // high, and between them the legend of the upper one, named `legendenName`.
    void OrdneDiagramme(QChartView* oben, QChartView* unten, const char* legendenName);
    // Puts the chart into the view and the entries of its legend into the
    // legend below it; the chart's own legend is hidden.
    void ZeigeMitLegende(QChartView* ansicht, QChart* diagramm);

    // Makes the buttons, in the place of the focus chain where it is
    // called, and gives their row: picture, CSV, then `zusatz` (widgets of
    // the view), then help and close at the right. The row belongs to no
    // layout yet: the view puts it into its own.
    [[nodiscard]] QHBoxLayout* BaueKnoepfe(const Knopftexte& texte, const QList<QWidget*>& zusatz = {});

    // The readout line, named `name`, in the view's layout.
    QLabel* NeueAblesezeile(const char* name);
    // The readout of what lies under the mouse in the line and to whoever
    // listens; with an empty text the line shows `ersatz` and the
    // listeners are told that nothing is under the mouse.
    void ZeigeAblesung(const QString& text, const QString& ersatz);

    // The rows of the CSV file.
    virtual std::string CsvText() const = 0;
    // The texts of the picture; none unless the view gives them.
    virtual Bildtexte BildTexte() const { return {}; }
    // The name the file dialog offers in the home folder, without the ending.
    virtual QString Dateiname() const = 0;

private slots:
    void btn_bildClick();
    void btn_csvClick();
    void btn_hilfeClick();

private:
    QString Vorschlag(const QString& endung) const;

    QWidget* diagramme = nullptr;
    Legende* legende = nullptr;
    QLabel* ablesezeile = nullptr;
    QPushButton* btn_bild = nullptr;
    QPushButton* btn_csv = nullptr;
    QPushButton* btn_hilfe = nullptr;
    QPushButton* btn_schliessen = nullptr;
    int hilfeThema;
    DateiWahl dateiWahl;
};

// The charts with the texts: the heading above them (a font that fits the
// width, smaller where a long name needs it), the table below them; the
// picture as wide as the wider of the two. The charts alone when there are
// no texts.
QPixmap MitTexten(const QPixmap& diagramme, const Diagrammdialog::Bildtexte& texte, const QFont& schrift,
                  const QPalette& farben);

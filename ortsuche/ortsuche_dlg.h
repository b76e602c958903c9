// The city search dialog: a field and, as the user types, the cities of the
// system's city database that match, the most populous first. Enter (or a
// double click, or "Wählen") chooses the city under the cursor (a single
// match is under it at once) and closes the dialog; "Zur Ortsliste
// hinzufügen" hands it on to be added and leaves the dialog open. What
// becomes of a city is the caller's: the dialog reports it by signal and
// keeps the choice for after exec().
#pragma once

#include "stadtsuche.h"

#include <QDialog>

#include <optional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class Suchlauf;

class Tdlg_ortsuche : public QDialog {
    Q_OBJECT
public:
    // quelle: where the cities come from; the system's database unless a
    // test puts another in.
    explicit Tdlg_ortsuche(QWidget* parent = nullptr, Stadtquelle quelle = DatenbankAbfrage);
    ~Tdlg_ortsuche() override;

    // The city chosen last; nothing until one is.
    const std::optional<Stadt>& Gewaehlt() const { return gewaehlt_; }
    // The cities the list shows, in its order.
    const Staedte& Treffer() const { return treffer_; }
    // The text of the search field; setting it starts a search.
    QString Eingabe() const;
    void SetzeEingabe(const QString& text);
    // A query is out; the list will show its answer.
    bool SucheLaeuft() const;
    // Says under the list what became of the city handed on last ("'Genf'
    // steht jetzt in der Ortsliste."); the next answer of the search takes
    // its place.
    void MeldeZustand(const QString& text);

signals:
    // A city was chosen; the dialog closes as accepted right after.
    void StadtGewaehlt(const Stadt& stadt);
    // "Zur Ortsliste hinzufügen" for a city; the dialog stays open.
    void StadtHinzufuegen(const Stadt& stadt);
    // The list shows the answer to the text now typed (none for a text
    // too short to search).
    void TrefferGezeigt(int anzahl);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Aufbauen();
    void SetzeHinweise();
    void EingabeGeaendert(const QString& text);
    void ZeigeTreffer(const QString& suchtext, const Staedte& treffer);
    void ZeigeHinweiszeile(const QString& text);
    void AuswahlGeaendert();
    void Waehlen();
    void Hinzufuegen();
    // A key in the field that needs a city while none is chosen: swallowed.
    bool TasteOhneStadt(const QKeyEvent& taste);
    // The city under the cursor when the system can take it; otherwise the
    // reason is shown and nothing is returned.
    std::optional<Stadt> AnnehmbareStadt();

    Suchlauf* suchlauf_;
    Staedte treffer_;
    std::optional<Stadt> gewaehlt_;

    QLabel* lbl_suche;
    QLineEdit* edt_suche;
    QTreeWidget* lst_treffer;
    QLabel* lbl_zustand;
    QPushButton* btn_hinzufuegen;
    QPushButton* btn_waehlen;
    QPushButton* btn_schliessen;
};

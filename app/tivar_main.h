// The main window: the inputs (date, time zone, place, latitude, longitude),
// the nine result fields, the ribbon with the commands, the quick access bar
// and the status bar. It owns the calculator, the places editor and the
// position converter, keeps its own placement on the screen and reports every
// error nobody else handled.
#pragma once

#include <QDate>
#include <QIcon>
#include <QList>
#include <QRect>
#include <QMainWindow>
#include <QString>

#include "ortstag.h"
#include "stadtsuche.h"
#include "tagesergebnis.h"
#include "tagwahl.h"

#include <functional>
#include <memory>
#include <optional>

class Gegenwart;
class OrtTabelle;
class QDate;
class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class Tdlg_ort;
class Tdlg_ortsuche;
class Tdlg_position;
class TRechner;
class TRibbon;
class TRibbonGruppe;
class TStatusText;
class TZonenRegler;
class Uhr;
struct OrtWahl;

class Tfrm_main_tivar : public QMainWindow {
    Q_OBJECT
public:
    // `orte` is the program's places list, which the place box and the
    // places editor show; it must outlive the window. After its creation
    // handler the window makes the places editor and the position converter,
    // its children for the whole run.
    explicit Tfrm_main_tivar(OrtTabelle& orte, QWidget* parent = nullptr);
    ~Tfrm_main_tivar() override;

    Tdlg_ort& OrtEditor() const { return *ortEditor_; }
    Tdlg_position& Umrechner() const { return *umrechner_; }

    // What others need of the window; its controls are its own.

    // Shows the place of that name, as choosing it in the place box does:
    // the box, the coordinate fields, the zone and the calculator. The first
    // place of the list when none has that name; nothing when the list is empty.
    void ZeigeOrt(const QString& name);
    // The name of the place last chosen; a null text before any choice.
    QString GewaehlterOrt() const { return gewaehlterOrt_; }
    // The places list changed (the editor, the converter, another program):
    // the place box shows it anew and keeps the place it showed where the
    // list still has it, else shows the first; fields and calculator follow.
    void OrteGeaendert();
    // The date the window calculates for.
    QDate Datum() const;
    void SetzeDatum(const QDate& tag);
    // The day the result fields show; nothing while they show none (also
    // on a date the place's clock never showed).
    std::optional<Tagesergebnis> GezeigterTag() const;
    // The owner of the shown day: the place the fields showed at the last
    // calculation, with its origin, the date and the model, and that day.
    const TagWahl& Tageswahl() const { return *tagWahl_; }
    // The calculator with the place the fields show; null outside the
    // window's life.
    const TRechner* Rechner() const { return rechner.get(); }

    // The folder of the places file.
    QString DatenOrdner();

    // Shows a city of the search as choosing a place shows a place: its name
    // in the place box (which then selects no place of the list), its
    // coordinates, its region's clock; the times are computed at once.
    void ZeigeStadt(const Stadt& stadt);
    // Where the search finds its cities, the window's and those of the
    // places editor and the converter; the system's database unless set.
    void SetzeStadtquelle(Stadtquelle quelle);
    // Where the present moment comes from (days since 30 December 1899 in
    // universal time), for "Heute", the sun's position in the status bar and
    // the day view; the system clock until set.
    void SetzeJetzt(std::function<double()> quelle);

signals:
    // The result fields were filled with a day, or emptied.
    void GezeigterTagGeaendert();
    // A place was chosen and taken over into the fields and the calculator.
    void OrtGewaehlt(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Life of the window.
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormActivate(QObject* Sender);
    void FormClose(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void AppException(QObject* Sender, const QString& meldung);

    // Commands.
    void act_endeExecute(QObject* Sender);
    void kurz_standortExecute(QObject* Sender);
    void kurz_rechnenExecute(QObject* Sender);
    void act_standortExecute(QObject* Sender);
    void act_positionExecute(QObject* Sender);
    void act_hilfeExecute(QObject* Sender);
    void act_infoExecute(QObject* Sender);
    void rib_tivarHelpButtonClick(QObject* Sender);
    bool AppHelp(int kontext);
    void act_jahrExecute(QObject* Sender);  // tivar_main_jahr.cpp
    void act_genauExecute(QObject* Sender);  // tivar_main_modell.cpp
    void act_sucheExecute(QObject* Sender);  // tivar_main_suche.cpp
    // The city search with that text; true when a city was chosen.
    bool SucheStadt(const QString& text);
    // "Zur Ortsliste hinzufügen" of the search: the city joins the places
    // file and the list, as the converter's take-over does; the search
    // dialog says so, and its boxes appear over it.
    void NimmStadtAuf(const Stadt& stadt, Tdlg_ortsuche& suche);
    // The place box shows a city of the search, which is the chosen place,
    // and selects no place of the list.
    bool StadtGezeigt() const;
    void act_tagExecute(QObject* Sender);    // tivar_main_tag.cpp
    void act_heuteExecute(QObject* Sender);  // tivar_main_tag.cpp

    // Calculation and inputs.
    void act_rechneExecute(QObject* Sender);
    // The slider's position in the zone field, whoever moved it.
    void trb_zoneChange(QObject* Sender);
    // The user moved the slider (keys, mouse, wheel): a whole-hour zone of
    // the user's own, before the new position is taken.
    void trb_zoneVonHand(QObject* Sender);
    void edt_nordExit(QObject* Sender);
    void edt_ostExit(QObject* Sender);
    void cmb_ortChange(QObject* Sender);
    // Enter in the place box: a name of the list chooses that place (also
    // typed in other case), any other opens the city search with it.
    void cmb_ortEnter(QObject* Sender);
    // "Bern (eigene Koordinaten)" in the box while the chosen place has
    // coordinates typed in place of its own; its name again when not.
    void ZeigeOrtsnamen();
    QString EigeneKoordinaten(const QString& name) const;
    // What the status bar says of the chosen place: its coordinates of its
    // own and whether its region suits them, or a typed name that is none
    // of the list.
    QString OrtHinweis() const;

    // Building the window (tivar_main_aufbau.cpp, tivar_main_befehle.cpp).
    void ErzeugeSteuerelemente();
    using Handler = void (Tfrm_main_tivar::*)(QObject*);
    // `bild` is one of the numbers of Bild (bilder.h); caption and hint are
    // translated in the window's context.
    QAction* ErzeugeBefehl(const char* name, const char* caption, int bild, const char* hinweis, Handler handler);
    void ErzeugeBefehle();
    void ErzeugeAuswertung(int tab);  // tivar_main_jahr.cpp
    void ErzeugeModellwahl();         // tivar_main_modell.cpp
    // "Heute" and "Tagesverlauf..." in the ribbon, their keys, and the clock
    // of the present (tivar_main_tag.cpp).
    void ErzeugeTagesbefehle();
    // Where the sun stands now at the place of the shown day, when that day
    // is today on its clock: "Sonne 23° über dem Horizont, Azimut 214° SW";
    // else empty.
    QString SonneJetzt() const;
    void ErzeugeRibbon();
    void SetzeTabReihenfolge();
    void VerbindeEreignisse();
    void SetzeZugang();  // tivar_main_zugang.cpp: names for screen readers

    // The day and clock a calculation takes, as the controls show them: the
    // chosen place's region, else the whole hours of the zone field, which
    // throw EConvertError for a text that is no whole number.
    Uhr GezeigteUhr() const;
    int GezeigteZone() const;
    double GezeigtesDatum() const;

    // The clock of the chosen place in the zone field, the slider and beside
    // them (tivar_main_uhr.cpp); the status bar tells a stored value that is
    // used otherwise.
    void SetzeUhr(const Uhr& uhr, const QString& hinweis);
    // The region's offset on the date shown, after the date changed.
    void ZeigeRegion();

    // Hands what the inputs show to the calculator, as leaving both
    // coordinate fields would, and to the owner of the day: the place with
    // the clock shown, the date and the model. False for a latitude beyond
    // the poles, which is reported, named in the status bar and not used.
    bool UebernimmEingaben();
    // Leaving a coordinate field with the value read from it (edt_nordExit,
    // edt_ostExit, and a calculation, which reads each field once).
    void NimmBreite(double grad);
    void NimmLaenge(double grad);
    // The place of row `index` in the fields, the slider and the calculator,
    // as choosing it in the box does; the box itself is left alone.
    void UebernimmOrt(int index);
    // A place in the fields, the slider and the calculator, as choosing it
    // does; the box and the name of the chosen place are left alone.
    void UebernimmWahl(const OrtWahl& wahl);
    // The chosen place as the owner of the day has it where the one rule of
    // a stored place refuses it: with the defaults the fields then show.
    static Wahlort WahlortMitVorgaben(const OrtWahl& wahl, Ortsquelle quelle);
    // Selects the place of that name in the box, else the first one, and
    // takes it over; nothing when the box is empty.
    void WaehleOrt(const QString& name);
    // The place box shows the places list, the row `auswahl` selected (-1: none).
    void FuelleOrtAuswahl(int auswahl);
    // The chosen place's name in the settings, read at start, written at the end.
    QString GemerkterOrt() const;
    void MerkeOrt() const;
    // The owner's day in the result fields and the calculator, or none.
    void ZeigeTag();
    QList<QLineEdit*> ErgebnisFelder() const;  // the nine, in the order of Ergebnis
    void ZeigeErgebnisse(const Tagesergebnis& tag);
    void LeereErgebnisse();
    // The model setting, read at start; the status bar names the model.
    void LiesModell();
    void ZeigeModell(Modell modell);

    void LiesPlatzierung();
    void SchreibePlatzierung();
    // Notes the place the window has while it is shown and neither
    // maximized nor minimized.
    void MerkeNormalePlatzierung();

    // The notes on the inputs and on the shown times, and the automatic
    // calculation (tivar_main_stand.cpp).
    struct Eingaben {
        double breite = 0.0;  // as read, the default for a text that is no number
        double laenge = 0.0;
        QDate datum;
        QString uhr;  // the region and the zone field
        Modell modell = Modell::kompakt;
        QString beschreibung;  // the note naming place, date and clock
        bool operator==(const Eingaben& b) const;
    };
    Eingaben JetzigeEingaben() const;
    // The result fields now show the times of the present inputs, on the
    // clock of that description; or they show none.
    void MerkeErgebnisEingaben(const QString& uhr);
    void VergissErgebnisEingaben();
    // The status bar says for which inputs the shown times are while they
    // are not the present ones.
    void PruefeStand();
    // A coordinate field whose text is no number, and a stored zone or
    // region used otherwise, in the status bar.
    void ZeigeEingabehinweise();
    QString KoordinatenHinweis() const;  // tivar_main_rechnen.cpp
    // What the status bar says of one coordinate field whose text is no
    // number (nor a pair); empty for a number.
    QString FeldHinweis(const QLineEdit* feld) const;
    void MarkiereKoordinatenfeld(QLineEdit* feld);
    // A latitude and longitude in one text in either field: each field gets
    // its half and the status bar says so. False where there is none.
    bool TeileKoordinatenpaar();
    // "Uhr: UTC+1 das ganze Jahr, ohne Sommerzeit" for a clock without a
    // region; empty for a region.
    QString UhrHinweis() const;
    void ErzeugeAutomatik();
    void LiesAutomatik();
    void act_autoExecute(QObject* Sender);
    // Computes when "Automatisch" is checked, after a change of an input.
    void RechneAutomatisch();

    // Controls, named as the window's layout names them (also as object names).
    TRibbon* rib_tivar = nullptr;
    TRibbonGruppe* grp_rechnen = nullptr;
    TRibbonGruppe* grp_fuktion = nullptr;
    TRibbonGruppe* grp_auswertung = nullptr;
    TRibbonGruppe* grp_hilfe = nullptr;
    QLabel* lbl_stunde = nullptr;
    TZonenRegler* trb_zone = nullptr;
    QLabel* lbl_minus = nullptr;
    QLabel* lbl_name = nullptr;
    QLabel* lbl_plus = nullptr;
    QLabel* lbl_datum = nullptr;
    QDateEdit* dtp_tivar = nullptr;
    QLabel* lbl_zone = nullptr;
    QLineEdit* edt_zone = nullptr;
    QLabel* lbl_region = nullptr;  // beside the zone field: the chosen place's region and its offset
    QLabel* lbl_ort = nullptr;
    QComboBox* cmb_ort = nullptr;
    QLabel* lbl_Nord = nullptr;
    QLineEdit* edt_nord = nullptr;
    QLabel* lbl_osten = nullptr;
    QLineEdit* edt_ost = nullptr;
    QLabel* lbl_aufgang = nullptr;
    QLineEdit* edt_aufgang = nullptr;
    QLabel* lbl_untergang = nullptr;
    QLineEdit* edt_untergang = nullptr;
    QLabel* lbl_tag = nullptr;
    QLineEdit* edt_tag = nullptr;
    QLabel* lbl_anfang = nullptr;
    QLineEdit* edt_dam_an = nullptr;
    QLabel* lbl_ende = nullptr;
    QLineEdit* edt_dam_aus = nullptr;
    QLabel* lbl_morgen = nullptr;
    QLineEdit* edt_zeit_anfang = nullptr;
    QLabel* lbl_abend = nullptr;
    QLineEdit* edt_zeit_ende = nullptr;
    QLabel* lbl_astro_start = nullptr;
    QLineEdit* edt_astro_begin = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* edt_astro_ende = nullptr;
    QPushButton* btn_berechne = nullptr;
    QStatusBar* stb_tivar = nullptr;
    TStatusText* lbl_stand = nullptr;  // in the status bar: the inputs the shown times belong to
    TStatusText* lbl_lage = nullptr;  // in the status bar: why times of the day are missing
    // In the status bar: a coordinate that is no number, a stored zone or
    // region used otherwise.
    TStatusText* lbl_zonenhinweis = nullptr;
    QLabel* lbl_modell = nullptr;  // in the status bar: the model the shown times come from
    QList<QIcon> iml_tivar;  // the command pictures

    // Commands, held together by acm_tivar.
    QObject* acm_tivar = nullptr;
    QAction* act_close = nullptr;
    QAction* act_calc = nullptr;
    QAction* act_ort = nullptr;
    QAction* act_pos = nullptr;
    QAction* act_help = nullptr;
    QAction* act_inf = nullptr;
    QAction* act_jahr = nullptr;
    QAction* act_genau = nullptr;  // checked: the precise model instead of the compact one
    QAction* act_auto = nullptr;   // checked: compute after every change of an input
    QAction* act_suche = nullptr;  // "Ort suchen…"
    QAction* act_tag = nullptr;    // the day view
    QAction* act_heute = nullptr;  // today's date on the place's clock, computed
    QAction* kurz_standort = nullptr;
    QAction* kurz_rechnen = nullptr;

    // The calculator; it exists from creation to destruction.
    std::unique_ptr<TRechner> rechner;

    OrtTabelle& orte_;
    Tdlg_ort* ortEditor_ = nullptr;
    Tdlg_position* umrechner_ = nullptr;

    bool aktiviert_ = false;
    bool maximiertOeffnen_ = false;  // closed maximized last time
    // The frame's place and the client's size the window has when it is
    // normal: as read at start, then as last seen so. A maximized window
    // is stored with it, never with a place worked out from its maximized
    // frame, which a window manager may draw without borders.
    QRect normalPlatz_;
    bool fehlerberichtGesetzt_ = false;
    // The last latitude the user was warned about, so that the warning
    // comes once for a value and not each time the field is passed.
    std::optional<double> gewarnteBreite_;
    std::optional<double> gewarnteLaenge_;  // the same for a longitude beyond the date line
    // The name of the place last chosen; chosen again at the next start.
    QString gewaehlterOrt_;
    // The chosen place's region, known to the system; empty while the zone
    // field's whole hours count (no region, or the user moved the slider).
    QString region_;
    // The model of the next calculation, as "Genau" says.
    Modell modell_ = Modell::kompakt;
    // The shown place, date, model and day.
    TagWahl* tagWahl_ = nullptr;
    // The inputs of the shown times.
    std::optional<Eingaben> ergebnisEingaben_;
    // What the status bar says of the chosen place's stored zone or region.
    QString zonenHinweis_;
    // What it says of a pair parted into the two fields, until the next
    // typing or choice.
    QString paarHinweis_;
    // A typed name the list does not have, until the next choice or typing.
    QString unbekannterOrt_;
    bool automatisch_ = false;
    bool rechnetAutomatisch_ = false;
    // Where the search finds its cities.
    Stadtquelle stadtquelle_ = DatenbankAbfrage;
    Gegenwart* gegenwart_ = nullptr;  // the present moment
};

extern Tfrm_main_tivar* frm_main_tivar;

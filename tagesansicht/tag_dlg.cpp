#include "tag_dlg.h"

#include "bericht.h"
#include "datum.h"
#include "diagrammteile.h"
#include "ereignis.h"
#include "gegenwart.h"
#include "hilfe.h"
#include "hinweis.h"
#include "schutz.h"
#include "sprache.h"
#include "standbericht.h"
#include "tag_diagramm.h"
#include "tagwahl.h"
#include "zahlformat.h"

#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A clock time of a moment: its minute, also where the date arithmetic
// lands a hair before it.
QString ZeitText(double stunden) { return QString::fromStdString(Uhrzeit(stunden + 1e-6).value_or("")); }

// A table as wide as its columns need, whatever font the style gives it;
// with ganzeHoehe as high as its rows too.
QTableWidget* NeueTabelle(QWidget* eltern, const QStringList& spalten, bool ganzeHoehe)
{
    auto* t = new QTableWidget(0, static_cast<int>(spalten.size()), eltern);
    t->setHorizontalHeaderLabels(spalten);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One stop for Tab; the arrow keys go from row to row.
    t->setTabKeyNavigation(false);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setAlternatingRowColors(true);
    t->setWordWrap(false);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(ganzeHoehe ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    t->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    t->setSizePolicy(QSizePolicy::Minimum, ganzeHoehe ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    return t;
}

// A label for a control, its mnemonic moving the focus there. A screen
// reader takes a table's name from the table alone, not from its label.
QLabel* Beschriftet(const QString& text, QWidget* feld, QWidget* eltern, const char* name)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    l->setBuddy(feld);
    if (qobject_cast<QAbstractItemView*>(feld)) feld->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    return l;
}

// The clock hours of a mouse position over a chart; nothing outside its plot area.
std::optional<double> StundeUnter(QChartView* ansicht, const QPoint& pos)
{
    QChart* d = ansicht->chart();
    const QPointF imDiagramm = d->mapFromScene(ansicht->mapToScene(pos));
    if (!d->plotArea().contains(imDiagramm)) return std::nullopt;
    return std::clamp(d->mapToValue(imDiagramm).x(), 0.0, 24.0);
}

}  // namespace

Tdlg_tag::Tdlg_tag(QWidget* parent) : Diagrammdialog(parent, HilfeThema::kTagesverlauf)
{
    setWindowTitle(tr("Tagesverlauf"));
    gegenwart = new Gegenwart(this);
    gegenwart->setObjectName(QStringLiteral("gegenwart"));
    connect(gegenwart, &Gegenwart::Minute, this, Bewacht(this, &Tdlg_tag::Takt));
    tagWahl_ = new TagWahl(this);

    chv_hoehe = Diagramm::NeueAnsicht(Diagramme());
    chv_azimut = Diagramm::NeueAnsicht(Diagramme());
    chv_hoehe->setObjectName(QStringLiteral("chv_hoehe"));
    chv_azimut->setObjectName(QStringLiteral("chv_azimut"));
    chv_hoehe->setAccessibleName(tr("Höhe der Sonne über den Tag"));
    chv_azimut->setAccessibleName(tr("Azimut der Sonne über den Tag"));
    SetzeHinweis(chv_hoehe, tr("Höhe der Sonne|Mit der Maus oder den Pfeiltasten einen Zeitpunkt ablesen"));
    SetzeHinweis(chv_azimut, tr("Azimut der Sonne|Mit der Maus oder den Pfeiltasten einen Zeitpunkt ablesen"));
    OrdneDiagramme(chv_hoehe, chv_azimut, "lgd_tag");
    for (QChartView* v : {chv_hoehe, chv_azimut}) {
        v->setFocusPolicy(Qt::StrongFocus);
        Diagramm::ZeigeFokus(v);
        v->installEventFilter(this);
        v->viewport()->installEventFilter(this);
    }

    tbl_ereignisse = NeueTabelle(this, {tr("Zeit"), tr("Ereignis"), tr("Höhe"), tr("Azimut"), tr("Dauer")}, false);
    tbl_ereignisse->setObjectName(QStringLiteral("tbl_ereignisse"));
    tbl_laengen = NeueTabelle(this, {tr("Zeitraum"), tr("Von"), tr("Bis"), tr("Länge")}, true);
    tbl_laengen->setObjectName(QStringLiteral("tbl_laengen"));
    lbl_ereignisse = Beschriftet(tr("&Ereignisse des Tages"), tbl_ereignisse, this, "lbl_ereignisse");
    lbl_laengen = Beschriftet(tr("&Längen"), tbl_laengen, this, "lbl_laengen");
    lbl_fehlend = new QLabel(this);
    lbl_fehlend->setObjectName(QStringLiteral("lbl_fehlend"));
    lbl_fehlend->setWordWrap(true);
    lbl_jetzt = new QLabel(this);
    lbl_jetzt->setObjectName(QStringLiteral("lbl_jetzt"));
    lbl_jetzt->setWordWrap(true);
    QFont fett = lbl_jetzt->font();
    fett.setBold(true);
    lbl_jetzt->setFont(fett);
    lbl_stand = NeueAblesezeile("lbl_stand");

    spn_schritt = new QSpinBox(this);
    spn_schritt->setObjectName(QStringLiteral("spn_schritt"));
    spn_schritt->setRange(1, 60);
    spn_schritt->setSuffix(tr(" min"));
    SetzeHinweis(spn_schritt, tr("Schritt|Minuten zwischen den Zeilen der CSV-Datei"));
    lbl_schritt = Beschriftet(tr("CSV-&Schritt"), spn_schritt, this, "lbl_schritt");

    QHBoxLayout* knoepfe = BaueKnoepfe(
        {tr("Als &Bild speichern..."), tr("Als CS&V speichern..."),
         tr("Als Bild speichern|Die Diagramme als PNG-Bild speichern"),
         tr("Als CSV speichern|Höhe und Azimut der Sonne über den Tag als CSV-Datei speichern"),
         tr("Hilfe|Hilfe zum Tagesverlauf anzeigen")},
        {lbl_schritt, spn_schritt});

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(lbl_ereignisse);
    rechts->addWidget(tbl_ereignisse, 1);
    rechts->addWidget(lbl_laengen);
    rechts->addWidget(tbl_laengen);
    rechts->addWidget(lbl_fehlend);
    // The tables as wide as their columns; the charts take the rest.
    auto* oben = new QHBoxLayout;
    oben->addWidget(Diagramme(), 1);
    oben->addLayout(rechts, 0);

    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben, 1);
    haupt->addWidget(lbl_jetzt);
    haupt->addWidget(lbl_stand);
    haupt->addLayout(knoepfe);
    setTabOrder(chv_hoehe, chv_azimut);
    setTabOrder(chv_azimut, tbl_ereignisse);
    setTabOrder(tbl_ereignisse, tbl_laengen);
    // The row of buttons, made after the tables, follows them (BaueKnoepfe).
    // Like the year view, most of the main window, within the screen.
    const QSize platz = screen()->availableGeometry().size() - QSize(40, 80);
    resize(QSize(1240, 780).boundedTo(platz));
}

void Tdlg_tag::Setze(const Ort& ort, double datum, Modell modell)
{
    datum_ = std::floor(datum);
    tagWahl_->WaehleOrt(Wahlort{ort, QString(), Ortsquelle::felder});
    tagWahl_->SetzeModell(modell);
    Rechne();
}

void Tdlg_tag::Setze(const TagWahl& wahl)
{
    datum_ = std::floor(wahl.Datum());
    tagWahl_->WaehleOrt(wahl.Gewaehlt());
    tagWahl_->SetzeModell(wahl.GewaehltesModell());
    Rechne();
}

void Tdlg_tag::SetzeJetzt(std::function<double()> quelle)
{
    gegenwart->SetzeQuelle(std::move(quelle));
    Takt();
}

// A date the model cannot compute shows the sun's course alone.
void Tdlg_tag::Rechne()
{
    tagWahl_->SetzeDatum(datum_);
    tagWahl_->Rechne();
    tag_ = Tagesergebnis();
    tag_.datum = datum_;
    if (tagWahl_->Tag()) tag_ = *tagWahl_->Tag();
    StaendeDerErgebnisse(GezeigterOrt().lage, tag_, staende_);
    Tageskurve(GezeigterOrt(), datum_, 1, kurve_);
    nachbarn_ = {};
    heute_ = DatumAm(gegenwart->Jetzt()) == datum_;
    zeiger_.reset();
    FuelleEreignisse();
    FuelleLaengen();
    ZeigeFehlende();
    BaueDiagramme();
    ZeigeJetzt();
}

QChart* Tdlg_tag::HoehenDiagramm() const { return chv_hoehe->chart(); }

QChart* Tdlg_tag::AzimutDiagramm() const { return chv_azimut->chart(); }

const Ort& Tdlg_tag::GezeigterOrt() const { return tagWahl_->Gewaehlt().ort; }

double Tdlg_tag::DatumAm(double moment) const { return std::floor(moment + GezeigterOrt().uhr.Bei(moment).minuten / 1440.0); }

QString Tdlg_tag::Titel() const
{
    const Kalendertag k = DecodeDate(datum_);
    const Versatz versatz = GezeigterOrt().uhr.Am(datum_);
    const QString uhr = !GezeigterOrt().uhr.Name().empty()
                            ? QString::fromStdString(GezeigterOrt().uhr.Beschreibung(versatz))
                            : tr("Zone %1").arg(QString::fromStdString(UtcVersatzText(versatz.minuten)).mid(3));
    const double breite = GezeigterOrt().lage.breiteGrad, laenge = GezeigterOrt().lage.laengeGrad;
    return tr("Sonnenstand am %1 · %2 %3, %4 %5 · %6 · Modell %7")
        .arg(Sprache::KurzerDatumstext(QDate(k.jahr, k.monat, k.tag)))
        .arg(GradText(std::abs(breite), 2), breite < 0 ? tr("S", "Süden") : tr("N", "Norden"))
        .arg(GradText(std::abs(laenge), 2), laenge < 0 ? tr("W", "Westen") : tr("O", "Osten"))
        .arg(uhr, QString::fromUtf8(ModellName(tagWahl_->GewaehltesModell())));
}

QString Tdlg_tag::OrtsName() const { return tagWahl_->Gewaehlt().name.trimmed(); }

// The place's name above what the chart's title says, and the day's events
// as the table lists them: the picture tells on its own where and when.
Diagrammdialog::Bildtexte Tdlg_tag::BildTexte() const
{
    Bildtexte texte;
    texte.kopf << (OrtsName().isEmpty() ? tr("Eigene Koordinaten") : OrtsName()) << Titel();
    QStringList kopf;
    for (int c = 0; c < tbl_ereignisse->columnCount(); ++c) {
        kopf << tbl_ereignisse->horizontalHeaderItem(c)->text();
        // The times and numbers stand right, as in the table.
        texte.rechtsbuendig << (c != 1);
    }
    texte.tabelle << kopf;
    for (int r = 0; r < tbl_ereignisse->rowCount(); ++r) {
        QStringList zeile;
        for (int c = 0; c < tbl_ereignisse->columnCount(); ++c)
            zeile << (tbl_ereignisse->item(r, c) ? tbl_ereignisse->item(r, c)->text() : QString());
        texte.tabelle << zeile;
    }
    return texte;
}

void Tdlg_tag::BaueDiagramme()
{
    const Tagesbild bild{kurve_, tag_, staende_, JetztPunkt()};
    ZeigeMitLegende(chv_hoehe, BaueHoehenDiagramm(bild, Titel()));
    PasseTitel();
    Diagramm::Ersetze(chv_azimut, BaueAzimutDiagramm(bild));
    ZeigeZeiger(zeiger_);
}

void Tdlg_tag::Takt()
{
    const bool warHeute = heute_;
    const double heute = DatumAm(gegenwart->Jetzt());
    if (warHeute && heute == datum_ + 1.0) {
        // Midnight on the place's clock: the view of today goes on to the new day.
        datum_ = heute;
        Rechne();
        return;
    }
    heute_ = heute == datum_;
    if (heute_ != warHeute) BaueDiagramme();
    ZeigeJetzt();
}

std::optional<Kurvenpunkt> Tdlg_tag::JetztPunkt() const
{
    if (!heute_) return std::nullopt;
    const double jetzt = gegenwart->Jetzt();
    return Kurvenpunkt{jetzt, UhrzeitAm(GezeigterOrt().uhr, datum_, jetzt), GezeigterOrt().uhr.Bei(jetzt), SonnenstandAm(GezeigterOrt().lage, jetzt)};
}

void Tdlg_tag::ZeigeJetzt()
{
    const std::optional<Kurvenpunkt> jetzt = JetztPunkt();
    const std::optional<double> stunden = jetzt ? std::optional<double>(jetzt->stunden) : std::nullopt;
    SetzeLinie(HoehenDiagramm(), kJetztLinie, stunden);
    SetzeLinie(AzimutDiagramm(), kJetztLinie, stunden);
    SetzePunkt(HoehenDiagramm(), kJetztPunkt, stunden, jetzt ? jetzt->stand.hoeheGeometrisch : 0.0);
    lbl_jetzt->setVisible(jetzt.has_value());
    if (!jetzt) {
        lbl_jetzt->clear();
        return;
    }
    const QString naechstes = NaechstesText(jetzt->moment);
    lbl_jetzt->setText(tr("Jetzt %1: %2").arg(ZeitText(jetzt->stunden), SonnenText(jetzt->stand)) +
                       (naechstes.isEmpty() ? QString() : QStringLiteral(" · ") + naechstes));
}

const Tagesergebnis* Tdlg_tag::Nachbar(int i)
{
    if (!nachbarn_[i]) nachbarn_[i] = tagWahl_->TagAm(datum_ + (i == 0 ? -1.0 : 1.0));
    return nachbarn_[i] ? &*nachbarn_[i] : nullptr;
}

// The first event after the moment: of this day, of the day before (its
// twilight may end after midnight) or of the next.
QString Tdlg_tag::NaechstesText(double jetzt)
{
    std::optional<std::pair<Moment, Ergebnis>> naechstes;
    const auto pruefe = [&](const Tagesergebnis& tag) {
        for (int i = 0; i < tag.Anzahl(); ++i) {
            const Moment m = MomentDesErgebnisses(tag, ErgebnisNr(i));
            if (m > jetzt && (!naechstes || m < naechstes->first)) naechstes = std::make_pair(m, ErgebnisNr(i));
        }
    };
    pruefe(tag_);
    for (int i = 0; i < 2; ++i)
        if (const Tagesergebnis* nachbar = Nachbar(i)) pruefe(*nachbar);
    if (!naechstes) return QString();
    const double uhrzeit = std::fmod(UhrzeitAm(GezeigterOrt().uhr, datum_, naechstes->first) + 48.0, 24.0);
    return RestText(naechstes->second, (naechstes->first - jetzt) * 1440.0, uhrzeit);
}

QString Tdlg_tag::SonnenText(const Sonnenstand& stand)
{
    const long hoehe = std::lround(stand.hoehe);
    const long azimut = std::lround(stand.azimut) % 360;
    const QString richtung = QString::fromUtf8(HimmelsrichtungText(stand.azimut));
    return stand.hoehe >= 0.0 ? tr("Sonne %1° über dem Horizont, Azimut %2° %3").arg(hoehe).arg(azimut).arg(richtung)
                              : tr("Sonne %1° unter dem Horizont, Azimut %2° %3").arg(-hoehe).arg(azimut).arg(richtung);
}

QString Tdlg_tag::RestText(Ergebnis e, double minuten, double uhrzeit)
{
    // Begun minutes count whole; a time a hair past its minute is none.
    const long ganz = std::max(0L, static_cast<long>(std::ceil(minuten - 1e-3)));
    // The golden and blue hour's labels end in "von" or "bis" and read as a
    // phrase only with their time, as in the text of tivar-cli.
    const QString name = EreignisVon(e).gruppe
                             ? tr("%1 %2,").arg(QString::fromUtf8(ErgebnisName(e)), ZeitText(uhrzeit))
                             : QString::fromUtf8(ErgebnisName(e));
    if (ganz < 60) return tr("%1 in %2 min").arg(name).arg(ganz);
    if (ganz % 60 == 0) return tr("%1 in %2 h").arg(name).arg(ganz / 60);
    return tr("%1 in %2 h %3 min").arg(name).arg(ganz / 60).arg(ganz % 60);
}

QString Tdlg_tag::StandText(double stunden, const Sonnenstand& stand)
{
    const QString zeit = ZeitText(stunden);
    const QString richtung = QString::fromUtf8(HimmelsrichtungText(stand.azimut));
    QString text = tr("%1 · Höhe %2 (ohne Refraktion %3) · Azimut %4 %5")
                       .arg(zeit, GradText(stand.hoehe), GradText(stand.hoeheGeometrisch), GradText(stand.azimut),
                            richtung);
    const double schatten = Schattenlaenge(stand);
    if (!std::isfinite(schatten)) return text + tr(" · kein Schatten: die Sonne steht unter dem Horizont");
    const double weg = std::fmod(stand.azimut + 180.0, 360.0);
    return text + tr(" · Schatten eines 1-m-Stabs %1 m nach %2 (%3)")
                      .arg(QString::fromStdString(FormatFloat(schatten < 10.0 ? "0.00" : "0.0", schatten,
                                                              BenutzerFormat())),
                           QString::fromUtf8(HimmelsrichtungText(weg)), GradText(weg, 0));
}

// The moment a clock hour of the chart stands for: between two points of
// the curve in time; where the clock skipped the hour, the moment it jumped.
std::optional<Kurvenpunkt> Tdlg_tag::PunktBei(double stunden) const
{
    for (size_t i = 0; i + 1 < kurve_.size(); ++i) {
        const Kurvenpunkt& a = kurve_[i];
        const Kurvenpunkt& b = kurve_[i + 1];
        if (!(a.stunden <= stunden && stunden <= b.stunden)) continue;
        const double anteil = a.versatz.minuten == b.versatz.minuten ? (stunden - a.stunden) / (b.stunden - a.stunden) : 1.0;
        const Moment m = a.moment + anteil * (b.moment - a.moment);
        return Kurvenpunkt{m, stunden, anteil < 1.0 ? a.versatz : b.versatz, SonnenstandAm(GezeigterOrt().lage, m)};
    }
    return std::nullopt;
}

void Tdlg_tag::ZeigeZeiger(std::optional<double> stunden)
{
    // The readout is of the whole minute under the mouse.
    if (stunden) stunden = std::round(*stunden * 60.0) / 60.0;
    zeiger_ = stunden;
    SetzeLinie(HoehenDiagramm(), kZeiger, stunden);
    SetzeLinie(AzimutDiagramm(), kZeiger, stunden);
    const std::optional<Kurvenpunkt> punkt = stunden ? PunktBei(*stunden) : std::nullopt;
    if (punkt) {
        ZeigeAblesung(StandText(punkt->stunden, punkt->stand), QString());
        return;
    }
    // Without a moment of its own the readout is of the present, or of noon.
    const std::optional<Kurvenpunkt> jetzt = JetztPunkt();
    const std::optional<Kurvenpunkt> mittag = PunktBei(tag_.Wert(Ergebnis::Mittag));
    const std::optional<Kurvenpunkt>& ersatz = jetzt ? jetzt : mittag;
    ZeigeAblesung(QString(), ersatz ? StandText(ersatz->stunden, ersatz->stand) : QString());
}

bool Tdlg_tag::TasteImDiagramm(int taste, Qt::KeyboardModifiers mod)
{
    const double minute = 1.0 / 60.0;
    const double schritt = mod & Qt::ShiftModifier ? minute : 10.0 * minute;
    const double jetzt = zeiger_.value_or(tag_.Wert(Ergebnis::Mittag) >= 0.0 && tag_.Wert(Ergebnis::Mittag) <= 24.0
                                              ? tag_.Wert(Ergebnis::Mittag)
                                              : 12.0);
    double neu;
    switch (taste) {
    case Qt::Key_Left: neu = jetzt - schritt; break;
    case Qt::Key_Right: neu = jetzt + schritt; break;
    case Qt::Key_PageUp: neu = jetzt - 1.0; break;
    case Qt::Key_PageDown: neu = jetzt + 1.0; break;
    case Qt::Key_Home: neu = 0.0; break;
    case Qt::Key_End: neu = 24.0; break;
    default: return false;
    }
    ZeigeZeiger(std::clamp(neu, 0.0, 24.0));
    return true;
}

// The place's name on a line of its own above the day's title, the title
// broken at its dots into lines as wide as the chart; a part wider than that
// (a long name) makes the font smaller, so that it is read whole instead of
// cut short.
void Tdlg_tag::PasseTitel()
{
    QChart* d = chv_hoehe->chart();
    if (!d) return;
    const QString trenner = QStringLiteral(" · ");
    QStringList teile = Titel().split(trenner);
    QFont schrift = chv_hoehe->font();
    schrift.setBold(true);
    // The chart's margins and the title's own on either side.
    const qreal platz = chv_hoehe->width() - 2.0 * d->margins().left() - 40.0;
    const auto breite = [&](const QString& text) { return QFontMetrics(schrift).horizontalAdvance(text); };
    const auto breitesterTeil = [&] {
        int b = breite(OrtsName());
        for (const QString& t : teile) b = std::max(b, breite(t));
        return b;
    };
    while (breitesterTeil() > platz && schrift.pointSizeF() > 6.0) schrift.setPointSizeF(schrift.pointSizeF() * 0.92);
    QStringList zeilen;
    if (!OrtsName().isEmpty()) zeilen << OrtsName();
    QString zeile;
    for (const QString& t : teile) {
        if (!zeile.isEmpty() && breite(zeile + trenner + t) > platz) {
            zeilen << zeile;
            zeile.clear();
        }
        zeile = zeile.isEmpty() ? t : zeile + trenner + t;
    }
    zeilen << zeile;
    for (QString& z : zeilen) z = z.toHtmlEscaped();
    d->setTitleFont(schrift);
    d->setTitle(zeilen.join(QStringLiteral("<br>")));
}

bool Tdlg_tag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == chv_hoehe && event->type() == QEvent::Resize) Geschuetzt([this] { PasseTitel(); });
    for (QChartView* ansicht : {chv_hoehe, chv_azimut}) {
        if (watched == ansicht && event->type() == QEvent::KeyPress) {
            const auto* taste = static_cast<QKeyEvent*>(event);
            bool behandelt = false;
            Geschuetzt([&] { behandelt = TasteImDiagramm(taste->key(), taste->modifiers()); });
            if (behandelt) return true;
        }
        if (watched != ansicht->viewport()) continue;
        if (event->type() == QEvent::MouseMove)
            Geschuetzt([&] { ZeigeZeiger(StundeUnter(ansicht, static_cast<QMouseEvent*>(event)->position().toPoint())); });
        else if (event->type() == QEvent::Leave)
            Geschuetzt([&] { ZeigeZeiger(std::nullopt); });
    }
    return QDialog::eventFilter(watched, event);
}

// "tagesverlauf_Bern_2026-12-14": the place's name as a file system takes
// it, umlauts kept, without a name for typed coordinates.
QString Tdlg_tag::Dateiname() const
{
    QString ort = OrtsName();
    static const QRegularExpression kNichtImNamen(QStringLiteral("[\\s/\\\\:*?\"<>|\\x00-\\x1f\\x7f]+"));
    ort.replace(kNichtImNamen, QStringLiteral("_"));
    while (ort.startsWith(QLatin1Char('_'))) ort.remove(0, 1);
    while (ort.endsWith(QLatin1Char('_'))) ort.chop(1);
    // A name of dots alone would be no name of a file.
    if (ort.count(QLatin1Char('.')) + ort.count(QLatin1Char('_')) == ort.size()) ort.clear();
    const QString datum = QString::fromStdString(IsoDatum(datum_));
    return ort.isEmpty() ? QStringLiteral("tagesverlauf_%1").arg(datum) : QStringLiteral("tagesverlauf_%1_%2").arg(ort, datum);
}

std::string Tdlg_tag::CsvText() const
{
    std::vector<Kurvenpunkt> punkte;
    Tageskurve(GezeigterOrt(), datum_, spn_schritt->value(), punkte);
    return StandCsv(datum_, punkte, &GezeigterOrt().uhr);
}

/*
 * Builds the Qt charts of one day: an altitude chart and an azimuth chart over a 0–24 hour axis.
 * Each chart has coloured bands for night, the twilights, day, the blue hour and the golden hour,
 * a curve broken into pieces, and on the altitude chart the event points and noon. Marken adds
 * named series that start empty (kZeiger, kJetztLinie, kJetztPunkt). SetzeLinie and SetzePunkt
 * later find these by objectName through SerieNamens and refill them, so they only act on a chart
 * built here. GradText and MittagText format the degree labels in the user's number format.
 */
#include "tag_diagramm.h"

#include "bericht.h"
#include "diagrammteile.h"
#include "ereignis.h"
#include "zahlformat.h"

#include <QAreaSeries>
#include <QChart>
#include <QCoreApplication>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

using namespace Diagramm;

namespace {

// The context of the charts' texts for translation.
struct TagDiagramm {
    // Gives tr() the context "TagDiagramm", the same one the QT_TRANSLATE_NOOP names in Baender
    // are marked with.
    Q_DECLARE_TR_FUNCTIONS(TagDiagramm)
};

const QColor kKurve(0xe0, 0x40, 0x1a);
const QColor kJetzt(0xff, 0x2d, 0x95);
// The alpha values keep the pointer and the horizon line translucent over the bands.
const QColor kZeigerFarbe(255, 255, 255, 200);
const QColor kHorizont(255, 255, 255, 150);

// The altitude of the events that bound a band, as the curve shows it.
double Grad(Hoehe h) { return HoehenangabeVon(h).genauGrad; }

// The y axis's range in degrees and its tick count.
struct Bereich {
    double unten;
    double oben;
    int striche;
};

// Whole tens (twenties for a long range) around the altitudes of the day.
Bereich Hoehenbereich(const std::vector<Kurvenpunkt>& kurve)
{
    // Starting both at 0 keeps the horizon inside the range even on a day the sun stays wholly
    // above or below it.
    double tief = 0.0, hoch = 0.0;
    for (const Kurvenpunkt& p : kurve) {
        tief = std::min(tief, p.stand.hoeheGeometrisch);
        hoch = std::max(hoch, p.stand.hoeheGeometrisch);
    }
    // Example: tief -20 and hoch 60 span 80°, so the step is 10. unten is floor(-22/10)·10 = -30,
    // oben is ceil(62/10)·10 = 70, and striche is 100/10 + 1 = 11. Both ends are clamped to ±90.
    const double schritt = hoch - tief > 100.0 ? 20.0 : 10.0;
    const double unten = std::max(-90.0, std::floor((tief - 2.0) / schritt) * schritt);
    const double oben = std::min(90.0, std::ceil((hoch + 2.0) / schritt) * schritt);
    return {unten, oben, static_cast<int>(std::lround((oben - unten) / schritt)) + 1};
}

// A band as stripes over the whole height, one per span.
QAreaSeries* Streifen(const QString& name, const std::vector<Spanne>& spannen, const Bereich& b, const QColor& farbe)
{
    QList<QPointF> oben;
    // Each span becomes a rectangle: up at von, across the top, down at bis. Between spans the
    // upper line runs along the bottom, leaving no area there.
    for (const Spanne& s : spannen)
        oben << QPointF(s.von, b.unten) << QPointF(s.von, b.oben) << QPointF(s.bis, b.oben) << QPointF(s.bis, b.unten);
    // With no span the upper line lies on the bottom, so the band's series exists with an empty
    // area.
    if (oben.isEmpty()) oben << QPointF(0.0, b.unten) << QPointF(24.0, b.unten);
    return Flaeche(name, {QPointF(0.0, b.unten), QPointF(24.0, b.unten)}, oben, farbe);
}

// Night, the twilights and day, each over the one before; the blue and the
// golden hour over them, the bands beneath showing through.
void Baender(QChart* d, const std::vector<Kurvenpunkt>& kurve, const Bereich& b, QAbstractAxis* x, QAbstractAxis* y)
{
    struct Band {
        const char* name;
        double unten;
        double oben;
        QColor farbe;
    };
    // Order matters: each band reaching 90° covers all above its lower altitude, so of each band
    // only the part below the next band's altitude stays visible.
    const Band baender[] = {
        {QT_TRANSLATE_NOOP("TagDiagramm", "Nacht"), -90.0, 90.0, kNacht},
        {QT_TRANSLATE_NOOP("TagDiagramm", "Astronomische Dämmerung"), Grad(Hoehe::Astronomisch), 90.0, kAstronomisch},
        {QT_TRANSLATE_NOOP("TagDiagramm", "Nautische Dämmerung"), Grad(Hoehe::Nautisch), 90.0, kNautisch},
        {QT_TRANSLATE_NOOP("TagDiagramm", "Bürgerliche Dämmerung"), Grad(Hoehe::Buergerlich), 90.0, kBuergerlich},
        {QT_TRANSLATE_NOOP("TagDiagramm", "Tag"), Grad(Hoehe::Sonne), 90.0, kTag},
        {QT_TRANSLATE_NOOP("TagDiagramm", "Blaue Stunde"), Grad(Hoehe::Blau), Grad(Hoehe::GoldBlau), kBlaueStunde},
        {QT_TRANSLATE_NOOP("TagDiagramm", "Goldene Stunde"), Grad(Hoehe::GoldBlau), Grad(Hoehe::Gold), kGoldeneStunde},
    };
    for (const Band& band : baender) {
        // Night lies behind everything, also where the clock skips hours.
        const std::vector<Spanne> spannen =
            band.unten <= -90.0 ? std::vector<Spanne>{{0.0, 24.0}} : SpannenZwischen(kurve, band.unten, band.oben);
        Hinzufuegen(d, Streifen(TagDiagramm::tr(band.name), spannen, b, band.farbe), x, y);
    }
}

// The curve in pieces: it breaks where the clock jumps, and for the azimuth
// where the sun passes north.
template <typename Wert>
void Kurve(QChart* d, const std::vector<Kurvenpunkt>& kurve, const QString& name, Wert wert, double sprung,
           QAbstractAxis* x, QAbstractAxis* y)
{
    // Starts with one empty piece, which the first point fills.
    QList<QList<QPointF>> stuecke{{}};
    for (size_t i = 0; i < kurve.size(); ++i) {
        // A new piece starts where the offset changes between neighbours or the value jumps by
        // more than sprung. For the azimuth, a step from near 360° to near 0° is such a jump.
        if (i > 0 && (kurve[i].versatz.minuten != kurve[i - 1].versatz.minuten ||
                      std::fabs(wert(kurve[i]) - wert(kurve[i - 1])) > sprung))
            stuecke.append(QList<QPointF>());
        stuecke.last() << QPointF(kurve[i].stunden, wert(kurve[i]));
    }
    for (int i = 0; i < stuecke.size(); ++i) {
        QLineSeries* s = Linie(stuecke[i]);
        s->setName(name);
        s->setPen(QPen(kKurve, 2.5));
        Hinzufuegen(d, s, x, y, i == 0);
    }
}

QScatterSeries* Punkte(const QString& name, const QList<QPointF>& punkte, const QColor& farbe, qreal groesse)
{
    auto* s = new QScatterSeries;
    s->setName(name);
    s->append(punkte);
    s->setMarkerSize(groesse);
    s->setColor(farbe);
    // A night-coloured border sets the marks apart from the light bands.
    s->setBorderColor(kNacht);
    return s;
}

// The marks of the present and of the moment under the mouse, empty until
// they are set.
void Marken(QChart* d, const std::optional<Kurvenpunkt>& jetzt, bool hoehe, QAbstractAxis* x, QAbstractAxis* y)
{
    // The mouse pointer's vertical line, empty until SetzeLinie fills it.
    QLineSeries* zeiger = Linie({});
    zeiger->setObjectName(QLatin1String(kZeiger));
    zeiger->setPen(QPen(kZeigerFarbe, 1.5, Qt::DotLine));
    Hinzufuegen(d, zeiger, x, y, false);

    QLineSeries* linie = Linie({});
    linie->setObjectName(QLatin1String(kJetztLinie));
    linie->setPen(QPen(kJetzt, 2.0, Qt::DashLine));
    // The present's line passes true as the last argument only when there is a present moment.
    Hinzufuegen(d, linie, x, y, jetzt.has_value());
    // Only the altitude chart gets the present's point, since jetzt's altitude is placed on the y
    // axis.
    if (hoehe) {
        QScatterSeries* punkt = Punkte(QString(), {}, kJetzt, 11.0);
        punkt->setObjectName(QLatin1String(kJetztPunkt));
        Hinzufuegen(d, punkt, x, y, false);
    }
    // Without a present moment, the series stay empty until the setters fill them.
    if (!jetzt) return;
    linie->setName(TagDiagramm::tr("Jetzt"));
    SetzeLinie(d, kJetztLinie, jetzt->stunden);
    if (hoehe) SetzePunkt(d, kJetztPunkt, jetzt->stunden, jetzt->stand.hoeheGeometrisch);
}

QAbstractSeries* SerieNamens(QChart* d, const char* name)
{
    // The first series with that objectName. The setters treat nullptr as nothing to do.
    for (QAbstractSeries* s : d->series())
        if (s->objectName() == QLatin1String(name)) return s;
    return nullptr;
}

QValueAxis* Gradachse(const QString& titel, double unten, double oben, int striche)
{
    auto* achse = new QValueAxis;
    achse->setRange(unten, oben);
    achse->setTickCount(striche);
    // Qt hands the format to printf as Latin-1 and reads the text it gets as
    // UTF-8: the degree sign goes in as the two bytes UTF-8 has for it.
    achse->setLabelFormat(QStringLiteral("%d") + QString::fromLatin1("\xc2\xb0"));
    achse->setTitleText(titel);
    achse->setGridLineColor(kRaster);
    return achse;
}

}  // namespace

QString GradText(double grad, int stellen)
{
    // stellen 2 gives the pattern "0.00"; 0 or fewer gives "0", no decimals.
    const std::string muster = stellen > 0 ? "0." + std::string(static_cast<size_t>(stellen), '0') : "0";
    return QString::fromStdString(FormatFloat(muster, grad, BenutzerFormat())) + QChar(0x00b0);
}

QString MittagText(const Tagesergebnis& tag, const Sonnenstand& mittag)
{
    // A noon without a time shows an empty time in the label.
    return TagDiagramm::tr("Mittag %1 · %2 mit Refraktion")
        .arg(QString::fromStdString(Uhrzeit(tag.Wert(Ergebnis::Mittag)).value_or("")), GradText(mittag.hoehe));
}

QChart* BaueHoehenDiagramm(const Tagesbild& bild, const QString& titel)
{
    QChart* d = NeuesDiagramm();
    d->setTitle(titel);
    QFont f = d->titleFont();
    f.setBold(true);
    d->setTitleFont(f);
    const Bereich bereich = Hoehenbereich(bild.kurve);
    auto* x = StundenAchse(TagDiagramm::tr("Uhrzeit"), 13);
    auto* y = Gradachse(TagDiagramm::tr("Höhe ohne Refraktion"), bereich.unten, bereich.oben, bereich.striche);
    d->addAxis(x, Qt::AlignBottom);
    d->addAxis(y, Qt::AlignLeft);
    Baender(d, bild.kurve, bereich, x, y);
    if (bereich.unten < 0.0 && bereich.oben > 0.0) {
        QLineSeries* horizont = Linie({QPointF(0.0, 0.0), QPointF(24.0, 0.0)});
        horizont->setObjectName(QStringLiteral("horizont"));
        horizont->setPen(QPen(kHorizont, 1.0, Qt::DashLine));
        Hinzufuegen(d, horizont, x, y, false);
    }
    Kurve(d, bild.kurve, TagDiagramm::tr("Sonnenhöhe"), [](const Kurvenpunkt& p) { return p.stand.hoeheGeometrisch; },
          90.0, x, y);

    QList<QPointF> ereignisse;
    for (int i = 0; i < ErgebnisAnzahlErweitert; ++i) {
        const Ergebnis e = ErgebnisNr(i);
        const double zeit = bild.tag.Wert(e);
        // The negated range test also drops NaN times, since every comparison with NaN is false.
        // Noon gets its own mark below.
        if (!IstZeitpunkt(e) || e == Ergebnis::Mittag || !(zeit >= 0.0 && zeit <= 24.0)) continue;
        // staende is indexed by the same result number i as the events.
        ereignisse << QPointF(zeit, bild.staende[static_cast<size_t>(i)].hoeheGeometrisch);
    }
    Hinzufuegen(d, Punkte(TagDiagramm::tr("Ereignisse"), ereignisse, Qt::white, 8.0), x, y);
    const double mittag = bild.tag.Wert(Ergebnis::Mittag);
    if (mittag >= 0.0 && mittag <= 24.0) {
        const Sonnenstand& stand = bild.staende[static_cast<size_t>(Ergebnis::Mittag)];
        QScatterSeries* s = Punkte(TagDiagramm::tr("Mittag"), {QPointF(mittag, stand.hoeheGeometrisch)}, kMittag, 10.0);
        s->setObjectName(QStringLiteral("mittag"));
        s->setBorderColor(Qt::white);
        s->setPointLabelsFormat(MittagText(bild.tag, stand));
        s->setPointLabelsVisible(true);
        // Dark on the day's light band, light on the dark ones of night and twilight.
        s->setPointLabelsColor(stand.hoeheGeometrisch > Grad(Hoehe::Sonne) ? kNacht : QColor(Qt::white));
        // The label may reach beyond the plot area instead of being cut off.
        s->setPointLabelsClipping(false);
        QFont schrift = s->pointLabelsFont();
        schrift.setBold(true);
        s->setPointLabelsFont(schrift);
        Hinzufuegen(d, s, x, y);
    }
    Marken(d, bild.jetzt, true, x, y);
    d->legend()->setAlignment(Qt::AlignBottom);
    return d;
}

QChart* BaueAzimutDiagramm(const Tagesbild& bild)
{
    QChart* d = NeuesDiagramm();
    // Fixed 0–360°, where 5 ticks give marks every 90°.
    const Bereich bereich{0.0, 360.0, 5};
    auto* x = StundenAchse(TagDiagramm::tr("Uhrzeit"), 13);
    auto* y = Gradachse(TagDiagramm::tr("Azimut"), bereich.unten, bereich.oben, bereich.striche);
    d->addAxis(x, Qt::AlignBottom);
    d->addAxis(y, Qt::AlignLeft);
    Baender(d, bild.kurve, bereich, x, y);
    // 180° as sprung breaks the azimuth curve where it wraps between 360° and 0°.
    Kurve(d, bild.kurve, TagDiagramm::tr("Azimut"), [](const Kurvenpunkt& p) { return p.stand.azimut; }, 180.0, x, y);
    Marken(d, bild.jetzt, false, x, y);
    d->legend()->hide();
    return d;
}

void SetzeLinie(QChart* diagramm, const char* name, std::optional<double> stunden)
{
    auto* s = qobject_cast<QLineSeries*>(SerieNamens(diagramm, name));
    if (!s) return;
    // The first vertical axis gives the line its full height from min to max.
    auto* y = qobject_cast<QValueAxis*>(diagramm->axes(Qt::Vertical).value(0));
    // No time or no value axis clears the series, so the line disappears.
    if (!stunden || !y) {
        s->clear();
        return;
    }
    s->replace({QPointF(*stunden, y->min()), QPointF(*stunden, y->max())});
}

void SetzePunkt(QChart* diagramm, const char* name, std::optional<double> stunden, double hoehe)
{
    auto* s = qobject_cast<QScatterSeries*>(SerieNamens(diagramm, name));
    if (!s) return;
    // nullopt clears the point.
    if (stunden)
        s->replace({QPointF(*stunden, hoehe)});
    else
        s->clear();
}

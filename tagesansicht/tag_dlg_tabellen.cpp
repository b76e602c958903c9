// The day view's tables: the day's twenty results in time order, the
// lengths of the golden and blue hours and the twilights, and why results
// are missing.
#include "tag_dlg.h"

#include "bericht.h"
#include "ereignis.h"
#include "tag_diagramm.h"
#include "zeittext.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A stretch of the day between two of its times.
struct Zeitspanne {
    const char* name;
    Ergebnis von;
    Ergebnis bis;
};
const Zeitspanne kZeitspannen[] = {
    {QT_TRANSLATE_NOOP("Tdlg_tag", "Goldene Stunde morgens"), Ergebnis::GoldMorgenBeginn, Ergebnis::GoldMorgenEnde},
    {QT_TRANSLATE_NOOP("Tdlg_tag", "Goldene Stunde abends"), Ergebnis::GoldAbendBeginn, Ergebnis::GoldAbendEnde},
    {QT_TRANSLATE_NOOP("Tdlg_tag", "Blaue Stunde morgens"), Ergebnis::BlauMorgenBeginn, Ergebnis::BlauMorgenEnde},
    {QT_TRANSLATE_NOOP("Tdlg_tag", "Blaue Stunde abends"), Ergebnis::BlauAbendBeginn, Ergebnis::BlauAbendEnde},
    {QT_TRANSLATE_NOOP("Tdlg_tag", "Bürgerliche Dämmerung morgens"), Ergebnis::DaemmerungBeginn, Ergebnis::Aufgang},
    {QT_TRANSLATE_NOOP("Tdlg_tag", "Bürgerliche Dämmerung abends"), Ergebnis::Untergang, Ergebnis::DaemmerungEnde},
    {QT_TRANSLATE_NOOP("Tdlg_tag", "Nautische Dämmerung morgens"), Ergebnis::NautischBeginn, Ergebnis::DaemmerungBeginn},
    {QT_TRANSLATE_NOOP("Tdlg_tag", "Nautische Dämmerung abends"), Ergebnis::DaemmerungEnde, Ergebnis::NautischEnde},
    {QT_TRANSLATE_NOOP("Tdlg_tag", "Astronomische Dämmerung morgens"), Ergebnis::AstroBeginn, Ergebnis::NautischBeginn},
    {QT_TRANSLATE_NOOP("Tdlg_tag", "Astronomische Dämmerung abends"), Ergebnis::NautischEnde, Ergebnis::AstroEnde},
};

QString Zeit(double stunden) { return QString::fromStdString(Uhrzeit(stunden).value_or(kKeineUhrzeit)); }

// An end of a span: the day's clock time, after midnight as 24:xx like the
// day's other times; one of the evening before with its clock time and a word.
QString SpannenZeit(double stunden)
{
    return stunden < 0.0 ? Tdlg_tag::tr("%1 (Vortag)").arg(Zeit(stunden + 24.0)) : Zeit(stunden);
}

// Why a time is missing, also where its altitude was crossed only on the
// other side of noon.
QString Grund(const Tagesergebnis& tag, Ergebnis e)
{
    const char* grund = ErgebnisGrund(tag, e);
    return *grund ? QString::fromUtf8(grund)
                  : QCoreApplication::translate("Tdlg_tag", "An diesem Tag gibt es diesen Zeitpunkt nicht.");
}

// Missing times stand back from the others and stay readable: the text's
// colour a third of the way towards the background keeps a contrast of
// 4.5:1 where the palette's own text has it many times over, as the grey of
// disabled text does not.
QColor Fehlfarbe(const QPalette& p)
{
    const QColor text = p.color(QPalette::Text), grund = p.color(QPalette::Base);
    const auto mische = [](int t, int g) { return (2 * t + g) / 3; };
    return QColor(mische(text.red(), grund.red()), mische(text.green(), grund.green()), mische(text.blue(), grund.blue()));
}

QTableWidgetItem* Zelle(const QString& text, const QString& tipp = QString())
{
    auto* z = new QTableWidgetItem(text);
    z->setToolTip(tipp);
    return z;
}

// What a row of the event table is sorted by: the moment of a time, the
// moment a length of time begins at (after the time there); the missing
// ones last, in the order of the results.
struct Zeile {
    Ergebnis ergebnis;
    double moment;  // NaN: missing
    bool dauer;
};

std::vector<Zeile> InZeitfolge(const Tagesergebnis& tag)
{
    std::vector<Zeile> zeilen;
    for (int i = 0; i < ErgebnisAnzahlErweitert; ++i) {
        const Ergebnis e = ErgebnisNr(i);
        const bool dauer = !IstZeitpunkt(e);
        const double moment = MomentDesErgebnisses(tag, dauer ? EreignisVon(e).von : e);
        zeilen.push_back({e, std::isnan(tag.Wert(e)) ? std::nan("") : moment, dauer});
    }
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) {
        if (std::isnan(a.moment) || std::isnan(b.moment)) return !std::isnan(a.moment) && std::isnan(b.moment);
        if (a.moment != b.moment) return a.moment < b.moment;
        return !a.dauer && b.dauer;
    });
    return zeilen;
}

void Passe(QTableWidget* t)
{
    t->resizeRowsToContents();
    t->updateGeometry();
}

}  // namespace

void Tdlg_tag::FuelleEreignisse()
{
    const std::vector<Zeile> zeilen = InZeitfolge(tag_);
    const bool region = !GezeigterOrt().uhr.Name().empty();
    const QColor fehlt = Fehlfarbe(tbl_ereignisse->palette());
    tbl_ereignisse->setRowCount(static_cast<int>(zeilen.size()));
    for (int r = 0; r < static_cast<int>(zeilen.size()); ++r) {
        const Zeile& z = zeilen[static_cast<size_t>(r)];
        const Ergebnis e = z.ergebnis;
        const QString name = QString::fromUtf8(ErgebnisName(e));
        QTableWidgetItem* zellen[5] = {};
        if (std::isnan(z.moment)) {
            const QString grund = Grund(tag_, e);
            zellen[0] = Zelle(QString::fromLatin1(kKeineUhrzeit), grund);
            zellen[1] = Zelle(name, grund);
            for (QTableWidgetItem* c : {zellen[0], zellen[1]}) c->setForeground(fehlt);
        } else if (z.dauer) {
            const Ereignisangabe& a = EreignisVon(e);
            zellen[0] = Zelle(tr("%1–%2").arg(Zeit(tag_.Wert(a.von)), Zeit(tag_.Wert(a.bis))));
            zellen[1] = Zelle(name);
            zellen[4] = Zelle(Zeit(tag_.Wert(e)));
        } else {
            QString zeit = Zeit(tag_.Wert(e));
            // A time read on the other side of a change of the clock says so.
            if (region && tag_.HatEigeneUhr(e))
                zeit += QStringLiteral(" (%1)").arg(QString::fromStdString(AndereUhrText(tag_.Ablesung(e), tag_.versatz)));
            const Sonnenstand& s = staende_[static_cast<size_t>(e)];
            zellen[0] = Zelle(zeit);
            zellen[1] = Zelle(name);
            // The events are crossings of geometric altitudes; noon's altitude is
            // the one seen, as in the chart's label, tivar-cli and the status bar.
            zellen[2] = e == Ergebnis::Mittag
                            ? Zelle(tr("%1 mit Refraktion").arg(GradText(s.hoehe)),
                                    tr("Höhe mit Refraktion, wo das Auge die Sonne sieht; die anderen Höhen "
                                       "ohne Refraktion, wie die Ereignisse bestimmt sind"))
                            : Zelle(GradText(s.hoeheGeometrisch));
            zellen[3] = Zelle(GradText(s.azimut) + QLatin1Char(' ') + QString::fromUtf8(HimmelsrichtungText(s.azimut)));
        }
        for (int c = 0; c < 5; ++c) {
            if (!zellen[c]) zellen[c] = Zelle(QString());
            if (c != 1) zellen[c]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tbl_ereignisse->setItem(r, c, zellen[c]);
        }
    }
    Passe(tbl_ereignisse);
}

void Tdlg_tag::FuelleLaengen()
{
    const QColor fehlt = Fehlfarbe(tbl_laengen->palette());
    tbl_laengen->setRowCount(static_cast<int>(std::size(kZeitspannen)));
    const Tagesergebnis leer;
    const Tagesergebnis* gestern = Nachbar(0);
    const Tagesergebnis* morgen = Nachbar(1);
    int r = 0;
    for (const Zeitspanne& z : kZeitspannen) {
        const Abschnitt a = AbschnittZwischen(gestern ? *gestern : leer, tag_, morgen ? *morgen : leer, z.von, z.bis);
        const Ergebnis fehlend = std::isnan(tag_.Wert(z.von)) ? z.von : z.bis;
        const QString grund = std::isnan(a.stunden) ? Grund(tag_, fehlend) : QString();
        QTableWidgetItem* zellen[4] = {Zelle(tr(z.name), grund), Zelle(SpannenZeit(a.von), grund),
                                       Zelle(SpannenZeit(a.bis), grund), Zelle(Zeit(a.stunden), grund)};
        // A span across noon or midnight says why one end lies beyond it.
        if (a.ueber != Uebergang::keiner)
            zellen[0]->setToolTip((a.ueber == Uebergang::mittag ? tr("Reicht über Mittag. %1")
                                                                : tr("Reicht über Mitternacht. %1"))
                                      .arg(Grund(tag_, fehlend)));
        for (int c = 0; c < 4; ++c) {
            if (c > 0) zellen[c]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (!grund.isEmpty()) zellen[c]->setForeground(fehlt);
            tbl_laengen->setItem(r, c, zellen[c]);
        }
        ++r;
    }
    Passe(tbl_laengen);
}

// The missing results, grouped by their reason.
void Tdlg_tag::ZeigeFehlende()
{
    if (tag_.bestand != Tagesbestand::einmal) {
        lbl_fehlend->setText(QString::fromStdString(TextBlock(tag_, false, &GezeigterOrt().uhr)).trimmed());
        return;
    }
    QStringList gruende;
    QList<QStringList> namen;
    int anzahl = 0;
    for (int i = 0; i < ErgebnisAnzahlErweitert; ++i) {
        const Ergebnis e = ErgebnisNr(i);
        if (!std::isnan(tag_.Wert(e))) continue;
        ++anzahl;
        const QString grund = Grund(tag_, e);
        qsizetype stelle = gruende.indexOf(grund);
        if (stelle < 0) {
            gruende << grund;
            namen << QStringList();
            stelle = gruende.size() - 1;
        }
        namen[stelle] << QString::fromUtf8(ErgebnisName(e));
    }
    if (anzahl == 0) {
        lbl_fehlend->setText(tr("Alle %1 Ereignisse des Tages finden statt.").arg(ErgebnisAnzahlErweitert));
        return;
    }
    QString text = tr("Es fehlen %1 von %2 Ereignissen:").arg(anzahl).arg(ErgebnisAnzahlErweitert);
    for (qsizetype i = 0; i < gruende.size(); ++i)
        text += QLatin1Char('\n') + tr("%1 (%2)").arg(gruende[i], namen[i].join(QStringLiteral(", ")));
    lbl_fehlend->setText(text);
}

/*
 * Zeige rebuilds the entries, each a pattern and its label, into two groups: area series first,
 * every other series after. Ordne lays each group out in centred rows of its own; resizeEvent and
 * Zeige call it to place the entries, heightForWidth calls it only to measure. sizeHint asks for
 * the width of each group on a single row, minimumSizeHint for the widest single entry, and the
 * layout then learns the height a width needs through heightForWidth.
 */
#include "legende.h"

#include <QAreaSeries>
#include <QChart>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPixmap>
#include <QScatterSeries>

namespace {

constexpr int kMusterBreite = 22;
constexpr int kMusterHoehe = 12;
constexpr int kAbstand = 18;  // between the entries of a row
constexpr int kZeilenAbstand = 2;
constexpr int kRandLinks = 8;
constexpr int kRandRechts = 8;
constexpr int kRandOben = 2;
constexpr int kRandUnten = 6;

// A filled square for a band, a stroke in the line's pen for a line, a
// dot for points.
QPixmap Muster(QAbstractSeries* reihe)
{
    // Series that are neither bands, lines nor points get a transparent pattern.
    QPixmap bild(kMusterBreite, kMusterHoehe);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    if (auto* band = qobject_cast<QAreaSeries*>(reihe)) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.setBrush(band->color());
        // An 11 px square, offset 5 px from the left of the 22 px pattern.
        p.drawRect(QRect(5, 0, kMusterHoehe - 1, kMusterHoehe - 1));
    } else if (auto* linie = qobject_cast<QLineSeries*>(reihe)) {
        p.setPen(linie->pen());
        p.drawLine(QPointF(1, kMusterHoehe / 2.0), QPointF(kMusterBreite - 1, kMusterHoehe / 2.0));
    } else if (auto* punkte = qobject_cast<QScatterSeries*>(reihe)) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(punkte->pen());
        p.setBrush(punkte->brush());
        const qreal d = kMusterHoehe - 3;
        p.drawEllipse(QRectF((kMusterBreite - d) / 2.0, 1.5, d, d));
    }
    return bild;
}

}  // namespace

Legende::Legende(QWidget* parent) : QWidget(parent)
{
    QSizePolicy art(QSizePolicy::Preferred, QSizePolicy::Preferred);
    art.setHeightForWidth(true);
    setSizePolicy(art);
}

void Legende::Zeige(QChart* diagramm)
{
    // The old entry widgets are deleted before new ones are made, so a repeated call leaves no
    // stale entries.
    for (QList<QWidget*>& gruppe : gruppen_) {
        qDeleteAll(gruppe);
        gruppe.clear();
    }
    for (QLegendMarker* m : diagramm->legend()->markers()) {
        if (!m->isVisible()) continue;
        auto* paar = new QWidget(this);
        auto* box = new QHBoxLayout(paar);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(4);
        auto* muster = new QLabel(paar);
        muster->setPixmap(Muster(m->series()));
        auto* eintrag = new QLabel(m->label(), paar);
        eintrag->setObjectName(QStringLiteral("legende"));
        box->addWidget(muster);
        box->addWidget(eintrag);
        paar->show();
        // Index 0 for bands, 1 for the rest; each group starts on a row of its own.
        gruppen_[qobject_cast<QAreaSeries*>(m->series()) ? 0 : 1] << paar;
    }
    updateGeometry();
    // updateGeometry makes the layout ask the new size; Ordne places the entries at once at the
    // present width.
    Ordne(width(), true);
}

int Legende::Ordne(int breite, bool setzen) const
{
    const int nutzbar = breite - kRandLinks - kRandRechts;
    int y = kRandOben;
    for (const QList<QWidget*>& gruppe : gruppen_) {
        // Rows are filled greedily: an entry goes on the row if it fits with its gap, otherwise it
        // starts the next one.
        for (int erster = 0; erster < gruppe.size();) {
            // As many entries as fit, one at least.
            int letzter = erster;
            int zeilenBreite = gruppe[erster]->sizeHint().width();
            while (letzter + 1 < gruppe.size() &&
                   zeilenBreite + kAbstand + gruppe[letzter + 1]->sizeHint().width() <= nutzbar)
                zeilenBreite += kAbstand + gruppe[++letzter]->sizeHint().width();
            int hoehe = 0;
            for (int i = erster; i <= letzter; ++i) hoehe = qMax(hoehe, gruppe[i]->sizeHint().height());
            // A single entry wider than the usable width starts at the left margin instead of a
            // negative offset and runs past the right edge.
            int x = kRandLinks + qMax(0, (nutzbar - zeilenBreite) / 2);
            for (int i = erster; i <= letzter; ++i) {
                const QSize groesse = gruppe[i]->sizeHint();
                if (setzen) gruppe[i]->setGeometry(QRect(QPoint(x, y + (hoehe - groesse.height()) / 2), groesse));
                x += groesse.width() + kAbstand;
            }
            y += hoehe + kZeilenAbstand;
            erster = letzter + 1;
        }
    }
    // The gap after the last row is replaced by the bottom margin; with no entries the height is 2
    // − 2 + 6 = 6 px.
    return y - kZeilenAbstand + kRandUnten;
}

int Legende::EinzeiligeBreite() const
{
    int breite = 0;
    for (const QList<QWidget*>& gruppe : gruppen_) {
        int zeile = 0;
        // The width of the wider group laid out as one row, gaps between entries only.
        for (QWidget* w : gruppe) zeile += (zeile > 0 ? kAbstand : 0) + w->sizeHint().width();
        breite = qMax(breite, zeile);
    }
    return breite + kRandLinks + kRandRechts;
}

int Legende::heightForWidth(int breite) const { return Ordne(breite, false); }

QSize Legende::sizeHint() const
{
    const int breite = EinzeiligeBreite();
    // The height is measured at the one-row width, so each group takes one row.
    return {breite, heightForWidth(breite)};
}

// As narrow as the widest entry; the rows it then needs are asked for by
// height for width.
QSize Legende::minimumSizeHint() const
{
    int breite = 0;
    for (const QList<QWidget*>& gruppe : gruppen_)
        for (QWidget* w : gruppe) breite = qMax(breite, w->sizeHint().width());
    // Its height is the one-row height; at the narrow width the layout obtains the real height
    // through heightForWidth.
    return {breite + kRandLinks + kRandRechts, sizeHint().height()};
}

void Legende::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Each resize places the entries anew for the new width.
    Ordne(width(), true);
}

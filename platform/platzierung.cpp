#include "platzierung.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int kTitelHoehe = 30;     // room for a title bar above the client area
constexpr int kGreifbareBreite = 100;

// The strip along the top edge, where the title bar is, lies fully within
// the screen's height and over enough of its width to be taken by the mouse.
bool Greifbar(const QRect& fenster, const QRect& schirm)
{
    const QRect kopf(fenster.left(), fenster.top(), std::max(fenster.width(), 1), kTitelHoehe);
    const QRect sichtbar = kopf.intersected(schirm);
    return sichtbar.height() == kTitelHoehe && sichtbar.width() >= std::min(kGreifbareBreite, kopf.width());
}

// The window's frame: the title bar above the client area.
int FensterHoehe(const QRect& fenster) { return fenster.height() + kTitelHoehe; }

QRect Hinein(const QRect& fenster, const QRect& schirm)
{
    const QSize groesse = fenster.size().boundedTo(QSize(schirm.width(), schirm.height() - kTitelHoehe));
    const int links = std::clamp(fenster.left(), schirm.left(), schirm.right() - groesse.width() + 1);
    const int oben = std::clamp(fenster.top(), schirm.top(), schirm.bottom() - groesse.height() - kTitelHoehe + 1);
    return QRect(QPoint(links, oben), groesse);
}

}  // namespace

QRect AufBildschirm(const QRect& fenster, const QList<QRect>& bildschirme)
{
    if (bildschirme.isEmpty()) return fenster;
    for (const QRect& schirm : bildschirme) {
        if (!Greifbar(fenster, schirm)) continue;
        const bool passt = fenster.width() <= schirm.width() && FensterHoehe(fenster) <= schirm.height();
        return passt ? fenster : Hinein(fenster, schirm);
    }
    return Hinein(fenster, bildschirme.first());
}

QRect AufBildschirm(const QRect& fenster)
{
    QList<QRect> flaechen;
    if (QScreen* erster = QGuiApplication::primaryScreen()) flaechen << erster->availableGeometry();
    for (QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen()) flaechen << s->availableGeometry();
    return AufBildschirm(fenster, flaechen);
}

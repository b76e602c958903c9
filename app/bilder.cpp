/*
 * Draws the program's command pictures, window icon and splash picture with QPainter at run time.
 * zeichne paints each command picture on a grid of 16 by 16 units. befehlsbild makes a transparent
 * square pixmap of a given edge, scales the painter by edge/16 and calls zeichne on it.
 * Befehlsbild and Programmsymbol gather such pixmaps at several edges into one QIcon, so the
 * toolkit can pick the closest size. Startbild paints the splash scene directly in pixels of the
 * size it is asked for.
 */
#include "bilder.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

// Every picture is drawn on a 16 x 16 grid and scaled, so the large ribbon
// buttons get a sharp picture as well.
void sonne(QPainter& p, QPointF mitte, qreal radius, int strahlen)
{
    // The rays are drawn first so that the disc painted afterwards covers their inner ends; each
    // ray runs outward from 1.2 to 3.2 units beyond the disc's rim.
    p.setPen(QPen(QColor(0xe0, 0x8a, 0x00), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < strahlen; ++i) {
        // The rays are spaced evenly in radians. With 8 rays, i = 2 gives pi/2, which points
        // straight down because y grows downward.
        const qreal w = 2 * M_PI * i / strahlen;
        p.drawLine(mitte + QPointF(qCos(w), qSin(w)) * (radius + 1.2),
                   mitte + QPointF(qCos(w), qSin(w)) * (radius + 3.2));
    }
    // The gradient's focus sits up and left of the centre by a third of the radius, so the disc
    // looks lit from the upper left. Its reach of 1.4 radii puts the darkest colour just past the
    // rim.
    QRadialGradient g(mitte - QPointF(radius / 3, radius / 3), radius * 1.4);
    g.setColorAt(0, QColor(0xff, 0xf3, 0x80));
    g.setColorAt(1, QColor(0xf5, 0xa6, 0x00));
    p.setBrush(g);
    p.setPen(QPen(QColor(0xc8, 0x78, 0x00), 0.8));
    p.drawEllipse(mitte, radius, radius);
}

// Draws a pin whose point is at spitze and whose round head, of radius 0.32 groesse, is centred
// 0.62 groesse above it. For groesse 14 and the point (8,15), the head's centre is (8, 6.32) and
// its radius 4.48.
void nadel(QPainter& p, QPointF spitze, qreal groesse)
{
    const qreal r = groesse * 0.32;
    const QPointF kopf = spitze - QPointF(0, groesse * 0.62);
    QPainterPath pfad;
    pfad.moveTo(spitze);
    // The outline runs from the point up the left side to the head's leftmost point. It then goes
    // over the top of the head as a half circle, starting at 180 degrees with a sweep of -180,
    // which turns clockwise through the top. Finally it comes down the mirrored right side back to
    // the point.
    pfad.cubicTo(kopf + QPointF(-r * 0.6, r * 1.1), kopf + QPointF(-r * 1.4, r * 0.3), kopf + QPointF(-r, 0));
    pfad.arcTo(QRectF(kopf.x() - r, kopf.y() - r, 2 * r, 2 * r), 180, -180);
    pfad.cubicTo(kopf + QPointF(r * 1.4, r * 0.3), kopf + QPointF(r * 0.6, r * 1.1), spitze);
    p.setBrush(QColor(0xd8, 0x2b, 0x2b));
    p.setPen(QPen(QColor(0x8a, 0x12, 0x12), 0.8));
    p.drawPath(pfad);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(kopf, r * 0.42, r * 0.42);
}

// Draws a filled circle of radius 7 centred on the grid, with one bold white character in it; the
// gradient's bright spot at (6,5) lies up and left of the centre.
void kreisMitZeichen(QPainter& p, const QColor& farbe, const QString& zeichen)
{
    QRadialGradient g(QPointF(6, 5), 9);
    g.setColorAt(0, farbe.lighter(150));
    g.setColorAt(1, farbe);
    p.setBrush(g);
    p.setPen(QPen(farbe.darker(150), 0.8));
    p.drawEllipse(QPointF(8, 8), 7, 7);
    QFont f = p.font();
    f.setBold(true);
    // The pixel size is in grid units because the painter is already scaled: 11 of 16 units, which
    // is 22 pixels on a 32-pixel icon.
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, zeichen);
}

// The year view in small: the band of daylight over the months, wide in
// summer and narrow in winter, between the night at the top and the bottom.
void jahresbild(QPainter& p)
{
    // The band's half height is 2.2 + 2.8·sin(pi·i/24). At both edges it is 2.2, so the band spans
    // y 5.8 to 10.2; at the middle it is 5, so the band spans y 3 to 13.
    const QRectF rahmen(1.5, 1.5, 13, 13);
    p.setBrush(QColor(0x1c, 0x2a, 0x5a));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(rahmen, 1.5, 1.5);
    QPainterPath tag;
    const int schritte = 24;
    // The upper edge is traced left to right and the lower edge right to left, so the two join
    // into one closed outline that does not cross itself.
    for (int i = 0; i <= schritte; ++i) {
        const qreal x = rahmen.left() + rahmen.width() * i / schritte;
        const qreal halb = 2.2 + 2.8 * qSin(M_PI * i / schritte);
        if (i == 0) tag.moveTo(x, 8 - halb);
        else tag.lineTo(x, 8 - halb);
    }
    for (int i = schritte; i >= 0; --i) {
        const qreal x = rahmen.left() + rahmen.width() * i / schritte;
        tag.lineTo(x, 8 + 2.2 + 2.8 * qSin(M_PI * i / schritte));
    }
    tag.closeSubpath();
    // The vertical gradient spans y 3 to 13, the band's full height at its widest, and is
    // brightest on the middle line at y 8.
    QLinearGradient licht(0, 3, 0, 13);
    licht.setColorAt(0, QColor(0xff, 0xb0, 0x40));
    licht.setColorAt(0.5, QColor(0xff, 0xee, 0x88));
    licht.setColorAt(1, QColor(0xff, 0xb0, 0x40));
    p.setBrush(licht);
    p.drawPath(tag);
    // The frame's outline is drawn last and without a fill, so it lies over the ends of the band.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x10, 0x18, 0x38), 0.8));
    p.drawRoundedRect(rahmen, 1.5, 1.5);
}

// Paints picture nr in grid units on a painter the caller has already scaled; a number with no
// case draws nothing and leaves the pixmap transparent.
void zeichne(QPainter& p, int nr)
{
    switch (nr) {
    case 0:  // places
        nadel(p, QPointF(8, 15), 14);
        break;
    case 1:  // calculate
        sonne(p, QPointF(8, 8), 3.6, 8);
        break;
    case 2: {  // quit
        p.setBrush(QColor(0xc6, 0x28, 0x28));
        p.setPen(QPen(QColor(0x7a, 0x10, 0x10), 0.8));
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2.5, 2.5);
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 5), QPointF(11, 11));
        p.drawLine(QPointF(11, 5), QPointF(5, 11));
        break;
    }
    case 3:  // help
        kreisMitZeichen(p, QColor(0x1f, 0x5f, 0xc4), QStringLiteral("?"));
        break;
    case 4: {  // position
        p.setBrush(QColor(0x9c, 0xd4, 0xf5));
        p.setPen(QPen(QColor(0x1a, 0x6a, 0x2c), 1));
        p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
        p.drawLine(QPointF(8, 0.5), QPointF(8, 15.5));
        p.drawLine(QPointF(0.5, 8), QPointF(15.5, 8));
        p.setBrush(QColor(0xd8, 0x2b, 0x2b));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(8, 8), 1.8, 1.8);
        break;
    }
    case 5:  // info
        kreisMitZeichen(p, QColor(0x2a, 0x8a, 0x3a), QStringLiteral("i"));
        break;
    case 6:  // places, quick access: pin on a list
        p.setPen(QPen(QColor(0x40, 0x50, 0x70), 1.2));
        for (int i = 0; i < 3; ++i) p.drawLine(QPointF(1, 4.5 + 4 * i), QPointF(7, 4.5 + 4 * i));
        nadel(p, QPointF(11.5, 15), 12);
        break;
    case 7: {  // calculate, quick access: the sun over the horizon
        // The clip keeps only the part of the sun above y 11.5, its centre line, so it shows as
        // half a sun over the line drawn below. save and restore take the clip off again before
        // that line is drawn.
        p.save();
        p.setClipRect(QRectF(0, 0, 16, 11.5));
        sonne(p, QPointF(8, 11.5), 4.2, 7);
        p.restore();
        p.setPen(QPen(QColor(0x1f, 0x5f, 0xc4), 1.6));
        p.drawLine(QPointF(0.5, 12.5), QPointF(15.5, 12.5));
        break;
    }
    case 8:  // year view
        jahresbild(p);
        break;
    default:
        break;
    }
}

// Makes a square pixmap of kante pixels. The transparent fill is needed because a new QPixmap's
// contents are undefined. Scaling by kante/16 maps the 16-unit grid onto the pixmap, so at 32
// pixels one unit is 2 pixels.
QPixmap befehlsbild(int nr, int kante)
{
    QPixmap bild(kante, kante);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(kante / 16.0, kante / 16.0);
    zeichne(p, nr);
    return bild;
}

}  // namespace

QIcon Befehlsbild(int nr)
{
    QIcon icon;
    // A 16-pixel and a 32-pixel version are both added, so small and large ribbon buttons each get
    // a picture drawn for their own size instead of a scaled one.
    for (int kante : {16, 32}) icon.addPixmap(befehlsbild(nr, kante));
    return icon;
}

QIcon Programmsymbol()
{
    QIcon icon;
    // The window icon is picture 7, drawn at four sizes.
    for (int kante : {16, 32, 48, 64}) icon.addPixmap(befehlsbild(7, kante));
    return icon;
}

QPixmap Startbild(const QSize& groesse)
{
    QPixmap bild(groesse);
    const qreal w = groesse.width();
    const qreal h = groesse.height();
    // The horizon lies at 62 percent of the height. For the 465 x 357 picture the splash window
    // asks for, it lies at about y 221.
    const qreal horizont = h * 0.62;
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient himmel(0, 0, 0, horizont);
    himmel.setColorAt(0, QColor(0x10, 0x1e, 0x4a));
    himmel.setColorAt(0.55, QColor(0x5a, 0x4c, 0x8c));
    himmel.setColorAt(0.85, QColor(0xf0, 0x8a, 0x4b));
    himmel.setColorAt(1, QColor(0xff, 0xd2, 0x7a));
    p.fillRect(QRectF(0, 0, w, horizont), himmel);

    // A radial glow, centred where the sun meets the horizon, fades from partly opaque to fully
    // transparent over 0.35 of the width. Filling the sky's rectangle with it blends it over the
    // sky gradient.
    QRadialGradient schein(QPointF(w * 0.62, horizont), w * 0.35);
    schein.setColorAt(0, QColor(255, 240, 180, 200));
    schein.setColorAt(1, QColor(255, 240, 180, 0));
    p.fillRect(QRectF(0, 0, w, horizont), schein);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe8, 0x8a));
    // The sun's disc is centred on the horizon, so the mountains drawn next hide its lower part.
    p.drawEllipse(QPointF(w * 0.62, horizont), w * 0.07, w * 0.07);

    QPainterPath berge;
    berge.moveTo(0, horizont + 4);
    // Each peak is a pair: a fraction of the width, and an offset in pixels from the horizon,
    // where negative means above it. The offsets are fixed while the x positions scale with the
    // width.
    const qreal spitzen[][2] = {{0.08, -38}, {0.18, -12}, {0.30, -55}, {0.42, -20}, {0.50, -8},
                                {0.74, -10}, {0.84, -46}, {0.93, -18}, {1.0, -30}};
    for (const auto& s : spitzen) berge.lineTo(w * s[0], horizont + s[1]);
    berge.lineTo(w, h);
    berge.lineTo(0, h);
    berge.closeSubpath();
    // The ground gradient starts 55 pixels above the horizon, the height of the tallest peak, so
    // its lighter colour begins at the top of the ridge.
    QLinearGradient boden(0, horizont - 55, 0, h);
    boden.setColorAt(0, QColor(0x2c, 0x2a, 0x4a));
    boden.setColorAt(1, QColor(0x0c, 0x10, 0x22));
    p.setBrush(boden);
    p.drawPath(berge);

    QFont titel(QStringLiteral("Sans Serif"));
    // The text sizes follow the picture's height: for a height of 357 the title is 61 pixels and
    // the line below it 16 pixels.
    titel.setPixelSize(qRound(h * 0.17));
    titel.setBold(true);
    p.setFont(titel);
    p.setPen(QColor(0xff, 0xf4, 0xd6));
    p.drawText(QRectF(0, h * 0.08, w, h * 0.22), Qt::AlignCenter, QStringLiteral("Tivar"));

    QFont zeile(QStringLiteral("Sans Serif"));
    zeile.setPixelSize(qRound(h * 0.045));
    p.setFont(zeile);
    p.setPen(QColor(0xe6, 0xe0, 0xf4));
    p.drawText(QRectF(0, h * 0.30, w, h * 0.08), Qt::AlignCenter,
               QStringLiteral("Sonnenaufgang, Sonnenuntergang und Dämmerung"));
    p.setPen(QColor(0xa0, 0xa8, 0xc8));
    p.drawText(QRectF(0, h * 0.86, w - h * 0.04, h * 0.1), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("velmarik"));
    return bild;
}

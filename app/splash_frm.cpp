/*
 * Builds the splash window: a frameless, always-on-top window whose TBevelPanel frames the picture
 * from Startbild with two lowered bevels. ZeigeSofort shows and paints the window at once, before
 * the caller's start-up work blocks the event loop.
 */
#include "splash_frm.h"

#include "bilder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>
#include <qdrawutil.h>

Tfrm_splash* frm_splash = nullptr;

namespace {
constexpr int kBreite = 473;
constexpr int kHoehe = 365;
constexpr int kBevel = 2;
}  // namespace

TBevelPanel::TBevelPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pan_splash"));
    // Margins of twice the bevel width keep the picture inside both bevels, which the paint event
    // draws in the outer 4 pixels.
    setContentsMargins(2 * kBevel, 2 * kBevel, 2 * kBevel, 2 * kBevel);
}

void TBevelPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect aussen = rect();
    qDrawShadePanel(&p, aussen, palette(), true, kBevel);
    // The inner bevel is drawn inside the outer one, inset by one bevel width.
    qDrawShadePanel(&p, aussen.adjusted(kBevel, kBevel, -kBevel, -kBevel), palette(), true, kBevel);
}

Tfrm_splash::Tfrm_splash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frm_splash"));
    setFixedSize(kBreite, kHoehe);

    pan_splash = new TBevelPanel(this);
    img_splash = new QLabel(pan_splash);
    img_splash->setObjectName(QStringLiteral("img_splash"));
    img_splash->setScaledContents(true);
    img_splash->setAttribute(Qt::WA_TranslucentBackground);
    // The picture is drawn for the space inside both bevels, 465 x 357 pixels; scaled contents let
    // the label stretch it if the label's size differs.
    img_splash->setPixmap(Startbild(QSize(kBreite - 4 * kBevel, kHoehe - 4 * kBevel)));

    auto* innen = new QVBoxLayout(pan_splash);
    innen->setContentsMargins(0, 0, 0, 0);
    innen->addWidget(img_splash);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(pan_splash);

    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect frei = schirm->availableGeometry();
        // Centres the window on the primary screen's available area; with no screen, the window
        // stays where the toolkit puts it.
        move(frei.center() - QPoint(kBreite / 2, kHoehe / 2));
    }
}

void Tfrm_splash::ZeigeSofort()
{
    show();
    // The window system maps the window asynchronously; until it is exposed a
    // repaint would draw nothing. Wait for that briefly, taking no user input.
    QElapsedTimer uhr;
    uhr.start();
    // Polls for at most 500 ms in steps of 5 ms, and ends at once if there is no native window
    // handle.
    while (windowHandle() && !windowHandle()->isExposed() && uhr.elapsed() < 500) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    // repaint paints at once, whereas update would wait for the event loop.
    repaint();
}

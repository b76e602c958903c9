#include "bilder.h"

#include <QGuiApplication>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

// Q_INIT_RESOURCE must not stand inside a namespace. The pictures live in a
// static library, whose resources are only linked in when they are named.
static void LadeBilderRessource() { Q_INIT_RESOURCE(bilder); }

namespace {

struct Bilddatei {
    const char* datei;       // below :/bilder/, without ".svg"
    const char* themenname;  // freedesktop icon name, nullptr where none fits
};

// In the order of the numbers in Bild.
const Bilddatei kBefehlsbilder[BildAnzahl] = {
    {"orte", nullptr},
    {"berechnen", nullptr},
    {"beenden", "application-exit"},
    {"hilfe", "help-contents"},
    {"position", nullptr},
    {"info", "help-about"},
    {"orte_schnell", nullptr},
    {"berechnen_schnell", nullptr},
    {"jahr", nullptr},
    {"genau", nullptr},
    {"automatisch", nullptr},
    {"suche", "edit-find"},
    {"tag", nullptr},
    {"heute", nullptr},
};

// In the order of EditorBild.
const Bilddatei kEditorbilder[] = {
    {"ort_plus", "list-add"},
    {"ort_minus", "list-remove"},
    {"ort_runter", "go-down"},
    {"ort_hoch", "go-up"},
    {"suche", "edit-find"},
};

QString Pfad(const char* datei)
{
    LadeBilderRessource();  // a second registration is ignored
    return QStringLiteral(":/bilder/%1.svg").arg(QLatin1String(datei));
}

QIcon AusThemaOderEigen(const char* themenname, const char* datei)
{
    const QIcon eigen(Pfad(datei));
    return themenname ? QIcon::fromTheme(QLatin1String(themenname), eigen) : eigen;
}

QPixmap Zeichne(const char* datei, const QSize& groesse)
{
    const qreal verhaeltnis = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap bild(groesse * verhaeltnis);
    bild.fill(Qt::transparent);
    QSvgRenderer svg(Pfad(datei));
    QPainter p(&bild);
    svg.render(&p);
    p.end();
    bild.setDevicePixelRatio(verhaeltnis);
    return bild;
}

}  // namespace

QIcon Befehlsbild(int nr)
{
    if (nr < 0 || nr >= BildAnzahl) return QIcon();
    return AusThemaOderEigen(kBefehlsbilder[nr].themenname, kBefehlsbilder[nr].datei);
}

QIcon Editorbild(EditorBild bild)
{
    const Bilddatei& b = kEditorbilder[static_cast<int>(bild)];
    return AusThemaOderEigen(b.themenname, b.datei);
}

QIcon Programmsymbol() { return QIcon(Pfad("programm")); }

QPixmap Startbild(const QSize& groesse) { return Zeichne("start", groesse); }

QPixmap Infobild(const QSize& groesse) { return Zeichne("info_bild", groesse); }

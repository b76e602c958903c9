// The settings file, whatever it holds, read the way the program reads it:
// the window placement stays within the bounds the program computes with,
// and brought onto the screens it lands where its title bar can be grabbed,
// no wider than that screen and, where it was moved, with its frame on it;
// what is stored reads back the same.
#include "einstellungen.h"
#include "modell.h"
#include "platzierung.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Falsch(const char* was, const QRect& r)
{
    std::fprintf(stderr, "Einstellungen: %s (%d, %d, %d x %d)\n", was, r.x(), r.y(), r.width(), r.height());
    std::abort();
}

// The title bar's strip lies within the screen's height and over enough
// of its width to be taken by the mouse.
bool Greifbar(const QRect& fenster, const QRect& schirm)
{
    const QRect kopf(fenster.left(), fenster.top(), std::max(fenster.width(), 1), 30);
    const QRect sichtbar = kopf.intersected(schirm);
    return sichtbar.height() == 30 && sichtbar.width() >= std::min(100, kopf.width());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("tivar.conf"));
    {
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char*>(daten), static_cast<qint64>(groesse));
    }
    QString problem;
    const auto einstellungen = OeffneEinstellungen(datei, &problem);
    if (!problem.isEmpty()) Falsch("eine gewöhnliche Datei abgelehnt", {});

    const Platzierung p = GespeichertePlatzierung(*einstellungen);
    const QRect& f = p.fenster;
    if (std::abs(f.x()) > kPlatzGrenze || std::abs(f.y()) > kPlatzGrenze || f.width() < 1 || f.height() < 1 ||
        f.width() > kPlatzGrenze || f.height() > kPlatzGrenze)
        Falsch("Platzierung außerhalb der Grenzen", f);
    const QList<QRect> schirme{QRect(0, 0, 1280, 984), QRect(1280, 0, 1024, 768)};
    const QRect r = AufBildschirm(f, schirme);
    // Where it was moved, its whole frame (the title bar above the client
    // area) lies on that screen.
    const QRect rahmen(r.topLeft(), QSize(r.width(), r.height() + 30));
    const bool erreichbar = std::any_of(schirme.begin(), schirme.end(), [&](const QRect& s) {
        return Greifbar(r, s) && r.width() <= s.width() && (r == f || s.contains(rahmen));
    });
    if (!erreichbar) Falsch("Fenster nicht erreichbar", r);

    // The other values the program reads.
    (void)ModellAusWort(einstellungen->value(QStringLiteral("rechnen/modell")).toString().toStdString());
    (void)einstellungen->value(QStringLiteral("ort/name")).toString();

    SpeicherePlatzierung(*einstellungen, p);
    const Platzierung zurueck = GespeichertePlatzierung(*einstellungen);
    if (zurueck.fenster != p.fenster || zurueck.maximiert != p.maximiert) Falsch("gespeichert ist anders", zurueck.fenster);
    return 0;
}

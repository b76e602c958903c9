// Pictures of the year view for the documentation:
//   jahr_screenshot <folder>
// writes jahresverlauf_bern.png, jahresverlauf_70nord.png and, for Bern with
// the region Europe/Zurich and its summer time, jahresverlauf_bern_zuerich.png
// there.
#include "datum.h"
#include "jahr_dlg.h"
#include "region.h"
#include "zahlformat.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: jahr_screenshot <Ordner>\n");
        return 2;
    }
    // The pictures show the program as a German user sees it.
    FormatSettings deutsch;
    deutsch.DecimalSeparator = ',';
    SetzeBenutzerFormat(deutsch);
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    struct Bild {
        const char* datei;
        double breite;
        double laenge;
        int zone;
        const char* region;  // nullptr: the zone
        int jahr;
    };
    const Bild bilder[] = {{"jahresverlauf_bern.png", 46.95, 7.45, 1, nullptr, 2000},
                           {"jahresverlauf_70nord.png", 70.0, 20.0, 1, nullptr, 2000},
                           {"jahresverlauf_bern_zuerich.png", 46.95, 7.45, 1, "Europe/Zurich", 2024}};
    for (const Bild& b : bilder) {
        Tdlg_jahr dlg;
        const double tag = EncodeDate(b.jahr, 6, 21);
        const std::optional<Uhr> uhr = b.region ? UhrDerRegion(QString::fromLatin1(b.region)) : Uhr::Fest(b.zone * 60);
        if (b.region && !uhr) {
            std::fprintf(stderr, "Die Zeitzone %s kennt dieses System nicht\n", b.region);
            return 1;
        }
        dlg.Setze(Ort{Rechenort(b.breite, b.laenge), *uhr}, tag);
        dlg.resize(1000, 760);
        dlg.show();
        QApplication::processEvents();
        const QString pfad = ordner.filePath(QString::fromLatin1(b.datei));
        if (!dlg.grab().save(pfad, "PNG")) {
            std::fprintf(stderr, "%s kann nicht geschrieben werden\n", qPrintable(pfad));
            return 1;
        }
    }
    return 0;
}

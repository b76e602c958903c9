// Pictures of the day view for the documentation:
//   tag_screenshot <folder>
// writes tagesverlauf_bern.png (Bern on 21 June 2024 with its region
// Europe/Zurich, at 17:48 summer time, so that the present moment shows)
// and tagesverlauf_70nord.png (70 degrees north on 21 December 2024, with
// the region Europe/Oslo) there; with a style sheet file, in that style.
#include "datum.h"
#include "region.h"
#include "tag_dlg.h"
#include "zahlformat.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "Aufruf: tag_screenshot <Ordner> [Stildatei]\n");
        return 2;
    }
    // The pictures show the program as a German user sees it, with its style.
    FormatSettings deutsch;
    deutsch.DecimalSeparator = ',';
    SetzeBenutzerFormat(deutsch);
    if (argc == 3) {
        QFile stil(QString::fromLocal8Bit(argv[2]));
        if (stil.open(QIODevice::ReadOnly)) app.setStyleSheet(QString::fromUtf8(stil.readAll()));
    }
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    struct Bild {
        const char* datei;
        double breite;
        double laenge;
        int zone;
        const char* region;  // nullptr: the zone
        int monat;
        double jetztUt;  // hours of universal time on that day; negative: another day
    };
    const Bild bilder[] = {{"tagesverlauf_bern.png", 46.95, 7.45, 1, "Europe/Zurich", 6, 15.8},
                           {"tagesverlauf_70nord.png", 70.0, 20.0, 1, "Europe/Oslo", 12, -1.0}};
    for (const Bild& b : bilder) {
        Tdlg_tag dlg;
        const double tag = EncodeDate(2024, b.monat, 21);
        const std::optional<Uhr> uhr = b.region ? UhrDerRegion(QString::fromLatin1(b.region)) : Uhr::Fest(b.zone * 60);
        if (!uhr) {
            std::fprintf(stderr, "Die Zeitzone %s kennt dieses System nicht\n", b.region);
            return 1;
        }
        const double jetzt = b.jetztUt >= 0 ? tag + b.jetztUt / 24.0 : tag - 100.0;
        dlg.SetzeJetzt([jetzt] { return jetzt; });
        dlg.Setze(Ort{Rechenort(b.breite, b.laenge), *uhr}, tag, Modell::genau);
        dlg.resize(1240, 780);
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

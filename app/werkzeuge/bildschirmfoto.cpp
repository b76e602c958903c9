// Starts the program as usual (without the splash, with its places editor
// and converter) and saves a picture of one of its windows:
//   tivar_bildschirmfoto hauptfenster <datei.png>
//       the main window after a calculation for the chosen place (Bern, when
//       there is no places file), 21 June 2000, zone 2
//   tivar_bildschirmfoto umrechner <datei.png>
//       the position converter with a converted position, the mouse resting
//       on "GMS zu Grad", whose fields and bars are lit
// Run it on a display (scripts/screenshot uses a virtual one): the hover
// comes from the real mouse pointer.
#include "anwendung.h"
#include "kennung.h"
#include "position_dlg.h"
#include "start.h"
#include "tivar_main.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

constexpr int kWarteMs = 400;  // for the window system to show what changed

// A control of the window, by its name.
template <typename T>
T* Element(QWidget* fenster, const char* name)
{
    return fenster->findChild<T*>(QLatin1String(name));
}

void Berechne(Tfrm_main_tivar* w)
{
    Element<QSlider>(w, "trb_zone")->setValue(2);
    w->SetzeDatum(QDate(2000, 6, 21));
    Element<QPushButton>(w, "btn_berechne")->click();
}

void FuelleUmrechner(Tdlg_position* d)
{
    const struct {
        const char* feld;
        const char* text;
    } felder[] = {
        {"edt_3StdNord", "46"}, {"edt_3MinNord", "57"}, {"edt_3SecNord", "0"},
        {"edt_3StdOst", "7"},   {"edt_3MinOst", "27"},  {"edt_3SecOst", "0"},
        {"edt_name", "Bern"},   {"edt_zone", "1"},
    };
    for (const auto& f : felder) Element<QLineEdit>(d, f.feld)->setText(QString::fromLatin1(f.text));
    Element<QPushButton>(d, "btn_gms2g")->click();
}

}  // namespace

int main(int argc, char* argv[])
{
    Kennung::Setze();
    TAnwendung app(argc, argv);
    const QString ansicht = argc == 3 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (ansicht != QLatin1String("hauptfenster") && ansicht != QLatin1String("umrechner")) {
        std::fprintf(stderr, "Aufruf: tivar_bildschirmfoto hauptfenster|umrechner <datei.png>\n");
        return 2;
    }
    const QString datei = QString::fromLocal8Bit(argv[2]);
    bool gespeichert = false;
    const auto speichere = [&](QWidget* fenster, const std::function<void()>& danach) {
        QTimer::singleShot(kWarteMs, fenster, [&, fenster, danach] {
            gespeichert = fenster->grab().save(datei, "PNG");
            danach();
        });
    };

    Start::Optionen optionen;
    optionen.splash = false;
    const int code = Start::Programm(app, [&](Start::Teile& teile) {
        Start::ProgrammFenster(teile);
        Tfrm_main_tivar* w = frm_main_tivar;
        // After the places are loaded and the place is chosen.
        QTimer::singleShot(kWarteMs, w, [&, w] {
            Berechne(w);
            if (ansicht == QLatin1String("hauptfenster")) {
                speichere(w, [w] { w->close(); });
                return;
            }
            Tdlg_position* d = dlg_position;
            QTimer::singleShot(kWarteMs, d, [&, d] {
                FuelleUmrechner(d);
                const QPushButton* knopf = Element<QPushButton>(d, "btn_gms2g");
                QCursor::setPos(knopf->mapToGlobal(knopf->rect().center()));
                speichere(d, [d, w] {
                    d->close();
                    w->close();
                });
            });
            Element<QAction>(w, "act_pos")->trigger();
        });
    }, optionen);
    if (!gespeichert) std::fprintf(stderr, "Bild konnte nicht gespeichert werden.\n");
    return code == 0 && gespeichert ? 0 : 1;
}

// Starts the program as usual (without the splash), fills in a sample
// calculation and saves a picture of the main window to the file named on
// the command line.
#include "anwendung.h"
#include "start.h"
#include "tivar_main.h"
#include "steuerelemente.h"

#include <QAction>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("velmarik"));
    QCoreApplication::setApplicationName(QStringLiteral("tivar"));
    TAnwendung app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: tivar_bildschirmfoto <datei.png>\n");
        return 2;
    }
    const QString datei = QString::fromLocal8Bit(argv[1]);
    bool gespeichert = false;
    Start::Optionen optionen;
    optionen.splash = false;
    const int code = Start::Programm(app, [&](Start::Fenster& fenster) {
        auto* w = new Tfrm_main_tivar;
        frm_main_tivar = w;
        fenster.emplace_back(w);
        QTimer::singleShot(300, w, [&, w] {
            w->edt_nord->setText(QStringLiteral("46.95"));
            w->edt_nordExit(w->edt_nord);
            w->edt_ost->setText(QStringLiteral("7.45"));
            w->edt_ostExit(w->edt_ost);
            w->trb_zone->setValue(2);
            w->dtp_tivar->setDate(QDate(2000, 6, 21));
            w->act_calc->trigger();
            QTimer::singleShot(300, w, [&, w] {
                gespeichert = w->grab().save(datei, "PNG");
                w->close();
            });
        });
    }, optionen);
    if (!gespeichert) std::fprintf(stderr, "Bild konnte nicht gespeichert werden.\n");
    return code == 0 && gespeichert ? 0 : 1;
}

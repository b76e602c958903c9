// Program entry of Tivar.
#include "anwendung.h"
#include "start.h"
#include "tivar_main.h"

int main(int argc, char* argv[])
{
    // Before anything asks for a settings or data path.
    QCoreApplication::setOrganizationName(QStringLiteral("velmarik"));
    QCoreApplication::setApplicationName(QStringLiteral("tivar"));
    TAnwendung app(argc, argv);
    return Start::Programm(app, [](Start::Fenster& fenster) {
        frm_main_tivar = new Tfrm_main_tivar;
        fenster.emplace_back(frm_main_tivar);
        // The places editor (dlg_ort) and then the position converter
        // (dlg_position) are created here, after the main window.
    });
}

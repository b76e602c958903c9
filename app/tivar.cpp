// Program entry of Tivar.
#include "anwendung.h"
#include "start.h"

int main(int argc, char* argv[])
{
    // Before anything asks for a settings or data path.
    QCoreApplication::setOrganizationName(QStringLiteral("velmarik"));
    QCoreApplication::setApplicationName(QStringLiteral("tivar"));
    TAnwendung app(argc, argv);
    return Start::Programm(app, Start::ProgrammFenster);
}

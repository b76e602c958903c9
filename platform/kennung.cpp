#include "kennung.h"

#include <QCoreApplication>

namespace Kennung {

void Setze(const char* programm)
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(kFirma));
    QCoreApplication::setApplicationName(QString::fromLatin1(programm));
}

}  // namespace Kennung

Einstellungen::Einstellungen() : QSettings(QString::fromLatin1(Kennung::kFirma), QString::fromLatin1(Kennung::kProgramm))
{
}

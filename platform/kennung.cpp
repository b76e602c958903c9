/*
 * Sets the organisation and application names on QCoreApplication, which its settings and data
 * paths follow.
 */
#include "kennung.h"

#include <QCoreApplication>

namespace Kennung {

void Setze(const char* programm)
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(kFirma));
    QCoreApplication::setApplicationName(QString::fromLatin1(programm));
}

}  // namespace Kennung

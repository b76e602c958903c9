#include "hilfedatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
const char* const kDatei = "tivar_hilfe.html";
}

QString HilfeDateiPfad()
{
    const QDir ordner(QCoreApplication::applicationDirPath());
    const QString name = QString::fromLatin1(kDatei);
    const QString daneben = ordner.filePath(name);
    const QString installiert = QDir::cleanPath(ordner.filePath(QStringLiteral("../share/tivar/") + name));
    return QFileInfo::exists(daneben) || !QFileInfo::exists(installiert) ? daneben : installiert;
}

/*
 * Looks for a language's help file beside the executable and in ../share/tivar relative to it, and
 * falls back to the German name.
 */
#include "hilfedatei.h"

#include "sprache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <tuple>
#include <utility>

namespace {

// The help file of a language: tivar_hilfe.html (German), tivar_hilfe_en.html.
QString DateiName(const QString& sprache)
{
    // Language "en" gives tivar_hilfe_en.html.
    return sprache == QLatin1String(Sprache::kDeutsch) ? QStringLiteral("tivar_hilfe.html")
                                                       : QStringLiteral("tivar_hilfe_%1.html").arg(sprache);
}

}  // namespace

QString HilfeDateiPfad(const QString& sprache)
{
    const QDir ordner(QCoreApplication::applicationDirPath());
    const auto pfade = [&](const QString& name) {
        return std::pair{ordner.filePath(name), QDir::cleanPath(ordner.filePath(QStringLiteral("../share/tivar/") + name))};
    };
    // The German file is the one every installation has.
    auto [daneben, installiert] = pfade(DateiName(sprache));
    // German is tried only when neither place holds the file of the requested language.
    if (!QFileInfo::exists(daneben) && !QFileInfo::exists(installiert))
        std::tie(daneben, installiert) = pfade(DateiName(QString::fromLatin1(Sprache::kDeutsch)));
    // The installed path wins only when it exists and the one beside the program does not.
    return QFileInfo::exists(daneben) || !QFileInfo::exists(installiert) ? daneben : installiert;
}

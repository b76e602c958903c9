#include "dateizugriff.h"

#include "fehler.h"
#include "systemfehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

[[noreturn]] void wirf(const QString& text) { throw Exception(text.toStdString()); }

QString deutsch(int fehlernummer) { return QString::fromStdString(SystemFehlerText(fehlernummer)); }

// What stands at a path that is not a regular file.
QString keineDatei(const QFileInfo& info)
{
    return info.isDir() ? QStringLiteral("das ist ein Ordner, keine Datei")
                        : QStringLiteral("das ist keine gewöhnliche Datei, sondern eine benannte Pipe, ein Gerät "
                                         "oder ein Socket");
}

}  // namespace

QString DeutscherDateifehler(const QString& meldung)
{
    // Qt spells these four out in English itself; the rest are the
    // system's texts for an error number.
    struct Text {
        const char* englisch;
        int nummer;
    };
    static const Text kQt[] = {
        {"Permission denied", EACCES},
        {"Too many open files", EMFILE},
        {"No such file or directory", ENOENT},
        {"No space left on device", ENOSPC},
    };
    for (const Text& t : kQt)
        if (meldung == QLatin1String(t.englisch)) return deutsch(t.nummer);
    for (int nummer = 1; nummer < 200; ++nummer)
        if (meldung == QString::fromLocal8Bit(std::strerror(nummer))) return deutsch(nummer);
    if (meldung.startsWith(QLatin1String("Filename refers to a directory"))) return deutsch(EISDIR);
    if (meldung.startsWith(QLatin1String("Existing file")) && meldung.endsWith(QLatin1String("is not writable")))
        return deutsch(EACCES);
    return meldung;
}

QByteArray LeseDateiInhalt(const QString& pfad, qint64 grenze)
{
    const auto fehler = [&](const QString& grund) {
        wirf(QStringLiteral("Die Datei '%1' kann nicht gelesen werden (%2)").arg(pfad, grund));
    };
    const QFileInfo info(pfad);
    if (info.exists() && !info.isFile()) fehler(keineDatei(info));
    if (info.exists() && info.size() > grenze)
        fehler(QStringLiteral("sie ist mit %1 Bytes größer als die Grenze von %2 Bytes").arg(info.size()).arg(grenze));
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) fehler(DeutscherDateifehler(datei.errorString()));
    // Read by the size it has, then whatever it grew by since, up to one
    // byte beyond the limit.
    QByteArray inhalt = datei.read(std::min(std::max<qint64>(datei.size(), 0), grenze) + 1);
    if (inhalt.size() <= grenze && !datei.atEnd() && datei.error() == QFileDevice::NoError)
        inhalt += datei.read(grenze + 1 - inhalt.size());
    if (datei.error() != QFileDevice::NoError) fehler(DeutscherDateifehler(datei.errorString()));
    if (inhalt.size() > grenze)
        fehler(QStringLiteral("sie ist größer als die Grenze von %1 Bytes").arg(grenze));
    return inhalt;
}

std::optional<QByteArray> LeseDateiWennDa(const QString& pfad, qint64 grenze)
{
    const QFileInfo info(pfad);
    if (!info.exists() && !info.isSymLink()) return std::nullopt;
    return LeseDateiInhalt(pfad, grenze);
}

void LegeOrdnerAn(const QString& pfad)
{
    const QString ordner = QFileInfo(pfad).absolutePath();
    if (!QDir().mkpath(ordner)) wirf(QStringLiteral("Der Ordner '%1' kann nicht angelegt werden").arg(ordner));
}

// Unbuffered, and the byte count checked: a buffered QSaveFile can report a
// commit as done although the disk took only part of the data. The cause is
// read before the write is cancelled, which would put its own text in place.
void SchreibeDateiSicher(const QString& pfad, const QByteArray& inhalt, std::optional<QFileDevice::Permissions> rechte)
{
    const auto fehler = [&](const QString& grund) {
        wirf(QStringLiteral("Die Datei '%1' kann nicht geschrieben werden (%2)").arg(pfad, grund));
    };
    const QFileInfo info(pfad);
    if (info.exists() && !info.isFile()) fehler(keineDatei(info));
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) fehler(DeutscherDateifehler(datei.errorString()));
    if (rechte && !datei.setPermissions(*rechte)) {
        const QString grund = DeutscherDateifehler(datei.errorString());
        datei.cancelWriting();
        fehler(grund);
    }
    errno = 0;
    const qint64 geschrieben = datei.write(inhalt);
    const int nummer = errno;
    if (geschrieben != inhalt.size()) {
        // After a part was written Qt reports no error of its own; the
        // system's error number of the write that stopped tells why.
        QString grund = datei.error() != QFileDevice::NoError ? DeutscherDateifehler(datei.errorString()) : QString();
        if (grund.isEmpty())
            grund = nummer != 0 ? deutsch(nummer)
                                : QStringLiteral("nur %1 von %2 Bytes geschrieben").arg(geschrieben).arg(inhalt.size());
        datei.cancelWriting();
        fehler(grund);
    }
    if (!datei.commit()) fehler(DeutscherDateifehler(datei.errorString()));
}

DateiSperre::DateiSperre(const QString& pfad) : sperre_(pfad + QStringLiteral(".lock"))
{
    // A lock left by a program that ended without removing it is taken over
    // after this long; a write of the places file takes well under a second.
    sperre_.setStaleLockTime(10000);
    if (sperre_.tryLock(5000)) return;
    QString grund;
    switch (sperre_.error()) {
    case QLockFile::LockFailedError:
        grund = QStringLiteral("ein anderes Programm schreibt sie gerade; bitte später noch einmal versuchen");
        break;
    case QLockFile::PermissionError:
        grund = QStringLiteral("im Ordner kann keine Sperrdatei angelegt werden: ") + deutsch(EACCES);
        break;
    default: {
        // QLockFile does not tell why; a full disk is the usual cause.
        const QStorageInfo platz(QFileInfo(pfad).absolutePath());
        grund = QStringLiteral("die Sperrdatei '%1' kann nicht angelegt werden").arg(sperre_.fileName());
        if (platz.isValid() && platz.bytesAvailable() < 4096) grund += QStringLiteral(": ") + deutsch(ENOSPC);
        break;
    }
    }
    wirf(QStringLiteral("Die Datei '%1' kann nicht geschrieben werden (%2)").arg(pfad, grund));
}

#include "dateizugriff.h"

#include "fehler.h"
#include "systemfehler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The context of the places file's messages for translation.
struct Ortsliste {
    Q_DECLARE_TR_FUNCTIONS(Ortsliste)
};

[[noreturn]] void wirf(const QString& text) { throw Exception(text.toStdString()); }

QString deutsch(int fehlernummer) { return QString::fromStdString(SystemFehlerText(fehlernummer)); }

#ifdef Q_OS_UNIX
// Opens a regular file for reading without ever waiting: a named pipe put
// at the path after it was looked at is opened without blocking, then seen
// for what it is and refused. False with errno set otherwise.
bool oeffneOhneWarten(QFile& datei)
{
    const int fd = ::open(QFile::encodeName(datei.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}
#endif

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

Pfadbefund UntersucheDatei(const QString& pfad) { return UntersuchePfad(QFile::encodeName(pfad).toStdString()); }

QString Pfadproblem(const Pfadbefund& befund) { return QString::fromStdString(PfadProblem(befund)); }

QByteArray LeseDateiInhalt(const QString& pfad, qint64 grenze)
{
    const auto fehler = [&](const QString& grund) {
        wirf(Ortsliste::tr("Die Datei '%1' kann nicht gelesen werden (%2)").arg(pfad, grund));
    };
    if (const QString problem = Pfadproblem(UntersucheDatei(pfad)); !problem.isEmpty()) fehler(problem);
    const QFileInfo info(pfad);
    if (info.exists() && info.size() > grenze)
        fehler(Ortsliste::tr("sie ist mit %1 Bytes größer als die Grenze von %2 Bytes").arg(info.size()).arg(grenze));
    QFile datei(pfad);
#ifdef Q_OS_UNIX
    errno = 0;
    if (!oeffneOhneWarten(datei)) {
        const int nummer = errno;
        // Changed between the look and the opening: told as what it is now.
        const QString problem = Pfadproblem(UntersucheDatei(pfad));
        fehler(!problem.isEmpty() ? problem : nummer != 0 ? deutsch(nummer) : DeutscherDateifehler(datei.errorString()));
    }
#else
    if (!datei.open(QIODevice::ReadOnly)) fehler(DeutscherDateifehler(datei.errorString()));
#endif
    // Read by the size it has, then whatever it grew by since, up to one
    // byte beyond the limit.
    QByteArray inhalt = datei.read(std::min(std::max<qint64>(datei.size(), 0), grenze) + 1);
    if (inhalt.size() <= grenze && !datei.atEnd() && datei.error() == QFileDevice::NoError)
        inhalt += datei.read(grenze + 1 - inhalt.size());
    if (datei.error() != QFileDevice::NoError) fehler(DeutscherDateifehler(datei.errorString()));
    if (inhalt.size() > grenze) fehler(Ortsliste::tr("sie ist größer als die Grenze von %1 Bytes").arg(grenze));
    return inhalt;
}

std::optional<QByteArray> LeseDateiWennDa(const QString& pfad, qint64 grenze)
{
    if (UntersucheDatei(pfad).art == Pfadart::Nichts) return std::nullopt;
    return LeseDateiInhalt(pfad, grenze);
}

void LegeOrdnerAn(const QString& pfad)
{
    const QString ordner = QFileInfo(pfad).absolutePath();
    if (!QDir().mkpath(ordner)) wirf(Ortsliste::tr("Der Ordner '%1' kann nicht angelegt werden").arg(ordner));
}

// Unbuffered, and the byte count checked: a buffered QSaveFile can report a
// commit as done although the disk took only part of the data. The cause is
// read before the write is cancelled, which would put its own text in place.
void SchreibeDateiSicher(const QString& pfad, const QByteArray& inhalt, std::optional<QFileDevice::Permissions> rechte)
{
    const auto fehler = [&](const QString& grund) {
        wirf(Ortsliste::tr("Die Datei '%1' kann nicht geschrieben werden (%2)").arg(pfad, grund));
    };
    if (const QString problem = Pfadproblem(UntersucheDatei(pfad)); !problem.isEmpty()) fehler(problem);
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
                                : Ortsliste::tr("nur %1 von %2 Bytes geschrieben").arg(geschrieben).arg(inhalt.size());
        datei.cancelWriting();
        fehler(grund);
    }
    if (!datei.commit()) fehler(DeutscherDateifehler(datei.errorString()));
}

void ErsetzeVerweisDurchDatei(const QString& pfad, const QByteArray& inhalt,
                              std::optional<QFileDevice::Permissions> rechte)
{
    const auto fehler = [&](const QString& grund) {
        wirf(Ortsliste::tr("Die Datei '%1' kann nicht geschrieben werden (%2)").arg(pfad, grund));
    };
    // A new file beside the link, renamed over the link itself: rename
    // replaces a link and never follows it.
    QTemporaryFile neu(pfad + QStringLiteral(".XXXXXX"));
    if (!neu.open()) fehler(DeutscherDateifehler(neu.errorString()));
    if (rechte && !neu.setPermissions(*rechte)) fehler(DeutscherDateifehler(neu.errorString()));
    errno = 0;
    if (neu.write(inhalt) != inhalt.size() || !neu.flush()) {
        const int nummer = errno;
        fehler(nummer != 0 ? deutsch(nummer) : DeutscherDateifehler(neu.errorString()));
    }
    neu.close();
    if (std::rename(QFile::encodeName(neu.fileName()).constData(), QFile::encodeName(pfad).constData()) != 0)
        fehler(deutsch(errno));
    neu.setAutoRemove(false);
}

void SchreibeNebendatei(const QString& pfad, const QByteArray& inhalt, QFileDevice::Permissions rechte)
{
    // QSaveFile writes where a link leads; the file there is not ours.
    if (UntersucheDatei(pfad).verweis)
        ErsetzeVerweisDurchDatei(pfad, inhalt, rechte);
    else
        SchreibeDateiSicher(pfad, inhalt, rechte);
}

DateiSperre::DateiSperre(const QString& pfad) : sperre_(pfad + QStringLiteral(".lock"))
{
    // QLockFile reads an existing lock file to see whether it is stale; a
    // named pipe there would keep it waiting. A link, even to a file, was
    // put there by someone else than a Tivar holding the lock (QLockFile
    // makes a regular file), and would be told as such a Tivar.
    const Pfadbefund befund = UntersucheDatei(sperre_.fileName());
    QString problem = Pfadproblem(befund);
    if (problem.isEmpty() && befund.verweis)
        problem = Ortsliste::tr("das ist ein Verweis auf '%1'").arg(QFile::decodeName(befund.ziel.c_str()));
    if (!problem.isEmpty())
        wirf(Ortsliste::tr("Die Datei '%1' kann nicht geschrieben werden (an der Stelle der "
                           "Sperrdatei '%2' steht etwas anderes: %3)")
                 .arg(pfad, sperre_.fileName(), problem));
    // A lock left by a program that ended without removing it is taken over
    // after this long; a write of the places file takes well under a second.
    sperre_.setStaleLockTime(10000);
    if (sperre_.tryLock(5000)) return;
    QString grund;
    switch (sperre_.error()) {
    case QLockFile::LockFailedError:
        grund = Ortsliste::tr("ein anderes Programm schreibt sie gerade; bitte später noch einmal versuchen");
        break;
    case QLockFile::PermissionError:
        grund = Ortsliste::tr("im Ordner kann keine Sperrdatei angelegt werden: ") + deutsch(EACCES);
        break;
    default: {
        // QLockFile does not tell why; a full disk is the usual cause.
        const QStorageInfo platz(QFileInfo(pfad).absolutePath());
        grund = Ortsliste::tr("die Sperrdatei '%1' kann nicht angelegt werden").arg(sperre_.fileName());
        if (platz.isValid() && platz.bytesAvailable() < 4096) grund += QStringLiteral(": ") + deutsch(ENOSPC);
        break;
    }
    }
    wirf(Ortsliste::tr("Die Datei '%1' kann nicht geschrieben werden (%2)").arg(pfad, grund));
}

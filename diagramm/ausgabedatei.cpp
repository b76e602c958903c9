#include "ausgabedatei.h"

#include "fehler.h"
#include "systemfehler.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPixmap>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The context of the writer's messages for translation.
struct Ausgabedatei {
    Q_DECLARE_TR_FUNCTIONS(Ausgabedatei)
};

Schreiber& eingesetzterSchreiber()
{
    static Schreiber schreiber;
    return schreiber;
}

[[noreturn]] void wirf(const QString& pfad, const QString& grund)
{
    throw Exception(Ausgabedatei::tr("Die Datei '%1' kann nicht geschrieben werden: %2").arg(pfad, grund).toStdString());
}

[[noreturn]] void wirfSystemfehler(const QString& pfad, int nummer)
{
    wirf(pfad, QString::fromStdString(SystemFehlerSatz(nummer)));
}

#ifdef Q_OS_UNIX
long long SystemSchreiber(int datei, const char* daten, long long laenge)
{
    return ::write(datei, daten, static_cast<size_t>(laenge));
}

// The temporary file beside the target: closed and removed when it goes,
// unless it has been put in place.
struct Zwischendatei {
    QByteArray name;
    int datei = -1;
    bool behalten = false;

    ~Zwischendatei()
    {
        if (datei >= 0) ::close(datei);
        if (!behalten) ::unlink(name.constData());
    }
};

// What a new file gets: the old file's rights, else those the user's umask leaves.
mode_t RechteFuer(const QByteArray& ziel)
{
    struct stat alt {};
    if (::stat(ziel.constData(), &alt) == 0 && S_ISREG(alt.st_mode)) return alt.st_mode & 07777;
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}
#endif

}  // namespace

QString SpeicherDialog(QWidget* parent, const QString& titel, const QString& vorschlag, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, titel, vorschlag, filter);
}

void SetzeSchreiber(Schreiber schreiber) { eingesetzterSchreiber() = std::move(schreiber); }

void SchreibeAusgabe(const QString& pfad, const QByteArray& inhalt)
{
#ifdef Q_OS_UNIX
    // A link leads to the file the user means: that one is replaced.
    const QFileInfo info(pfad);
    const QFileInfo ziel(info.isSymLink() && info.exists() ? info.canonicalFilePath() : pfad);
    const QByteArray zielName = QFile::encodeName(ziel.absoluteFilePath());

    Zwischendatei neu;
    neu.name = QFile::encodeName(ziel.absolutePath() + QStringLiteral("/.") + ziel.fileName() + QStringLiteral(".XXXXXX"));
    neu.datei = ::mkstemp(neu.name.data());
    if (neu.datei < 0) {
        const int nummer = errno;
        neu.behalten = true;  // none was made
        wirfSystemfehler(pfad, nummer);
    }
    if (::fchmod(neu.datei, RechteFuer(zielName)) != 0) wirfSystemfehler(pfad, errno);

    const Schreiber& schreiber = eingesetzterSchreiber() ? eingesetzterSchreiber() : Schreiber(SystemSchreiber);
    // A write may take part of the bytes; the next one then says why it stopped.
    for (long long geschrieben = 0; geschrieben < inhalt.size();) {
        errno = 0;
        const long long n = schreiber(neu.datei, inhalt.constData() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) wirfSystemfehler(pfad, errno);
        if (n == 0)
            wirf(pfad, Ausgabedatei::tr("Nur %1 von %2 Bytes wurden geschrieben").arg(geschrieben).arg(inhalt.size()));
        geschrieben += n;
    }
    // What the disk has not taken yet may still fail: on the sync, or on the close.
    if (::fsync(neu.datei) != 0) wirfSystemfehler(pfad, errno);
    const int datei = neu.datei;
    neu.datei = -1;
    if (::close(datei) != 0) wirfSystemfehler(pfad, errno);
    if (std::rename(neu.name.constData(), zielName.constData()) != 0) wirfSystemfehler(pfad, errno);
    neu.behalten = true;
#else
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || datei.write(inhalt) != inhalt.size() ||
        !datei.commit())
        wirf(pfad, datei.errorString());
#endif
}

void SchreibeText(const QString& pfad, const std::string& text)
{
    SchreibeAusgabe(pfad, QByteArray::fromStdString(text));
}

void SchreibeBild(const QString& pfad, const QPixmap& bild)
{
    QByteArray png;
    QBuffer puffer(&png);
    if (!puffer.open(QIODevice::WriteOnly) || !bild.save(&puffer, "PNG"))
        wirf(pfad, Ausgabedatei::tr("Das Bild kann nicht im PNG-Format gespeichert werden"));
    SchreibeAusgabe(pfad, png);
}

// Whole files for the places list: read with a size limit, replaced through
// a temporary file, guarded by a lock file, and every failure told in German.
#pragma once

#include "pfad.h"

#include <QByteArray>
#include <QFileDevice>
#include <QLockFile>
#include <QString>

#include <optional>

// The German phrase for a system or Qt file message such as "Permission
// denied"; a message it does not know is given as it stands.
QString DeutscherDateifehler(const QString& meldung);

// What stands at the path (see base/pfad.h), and why it is no regular
// file, in German; empty for a regular file and for nothing at all.
Pfadbefund UntersucheDatei(const QString& pfad);
QString Pfadproblem(const Pfadbefund& befund);

// The bytes of a regular file. Throws Exception "Die Datei '…' kann nicht
// gelesen werden (…)" when it cannot be read, when it is no regular file (a
// named pipe, a folder, a link that leads nowhere or in a circle, a device:
// the message says which), or when it is larger than `grenze` bytes. A
// named pipe is never opened in a way that waits for a writer.
QByteArray LeseDateiInhalt(const QString& pfad, qint64 grenze);
// The same, or nothing when nothing is at the path (not even a link).
std::optional<QByteArray> LeseDateiWennDa(const QString& pfad, qint64 grenze);

// Creates the folder of the file when it is missing.
void LegeOrdnerAn(const QString& pfad);

// Replaces the file as a whole through a temporary file; a failed or
// interrupted write leaves the old file as it was. The old file's
// permissions stay; `rechte` sets others. Refuses to write over anything
// that is not a regular file.
void SchreibeDateiSicher(const QString& pfad, const QByteArray& inhalt,
                         std::optional<QFileDevice::Permissions> rechte = std::nullopt);
// The same for a path that is a symbolic link, replacing the link itself by a
// regular file instead of writing where it leads.
void ErsetzeVerweisDurchDatei(const QString& pfad, const QByteArray& inhalt,
                              std::optional<QFileDevice::Permissions> rechte = std::nullopt);
// A file the program keeps beside the places file (the backup, the copy of
// a broken file): written as SchreibeDateiSicher does, but a symbolic link
// at the path is itself replaced, never written through, wherever it leads.
void SchreibeNebendatei(const QString& pfad, const QByteArray& inhalt, QFileDevice::Permissions rechte);

// The lock file pfad + ".lock" for a read-modify-write of the file, held
// while the object lives. Waits a few seconds for another program's lock and
// throws Exception when it cannot be had, or at once when something else
// than a regular file stands where the lock file goes (a symbolic link too,
// wherever it leads: it is no lock of this program's).
class DateiSperre {
public:
    explicit DateiSperre(const QString& pfad);
    DateiSperre(const DateiSperre&) = delete;
    DateiSperre& operator=(const DateiSperre&) = delete;

private:
    QLockFile sperre_;
};

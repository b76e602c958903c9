/*
 * Remembers, for each places file keyed by its absolute path, what this program last read or wrote
 * there: the checksum and rows, an optional newer version taken into the editor, and completeness
 * and unread flags. It also keeps the paths already backed up and the contents the user agreed to
 * replace. Merke resets an entry, and the later checks hash the file's current bytes and compare
 * them with what was stored. A missing file is an empty optional checksum, so no file and an empty
 * file count as different.
 */
#include "ort_stand.h"

#include <QCryptographicHash>
#include <QFileInfo>

OrtDateiStand& OrtDateiStand::Programm()
{
    // A function-local static, built on the first call and shared by every later one.
    static OrtDateiStand stand;
    return stand;
}

// A relative and an absolute spelling of one file share an entry.
QString OrtDateiStand::schluessel(const QString& pfad) { return QFileInfo(pfad).absoluteFilePath(); }

std::optional<QByteArray> OrtDateiStand::pruefsumme(const std::optional<QByteArray>& inhalt)
{
    if (!inhalt) return std::nullopt;
    // Only to tell versions of one file apart, and fast on a long list.
    return QCryptographicHash::hash(*inhalt, QCryptographicHash::Sha1);
}

void OrtDateiStand::Merke(const QString& pfad, const std::optional<QByteArray>& inhalt, const QList<Standort>& zeilen,
                          bool vollstaendig)
{
    Eintrag& e = eintraege_[schluessel(pfad)];
    e.gelesen = Fassung{pruefsumme(inhalt), zeilen};
    e.imEditor.reset();
    e.vollstaendig = vollstaendig;
    e.ungelesen = false;
    // A new read or write withdraws any earlier permission to replace the file.
    ersetzbar_.remove(schluessel(pfad));
}

void OrtDateiStand::MerkeUngelesen(const QString& pfad, const QList<Standort>& zeilen)
{
    // Merke with no content records the file as absent; ungelesen must be set afterwards, because
    // Merke clears it.
    Merke(pfad, std::nullopt, zeilen);
    eintraege_[schluessel(pfad)].ungelesen = true;
}

bool OrtDateiStand::Ungelesen(const QString& pfad) const
{
    const auto it = eintraege_.constFind(schluessel(pfad));
    return it != eintraege_.cend() && it->ungelesen;
}

void OrtDateiStand::MerkeImEditor(const QString& pfad, const QByteArray& inhalt, const QList<Standort>& zeilen)
{
    eintraege_[schluessel(pfad)].imEditor = Fassung{pruefsumme(inhalt), zeilen};
}

bool OrtDateiStand::Bekannt(const QString& pfad) const { return eintraege_.contains(schluessel(pfad)); }

bool OrtDateiStand::Geaendert(const QString& pfad, const std::optional<QByteArray>& inhalt) const
{
    const auto it = eintraege_.constFind(schluessel(pfad));
    return it != eintraege_.cend() && it->gelesen.pruefsumme != pruefsumme(inhalt);
}

bool OrtDateiStand::GeaendertSeitEditor(const QString& pfad, const std::optional<QByteArray>& inhalt) const
{
    const auto it = eintraege_.constFind(schluessel(pfad));
    if (it == eintraege_.cend()) return false;
    const auto summe = pruefsumme(inhalt);
    // The file counts as changed only if its checksum differs both from the version last read or
    // written and from the version taken into the editor, if there is one.
    return it->gelesen.pruefsumme != summe && !(it->imEditor && it->imEditor->pruefsumme == summe);
}

QList<Standort> OrtDateiStand::Basis(const QString& pfad) const
{
    const auto it = eintraege_.constFind(schluessel(pfad));
    if (it == eintraege_.cend()) return {};
    return it->imEditor ? it->imEditor->zeilen : it->gelesen.zeilen;
}

bool OrtDateiStand::Vollstaendig(const QString& pfad) const
{
    const auto it = eintraege_.constFind(schluessel(pfad));
    // A path never read counts as complete.
    return it == eintraege_.cend() || it->vollstaendig;
}

void OrtDateiStand::ErlaubeErsetzen(const QString& pfad, const QByteArray& inhalt)
{
    // The checksum is dereferenced directly, because bytes that are given always produce one.
    ersetzbar_.insert(schluessel(pfad), *pruefsumme(inhalt));
}

bool OrtDateiStand::ErsetzenErlaubt(const QString& pfad, const QByteArray& inhalt) const
{
    const auto it = ersetzbar_.constFind(schluessel(pfad));
    return it != ersetzbar_.cend() && *it == *pruefsumme(inhalt);
}

bool OrtDateiStand::Gesichert(const QString& pfad) const { return gesichert_.contains(schluessel(pfad)); }

void OrtDateiStand::MerkeGesichert(const QString& pfad) { gesichert_.insert(schluessel(pfad)); }

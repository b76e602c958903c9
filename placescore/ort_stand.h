// What this program last read from or wrote to a places file, so that a
// change made meanwhile by another program (a second Tivar window, say) is
// noticed before anything is written over it.
#pragma once

#include "standort.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class OrtDateiStand {
public:
    // The memory of the running program. Tests make more of them, each
    // standing for a program of its own.
    static OrtDateiStand& Programm();

    // After this program read or wrote the file: its bytes (nothing: there
    // was no file), the rows the places table holds for it, and whether it
    // was read completely. Forgets a version taken into the editor.
    void Merke(const QString& pfad, const std::optional<QByteArray>& inhalt, const QList<Standort>& zeilen,
               bool vollstaendig = true);
    // After this program could not read the file at all: known as no file,
    // so that a file that can be read later counts as changed, and told
    // apart as never read (Ungelesen) until Merke.
    void MerkeUngelesen(const QString& pfad, const QList<Standort>& zeilen);
    bool Ungelesen(const QString& pfad) const;
    // A newer version of the file whose places the editor took in (merged
    // with its own edits) but that is neither saved nor shown in the place box.
    void MerkeImEditor(const QString& pfad, const QByteArray& inhalt, const QList<Standort>& zeilen);

    bool Bekannt(const QString& pfad) const;
    // Whether `inhalt` (nothing: no file) differs from the file as last read
    // or written here. False for a path this program never read or wrote:
    // there is nothing to compare with.
    bool Geaendert(const QString& pfad, const std::optional<QByteArray>& inhalt) const;
    // The same, counting a version taken into the editor as known.
    bool GeaendertSeitEditor(const QString& pfad, const std::optional<QByteArray>& inhalt) const;

    // The rows of the version the editor works on: the one taken into it,
    // else the one last read or written; empty for an unknown path.
    QList<Standort> Basis(const QString& pfad) const;
    // Whether the file as last read was read completely; true for an
    // unknown path.
    bool Vollstaendig(const QString& pfad) const;

    // The user agreed to replace this content of the file, which was not
    // read as places (see SpeichereOrte); forgotten by Merke.
    void ErlaubeErsetzen(const QString& pfad, const QByteArray& inhalt);
    bool ErsetzenErlaubt(const QString& pfad, const QByteArray& inhalt) const;

    // Whether this run already kept the file's earlier content as backup.
    bool Gesichert(const QString& pfad) const;
    void MerkeGesichert(const QString& pfad);

private:
    struct Fassung {
        std::optional<QByteArray> pruefsumme;  // nothing: no file
        QList<Standort> zeilen;
    };
    struct Eintrag {
        Fassung gelesen;
        std::optional<Fassung> imEditor;
        bool vollstaendig = true;
        bool ungelesen = false;
    };
    static QString schluessel(const QString& pfad);
    static std::optional<QByteArray> pruefsumme(const std::optional<QByteArray>& inhalt);

    QHash<QString, Eintrag> eintraege_;
    QSet<QString> gesichert_;
    QHash<QString, QByteArray> ersetzbar_;  // checksum of the content the user let go
};

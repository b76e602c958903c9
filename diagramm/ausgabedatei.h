// Saving what a view shows: the question for the file, and the one writer of
// every file a view exports. It puts a file in place only when every byte
// reached the disk: written to a temporary file in the same folder, synced,
// checked and then renamed over the old one, which until then stays as it
// was; otherwise it says why in a German sentence.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>

class QPixmap;
class QWidget;

// Asks for the path to save to; an empty text cancels. Views offer to put
// another in place of the file dialog (tests do).
using DateiWahl =
    std::function<QString(QWidget* parent, const QString& titel, const QString& vorschlag, const QString& filter)>;

// The desktop's save dialog.
QString SpeicherDialog(QWidget* parent, const QString& titel, const QString& vorschlag, const QString& filter);

// Writes the bytes to the file (a descriptor of the system); gives how many
// it took, and sets errno when that is fewer, as the system's write() does.
using Schreiber = std::function<long long(int datei, const char* daten, long long laenge)>;
// Puts another in place of the system's write (tests: a disk that is full
// after a number of bytes); an empty one restores the system's.
void SetzeSchreiber(Schreiber schreiber);

// Puts the bytes in place at `pfad` (at the file a link there leads to).
// Throws Exception "Die Datei '…' kann nicht geschrieben werden: <reason>"
// when any step fails; the old file then stays untouched and no temporary
// file is left behind.
void SchreibeAusgabe(const QString& pfad, const QByteArray& inhalt);
void SchreibeText(const QString& pfad, const std::string& text);
// The picture as PNG.
void SchreibeBild(const QString& pfad, const QPixmap& bild);

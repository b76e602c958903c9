// The program's settings (window placement, solar model, the place chosen
// last): the file ~/.config/velmarik/tivar.conf, following XDG_CONFIG_HOME.
// Every part of the program opens them here.
#pragma once

#include <QRect>
#include <QSettings>
#include <QString>

#include <memory>

// The settings file; empty where the settings are no file.
QString EinstellungsDatei();

// The program's settings, whatever names the application object carries
// (the help viewer has a name of its own). QSettings reads its file the moment it is made, and
// a named pipe or a device at that path would keep it waiting for ever; so
// the path is looked at first. When anything but a regular file stands there
// (or at the lock file beside it), or a file the program may not read, the
// settings of this run are kept in a temporary file instead, what stands at
// the path is neither read nor replaced, and EinstellungsProblem() says why.
// What was changed is written when the object goes: the old file stays
// until the new one is whole (on a full disk it stays as it was).
class Einstellungen : public QSettings {
public:
    Einstellungen();
    // The settings in a file of that name, used as it is.
    explicit Einstellungen(const QString& datei);
    ~Einstellungen() override;
};
// The same for a given settings file; `problem` learns why it was not used.
std::unique_ptr<QSettings> OeffneEinstellungen(const QString& datei, QString* problem);
// Why the program's settings are not those of its file, as a German
// sentence; empty when they are (or before they were first opened).
QString EinstellungsProblem();

// The main window's placement in the group "position": the frame's top-left
// corner ("left", "top") and the client area's size ("width", "height"),
// each 5, 5, 600 and 500 when missing, no whole number or (a size) less
// than 1, and "maximiert". Stored values beyond any screen (2147483647, say)
// are brought within ±kPlatzGrenze first, so that the rectangle can be
// computed with.
inline constexpr int kPlatzGrenze = 1000000;
struct Platzierung {
    QRect fenster;
    bool maximiert = false;
};
Platzierung GespeichertePlatzierung(const QSettings& s);
void SpeicherePlatzierung(QSettings& s, const Platzierung& platzierung);

// The program's message boxes: the error dialog (caption "Fehler"), the
// warning dialog (caption "Warnung"), each with one "OK" button, and the plain
// message box with a caption of its own, and a question with two buttons.
// Tests install a recorder, which logs every box and shows nothing.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

class QWidget;

struct Meldung {
    enum class Art { Fehler, Warnung, Box, Frage };
    Art art = Art::Fehler;
    QString titel;
    QString text;
    std::optional<QPoint> position;  // top-left corner on the screen, when asked for
};

namespace Meldungen {

void Fehler(const QString& text, QWidget* parent = nullptr);
void Warnung(const QString& text, QWidget* parent = nullptr, std::optional<QPoint> position = std::nullopt);
void Box(const QString& text, const QString& titel, QWidget* parent = nullptr);
// A question with the buttons `ja` and `nein` (Escape and the title bar
// answer `nein`); true for `ja`.
bool Frage(const QString& text, const QString& titel, const QString& ja, const QString& nein,
           QWidget* parent = nullptr);

// While a recorder lives, boxes are logged instead of shown; questions are
// logged apart and answered with `antwort`.
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    QList<Meldung> meldungen;
    QStringList fragen;
    bool antwort = true;
    QStringList texte() const;
    void clear() { meldungen.clear(); }
};

}  // namespace Meldungen

// The program's message boxes: the error dialog (caption "Fehler"), the
// warning dialog (caption "Warnung"), each with one "OK" button, the plain
// message box with a caption of its own, and the warning that asks whether
// to go on. Tests install a recorder, which logs every box, answers the
// questions and shows nothing.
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
// A warning (caption "Warnung") with two buttons: `weiter` goes on, `zurueck`
// (also Escape) does not; true for the first.
bool Frage(const QString& text, const QString& weiter, const QString& zurueck, QWidget* parent = nullptr);

// While a recorder lives, boxes are logged instead of shown.
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    QList<Meldung> meldungen;
    bool antwort = true;  // to every question
    QStringList texte() const;
    void clear() { meldungen.clear(); }
};

}  // namespace Meldungen

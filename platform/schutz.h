// The one way an error reaches the user. Every handler body runs inside
// Geschuetzt(): an error that escapes it is reported instead of unwinding
// through Qt. The report is the error box with the error's own message
// immediately followed by one of the fixed sentences below.
#pragma once

#include "fehler.h"

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <functional>
#include <utility>

class QObject;
class QWidget;

// The sentences that follow an error's message, by what failed; shown
// translated in the context "Fehlersatz".
namespace Fehlersatz {
// anything else
inline constexpr const char* kBerechnung =
    QT_TRANSLATE_NOOP("Fehlersatz", ". Es ist ein Fehler in der Berechnung aufgetreten.");
// the data folder
inline constexpr const char* kPfad = QT_TRANSLATE_NOOP("Fehlersatz", ". Pfad konnte nicht ermittelt werden.");
// loading places
inline constexpr const char* kGelesen = QT_TRANSLATE_NOOP("Fehlersatz", ". Daten konnten nicht gelesen werden.");
// saving a file
inline constexpr const char* kGeschrieben =
    QT_TRANSLATE_NOOP("Fehlersatz", ". Daten konnten nicht geschrieben werden.");
// the start
inline constexpr const char* kStart = QT_TRANSLATE_NOOP("Fehlersatz", ". Programm kann nicht gestartet werden.");
// An error at the start that is none of the program's own has no message
// worth showing: this text stands for it, followed by its own sentence.
inline constexpr const char* kUnbekannterStartfehler =
    QT_TRANSLATE_NOOP("Fehlersatz", "Im Programm Tivar ist ein Fehler aufgetreten.");
inline constexpr const char* kWirdBeendet =
    QT_TRANSLATE_NOOP("Fehlersatz", ". Es ist ein schwerer Ausnahmefehler aufgetreten. Programm wird beendet.");
}  // namespace Fehlersatz

namespace Fehlerbericht {

// The report for errors nobody else handled; the main window installs its
// AppException here. Without one, the default report is used.
using Handler = std::function<void(const QString& meldung)>;
void Setze(Handler handler);
void Melde(const QString& meldung);  // hands the error's own message to the report
// The same for the error being handled; only inside a catch block.
void MeldeAktuellen();

// The default report: the message followed by Fehlersatz::kBerechnung.
void Standard(const QString& meldung);

// The error box itself: the message immediately followed by the sentence,
// over `fenster` (nullptr: the active window).
void Zeige(const QString& meldung, const char* satz, QWidget* fenster = nullptr);
// The same for the error being handled; only inside a catch block.
void ZeigeAktuellen(const char* satz, QWidget* fenster);

}  // namespace Fehlerbericht

// A handler body: an error escaping it goes to the application's report.
template <typename F>
void Geschuetzt(F&& body)
{
    try {
        std::forward<F>(body)();
    } catch (...) {
        Fehlerbericht::MeldeAktuellen();
    }
}

// A step whose failure has a sentence of its own (the data folder, reading
// or writing a file): an error escaping it is shown at once, followed by
// `satz`, and the handler goes on. True when the step ran through.
template <typename F>
bool Geschuetzt(const char* satz, QWidget* fenster, F&& schritt)
{
    try {
        std::forward<F>(schritt)();
        return true;
    } catch (...) {
        Fehlerbericht::ZeigeAktuellen(satz, fenster);
    }
    return false;
}

// The start of the program: an error of the program's own is shown with
// Fehlersatz::kStart; anything else, whose text would be no German message,
// as kUnbekannterStartfehler followed by kWirdBeendet. True when it ran through.
template <typename F>
bool GeschuetzterStart(F&& start)
{
    try {
        std::forward<F>(start)();
        return true;
    } catch (const Exception&) {
        Fehlerbericht::ZeigeAktuellen(Fehlersatz::kStart, nullptr);
    } catch (...) {
        Fehlerbericht::Zeige(QCoreApplication::translate("Fehlersatz", Fehlersatz::kUnbekannterStartfehler),
                             Fehlersatz::kWirdBeendet);
    }
    return false;
}

// The first step of a window's destructor: cuts every connection from the
// window and the objects below it to handlers of the window. Taking its
// widgets apart sends them focus and change signals (a combo box that loses
// the focus emits activated) after the window's own destructor has run, and
// a handler then would run on a half-destroyed window.
void TrenneHandler(QObject* fenster);

// A handler for connect(): the object's method runs inside the guard.
template <typename C>
auto Bewacht(C* objekt, void (C::*methode)())
{
    return [objekt, methode] { Geschuetzt([&] { (objekt->*methode)(); }); };
}

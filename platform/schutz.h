// Every handler body runs inside Geschuetzt(): an error that escapes it is
// handed to the application's error report instead of unwinding through Qt.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace Fehlerbericht {

// The report for errors nobody else handled; the main window installs its
// AppException here. Without one, the default report is used.
using Handler = std::function<void(const QString& meldung)>;
void Setze(Handler handler);
void Melde(const QString& meldung);  // hands the error's own message to the report
void Melde(const std::exception& e);
void MeldeUnbekannt();

// The default report: the message followed by the application's sentence.
void Standard(const QString& meldung);
extern const char* const kSatz;  // ". Es ist ein Fehler in der Berechnung aufgetreten."

}  // namespace Fehlerbericht

template <typename F>
void Geschuetzt(F&& body)
{
    try {
        std::forward<F>(body)();
    } catch (const std::exception& e) {
        Fehlerbericht::Melde(e);
    } catch (...) {
        Fehlerbericht::MeldeUnbekannt();
    }
}

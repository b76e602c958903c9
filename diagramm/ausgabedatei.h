// Saving what a view shows: the question for the file and the writing of
// the file as a whole, so that an error leaves the old file as it was.
#pragma once

#include <QString>

#include <functional>
#include <string>

class QSaveFile;
class QWidget;

// Asks for the path to save to; an empty text cancels. Views offer to put
// another in place of the file dialog (tests do).
using DateiWahl =
    std::function<QString(QWidget* parent, const QString& titel, const QString& vorschlag, const QString& filter)>;

// The desktop's save dialog.
QString SpeicherDialog(QWidget* parent, const QString& titel, const QString& vorschlag, const QString& filter);

// Writes the file through a temporary one; throws an Exception naming what
// went wrong when the file cannot be opened, `inhalt` fails or the file
// cannot be put in place.
void SchreibeDatei(const QString& pfad, const std::function<bool(QSaveFile&)>& inhalt);
void SchreibeText(const QString& pfad, const std::string& text);

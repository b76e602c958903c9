// Opens a web link in the user's browser. Tests install a recorder, which
// logs the links and opens nothing.
#pragma once

#include <QList>
#include <QUrl>

// Whether the browser could be reached is not examined.
void OeffneVerweis(const QUrl& ziel);

class VerweisRecorder {
public:
    VerweisRecorder();
    ~VerweisRecorder();
    VerweisRecorder(const VerweisRecorder&) = delete;
    VerweisRecorder& operator=(const VerweisRecorder&) = delete;

    QList<QUrl> verweise;
};

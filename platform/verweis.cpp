/*
 * Links go to the desktop, unless a VerweisRecorder constructed last is still alive.
 */
#include "verweis.h"

#include <QDesktopServices>

namespace {
VerweisRecorder* aktiverRecorder = nullptr;
}

void OeffneVerweis(const QUrl& ziel)
{
    if (aktiverRecorder) {
        aktiverRecorder->verweise.append(ziel);
        return;
    }
    QDesktopServices::openUrl(ziel);
}

VerweisRecorder::VerweisRecorder() { aktiverRecorder = this; }

VerweisRecorder::~VerweisRecorder()
{
    // Only the active recorder clears the pointer.
    if (aktiverRecorder == this) aktiverRecorder = nullptr;
}

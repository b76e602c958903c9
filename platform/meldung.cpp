/*
 * Shows each message as a modal QMessageBox or, while a Meldungen::Recorder lives, only appends it
 * to that recorder. Fehler, Warnung and Box each build a Meldung for one shared display function;
 * Frage records just its text and returns the recorder's preset answer.
 */
#include "meldung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

Meldungen::Recorder* aktiverRecorder = nullptr;

void zeige(const Meldung& m, QWidget* parent)
{
    if (aktiverRecorder) {
        aktiverRecorder->meldungen.append(m);
        return;
    }
    // Without a parent the active window owns the box; if there is none, the box has no owner.
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(m.titel);
    box.setText(m.text);
    // Box gets no icon.
    box.setIcon(m.art == Meldung::Art::Fehler    ? QMessageBox::Critical
                : m.art == Meldung::Art::Warnung ? QMessageBox::Warning
                                                 : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("Meldungen", "OK"));
    if (m.position) {
        // A negative coordinate is ignored and the box centred on that axis.
        box.adjustSize();
        // Only the primary screen's available area is used.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // adjustSize has already given the box its real size; e.g. on an available area spanning x
        // 0 to 1919, a 400-wide box with x -1 goes to 959 - 200 = 759.
        const int x = m.position->x() >= 0 ? m.position->x() : screen.center().x() - box.width() / 2;
        const int y = m.position->y() >= 0 ? m.position->y() : screen.center().y() - box.height() / 2;
        box.move(x, y);
    }
    box.exec();
}

}  // namespace

namespace Meldungen {

void Fehler(const QString& text, QWidget* parent)
{
    zeige({Meldung::Art::Fehler, QCoreApplication::translate("Meldungen", "Fehler"), text, std::nullopt}, parent);
}

void Warnung(const QString& text, QWidget* parent, std::optional<QPoint> position)
{
    zeige({Meldung::Art::Warnung, QCoreApplication::translate("Meldungen", "Warnung"), text, position}, parent);
}

void Box(const QString& text, const QString& titel, QWidget* parent)
{
    zeige({Meldung::Art::Box, titel, text, std::nullopt}, parent);
}

bool Frage(const QString& text, const QString& titel, const QString& ja, const QString& nein, QWidget* parent)
{
    if (aktiverRecorder) {
        aktiverRecorder->fragen.append(text);
        // Defaults to true; every question gets the same answer until the test changes it.
        return aktiverRecorder->antwort;
    }
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(titel);
    box.setText(text);
    box.setIcon(QMessageBox::Question);
    QPushButton* jaKnopf = box.addButton(ja, QMessageBox::AcceptRole);
    QPushButton* neinKnopf = box.addButton(nein, QMessageBox::RejectRole);
    // The safe answer is the one Enter gives.
    box.setDefaultButton(neinKnopf);
    box.setEscapeButton(neinKnopf);
    box.exec();
    // Any way of closing other than clicking the ja button gives false.
    return box.clickedButton() == jaKnopf;
}

Recorder::Recorder() { aktiverRecorder = this; }

Recorder::~Recorder()
{
    if (aktiverRecorder == this) aktiverRecorder = nullptr;
}

QStringList Recorder::texte() const
{
    QStringList t;
    // Questions are not included; they are kept in fragen.
    for (const auto& m : meldungen) t << m.text;
    return t;
}

}  // namespace Meldungen

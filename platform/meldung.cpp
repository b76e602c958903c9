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
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(m.titel);
    box.setText(m.text);
    box.setIcon(m.art == Meldung::Art::Fehler    ? QMessageBox::Critical
                : m.art == Meldung::Art::Warnung ? QMessageBox::Warning
                                                 : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("Meldungen", "OK"));
    if (m.position) {
        // A negative coordinate is ignored and the box centred on that axis.
        box.adjustSize();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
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

bool Frage(const QString& text, const QString& weiter, const QString& zurueck, QWidget* parent)
{
    const Meldung m{Meldung::Art::Frage, QCoreApplication::translate("Meldungen", "Warnung"), text, std::nullopt};
    if (aktiverRecorder) {
        aktiverRecorder->meldungen.append(m);
        return aktiverRecorder->antwort;
    }
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(m.titel);
    box.setText(m.text);
    box.setIcon(QMessageBox::Warning);
    QPushButton* ja = box.addButton(weiter, QMessageBox::AcceptRole);
    QPushButton* nein = box.addButton(zurueck, QMessageBox::RejectRole);
    box.setDefaultButton(nein);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

Recorder::Recorder() { aktiverRecorder = this; }

Recorder::~Recorder()
{
    if (aktiverRecorder == this) aktiverRecorder = nullptr;
}

QStringList Recorder::texte() const
{
    QStringList t;
    for (const auto& m : meldungen) t << m.text;
    return t;
}

}  // namespace Meldungen

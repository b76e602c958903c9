// The places file under two programs at once, as the user meets it: a
// question before this program writes over a file that another program
// changed meanwhile, and a places list that follows the file when it changes
// while no dialog is open. The editor, the converter and the main window
// each call in at one point.
#pragma once

#include "ort_stand.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class OrtTabelle;
class QWidget;

namespace OrtFrage {

// A question box with the buttons "Übernehmen" and "Abbrechen"; true for
// the first.
bool Stelle(const QString& text, QWidget* parent);

// While a recorder lives, questions are logged and answered with `antwort`
// instead of shown.
class Recorder {
public:
    explicit Recorder(bool antwort = true);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    bool antwort;
    QStringList fragen;
};

}  // namespace OrtFrage

// The places editor's OK, before the table is written to `pfad`: true when
// the file is as this program last read or wrote it, or holds a version the
// editor already took in. Otherwise the user is asked; with "Übernehmen" the
// file's places come into the table with this window's edits kept where
// they do not clash, and the editor stays open for a look before the next
// OK; with "Abbrechen" nothing changes. Both give false. A file that cannot
// be read is left to the save, which reports it.
bool PruefeVorDemSpeichern(OrtTabelle& tabelle, const QString& pfad, QWidget* editor,
                           OrtDateiStand& stand = OrtDateiStand::Programm());

// The converter, before it appends a place to `pfad`: true when the file is
// as this program last read or wrote it, or when the user agrees to append to
// the changed file; the places list then follows the file (OrtNachfuehrung).
bool PruefeVorDemAnhaengen(const QString& pfad, QWidget* dialog, OrtDateiStand& stand = OrtDateiStand::Programm());

// Keeps the places table in step with the data folder's places file: when
// another program changes the file, the list is read anew, as soon as no
// dialog of this program is open. The window that shows the list is its
// parent and shows it anew on Nachgefuehrt.
class OrtNachfuehrung : public QObject {
    Q_OBJECT
public:
    OrtNachfuehrung(OrtTabelle& tabelle, QWidget* fenster, const QString& datenOrdner,
                    OrtDateiStand& stand = OrtDateiStand::Programm());

    // Reads the list anew when the file changed since this program last read
    // or wrote it and no modal dialog is open; true when it did.
    bool Nachfuehren();

signals:
    // The list was read anew.
    void Nachgefuehrt();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void beobachte();
    void spaeter();

    OrtTabelle& tabelle_;
    QWidget* fenster_;
    QString pfad_;
    OrtDateiStand& stand_;
    QFileSystemWatcher waechter_;
    QTimer verzoegerung_;
};

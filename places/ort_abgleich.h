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

#include <functional>

class OrtTabelle;
class QWidget;

namespace OrtFrage {

// A question box with the buttons `ja` ("Übernehmen" when empty) and
// "Abbrechen"; true for the first. `jaVorgabe`: the first is the default
// button, otherwise "Abbrechen" is.
bool Stelle(const QString& text, QWidget* parent, const QString& ja = QString(), bool jaVorgabe = true);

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
    QList<bool> jaVorgaben;  // for each question, whether its first button was the default
};

}  // namespace OrtFrage

// The places editor's OK, before the table is written to `pfad`: true when
// the file is as this program last read or wrote it, or holds a version the
// editor already took in. Otherwise the user is asked; with "Übernehmen" the
// file's places come into the table with this window's edits kept where
// they do not clash, and the editor stays open for a look before the next
// OK; with "Abbrechen" nothing changes. Both give false. A file that was not
// read as places (or changed into one that cannot be) is replaced only when
// the user says so ("Ersetzen", not the default; see
// OrtDateiStand::ErlaubeErsetzen). A file that cannot be read at all is left
// to the save, which reports it.
bool PruefeVorDemSpeichern(OrtTabelle& tabelle, const QString& pfad, QWidget* editor,
                           OrtDateiStand& stand = OrtDateiStand::Programm());

// The converter, before it appends a place to `pfad`: true when the file is
// as this program last read or wrote it, or when the user agrees to append to
// the changed file; the places list then follows the file (OrtNachfuehrung).
bool PruefeVorDemAnhaengen(const QString& pfad, QWidget* dialog, OrtDateiStand& stand = OrtDateiStand::Programm());

// Keeps the places table in step with the data folder's places file: when
// another program changes the file, the list is read anew once the file has
// stayed unchanged for kRuheMs (a text editor that writes the file in place
// is done by then, so that a half-written file is not read and told as
// broken) and no dialog of this program is open. A file that cannot be read
// is told once for each new content. The window that shows the list is its
// parent and shows it anew on Nachgefuehrt.
class OrtNachfuehrung : public QObject {
    Q_OBJECT
public:
    static constexpr int kRuheMs = 500;
    // Milliseconds on any steady scale; the tests put in a clock of their own.
    using Uhr = std::function<qint64()>;

    OrtNachfuehrung(OrtTabelle& tabelle, QWidget* fenster, const QString& datenOrdner,
                    OrtDateiStand& stand = OrtDateiStand::Programm(), Uhr uhr = {});

    // Reads the list anew when the file changed since this program last read
    // or wrote it and no modal dialog is open; true when it did.
    bool Nachfuehren();

    // A change was reported (by the file system, or a dialog closed): the
    // file is looked at again after kRuheMs.
    void Gemeldet();
    // That look: when the file has not changed for kRuheMs by the clock, the
    // list follows it (Nachfuehren); otherwise the look is put off. True when
    // the list was read.
    bool Pruefe();

signals:
    // The list was read anew.
    void Nachgefuehrt();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What tells one state of the file from the next without reading it.
    struct Abdruck {
        bool da = false;
        qint64 groesse = 0;
        qint64 geaendert = 0;  // ms since the epoch, content and metadata
        friend bool operator==(const Abdruck& a, const Abdruck& b)
        {
            return a.da == b.da && a.groesse == b.groesse && a.geaendert == b.geaendert;
        }
    };
    Abdruck abdruck() const;
    void beobachte();

    OrtTabelle& tabelle_;
    QWidget* fenster_;
    QString pfad_;
    OrtDateiStand& stand_;
    Uhr uhr_;
    QFileSystemWatcher waechter_;
    QTimer verzoegerung_;
    Abdruck zuletzt_;
    qint64 seit_ = 0;  // when zuletzt_ was first seen, by uhr_
};

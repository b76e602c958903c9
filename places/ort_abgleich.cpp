#include "ort_abgleich.h"

#include "dateizugriff.h"
#include "ort_datei.h"
#include "ort_mischen.h"
#include "ort_tabelle.h"
#include "schutz.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The context of this unit's texts for translation.
struct OrtAbgleich {
    Q_DECLARE_TR_FUNCTIONS(OrtAbgleich)
};

OrtFrage::Recorder* aktiverRecorder = nullptr;

QString geaendert(const QString& pfad)
{
    return OrtAbgleich::tr("Die Ortsliste '%1' wurde geändert, seit Tivar sie gelesen oder gespeichert hat, "
                          "wahrscheinlich von einem anderen Tivar-Fenster.")
        .arg(pfad);
}

std::optional<QByteArray> leseWennMoeglich(const QString& pfad)
{
    try {
        return LeseDateiWennDa(pfad, kOrtDateiGroesseMax);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

}  // namespace

namespace OrtFrage {

bool Stelle(const QString& text, QWidget* parent)
{
    if (aktiverRecorder) {
        aktiverRecorder->fragen.append(text);
        return aktiverRecorder->antwort;
    }
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(OrtAbgleich::tr("Ortsliste geändert"));
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    QPushButton* ja = box.addButton(OrtAbgleich::tr("Übernehmen"), QMessageBox::AcceptRole);
    QPushButton* nein = box.addButton(OrtAbgleich::tr("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(ja);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

Recorder::Recorder(bool a) : antwort(a) { aktiverRecorder = this; }

Recorder::~Recorder()
{
    if (aktiverRecorder == this) aktiverRecorder = nullptr;
}

}  // namespace OrtFrage

bool PruefeVorDemSpeichern(OrtTabelle& tabelle, const QString& pfad, QWidget* editor, OrtDateiStand& stand)
{
    const std::optional<QByteArray> inhalt = leseWennMoeglich(pfad);
    // No file any more: writing loses nothing.
    if (!inhalt || !stand.GeaendertSeitEditor(pfad, inhalt)) return true;

    OrtLesung lesung;
    try {
        lesung = LeseOrtXml(*inhalt, pfad);
    } catch (const Exception& e) {
        const QString text = geaendert(pfad) + OrtAbgleich::tr(" Sie kann nicht gelesen werden: %1.\n\n").arg(QString::fromStdString(e.Message())) +
                             OrtAbgleich::tr("Mit „Übernehmen“ wird sie als '%1' aufbewahrt und durch die Liste "
                                            "dieses Fensters ersetzt. Mit „Abbrechen“ wird nichts gespeichert.")
                                 .arg(DefektPfad(pfad, *inhalt));
        if (!OrtFrage::Stelle(text, editor)) return false;
        stand.MerkeImEditor(pfad, *inhalt, tabelle.Orte());
        return true;
    }
    const QString text =
        geaendert(pfad) +
        OrtAbgleich::tr("\n\nMit „Übernehmen“ kommt die Liste aus der Datei in den Editor; Ihre Änderungen bleiben "
                       "erhalten, wo sie sich nicht mit denen der Datei überschneiden. Wo beide denselben Teil der "
                       "Liste geändert haben, stehen beide Fassungen darin. Sehen Sie die Liste dann durch und "
                       "speichern Sie sie mit „OK“.\n\nMit „Abbrechen“ wird nichts gespeichert.");
    if (!OrtFrage::Stelle(text, editor)) return false;
    OrtTabelle deren;
    FuelleAusLesung(deren, lesung);
    const Mischung m = MischeOrte(stand.Basis(pfad), tabelle.Orte(), deren.Orte());
    tabelle.SetzeOrte(m.orte);
    stand.MerkeImEditor(pfad, *inhalt, deren.Orte());
    return false;
}

bool PruefeVorDemAnhaengen(const QString& pfad, QWidget* dialog, OrtDateiStand& stand)
{
    const std::optional<QByteArray> inhalt = leseWennMoeglich(pfad);
    if (!inhalt || !stand.Geaendert(pfad, inhalt)) return true;
    return OrtFrage::Stelle(geaendert(pfad) +
                                OrtAbgleich::tr("\n\nMit „Übernehmen“ wird der Ort an die Liste in der Datei "
                                               "angehängt, und die Ortsauswahl zeigt danach diese Liste.\n\n"
                                               "Mit „Abbrechen“ wird nichts gespeichert."),
                            dialog);
}

OrtNachfuehrung::OrtNachfuehrung(OrtTabelle& tabelle, QWidget* fenster, const QString& datenOrdner,
                                 OrtDateiStand& stand)
    : QObject(fenster), tabelle_(tabelle), fenster_(fenster), pfad_(OrtDateiPfad(datenOrdner)), stand_(stand)
{
    // A save replaces the file by renaming a new one over it, which the
    // watcher reports as several changes; they are taken together.
    verzoegerung_.setSingleShot(true);
    verzoegerung_.setInterval(100);
    connect(&verzoegerung_, &QTimer::timeout, this, [this] {
        Geschuetzt([this] {
            beobachte();
            Nachfuehren();
        });
    });
    connect(&waechter_, &QFileSystemWatcher::fileChanged, this, &OrtNachfuehrung::spaeter);
    connect(&waechter_, &QFileSystemWatcher::directoryChanged, this, &OrtNachfuehrung::spaeter);
    // A change seen while a dialog was open is taken up when it closes.
    fenster->window()->installEventFilter(this);
    beobachte();
}

void OrtNachfuehrung::spaeter() { verzoegerung_.start(); }

void OrtNachfuehrung::beobachte()
{
    // The folder tells of a file that is created or renamed over the old
    // one; the file itself of a change in place.
    const QString ordner = QFileInfo(pfad_).absolutePath();
    if (QFileInfo::exists(ordner) && !waechter_.directories().contains(ordner)) waechter_.addPath(ordner);
    if (QFileInfo::exists(pfad_) && !waechter_.files().contains(pfad_)) waechter_.addPath(pfad_);
}

bool OrtNachfuehrung::eventFilter(QObject* watched, QEvent* event)
{
    // Not at once: the command that showed the dialog finishes first (the
    // position command still adds its row).
    if (event->type() == QEvent::WindowUnblocked) spaeter();
    return QObject::eventFilter(watched, event);
}

bool OrtNachfuehrung::Nachfuehren()
{
    if (QApplication::activeModalWidget() || !stand_.Bekannt(pfad_)) return false;
    const std::optional<QByteArray> inhalt = leseWennMoeglich(pfad_);
    // A file that went away leaves the list as it is.
    if (!inhalt || !stand_.Geaendert(pfad_, inhalt)) return false;

    // What was read up to an error is shown all the same, as at the start.
    Geschuetzt(Fehlersatz::kGelesen, fenster_->window(), [&] { LadeOrtDatei(tabelle_, pfad_, stand_); });
    emit Nachgefuehrt();
    return true;
}

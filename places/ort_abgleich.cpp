#include "ort_abgleich.h"

#include "dateizugriff.h"
#include "ort_datei.h"
#include "ort_mischen.h"
#include "ort_tabelle.h"
#include "schutz.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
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

QString geaendert(const QString& pfad, const OrtDateiStand& stand)
{
    if (stand.Ungelesen(pfad))
        return OrtAbgleich::tr("Die Ortsliste '%1' konnte beim Laden nicht gelesen werden und ist jetzt lesbar.")
            .arg(pfad);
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

bool Stelle(const QString& text, QWidget* parent, const QString& jaText, bool jaVorgabe)
{
    if (aktiverRecorder) {
        aktiverRecorder->fragen.append(text);
        aktiverRecorder->jaVorgaben.append(jaVorgabe);
        return aktiverRecorder->antwort;
    }
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(OrtAbgleich::tr("Ortsliste geändert"));
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    QPushButton* ja =
        box.addButton(jaText.isEmpty() ? OrtAbgleich::tr("Übernehmen") : jaText, QMessageBox::AcceptRole);
    QPushButton* nein = box.addButton(OrtAbgleich::tr("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(jaVorgabe ? ja : nein);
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
    if (!inhalt) return true;
    if (!stand.GeaendertSeitEditor(pfad, inhalt)) {
        // The file as it was read; the message at the load said it stays as it is.
        if (stand.Vollstaendig(pfad) || stand.ErsetzenErlaubt(pfad, *inhalt)) return true;
        const QString frage =
            QCoreApplication::translate("Ortsliste",
                                        "Die Datei '%1' wurde beim Laden nicht ganz als Ortsliste gelesen und ist "
                                        "seither unverändert.\n\nMit „Ersetzen“ wird sie als '%2' aufbewahrt und "
                                        "durch die Liste dieses Fensters ersetzt. Mit „Abbrechen“ wird nichts "
                                        "gespeichert.")
                .arg(pfad, DefektPfad(pfad, *inhalt));
        if (!OrtFrage::Stelle(frage, editor, QCoreApplication::translate("Ortsliste", "Ersetzen"), false)) return false;
        stand.ErlaubeErsetzen(pfad, *inhalt);
        return true;
    }

    OrtLesung lesung;
    try {
        lesung = LeseOrtXml(*inhalt, pfad);
    } catch (const Exception& e) {
        const QString text = geaendert(pfad, stand) + OrtAbgleich::tr(" Sie kann nicht gelesen werden: %1.\n\n").arg(QString::fromStdString(e.Message())) +
                             OrtAbgleich::tr("Mit „Übernehmen“ wird sie als '%1' aufbewahrt und durch die Liste "
                                            "dieses Fensters ersetzt. Mit „Abbrechen“ wird nichts gespeichert.")
                                 .arg(DefektPfad(pfad, *inhalt));
        // What cannot be read is replaced only on a clear yes.
        if (!OrtFrage::Stelle(text, editor, QString(), false)) return false;
        stand.MerkeImEditor(pfad, *inhalt, tabelle.Orte());
        stand.ErlaubeErsetzen(pfad, *inhalt);
        return true;
    }
    const QString text =
        geaendert(pfad, stand) +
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
    return OrtFrage::Stelle(geaendert(pfad, stand) +
                                OrtAbgleich::tr("\n\nMit „Übernehmen“ wird der Ort an die Liste in der Datei "
                                               "angehängt, und die Ortsauswahl zeigt danach diese Liste.\n\n"
                                               "Mit „Abbrechen“ wird nichts gespeichert."),
                            dialog);
}

OrtNachfuehrung::OrtNachfuehrung(OrtTabelle& tabelle, QWidget* fenster, const QString& datenOrdner,
                                 OrtDateiStand& stand, Uhr uhr)
    : QObject(fenster), tabelle_(tabelle), fenster_(fenster), pfad_(OrtDateiPfad(datenOrdner)), stand_(stand),
      uhr_(uhr ? std::move(uhr) : Uhr([] { return QDateTime::currentMSecsSinceEpoch(); }))
{
    // A save replaces the file by renaming a new one over it, and a text
    // editor writes it in several steps; the watcher reports each, and they
    // are taken together.
    verzoegerung_.setSingleShot(true);
    connect(&verzoegerung_, &QTimer::timeout, this, [this] { Geschuetzt([this] { Pruefe(); }); });
    connect(&waechter_, &QFileSystemWatcher::fileChanged, this, &OrtNachfuehrung::Gemeldet);
    connect(&waechter_, &QFileSystemWatcher::directoryChanged, this, &OrtNachfuehrung::Gemeldet);
    // A change seen while a dialog was open is taken up when it closes.
    fenster->window()->installEventFilter(this);
    beobachte();
    zuletzt_ = abdruck();
    seit_ = uhr_();
}

OrtNachfuehrung::Abdruck OrtNachfuehrung::abdruck() const
{
    const QFileInfo info(pfad_);
    if (!info.exists()) return {};
    const auto zeit = [&](QFileDevice::FileTime art) { return info.fileTime(art).toMSecsSinceEpoch(); };
    return {true, info.size(), std::max(zeit(QFileDevice::FileModificationTime), zeit(QFileDevice::FileMetadataChangeTime))};
}

void OrtNachfuehrung::Gemeldet()
{
    beobachte();
    zuletzt_ = abdruck();
    seit_ = uhr_();
    verzoegerung_.start(kRuheMs);
}

bool OrtNachfuehrung::Pruefe()
{
    beobachte();
    const Abdruck jetzt = abdruck();
    if (!(jetzt == zuletzt_)) {
        zuletzt_ = jetzt;
        seit_ = uhr_();
        verzoegerung_.start(kRuheMs);
        return false;
    }
    const qint64 ruhe = uhr_() - seit_;
    if (ruhe < kRuheMs) {
        verzoegerung_.start(static_cast<int>(kRuheMs - ruhe));
        return false;
    }
    return Nachfuehren();
}

void OrtNachfuehrung::beobachte()
{
    // The folder tells of a file that is created or renamed over the old
    // one; the file itself of a change in place. A link is watched in the
    // folder it leads to as well, also while the file there is missing: the
    // list follows a file that could not be read once it can be.
    const auto beobachteOrdner = [this](const QString& ordner) {
        if (QFileInfo::exists(ordner) && !waechter_.directories().contains(ordner)) waechter_.addPath(ordner);
    };
    const QFileInfo info(pfad_);
    beobachteOrdner(info.absolutePath());
    if (info.isSymLink()) beobachteOrdner(QFileInfo(info.symLinkTarget()).absolutePath());
    if (info.exists() && !waechter_.files().contains(pfad_)) waechter_.addPath(pfad_);
}

bool OrtNachfuehrung::eventFilter(QObject* watched, QEvent* event)
{
    // Not at once: the command that showed the dialog finishes first (the
    // position command still adds its row).
    if (event->type() == QEvent::WindowUnblocked) Gemeldet();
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

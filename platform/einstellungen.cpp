#include "einstellungen.h"

#include "kennung.h"
#include "pfad.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

namespace {

const QString kFirma = QString::fromLatin1(Kennung::kFirma);
const QString kProgramm = QString::fromLatin1(Kennung::kProgramm);

struct Platzwert {
    const char* schluessel;
    int vorgabe;
    bool groesse;  // a size: below 1 pixel it is no size, and the default counts
};
const Platzwert kLinks{"position/left", 5, false};
const Platzwert kOben{"position/top", 5, false};
const Platzwert kBreite{"position/width", 600, true};
const Platzwert kHoehe{"position/height", 500, true};
const char* const kMaximiert = "position/maximiert";

// The settings of a run whose file could not be used: a file of their own,
// gone at the end of the run.
QString ersatzDatei()
{
    static QTemporaryDir ordner;
    return ordner.isValid() ? ordner.filePath(QStringLiteral("tivar.conf")) : QString();
}

QString& problemDesProgramms()
{
    static QString problem;
    return problem;
}

// Why neither the file nor its lock file may be touched; empty when both
// are regular files or missing.
QString problemMit(const QString& datei)
{
    for (const QString& pfad : {datei, datei + QStringLiteral(".lock")}) {
        const Pfadbefund befund = UntersuchePfad(QFile::encodeName(pfad).toStdString());
        if (befund.art == Pfadart::Nichts || befund.art == Pfadart::Datei) continue;
        return QCoreApplication::translate("Einstellungen",
                                           "Die Einstellungsdatei '%1' kann nicht gelesen werden (%2); Tivar "
                                           "behält Fensterlage, Modell und gewählten Ort darum nur bis zum Ende "
                                           "dieses Laufs.")
            .arg(pfad, QString::fromStdString(PfadProblem(befund)));
    }
    return {};
}

int lies(const QSettings& s, const Platzwert& w)
{
    bool ok = false;
    const qlonglong wert = s.value(QLatin1String(w.schluessel)).toLongLong(&ok);
    if (!ok || (w.groesse && wert < 1)) return w.vorgabe;
    return static_cast<int>(std::clamp<qlonglong>(wert, -kPlatzGrenze, kPlatzGrenze));
}

}  // namespace

QString EinstellungsDatei()
{
    // Where QSettings(kFirma, kProgramm) keeps them on Linux.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + kFirma +
           QLatin1Char('/') + kProgramm + QStringLiteral(".conf");
}

std::unique_ptr<QSettings> OeffneEinstellungen(const QString& datei, QString* problem)
{
    QString grund = problemMit(datei);
    if (problem) *problem = grund;
    if (grund.isEmpty()) return std::make_unique<QSettings>(datei, QSettings::IniFormat);
    return std::make_unique<QSettings>(ersatzDatei(), QSettings::IniFormat);
}

namespace {

// The file the program's settings are kept in: their own, or the run's own
// when theirs cannot be used.
QString pruefteDatei()
{
    const QString datei = EinstellungsDatei();
    QString& problem = problemDesProgramms();
    problem = problemMit(datei);
    return problem.isEmpty() ? datei : ersatzDatei();
}

}  // namespace

Einstellungen::Einstellungen() : QSettings(pruefteDatei(), QSettings::IniFormat) {}

QString EinstellungsProblem() { return problemDesProgramms(); }

Platzierung GespeichertePlatzierung(const QSettings& s)
{
    Platzierung p;
    p.fenster = QRect(lies(s, kLinks), lies(s, kOben), lies(s, kBreite), lies(s, kHoehe));
    p.maximiert = s.value(QLatin1String(kMaximiert)).toBool();
    return p;
}

void SpeicherePlatzierung(QSettings& s, const Platzierung& p)
{
    s.setValue(QLatin1String(kOben.schluessel), p.fenster.y());
    s.setValue(QLatin1String(kLinks.schluessel), p.fenster.x());
    s.setValue(QLatin1String(kBreite.schluessel), p.fenster.width());
    s.setValue(QLatin1String(kHoehe.schluessel), p.fenster.height());
    s.setValue(QLatin1String(kMaximiert), p.maximiert);
}

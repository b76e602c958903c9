#include "einstellungen.h"

#include "kennung.h"
#include "pfad.h"
#include "systemfehler.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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

QString nichtLesbar(const QString& pfad, const std::string& grund)
{
    return QCoreApplication::translate("Einstellungen",
                                       "Die Einstellungsdatei '%1' kann nicht gelesen werden (%2); Tivar "
                                       "behält Fensterlage, Modell und gewählten Ort darum nur bis zum Ende "
                                       "dieses Laufs.")
        .arg(pfad, QString::fromStdString(grund));
}

// Why neither the file nor its lock file may be touched; empty when both
// are regular files or missing. QSettings would take a file it may not read
// for an empty one, silently, and replace it with this run's few values.
QString problemMit(const QString& datei)
{
    for (const QString& pfad : {datei, datei + QStringLiteral(".lock")}) {
        const Pfadbefund befund = UntersuchePfad(QFile::encodeName(pfad).toStdString());
        if (befund.art == Pfadart::Nichts) continue;
        if (befund.art != Pfadart::Datei) return nichtLesbar(pfad, PfadProblem(befund));
#ifdef Q_OS_UNIX
        if (pfad == datei && ::access(QFile::encodeName(pfad).constData(), R_OK) != 0)
            return nichtLesbar(pfad, SystemFehlerText(errno));
#endif
    }
    return {};
}

// Whether the settings file holds what QSettings has just written: each key
// is one line "name=value" (line breaks in values are escaped), so a file
// cut short lacks lines or its last line break.
bool ganzGeschrieben(const QSettings& s)
{
    QFile datei(s.fileName());
    if (!datei.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = datei.readAll();
    if (text.isEmpty() || !text.endsWith('\n')) return text.isEmpty() && s.allKeys().isEmpty();
    int zeilen = 0;
    for (const QByteArray& zeile : text.split('\n'))
        if (!zeile.startsWith('[') && zeile.contains('=')) ++zeilen;
    return zeilen == s.allKeys().size();
}

// QSettings replaces its file through QSaveFile, whose commit takes a write
// refused at the last flush for done (Qt 6.4): with a few KB free the file
// was replaced by an empty one. So the old file is kept under a second name
// while QSettings writes (a hard link: it takes no room) and put back when
// the new one is not whole; a new file that is not whole is removed.
void schreibeBewahrend(QSettings& s)
{
#ifdef Q_OS_UNIX
    if (s.fileName().isEmpty()) return;
    const QByteArray pfad = QFile::encodeName(s.fileName());
    const QByteArray vorher = pfad + ".vorher";
    ::unlink(vorher.constData());
    const bool bewahrt = ::link(pfad.constData(), vorher.constData()) == 0;
    const bool neu = !bewahrt && errno == ENOENT;
    s.sync();
    if (ganzGeschrieben(s)) {
        if (bewahrt) ::unlink(vorher.constData());
    } else if (bewahrt) {
        ::rename(vorher.constData(), pfad.constData());
    } else if (neu) {
        ::unlink(pfad.constData());
    }
#else
    s.sync();
#endif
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
    return std::make_unique<Einstellungen>(grund.isEmpty() ? datei : ersatzDatei());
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

Einstellungen::Einstellungen(const QString& datei) : QSettings(datei, QSettings::IniFormat) {}

Einstellungen::~Einstellungen()
{
    // allKeys() counts within the group begun; the file holds them all.
    while (!group().isEmpty()) endGroup();
    schreibeBewahrend(*this);
}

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

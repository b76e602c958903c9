#include "region.h"

#include "vektorregister.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTimeZone>

namespace {

// The stretches of the clock that touch a year of universal time: the one in
// force at its start and each change within it.
std::vector<Uhrabschnitt> AbschnitteDesJahres(const QTimeZone& zone, int jahr)
{
    const QDateTime anfang(QDate(jahr, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime ende(QDate(jahr + 1, 1, 1), QTime(0, 0), Qt::UTC);
    std::vector<Uhrabschnitt> abschnitte;
    abschnitte.push_back({anfang.toSecsSinceEpoch(), zone.offsetFromUtc(anfang) / 60});
    for (const QTimeZone::OffsetData& wechsel : zone.transitions(anfang, ende.addSecs(-1)))
        abschnitte.push_back({wechsel.atUtc.toSecsSinceEpoch(), wechsel.offsetFromUtc / 60});
    VerlasseFremdenCode();
    return abschnitte;
}

// A name of the database's form, Area/Location (letters, digits, "/", "_",
// "-", "+"; no part that climbs out of its folder): no text a user types
// reaches the files of the system as a path of its own, and a rule of the
// TZ variable's form ("UTC0", "CET-1CEST") is no region.
bool IstRegionsname(const QString& region)
{
    if (region.size() > 64 || !region.contains(QLatin1Char('/')) || region.startsWith(QLatin1Char('/'))) return false;
    for (const QString& teil : region.split(QLatin1Char('/'))) {
        if (teil.isEmpty() || teil.startsWith(QLatin1Char('.'))) return false;
        for (const QChar c : teil)
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && !QStringLiteral("_-+").contains(c)) return false;
    }
    return true;
}

}  // namespace

// The list of names the system offers leaves out the ones of the database's
// folder Etc (Etc/GMT-14, Etc/UTC) and the old names it keeps as links
// (Asia/Calcutta); a clock of such a name is just as known.
bool RegionBekannt(const QString& region)
{
    if (region.isEmpty()) return false;
    const QByteArray id = region.toUtf8();
    const bool bekannt = QTimeZone::isTimeZoneIdAvailable(id) || (IstRegionsname(region) && QTimeZone(id).isValid());
    VerlasseFremdenCode();
    return bekannt;
}

QStringList BekannteRegionen()
{
    QStringList namen;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) namen << QString::fromUtf8(id);
    VerlasseFremdenCode();
    namen.sort();
    return namen;
}

QString SystemRegion()
{
    const QString name = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    VerlasseFremdenCode();
    return RegionBekannt(name) ? name : QString();
}

std::optional<Uhr> UhrDerRegion(const QString& region)
{
    if (!RegionBekannt(region)) return std::nullopt;
    const QTimeZone zone(region.toUtf8());
    const bool gueltig = zone.isValid();
    VerlasseFremdenCode();
    if (!gueltig) return std::nullopt;
    return Uhr::Region(region.toStdString(), [zone](int jahr) { return AbschnitteDesJahres(zone, jahr); });
}

QString UnbekannteRegionText(const QString& region, const QString& ort)
{
    if (ort.isNull())
        return QCoreApplication::translate("Region",
                                           "Die Zeitzone '%1' ist unbekannt; gültig sind Namen wie Europe/Zurich oder "
                                           "Asia/Kolkata")
            .arg(region);
    return QCoreApplication::translate("Region",
                                       "Die Zeitzone '%1' des Ortes '%2' ist unbekannt; gültig sind Namen wie "
                                       "Europe/Zurich oder Asia/Kolkata")
        .arg(region, ort);
}

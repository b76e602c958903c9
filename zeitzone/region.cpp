#include "region.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <cstdlib>

namespace {

QTimeZone Zone(const QString& region)
{
    if (region.isEmpty()) return QTimeZone();
    return QTimeZone(region.toUtf8());
}

}  // namespace

bool RegionBekannt(const QString& region)
{
    return !region.isEmpty() && QTimeZone::isTimeZoneIdAvailable(region.toUtf8());
}

QStringList BekannteRegionen()
{
    QStringList namen;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) namen << QString::fromUtf8(id);
    namen.sort();
    return namen;
}

QString SystemRegion()
{
    const QByteArray id = QTimeZone::systemTimeZoneId();
    const QString name = QString::fromUtf8(id);
    return RegionBekannt(name) ? name : QString();
}

std::optional<Versatz> VersatzAm(const QString& region, int jahr, int monat, int tag)
{
    const QDate datum(jahr, monat, tag);
    if (!datum.isValid() || !RegionBekannt(region)) return std::nullopt;
    const QTimeZone zone = Zone(region);
    if (!zone.isValid()) return std::nullopt;
    const QDateTime mittag(datum, QTime(12, 0), zone);
    Versatz v;
    v.minuten = zone.offsetFromUtc(mittag) / 60;
    v.sommerzeit = zone.isDaylightTime(mittag);
    // Many regions had summer time once, decades ago; what counts is whether
    // the clock changes in this year.
    const QDateTime januar(QDate(jahr, 1, 1), QTime(12, 0), zone);
    const QDateTime juli(QDate(jahr, 7, 1), QTime(12, 0), zone);
    v.sommerzeitImJahr = zone.offsetFromUtc(januar) != zone.offsetFromUtc(juli);
    return v;
}

QString VersatzText(int minuten)
{
    const QChar vorzeichen = minuten < 0 ? QLatin1Char('-') : QLatin1Char('+');
    const int betrag = std::abs(minuten);
    QString text = QStringLiteral("UTC") + vorzeichen + QString::number(betrag / 60);
    if (betrag % 60 != 0) text += QStringLiteral(":%1").arg(betrag % 60, 2, 10, QLatin1Char('0'));
    return text;
}

QString IsoVersatz(int minuten)
{
    const int betrag = std::abs(minuten);
    return QStringLiteral("%1%2:%3")
        .arg(minuten < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(betrag / 60, 2, 10, QLatin1Char('0'))
        .arg(betrag % 60, 2, 10, QLatin1Char('0'));
}

QString RegionBeschreibung(const QString& region, const Versatz& versatz)
{
    QStringList teile{region};
    if (versatz.sommerzeitImJahr)
        teile << (versatz.sommerzeit ? QStringLiteral("Sommerzeit") : QStringLiteral("Normalzeit"));
    teile << VersatzText(versatz.minuten);
    return teile.join(QStringLiteral(" · "));
}

QString UnbekannteRegionText(const QString& region)
{
    return QStringLiteral("Die Zeitzone '%1' ist unbekannt; gültig sind Namen wie Europe/Zurich oder Asia/Kolkata")
        .arg(region);
}

/*
 * Resolves region names against Qt's time zone database and gives a clock's offset for a day, plus
 * texts for offsets and regions. Uhr::AusRegion accepts a name only if RegionBekannt does and the
 * zone is valid. Uhr::Am reads a region's offset at local noon, away from the hours where clocks
 * change. RegionBeschreibung builds on VersatzText.
 */
#include "region.h"

#include "datum.h"
#include "zone.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>

#include <cstdlib>

// The context of this unit's texts for translation.
namespace {
struct Zeitzonen {
    Q_DECLARE_TR_FUNCTIONS(Zeitzonen)
};
}  // namespace

bool RegionBekannt(const QString& region)
{
    // An empty name is rejected before the database is asked.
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
    // An id the database does not list gives an empty string, the same as no id at all.
    return RegionBekannt(name) ? name : QString();
}

std::optional<Versatz> VersatzAm(const QString& region, int jahr, int monat, int tag)
{
    const QDate datum(jahr, monat, tag);
    const std::optional<Uhr> uhr = Uhr::AusRegion(region);
    // An invalid date such as 31 February, or an unknown region, gives nothing rather than an
    // offset.
    if (!datum.isValid() || !uhr) return std::nullopt;
    return uhr->Am(datum);
}

Uhr Uhr::Fest(int minuten)
{
    Uhr uhr;
    uhr.minuten_ = minuten;
    return uhr;
}

std::optional<Uhr> Uhr::AusRegion(const QString& region)
{
    if (!RegionBekannt(region)) return std::nullopt;
    Uhr uhr;
    uhr.zone_ = QTimeZone(region.toUtf8());
    if (!uhr.zone_.isValid()) return std::nullopt;
    uhr.region_ = region;
    return uhr;
}

Versatz Uhr::Am(double datum) const
{
    const Kalendertag k = DecodeDate(datum);
    return Am(QDate(k.jahr, k.monat, k.tag));
}

Versatz Uhr::Am(const QDate& tag) const
{
    Versatz v;
    if (!HatRegion()) {
        v.minuten = minuten_;
        return v;
    }
    const QDateTime mittag(tag, QTime(12, 0), zone_);
    // offsetFromUtc is in seconds, so 7200 in a zone two hours ahead becomes 120 minutes.
    v.minuten = zone_.offsetFromUtc(mittag) / 60;
    v.sommerzeit = zone_.isDaylightTime(mittag);
    // Many regions had summer time once, decades ago; what counts is whether
    // the clock changes in this year.
    const QDateTime januar(QDate(tag.year(), 1, 1), QTime(12, 0), zone_);
    const QDateTime juli(QDate(tag.year(), 7, 1), QTime(12, 0), zone_);
    // Comparing 1 January with 1 July notices a change in either hemisphere, since one of the two
    // dates lies inside the summer period.
    v.sommerzeitImJahr = zone_.offsetFromUtc(januar) != zone_.offsetFromUtc(juli);
    return v;
}

QString Uhr::Beschreibung(const Versatz& versatz) const
{
    return HatRegion() ? RegionBeschreibung(region_, versatz) : VersatzText(versatz.minuten);
}

QString VersatzText(int minuten)
{
    const QChar vorzeichen = minuten < 0 ? QLatin1Char('-') : QLatin1Char('+');
    const int betrag = std::abs(minuten);
    QString text = QStringLiteral("UTC") + vorzeichen + QString::number(betrag / 60);
    // Minutes appear only for part hours: -330 gives UTC-5:30 and 60 gives UTC+1.
    if (betrag % 60 != 0) text += QStringLiteral(":%1").arg(betrag % 60, 2, 10, QLatin1Char('0'));
    return text;
}

QString StundenText(int minuten)
{
    // Whole hours print just the signed count. The sign is written by hand because -30 has zero
    // hours and would otherwise lose it, giving -0:30.
    if (minuten % 60 == 0) return QString::number(minuten / 60);
    const int betrag = std::abs(minuten);
    return QStringLiteral("%1%2:%3")
        .arg(minuten < 0 ? QStringLiteral("-") : QString())
        .arg(betrag / 60)
        .arg(betrag % 60, 2, 10, QLatin1Char('0'));
}

int NaechsteStunde(int minuten)
{
    // Division truncates toward zero, so the remainder keeps the sign: 345 gives 5 rest 45, so 6;
    // -345 gives -6; exactly 30 minutes rounds toward zero.
    const int stunden = minuten / 60, rest = minuten % 60;
    if (rest > 30) return stunden + 1;
    if (rest < -30) return stunden - 1;
    return stunden;
}

QString IsoVersatz(int minuten) { return QString::fromStdString(IsoVersatzText(minuten)); }

QString RegionBeschreibung(const QString& region, const Versatz& versatz)
{
    QStringList teile{region};
    // The summer or standard time word appears only when the clock changes in that year, as in
    // "Europe/Zurich · Sommerzeit · UTC+2".
    if (versatz.sommerzeitImJahr)
        teile << (versatz.sommerzeit ? Zeitzonen::tr("Sommerzeit") : Zeitzonen::tr("Normalzeit"));
    teile << VersatzText(versatz.minuten);
    return teile.join(QStringLiteral(" · "));
}

QString UnbekannteRegionText(const QString& region, const QString& ort)
{
    // The test is for a null string, the default, so an empty but non-null place name still adds
    // the clause.
    const QString beiOrt = ort.isNull() ? QString() : Zeitzonen::tr(" des Ortes '%1'").arg(ort);
    return Zeitzonen::tr(
                                       "Die Zeitzone '%1'%2 ist unbekannt; gültig sind Namen wie Europe/Zurich oder "
                                       "Asia/Kolkata")
        .arg(region, beiOrt);
}

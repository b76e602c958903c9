// A place's time zone region, an IANA name such as "Europe/Zurich" or
// "Asia/Kolkata", and the offset to universal time it has on a day. The
// offsets come from the system's time zone database; nothing here holds a
// table of its own.
#pragma once

#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

// The offset a region has on one day: the one in force at local noon, so that
// the day of a change to or from summer time counts with the offset most of
// its daylight has.
struct Versatz {
    int minuten = 0;          // added to universal time, e.g. 120 or 330
    bool sommerzeit = false;        // daylight saving time is in force
    bool sommerzeitImJahr = false;  // the clock changes at some time of that year
};

// Whether the system's time zone database knows the name (exact spelling).
bool RegionBekannt(const QString& region);
// All names the system knows, sorted, for completion.
QStringList BekannteRegionen();
// The system's own region; empty when the system does not tell one by name.
QString SystemRegion();

// The offset on the calendar day; nothing for an unknown region or an
// impossible date.
std::optional<Versatz> VersatzAm(const QString& region, int jahr, int monat, int tag);

// The clock a place or a call gives its times in: a region whose offset
// follows the date, or one fixed offset (the whole-hour zone of a place
// without a region). Holds the region's rules, so that a run of days does
// not look them up day by day.
class Uhr {
public:
    static Uhr Fest(int minuten);
    // Nothing for a region the system does not know.
    static std::optional<Uhr> AusRegion(const QString& region);

    bool HatRegion() const { return !region_.isEmpty(); }
    const QString& Region() const { return region_; }
    // The offset on the day of a date value (days since 30 December 1899;
    // the time of day does not count), or on a valid calendar day.
    Versatz Am(double datum) const;
    Versatz Am(const QDate& tag) const;
    // "Europe/Zurich · Sommerzeit · UTC+2" with a region, else "UTC+2".
    QString Beschreibung(const Versatz& versatz) const;

private:
    QString region_;
    QTimeZone zone_;
    int minuten_ = 0;
};

// "UTC+2", "UTC+5:30", "UTC-3:30", "UTC+0".
QString VersatzText(int minuten);
// "2", "-5", "14", "5:30", "-3:30": the offset as a zone field shows it,
// whole hours as the plain number they always were.
QString StundenText(int minuten);
// The whole hour nearest to the offset, a tie toward zero: 5:30 gives 5,
// 5:45 gives 6, -3:30 gives -3. Where a whole-hour control stands for it.
int NaechsteStunde(int minuten);
// "+02:00", "+05:30", "-03:30", "+00:00" (ISO 8601).
QString IsoVersatz(int minuten);
// "Europe/Zurich · Sommerzeit · UTC+2"; the middle part only where the clock
// changes in that year.
QString RegionBeschreibung(const QString& region, const Versatz& versatz);

// The German sentence for a region the system does not know, naming the
// place that has it when one is given (no full stop at the end).
QString UnbekannteRegionText(const QString& region, const QString& ort = QString());

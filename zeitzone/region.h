// Time zone regions: IANA names such as "Europe/Zurich" or "Asia/Kolkata",
// and the clock of such a region, whose rules come from the system's time
// zone database; nothing here holds a table of its own.
#pragma once

#include "uhr.h"

#include <QString>
#include <QStringList>

#include <optional>

// Whether the system's time zone database knows the name (exact spelling).
bool RegionBekannt(const QString& region);
// All names the system knows, sorted, for completion.
QStringList BekannteRegionen();
// The system's own region; empty when the system does not tell one by name.
QString SystemRegion();

// The region's clock; nothing for a region the system does not know. The
// clock asks the database once for each year it is used in.
std::optional<Uhr> UhrDerRegion(const QString& region);

// The German sentence for a region the system does not know, naming the
// place that has it when one is given (no full stop at the end).
QString UnbekannteRegionText(const QString& region, const QString& ort = QString());

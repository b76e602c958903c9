// The one place that talks to libgeonames. Its header pulls in GLib, whose
// names must come before Qt's keywords.
#include <geonames.h>
#include <libintl.h>

#include "stadtsuche.h"

#include "fehler.h"

#include <QCoreApplication>

#include <clocale>
#include <cstring>
#include <memory>
#include <string>

namespace {

// A locale name of the German language: "de", "de_CH.UTF-8", "de_DE@euro".
bool IstDeutsch(const char* gebietsschema)
{
    if (!gebietsschema || std::strncmp(gebietsschema, "de", 2) != 0) return false;
    const char danach = gebietsschema[2];
    return danach == '\0' || danach == '_' || danach == '.' || danach == '@';
}

QString Text(const gchar* text) { return text ? QString::fromUtf8(text) : QString(); }

}  // namespace

bool StadtnamenSprache(const char* deutsch)
{
    static const bool deutscheNamen = [deutsch] {
        // gettext would hand the names over in the character set of LC_CTYPE
        // ("Z?rich" under "C"); the program works in UTF-8.
        bind_textdomain_codeset("geonames", "UTF-8");
        // The database folds what is searched by the rules of LC_CTYPE's
        // language: under a German one "ü" also matches "ue".
        // The user's own locale first, as the environment names it (a
        // program without QCoreApplication has not set it yet).
        const char* eigenes = std::setlocale(LC_MESSAGES, "");
        if (IstDeutsch(eigenes)) {
            const std::string name = eigenes;
            std::setlocale(LC_CTYPE, name.c_str());
            return true;
        }
        // The user interface is German whatever the user's own locale is.
        if (std::setlocale(LC_MESSAGES, deutsch)) {
            std::setlocale(LC_CTYPE, deutsch);
            return true;
        }
        // "C": the names as the database holds them, in English; gettext
        // then also leaves the LANGUAGE variable aside.
        std::setlocale(LC_MESSAGES, "C");
        return false;
    }();
    return deutscheNamen;
}

Staedte DatenbankAbfrage(const QString& suchtext)
{
    StadtnamenSprache();
    guint anzahl = 0;
    GError* fehler = nullptr;
    const std::unique_ptr<gint, decltype(&g_free)> treffer(
        geonames_query_cities_sync(suchtext.toUtf8().constData(), GEONAMES_QUERY_DEFAULT, &anzahl, nullptr, &fehler),
        &g_free);
    if (fehler) {
        const std::string grund = fehler->message ? fehler->message : "";
        g_error_free(fehler);
        throw Exception(QCoreApplication::translate("Stadtsuche", "Die Städtedatenbank kann nicht durchsucht werden: %1")
                            .arg(QString::fromStdString(grund))
                            .toStdString());
    }
    Staedte staedte;
    staedte.reserve(static_cast<qsizetype>(anzahl));
    for (guint i = 0; i < anzahl; ++i) {
        const std::unique_ptr<GeonamesCity, decltype(&geonames_city_free)> c(geonames_get_city(treffer.get()[i]),
                                                                               &geonames_city_free);
        if (!c) continue;
        Stadt stadt;
        stadt.name = Text(geonames_city_get_name(c.get()));
        stadt.gebiet = Text(geonames_city_get_state(c.get()));
        stadt.land = Text(geonames_city_get_country(c.get()));
        stadt.breite = geonames_city_get_latitude(c.get());
        stadt.laenge = geonames_city_get_longitude(c.get());
        stadt.einwohner = geonames_city_get_population(c.get());
        stadt.region = Text(geonames_city_get_timezone(c.get()));
        staedte.push_back(std::move(stadt));
    }
    return staedte;
}

#include "sprache.h"

#include "text.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

static void LadeUebersetzungen() { Q_INIT_RESOURCE(uebersetzung); }

namespace Sprache {

namespace {

struct Geladen {
    QString code = QString::fromLatin1(kDeutsch);
    std::unique_ptr<QTranslator> eigene;  // the program's texts
    std::unique_ptr<QTranslator> qt;      // Qt's own ("Abbrechen", "Cancel")
};

Geladen& Stand()
{
    static Geladen stand;
    return stand;
}

// A text of a layer without Qt in the loaded language, kept for the rest of
// the run whatever language comes later (the layers hold on to what they
// are given); nothing where the translation is the text itself.
const char* UebersetzterText(const char* kontext, const char* text)
{
    static std::map<std::tuple<QString, std::string, std::string>, QByteArray> bekannt;
    auto [eintrag, neu] = bekannt.try_emplace({Stand().code, kontext, text});
    if (neu && Stand().eigene) eintrag->second = Stand().eigene->translate(kontext, text).toUtf8();
    return eintrag->second.isEmpty() || eintrag->second == text ? nullptr : eintrag->second.constData();
}

void Entferne(std::unique_ptr<QTranslator>& uebersetzer)
{
    if (uebersetzer && QCoreApplication::instance()) QCoreApplication::removeTranslator(uebersetzer.get());
    uebersetzer.reset();
}

void Installiere(std::unique_ptr<QTranslator>& uebersetzer)
{
    if (uebersetzer && QCoreApplication::instance()) QCoreApplication::installTranslator(uebersetzer.get());
}

}  // namespace

QStringList Alle() { return {QString::fromLatin1(kDeutsch), QString::fromLatin1(kEnglisch)}; }

bool Bekannt(const QString& code) { return Alle().contains(code); }

QString Eigenname(const QString& code)
{
    if (code == QLatin1String(kEnglisch)) return QStringLiteral("English");
    return QStringLiteral("Deutsch");
}

QString Gewaehlt(const QSettings& einstellungen)
{
    const QString code = einstellungen.value(QLatin1String(kSchluessel)).toString().trimmed().toLower();
    return Bekannt(code) ? code : QString::fromLatin1(kDeutsch);
}

bool IstGewaehlt(const QSettings& einstellungen) { return einstellungen.contains(QLatin1String(kSchluessel)); }

void Waehle(QSettings& einstellungen, const QString& code) { einstellungen.setValue(QLatin1String(kSchluessel), code); }

bool Lade(const QString& code)
{
    if (!Bekannt(code)) return false;
    LadeUebersetzungen();
    auto eigene = std::make_unique<QTranslator>();
    const bool deutsch = code == QLatin1String(kDeutsch);
    if (!deutsch && !eigene->load(QStringLiteral(":/uebersetzung/tivar_%1.qm").arg(code))) return false;
    // Qt's texts are English as written; other languages have a file of
    // Qt's, which may be missing (it is only recommended).
    auto qt = std::make_unique<QTranslator>();
    if (code == QLatin1String(kEnglisch)
        || !qt->load(QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qt.reset();

    Geladen& stand = Stand();
    Entferne(stand.eigene);
    Entferne(stand.qt);
    stand.code = code;
    if (!deutsch) stand.eigene = std::move(eigene);
    stand.qt = std::move(qt);
    Installiere(stand.eigene);
    Installiere(stand.qt);
    SetzeUebersetzer(stand.eigene ? &UebersetzterText : nullptr);
    return true;
}

QString Aktuell() { return Stand().code; }

QLocale Gebietsschema()
{
    if (Aktuell() == QLatin1String(kEnglisch)) return QLocale(QLocale::English, QLocale::UnitedKingdom);
    return QLocale(QLocale::German, QLocale::Germany);
}

QString Datumsformat()
{
    return Aktuell() == QLatin1String(kEnglisch) ? QStringLiteral("d MMMM yyyy") : QStringLiteral("d. MMMM yyyy");
}

QString Datumstext(const QDate& datum) { return Gebietsschema().toString(datum, Datumsformat()); }

QString KurzerDatumstext(const QDate& datum)
{
    // English readers on either side of the Atlantic put day and month in
    // different orders; ISO's order reads alike to both.
    return datum.toString(Aktuell() == QLatin1String(kEnglisch) ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("dd.MM.yyyy"));
}

}  // namespace Sprache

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

// What a language needs beside its texts.
struct Sprachdaten {
    const char* code;
    const char* eigenname;           // the same in every language
    QLocale::Language sprache;       // month names
    QLocale::Country land;
    const char* datumsformat;        // in full, for a date field
    const char* kurzesDatumsformat;  // in digits, for titles
    char dezimalzeichen;             // 0: the desktop's
};

const Sprachdaten kSprachen[] = {
    {kDeutsch, "Deutsch", QLocale::German, QLocale::Germany, "d. MMMM yyyy", "dd.MM.yyyy", 0},
    // English readers on either side of the Atlantic put day and month in
    // different orders; ISO's order reads alike to both.
    {kEnglisch, "English", QLocale::English, QLocale::UnitedKingdom, "d MMMM yyyy", "yyyy-MM-dd", '.'},
};

const Sprachdaten* Daten(const QString& code)
{
    for (const Sprachdaten& d : kSprachen)
        if (code == QLatin1String(d.code)) return &d;
    return nullptr;
}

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

QStringList Alle()
{
    QStringList codes;
    for (const Sprachdaten& d : kSprachen) codes << QString::fromLatin1(d.code);
    return codes;
}

bool Bekannt(const QString& code) { return Daten(code) != nullptr; }

QString Eigenname(const QString& code)
{
    const Sprachdaten* d = Daten(code);
    return QString::fromUtf8(d ? d->eigenname : kSprachen[0].eigenname);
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

namespace {
// The loaded language's data; German before any.
const Sprachdaten& Geladene()
{
    const Sprachdaten* d = Daten(Aktuell());
    return d ? *d : kSprachen[0];
}
}  // namespace

QLocale Gebietsschema() { return QLocale(Geladene().sprache, Geladene().land); }

QString Datumsformat() { return QString::fromLatin1(Geladene().datumsformat); }

QString KurzerDatumstext(const QDate& datum) { return datum.toString(QString::fromLatin1(Geladene().kurzesDatumsformat)); }

char Dezimalzeichen() { return Geladene().dezimalzeichen; }

}  // namespace Sprache

#include "anwendung.h"

#include "einstellungen.h"
#include "meldung.h"
#include "schutz.h"
#include "sprache.h"
#include "zahlformat.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QPalette>

#include <optional>

const char* const kStilOrdner = ":/stile";
const char* const kFarbenOrdner = ":/farben";

namespace {

// The palette a style carries beside its sheet, as JSON: {"Alle": {"Window":
// "#ece9d8", ...}, "Gesperrt": {...}, "Inaktiv": {...}}, the roles named as
// QPalette names them. Nothing where the style has none.
std::optional<QPalette> LiesFarben(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QJsonObject gruppen = QJsonDocument::fromJson(f.readAll()).object();
    const QMetaEnum rollen = QMetaEnum::fromType<QPalette::ColorRole>();
    const struct {
        const char* name;
        std::optional<QPalette::ColorGroup> gruppe;  // nothing: all groups
    } reihe[] = {{"Alle", std::nullopt}, {"Inaktiv", QPalette::Inactive}, {"Gesperrt", QPalette::Disabled}};
    QPalette palette;
    for (const auto& g : reihe) {
        const QJsonObject farben = gruppen.value(QLatin1String(g.name)).toObject();
        for (auto it = farben.begin(); it != farben.end(); ++it) {
            bool ok = false;
            const int rolle = rollen.keyToValue(it.key().toLatin1().constData(), &ok);
            const QColor farbe = QColor::fromString(it.value().toString());
            if (!ok || !farbe.isValid()) continue;
            if (g.gruppe)
                palette.setColor(*g.gruppe, QPalette::ColorRole(rolle), farbe);
            else
                palette.setColor(QPalette::ColorRole(rolle), farbe);
        }
    }
    return palette;
}

}  // namespace

TAnwendung::TAnwendung(int& argc, char** argv) : QApplication(argc, argv) {}

TAnwendung::~TAnwendung() = default;

TAnwendung* TAnwendung::Instanz() { return qobject_cast<TAnwendung*>(QCoreApplication::instance()); }

bool TAnwendung::notify(QObject* receiver, QEvent* event)
{
    bool behandelt = false;
    Geschuetzt([&] { behandelt = QApplication::notify(receiver, event); });
    return behandelt;
}

void TAnwendung::LadeSprache()
{
    Sprache::Lade(Sprache::Gewaehlt(Einstellungen()));
    FormatSettings zahlen = BenutzerFormat();
    zahlen.DecimalSeparator = Sprache::Dezimalzeichen() ? Sprache::Dezimalzeichen() : SystemDezimalzeichen();
    SetzeBenutzerFormat(zahlen);
}

bool TAnwendung::TrySetStyle(const QString& name, bool zeigeFehler)
{
    const QDir ordner(QString::fromLatin1(kStilOrdner));
    for (const QString& datei : ordner.entryList(QDir::Files)) {
        if (QFileInfo(datei).completeBaseName().compare(name, Qt::CaseInsensitive) != 0) continue;
        QFile f(ordner.filePath(datei));
        if (!f.open(QIODevice::ReadOnly)) break;
        // Every colour the sheet depends on and does not set itself comes
        // from the style's palette, not from the desktop's: a dark desktop
        // palette would put light text on the sheet's light backgrounds.
        if (const auto farben = LiesFarben(QDir(QString::fromLatin1(kFarbenOrdner)).filePath(datei)))
            setPalette(*farben);
        setStyleSheet(QString::fromUtf8(f.readAll()));
        stil_ = QFileInfo(datei).completeBaseName();
        return true;
    }
    if (zeigeFehler) Meldungen::Fehler(tr("Stil '%1' nicht gefunden").arg(name));
    return false;
}

void TAnwendung::SetTitle(const QString& titel) { titel_ = titel; }

#include "anwendung.h"

#include "meldung.h"
#include "schutz.h"
#include "text.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <map>
#include <string>
#include <utility>

const char* const kStilOrdner = ":/stile";

TAnwendung::TAnwendung(int& argc, char** argv) : QApplication(argc, argv) {}

TAnwendung::~TAnwendung() = default;

TAnwendung* TAnwendung::Instanz() { return qobject_cast<TAnwendung*>(QCoreApplication::instance()); }

bool TAnwendung::notify(QObject* receiver, QEvent* event)
{
    bool behandelt = false;
    Geschuetzt([&] { behandelt = QApplication::notify(receiver, event); });
    return behandelt;
}

bool TAnwendung::LadeDeutscheTexte()
{
    if (!qtTexte_) qtTexte_ = new QTranslator(this);
    if (!qtTexte_->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    installTranslator(qtTexte_);
    return true;
}

namespace {

// A text of a layer without Qt in the user's language: Qt's translation of
// it, kept for the rest of the run (the layers hold on to what they are
// given); nothing where the translation is the text itself.
const char* UebersetzterText(const char* kontext, const char* text)
{
    static std::map<std::pair<std::string, std::string>, QByteArray> bekannt;
    auto [eintrag, neu] = bekannt.try_emplace({kontext, text});
    if (neu) eintrag->second = QCoreApplication::translate(kontext, text).toUtf8();
    return eintrag->second == text ? nullptr : eintrag->second.constData();
}

}  // namespace

bool TAnwendung::LadeUebersetzung()
{
    if (!eigeneTexte_) eigeneTexte_ = new QTranslator(this);
    const QDir programm(applicationDirPath());
    for (const QString& ordner : {programm.filePath(QStringLiteral("translations")),
                                  QDir::cleanPath(programm.filePath(QStringLiteral("../share/tivar/translations")))}) {
        if (eigeneTexte_->load(QLocale(), QStringLiteral("tivar"), QStringLiteral("_"), ordner)) {
            installTranslator(eigeneTexte_);
            // The layers without Qt fetch their texts through one hook.
            SetzeUebersetzer(&UebersetzterText);
            return true;
        }
    }
    return false;
}

bool TAnwendung::TrySetStyle(const QString& name, bool zeigeFehler)
{
    const QDir ordner(QString::fromLatin1(kStilOrdner));
    for (const QString& datei : ordner.entryList(QDir::Files)) {
        if (QFileInfo(datei).completeBaseName().compare(name, Qt::CaseInsensitive) != 0) continue;
        QFile f(ordner.filePath(datei));
        if (!f.open(QIODevice::ReadOnly)) break;
        setStyleSheet(QString::fromUtf8(f.readAll()));
        stil_ = QFileInfo(datei).completeBaseName();
        return true;
    }
    if (zeigeFehler) Meldungen::Fehler(tr("Stil '%1' nicht gefunden").arg(name));
    return false;
}

void TAnwendung::SetTitle(const QString& titel) { titel_ = titel; }

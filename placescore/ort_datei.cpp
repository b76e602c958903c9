#include "ort_datei.h"

#include "dateizugriff.h"
#include "ort_tabelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

const char* const kOrtDateiName = "standort.xml";
// With its region, so that its times are those of the Swiss clock, summer
// time included.
const Standort kStandardOrt{QStringLiteral("Bern"), QStringLiteral("46.95"), QStringLiteral("7.45"),
                            QStringLiteral("1"), QStringLiteral("Europe/Zurich")};

namespace {

// The context of the places file's messages for translation.
struct Ortsliste {
    Q_DECLARE_TR_FUNCTIONS(Ortsliste)
};

[[noreturn]] void wirf(const QString& text) { throw Exception(text.toStdString()); }

QString meldung(const Exception& e) { return QString::fromStdString(e.Message()); }

QByteArray leseOrtBytes(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (info.isFile()) PruefeOrtDateiGroesse(info.size(), pfad);
    return LeseDateiInhalt(pfad, kOrtDateiGroesseMax);
}

// Reads the file into the table. `ersetzbar`: the file is the one the
// editor's save replaces, so a file read only in part is kept aside first,
// and the message says so.
void ladeDatei(OrtTabelle& tabelle, const QString& pfad, bool ersetzbar, OrtDateiStand& stand)
{
    QByteArray inhalt;
    try {
        inhalt = leseOrtBytes(pfad);
    } catch (const Exception&) {
        // Not read at all (unreadable, a link that leads nowhere yet): a
        // file that can be read later counts as changed by another program.
        // The editor's OK then reads it before it writes, and the places
        // list follows it.
        if (ersetzbar) stand.MerkeUngelesen(pfad, tabelle.Orte());
        throw;
    }
    const QString hinweis = ersetzbar ? Ortsliste::tr(
                                            "; die Datei bleibt, wie sie ist, und wird vor dem ersten "
                                            "Speichern als '%1' aufbewahrt")
                                            .arg(DefektPfad(pfad, inhalt))
                                      : QString();
    OrtLesung lesung;
    try {
        lesung = LeseOrtXml(inhalt, pfad);
    } catch (const Exception& e) {
        if (ersetzbar) stand.Merke(pfad, inhalt, tabelle.Orte(), false);
        wirf(meldung(e) + hinweis);
    }
    FuelleAusLesung(tabelle, lesung);
    if (ersetzbar) stand.Merke(pfad, inhalt, tabelle.Orte(), lesung.Vollstaendig());
    if (!lesung.Vollstaendig()) wirf(lesung.fehler + hinweis);
}

// Whether a file this program has no memory of reads completely.
bool liestSichGanz(const QByteArray& inhalt, const QString& pfad)
{
    try {
        return LeseOrtXml(inhalt, pfad).Vollstaendig();
    } catch (const Exception&) {
        return false;
    }
}

void bewahreDefekt(const QString& pfad, const QByteArray& inhalt)
{
    const QString ziel = DefektPfad(pfad, inhalt);
    if (!QFileInfo::exists(ziel)) SchreibeNebendatei(ziel, inhalt, QFileInfo(pfad).permissions());
}

}  // namespace

QString LokalerDatenOrdner() { return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation); }

QString DatenOrdnerOhneMeldung()
{
    const QString ordner = LokalerDatenOrdner();
    return ordner.isEmpty() ? QDir::tempPath() : ordner;
}

QString OrtDateiPfad(const QString& ordner)
{
    const QString name = QString::fromLatin1(kOrtDateiName);
    return ordner.endsWith(QLatin1Char('/')) ? ordner + name : ordner + QLatin1Char('/') + name;
}

QString ArbeitsOrtDateiPfad() { return OrtDateiPfad(QDir::currentPath()); }

bool OrtDateiVorhanden(const QString& pfad) { return UntersucheDatei(pfad).art != Pfadart::Nichts; }

EOrtDateiNichtGelesen::EOrtDateiNichtGelesen(const QString& pfad)
    : Exception(QCoreApplication::translate("Ortsliste",
                                            "Die Datei '%1' ist keine Ortsliste, die Tivar ganz lesen konnte, und "
                                            "wurde darum nicht ersetzt")
                    .arg(pfad)
                    .toStdString())
{
}

EOrtDateiGeaendert::EOrtDateiGeaendert(const QString& pfad)
    : Exception(Ortsliste::tr("Die Ortsliste '%1' wurde von einem anderen Programm geändert, seit Tivar sie gelesen "
                              "oder gespeichert hat, und wurde darum nicht überschrieben")
                    .arg(pfad)
                    .toStdString()) {}

OrtLesung LeseOrtDateiSoweit(const QString& pfad) { return LeseOrtXml(leseOrtBytes(pfad), pfad); }

QList<Standort> LeseOrtDatei(const QString& pfad)
{
    const OrtLesung lesung = LeseOrtDateiSoweit(pfad);
    if (!lesung.Vollstaendig()) wirf(lesung.fehler);
    return lesung.orte;
}

void FuelleAusLesung(OrtTabelle& tabelle, const OrtLesung& lesung)
{
    tabelle.SetzeOrte({});
    tabelle.SetRowCount(lesung.anzahl);
    for (int i = 0; i < lesung.orte.size(); ++i) {
        const bool letzter = i + 1 == lesung.orte.size();
        tabelle.NimmOrtAuf(i, lesung.orte[i], letzter ? lesung.felderDesLetzten : Standort::kFelder);
    }
}

namespace {

// The list from the data folder, the working folder or the default place.
// `fuerDenEditor`: the program's own list, whose file the editor replaces.
OrtQuelle ladeOrte(OrtTabelle& tabelle, const QString& datenOrdner, OrtDateiStand& stand, bool fuerDenEditor)
{
    const QString imDatenOrdner = OrtDateiPfad(datenOrdner);
    if (OrtDateiVorhanden(imDatenOrdner)) {
        ladeDatei(tabelle, imDatenOrdner, fuerDenEditor, stand);
        return OrtQuelle::DatenOrdner;
    }
    OrtQuelle quelle = OrtQuelle::Standard;
    const QString imArbeitsOrdner = ArbeitsOrtDateiPfad();
    if (OrtDateiVorhanden(imArbeitsOrdner)) {
        quelle = OrtQuelle::ArbeitsOrdner;
        try {
            ladeDatei(tabelle, imArbeitsOrdner, false, stand);
        } catch (const Exception&) {
            stand.Merke(imDatenOrdner, std::nullopt, tabelle.Orte());
            throw;
        }
    } else {
        tabelle.SetzeOrte({});
        tabelle.NimmOrtAuf(0, kStandardOrt);
    }
    // The editor saves to the data folder, where there was no file.
    stand.Merke(imDatenOrdner, std::nullopt, tabelle.Orte());
    return quelle;
}

}  // namespace

void LadeOrtDatei(OrtTabelle& tabelle, const QString& pfad, OrtDateiStand& stand)
{
    ladeDatei(tabelle, pfad, true, stand);
}

OrtQuelle FuelleOrte(OrtTabelle& tabelle, const QString& datenOrdner, OrtDateiStand& stand)
{
    return ladeOrte(tabelle, datenOrdner, stand, true);
}

void SchreibeOrtDatei(const QString& pfad, const QList<Standort>& orte)
{
    const QByteArray inhalt = SchreibeOrtXml(orte);
    LegeOrdnerAn(pfad);
    SchreibeDateiSicher(pfad, inhalt);
}

void SpeichereOrte(const QString& pfad, const OrtTabelle& tabelle, OrtDateiStand& stand)
{
    const QList<Standort> zeilen = tabelle.Orte();
    const QByteArray neu = SchreibeOrtXml(zeilen);
    LegeOrdnerAn(pfad);
    // A folder, a pipe or a link that leads nowhere is never replaced.
    const Pfadbefund befund = UntersucheDatei(pfad);
    if (const QString problem = Pfadproblem(befund); !problem.isEmpty())
        wirf(Ortsliste::tr("Die Datei '%1' kann nicht geschrieben werden (%2)").arg(pfad, problem));
    const DateiSperre sperre(pfad);
    const QString sicherung = pfad + QStringLiteral(".bak");
    std::optional<QByteArray> alt;
    try {
        alt = LeseDateiWennDa(pfad, kOrtDateiGroesseMax);
    } catch (const Exception& e) {
        wirf(Ortsliste::tr("Die Sicherung '%1' kann nicht angelegt werden: %2").arg(sicherung, meldung(e)));
    }
    if (alt && stand.GeaendertSeitEditor(pfad, alt)) throw EOrtDateiGeaendert(pfad);
    // A link is followed only to a file that was read as places; the user's
    // yes to replacing another file replaces the link, not what it points to.
    bool verweisErsetzen = false;
    if (alt) {
        const bool bekannt = stand.Bekannt(pfad) && !stand.Geaendert(pfad, alt);
        if (!(bekannt ? stand.Vollstaendig(pfad) : liestSichGanz(*alt, pfad))) {
            if (!stand.ErsetzenErlaubt(pfad, *alt)) throw EOrtDateiNichtGelesen(pfad);
            bewahreDefekt(pfad, *alt);
            verweisErsetzen = befund.verweis;
        }
        // The file as it was before this run first replaced it.
        if (!stand.Gesichert(pfad) || !QFileInfo::exists(sicherung)) {
            SchreibeNebendatei(sicherung, *alt, QFileInfo(pfad).permissions());
            stand.MerkeGesichert(pfad);
        }
    }
    if (verweisErsetzen)
        ErsetzeVerweisDurchDatei(pfad, neu);
    else
        SchreibeDateiSicher(pfad, neu);
    stand.Merke(pfad, neu, zeilen);
}

void HaengeOrtAn(const QString& pfad, const Standort& ort, OrtDateiStand& stand)
{
    // A missing file, or anything but a file, is told as such before a lock
    // file is made beside it.
    if (UntersucheDatei(pfad).art != Pfadart::Datei) leseOrtBytes(pfad);
    const DateiSperre sperre(pfad);
    const QByteArray alt = leseOrtBytes(pfad);
    const QByteArray neu = OrtXmlMitNeuemOrt(alt, pfad, ort);
    SchreibeDateiSicher(pfad, neu);
    if (stand.Bekannt(pfad) && !stand.Geaendert(pfad, alt)) {
        OrtTabelle zeilen;
        zeilen.SetzeOrte(stand.Basis(pfad));
        const int n = zeilen.rowCount();
        zeilen.SetRowCount(n + 1);
        zeilen.NimmOrtAuf(n, ort);
        stand.Merke(pfad, neu, zeilen.Orte(), stand.Vollstaendig(pfad));
    }
}

bool LegeOrtDateiAn(const QString& pfad, const QList<Standort>& orte, OrtDateiStand& stand)
{
    LegeOrdnerAn(pfad);
    const DateiSperre sperre(pfad);
    // Another program may have made the file while this one decided to.
    if (OrtDateiVorhanden(pfad)) return false;
    const QByteArray inhalt = SchreibeOrtXml(orte);
    SchreibeDateiSicher(pfad, inhalt);
    stand.Merke(pfad, inhalt, orte);
    return true;
}

QString DefektPfad(const QString& pfad, const QByteArray& inhalt)
{
    const auto gleich = [&](const QString& ziel) {
        try {
            return QFileInfo(ziel).size() == inhalt.size() && LeseDateiInhalt(ziel, inhalt.size()) == inhalt;
        } catch (const Exception&) {
            return false;
        }
    };
    QString ziel = pfad + QStringLiteral(".defekt");
    for (int n = 2; n < 100 && QFileInfo::exists(ziel) && !gleich(ziel); ++n)
        ziel = pfad + QStringLiteral(".defekt.%1").arg(n);
    return ziel;
}

QList<Standort> OrteZumAnsehen(const QString& datenOrdner)
{
    // A look is no load of the program's list: it keeps its own memory.
    OrtDateiStand stand;
    OrtTabelle tabelle;
    ladeOrte(tabelle, datenOrdner, stand, false);
    return tabelle.Orte();
}

std::optional<Standort> SucheOrt(const QString& name, const QString& datenOrdner)
{
    const QList<Standort> orte = OrteZumAnsehen(datenOrdner);
    QStringList namen;
    for (const Standort& o : orte) namen << o.name;
    const int zeile = OrtsnamenZeile(namen, name);
    if (zeile < 0) return std::nullopt;
    return orte[zeile];
}

int OrtsnamenZeile(const QStringList& namen, const QString& name)
{
    const QString gesucht = name.trimmed();
    for (int i = 0; i < namen.size(); ++i)
        if (namen[i].trimmed() == gesucht) return i;
    for (int i = 0; i < namen.size(); ++i)
        if (namen[i].trimmed().compare(gesucht, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

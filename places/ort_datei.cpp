/*
 * Reads, writes and searches the places file. Loading first refuses a DOCTYPE, then parses the
 * bytes into a QDomDocument, takes the first top-level Orte element and keeps its child nodes as
 * the places. The fields of a place are read and checked only when asked for. Writing either
 * builds a new document or appends to a loaded one; each text is checked for characters XML cannot
 * hold, and the file is replaced through a temporary file. FuelleOrte picks the data folder's
 * file, else the working folder's, else the default place, and SucheOrt searches the list chosen
 * that way; failures are thrown as Exception through wirf.
 */
#include "ort_datei.h"

#include "fehler.h"
#include "ort_tabelle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <QXmlStreamReader>

#include <functional>

const char* const kOrtDateiName = "standort.xml";
const Standort kStandardOrt{QStringLiteral("Bern"), QStringLiteral("46.95"), QStringLiteral("7.45"),
                            QStringLiteral("1")};

namespace {

[[noreturn]] void wirf(const QString& text) { throw Exception(text.toStdString()); }

// A document type declaration is refused as a whole. Qt 6.4 stops the
// exponential entity expansion ("billion laughs") by a limit and leaves
// external entities unread, but it still expands internal entities and
// silently drops external ones, so a place could read differently from what
// the file seems to say. The program itself never writes a DOCTYPE.
void pruefeKeinDoctype(const QByteArray& text, const QString& quelle)
{
    QXmlStreamReader leser(text);
    while (!leser.atEnd()) {
        const auto art = leser.readNext();
        if (art == QXmlStreamReader::DTD)
            wirf(QStringLiteral("Die Datei '%1' enthält eine Dokumenttypdeklaration (DOCTYPE); "
                                "das ist in der Ortsliste nicht erlaubt")
                     .arg(quelle));
        // Only the prolog is scanned, since a DTD can only come before the first start element. An
        // Invalid token also ends the scan and leaves the syntax error for setContent to report
        // with its line and column.
        if (art == QXmlStreamReader::StartElement || art == QXmlStreamReader::Invalid) return;
    }
}

QByteArray leseDatei(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        wirf(QStringLiteral("Die Datei '%1' kann nicht gelesen werden (%2)").arg(pfad, datei.errorString()));
    const QByteArray inhalt = datei.readAll();
    // readAll can stop short on a read error, so error() is checked afterwards to keep a partly
    // read file from being parsed as if it were whole.
    if (datei.error() != QFileDevice::NoError)
        wirf(QStringLiteral("Die Datei '%1' kann nicht gelesen werden (%2)").arg(pfad, datei.errorString()));
    return inhalt;
}

void legeOrdnerAn(const QString& pfad)
{
    const QString ordner = QFileInfo(pfad).absolutePath();
    if (!QDir().mkpath(ordner)) wirf(QStringLiteral("Der Ordner '%1' kann nicht angelegt werden").arg(ordner));
}

// Through a temporary file that replaces the old one only when everything
// was written: a failed or interrupted write leaves the old file whole.
// Unbuffered, and the byte count checked: a buffered QSaveFile can report a
// commit as done although the disk took only part of the data, and the old
// file would be replaced by a cut-off one.
void schreibeSicher(const QString& pfad, const QByteArray& inhalt)
{
    QSaveFile datei(pfad);
    const auto fehler = [&] {
        wirf(QStringLiteral("Die Datei '%1' kann nicht geschrieben werden (%2)").arg(pfad, datei.errorString()));
    };
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) fehler();
    if (datei.write(inhalt) != inhalt.size()) {
        datei.cancelWriting();
        fehler();
    }
    if (!datei.commit()) fehler();
}

void speichereDokument(const QString& pfad, const QDomDocument& dok)
{
    // No indentation: the places file is one line. save() writes in the
    // encoding a kept XML declaration names, UTF-8 otherwise.
    QByteArray inhalt;
    QTextStream aus(&inhalt);
    dok.save(aus, -1);
    // QTextStream buffers its output, so without this flush inhalt could be empty or cut off when
    // it is written.
    aus.flush();
    schreibeSicher(pfad, inhalt);
}

// QDom writes control characters as they are, which would give a file that
// no parser reads back; such a text is refused before anything is written.
void pruefeXmlZeichen(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Tab, newline and carriage return are the only characters below 0x20 that XML 1.0 allows.
        const bool steuerzeichen = c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
        const bool keinZeichen = c == 0xFFFE || c == 0xFFFF;
        // A high surrogate must be followed by a low one, and a low one preceded by a high one.
        // For example, "a" followed by a lone 0xD800 fails at i = 1, because i + 1 equals the
        // size.
        const bool halbesPaar = QChar::isHighSurrogate(c) ? !(i + 1 < text.size() && text[i + 1].isLowSurrogate())
                                                           : QChar::isLowSurrogate(c) && !(i > 0 && text[i - 1].isHighSurrogate());
        if (steuerzeichen || keinZeichen || halbesPaar)
            wirf(QStringLiteral("Der Text '%1' enthält ein Zeichen, das in der Ortsliste nicht gespeichert werden kann")
                     .arg(text));
    }
}

QDomElement neuerOrt(QDomDocument& dok, const Standort& ort)
{
    // All four texts are checked before anything is created, so a refused text leaves the document
    // without a half-built ort.
    for (const QString* text : {&ort.name, &ort.nord, &ort.ost, &ort.zone}) pruefeXmlZeichen(*text);
    QDomElement e = dok.createElement(QStringLiteral("ort"));
    e.setAttribute(QStringLiteral("name"), ort.name);
    // Feld reads the children by position and not by name, so this order must stay the same for a
    // written file to read back as it was written.
    const std::pair<const char*, const QString*> kinder[] = {{"Nord", &ort.nord}, {"ost", &ort.ost}, {"zone", &ort.zone}};
    for (const auto& [name, text] : kinder) {
        QDomElement kind = dok.createElement(QString::fromLatin1(name));
        // An empty text gives an element with no child, and Feld reads such an element as an empty
        // string.
        if (!text->isEmpty()) kind.appendChild(dok.createTextNode(*text));
        e.appendChild(kind);
    }
    return e;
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
    // "/data/" and "/data" both give "/data/standort.xml".
    return ordner.endsWith(QLatin1Char('/')) ? ordner + name : ordner + QLatin1Char('/') + name;
}

QString ArbeitsOrtDateiPfad() { return OrtDateiPfad(QDir::currentPath()); }

bool OrtDateiVorhanden(const QString& pfad) { return QFileInfo(pfad).isFile(); }

OrtDokument OrtDokument::Lade(const QString& pfad) { return AusText(leseDatei(pfad), pfad); }

OrtDokument OrtDokument::AusText(const QByteArray& text, const QString& quelle)
{
    pruefeKeinDoctype(text, quelle);
    OrtDokument d;
    d.quelle_ = quelle;
    QString fehler;
    int zeile = 0, spalte = 0;
    if (!d.dok_.setContent(text, &fehler, &zeile, &spalte))
        wirf(QStringLiteral("Die Datei '%1' ist kein gültiges XML (Zeile %2, Spalte %3: %4)")
                 .arg(quelle)
                 .arg(zeile)
                 .arg(spalte)
                 .arg(fehler));
    // Only top-level nodes are searched, and the first element named Orte is taken.
    for (QDomNode n = d.dok_.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement() && n.nodeName() == QLatin1String("Orte")) {
            d.orte_ = n.toElement();
            break;
        }
    }
    if (d.orte_.isNull()) wirf(QStringLiteral("Die Datei '%1' enthält kein Element 'Orte'").arg(quelle));
    // Every child node counts as a place, whitespace text and comments included. The list is taken
    // once here, so nodes appended to orte_ later do not change Anzahl.
    for (QDomNode n = d.orte_.firstChild(); !n.isNull(); n = n.nextSibling()) d.kinder_.append(n);
    return d;
}

int OrtDokument::Anzahl() const { return static_cast<int>(kinder_.size()); }

QDomNode OrtDokument::knoten(int ort) const
{
    if (ort < 0 || ort >= Anzahl()) throw EListError(ort);
    return kinder_[ort];
}

QString OrtDokument::Feld(int ort, int spalte) const
{
    const QDomNode n = knoten(ort);
    if (spalte == OrtTabelle::SpalteName) {
        if (!n.isElement() || !n.toElement().hasAttribute(QStringLiteral("name")))
            wirf(QStringLiteral("Der Ort Nr. %1 in '%2' hat kein Attribut 'name'").arg(ort + 1).arg(quelle_));
        return n.toElement().attribute(QStringLiteral("name"));
    }
    if (spalte < 1 || spalte >= OrtTabelle::kSpalten) throw EListError(spalte);

    const QDomNodeList kinder = n.childNodes();
    // The child at position spalte - 1 must exist; spalte 3, for example, needs at least three
    // child nodes.
    if (kinder.size() < spalte)
        wirf(QStringLiteral("Der Ort Nr. %1 in '%2' hat nur %3 statt 3 Angaben (Nord, ost, zone)")
                 .arg(ort + 1)
                 .arg(quelle_)
                 .arg(kinder.size()));
    const QDomNode kind = kinder.at(spalte - 1);
    // A child that is not an element, such as a bare text node, gives its own value directly.
    if (!kind.isElement()) return kind.nodeValue();
    QString text;
    // Text and CDATA pieces are joined in order; any other kind of child, such as an element or a
    // comment, is refused.
    for (QDomNode k = kind.firstChild(); !k.isNull(); k = k.nextSibling()) {
        if (!k.isText() && !k.isCDATASection())
            wirf(QStringLiteral("Das Element '%1' des Ortes Nr. %2 in '%3' enthält keinen reinen Text")
                     .arg(kind.nodeName())
                     .arg(ort + 1)
                     .arg(quelle_));
        text += k.nodeValue();
    }
    return text;
}

// The fields are read in the order name, Nord, ost, zone, and the first one that fails throws.
Standort OrtDokument::Ort(int ort) const { return {Feld(ort, 0), Feld(ort, 1), Feld(ort, 2), Feld(ort, 3)}; }

QList<Standort> LeseOrtDatei(const QString& pfad)
{
    const OrtDokument d = OrtDokument::Lade(pfad);
    QList<Standort> orte;
    for (int i = 0; i < d.Anzahl(); ++i) orte.append(d.Ort(i));
    return orte;
}

void FuelleAusDatei(OrtTabelle& tabelle, const QString& pfad)
{
    const OrtDokument d = OrtDokument::Lade(pfad);
    // The row count is set before any cell is added; each row then gets its cells in column order.
    tabelle.SetRowCount(d.Anzahl());
    for (int i = 0; i < d.Anzahl(); ++i)
        for (int spalte = 0; spalte < OrtTabelle::kSpalten; ++spalte) tabelle.SpalteAnfuegen(spalte, d.Feld(i, spalte));
}

OrtQuelle FuelleOrte(OrtTabelle& tabelle, const QString& datenOrdner)
{
    const QString imDatenOrdner = OrtDateiPfad(datenOrdner);
    // Existence alone chooses the source: a file that is present but broken throws here instead of
    // falling through to the next one.
    if (OrtDateiVorhanden(imDatenOrdner)) {
        FuelleAusDatei(tabelle, imDatenOrdner);
        return OrtQuelle::DatenOrdner;
    }
    const QString imArbeitsOrdner = ArbeitsOrtDateiPfad();
    if (OrtDateiVorhanden(imArbeitsOrdner)) {
        FuelleAusDatei(tabelle, imArbeitsOrdner);
        return OrtQuelle::ArbeitsOrdner;
    }
    // The default place is added only when neither file exists; the row count is not set on this
    // path.
    tabelle.SpalteAnfuegen(OrtTabelle::SpalteName, kStandardOrt.name);
    tabelle.SpalteAnfuegen(OrtTabelle::SpalteNord, kStandardOrt.nord);
    tabelle.SpalteAnfuegen(OrtTabelle::SpalteOst, kStandardOrt.ost);
    tabelle.SpalteAnfuegen(OrtTabelle::SpalteZone, kStandardOrt.zone);
    return OrtQuelle::Standard;
}

void SchreibeOrtDatei(const QString& pfad, const QList<Standort>& orte)
{
    QDomDocument dok;
    QDomElement wurzel = dok.createElement(QStringLiteral("Orte"));
    dok.appendChild(wurzel);
    for (const Standort& ort : orte) wurzel.appendChild(neuerOrt(dok, ort));
    // The folder is created only after every place has passed pruefeXmlZeichen, so a refused text
    // creates nothing on disk.
    legeOrdnerAn(pfad);
    speichereDokument(pfad, dok);
}

void SpeichereOrte(const QString& pfad, const OrtTabelle& tabelle)
{
    legeOrdnerAn(pfad);
    // The backup is written before the new file. A failure reading the old file is thrown again
    // with the backup's name, and then nothing new is written.
    if (QFileInfo::exists(pfad)) {
        const QString sicherung = pfad + QStringLiteral(".bak");
        QByteArray alt;
        try {
            alt = leseDatei(pfad);
        } catch (const Exception& e) {
            wirf(QStringLiteral("Die Sicherung '%1' kann nicht angelegt werden: %2")
                     .arg(sicherung, QString::fromStdString(e.Message())));
        }
        schreibeSicher(sicherung, alt);
    }
    SchreibeOrtDatei(pfad, tabelle.Orte());
}

void HaengeOrtAn(const QString& pfad, const Standort& ort)
{
    OrtDokument d = OrtDokument::Lade(pfad);
    // The ort is appended to the loaded document, so the rest of the file's content is kept as it
    // was read; no backup is made and no folder is created here.
    d.Orte().appendChild(neuerOrt(d.Dokument(), ort));
    speichereDokument(pfad, d.Dokument());
}

std::optional<Standort> SucheOrt(const QString& name, const QString& datenOrdner)
{
    OrtTabelle tabelle;
    FuelleOrte(tabelle, datenOrdner);
    const QList<Standort> orte = tabelle.Orte();
    // The exact search runs over the whole list before any case-insensitive match is tried. In
    // each pass, the first match in list order wins.
    for (const Standort& o : orte)
        if (o.name == name) return o;
    for (const Standort& o : orte)
        if (o.name.compare(name, Qt::CaseInsensitive) == 0) return o;
    return std::nullopt;
}

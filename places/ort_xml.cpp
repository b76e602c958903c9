#include "ort_xml.h"

#include "fehler.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

[[noreturn]] void wirf(const QString& text) { throw Exception(text.toStdString()); }

// The parser's own texts are English; each becomes a German phrase. A text
// that is not in the list (a translated one, say) is shown as it is.
QString deutscherXmlFehler(const QXmlStreamReader& x)
{
    struct Text {
        const char* anfang;
        const char* deutsch;
    };
    static const Text kTexte[] = {
        {"Premature end of document", "die Datei endet, bevor das XML vollständig ist"},
        {"Start tag expected", "hier muss ein Element beginnen"},
        {"Extra content at end of document", "nach dem Dokumentelement folgt weiterer Inhalt"},
        {"Opening and ending tag mismatch", "Anfangs- und End-Tag passen nicht zusammen"},
        {"Invalid XML character", "ein Zeichen, das in XML nicht vorkommen darf"},
        {"Invalid XML name", "ein ungültiger Name"},
        {"Entity '", "eine unbekannte Entität"},
        {"Invalid character reference", "ein ungültiger Zeichenverweis"},
        {"Attribute '", "ein Attribut steht doppelt"},
        {"Expected character data", "hier wird Text erwartet"},
        {"Expected ", "ein unerwartetes Zeichen"},
        {"Unexpected '", "ein unerwartetes Zeichen"},
        {"Unexpected character", "ein unerwartetes Zeichen"},
        {"Invalid entity value", "ein ungültiger Entitätswert"},
        {"Invalid XML version string", "eine ungültige XML-Version"},
        {"Unsupported XML version", "eine nicht unterstützte XML-Version"},
        {"Encoding ", "eine nicht unterstützte Zeichenkodierung"},
        {"Encountered incorrectly encoded content", "Text, der nicht zur angegebenen Zeichenkodierung passt"},
        {"Sequence ']]>' not allowed", "die Zeichenfolge ']]>' ist im Text nicht erlaubt"},
        {"XML declaration not at start", "die XML-Deklaration steht nicht am Anfang"},
        {"Invalid processing instruction name", "eine ungültige Verarbeitungsanweisung"},
        {"The standalone pseudo attribute", "eine ungültige XML-Deklaration"},
        {"Invalid attribute in XML declaration", "eine ungültige XML-Deklaration"},
        {"Standalone accepts only yes or no", "eine ungültige XML-Deklaration"},
        {"Namespace prefix '", "ein nicht erklärtes Namensraum-Präfix"},
        {"Illegal namespace declaration", "eine ungültige Namensraum-Erklärung"},
        {"Reference to ", "ein Verweis auf eine Entität, der hier nicht erlaubt ist"},
        {"Self-referencing entity", "eine Entität, die sich selbst enthält"},
        {"Entity expands to more characters", "eine Entität, die zu groß wird"},
        {"Invalid document", "ein ungültiges Dokument"},
    };
    const QString text = x.errorString();
    if (x.error() == QXmlStreamReader::PrematureEndOfDocumentError) return QString::fromUtf8(kTexte[0].deutsch);
    for (const Text& t : kTexte)
        if (text.startsWith(QLatin1String(t.anfang))) return QString::fromUtf8(t.deutsch);
    // "%1 is an invalid encoding name." and the like carry the name first.
    if (text.contains(QLatin1String("is an invalid encoding name"))) return QStringLiteral("eine ungültige Zeichenkodierung");
    if (text.contains(QLatin1String("is an invalid processing instruction name")))
        return QStringLiteral("eine ungültige Verarbeitungsanweisung");
    return text;
}

// Reads the next token, refusing at once what makes the text no places file.
// Keeps the element depth: the depth of an element while its start tag or
// end tag is the current token, the depth of its parent for anything else.
class Leser {
public:
    Leser(const QByteArray& inhalt, const QString& quelle) : x(inhalt), quelle_(quelle)
    {
        // The places file uses no namespaces; names are taken as they stand.
        x.setNamespaceProcessing(false);
    }

    QXmlStreamReader::TokenType Weiter()
    {
        if (x.tokenType() == QXmlStreamReader::EndElement) --tiefe_;
        const auto art = x.readNext();
        switch (art) {
        case QXmlStreamReader::DTD:
            // Refused as a whole: entities could make a place read otherwise
            // than the file seems to say, and the program never writes one.
            wirf(QStringLiteral("Die Datei '%1' enthält eine Dokumenttypdeklaration (DOCTYPE); "
                                "das ist in der Ortsliste nicht erlaubt")
                     .arg(quelle_));
        case QXmlStreamReader::StartElement:
            if (++tiefe_ > kOrtDateiTiefeMax)
                wirf(QStringLiteral("Die Datei '%1' ist tiefer verschachtelt, als eine Ortsliste sein kann "
                                    "(mehr als %2 Ebenen)")
                         .arg(quelle_)
                         .arg(kOrtDateiTiefeMax));
            break;
        case QXmlStreamReader::Invalid:
            wirf(QStringLiteral("Die Datei '%1' ist kein gültiges XML (Zeile %2, Spalte %3: %4)")
                     .arg(quelle_)
                     .arg(x.lineNumber())
                     .arg(x.columnNumber())
                     .arg(deutscherXmlFehler(x)));
        default:
            break;
        }
        return art;
    }

    int Tiefe() const { return tiefe_; }
    // Whitespace between elements is no node, as in every DOM of the file.
    bool IstZwischenraum() const { return x.isWhitespace() && !x.isCDATA(); }
    bool IstOrte() const { return x.qualifiedName() == QLatin1String("Orte"); }
    [[noreturn]] void KeinOrte() const { wirf(QStringLiteral("Die Datei '%1' enthält kein Element 'Orte'").arg(quelle_)); }

    QXmlStreamReader x;

private:
    QString quelle_;
    int tiefe_ = 0;
};

// What the reading needs of one child node of Orte until it is complete.
struct RohOrt {
    bool element = false;
    bool hatName = false;
    QString name;
    QString region;
    int kinder = 0;                // child nodes, every kind counts
    QString feld[3];               // the text of the first three
    QString elementName[3];        // the name of each that is an element
    bool keinText[3] = {};         // that element holds more than text
    int imFeld = -1;               // the field element being read
};

class OrtLeser {
public:
    OrtLeser(OrtLesung& l, const QString& quelle) : l_(l), quelle_(quelle) {}

    // Takes the current token: ebene 2 is a child of Orte (a place), 3 a
    // child of a place (a field), 4 what a field element holds.
    void Knoten(const Leser& le)
    {
        const auto art = le.x.tokenType();
        const bool ende = art == QXmlStreamReader::EndElement;
        const bool knoten = art == QXmlStreamReader::StartElement || art == QXmlStreamReader::Comment ||
                            art == QXmlStreamReader::ProcessingInstruction ||
                            (art == QXmlStreamReader::Characters && !le.IstZwischenraum());
        const int ebene = art == QXmlStreamReader::StartElement || ende ? le.Tiefe() : le.Tiefe() + 1;
        if (ebene == 2) {
            if (ende && l_.fehler.isEmpty()) fertig();
            if (knoten) ort(le);
            return;
        }
        if (!l_.fehler.isEmpty() || !ort_.element) return;
        if (ebene == 3) {
            if (ende) ort_.imFeld = -1;
            if (knoten) feld(le);
        } else if (ebene == 4 && ort_.imFeld >= 0) {
            // Inside a field only text counts; a field of blanks stays as typed.
            if (art == QXmlStreamReader::Characters)
                ort_.feld[ort_.imFeld] += le.x.text();
            else if (knoten)
                ort_.keinText[ort_.imFeld] = true;
        }
    }

private:
    void ort(const Leser& le)
    {
        ++l_.anzahl;
        if (!l_.fehler.isEmpty()) return;
        ort_ = RohOrt{};
        ort_.element = le.x.tokenType() == QXmlStreamReader::StartElement;
        if (!ort_.element) return fertig();
        for (const QXmlStreamAttribute& a : le.x.attributes()) {
            if (a.qualifiedName() == QLatin1String("zeitzone")) {
                ort_.region = a.value().toString();
            } else if (a.qualifiedName() == QLatin1String("name")) {
                ort_.hatName = true;
                ort_.name = a.value().toString();
            }
        }
    }

    void feld(const Leser& le)
    {
        const int i = ort_.kinder++;
        if (i >= 3) return;
        switch (le.x.tokenType()) {
        case QXmlStreamReader::StartElement:
            ort_.imFeld = i;
            ort_.elementName[i] = le.x.qualifiedName().toString();
            break;
        case QXmlStreamReader::ProcessingInstruction:
            ort_.feld[i] = le.x.processingInstructionData().toString();
            break;
        default:
            ort_.feld[i] = le.x.text().toString();
        }
    }

    // The fields in the order the table takes them, up to the first that
    // cannot be read.
    void fertig()
    {
        Standort o;
        const int nr = l_.anzahl;
        l_.felderDesLetzten = 0;
        if (!ort_.hatName) {
            l_.orte.append(o);
            l_.fehler = QStringLiteral("Der Ort Nr. %1 in '%2' hat kein Attribut 'name'").arg(nr).arg(quelle_);
            return;
        }
        o.name = ort_.name;
        o.region = ort_.region;
        for (int i = 0; i < 3; ++i) {
            if (ort_.kinder <= i) {
                l_.fehler = QStringLiteral("Der Ort Nr. %1 in '%2' hat nur %3 statt 3 Angaben (Nord, ost, zone)")
                                .arg(nr)
                                .arg(quelle_)
                                .arg(ort_.kinder);
            } else if (ort_.keinText[i]) {
                l_.fehler = QStringLiteral("Das Element '%1' des Ortes Nr. %2 in '%3' enthält keinen reinen Text")
                                .arg(ort_.elementName[i])
                                .arg(nr)
                                .arg(quelle_);
            }
            if (!l_.fehler.isEmpty()) {
                l_.felderDesLetzten = 1 + i;
                l_.orte.append(o);
                return;
            }
            o.Text(1 + i) = ort_.feld[i];
        }
        l_.felderDesLetzten = Standort::kFelder;
        l_.orte.append(o);
    }

    OrtLesung& l_;
    QString quelle_;
    RohOrt ort_;
};

// Writes text so that it reads back the same: a carriage return would come
// back as a line feed, so it goes in as a character reference.
void schreibeText(QXmlStreamWriter& w, QStringView text)
{
    qsizetype von = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r') continue;
        if (i > von) w.writeCharacters(text.mid(von, i - von).toString());
        w.writeEntityReference(QStringLiteral("#13"));
        von = i + 1;
    }
    if (von < text.size()) w.writeCharacters(text.mid(von).toString());
}

// A control character or half a surrogate pair would give a file that no
// parser reads back; such a text is refused before anything is written.
void pruefeXmlZeichen(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool steuerzeichen = c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
        const bool keinZeichen = c == 0xFFFE || c == 0xFFFF;
        const bool halbesPaar = QChar::isHighSurrogate(c) ? !(i + 1 < text.size() && text[i + 1].isLowSurrogate())
                                                           : QChar::isLowSurrogate(c) && !(i > 0 && text[i - 1].isHighSurrogate());
        if (steuerzeichen || keinZeichen || halbesPaar)
            wirf(QStringLiteral("Der Text '%1' enthält ein Zeichen, das in der Ortsliste nicht gespeichert werden kann")
                     .arg(text));
    }
}

// The same escaping as QXmlStreamWriter's, for text put together by hand.
void haengeMaskiertAn(QString& aus, const QString& text, bool attribut)
{
    qsizetype von = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QLatin1String ersatz;
        switch (text[i].unicode()) {
        case u'&': ersatz = QLatin1String("&amp;"); break;
        case u'<': ersatz = QLatin1String("&lt;"); break;
        case u'>': ersatz = QLatin1String("&gt;"); break;
        case u'"': ersatz = QLatin1String("&quot;"); break;
        case u'\r': ersatz = QLatin1String("&#13;"); break;
        case u'\n': if (attribut) ersatz = QLatin1String("&#10;"); break;
        case u'\t': if (attribut) ersatz = QLatin1String("&#9;"); break;
        default: break;
        }
        if (ersatz.isEmpty()) continue;
        aus += QStringView(text).mid(von, i - von);
        aus += ersatz;
        von = i + 1;
    }
    aus += QStringView(text).mid(von);
}

void pruefeOrt(const Standort& ort)
{
    for (int i = 0; i < Standort::kFelder; ++i) pruefeXmlZeichen(ort.Text(i));
}

// A region of blanks is none; the place keeps its zone and the file its layout.
bool hatRegion(const Standort& ort) { return !ort.region.trimmed().isEmpty(); }

void schreibeOrt(QXmlStreamWriter& w, const Standort& ort)
{
    pruefeOrt(ort);
    w.writeStartElement(QStringLiteral("ort"));
    w.writeAttribute(QStringLiteral("name"), ort.name);
    if (hatRegion(ort)) w.writeAttribute(QStringLiteral("zeitzone"), ort.region);
    static const QString kKinder[] = {QStringLiteral("Nord"), QStringLiteral("ost"), QStringLiteral("zone")};
    for (int i = 0; i < 3; ++i) {
        w.writeStartElement(kKinder[i]);
        schreibeText(w, ort.Text(1 + i));
        w.writeEndElement();
    }
    w.writeEndElement();
}

}  // namespace

void PruefeOrtDateiGroesse(qint64 groesse, const QString& quelle)
{
    constexpr qint64 kMB = 1024 * 1024;
    if (groesse > kOrtDateiGroesseMax)
        wirf(QStringLiteral("Die Datei '%1' ist mit %2 MB größer, als eine Ortsliste sein kann (höchstens %3 MB)")
                 .arg(quelle)
                 .arg((groesse + kMB - 1) / kMB)
                 .arg(kOrtDateiGroesseMax / kMB));
}

OrtLesung LeseOrtXml(const QByteArray& inhalt, const QString& quelle)
{
    PruefeOrtDateiGroesse(inhalt.size(), quelle);
    Leser le(inhalt, quelle);
    OrtLesung l;
    l.orte.reserve(inhalt.size() / 80);  // about the size of one place in the file
    OrtLeser orte(l, quelle);
    bool wurzel = false;
    bool istOrte = false;
    while (!le.x.atEnd()) {
        const auto art = le.Weiter();
        if (art == QXmlStreamReader::StartElement && le.Tiefe() == 1 && !wurzel) {
            wurzel = true;
            istOrte = le.IstOrte();
            continue;
        }
        if (istOrte && le.Tiefe() >= 1) orte.Knoten(le);
    }
    // A well-formed text that is not a places file; checked last, as a text
    // that is no XML at all is told as such.
    if (!istOrte) le.KeinOrte();
    return l;
}

QByteArray SchreibeOrtXml(const QList<Standort>& orte)
{
    // Written directly rather than through QXmlStreamWriter: a list of
    // 100,000 places is written several times faster so, and the form is
    // the writer's own, empty elements included.
    QString aus;
    aus.reserve(orte.size() * 80 + 16);
    aus += QLatin1String("<Orte>");
    static const QLatin1String kKinder[] = {QLatin1String("Nord"), QLatin1String("ost"), QLatin1String("zone")};
    for (const Standort& ort : orte) {
        pruefeOrt(ort);
        aus += QLatin1String("<ort name=\"");
        haengeMaskiertAn(aus, ort.name, true);
        if (hatRegion(ort)) {
            aus += QLatin1String("\" zeitzone=\"");
            haengeMaskiertAn(aus, ort.region, true);
        }
        aus += QLatin1String("\">");
        for (int i = 0; i < 3; ++i) {
            const QString& text = ort.Text(1 + i);
            aus += QLatin1Char('<') + kKinder[i];
            if (text.isEmpty()) {
                aus += QLatin1String("/>");
                continue;
            }
            aus += QLatin1Char('>');
            haengeMaskiertAn(aus, text, false);
            aus += QLatin1String("</") + kKinder[i] + QLatin1Char('>');
        }
        aus += QLatin1String("</ort>");
    }
    aus += QLatin1String("</Orte>");
    return aus.toUtf8();
}

QByteArray OrtXmlMitNeuemOrt(const QByteArray& inhalt, const QString& quelle, const Standort& ort)
{
    PruefeOrtDateiGroesse(inhalt.size(), quelle);
    // The new place is checked first: a text XML cannot hold writes nothing.
    {
        QByteArray probe;
        QXmlStreamWriter w(&probe);
        schreibeOrt(w, ort);
    }
    Leser le(inhalt, quelle);
    QByteArray aus;
    aus.reserve(inhalt.size() + 256);
    QXmlStreamWriter w(&aus);
    bool istOrte = false;
    bool wurzel = false;
    while (!le.x.atEnd()) {
        const auto art = le.Weiter();
        const QXmlStreamReader& x = le.x;
        switch (art) {
        case QXmlStreamReader::StartDocument:
            // The declaration names the encoding written now.
            if (!x.documentVersion().isEmpty()) {
                if (x.isStandaloneDocument())
                    w.writeStartDocument(x.documentVersion().toString(), true);
                else
                    w.writeStartDocument(x.documentVersion().toString());
            }
            break;
        case QXmlStreamReader::StartElement:
            if (le.Tiefe() == 1 && !wurzel) {
                wurzel = true;
                istOrte = le.IstOrte();
            }
            w.writeStartElement(x.qualifiedName().toString());
            for (const QXmlStreamAttribute& a : x.attributes())
                w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            break;
        case QXmlStreamReader::EndElement:
            if (le.Tiefe() == 1 && istOrte) schreibeOrt(w, ort);
            w.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (x.isCDATA())
                w.writeCDATA(x.text().toString());
            else
                schreibeText(w, x.text());
            break;
        case QXmlStreamReader::Comment:
            w.writeComment(x.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            w.writeProcessingInstruction(x.processingInstructionTarget().toString(),
                                         x.processingInstructionData().toString());
            break;
        default:
            break;
        }
    }
    if (!istOrte) le.KeinOrte();
    return aus;
}
